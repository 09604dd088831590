// A vacation's input record (the host's EntradaFerias) rebuilt from the database: the vacation
// as FERIAS and its acquisition period hold it, its twelfths, and its split into the months of
// its payment and leave (at most six), each with its days of leave and its processing.
#ifndef TRIVENA_CALCULATION_ENTRADA_FERIAS_H
#define TRIVENA_CALCULATION_ENTRADA_FERIAS_H

#include "Trivena9.h"

// Fills the record's vacation fields from vacation ferias of employee codFunc (the FERIAS
// row and its acquisition period's dates): ferias, codfunc and the table's values, with
// num_dias_gozo counted from the leave (0 when not enjoyed), pagto_ferias the digit of
// PAGTO_FERIAS and pag_nao_goza 'N'. The other fields are left as they are. 1 when the
// vacation was found; 0 when not, or when the read failed (reported).
int LeEntradaFerias(int entidade, int codFunc, int ferias, EntradaFerias *f);

// The vacation twelfths of the record's acquisition period at the competence (a first day)
// into *avos. 1, or 0 when the read failed (reported).
int LeAvosFerias(int entidade, const EntradaFerias &f, int competencia, int *avos);

// The months of the vacation into meses_fer, comp_fer and diasGozoMes (procFer cleared):
// - paid ahead (pagto_ferias 3) on dtPagto before the first month of leave (or before the
//   month of the cash allowance, when that comes first): the payment's month, 0 days;
// - not enjoyed: the month of the cash allowance (comp_abono), 0 days;
// - enjoyed: the allowance's month first when it has days and comes before the leave (0
//   days), each month of the leave with its days of leave (30 at most, unless the employee
//   is paid by the hour or the day, categoria 'H' or 'D'), then the allowance's month when it
//   comes after the leave and fewer than five months are filled (0 days).
// An allowance month of 1900-01-01 (none) is never added. Months beyond the sixth are left
// out.
void DivideMesesFerias(EntradaFerias *f, int dtPagto, char categoria);

// procFer of every month: processamento for the month of the competence, 0 for the others.
void ProcessamentoMesesFerias(EntradaFerias *f, int competencia, int processamento);

#endif
