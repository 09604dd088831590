// SETMEDVANT: the result nodes of the averages event being calculated follow a new value the
// formula gave it, rescaled with the rounding residue on the event's own first node, or
// dropped (and the event cleared) when either value is 0. Only the composing events this
// averages event appended to the run list take the nodes' values there.
#include "averages/medias.h"
#include "averages/motor_medias.h"

#include "common/numeros.h"

#include <algorithm>

namespace {

void Reescala(ContextoCalculo *ctx, const MediaAtual &a, double valorAnt, double valorNovo) {
    double soma = 0.0;
    ResultadoMedVant *primeiro = nullptr;
    for (ResultadoMedVant &no : ctx->stMedVant) {
        if (no.eventoMedia != a.codigo || no.vlrCalc == 0.0) continue;
        if (!primeiro) primeiro = &no;
        no.vlrCalc = ArredondaBanco(no.vlrCalc * valorNovo / valorAnt, 2);
        soma += no.vlrCalc;
    }
    if (primeiro && soma != valorNovo) primeiro->vlrCalc += valorNovo - soma;
    if (a.ev->agrupa != 'N') return;
    for (const ResultadoMedVant &no : ctx->stMedVant) {
        if (no.eventoMedia != a.codigo || !no.anexado) continue;
        int p = PosicaoNaListaCalc(ctx, no.evento);
        if (p >= 0) ctx->vlrCalc[p] = no.vlrCalc;
    }
}

void Limpa(ContextoCalculo *ctx, const MediaAtual &a) {
    if (a.ev->agrupa == 'N') {
        for (const ResultadoMedVant &no : ctx->stMedVant) {
            if (no.eventoMedia != a.codigo || !no.anexado) continue;
            int p = PosicaoNaListaCalc(ctx, no.evento);
            if (p < 0) continue;
            ctx->vlrCalc[p] = ctx->vlrRef[p] = 0.0;
            ctx->eveComValor[no.evento] = 0;
        }
    }
    ctx->vlrCalc[ctx->posAtual] = ctx->vlrRef[ctx->posAtual] = 0.0;
    ctx->eveComValor[a.codigo] = 0;
    auto &lista = ctx->stMedVant;
    lista.erase(
        std::remove_if(lista.begin(), lista.end(),
                       [&](const ResultadoMedVant &no) { return no.eventoMedia == a.codigo; }),
        lista.end());
}

}  // namespace

void AjustaMediasVantEvento(ContextoCalculo *ctx, double valorAnt, double valorNovo) {
    MediaAtual a = MediaEmCalculo(ctx, LADO_CALCULO);
    if (valorAnt == valorNovo || !TemComposicao(a)) return;
    if (valorAnt != 0.0 && valorNovo != 0.0)
        Reescala(ctx, a, valorAnt, valorNovo);
    else
        Limpa(ctx, a);
}
