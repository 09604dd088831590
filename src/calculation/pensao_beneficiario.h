// The monthly death-pension quota of the current employee when he is a pension beneficiary.
#ifndef TRIVENA_CALCULATION_PENSAO_BENEFICIARIO_H
#define TRIVENA_CALCULATION_PENSAO_BENEFICIARIO_H

struct ContextoCalculo;

// The institutor's pension total of the latest death-pension process at the competence (or,
// without one, his salary then), made proportional when the process says so, and split among
// the institutor's active death-pension beneficiaries: by their percentages when any has one,
// else half to the lifelong and half to the temporary ones in equal shares (all to the
// lifelong when there is no temporary one), the cent left by the rounding going to the last
// of each group. 0.0 when the employee receives no pension or nothing is found.
double CalcValorPensaoBenef(ContextoCalculo *ctx);

#endif
