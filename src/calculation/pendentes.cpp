// What the employee loop calls and is not built yet: each stands in here until the code that
// does the work arrives, which then deletes its entry from this file. A driver does nothing
// and returns 1 (the employee counts as done); a writer writes nothing and returns 1; a
// loader loads nothing.
#include "calculation/carga_rescisao.h"
#include "calculation/drivers.h"
#include "results/gravacao.h"

// Employee drivers.
int CalcEventosFuncionario(ContextoCalculo *) { return 1; }
int CalcAltSalarialFuncionario(ContextoCalculo *) { return 1; }
int CalcOcorrFuncionario(ContextoCalculo *) { return 1; }

// Loaders of the termination run's month data.
void CarregaFeriasRescisao(ContextoCalculo *) {}
void CalcMesesRescisao(ContextoCalculo *) {}
void CarregaBasesRescisao(ContextoCalculo *) {}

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
