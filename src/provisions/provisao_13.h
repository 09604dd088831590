// The 13th-salary provision of the current employee and its employer charges: each month one
// twelfth of the base for each 13th-salary month (avo) he earns, adjusted against the balance
// carried from the month before, written off when the right is lost, settled against what was
// paid, and the year's difference between the advance paid and the advance deducted.
#ifndef TRIVENA_PROVISIONS_PROVISAO_13_H
#define TRIVENA_PROVISIONS_PROVISAO_13_H

struct ContextoCalculo;

// The part on salary (SUBTIPO_CALCULO 4), with the employee's PROVISOES row of the kind. The
// flags are the employee's situation ('S'/'N', provisoes_funcionario.h); base13 the month's
// base. 1, or 0 when a write (or the read of the year's advances) failed.
int CalcProv13Sal(ContextoCalculo *ctx, char outroProc13, char rescMes, char justaCausa,
                  char temPagto13, char pago13Mes, double base13, char naoProv13);
// The part on averages and advantages (SUBTIPO_CALCULO 5), from the provision events of
// averages group '1'; their result rows stay in the provisions averages list.
int CalcProv13Med(ContextoCalculo *ctx, char outroProc13, char rescMes, char justaCausa,
                  char temPagto13, char pago13Mes);
// The six employer charges on both parts, one per TIPO_BASE, at the rates given.
int CalcEncargosProv13(ContextoCalculo *ctx, char outroProc13, char rescMes, char justaCausa,
                       char temPagto13, char pago13Mes, double base13, double perc_prevfed,
                       double perc_prevest, double perc_pmun, double perc_assist,
                       double perc_fgts13, double perc_ffinanc, char naoProv13, double perc_inss);

#endif
