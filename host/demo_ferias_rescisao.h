// The last part of `trivena demo`: one employee's vacation across two months and one
// termination, with their payslips.
#ifndef TRIVENA_HOST_DEMO_FERIAS_RESCISAO_H
#define TRIVENA_HOST_DEMO_FERIAS_RESCISAO_H

#include <string>

// After the monthly payroll of the competence (YYYYMM01) of entity 1 of the demo database:
// writes the vacation and termination events (the generator's), calculates with CalcFerias a
// 30-day vacation from the competence's 18th into the next month for one employee and with
// CalcResc a dismissal without cause on the 20th for another, and prints each run's summary
// and payslips. The process exit status.
int DemoFeriasRescisao(const std::string &banco, int competencia);

#endif
