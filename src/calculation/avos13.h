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

#endif
