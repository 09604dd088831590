// Finalising an employee's event values: deductions of earlier processings, the zero
// threshold and the month totals of a complementary payroll.
#include "results/finaliza_eventos.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "results/deducao_pagos.h"

namespace {

constexpr double kLimiteZero = 0.005;  // a value not above it counts as zero

// Complementary payroll: the vacation-period movements lose what earlier processings paid.
void DeduzPeriodosFerias(ContextoCalculo *ctx) {
    for (MovPeriodoFerias &m : ctx->stMovPerFer) {
        if (m.vlr_calc <= 0.0 || m.i_periodos == 0) continue;
        if (!ExisteCodigo(ctx, m.i_eventos) || !ctx->eveComValor[m.i_eventos]) continue;
        DeduzPagoComplFerias(ctx, m.i_eventos, &m.vlr_inf, &m.vlr_calc, m.i_periodos);
    }
}

// The value at pos after its deductions; 1 when it is kept.
int FinalizaPosicao(ContextoCalculo *ctx, int pos, int evento) {
    const bool complementar = ctx->tipoProc == TIPO_PROC_COMPLEMENTAR;
    double &inf = ctx->vlrRef[pos];
    double &calc = ctx->vlrCalc[pos];
    if (complementar) DeduzPagoComplEvento(ctx, evento, &inf, &calc, 0);
    DeduzPagoCompoe(ctx, evento, &inf, &calc, 0);
    if (calc > kLimiteZero) {
        const DadosEvento *ev = ctx->stEve[evento].get();
        if (complementar && ev && ev->compoe_liq == FLAG_SIM) {
            if (ev->tipo_pd == PD_PROVENTO)
                ctx->stDadosMes->totalProv += calc;
            else
                ctx->stDadosMes->totalDesc += calc;
        }
        return 1;
    }
    calc = 0.0;
    inf = 0.0;
    ctx->eveComValor[evento] = 0;
    return 0;
}

// A termination whose day is an unworked 1st of the month, or whose run list has no
// termination events, is saved even without values.
bool RescisaoSemValores(const ContextoCalculo *ctx) {
    const CopiaEntradaRescisao *r = ctx->stResc ? ctx->stResc->dadres.get() : nullptr;
    if (!r || r->rescisao == 0) return false;
    return (RetornaDia(r->dt_rescisao) == 1 && r->trab_dia_resc == FLAG_NAO) ||
           ctx->qtdEveResc == 0;
}

}  // namespace

int FinalizaEventosCalc(ContextoCalculo *ctx) {
    if (VerificaData(ctx->dtPagto)) DiasDoMes(RetornaAno(ctx->dtPagto), kFevereiro);
    if (ctx->tipoProc == TIPO_PROC_COMPLEMENTAR) {
        ctx->stDadosMes->totalDesc = 0.0;
        ctx->stDadosMes->totalProv = 0.0;
        DeduzPeriodosFerias(ctx);
    }
    int temValor = 0;
    for (ctx->posAtual = 0; ctx->posAtual < ctx->qtdEveCalc; ++ctx->posAtual) {
        const int evento = ctx->eveCalc[ctx->posAtual];
        if (!ExisteCodigo(ctx, evento) || !ctx->eveComValor[evento]) continue;
        if (FinalizaPosicao(ctx, ctx->posAtual, evento)) temValor = 1;
    }
    return RescisaoSemValores(ctx) ? 1 : temValor;
}
