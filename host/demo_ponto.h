// A part of `trivena demo`: one employee's week of time-clock marks, its occurrences and his
// monthly payroll with them.
#ifndef TRIVENA_HOST_DEMO_PONTO_H
#define TRIVENA_HOST_DEMO_PONTO_H

#include <string>

// In the competence (YYYYMM01) of entity 1 of the demo database: writes the time clock's
// schedules, occurrences and one employee's week of marks (the generator's), prints the
// schedules and the marks of each day, runs the occurrences of the week with CalcOcorr and
// prints the days apurated with their occurrences; then enters the occurrences in the
// monthly payroll of the competence as the variables of their events, recalculates his
// monthly payroll (paid on pagamento) and prints it with his payslip. The process exit
// status.
int DemoPonto(const std::string &banco, int competencia, int pagamento);

#endif
