// Deduction, from an event's values, of what earlier processings already paid for it: the
// earlier payrolls of the competence in a complementary payroll (also per vacation period),
// and the processings composed into this one by the income-tax cash regime.
#ifndef TRIVENA_RESULTS_DEDUCAO_PAGOS_H
#define TRIVENA_RESULTS_DEDUCAO_PAGOS_H

struct ContextoCalculo;

// The deduction rule for a paid informed sum pagoInf and a paid calculated sum pagoCalc:
// with deduzInf 1 the informed value loses pagoInf (0 when it is paid in full); the calculated
// value loses pagoCalc, and when it is paid in full both values become 0.
void AplicaDeducao(double pagoInf, double pagoCalc, double *vlrInf, double *vlrCalc, int deduzInf);

// Complementary payroll (process type 42) outside the cash regime: deducts the event's
// movements of the monthly payroll (11, processing 1) and of the earlier complementary
// processings of the competence. A failed read deducts nothing. The result carries no meaning
// (1 when the rule was applied).
int DeduzPagoComplEvento(ContextoCalculo *ctx, int evento, double *vlrInf, double *vlrCalc,
                         int deduzInf);
// Complementary payroll: deducts the event's vacation-period movements of period periodo
// paid by the earlier complementary processings and by the monthly payroll (calculated
// values only). A failed read, or no row, changes nothing. The result carries no meaning.
int DeduzPagoComplFerias(ContextoCalculo *ctx, int evento, double *vlrInf, double *vlrCalc,
                         int periodo);
// Any process type, when the cash regime composes the event: deducts what the composed
// processings of stComposicaoIrrf (the current employee's, each processing once) paid for
// the event. The result carries no meaning.
int DeduzPagoCompoe(ContextoCalculo *ctx, int evento, double *vlrInf, double *vlrCalc,
                    int deduzInf);
// The sums DeduzPagoCompoe deducts: the event's movements in the processings of
// stComposicaoIrrf of the current employee, each processing counted once whatever the number
// of its nodes. A failed read adds 0.
void SomaPagoComposicao(ContextoCalculo *ctx, int evento, double *pagoInf, double *pagoCalc);

#endif
