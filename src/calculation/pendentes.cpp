// What the calculation calls and is not built yet: each stands in here until the code that
// does the work arrives, which then deletes its entry from this file (and its declaration
// from pendentes.h when it has one there).
//
// Not built yet, with the stand-in's answer:
// - the time-clock day driver (CalcOcorrFuncionario): nothing is calculated, 1;
// - the automatic termination of temporary contracts (GeraRescisaoVincTemp): nothing is
//   terminated, 1 (the employee is still left out of the monthly run);
// - the averages of the provisions (CalcMedVantProv): no average, 0.0 and no result row;
// - the vacation export CalcFerias and its driver: the export is absent;
// - the writers of vacation and termination records, averages rows, installments, health-plan
//   expenses, vacation-period movements and eSocial dependants: nothing written, 1;
// - the termination run's loaders of vested and proportional vacation periods, months of
//   service and bases: nothing loaded;
// - the dependants' loader (CarregaDependentes): nothing loaded, stDep stays null and the
//   dependant functions see no dependants.
#include "calculation/pendentes.h"
#include "calculation/dados_mes/carga_rescisao.h"
#include "calculation/drivers/drivers.h"
#include "results/gravacao.h"

// Not built yet.
int CalcOcorrFuncionario(ContextoCalculo *) {
    return 1;
}
int GeraRescisaoVincTemp(ContextoCalculo *) {
    return 1;
}
double CalcMedVantProv(ContextoCalculo *, int, int, char, int) {
    return 0.0;
}

// Loaders of the termination run's month data.
void CarregaFeriasRescisao(ContextoCalculo *) {}
void CalcMesesRescisao(ContextoCalculo *) {}
void CarregaBasesRescisao(ContextoCalculo *) {}

// Writers of an employee's results.
int GravaFerias(ContextoCalculo *) {
    return 1;
}
int GravaRescisao(ContextoCalculo *) {
    return 1;
}
int GravaComposicaoIrrfCaixa(ContextoCalculo *) {
    return 1;
}
int GravaMediasVant(ContextoCalculo *) {
    return 1;
}
int BaixaParcelasEmprestimos(ContextoCalculo *) {
    return 1;
}
int BaixaParcelasAutorizacoes(ContextoCalculo *) {
    return 1;
}
int GravaDespPlanoSaude(ContextoCalculo *) {
    return 1;
}
int GravaMovPeriodosFerias(ContextoCalculo *) {
    return 1;
}
int AtualizaDependentesEsocial(ContextoCalculo *) {
    return 1;
}

// The dependants' loader.
void CarregaDependentes(ContextoCalculo *) {}
