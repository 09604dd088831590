// The 13th-salary months (avos) of the current employee, kept per employee in his month data.
#ifndef TRIVENA_CALCULATION_AVOS13_H
#define TRIVENA_CALCULATION_AVOS13_H

struct ContextoCalculo;

// The avos of the competence year up to the end of month mes (1..12), or with semResc 'N' in
// a termination run up to the termination (its day when it was worked or is 1 January, else
// the day before), from the database's DBF_GETAVOS13; desconsideraAfast 'S' disregards the
// absences. Any flag other than 'S' is 'N'. 0 for another month or when the query fails.
// The last month and termination switch asked are kept with one answer per absence switch; a
// failed query is not kept.
int RetornaAvos13(ContextoCalculo *ctx, int mes, char desconsideraAfast, char semResc);

// The same avos of month mes in *atual and in *anterior those of the month before (up to its
// last day, without termination; 0 for January), from one count of the months
// (DBF_GETAVOS13MESES), when the day the month's avos are counted to is in that month of the
// competence year; false otherwise (a termination's day in another month), and nothing is
// read. Both 0 when the query fails. The month data's answers are neither read nor kept.
bool RetornaAvos13ComAnterior(ContextoCalculo *ctx, int mes, char desconsideraAfast, char semResc,
                              int *atual, int *anterior);

// True when the current employee certainly has no absence row: the run's set of the entity's
// employees with one (DadosMesFuncionario::comAfastamentos) is kept and he is not in it. Then
// the absences change no avos, whichever switch they are asked with.
bool FuncionarioSemAfastamentos(ContextoCalculo *ctx);

#endif
