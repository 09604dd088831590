// The second part of `trivena demo`: the complementary payroll of the demo's month.
#ifndef TRIVENA_HOST_DEMO_COMPLEMENTAR_H
#define TRIVENA_HOST_DEMO_COMPLEMENTAR_H

#include <string>

// After the monthly payroll of the competence (YYYYMM01) of entity 1 of the demo database:
// enters union 2's collective agreement from the competence's first day with AltSalarial and
// the generator's method of the agreements, and prints how many employees it raised; runs the
// complementary payroll of the month (process type 42, processing 1) with its progress, and
// prints its summary and a payslip, after the salary the agreement gave its employee: the
// employee's when he has one in it, else the one with the most events. The process exit
// status.
int DemoComplementar(const std::string &banco, int competencia, int funcionario);

#endif
