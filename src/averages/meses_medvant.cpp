// The stored months of an average of values or of hours: one read for the whole composition
// of the averages event, from the movements of the period (less the enjoyment window) and,
// when the event asks for it, the averages earlier vacations and terminations paid.
#include "averages/motor_medias.h"

#include "calculation/dados_mes/chaves_tabelas.h"
#include "common/datas.h"
#include "db/comandos.h"

namespace {

// The rows of the composing events (their codes go in place of each %E), which the reader sums
// by event and month: the value (VLR_CALC, or the informed hours as the payroll used them, a
// missing one as 0) and PROVA 1 where a movement itself has a value. A movement an averages
// row already took does not count again, unless it is a non-termination movement of a
// termination's processing (TOMADOS; an employee without averages rows before the competence
// reads without that condition, which holds for all of his movements before it).
#define T9_MESES_DA_MEDIA(TOMADOS) \
    "SELECT MOVIMENTOS.I_EVENTOS AS EVE, MOVIMENTOS.I_COMPETENCIAS AS CPT, "                   \
    "IFNULL(CASE WHEN :b_classifMdv = '2' THEN MOVIMENTOS.VLR_CALC ELSE "                      \
    "VIZIVARI.DBF_GETVALORINFREAL(MOVIMENTOS.I_ENTIDADES, MOVIMENTOS.I_TIPOS_PROC, "           \
    "MOVIMENTOS.I_COMPETENCIAS, MOVIMENTOS.I_PROCESSAMENTOS, MOVIMENTOS.I_FUNCIONARIOS, "      \
    "MOVIMENTOS.I_EVENTOS, MOVIMENTOS.VLR_INF) END, 0) AS VLR, "                               \
    "CASE WHEN (MOVIMENTOS.VLR_CALC > 0 AND :b_classifMdv = '2') OR (MOVIMENTOS.VLR_INF > 0 "  \
    "AND :b_classifMdv = '3') THEN 1 ELSE 0 END AS PROVA "                                     \
    "FROM VIZIVARI.MOVIMENTOS WHERE MOVIMENTOS.I_ENTIDADES = :b_entidade AND "                 \
    "MOVIMENTOS.I_FUNCIONARIOS = :b_codfunc AND " T9_PROC_DAS_MEDIAS(                          \
        "MOVIMENTOS.I_TIPOS_PROC") " AND "                                                     \
    "MOVIMENTOS.I_COMPETENCIAS >= :b_aamm_ini AND MOVIMENTOS.I_COMPETENCIAS <= :b_aamm_fin AND " \
    "NOT (MOVIMENTOS.I_COMPETENCIAS >= :b_cpt_gozo_ferias_ini AND "                            \
    "MOVIMENTOS.I_COMPETENCIAS <= :b_cpt_gozo_ferias_fin) AND "                                \
    "MOVIMENTOS.I_EVENTOS IN (%E)" TOMADOS
const char kSqlMesesDaMedia[] = T9_MESES_DA_MEDIA(
    " AND (NOT EXISTS (SELECT 1 FROM VIZIVARI.MEDIASVANT_MOV SMED "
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
    "SRP.I_PROCESSAMENTOS = MOVIMENTOS.I_PROCESSAMENTOS)))");
const char kSqlMesesSemMedias[] = T9_MESES_DA_MEDIA("");
#undef T9_MESES_DA_MEDIA

// The entity's employees with an averages row before the competence. It names the tables the
// full read of the months joins, so where that read would fail this one fails and no set is
// kept.
const char kSqlMediasAntes[] =
    "SELECT DISTINCT I_FUNCIONARIOS FROM VIZIVARI.MEDIASVANT_MOV WHERE I_ENTIDADES = "
    ":b_entidade AND I_COMPETENCIAS < :b_cptproc AND "
    "NOT EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_PROC WHERE 0) "
    "ORDER BY I_FUNCIONARIOS LIMIT :b_limite";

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

// The entity's employees with a movement of the composing events (in place of %E) of the
// kinds the averages read, before the competence. It names the tables the employee's read
// joins, so where that read would fail this one fails and no set is kept.
const char kSqlMovimentosAntes[] =
    "SELECT DISTINCT M.I_FUNCIONARIOS FROM VIZIVARI.MOVIMENTOS M WHERE M.I_ENTIDADES = "
    ":b_entidade AND M.I_COMPETENCIAS < :b_cptproc AND " T9_PROC_DAS_MEDIAS("M.I_TIPOS_PROC") " AND "
    "M.I_EVENTOS IN (%E) AND NOT EXISTS (SELECT 1 FROM VIZIVARI.MEDIASVANT_MOV WHERE 0) AND "
    "NOT EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_PROC WHERE 0) "
    "ORDER BY M.I_FUNCIONARIOS LIMIT :b_limite";

std::string ComCodigos(const char *sql, const std::string &codigos) {
    std::string texto = sql;
    for (size_t p; (p = texto.find("%E")) != std::string::npos;) texto.replace(p, 2, codigos);
    return texto;
}

// The averages event's composing events' codes (numbers the library writes), as a list;
// built once per run, as the composition is loaded once per run.
const std::string &CodigosDaMedia(ContextoCalculo *ctx, const MediaAtual &a) {
    const int chave = a.codigo * 2 + (a.lado == LADO_PROVISAO ? 1 : 0);
    auto it = ctx->cacheMedias.codigosMedia.find(chave);
    if (it != ctx->cacheMedias.codigosMedia.end()) return it->second;
    std::string codigos;
    for (const ComposicaoMedVant &c : a.ev->composicao) {
        if (!ExisteCodigo(ctx, c.evento)) continue;
        if (!codigos.empty()) codigos += ", ";
        codigos += std::to_string(c.evento);
    }
    if (codigos.empty()) codigos = "0";
    return ctx->cacheMedias.codigosMedia.emplace(chave, codigos).first->second;
}

// The reads of an averages event's months.
enum LeituraMeses { LEITURA_MESES, LEITURA_MESES_SEM_MEDIAS, LEITURA_PAGAS };

// A statement of the averages event: its composing events' codes in place of %E; built once
// per run (the key: the averages event, its side and the read).
const std::string &TextoDaMedia(ContextoCalculo *ctx, const MediaAtual &a, LeituraMeses leitura) {
    const int chave = a.codigo * 8 + (a.lado == LADO_PROVISAO ? 4 : 0) + leitura;
    auto it = ctx->cacheMedias.textoMeses.find(chave);
    if (it != ctx->cacheMedias.textoMeses.end()) return it->second;
    const char *sql = leitura == LEITURA_MESES              ? kSqlMesesDaMedia
                      : leitura == LEITURA_MESES_SEM_MEDIAS ? kSqlMesesSemMedias
                      : a.lado == LADO_PROVISAO             ? kSqlMediasPagasProv
                                                            : kSqlMediasPagas;
    return ctx->cacheMedias.textoMeses.emplace(chave, ComCodigos(sql, CodigosDaMedia(ctx, a)))
        .first->second;
}

// True when the employee has no averages row before the run's competence, for a read up to
// fim ('YYYY-MM-DD') before it: no movement it reads was taken by one. The averages rows are
// written and deleted only at the context's competence, as the movements are (see below).
bool SemMediasAntes(ContextoCalculo *ctx, const std::string &fim) {
    return fim.compare(ctx->cptProc) < 0 &&
           SemLinhaNaTabela(ctx, &ctx->cacheMedias.mediasAntes, kSqlMediasAntes,
                            ctx->stFun->i_funcionarios, ctx->cptProc);
}

// True when the read of the movements up to fim ('YYYY-MM-DD') would find none: fim is before
// the run's competence and the employee has no movement of the composing events before it.
// Within a context the movements are written and deleted only at its own competence (cptProc:
// the writers and the purge of the DADOS_CALC headers), and a nested run is a context of its
// own, so the set read at the first average of the context holds for every later one, in the
// payroll and in the provisions alike.
bool SemMovimentosAntes(ContextoCalculo *ctx, const MediaAtual &a, const std::string &fim) {
    if (fim.compare(ctx->cptProc) >= 0) return false;
    const std::string &codigos = CodigosDaMedia(ctx, a);
    auto &conjuntos = ctx->cacheMedias.movimentosAntes;
    auto it = conjuntos.find(codigos);
    if (it == conjuntos.end()) {
        if (conjuntos.size() >= kMaxMovimentosAntes) return false;
        it = conjuntos
                 .emplace(codigos,
                          MovimentosAntes{ComCodigos(kSqlMovimentosAntes, codigos), ChavesTabela{}})
                 .first;
    }
    return SemLinhaNaTabela(ctx, &it->second.chaves, it->second.sql.c_str(),
                            ctx->stFun->i_funcionarios, ctx->cptProc);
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
    const Entrada classif = Entrada::Caractere(a.ev->classifMdv);
    const int codFunc = ctx->stFun->i_funcionarios;
    const std::string ini = ConverteDataStr(p.dini), fim = ConverteDataStr(p.dfin);
    if (pagas && a.lado == LADO_PROVISAO) {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, TextoDaMedia(ctx, a, LEITURA_PAGAS),
                      {classif, ctx->entidade, codFunc, ini, fim, janela.textoIni, janela.textoFim,
                       ConverteDataStr(UltimoDiaMes(ctx->competencia))});
        SomaLinhas(cur, lidos);
        return;
    }
    if (!pagas && SemMovimentosAntes(ctx, a, fim)) return;  // no movement to sum
    const LeituraMeses leitura = pagas                      ? LEITURA_PAGAS
                                 : SemMediasAntes(ctx, fim) ? LEITURA_MESES_SEM_MEDIAS
                                                            : LEITURA_MESES;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, TextoDaMedia(ctx, a, leitura),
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
