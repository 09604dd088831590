// Storing the calculation order a run computed, so that later runs load it.
#ifndef TRIVENA_RESULTS_GRAVA_ORDEM_H
#define TRIVENA_RESULTS_GRAVA_ORDEM_H

#include <string>

struct ContextoCalculo;

// The non-zero codes of ordemCalc in order, separated by single blanks.
std::string TextoOrdemCalculo(const ContextoCalculo *ctx);
// Writes the order into PARAMETROS_FOLHA (ORDEM_CALC_OCORR in occurrence runs, else
// ORDEM_CALC) inside the session's current transaction: it neither commits nor rolls back,
// so the caller's work stays as it was; the order is stored when the run commits. 1 or 0.
int GravaOrdemCalculo(ContextoCalculo *ctx);

#endif
