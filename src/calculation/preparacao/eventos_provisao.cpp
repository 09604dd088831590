// The provisions' events: the averages events of groups '1' and '2' (not of the 13th-salary
// advance) and their composing events, with compositions and dependency lists.
#include "calculation/preparacao/eventos_provisao.h"

#include "calculation/contexto.h"
#include "calculation/preparacao/colunas_evento.h"
#include "calculation/preparacao/eventos.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/textos.h"
#include "db/comandos.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The averages events first (C_MEDIA_COMPOSICAO 1, column 33), by averages class with class
// 3 last (C_ORDEM, column 32), then by code; the composing events after them (the union
// leaves each distinct row once).
#define T9_FILTRO_PROVISAO "E.DESATIVADO = 'N' AND MV.GRUPO IN ('1','2') AND MV.EH_13ADIANT = 'N' "
#define T9_ORDEM_CLASSE "CASE WHEN MV.CLASSIF = '3' THEN 999 ELSE CAST(MV.CLASSIF AS INTEGER) END"
const char kSqlEventosProvisao[] = T9_COLUNAS_EVENTO
    ", MV.AGRUPA, MV.CLASSIF, MV.PERIODO, MV.GRUPO, MV.MES_JANEIRO, IFNULL(MV.BUSCAR_BASE,'0'), "
    "MV.EH_13ADIANT, " T9_ORDEM_CLASSE
    " AS C_ORDEM, 1 AS C_MEDIA_COMPOSICAO, MV.MEDIA_SOBRE_MEDIA "
    "FROM VIZIVARI.EVENTOS E JOIN VIZIVARI.MEDIASVANT MV ON MV.I_EVENTOS = E.I_EVENTOS "
    "WHERE " T9_FILTRO_PROVISAO "UNION " T9_COLUNAS_EVENTO
    ", '0' AS C_AGRUPA, '1' AS C_CLASSIF, '1' AS C_PERIODO, '1' AS C_GRUPO, '0' AS C_MES_JANEIRO, "
    "'0' AS C_BUSCAR_BASE, 'N' AS C_EH_13ADIANT, " T9_ORDEM_CLASSE
    " AS C_ORDEM, 0 AS C_MEDIA_COMPOSICAO, 'N' AS C_MEDIA_SOBRE_MEDIA "
    "FROM VIZIVARI.EVENTOS E JOIN VIZIVARI.MEDIASVANT_EVE MVE ON MVE.I_EVENTOS = E.I_EVENTOS "
    "JOIN VIZIVARI.MEDIASVANT MV ON MV.I_EVENTOS = MVE.I_EVENTOS_MEDIAS "
    "WHERE " T9_FILTRO_PROVISAO "ORDER BY 33 DESC, 32 ASC, 1 ASC";
#undef T9_FILTRO_PROVISAO
#undef T9_ORDEM_CLASSE

// The composition of an averages event (its own MEDIASVANT_EVE rows) whose composing events
// are active, with the entity's level of each and, for ATUALIZAR_VALOR '4', that level's
// value at the last second of the competence month.
const char kSqlComposicaoProv[] =
    "SELECT X.I_EVENTOS, X.PERIODO, X.VALOR, IFNULL(X.PROPORCIONAL, 'S'), "
    "IFNULL(X.I_TIPOS_BASES, 0), X.ATUALIZAR_VALOR, X.COD_NIVEL, "
    "CASE WHEN X.ATUALIZAR_VALOR = '4' THEN VIZIVARI.DBF_ROUND(IFNULL(VIZIVARI.DBF_GETVALORNIVEL("
    ":b_entidade, X.COD_NIVEL, :b_cptfin), 0), 2) ELSE 0 END AS VLR_NIVEL "
    "FROM (SELECT MVE.*, IFNULL((SELECT MEDN.I_NIVEIS FROM VIZIVARI.MEDIASVANT_EVE_NIVEIS MEDN "
    "WHERE MEDN.I_EVENTOS_MEDIAS = MVE.I_EVENTOS_MEDIAS AND MEDN.I_EVENTOS = MVE.I_EVENTOS AND "
    "MEDN.I_ENTIDADES = :b_entidade), 0) AS COD_NIVEL FROM VIZIVARI.MEDIASVANT_EVE MVE "
    "JOIN VIZIVARI.EVENTOS EC ON EC.I_EVENTOS = MVE.I_EVENTOS "
    "WHERE MVE.I_EVENTOS_MEDIAS = :b_evento AND EC.DESATIVADO = 'N') X ORDER BY X.I_EVENTOS ASC";

const char kSqlBasesConfigProv[] =
    "SELECT DISTINCT I_TIPOS_BASES FROM VIZIVARI.MEDIASVANT_EVE WHERE I_TIPOS_BASES IS NOT NULL "
    "ORDER BY 1 ASC";

// The minimum wage of the competence, for a run that did not load the legal values.
const char kSqlSalarioMinimo[] =
    "SELECT VLR_SAL_MIN FROM VIZIVARI.TABELAS WHERE DT_VIGENCIA_INI <= :b_cpt AND "
    "DT_VIGENCIA_FIN >= :b_cpt ORDER BY DT_VIGENCIA_INI DESC LIMIT 1";

