// The writers of what the formulas charged the employee: the loan and authorisation
// installments they counted, marked as discounted by this processing, and the health-plan
// expenses of the events that kept a value. An installment the formulas counted twice is
// marked once (the second mark finds it discounted), an expense charged twice is written once,
// and a mark that fails is reported without failing the employee's save: the installment
// then stays open and is counted again by the next calculation. Purging the processing's
// header releases what it marked (the schema's trigger), so a recalculation counts them again.
#include "calculation/contexto.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

namespace {

const char kSqlBaixaEmprestimo[] =
    "UPDATE VIZIVARI.EMPRESTIMOS_PARC SET SITUACAO = CASE WHEN SITUACAO = '8' THEN '7' ELSE '3'"
    " END, I_TIPOS_PROC = :b_tipoproc, I_PROCESSAMENTOS = :b_codproc, COMP_DESCTO = :b_cptproc"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND I_EMPRESTIMOS = :b_emprestimo AND I_EMPRESTIMOS_PARC = :b_parcela"
    " AND COMP_DESCTO IS NULL";

const char kSqlBaixaAutorizacao[] =
    "UPDATE VIZIVARI.AUTORIZACOES_PARCELAS SET SITUACAO = '3', I_TIPOS_PROC = :b_tipoproc,"
    " COMP_DESCTO = :b_cptproc, I_PROCESSAMENTOS = :b_codproc WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_AUTORIZACOES = :b_autorizacao"
    " AND I_COMPETENCIAS = :b_cpt";

// An expense already written for the event is left as it is.
#define T9_DESPESA                                                                    \
    " (I_PESSOAS, I_ENTIDADES, I_FUNCIONARIOS, I_SEQUENCIAIS, TIPO_DESP_PLANO_SAUDE," \
    " DT_INICIAL, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_EVENTOS) VALUES"  \
    " (:b_pessoa, :b_entidade, :b_codfunc, :b_sequencial, :b_tipo, :b_dtinicial,"     \
    " :b_tipoproc, :b_cptproc, :b_codproc, :b_evento) ON CONFLICT DO NOTHING"
const char kSqlDespesa[] = "INSERT INTO VIZIVARI.FUNC_PLANOS_SAUDE_DESP_CALC" T9_DESPESA;
const char kSqlDespesaResc[] = "INSERT INTO VIZIVARI.FUNC_PLANOS_SAUDE_DESP_CALC_RESC" T9_DESPESA;
#undef T9_DESPESA

// The event kept a value above 0 at a position of the run list.
bool EventoComValor(const ContextoCalculo *ctx, int evento) {
    for (int i = 0; i < ctx->qtdEveCalc; ++i)
        if (ctx->eveCalc[i] == evento && ctx->vlrCalc[i] > 0) return true;
    return false;
}

}  // namespace

// A mark that touches no row or fails (reported, not failing the save) leaves the rest.
int BaixaParcelasEmprestimos(ContextoCalculo *ctx) {
    for (const ParcelaEmprestimo &p : ctx->stEmprestimo)
        SqlExecuta(kSqlBaixaEmprestimo,
                   {ctx->tipoProc, ctx->codProc, ctx->cptProc, ctx->entidade,
                    ctx->stFun->i_funcionarios, p.i_emprestimos, p.i_emprestimos_parc},
                   kRelataSemFalhar);
    return 1;
}

int BaixaParcelasAutorizacoes(ContextoCalculo *ctx) {
    for (const ParcelaAutorizacao &p : ctx->stAutorizacao)
        SqlExecuta(kSqlBaixaAutorizacao,
                   {ctx->tipoProc, ctx->cptProc, ctx->codProc, ctx->entidade,
                    ctx->stFun->i_funcionarios, p.i_autorizacoes, p.cpt},
                   kRelataSemFalhar);
    return 1;
}

int GravaDespPlanoSaude(ContextoCalculo *ctx) {
    const char *sql = ctx->homolognet == 1 ? kSqlDespesaResc : kSqlDespesa;
    for (const DespPlanoSaude &d : ctx->stPlanoSaude) {
        if (!EventoComValor(ctx, d.i_eventos)) continue;
        if (!OkOuSemLinha(
                SqlExecuta(sql, {d.i_pessoas, ctx->entidade, ctx->stFun->i_funcionarios,
                                 d.i_sequenciais, Entrada::Caractere(d.tipo), d.dt_inicial,
                                 ctx->tipoProc, ctx->cptProc, ctx->codProc, d.i_eventos})))
            return 0;
    }
    return 1;
}
