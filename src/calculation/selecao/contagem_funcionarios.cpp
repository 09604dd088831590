// The employee count of a run: a reduced form of the employee selection, counted into
// totalFunc and written to the progress control.
//
// The employee selection of an event run adds a condition when more than one employee is
// counted, so an event run always counts, with or without a progress control: the same run
// selects the same employees whether a host shows progress or not. The other kinds count only
// for the progress control.
#include "calculation/contexto.h"
#include "calculation/preparacao/parametros.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <cstdio>
#include <string>

namespace {

std::string Data(int ano, int mes, int dia) {
    char txt[16];
    std::snprintf(txt, sizeof txt, "%04d-%02d-%02d", ano, mes, dia);
    return txt;
}

// The history row of one table in force at the instant.
std::string JuntaHistorico(const char *tabela, const char *alias, const std::string &instante) {
    std::string a = alias;
    return " JOIN vizivari." + std::string(tabela) + " " + a + " ON " + a +
           ".i_entidades = f.i_entidades AND " + a + ".i_funcionarios = f.i_funcionarios AND " + a +
           ".dt_alteracoes = " +
           DataEmVigor(tabela, a + "v", "f.i_entidades", "f.i_funcionarios", "'" + instante + "'");
}

// The same as a condition, where no host filter can name the row's columns: the row in force
// is that of the latest change up to the instant, one by the table's key, so the join above
// matches exactly one row when a change came by then and none otherwise.
std::string TemHistorico(const char *tabela, const char *alias, const std::string &instante) {
    std::string a = alias;
    return " AND EXISTS (SELECT 1 FROM vizivari." + std::string(tabela) + " " + a + " WHERE " + a +
           ".i_entidades = f.i_entidades AND " + a + ".i_funcionarios = f.i_funcionarios AND " + a +
           ".dt_alteracoes <= '" + instante + "')";
}

}  // namespace

std::string MontaSqlContaFuncionarios(const ContextoCalculo *ctx) {
    std::string fim = Data(ctx->anoProc, ctx->mesProc, DiasDoMes(ctx->anoProc, ctx->mesProc));
    std::string instante = fim + " 23:59:59.999";
    const char *const historicos[][2] = {
        {"hist_funcionarios", "hf"}, {"hist_salariais", "hs"}, {"hist_cargos", "hc"}};
    // The host's filters may name any table of the count; without them the complement of the
    // person (one row at most, left-joined) and the history rows are not needed, only that
    // the rows in force exist: the same count, four searches fewer per contract.
    const bool semFiltros = ctx->filtroFunc.empty() && ctx->filtroVar.empty();
    std::string s =
        "SELECT IFNULL(COUNT(*), 0) FROM vizivari.pessoas p"
        " JOIN vizivari.pessoas_fisicas pf ON pf.i_pessoas = p.i_pessoas";
    if (!semFiltros)
        s += " LEFT OUTER JOIN vizivari.pessoas_fis_compl pfc ON pfc.i_pessoas = pf.i_pessoas";
    s += " JOIN vizivari.funcionarios f ON f.i_pessoas = pf.i_pessoas";
    if (!semFiltros)
        for (const auto &h : historicos) s += JuntaHistorico(h[0], h[1], instante);
    s += " WHERE f.i_entidades = " + std::to_string(ctx->entidade) +
         " AND f.dt_admissao <= DATE('" + fim + "')";
    if (semFiltros)
        for (const auto &h : historicos) s += TemHistorico(h[0], h[1], instante);
    if (ctx->tipoFormula == TIPO_FORMULA_ALTSAL) s += " AND f.tipo_func = 'F'";
    if (!ctx->filtroFunc.empty()) s += " AND ( " + ctx->filtroFunc + " )";
    if (!ctx->filtroVar.empty()) s += CondicaoVariaveis(ctx);
    return s;
}

void ContaFuncionarios(ContextoCalculo *ctx) {
    if (ctx->tipoFormula != TIPO_FORMULA_EVENTO && !gHwndProgresso) return;
    int total = 0;
    {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, MontaSqlContaFuncionarios(ctx));
        if (!cur.Proxima({&total})) total = 0;
    }
    ctx->totalFunc = total;
    if (gHwndProgresso) SetaNumProgresso(ctx->totalFunc);
}