void AvisaForaDoCalculo(int codigo) {
    char msg[200];
    std::snprintf(msg, sizeof msg,
                  "ERRO: O evento %d está fora dos códigos deste cálculo e foi ignorado!", codigo);
    AvisaErro(msg);
}

void LimpaTabelaProvisao(ContextoCalculo *ctx) {
    for (int i = 0; i < ctx->qtdEveProv; ++i) {
        int codigo = ctx->eveProv[i];
        if (ExisteCodigo(ctx, codigo)) ctx->stEveProv[codigo].reset();
    }
    ctx->qtdEveProv = 0;
}

// The rows of the provisions statement, one record per code (the first row of a code: an
// averages event comes before its composing row).
void LeEventosProvisao(ContextoCalculo *ctx) {
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlEventosProvisao);
    for (;;) {
        int codigo = 0, ordem = 0, media = 0;
        char desativado = 0, adiant = 0;
        DadosEvento e;
        std::vector<Saida> saidas = SaidasColunasEvento(&codigo, e, &desativado);
        saidas.insert(saidas.end(), {Saida::Caractere(&e.agrupa), Saida::Caractere(&e.classifMdv),
                                     Saida::Caractere(&e.periodoMdv), Saida::Caractere(&e.grupoMdv),
                                     Saida::Caractere(&e.mes_janeiro),
                                     Saida::Caractere(&e.buscar_base), Saida::Caractere(&adiant),
                                     &ordem, &media, Saida::Caractere(&e.media_sobre_media)});
        if (!cur.Proxima(saidas)) break;
        if (!ExisteCodigo(ctx, codigo)) {
            AvisaForaDoCalculo(codigo);
            continue;
        }
        if (ctx->stEveProv[codigo]) continue;  // also an averages event: its record stays
        RetiraBrancosDireita(&e.nome);
        e.taxaEve = e.taxa;
        e.medvant = media;
        ctx->stEveProv[codigo] = std::make_unique<DadosEvento>(std::move(e));
        ctx->eveProv[ctx->qtdEveProv++] = codigo;
    }
}

void CarregaComposicaoProv(ContextoCalculo *ctx, int codigo, const std::string &cptfin) {
    DadosEvento *ev = ctx->stEveProv[codigo].get();
    ev->composicao.clear();
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlComposicaoProv,
                  {ctx->entidade, cptfin, codigo});
    ComposicaoMedVant c;
    while (ProximaComposicao(cur, ctx, &c)) {
        if (!ExisteCodigo(ctx, c.evento) || !ctx->stEveProv[c.evento]) continue;
        ev->composicao.push_back(c);
        CarregaBasesFormulaProv(ctx, c.evento);
    }
}

// The base types of every composition, added to the run's list when it lacks them.
void CarregaBasesConfigProv(ContextoCalculo *ctx) {
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlBasesConfigProv);
    int base = 0;
    auto &lista = ctx->stBaseConfigComposicaoMedVant;
    while (cur.Proxima({&base})) {
        if (!ExisteBase(base)) continue;
        bool tem =
            std::any_of(lista.begin(), lista.end(),
                        [base](const BaseConfigComposicaoMedVant &b) { return b.base == base; });
        if (!tem) lista.push_back({base});
    }
}

// A provisions-only run has not read the legal values: its compositions that correct by the
// minimum wage take the competence's.
void GaranteSalarioMinimo(ContextoCalculo *ctx) {
    if (ctx->stValLegais->vlr_sal_min != 0.0) return;
    double minimo = 0.0;
    if (SqlSeleciona(kSqlSalarioMinimo, {ctx->cptProc}, {&minimo}))
        ctx->stValLegais->vlr_sal_min = minimo;
}

}  // namespace

void CarregaEventosProvisao(ContextoCalculo *ctx) {
    ctx->qtdEveFormula = 0;
    LimpaTabelaProvisao(ctx);
    GaranteSalarioMinimo(ctx);
    LeEventosProvisao(ctx);
    char cptfin[32];
    std::snprintf(cptfin, sizeof cptfin, "%04d-%02d-%02d 23:59:59.000", ctx->anoProc, ctx->mesProc,
                  DiasDoMes(ctx->anoProc, ctx->mesProc));
    for (int i = 0; i < ctx->qtdEveProv; ++i) {
        int codigo = ctx->eveProv[i];
        if (ctx->stEveProv[codigo]->medvant != 1) continue;
        CarregaComposicaoProv(ctx, codigo, cptfin);
        // The charges ask which bases the averages event's own formula composes.
        CarregaBasesFormulaProv(ctx, codigo);
    }
    CarregaBasesConfigProv(ctx);
}

int CarregaBasesFormulaProv(ContextoCalculo *ctx, int evento) {
    if (!ExisteCodigo(ctx, evento) || !ctx->stEveProv[evento]) return 0;
    DadosEvento *ev = ctx->stEveProv[evento].get();
    return CarregaListasEvento(ctx, evento, ev);
}
