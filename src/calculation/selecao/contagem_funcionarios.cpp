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

}  // namespace

std::string MontaSqlContaFuncionarios(const ContextoCalculo *ctx) {
    std::string fim = Data(ctx->anoProc, ctx->mesProc, DiasDoMes(ctx->anoProc, ctx->mesProc));
    std::string instante = fim + " 23:59:59.999";
    std::string s =
        "SELECT IFNULL(COUNT(*), 0) FROM vizivari.pessoas p"
        " JOIN vizivari.pessoas_fisicas pf ON pf.i_pessoas = p.i_pessoas"
        " LEFT OUTER JOIN vizivari.pessoas_fis_compl pfc ON pfc.i_pessoas = pf.i_pessoas"
        " JOIN vizivari.funcionarios f ON f.i_pessoas = pf.i_pessoas";
    s += JuntaHistorico("hist_funcionarios", "hf", instante);
    s += JuntaHistorico("hist_salariais", "hs", instante);
    s += JuntaHistorico("hist_cargos", "hc", instante);
    s += " WHERE f.i_entidades = " + std::to_string(ctx->entidade) +
         " AND f.dt_admissao <= DATE('" + fim + "')";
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
