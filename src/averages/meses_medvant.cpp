// The stored months of an average of values or of hours: one read for the whole composition
// of the averages event, from the movements of the period (less the enjoyment window) and,
// when the event asks for it, the averages earlier vacations and terminations paid.
#include "averages/motor_medias.h"

#include "common/datas.h"
#include "db/comandos.h"

namespace {

// The rows of the composing events (their codes go in place of each %E), which the reader sums
// by event and month: the value (VLR_CALC, or the informed hours as the payroll used them, a
// missing one as 0) and PROVA 1 where a movement itself has a value. A movement an averages
// row already took does not count again, unless it is a non-termination movement of a
// termination's processing.
const char kSqlMesesDaMedia[] =
    "SELECT MOVIMENTOS.I_EVENTOS AS EVE, MOVIMENTOS.I_COMPETENCIAS AS CPT, "
    "IFNULL(CASE WHEN :b_classifMdv = '2' THEN MOVIMENTOS.VLR_CALC ELSE "
    "VIZIVARI.DBF_GETVALORINFREAL(MOVIMENTOS.I_ENTIDADES, MOVIMENTOS.I_TIPOS_PROC, "
    "MOVIMENTOS.I_COMPETENCIAS, MOVIMENTOS.I_PROCESSAMENTOS, MOVIMENTOS.I_FUNCIONARIOS, "
    "MOVIMENTOS.I_EVENTOS, MOVIMENTOS.VLR_INF) END, 0) AS VLR, "
    "CASE WHEN (MOVIMENTOS.VLR_CALC > 0 AND :b_classifMdv = '2') OR (MOVIMENTOS.VLR_INF > 0 "
    "AND :b_classifMdv = '3') THEN 1 ELSE 0 END AS PROVA "
    "FROM VIZIVARI.MOVIMENTOS WHERE MOVIMENTOS.I_ENTIDADES = :b_entidade AND "
    "MOVIMENTOS.I_FUNCIONARIOS = :b_codfunc AND " T9_PROC_DAS_MEDIAS("MOVIMENTOS.I_TIPOS_PROC") " AND "
    "MOVIMENTOS.I_COMPETENCIAS >= :b_aamm_ini AND MOVIMENTOS.I_COMPETENCIAS <= :b_aamm_fin AND "
    "NOT (MOVIMENTOS.I_COMPETENCIAS >= :b_cpt_gozo_ferias_ini AND "
    "MOVIMENTOS.I_COMPETENCIAS <= :b_cpt_gozo_ferias_fin) AND "
    "MOVIMENTOS.I_EVENTOS IN (%E) AND "
    "(NOT EXISTS (SELECT 1 FROM VIZIVARI.MEDIASVANT_MOV SMED "
    "WHERE SMED.I_ENTIDADES = MOVIMENTOS.I_ENTIDADES AND "
    "SMED.I_TIPOS_PROC = MOVIMENTOS.I_TIPOS_PROC AND "
    "SMED.I_COMPETENCIAS = MOVIMENTOS.I_COMPETENCIAS AND "
    "SMED.I_PROCESSAMENTOS = MOVIMENTOS.I_PROCESSAMENTOS AND "
    "SMED.I_FUNCIONARIOS = MOVIMENTOS.I_FUNCIONARIOS AND "
    "SMED.I_EVENTOS = MOVIMENTOS.I_EVENTOS) OR "
    "(MOVIMENTOS.MOV_RESC = 'N' AND EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_PROC SRP "
    "WHERE SRP.I_ENTIDADES = MOVIMENTOS.I_ENTIDADES AND "
    "SRP.I_FUNCIONARIOS = MOVIMENTOS.I_FUNCIONARIOS AND "
    "SRP.I_TIPOS_PROC = MOVIMENTOS.I_TIPOS_PROC AND "
    "SRP.I_COMPETENCIAS = MOVIMENTOS.I_COMPETENCIAS AND "
    "SRP.I_PROCESSAMENTOS = MOVIMENTOS.I_PROCESSAMENTOS)))";

// With media_sobre_media 'S', the averages earlier vacations (group 2 or 3 of a vacation
// processing) and terminations (group 4 or 5 of a termination's processing) paid for the
// composing events, in the same columns (PROVA 0: they do not make an event have values). The
// provisions take a termination's only when the termination itself was cancelled by the end
// of the competence month (:b_fim_cpt): the averages a termination in force paid settled it.
#define T9_MEDIAS_PAGAS(RESCISAO, CONDICAO)                                                    \
    "SELECT SMED.I_EVENTOS AS EVE, SMED.I_COMPETENCIAS AS CPT, CASE WHEN :b_classifMdv = '2' " \
    "THEN SMED.VLR_CALC ELSE SMED.VLR_INF END AS VLR, 0 AS PROVA "                             \
    "FROM VIZIVARI.MEDIASVANT_MOV SMED JOIN VIZIVARI.MEDIASVANT SM "                           \
    "ON SMED.I_EVENTOS_MEDIAS = SM.I_EVENTOS "                                                 \
    "WHERE SMED.I_ENTIDADES = :b_entidade AND "                                                \
    "SMED.I_FUNCIONARIOS = :b_codfunc AND SMED.I_EVENTOS IN (%E) AND "                         \
    "SMED.I_COMPETENCIAS >= :b_aamm_ini AND SMED.I_COMPETENCIAS <= :b_aamm_fin AND "           \
    "NOT (SMED.I_COMPETENCIAS >= :b_cpt_gozo_ferias_ini AND "                                  \
    "SMED.I_COMPETENCIAS <= :b_cpt_gozo_ferias_fin) AND "                                      \
    "((SMED.I_TIPOS_PROC = 80 AND SM.GRUPO IN ('2', '3')) OR "                                 \
    "(SMED.I_TIPOS_PROC IN (11, 42) AND SM.GRUPO IN ('4', '5') AND "                           \
    "EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_PROC SRP " RESCISAO " WHERE " CONDICAO           \
    "SRP.I_ENTIDADES = SMED.I_ENTIDADES AND "                                                  \
    "SRP.I_FUNCIONARIOS = SMED.I_FUNCIONARIOS AND "                                            \
    "SRP.I_TIPOS_PROC = SMED.I_TIPOS_PROC AND SRP.I_COMPETENCIAS = SMED.I_COMPETENCIAS AND "   \
    "SRP.I_PROCESSAMENTOS = SMED.I_PROCESSAMENTOS)))"
const char kSqlMediasPagas[] = T9_MEDIAS_PAGAS("", "");
const char kSqlMediasPagasProv[] = T9_MEDIAS_PAGAS(
    "JOIN VIZIVARI.RESCISOES SR ON SR.I_RESCISOES = SRP.I_RESCISOES AND "
    "SR.I_FUNCIONARIOS = SRP.I_FUNCIONARIOS AND SR.I_ENTIDADES = SRP.I_ENTIDADES",
    "IFNULL(SR.DT_CANC_RESC, '2900-12-31') <= :b_fim_cpt AND ");
#undef T9_MEDIAS_PAGAS

// A statement of the averages event: its composing events' codes (numbers the library writes)
// in place of %E; built once per run, as the composition is loaded once per run (the key: the
// averages event, its side and whether it reads the averages already paid).
const std::string &TextoDaMedia(ContextoCalculo *ctx, const MediaAtual &a, bool pagas) {
    const int chave = a.codigo * 4 + (a.lado == LADO_PROVISAO ? 2 : 0) + (pagas ? 1 : 0);
    auto it = ctx->cacheMedias.textoMeses.find(chave);
    if (it != ctx->cacheMedias.textoMeses.end()) return it->second;
    std::string codigos;
    for (const ComposicaoMedVant &c : a.ev->composicao) {
        if (!ExisteCodigo(ctx, c.evento)) continue;
        if (!codigos.empty()) codigos += ", ";
        codigos += std::to_string(c.evento);
    }
    if (codigos.empty()) codigos = "0";
    std::string sql = !pagas                    ? kSqlMesesDaMedia
                      : a.lado == LADO_PROVISAO ? kSqlMediasPagasProv
                                                : kSqlMediasPagas;
    for (size_t p; (p = sql.find("%E")) != std::string::npos;) sql.replace(p, 2, codigos);
    return ctx->cacheMedias.textoMeses.emplace(chave, sql).first->second;
}

void SomaLinhas(CursorSql &cur, MesesPorEvento *lidos) {
    std::string cpt;
    int evento = 0, prova = 0;
    double valor = 0.0;
    while (cur.Proxima({&evento, &cpt, &valor, &prova})) {
        MesMedia &m = (*lidos)[evento][ConverteStrData(cpt.c_str())];
        m.soma += valor;
        m.prova = m.prova || prova != 0;
    }
}

void LeLinhas(ContextoCalculo *ctx, const MediaAtual &a, const PeriodoMedia &p,
              const JanelaGozo &janela, bool pagas, MesesPorEvento *lidos) {
    const std::string &sql = TextoDaMedia(ctx, a, pagas);
    const Entrada classif = Entrada::Caractere(a.ev->classifMdv);
    const int codFunc = ctx->stFun->i_funcionarios;
    const std::string ini = ConverteDataStr(p.dini), fim = ConverteDataStr(p.dfin);
    if (pagas && a.lado == LADO_PROVISAO) {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, sql,
                      {classif, ctx->entidade, codFunc, ini, fim, janela.textoIni, janela.textoFim,
                       ConverteDataStr(UltimoDiaMes(ctx->competencia))});
        SomaLinhas(cur, lidos);
        return;
    }
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, sql,
                  {classif, ctx->entidade, codFunc, ini, fim, janela.textoIni, janela.textoFim});
    SomaLinhas(cur, lidos);
}

}  // namespace

MesesPorEvento LeMesesDaMedia(ContextoCalculo *ctx, const MediaAtual &a, const PeriodoMedia &p,
                              const JanelaGozo &janela) {
    MesesPorEvento lidos;
    LeLinhas(ctx, a, p, janela, false, &lidos);
    if (a.ev->media_sobre_media == 'S') LeLinhas(ctx, a, p, janela, true, &lidos);
    return lidos;
}
