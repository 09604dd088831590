// Accumulation of calculation bases from the events' formulas (MONTABASE, MONTABASEPERFER).
#include "calculation/soma_base.h"

#include "calculation/contexto.h"
#include "common/estado_processo.h"

#include <cmath>
#include <cstdio>

namespace {

// Bases that only discount events compose, adding to them.
bool BaseSoDescontos(int base) {
    return (base >= 21 && base <= 28) || base == 247 || base == 248;
}

void RecusaValor(int evento, int base, int periodo) {
    char msg[160];
    std::snprintf(msg, sizeof msg,
                  "Base de cálculo %d ou período %d inválido no evento %d: o valor não foi "
                  "somado à base.",
                  base, periodo, evento);
    DefineMsgUltErro(msg);
}

// The hours correction of base 1 in the run's row: a total of base 1 (with the month's vacation
// hours) that would end one or two cents above or below the employee's monthly hours ends on
// them. soma is the value with its sign; the corrected one is returned and becomes the event's
// informed value. The windows are judged on the difference rounded to cents.
double CorrigeHorasMes(ContextoCalculo *ctx, double soma) {
    const double horas = ctx->stFun->hrsmes;
    const double total = ctx->basesCalc[0][BS_PAGPROP] + ctx->stFun->baseFeriasMes + soma;
    const double centavos = std::round((total - horas) * 100.0);
    const bool acima = centavos >= 1.0 && centavos <= 2.0;
    const bool abaixo = centavos >= -2.0 && centavos <= -1.0;
    if (!acima && !abaixo) return soma;
    return soma - (total - horas);
}

}  // namespace

void SomaValorBase(ContextoCalculo *ctx, double valor, int base, int periodo) {
    if (periodo < 1) periodo = 0;
    const int pos = ctx->posAtual;
    const int evento = pos >= 0 && pos < ctx->qtdEveCalc ? ctx->eveCalc[pos] : 0;
    const DadosEvento *ev = ExisteCodigo(ctx, evento) ? ctx->stEve[evento].get() : nullptr;
    if (!ev || !ExisteBase(base) || periodo >= kLinhasBases) {
        RecusaValor(evento, base, periodo);
        return;
    }
    const bool desconto = ev->tipo_pd == PD_DESCONTO;
    if (BaseSoDescontos(base) && !desconto) return;
    double soma = desconto && !BaseSoDescontos(base) ? -valor : valor;
    if (ctx->stParam->unidade == 'H' && base == BS_PAGPROP && periodo == 0) {
        double corrigida = CorrigeHorasMes(ctx, soma);
        if (corrigida != soma) {
            soma = corrigida;
            ctx->vlrRef[pos] = desconto ? -soma : soma;
        }
    }
    ctx->basesCalc[0][base] += soma;
    if (periodo > 0) {
        ctx->basesCalc[periodo][base] += soma;
        if (periodo > ctx->ultimaLinhaBases) ctx->ultimaLinhaBases = periodo;
    }
    ctx->stComposicaoBase.push_back(ComposicaoBase{base, evento, soma, periodo});
}
