// The current employee's dependants, loaded into stDep when a built-in first asks for them.
#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"
#include "calculation/dias_mes/dias_mes.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <memory>

namespace {

// The dependants of the contract who are dependants of the employee's person and alive at
// the competence, by dependant code. An unknown date reads 1800-01-01 (a course not ended,
// 2800-01-01); the ages come from the routines over the row's own dependant.
const char kSqlDependentes[] =
    "SELECT DF.I_DEPENDENTES, DP.GRAU, IFNULL(DP.DT_CASAMENTO, '1800-01-01'),"
    " IFNULL(P.DT_NASCIMENTO, '1800-01-01'), DF.DEP_IRRF, DF.I_TIPOS_SALFAM, DF.FUNDO_ASS,"
    " DF.FUNDO_PREV,"
    " IFNULL(VIZIVARI.DBF_GETIDADEFILHO(DATE(:b_fimmes), DF.I_TIPOS_SALFAM, DF.I_DEPENDENTES), 0),"
    " IFNULL(VIZIVARI.DBF_GETIDADEDEP(DF.I_ENTIDADES, DF.I_FUNCIONARIOS, DF.I_DEPENDENTES,"
    " DATE(:b_fimmes)), 0),"
    " IFNULL(P.SEXO, ''), IFNULL(DF.CURSO_TEC_SUP, ''), IFNULL(DF.DT_INICIO_CURSO, '1800-01-01'),"
    " IFNULL(DF.DT_FINAL_CURSO, '2800-01-01'), DF.FUNDO_FINANC"
    " FROM VIZIVARI.DEPENDENTES_FUNC DF"
    " JOIN VIZIVARI.DEPENDENTES DP ON DP.I_DEPENDENTES = DF.I_DEPENDENTES"
    " JOIN VIZIVARI.PESSOAS_FISICAS P ON P.I_PESSOAS = DF.I_DEPENDENTES"
    " LEFT OUTER JOIN VIZIVARI.PESSOAS_FIS_OBITO PFO ON PFO.I_PESSOAS = P.I_PESSOAS"
    " WHERE DF.I_ENTIDADES = :b_entidade AND DF.I_FUNCIONARIOS = :b_codfunc"
    " AND DP.I_PESSOAS = :b_pessoa AND IFNULL(PFO.DT_OBITO, :b_fimmes) > :b_cptproc"
    " ORDER BY DP.I_DEPENDENTES";

// The digit value of the family-allowance group read as one character; 5 (no group) for a
// character that is not a digit.
constexpr int kSemGrupoSalFam = 5;
int ValorDigito(char c) {
    return c >= '0' && c <= '9' ? c - '0' : kSemGrupoSalFam;
}

}  // namespace

void CarregaDependentes(ContextoCalculo *ctx) {
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    if (!m || !ctx->stFun || m->numfildep <= 0) return;
    const int qtd = m->numfildep;
    ctx->stDep = std::make_unique<DadosDependente[]>(static_cast<size_t>(qtd));
    char fimMes[11];
    TextoFimMes(ctx, fimMes);
    CursorSql cur(
        ctx->modoExec, &ctx->qtdCursores, kSqlDependentes,
        {fimMes, ctx->entidade, ctx->stFun->i_funcionarios, ctx->stFun->i_pessoas, ctx->cptProc});
    int lidos = 0;
    while (true) {
        DadosDependente d;
        char casamento[11] = {}, nascimento[11] = {}, inicioCurso[11] = {}, fimCurso[11] = {};
        char salfam = ' ';
        if (!cur.Proxima({&d.i_dependentes, &d.grau, casamento, nascimento,
                          Saida::Caractere(&d.dep_irrf), Saida::Caractere(&salfam),
                          Saida::Caractere(&d.fundo_ass), Saida::Caractere(&d.fundo_prev),
                          &d.idade_sf, &d.idade_ir, Saida::Caractere(&d.sexo),
                          Saida::Caractere(&d.curso_tec_sup), inicioCurso, fimCurso,
                          Saida::Caractere(&d.fundo_financ)}))
            break;
        // A row beyond the records counts as read, so that too many rows are seen.
        if (++lidos > qtd) break;
        d.dt_casamento = ConverteStrData(casamento);
        d.dt_nascimento = ConverteStrData(nascimento);
        d.i_tipos_salfam = ValorDigito(salfam);
        d.dt_inicio_curso = ConverteStrData(inicioCurso);
        d.dt_final_curso = ConverteStrData(fimCurso);
        ctx->stDep[lidos - 1] = d;
    }
    if (lidos != qtd) m->numfildep = 0;
}
