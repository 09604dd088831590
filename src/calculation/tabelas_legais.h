// The legal tables of brackets at the run's competence: their brackets, the bracket that holds
// a value, and the largest value of a column.
#ifndef TRIVENA_CALCULATION_TABELAS_LEGAIS_H
#define TRIVENA_CALCULATION_TABELAS_LEGAIS_H

#include "calculation/faixas_tabelas.h"

#include <vector>

struct ContextoCalculo;

// Column colRet (1..3) of the first bracket, in bracket order, of the table of kind tipoTab
// whose column colComp (1..3; any other value is 1) is not below valor. 0.0 when tipoTab is
// below 1, colRet is outside 1..3, no bracket holds the value or no span is in force.
double BuscaValorTabela(ContextoCalculo *ctx, int tipoTab, int colRet, double valor, int colComp);
// The largest value of column campo (1..3) among the brackets of the table of kind tipoTab;
// 0.0 for another campo or when there is none.
double RetornaMaxCampoTabela(ContextoCalculo *ctx, int tipoTab, int campo);

// The brackets of the table of kind tipoTab in force at the competence, in bracket order, read
// once per run and kind; null when no span is in force or the read failed.
const std::vector<FaixaTabela> *FaixasVigentes(ContextoCalculo *ctx, int tipoTab);

// Validity spans should not overlap; when qtd of them are in force at the competence, the one
// that started latest (inicio, "YYYY-MM-DD") holds, and this warns once (no box when silent).
void AvisaVigenciasSobrepostas(int qtd, const char *competencia, const char *inicio);

#endif
