// Whether an event's stored formula composes a base: the test the totals of a nested
// recalculation filter by.
#ifndef TRIVENA_RESULTS_BASE_COMPOE_H
#define TRIVENA_RESULTS_BASE_COMPOE_H

struct ContextoCalculo;

// 1 when base is 0, or when the event's BASES_COMPOE list names base as a whole item; else 0
// (also when the statement fails).
int VerificaBaseCompoe(ContextoCalculo *ctx, int evento, int base);

#endif
