// The complementary payroll of the demonstration: a collective agreement of the entity's
// union 2, signed after the monthly payroll of the competence was paid, raising its employees'
// salaries from the competence's first day through the library's salary-change run
// (AltSalarial) with the method of the agreements, whose formula takes the percentage the run
// is given. The complementary payroll of the competence (process type 42) then pays what the
// monthly payroll paid too little: its events compute the month again and the library
// deducts what the monthly payroll paid of each.
#ifndef TRIVENA_GERADOR_COMPLEMENTAR_DEMONSTRACAO_H
#define TRIVENA_GERADOR_COMPLEMENTAR_DEMONSTRACAO_H

#include <string>

struct sqlite3;

constexpr int kSindicatoReajuste = 2;
constexpr double kPercentualReajuste = 5.0;  // the agreement's 5%, the run's value
constexpr int kFormaReajuste = 1;            // the salary-change method of the agreements
constexpr int kMotivoReajuste = 3;           // the reason of the history rows: an agreement

// Writes the method of the agreements: its formula raises the salary in force by the
// percentage the run gives (VALORCALC), with NOVOSAL. false, with *erro, on a failure.
bool GeraFormaReajusteDemonstracao(sqlite3 *db, std::string *erro);
// The same on the database file arquivo, in a transaction of its own.
bool GeraFormaReajusteDemonstracao(const char *arquivo, std::string *erro);

// The employee filter of the agreement's run in the competence (YYYYMM01): the employees
// (type 'F') of union 2 admitted before the competence whose salary does not change later in
// it.
std::string FiltroReajusteDemonstracao(int competencia);

#endif
