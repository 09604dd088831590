// What the calculation calls and is not built yet: each stands in here until the code that
// does the work arrives, which then deletes its entry from this file (and its declaration
// from pendentes.h when it has one there).
//
// Not built yet, with the stand-in's answer:
// - the automatic termination of temporary contracts (GeraRescisaoVincTemp): nothing is
//   terminated, 1 (the employee is still left out of the monthly run);
// - the averages of the provisions (CalcMedVantProv): no average, 0.0 and no result row;
// - the writers of averages rows, installments, health-plan expenses, vacation-period
//   movements and eSocial dependants: nothing written, 1;
// - the averages engine's period of an averages event (CalcPeriodoMedVant, what CALCPERMED
//   answers) and the rescaling of its rows (AjustaMediasVantEvento, SETMEDVANT): the answer
//   for an event without an averages configuration, 0 months with the dates untouched, and
//   nothing rescaled.
#include "calculation/pendentes.h"
#include "averages/ajuste_medvant.h"
#include "averages/periodo_medvant.h"
#include "calculation/drivers/drivers.h"
#include "results/gravacao.h"

// Not built yet.
int GeraRescisaoVincTemp(ContextoCalculo *) {
    return 1;
}
double CalcMedVantProv(ContextoCalculo *, int, int, char, int) {
    return 0.0;
}

// Writers of an employee's results.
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

// The averages engine's hooks of the formulas (0 months, nothing rescaled).
int CalcPeriodoMedVant(ContextoCalculo *, int *, int *) {
    return 0;
}
void AjustaMediasVantEvento(ContextoCalculo *, double, double) {}
