// The writers of the rest of an employee's save: the vacation-period movements the formulas
// recorded, the update of the person's dependants for the eSocial, and the processings the
// income-tax cash regime composed into this one through a base.
#include "calculation/contexto.h"
#include "common/datas.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

#include <vector>

namespace {

// The period row of the event: written, or its values replaced when the movements writer
// (or an earlier node) wrote it.
#define T9_PERIODO                                                                              \
    " (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS," \
    " I_PERIODOS, VLR_INF, VLR_CALC) VALUES (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc," \
    " :b_codfunc, :b_evento, :b_periodo, :b_vlrinf, :b_vlrcalc) ON CONFLICT (I_ENTIDADES,"      \
    " I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, I_PERIODOS)"   \
    " DO UPDATE SET VLR_INF = excluded.VLR_INF, VLR_CALC = excluded.VLR_CALC"
const char kSqlPeriodo[] = "INSERT INTO VIZIVARI.MOVIMENTOS_PERIODOS_FERIAS" T9_PERIODO;
const char kSqlPeriodoHomolognet[] =
    "INSERT INTO VIZIVARI.MOVIMENTOS_PERIODOS_FERIAS_RESC_HOMOLOGNET" T9_PERIODO;
#undef T9_PERIODO

const char kSqlDependentesEsocial[] =
    "CALL VIZIVARI.DBP_INSERE_DEPENDENTES_ESOCIAL(:b_codpes, :b_data_ref, :b_tipo_calculo)";

// A processing composed through two bases is written once.
const char kSqlComposicaoIrrf[] =
    "INSERT INTO VIZIVARI.FOLHAS_COMPOSICAO_IRRF_CAIXA (I_ENTIDADES, I_TIPOS_PROC,"
    " I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_PROC_COMPOE,"
    " I_COMPETENCIAS_COMPOE, I_PROCESSAMENTOS_COMPOE, I_FUNCIONARIOS_COMPOE) VALUES"
    " (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, :b_codfunc, :b_tipoproc_compoe,"
    " :b_cpt_compoe, :b_codproc_compoe, :b_codfunc_compoe) ON CONFLICT DO NOTHING";

// The base has a contribution of a cent or more (either sign) in the list.
bool BaseContribui(const std::vector<ComposicaoBase> &lista, int base) {
    for (const ComposicaoBase &c : lista)
        if (c.i_tipos_bases == base && !(c.vlr_base > -0.01 && c.vlr_base < 0.01)) return true;
    return false;
}

bool BaseDaFolha(const ContextoCalculo *ctx, int base) {
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    if (r.rescisao != 0 && r.compl_mensal == 'S' && !ctx->stBaseResc.empty() &&
        BaseContribui(ctx->stBaseResc, base))
        return true;
    return BaseContribui(ctx->stComposicaoBase, base);
}

}  // namespace

int GravaMovPeriodosFerias(ContextoCalculo *ctx) {
    const char *sql = ctx->homolognet == 1 ? kSqlPeriodoHomolognet : kSqlPeriodo;
    for (const MovPeriodoFerias &m : ctx->stMovPerFer) {
        if (!(m.vlr_calc > 0) || m.i_periodos == 0 || !ExisteCodigo(ctx, m.i_eventos) ||
            !ctx->eveComValor[m.i_eventos])
            continue;
        if (!SqlExecuta(sql, {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc,
                              ctx->stFun->i_funcionarios, m.i_eventos, m.i_periodos, m.vlr_inf,
                              m.vlr_calc}))
            return 0;
    }
    return 1;
}

int AtualizaDependentesEsocial(ContextoCalculo *ctx) {
    if (!ctx->stOpcoes->atualizaDep) return 1;
    int data = ctx->competencia;
    char tipo = 'N';
    if (ctx->tipoProc == TIPO_PROC_FERIAS) {
        data = ctx->dtPagto;
        tipo = 'F';
    } else if (ctx->stResc->dadres->rescisao != 0) {
        data = ctx->stResc->dadres->dt_rescisao;
        tipo = 'R';
    }
    return SqlExecuta(kSqlDependentesEsocial,
                      {ctx->stFun->i_pessoas, ConverteDataStr(data), Entrada::Caractere(tipo)});
}

int GravaComposicaoIrrfCaixa(ContextoCalculo *ctx) {
    for (const ComposicaoIrrfCaixa &c : ctx->stComposicaoIrrf) {
        if (c.tipo != 'B' || !BaseDaFolha(ctx, c.codigo)) continue;
        if (!OkOuSemLinha(
                SqlExecuta(kSqlComposicaoIrrf,
                           {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc,
                            ctx->stFun->i_funcionarios, c.i_tipos_proc,
                            ConverteDataStr(c.competencia), c.i_processamentos, c.i_funcionarios})))
            return 0;
    }
    return 1;
}
