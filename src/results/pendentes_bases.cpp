// What the bases and finalising code calls and is not built yet: each stands in here until
// the code that does the work arrives. A writer writes nothing and returns 1; a lookup answers
// its stated default.
#include "builtins/regime_caixa.h"
#include "results/modalidade_gfip.h"

int GravaModalidadeGfip(ContextoCalculo *, int, int) { return 1; }
int VerificaIrrfRegimeCaixa(ContextoCalculo *, char, int, int) { return 0; }
