// What the stored bases of the contracts whose main contract is the employee add to the
// process type a built-in asks for (VALORBASE, VALORBASEPERFER).
#ifndef TRIVENA_BUILTINS_BASES_OUTROS_CONTRATOS_H
#define TRIVENA_BUILTINS_BASES_OUTROS_CONTRATOS_H

struct ContextoCalculo;

// The second process type read beside tipo in the competence cpt ('YYYY-MM-DD'): for a
// monthly payroll (11) of a month the employee worked or was paid without vacation days, the
// vacation (80) when he has a main contract, or when no vacation movement of the month
// composes his net; for a vacation (80), the monthly payroll unless separa is set; 0 for
// none.
int SegundoTipoBases(ContextoCalculo *ctx, int tipo, const char *cpt, int separa);

#endif
