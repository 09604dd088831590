// The set-up sequence of a run.
#include "calculation/preparacao/preparacao.h"

#include "calculation/contexto.h"
#include "calculation/preparacao/eventos.h"
#include "calculation/preparacao/ocorrencias.h"
#include "calculation/preparacao/ordenacao.h"
#include "calculation/preparacao/parametros.h"
#include "db/comandos.h"
#include "results/grava_ordem.h"

namespace {

// Stores the computed order unless a statement of the set-up failed: formulas that failed to
// load would leave it short.
void GuardaOrdem(ContextoCalculo *ctx, const MarcaFalhaSql &marca) {
    if (!marca.Falhou()) GravaOrdemCalculo(ctx);  // a failure is reported; the run goes on
}

// Events: legal values (mandatory), the stored order, the events with their formulas, the
// computed order when none is stored, and the run list. A stored order that lacks an event of
// the run list takes the path of a blank one: the events are loaded again with every formula,
// and the order is computed and stored.
int PreparaEventos(ContextoCalculo *ctx, const MarcaFalhaSql &marca) {
    if (!CarregaTabelasLegais(ctx)) return 0;
    CarregaOrdemCalc(ctx);
    CarregaEventos(ctx);
    if (ctx->ordemAuto == 0) {
        CarregaEventosCalc(ctx);
        if (OrdemCobreLista(ctx, ctx->eveCalc, ctx->qtdEveLista, ctx->qtdEveFormula)) return 1;
        ctx->ordemAuto = 1;
        CarregaEventos(ctx);
    }
    OrdenaEventos(ctx);
    GuardaOrdem(ctx, marca);
    CarregaEventosCalc(ctx);
    return 1;
}

// Occurrences: the stored order, the occurrences with their formulas, the computed order
// when none is stored (or when the stored one lacks an occurrence to calculate), and the
// occurrences to calculate. None of them stops the run by finding nothing.
void PreparaOcorrencias(ContextoCalculo *ctx, const MarcaFalhaSql &marca) {
    CarregaOrdemCalcOcorr(ctx);
    CarregaOcorrencias(ctx);
    if (ctx->ordemAuto == 0) {
        CarregaOcorrenciasCalc(ctx);
        if (OrdemCobreLista(ctx, ctx->ocorCalc, ctx->qtdOcorCalc, ctx->qtdOcorFormula)) return;
        ctx->ordemAuto = 1;
        CarregaOcorrencias(ctx);
    }
    OrdenaOcorrencias(ctx);
    GuardaOrdem(ctx, marca);
    CarregaOcorrenciasCalc(ctx);
}

}  // namespace

int CarregaDadosCalculo(ContextoCalculo *ctx) {
    const MarcaFalhaSql marca;
    if (!CarregaParametrosFolha(ctx)) return 0;
    BuscaCodigoFpas(ctx);
    CarregaParamEsocial(ctx);
    switch (ctx->tipoFormula) {
        case TIPO_FORMULA_EVENTO:
            if (!PreparaEventos(ctx, marca)) return 0;
            break;
        case TIPO_FORMULA_ALTSAL:
            // Legal values, then the salary-change method with its formula: both mandatory.
            if (!CarregaTabelasLegais(ctx) || !CarregaFormaAlt(ctx)) return 0;
            break;
        case TIPO_FORMULA_OCORR: PreparaOcorrencias(ctx, marca); break;
        default: break;
    }
    CarregaTiposAfast(ctx);
    ContaFuncionarios(ctx);
    // The optional loaders go on with their defaults when a statement finds no row; a failed
    // statement (its report is in the last-error text) stops the run.
    return marca.Falhou() ? 0 : 1;
}
