// The set-up sequence of a run.
#include "calculation/preparacao.h"

#include "calculation/contexto.h"
#include "calculation/eventos.h"
#include "calculation/ordenacao.h"
#include "calculation/parametros.h"
#include "results/grava_ordem.h"

namespace {

// Events: legal values (mandatory), the stored order, the events with their formulas, the
// computed order when none is stored, and the run list.
int PreparaEventos(ContextoCalculo *ctx) {
    if (!CarregaTabelasLegais(ctx)) return 0;
    CarregaOrdemCalc(ctx);
    CarregaEventos(ctx);
    if (ctx->ordemAuto == 1) {
        OrdenaEventos(ctx);
        GravaOrdemCalculo(ctx);  // a failure is reported; the run goes on with this order
    }
    CarregaEventosCalc(ctx);
    return 1;
}

}  // namespace

int CarregaDadosCalculo(ContextoCalculo *ctx) {
    if (!CarregaParametrosFolha(ctx)) return 0;
    BuscaCodigoFpas(ctx);
    CarregaParamEsocial(ctx);
    switch (ctx->tipoFormula) {
    case TIPO_FORMULA_EVENTO:
        if (!PreparaEventos(ctx)) return 0;
        break;
    case TIPO_FORMULA_ALTSAL:
        // Legal values, then the salary-change method with its formula (mandatory as well),
        // whose loader comes with the salary-change runs.
        if (!CarregaTabelasLegais(ctx)) return 0;
        break;
    case TIPO_FORMULA_OCORR:
        // The stored occurrence order, the occurrences with their formulas, OrdenaOcorrencias
        // with the store when no order is stored, and the occurrences to calculate come with
        // the occurrence runs; none of them stops the run.
        break;
    default:
        break;
    }
    CarregaTiposAfast(ctx);
    ContaFuncionarios(ctx);
    return 1;
}
