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

// The split of a pension amount among the institutor's active beneficiaries, walked in their
// order (entity, employee): by their percentages when any has one (nP > 0), the last taking
// what the rounding left of the total; otherwise partV in equal shares among the nV lifelong
// and partT among the nT temporary ones, the last of each group taking what the rounding left.
struct RateioPensao {
    double total = 0.0;
    int nP = 0, nV = 0, nT = 0;  // with a percentage, lifelong, temporary
    double partV = 0.0, partT = 0.0;
    int k = 0, iV = 0, iT = 0;
    double acumulado = 0.0;

    // The groups' amounts once total and the counts are set: all to the lifelong when there is
    // no temporary one, else half (to the cent) each.
    void Divide();
    // The share of the next beneficiary of the walk, by his duration ('V' lifelong, 'T'
    // temporary; another is in neither group and gets nothing) and percentage.
    double Cota(char duracao, double perc);
};

#endif
