// Fixtures of the results tests: a database with events and employees, a payroll context of
// the competence 2024-03 of entity 1 with an employee and his calculated events, the save of
// one employee as the employee loop does it, and the rows the session sees.
#ifndef TRIVENA_TESTS_RESULTS_APOIO_RESULTADOS_H
#define TRIVENA_TESTS_RESULTS_APOIO_RESULTADOS_H

#include "apoio_testes.h"
#include "calculation/contexto.h"

#include <memory>
#include <string>
#include <vector>

// Entity 1, the events 1 to 9 and the employees given (codes; each one his own person).
void InsereBaseResultados(BancoTeste &banco, const std::vector<int> &funcionarios,
                          int ultimoEvento = 9);

// A payroll context on the heap, destroyed at the end of the test.
using ContextoResultados = ContextoAlocado;

struct RunTeste {
    int tipoProc = TIPO_PROC_MENSAL;
    int codProc = 1;
    int loteProc = 0;
    int dtPagto = 20240405;
    int simulado = 0;
    const PagtoAnterior *pagtoAnterior = nullptr;
};

// A payroll run (mode 0, owning its transaction) of 2024-03 with the current employee
// codFunc; the events 1 to 9 loaded as earnings ('P', in the totals, class 1), except event
// 2, a deduction of class 8. Fails the test when the context cannot be built.
void CriaRun(ContextoResultados &c, int codFunc, const RunTeste &run = {});

struct EventoCalculado {
    int evento;
    double vlrRef, vlrCalc;
    char movResc = 'N';
};
// Puts the events in the run list, in order, as the formulas left them with a value, and
// the employee's totals.
void DefineCalculo(ContextoCalculo *ctx, const std::vector<EventoCalculado> &eventos,
                   double totalProv, double totalDesc);

// The employee's purge and save inside his savepoint, as the employee loop and the event
// driver do them. 1 or 0 (the savepoint then undoes everything of the employee).
int SalvaFuncionario(ContextoCalculo *ctx);

// The rows of a select on the library's session (so uncommitted work is seen), each as its
// columns joined by ',' (NULL written NULL, numbers as SQLite writes them).
std::vector<std::string> Linhas(const std::string &sql);
// The one row of such a select, or "rows: N" when it gave another number of rows.
std::string LinhaUnica(const std::string &sql);
// A statement of the test's own on the library's session; "no row" is no failure.
void ExecutaNaSessao(const std::string &sql);

#endif
