// The run-list reset of one employee: every event of the run list back to no value, the
// employee's absences of the month, the termination items the host informed and the
// employee's formula variables of the processing.
#ifndef TRIVENA_CALCULATION_VARIAVEIS_AFASTAMENTOS_H
#define TRIVENA_CALCULATION_VARIAVEIS_AFASTAMENTOS_H

struct ContextoCalculo;

// Resets the run list to the loaded events (qtdEveCalc := qtdEveLista) and fills it with the
// current employee's informed termination items and variables. An employee absent the whole
// month (by types that neither let the variables through nor keep the integral FGTS base)
// keeps an empty set of variables. Read failures count as no absence and no variables.
void CarregaVariaveisAfastFgts(ContextoCalculo *ctx);

#endif
