// The averages part of the provisions over the provisions' averages engine.
#include "provisions/medias_provisao.h"

#include "averages/medias.h"
#include "calculation/contexto.h"
#include "provisions/gravacao_provisoes.h"

double SomaMediasProvisao(ContextoCalculo *ctx, char grupo, int codPeriodo) {
    double soma = 0.0;
    for (int i = 0; i < ctx->qtdEveProv; ++i) {
        const int codigo = ctx->eveProv[i];
        if (!ExisteCodigo(ctx, codigo) || !ctx->stEveProv[codigo]) continue;
        const DadosEvento &ev = *ctx->stEveProv[codigo];
        if (ev.medvant != 1 || ev.grupoMdv != grupo) continue;
        ctx->posAtual = i;
        soma += CalcMedVantProv(ctx, 0, 0, 'S', codPeriodo);
    }
    return soma;
}

double SomaMediasDoTipo(const ContextoCalculo *ctx, int tipoCalculo) {
    double soma = 0.0;
    for (const ResultadoMedVant &r : ctx->stMedVantProv)
        if (MediaDoTipo(ctx, r.eventoMedia, tipoCalculo)) soma += r.vlrCalc;
    return soma;
}

double SomaMediasCompoemBase(const ContextoCalculo *ctx, int tipoCalculo, int base) {
    double soma = 0.0;
    for (const ResultadoMedVant &r : ctx->stMedVantProv)
        if (MediaDoTipo(ctx, r.eventoMedia, tipoCalculo) &&
            EventoProvCompoeBase(ctx, r.eventoMedia, base))
            soma += r.vlrCalc;
    return soma;
}

void NeutralizaMediasProvisao(ContextoCalculo *ctx) {
    for (ResultadoMedVant &r : ctx->stMedVantProv) {
        r.eventoMedia = 0;
        r.evento = 0;
        r.vlrCalc = 0.0;
    }
}
