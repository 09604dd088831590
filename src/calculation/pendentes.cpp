// What the calculation calls and is not built yet: each stands in here until the code that
// does the work arrives, which then deletes its entry from this file (and its declaration
// from pendentes.h when it has one there).
//
// Not built yet, with the stand-in's answer:
// - the provisions run (ExecutaProvisoes): nothing is provisioned, 1 (the result of the
//   payroll before it stands).
#include "calculation/pendentes.h"
#include "calculation/drivers/drivers.h"

// Not built yet.
int ExecutaProvisoes(ContextoCalculo *, int, int, int, int) {
    return 1;
}
