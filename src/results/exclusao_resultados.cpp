// Purging earlier results.
#include "results/exclusao_resultados.h"

#include "calculation/contexto.h"
#include "results/cabecalhos.h"
#include "results/cabecalhos_ausentes.h"
#include "results/valores_sql.h"

#include <string>
#include <vector>

namespace {

const char kSqlExcluiBasesHomolognet[] =
    "DELETE FROM VIZIVARI.BASES_CALC_RESC_HOMOLOGNET WHERE I_FUNCIONARIOS = :b_codfunc"
    " AND I_COMPETENCIAS = :b_cptproc AND I_ENTIDADES = :b_entidade";

const char kSqlExcluiMovimentosHomolognet[] =
    "DELETE FROM VIZIVARI.MOVIMENTOS_RESC_HOMOLOGNET WHERE I_FUNCIONARIOS = :b_codfunc"
    " AND I_COMPETENCIAS = :b_cptproc AND I_ENTIDADES = :b_entidade";

const char kSqlExcluiDadosCalc[] =
    "DELETE FROM VIZIVARI.DADOS_CALC WHERE I_ENTIDADES = :b_entidade"
    " AND I_TIPOS_PROC = :b_tipoproc AND I_COMPETENCIAS = :b_cptproc"
    " AND I_PROCESSAMENTOS = :b_codproc AND I_FUNCIONARIOS = :b_codfunc"
    " AND ((I_PROCESSAMENTOS_LOTES = :b_loteproc AND :b_tipoproc = 11)"
    " OR (I_PROCESSAMENTOS_LOTES IS NULL AND :b_tipoproc <> 11))";

const char kSqlExcluiFolhaMensal[] =
    "DELETE FROM VIZIVARI.DADOS_CALC WHERE I_ENTIDADES = :b_entidade AND I_TIPOS_PROC = 11"
    " AND I_COMPETENCIAS = :b_cptproc AND I_PROCESSAMENTOS = 1 AND I_FUNCIONARIOS = :b_codfunc";

// The monthly and complementary headers of the competence of the employee and of the
// person's other contracts whose employment history in force at the end of the competence
// is under the federal regime; no beneficiary contract, no header linked to a termination.
const char kSqlFolhasPessoa[] =
    "SELECT DC.I_TIPOS_PROC, DC.I_PROCESSAMENTOS, DC.I_FUNCIONARIOS"
    " FROM VIZIVARI.DADOS_CALC DC"
    " JOIN VIZIVARI.FUNCIONARIOS F ON F.I_ENTIDADES = DC.I_ENTIDADES"
    " AND F.I_FUNCIONARIOS = DC.I_FUNCIONARIOS"
    " JOIN VIZIVARI.HIST_FUNCIONARIOS HF ON HF.I_ENTIDADES = F.I_ENTIDADES"
    " AND HF.I_FUNCIONARIOS = F.I_FUNCIONARIOS"
    " AND HF.DT_ALTERACOES = VIZIVARI.DBF_GETDATAHISFUN(F.I_ENTIDADES, F.I_FUNCIONARIOS, :b_fimcpt)"
    " WHERE DC.I_ENTIDADES = :b_entidade AND DC.I_TIPOS_PROC IN (11,42)"
    " AND DC.I_COMPETENCIAS = :b_cptproc"
    " AND (DC.I_FUNCIONARIOS = :b_codfunc OR (HF.PREV_FEDERAL = 'S' AND F.I_PESSOAS ="
    " (SELECT P.I_PESSOAS FROM VIZIVARI.FUNCIONARIOS P WHERE P.I_ENTIDADES = :b_entidade"
    " AND P.I_FUNCIONARIOS = :b_codfunc)))"
    " AND F.TIPO_FUNC <> 'B'"
    " AND NOT EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_PROC RP"
    " WHERE RP.I_ENTIDADES = DC.I_ENTIDADES AND RP.I_FUNCIONARIOS = DC.I_FUNCIONARIOS"
    " AND RP.I_TIPOS_PROC = DC.I_TIPOS_PROC AND RP.I_COMPETENCIAS = DC.I_COMPETENCIAS"
    " AND RP.I_PROCESSAMENTOS = DC.I_PROCESSAMENTOS)"
    " ORDER BY DC.I_ENTIDADES, DC.I_FUNCIONARIOS, DC.I_COMPETENCIAS, DC.I_TIPOS_PROC DESC,"
    " DC.I_PROCESSAMENTOS DESC";

const char kSqlExcluiFolhaPessoa[] =
    "DELETE FROM VIZIVARI.DADOS_CALC WHERE DADOS_CALC.I_FUNCIONARIOS = :b_codfunc"
    " AND DADOS_CALC.I_PROCESSAMENTOS = :b_codproc"
    " AND DADOS_CALC.I_COMPETENCIAS = DATE(:b_cptproc)"
    " AND DADOS_CALC.I_TIPOS_PROC = :b_tipoproc AND DADOS_CALC.I_ENTIDADES = :b_entidade";

struct FolhaPessoa {
    int tipoProc, codProc, codFunc;
};

// The headers the person purge deletes, read to the end before any is deleted.
bool LeFolhasPessoa(ContextoCalculo *ctx, int codFunc, std::vector<FolhaPessoa> *folhas) {
    std::string fim = FimCompetencia(ctx);
    CursorSql cursor(ctx->modoExec, &ctx->qtdCursores, kSqlFolhasPessoa,
                     {fim, ctx->entidade, ctx->cptProc, codFunc});
    if (!cursor.aberto()) return false;
    FolhaPessoa f{};
    while (cursor.Proxima({&f.tipoProc, &f.codProc, &f.codFunc})) folhas->push_back(f);
    return sqlca.sqlcode == SQLE_NOTFOUND;
}

}  // namespace

