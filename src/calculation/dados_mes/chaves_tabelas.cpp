// The run's sets of employees with rows in a table it never writes (chaves_tabelas.h).
#include "calculation/dados_mes/chaves_tabelas.h"

#include "calculation/contexto.h"
#include "common/bits_codigos.h"
#include "db/comandos.h"

namespace {

bool Marca(ChavesTabela *t, int codigo) {
    if (t->bits.empty()) t->base = codigo;
    long long pos = static_cast<long long>(codigo) - t->base;
    if (pos < 0 || pos >= kFaixaMaxChaves) return false;  // out of order, or too wide a span
    LigaBit(&t->bits, static_cast<size_t>(pos));
    return true;
}

// Marks the codes the cursor gives; false when it was not opened or failed, or gave more than
// limite codes or a code out of the span.
bool MarcaCodigos(CursorSql &cur, ChavesTabela *t, long long limite) {
    if (!cur.aberto()) return false;
    int qtd = 0, codigo = 0;
    while (cur.Proxima({&codigo}))
        if (++qtd > limite || !Marca(t, codigo)) return false;
    return sqlca.sqlcode >= 0;
}

void LeChaves(ContextoCalculo *ctx, ChavesTabela *t, const char *sqlChaves, const char *texto) {
    t->estado = ChavesTabela::FORA;
    if (ctx->totalFunc < kMinimoFuncChaves) return;
    const long long limite =
        static_cast<long long>(ctx->totalFunc) * kChavesPorFuncionario + kMinimoFuncChaves;
    const Entrada qtd = static_cast<int>(limite + 1);
    bool lidos = false;
    if (texto) {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, sqlChaves, {ctx->entidade, texto, qtd},
                      kSilencioso);
        lidos = MarcaCodigos(cur, t, limite);
    } else {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, sqlChaves, {ctx->entidade, qtd},
                      kSilencioso);
        lidos = MarcaCodigos(cur, t, limite);
    }
    if (!lidos) {
        t->bits.clear();
        return;
    }
    t->bits.shrink_to_fit();
    t->estado = ChavesTabela::GUARDADA;
}

}  // namespace

bool SemLinhaNaTabela(ContextoCalculo *ctx, ChavesTabela *t, const char *sqlChaves, int codFunc,
                      const char *texto) {
    if (t->estado == ChavesTabela::NAO_LIDA) LeChaves(ctx, t, sqlChaves, texto);
    if (t->estado != ChavesTabela::GUARDADA) return false;
    long long pos = static_cast<long long>(codFunc) - t->base;
    return pos < 0 || !BitLigado(t->bits, static_cast<size_t>(pos));
}
