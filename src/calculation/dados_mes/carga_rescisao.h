// The termination run's loaders of the employee's month data: the vested and proportional
// vacation periods at the termination, the months of service in twelfths and the bases of
// the current processing. CarregaDadosFuncionario calls them in this order in a termination
// run.
#ifndef TRIVENA_CALCULATION_CARGA_RESCISAO_H
#define TRIVENA_CALCULATION_CARGA_RESCISAO_H

struct ContextoCalculo;

void CarregaFeriasRescisao(ContextoCalculo *ctx);
void CalcMesesRescisao(ContextoCalculo *ctx);
void CarregaBasesRescisao(ContextoCalculo *ctx);

// Fills stDep with the employee's numfildep dependants alive at the competence. Nothing when
// numfildep is 0 (stDep stays null); when the rows read are more or fewer than numfildep,
// numfildep becomes 0 (the records stay allocated), so the dependant functions see none.
void CarregaDependentes(ContextoCalculo *ctx);

#endif
