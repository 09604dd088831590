// Whether an event's stored formula composes a given calculation base.
#ifndef TRIVENA_RESULTS_BASE_COMPOE_H
#define TRIVENA_RESULTS_BASE_COMPOE_H

struct ContextoCalculo;

// 1 when the blank-separated list of bases the event's formula composes (FORMULAS_CALC)
// holds the base as a whole code (base 1 is not found in "11 21"); 1 for base 0; 0
// otherwise or when the statement fails.
int VerificaBaseCompoe(ContextoCalculo *ctx, int evento, int base);

#endif
