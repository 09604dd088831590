// Hand-over of a virtual monthly payroll's event and base values to the vacation calculation.
#include "results/ferias_virtual.h"

#include "calculation/contexto.h"

#include <vector>

namespace {

bool TemEvento(const std::vector<ValorEventoVirtual> &lista, int cpt, int evento) {
    for (const ValorEventoVirtual &v : lista)
        if (v.competencia == cpt && v.evento == evento) return true;
    return false;
}

bool TemBase(const std::vector<ValorBaseVirtual> &lista, int cpt, int base) {
    for (const ValorBaseVirtual &v : lista)
        if (v.cpt == cpt && v.base == base) return true;
    return false;
}

// The composing events of the averages events that have a value in this run.
void EntregaEventos(const ContextoCalculo *ctx, std::vector<ValorEventoVirtual> *lista) {
    for (const EventoMedVant &media : ctx->stEveComposicaoMedVant) {
        if (!ExisteCodigo(ctx, media.evento) || !ctx->stEve[media.evento]) continue;
        for (const ComposicaoMedVant &c : ctx->stEve[media.evento]->composicao) {
            const int e = c.evento;
            if (!ExisteCodigo(ctx, e) || !ctx->eveComValor[e]) continue;
            const int pos = ctx->posEve[e];
            if (pos < 0 || pos >= ctx->qtdEveCalc) continue;
            if (TemEvento(*lista, ctx->competencia, e)) continue;
            lista->push_back(
                ValorEventoVirtual{ctx->competencia, e, ctx->vlrRef[pos], ctx->vlrCalc[pos]});
        }
    }
}

// The bases the averages use, from the run's row; a base named twice is handed over once.
void EntregaBases(const ContextoCalculo *ctx, std::vector<ValorBaseVirtual> *lista) {
    for (const BaseConfigComposicaoMedVant &b : ctx->stBaseConfigComposicaoMedVant) {
        if (!ExisteBase(b.base) || TemBase(*lista, ctx->competencia, b.base)) continue;
        lista->push_back(ValorBaseVirtual{ctx->competencia, b.base, ctx->basesCalc[0][b.base]});
    }
}

}  // namespace

int GeraMediasVantFerias(ContextoCalculo *ctx) {
    if (ctx->stEveVirtual) EntregaEventos(ctx, ctx->stEveVirtual);
    if (ctx->stBaseVirtual) EntregaBases(ctx, ctx->stBaseVirtual);
    return 1;
}
