// The employee loop: passes, progress, cancel, drivers, commit or rollback.
#include "calculation/drivers/laco_funcionarios.h"

#include "calculation/contexto.h"
#include "calculation/drivers/drivers.h"
#include "calculation/preparacao/preparacao.h"
#include "calculation/selecao/selecao_antecipada.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/estado_processo.h"
#include "common/horas.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "db/erro_sql.h"
#include "db/sessao.h"
#include "results/cabecalhos.h"
#include "results/cabecalhos_ausentes.h"
#include "results/gravacao.h"

#include <cstdio>
#include <utility>

namespace {

// The passes of each kind of run, each with its condition on the selection: event runs take
// the contracts whose history names a main contract first.
struct Passes {
    const char *condicao[2];
    int quantas;
};

Passes PassesDaExecucao(int tipoFormula) {
    switch (tipoFormula) {
        case TIPO_FORMULA_OCORR:
            return {
                {"((f.tipo_func = 'F') OR (f.tipo_func = 'A' AND f.conselheiro_tutelar = 'S'))"},
                1};
        case TIPO_FORMULA_ALTSAL: return {{"f.tipo_func = 'F'"}, 1};
        default: return {{"hf.func_princ IS NOT NULL", "hf.func_princ IS NULL"}, 2};
    }
}

void EscreveTempo(const char *rotulo, int segundos) {
    int h, m, s;
    SeparaHorasMinSeg(segundos, &h, &m, &s);
    char txt[64];
    std::snprintf(txt, sizeof txt, "%s%02d:%02d:%02d", rotulo, h, m, s);
    SetaTextoProgresso(txt);
}

// One employee inside its savepoint: the driver of the run's kind, which also writes the
// employee's results. 1 or 0. A failed statement of the employee's work fails the employee as
// a failing formula does, with that statement's report as the last-error text.
int ProcessaFuncionario(ContextoCalculo *ctx) {
    const MarcaFalhaSql marca;
    PontoSalvamento ponto;
    if (!ponto.ok()) return 0;
    int r;
    switch (ctx->tipoFormula) {
        case TIPO_FORMULA_EVENTO: r = CalcEventosFuncionario(ctx); break;
        case TIPO_FORMULA_ALTSAL: r = CalcAltSalarialFuncionario(ctx); break;
        case TIPO_FORMULA_OCORR: r = CalcOcorrFuncionario(ctx); break;
        default: r = 1; break;
    }
    if (!r) return 0;  // the savepoint undoes the employee's work
    if (marca.Falhou()) {
        DefineMsgUltErro(MarcaFalhaSql::UltimaCausa().c_str());
        return 0;
    }
    return ponto.Confirma();
}

// The pass's rows into the kept ones of the provisions run that follows, when there is one;
// after an error (a row not read, an employee failed, a pass not run) none is usable.
void GuardaPasse(ContextoCalculo *ctx, SelecaoAntecipada *selecao, bool erro) {
    SelecaoFolha *folha = ctx->stSelecaoFolha.get();
    if (!folha || !folha->valida) return;
    const std::string colunas = ColunasSqlFuncionarios(ctx);
    if (erro || ctx->tipoFormula != TIPO_FORMULA_EVENTO || ctx->stResc->dadres->rescisao != 0 ||
        (!folha->passes.empty() && colunas != folha->colunas)) {
        folha->valida = false;
        folha->passes.clear();
        return;
    }
    folha->colunas = colunas;
    folha->passes.push_back(std::move(*selecao));
}

// One pass over the selection with its condition, read ahead and closed before the first
// employee. *erro: a fetch or an employee failed; the return is 0 when the loop must stop (an
// employee failed or the user cancelled).
int ExecutaPasse(ContextoCalculo *ctx, const char *condicao, int *atual, int horaIni, bool *erro) {
    int seguir = 1;
    SelecaoAntecipada selecao(ctx, MontaSqlFuncionarios(ctx, condicao));
    for (size_t i = 0; i < selecao.linhas(); ++i) {
        selecao.Carrega(ctx, i);
        ++*atual;
        if (!AtualizaProgresso(ctx, ctx->stFun->i_funcionarios, *atual, horaIni) ||
            !ProcessaFuncionario(ctx)) {
            *erro = true;
            seguir = 0;
            break;
        }
    }
    if (!selecao.completa()) *erro = true;  // the pass ends; the next one still runs
    if (*erro) LiberaListasFunc(ctx);
    GuardaPasse(ctx, &selecao, *erro);
    return seguir;
}

// The end of a run that owns its transaction: rollback after an error, commit when an
// employee was read. A failed commit is reported, rolled back and makes the run fail.
void ConcluiTransacao(ContextoCalculo *ctx, int lidos, bool *erro) {
    if (!ctx->commitFunc) return;
    if (*erro) {
        ExecutaRollback();
        return;
    }
    if (lidos == 0) return;
    if (ExecutaCommit() < 0) {
        MostraErroSql();
        ExecutaRollback();
        *erro = true;
    }
}

}  // namespace

