// A part of `trivena demo`: the provisions of the monthly payroll and one employee's balances.
#ifndef TRIVENA_HOST_DEMO_PROVISOES_H
#define TRIVENA_HOST_DEMO_PROVISOES_H

#include <string>

// After the monthly payroll of the competence (YYYYMM01) of entity 1 of the demo database:
// runs CalcProvisao for it (process type 11, processing 1) with its progress, says how many
// employees have provisions, and prints one employee's 13th-salary provision of the year and
// vacation provision of each acquisition period, by part and charge: the base, the month's
// accrual (a twelfth of the base for each month earned; the one-third bonus a third of the
// salary's), the adjustments and the balance. The employee is the one given when he has
// provisions, else one with a vacation provision (kSqlFuncionario says which). The process
// exit status.
int DemoProvisoes(const std::string &banco, int competencia, int funcionario);

#endif
