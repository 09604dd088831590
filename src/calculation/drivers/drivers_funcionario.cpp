// The employee drivers of event runs and of salary-change runs: what one employee goes
// through once the loop has read it.
#include "calculation/contexto.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/drivers/drivers.h"
#include "calculation/drivers/execucao_formulas.h"
#include "calculation/drivers/laco_funcionarios.h"
#include "calculation/drivers/rescisao_vinc_temp.h"
#include "calculation/drivers/variaveis_afastamentos.h"
#include "calculation/drivers/verificacao_rescisao.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "results/exclusao_resultados.h"
#include "results/ferias_virtual.h"
#include "results/finaliza_eventos.h"
#include "results/hist_salarial.h"

namespace {

constexpr unsigned kCaixaInformacao = 0x40u;  // information icon, OK

const char kSqlBaseFeriasMes[] =
    "SELECT IFNULL(SUM(VLR_BASE), 0) FROM VIZIVARI.BASES_CALC WHERE I_ENTIDADES = :b_entidade "
    "AND I_FUNCIONARIOS = :b_codfunc AND I_COMPETENCIAS = :b_cptproc AND I_TIPOS_PROC = 80 AND "
    "I_TIPOS_BASES = 1";

// Base 1 of the employee's vacation calculated in the competence (monthly runs only).
double BaseFeriasMes(ContextoCalculo *ctx) {
    if (ctx->tipoProc != TIPO_PROC_MENSAL) return 0.0;
    double v = 0.0;
    if (!SqlSeleciona(kSqlBaseFeriasMes, {ctx->entidade, ctx->stFun->i_funcionarios, ctx->cptProc},
                      {&v}))
        return 0.0;
    return v;
}

int UltimoDiaCompetencia(const ContextoCalculo *ctx) {
    return MontaData(ctx->anoProc, ctx->mesProc, DiasDoMes(ctx->anoProc, ctx->mesProc));
}

// The termination date of this employee: the competence's last day when the results go to
// the homolognet tables (monthly-paid employees), else the date the host gave.
void AjustaDataRescisao(ContextoCalculo *ctx) {
    CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    char cat = ctx->stFun->categoria;
    r.dt_rescisao = ctx->homolognet != 0 && cat != 'H' && cat != 'D' ? UltimoDiaCompetencia(ctx)
                                                                     : r.dtRescisaoOrig;
}

// A monthly run of the plain payroll leaves out a temporary contract that ends in the
// competence month, when the parameters say so.
bool ContratoTemporarioTermina(const ContextoCalculo *ctx) {
    if (ctx->stFerias->dadfer->ferias != 0 || ctx->stResc->dadres->rescisao != 0) return false;
    if (ctx->modoExec != MODO_EXEC_NORMAL || ctx->tipoProc != TIPO_PROC_MENSAL) return false;
    if (ctx->stParam->rescisao_vinc_temp != FLAG_SIM) return false;
    int fim = ctx->stFun->dt_fim_vinculo;
    return fim >= ctx->competencia && fim < SomaMeses(ctx->competencia, 1);
}

void CaixaDepuracao(const ContextoCalculo *ctx, const char *texto) {
    if (ctx->stParam->mostraMsg == FLAG_SIM)
        MostraMensagem(gHwndParent, texto, "cálculo", kCaixaInformacao);
}

// What follows the formulas, by run mode: the results written (modes 0 and 2) or handed to
// the vacation run (mode 3); nothing in a nested recalculation.
int ConcluiFuncionario(ContextoCalculo *ctx) {
    switch (ctx->modoExec) {
        case MODO_EXEC_RECALC: return 1;
        case MODO_EXEC_FOLHA_VIRTUAL:
            if (FinalizaEventosCalc(ctx)) GeraMediasVantFerias(ctx);
            return 1;
        default: return !FinalizaEventosCalc(ctx) || GravaResultadosFuncionario(ctx);
    }
}

}  // namespace

int CalcEventosFuncionario(ContextoCalculo *ctx) {
    ctx->stFun->baseFeriasMes = BaseFeriasMes(ctx);
    AjustaDataRescisao(ctx);
    if (!VerificaRescisaoFuncionario(ctx)) return 0;
    if (ContratoTemporarioTermina(ctx)) return gRescVincTemp == 1 ? GeraRescisaoVincTemp(ctx) : 1;
    if (!CarregaDadosFuncionario(ctx)) return 1;  // not calculated this month
    CarregaVariaveisAfastFgts(ctx);
    if (ctx->modoExec != MODO_EXEC_RECALC && ctx->modoExec != MODO_EXEC_FOLHA_VIRTUAL &&
        !ExcluiDadosCalcFunc(ctx, ctx->tipoProc, ctx->codProc, ctx->loteProc))
        return 0;
    CaixaDepuracao(ctx, "Iniciando o cálculo dos eventos...");
    if (!ExecutaEventos(ctx)) return 0;
    CaixaDepuracao(ctx, "cálculo dos eventos concluído");
    if (!ConcluiFuncionario(ctx)) return 0;
    LiberaListasFunc(ctx);
    return 1;
}

int CalcAltSalarialFuncionario(ContextoCalculo *ctx) {
    if (!CarregaDadosFuncionario(ctx)) return 1;  // not calculated this month
    CarregaVariaveisAfastFgts(ctx);
    RegistraAltSalarial(ctx, 1);
    if (!ExecutaFormulaAltSal(ctx)) return 0;
    RegistraAltSalarial(ctx, 0);
    return 1;
}
