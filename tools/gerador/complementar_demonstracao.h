// The complementary payroll of the demonstration: a collective agreement of the entity's
// union 2, signed after the monthly payroll of the competence was paid, raising its employees'
// salaries from the competence's first day. The complementary payroll of the competence
// (process type 42) then pays what the monthly payroll paid too little: its events compute
// the month again and the library deducts what the monthly payroll paid of each.
#ifndef TRIVENA_GERADOR_COMPLEMENTAR_DEMONSTRACAO_H
#define TRIVENA_GERADOR_COMPLEMENTAR_DEMONSTRACAO_H

#include <string>

struct sqlite3;
struct OpcoesGerador;

constexpr int kSindicatoReajuste = 2;
constexpr double kFatorReajuste = 1.05;                // the agreement's 5%
constexpr const char *kHoraReajuste = "08:00:00.000";  // when it was entered on the first day

// Writes the agreement into db's salary history: for every employee (type 'F') of union 2 of
// op's entity admitted before the competence whose salary does not change later in the
// competence, a change at 08:00 of its first day to the salary in force then plus 5%, the
// other columns as they were. *qtd: the employees raised. false, with *erro, on a failure.
bool GeraReajusteDemonstracao(sqlite3 *db, const OpcoesGerador &op, int *qtd, std::string *erro);
// The same on the database file arquivo, in a transaction of its own.
bool GeraReajusteDemonstracao(const char *arquivo, const OpcoesGerador &op, int *qtd,
                              std::string *erro);

#endif
