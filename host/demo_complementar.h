// The second part of `trivena demo`: the complementary payroll of the demo's month.
#ifndef TRIVENA_HOST_DEMO_COMPLEMENTAR_H
#define TRIVENA_HOST_DEMO_COMPLEMENTAR_H

#include <string>

// After the monthly payroll of the competence (YYYYMM01) of entity 1 of the demo database:
// writes union 2's collective agreement (the generator's), runs the complementary payroll of
// the month (process type 42, processing 1) with its progress, and prints its summary and a
// payslip: the employee's when he has one in it, else the one with the most events. The
// process exit status.
int DemoComplementar(const std::string &banco, int competencia, int funcionario);

#endif
