// The set-up sequence of a run: everything a run loads, in order, before the employee loop.
#ifndef TRIVENA_CALCULATION_PREPARACAO_H
#define TRIVENA_CALCULATION_PREPARACAO_H

struct ContextoCalculo;

// Loads, by the run's tipoFormula, the parameters, the FPAS code, the run options, the legal
// values, the formulas with their calculation order (computed and stored when none is
// stored), the items to calculate, the absence types and the employee count. 1 when the run
// is ready; 0 when a mandatory loader failed or a statement of the set-up failed (its message
// stays in the last-error text). A loader that finds no row keeps its defaults.
int CarregaDadosCalculo(ContextoCalculo *ctx);

#endif
