// The 13th-salary months of DBF_GETAVOS13 / DBF_GETAVOS13MESES, for a caller that knows the
// employee has no absence to count.
#ifndef TRIVENA_SERVER_AVOS_13_SALARIO_H
#define TRIVENA_SERVER_AVOS_13_SALARIO_H

// The months of fim's year (YYYYMMDD), from January or the admission (YYYYMMDD) up to fim, with
// 15 days or more worked when no day is an absence: bit k - 1 for month k. What
// DBF_GETAVOS13MESES answers for an employee with that admission and no absence row; 0 without
// an admission or when fim is before it.
unsigned MesesAvos13SemAusencias(int admissao, int fim);

#endif
