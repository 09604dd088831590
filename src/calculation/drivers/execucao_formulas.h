// Formula execution per employee: the run's events in calculation order with their zero
// thresholds, the second pass over the events queued by PORULTIMO and the employee's totals
// of earnings and deductions; the occurrences of a time-clock day; the salary-change method.
#ifndef TRIVENA_CALCULATION_EXECUCAO_FORMULAS_H
#define TRIVENA_CALCULATION_EXECUCAO_FORMULAS_H

struct ContextoCalculo;

// Each returns 1, or 0 when a formula failed (its message is in the last-error text); a
// failure also sets the context's falhaFormula.
int ExecutaEventos(ContextoCalculo *ctx);
int ExecutaOcorrencias(ContextoCalculo *ctx);
int ExecutaFormulaAltSal(ContextoCalculo *ctx);

// Loads the item's decoded formula into the context's interpreter (decoding the queues the
// first time when no loader did) and runs it. 1 or 0 as ExecutaFormula.
int ExecutaFormulaEvento(ContextoCalculo *ctx, int evento);

#endif
