// The legal tables of brackets at the run's competence. The tables do not change during a
// run, so the span in force is looked up once per run and each kind's brackets once per run
// and kind, into the context (stTabelasLegais); a failed read is not kept and is tried again
// at the next call.
#include "calculation/tabelas_legais.h"

#include "calculation/contexto.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <algorithm>
#include <cstdio>

namespace {

// The validity span in force at the competence, with the number of spans in force. Spans
// should not overlap; when some do, the one that started latest holds, so the statement
// gives one row at most.
const char kSqlVigente[] =
    "SELECT I_TABELAS, DT_VIGENCIA_INI, (SELECT COUNT(*) FROM VIZIVARI.TABELAS "
    "WHERE DT_VIGENCIA_INI <= :b_cptproc AND DT_VIGENCIA_FIN >= :b_cptproc) "
    "FROM VIZIVARI.TABELAS WHERE DT_VIGENCIA_INI <= :b_cptproc AND DT_VIGENCIA_FIN >= :b_cptproc "
    "ORDER BY DT_VIGENCIA_INI DESC LIMIT 1";

// The brackets of a kind of table in a span, in their order.
const char kSqlFaixas[] =
    "SELECT CLASSES_TABS.VLR_CAMPO1, CLASSES_TABS.VLR_CAMPO2, CLASSES_TABS.VLR_CAMPO3, "
    "TIPOS_TABS.CLASSIF_TIPOS_TABS FROM VIZIVARI.CLASSES_TABS JOIN VIZIVARI.TIPOS_TABS ON "
    "TIPOS_TABS.I_TIPOS_TABS = CLASSES_TABS.I_TIPOS_TABS WHERE CLASSES_TABS.I_TIPOS_TABS = "
    ":b_tabela AND CLASSES_TABS.I_TABELAS = :b_i_tabelas ORDER BY CLASSES_TABS.I_CLASSES_TABS ASC";

// The span in force at the run's competence, looked up once per competence. 0 when none is,
// or when the lookup failed (then it is tried again).
int SpanVigente(ContextoCalculo *ctx) {
    TabelasLegaisVigentes &t = ctx->stTabelasLegais;
    if (t.competencia == ctx->cptProc) return t.i_tabelas;
    int tabela = 0, qtd = 0;
    char inicio[11] = {};
    if (!SqlSeleciona(kSqlVigente, {ctx->cptProc}, {&tabela, Saida(inicio), &qtd}) &&
        sqlca.sqlcode != SQLE_NOTFOUND)
        return 0;
    if (qtd > 1) AvisaVigenciasSobrepostas(qtd, ctx->cptProc, inicio);
    t = TabelasLegaisVigentes{};
    t.competencia = ctx->cptProc;
    t.i_tabelas = sqlca.sqlcode == SQLE_NOTFOUND ? 0 : tabela;
    return t.i_tabelas;
}

}  // namespace

const std::vector<FaixaTabela> *FaixasVigentes(ContextoCalculo *ctx, int tipoTab) {
    int tabela = SpanVigente(ctx);
    if (tabela == 0) return nullptr;
    auto &porTipo = ctx->stTabelasLegais.faixas;
    auto it = porTipo.find(tipoTab);
    if (it != porTipo.end()) return &it->second;
    std::vector<FaixaTabela> lidas;
    FaixaTabela f;
    int classif = 0;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlFaixas, {tipoTab, tabela});
    while (cur.Proxima({&f.vlr_campo[0], &f.vlr_campo[1], &f.vlr_campo[2], &classif}))
        lidas.push_back(f);
    if (!cur.aberto() || sqlca.sqlcode != SQLE_NOTFOUND) return nullptr;
    return &porTipo.emplace(tipoTab, std::move(lidas)).first->second;
}

void AvisaVigenciasSobrepostas(int qtd, const char *competencia, const char *inicio) {
    if (gSilencioso) return;
    char msg[200];
    std::snprintf(msg, sizeof msg,
                  "AVISO: Há %d tabelas vigentes em %s! Foi usada a de vigência iniciada em %s.",
                  qtd, competencia, inicio);
    MostraMensagem(gHwndParent, msg, "Advertência", kCaixaAviso);
}

double BuscaValorTabela(ContextoCalculo *ctx, int tipoTab, int colRet, double valor, int colComp) {
    if (tipoTab < 1 || colRet < 1 || colRet > 3) return 0.0;
    if (colComp < 1 || colComp > 3) colComp = 1;
    const std::vector<FaixaTabela> *faixas = FaixasVigentes(ctx, tipoTab);
    if (!faixas) return 0.0;
    for (const FaixaTabela &f : *faixas)
        if (f.vlr_campo[colComp - 1] >= valor) return f.vlr_campo[colRet - 1];
    return 0.0;
}

double RetornaMaxCampoTabela(ContextoCalculo *ctx, int tipoTab, int campo) {
    if (campo < 1 || campo > 3) return 0.0;
    const std::vector<FaixaTabela> *faixas = FaixasVigentes(ctx, tipoTab);
    if (!faixas || faixas->empty()) return 0.0;
    double maior = faixas->front().vlr_campo[campo - 1];
    for (const FaixaTabela &f : *faixas) maior = std::max(maior, f.vlr_campo[campo - 1]);
    return maior;
}
