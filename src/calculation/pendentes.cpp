// What the calculation calls and is not built yet: each stands in here until the code that
// does the work arrives, which then deletes its entry from this file (and its declaration
// from pendentes.h when it has one there).
//
// Not built yet, with the stand-in's answer:
// - the time-clock day driver (CalcOcorrFuncionario): nothing is calculated, 1;
// - the automatic termination of temporary contracts (GeraRescisaoVincTemp): nothing is
//   terminated, 1 (the employee is still left out of the monthly run);
// - the provisions run (ExecutaProvisoes): nothing is provisioned, 1 (the result of the
//   payroll before it stands);
// - the vacation export CalcFerias and its driver: the export is absent.
// Being built, with headers of their own to come: the employee's month data, the formula
// executors, the purge, the salary snapshot, finalising and the virtual payroll hand-over,
// and the writers: each does nothing and returns 1 (the month data: the employee is
// calculated; finalising: there is something to save).
#include "calculation/drivers.h"
#include "calculation/pendentes.h"
#include "results/gravacao.h"

// Not built yet.
int CalcOcorrFuncionario(ContextoCalculo *) { return 1; }
int GeraRescisaoVincTemp(ContextoCalculo *) { return 1; }
int ExecutaProvisoes(ContextoCalculo *, int, int, int, int) { return 1; }

// Being built.
int CarregaDadosFuncionario(ContextoCalculo *) { return 1; }
int ExecutaEventos(ContextoCalculo *) { return 1; }
int ExecutaFormulaAltSal(ContextoCalculo *) { return 1; }
int ExcluiDadosCalcFunc(ContextoCalculo *, int, int, int) { return 1; }
int RegistraAltSalarial(ContextoCalculo *, int) { return 1; }
int FinalizaEventosCalc(ContextoCalculo *) { return 1; }
int GeraMediasVantFerias(ContextoCalculo *) { return 1; }

// Writers of an employee's results.
int GravaFerias(ContextoCalculo *) { return 1; }
int GravaRescisao(ContextoCalculo *) { return 1; }
int GravaDadosCalc(ContextoCalculo *) { return 1; }
int GravaComposicaoIrrfCaixa(ContextoCalculo *) { return 1; }
int GravaBasesCalc(ContextoCalculo *) { return 1; }
int GravaMovimentos(ContextoCalculo *) { return 1; }
int GravaMediasVant(ContextoCalculo *) { return 1; }
int BaixaParcelasEmprestimos(ContextoCalculo *) { return 1; }
int BaixaParcelasAutorizacoes(ContextoCalculo *) { return 1; }
int GravaDespPlanoSaude(ContextoCalculo *) { return 1; }
int GravaMovPeriodosFerias(ContextoCalculo *) { return 1; }
int AtualizaDependentesEsocial(ContextoCalculo *) { return 1; }

// The salary history of a salary-change run.
int GravaHistSalarial(ContextoCalculo *) { return 1; }
