// Finalising an employee's event values before they are written.
#ifndef TRIVENA_RESULTS_FINALIZA_EVENTOS_H
#define TRIVENA_RESULTS_FINALIZA_EVENTOS_H

struct ContextoCalculo;

// After the employee's formulas: deducts what earlier processings paid (complementary
// payroll, cash-regime composition), clears every event whose calculated value is not above
// 0.005 (informed value and mark included) and, in a complementary payroll, recomputes the
// month totals from what is left. Walks the run list with posAtual (left at qtdEveCalc).
// 1 when the employee has something to save: an event kept a value, or the run's termination
// falls on an unworked 1st of the month, or the run list has no termination events. Never
// fails: a failed read deducts nothing.
int FinalizaEventosCalc(ContextoCalculo *ctx);

#endif