int AtualizaProgresso(ContextoCalculo *ctx, int codFunc, int atual, int horaIni) {
    if (!gHwndProgresso) return 1;
    char txt[64];
    std::snprintf(txt, sizeof txt, "%d", codFunc);
    SetaTextoProgresso(txt);
    if (VerificaCancelamento(&ctx->segPausa)) return 0;
    std::snprintf(txt, sizeof txt, "calc%d de %d", atual, ctx->totalFunc);
    SetaTextoProgresso(txt);
    NotificaProgresso(codFunc, atual, ctx->totalFunc);
    int agora = 0;
    RetornaHoraAtual(&agora);
    int decorrido = CalcDifSegundos(horaIni, agora) - ctx->segPausa;
    EscreveTempo("tempodecor", decorrido);
    double restante = static_cast<double>(decorrido) / atual * (ctx->totalFunc - atual);
    EscreveTempo("temporest", DoubleParaInt(restante));
    return VerificaCancelamento(&ctx->segPausa) ? 0 : 1;
}

int CalcFuncionarios(ContextoCalculo *ctx) {
    ContaLacoIniciado();
    ctx->segPausa = 0;
    int horaIni = 0;
    RetornaHoraAtual(&horaIni);
    int atual = 0;
    bool erro = false;
    Passes passes = PassesDaExecucao(ctx->tipoFormula);
    for (int i = 0; i < passes.quantas; ++i)
        if (!ExecutaPasse(ctx, passes.condicao[i], &atual, horaIni, &erro)) break;

    if (ctx->modoExec == MODO_EXEC_NORMAL) {
        if (!erro && ctx->tipoFormula == TIPO_FORMULA_ALTSAL) {
            const MarcaFalhaSql marca;
            if (!GravaHistSalarial(ctx) || marca.Falhou()) erro = true;
        }
        ConcluiTransacao(ctx, atual, &erro);
    }
    if (gHwndProgresso) {
        AtualizaProgresso(ctx, ctx->stFun->i_funcionarios, ctx->totalFunc, horaIni);
        SetaTextoProgresso("End");
    }
    if (erro) ctx->falhaLaco = 1;
    if (ctx->modoExec == MODO_EXEC_RECALC || ctx->modoExec == MODO_EXEC_FOLHA_VIRTUAL) return 1;
    return erro ? 0 : 1;
}

int CalculaContexto(ContextoCalculo *ctx) {
    if (!CarregaDadosCalculo(ctx)) return 0;
    if (ctx->modoExec == MODO_EXEC_NORMAL && !ResolveLoteProcessamento(ctx)) return 0;
    int r = CalcFuncionarios(ctx);
    if (ctx->falhaLaco || ctx->falhaFormula) r = 0;
    return r;
}

int GravaResultadosFuncionario(ContextoCalculo *ctx) {
    if (ctx->stFerias->dadfer->ferias && !GravaFerias(ctx)) return 0;
    if (ctx->stResc->dadres->rescisao && !GravaRescisao(ctx)) return 0;
    static int (*const kEscritores[])(ContextoCalculo *) = {
        GravaDadosCalc,
        GravaComposicaoIrrfCaixa,
        GravaBasesCalc,
        GravaMovimentos,
        GravaMediasVant,
        BaixaParcelasEmprestimos,
        BaixaParcelasAutorizacoes,
        GravaDespPlanoSaude,
        GravaMovPeriodosFerias,
        AtualizaDependentesEsocial,
    };
    for (auto escreve : kEscritores)
        if (!escreve(ctx)) return 0;
    return 1;
}
