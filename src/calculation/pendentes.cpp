// What the calculation calls and is not built yet: each stands in here until the code that
// does the work arrives, which then deletes its entry from this file (and its declaration
// from pendentes.h when it has one there).
//
// Not built yet, with the stand-in's answer:
// - the averages of the provisions (CalcMedVantProv): no average, 0.0 and no result row.
#include "calculation/pendentes.h"

// Not built yet.
double CalcMedVantProv(ContextoCalculo *, int, int, char, int) {
    return 0.0;
}