int ExcluiDadosCalcFunc(ContextoCalculo *ctx, int tipoProc, int codProc, int loteProc) {
    if (tipoProc == ctx->tipoProc && tipoProc == TIPO_PROC_MENSAL && loteProc == 0 &&
        ctx->loteProc == 0) {
        if (!ResolveLoteProcessamento(ctx)) return 0;
        loteProc = ctx->loteProc;
    }
    if (ctx->homolognet != 1 && tipoProc == ctx->tipoProc && codProc == ctx->codProc &&
        SemCabecalhoDoFuncionario(ctx, ctx->stFun->i_funcionarios))
        return 1;  // the run's processing holds no header of his to purge
    return ExcluiDadosCalc(ctx, tipoProc, codProc, loteProc, 0);
}

int ExcluiDadosCalc(ContextoCalculo *ctx, int tipoProc, int codProc, int loteProc, int codFunc) {
    if (codFunc == 0) codFunc = ctx->stFun->i_funcionarios;
    if (ctx->homolognet == 1) {
        int atual = ctx->stFun->i_funcionarios;
        for (const char *sql : {kSqlExcluiBasesHomolognet, kSqlExcluiMovimentosHomolognet})
            if (!OkOuSemLinha(SqlExecuta(sql, {atual, ctx->cptProc, ctx->entidade}))) return 0;
    }
    return OkOuSemLinha(SqlExecuta(
        kSqlExcluiDadosCalc, {ctx->entidade, tipoProc, ctx->cptProc, codProc, codFunc, loteProc}));
}

int ExcluiFolhaMensalFerias(ContextoCalculo *ctx, int codFunc) {
    return OkOuSemLinha(SqlExecuta(kSqlExcluiFolhaMensal, {ctx->entidade, ctx->cptProc, codFunc}));
}

int ExcluiFolhasPessoaFerias(ContextoCalculo *ctx, int codFunc) {
    if (!ctx->stOpcoes || !ctx->stOpcoes->multVinculos) return 1;
    std::vector<FolhaPessoa> folhas;
    if (!LeFolhasPessoa(ctx, codFunc, &folhas)) return 0;
    for (const FolhaPessoa &f : folhas)
        if (!OkOuSemLinha(SqlExecuta(kSqlExcluiFolhaPessoa, {f.codFunc, f.codProc, ctx->cptProc,
                                                             f.tipoProc, ctx->entidade})))
            return 0;
    return 1;
}
