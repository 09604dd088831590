// The income-tax cash regime: the test of an event or a base of the current run, and the sums
// of what the employee's other processings paid in the same month. The built-ins and the
// results both ask these lookups, so they are declared here, beside the context they read.
#ifndef TRIVENA_CALCULATION_REGIME_CAIXA_H
#define TRIVENA_CALCULATION_REGIME_CAIXA_H

struct ContextoCalculo;

// 1 when the item (tipo 'B' a base, 'E' an event) is composed by the cash regime at the
// month of data, else 0 (also on a failed read).
int VerificaIrrfRegimeCaixa(ContextoCalculo *ctx, char tipo, int codigo, int data);

// The sum of a base (tipo 'B') or an event (any other tipo) over the processings of codFunc
// of process type tipoProc1 or tipoProc2 paid in the month of dataPagto, with filtro (a
// condition on the table's alias TAB, or empty) added; each processing found is recorded in
// stComposicaoIrrf. 0.0 when none.
double SomaBasesMovPagto(ContextoCalculo *ctx, int codFunc, int dataPagto, char tipo, int codigo,
                         int tipoProc1, int tipoProc2, const char *filtro);
// The sum of a base or an event over the earlier payrolls of the competence; 0.0 outside a
// complementary run.
double SomaBasesMovComplementar(ContextoCalculo *ctx, char tipo, int codigo);

#endif
