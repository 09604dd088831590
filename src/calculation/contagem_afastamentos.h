// Counts of the current employee's absences of given classifications or absence types inside
// a window: calendar days, working days, and the months in which so little was left that they
// count as months of absence.
//
// A list of codes is an array of integers ended by 0 (a null list is empty). With tipoLista 1
// the codes are absence classifications (TIPOS_AFAST.CLASSIF); with any other kind they are
// absence types for the day counts, and with 2 for the month count. The window starts no
// earlier than the admission and, in a termination run, ends no later than the termination.
// An invalid date, a window that ends before it starts or an empty list give 0.
#ifndef TRIVENA_CALCULATION_CONTAGEM_AFASTAMENTOS_H
#define TRIVENA_CALCULATION_CONTAGEM_AFASTAMENTOS_H

struct ContextoCalculo;

// Calendar days of the absences of each listed code in the window, summed over the codes.
int RetornaDiasAfast(ContextoCalculo *ctx, int tipoLista, int dataIni, int dataFim,
                     const int *lista);
// The same in working days: Monday to Friday, and Saturday when sabadoUtil is 'S'.
int RetornaDiasUteisAfast(ContextoCalculo *ctx, int tipoLista, int dataIni, int dataFim,
                          char sabadoUtil, const int *lista);
// The months of the window (from dataIni's month to dataFim's) of more than 14 days in which
// fewer than 15 days are left once the absences of the listed codes (at most the first 20)
// are taken out. With tipoLista 1 only the classifications 2 to 9, 11, 12 and 16 to 20 count;
// with a kind other than 1 and 2, none.
int RetornaMesesAfast(ContextoCalculo *ctx, int tipoLista, int dataIni, int dataFim,
                      const int *lista);

#endif
