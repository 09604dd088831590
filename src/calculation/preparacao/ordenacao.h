// The calculation order computed from the formulas' dependencies, when none is stored: for
// the events of a payroll run and for the time-clock occurrences.
#ifndef TRIVENA_CALCULATION_ORDENACAO_H
#define TRIVENA_CALCULATION_ORDENACAO_H

#include <vector>

struct ContextoCalculo;

// Per base, how many events of eveFormula compose it (qtdEveCompoeBase); baseOrdenada := 0.
void ContaReferenciasBases(ContextoCalculo *ctx);
// Fills ordemCalc with every event of eveFormula: first those that read nothing, then in
// rounds each event whose bases are complete and whose events are placed, one event placed
// regardless when a round places none; events nobody reads that compose no base go last.
void OrdenaEventos(ContextoCalculo *ctx);
// The same over ocorFormula with the OCOR_USADAS dependencies.
void OrdenaOcorrencias(ContextoCalculo *ctx);

// 1 when each of the first qtd codes of lista (the items the run calculates) is among the
// first qtdOrdem entries of ordemCalc, those the formula executors walk; 0 when a stored order
// lacks one of them (a formula stored after the order was).
int OrdemCobreLista(const ContextoCalculo *ctx, const std::vector<int> &lista, int qtd,
                    int qtdOrdem);

#endif
