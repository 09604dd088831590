// Adding an event's value into the calculation bases while the event's formula runs, and
// recording the contribution in the employee's base composition.
#ifndef TRIVENA_CALCULATION_SOMA_BASE_H
#define TRIVENA_CALCULATION_SOMA_BASE_H

struct ContextoCalculo;

// Adds valor, produced by the event at posAtual, into base (1..300) of the run's row of
// basesCalc and, when periodo is 1..100, of that vacation period's row too (periodo 0 or below:
// the run's row only); then appends the contribution, with its sign, to stComposicaoBase.
// Bases 21 to 28, 247 and 248 take only discount events, which add; elsewhere a discount
// subtracts. In an hours payroll, base 1 of the run's row ending one or two cents off the
// employee's monthly hours is corrected onto them (the value and the event's vlrRef change).
// A base or period outside its range, or a posAtual that names no loaded event of the run
// list, adds nothing and leaves a message in the last-error text. Neither allocates (beyond
// the composition list's growth) nor touches the database.
void SomaValorBase(ContextoCalculo *ctx, double valor, int base, int periodo);

#endif
