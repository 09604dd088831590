// A part of `trivena demo`: the 13th salary of the demo's year, its advance and its payment.
#ifndef TRIVENA_HOST_DEMO_DECIMO_TERCEIRO_H
#define TRIVENA_HOST_DEMO_DECIMO_TERCEIRO_H

#include <string>

// After the runs of the competence (YYYYMM01) of entity 1 of the demo database: writes the
// 13th-salary events and an adoption leave of one employee (the generator's), runs the
// advance of the competence's year in November (process type 51) and its payment in December
// (process type 52), and prints each run's summary and the payslips of the employee given
// (else the one with the most events) and of the employee on leave. The process exit status.
int Demo13Salario(const std::string &banco, int competencia, int funcionario);

#endif
