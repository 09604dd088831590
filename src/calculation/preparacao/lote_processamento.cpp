// The processing batch of a run's competence, created as batch 1 "Mensal" when missing.
#include "calculation/contexto.h"
#include "calculation/preparacao/parametros.h"
#include "db/comandos.h"

int BuscaLoteProcessamento(ContextoCalculo *ctx) {
    int lote = 0;
    int ok = SqlSeleciona(
        "SELECT IFNULL(MIN(I_PROCESSAMENTOS_LOTES), 0) FROM VIZIVARI.PROCESSAMENTOS_LOTES "
        "WHERE I_ENTIDADES = :b_entidade AND I_COMPETENCIAS = :b_cptlote",
        {ctx->entidade, ctx->cptProc}, {Saida(&lote)});
    if (!ok || lote == 0) return InsereLoteMensal(ctx);
    return lote;
}

int InsereLoteMensal(ContextoCalculo *ctx) {
    // Part of the run's transaction: nothing is committed here.
    return SqlExecuta(
        "INSERT INTO VIZIVARI.PROCESSAMENTOS_LOTES (I_ENTIDADES, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS_LOTES, DESCRICAO) VALUES (:b_entidade, :b_cptlote, 1, "
        "'Mensal')",
        {ctx->entidade, ctx->cptProc});
}
