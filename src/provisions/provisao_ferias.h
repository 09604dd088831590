// The vacation provision of the current employee, per open acquisition period: the loading
// of the periods, the parts on salary, on averages and of the one-third bonus (with the
// adjustment a change of the one-third rate causes) and the employer charges. Each period
// accrues a share of its base each month it runs, is adjusted so that its balance covers the
// days still due, is written off when it is lost or cancelled, and is settled against what
// was paid when the vacation is taken or the employee leaves.
#ifndef TRIVENA_PROVISIONS_PROVISAO_FERIAS_H
#define TRIVENA_PROVISIONS_PROVISAO_FERIAS_H

struct ContextoCalculo;

// The employee's open acquisition periods into stPeriodos (qtdPeriodos), by code: not closed
// for provisions, not carried over, begun before the competence or in its month with at
// least 15 days of it left. At most kMaxPeriodosAquis are kept (the rest reported).
void CarregaPeriodosAquis(ContextoCalculo *ctx);

// The operations on period i (0-based index of stPeriodos). The flags and basePeriodo are
// the employee's (provisoes_funcionario.h). 1, or 0 when a write failed.
int CalcProvFeriasSal(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes, char justaCausa,
                      double basePeriodo, char naoProvFerias);
int CalcProvFeriasMed(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes,
                      char justaCausa);
int CalcProvTercoFerias(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes,
                        char justaCausa, double basePeriodo, double perc_1_3_ferias,
                        char naoProvFerias);
int CalcEncargosProvFerias(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes,
                           char justaCausa, double basePeriodo, double perc_prevfed,
                           double perc_prevest, double perc_pmun, double perc_assist,
                           double perc_fgts, double perc_ffinanc, double perc_1_3_ferias,
                           char naoProvFerias, double perc_inss);
// The one-third adjustment a change of the one-third rate since the latest earlier
// competence causes on the period's earlier accruals (0 when the rate is the same).
double CalcAjusteTercoFerias(ContextoCalculo *ctx, int periodo, double perc_1_3_ferias,
                             char naoProvFerias);

#endif
