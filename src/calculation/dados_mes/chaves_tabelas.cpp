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

void LeChaves(ContextoCalculo *ctx, ChavesTabela *t, const char *sqlChaves) {
    t->estado = ChavesTabela::FORA;
    if (ctx->totalFunc < kMinimoFuncChaves) return;
    const long long limite =
        static_cast<long long>(ctx->totalFunc) * kChavesPorFuncionario + kMinimoFuncChaves;
    int qtd = 0;
    {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, sqlChaves,
                      {ctx->entidade, static_cast<int>(limite + 1)}, kSilencioso);
        if (!cur.aberto()) return;
        int codigo = 0;
        while (cur.Proxima({&codigo})) {
            if (++qtd > limite || !Marca(t, codigo)) {
                t->bits.clear();
                return;
            }
        }
        if (sqlca.sqlcode < 0) {
            t->bits.clear();
            return;
        }
    }
    t->bits.shrink_to_fit();
    t->estado = ChavesTabela::GUARDADA;
}

}  // namespace

bool SemLinhaNaTabela(ContextoCalculo *ctx, ChavesTabela *t, const char *sqlChaves, int codFunc) {
    if (t->estado == ChavesTabela::NAO_LIDA) LeChaves(ctx, t, sqlChaves);
    if (t->estado != ChavesTabela::GUARDADA) return false;
    long long pos = static_cast<long long>(codFunc) - t->base;
    return pos < 0 || !BitLigado(t->bits, static_cast<size_t>(pos));
}
