// The calculation exports: Calculo, CalcProvisao, CalcFerias, CalcResc, AltSalarial and
// CalcOcorr. Each
// resets the last error, checks its arguments (an argument out of range is refused before the
// session is touched), makes sure a session is open, sets the run switches, builds one
// context with the constructor of its kind, runs the set-up, the employee loop and possibly
// the provisions, destroys the context and closes the session when it is its to close.
//
// Session handling (who opens, who closes):
//   Calculo       opens when none is open; always closes, also a session the host opened.
//   CalcProvisao  opens when none is open; closes only a session it opened.
//   CalcFerias    opens when conectar and none is open; commits or rolls back and closes
//                 when conectar.
//   CalcResc      opens when conectar and none is open; closes when conectar.
//   AltSalarial   opens when none is open; always closes.
//   CalcOcorr     needs an open session; never opens or closes.
#include "calculation/contexto.h"
#include "calculation/drivers/calculo_ferias.h"
#include "calculation/drivers/laco_funcionarios.h"
#include "calculation/drivers/verificacao_rescisao.h"
#include "calculation/preparacao/preparacao.h"
#include "calculation/selecao/selecao_antecipada.h"
#include "common/estado_processo.h"
#include "db/sessao.h"
#include "interface/argumentos_calculo.h"
#include "provisions/provisoes.h"
#include "results/cabecalhos.h"

#include "win/winapi_standin.h"

#include <new>

namespace {

// Opens the session unless one is open; *abriu tells whether this call opened it.
int GaranteSessao(const char *conexao, int entidade, bool *abriu) {
    *abriu = false;
    if (gConectado) return 1;
    if (!ConectaBanco(conexao, entidade, kSistemaFolha)) return 0;
    *abriu = true;
    return 1;
}

void DefineChaves(HJANELA progresso, int rescVincTemp) {
    gHwndProgresso = progresso;
    gRescVincTemp = rescVincTemp;
}

// The host's window, shown once the set-up found employees to process.
void MostraJanela(HJANELA janela, const ContextoCalculo *ctx) {
    if (!janela || ctx->totalFunc <= 0) return;
    ShowWindow(static_cast<HWND>(janela), SW_SHOW);
    UpdateWindow(static_cast<HWND>(janela));
}

// What is left of a call stopped by an exception (no exception leaves an export): the run's
// work is undone when the call owns the transaction, and the failure is said.
void FalhaInterna(bool desfaz, const char *texto) {
    if (desfaz && gConectado) ExecutaRollback();
    DefineMsgUltErro(texto);
}

const char kSemMemoria[] = "ERRO: Memória insuficiente para o cálculo!";
const char kFalhaInterna[] = "ERRO: Falha interna no cálculo; nada foi gravado!";

// Runs a calculation holding the database's write lock from the beginning of its
// transactions (waiting for another run's writing to end), so that no exception leaves the
// export: a failure inside it is rolled back (when desfaz) and stated, and the result is 0.
template <class Corpo>
int Protegido(bool desfaz, Corpo corpo) {
    try {
        ReservaEscrita escrita;
        if (!escrita.ok()) return 0;
        return corpo();
    } catch (const std::bad_alloc &) {
        FalhaInterna(desfaz, kSemMemoria);
    } catch (...) {
        FalhaInterna(desfaz, kFalhaInterna);
    }
    return 0;
}

int ExecutaFolha(const OpcoesContexto &o, HJANELA hwndMostra, int modo,
                 const PagtoAnterior *pagtoAnterior) {
    ContextoAlocado c;
    ContextoCalculo *ctx = c.get();
    if (!CriaCalculoFolha(ctx, o, pagtoAnterior)) return 0;
    ctx->modoProvisao = modo;
    if (!CarregaDadosCalculo(ctx)) return 0;
    MostraJanela(hwndMostra, ctx);
    int r = 1;
    const bool provisoes = o.tipoProc != TIPO_PROC_41 && o.simulado != SIMULADO_SIM;
    // the provisions select among the employees the passes read: their rows are kept for it
    if (provisoes && modo != MODO_PROV_SOMENTE)
        ctx->stSelecaoFolha = std::make_unique<SelecaoFolha>();
    if (modo != MODO_PROV_SOMENTE) r = ResolveLoteProcessamento(ctx) && CalcFuncionarios(ctx);
    if (r == 1 && provisoes) r = ExecutaProvisoes(ctx, o.competencia, o.tipoProc, o.codProc, modo);
    ctx->stSelecaoFolha.reset();
    return r;
}

int ExecutaProvisao(const OpcoesContexto &o, int somenteBases) {
    ContextoAlocado c;
    ContextoCalculo *ctx = c.get();
    if (!CriaCalculoProvisao(ctx, o)) return 0;
    ctx->homolognet = somenteBases;
    return ExecutaProvisoes(ctx, o.competencia, o.tipoProc, o.codProc, MODO_PROV_NORMAL);
}

int ExecutaRescisao(const OpcoesContexto &o, const EntradaRescisao *dadres,
                    const VerbaRescisao *verbas, int homolognet,
                    const PagtoAnterior *pagtoAnterior) {
    ContextoAlocado c;
    ContextoCalculo *ctx = c.get();
    if (!CriaCalculoResc(ctx, o, dadres, verbas, pagtoAnterior)) return 0;
    ctx->homolognet = homolognet;
    if (!CarregaDadosCalculo(ctx) || !VerificaRescisaoCalculo(ctx)) return 0;
    int r = ResolveLoteProcessamento(ctx) && CalcFuncionarios(ctx);
    if (r == 1 && o.simulado != SIMULADO_SIM && homolognet != 1)
        r = ExecutaProvisoes(ctx, o.competencia, o.tipoProc, kProcPrincipal, MODO_PROV_NORMAL);
    return r;
}

int ExecutaAltSalarial(const char *filtroFunc, int entidade, int dtAlteracao, int formaAlt,
                       int motivoAltSal, int ato, double valorCalc, HJANELA hwndMostra) {
    ContextoAlocado c;
    ContextoCalculo *ctx = c.get();
    if (!CriaCalculoAltSal(ctx, filtroFunc, entidade, dtAlteracao, formaAlt, motivoAltSal, ato,
                           valorCalc))
        return 0;
    if (!CarregaDadosCalculo(ctx)) return 0;
    MostraJanela(hwndMostra, ctx);
    return CalcFuncionarios(ctx);
}

int ExecutaOcorrencias(int entidade, int codFunc, int dtIniApur, int dtFimApur) {
    ContextoAlocado c;
    ContextoCalculo *ctx = c.get();
    if (!CriaCalculoOcorr(ctx, entidade, codFunc, dtIniApur, dtFimApur)) return 0;
    if (!CarregaDadosCalculo(ctx)) return 0;
    return CalcFuncionarios(ctx);
}

// The options of a run of one processing, as the exports receive them; the run owns its
// transaction.
OpcoesContexto OpcoesProcessamento(int debug, const char *filtroFunc, const char *filtroVar,
                                   int entidade, int competencia, int tipoProc, int codProc,
                                   int loteProc, int dtPagto, int simulado) {
    OpcoesContexto o;
    o.debug = debug;
    o.filtroFunc = filtroFunc;
    o.filtroVar = filtroVar;
    o.entidade = entidade;
    o.competencia = competencia;
    o.tipoProc = tipoProc;
    o.codProc = codProc;
    o.loteProc = loteProc;
    o.dtPagto = dtPagto;
    o.simulado = simulado;
    return o;
}

bool ArgumentosFolha(const char *filtroFunc, const char *filtroVar, int entidade, int competencia,
                     int tipoProc, int codProc, int loteProc) {
    return ValidaTexto("Filtro de funcionários", filtroFunc) &&
           ValidaTexto("Filtro de variáveis", filtroVar) &&
           ValidaProcessamento(entidade, competencia, tipoProc, codProc, loteProc);
}

}  // namespace

extern "C" {

T9_EXPORT int T9_STDCALL Calculo(const char *conexao, int debug, const char *filtroFunc,
                                 const char *filtroVar, int entidade, int competencia, int tipoProc,
                                 int codProc, int loteProc, int dtPagto, int simulado,
                                 HJANELA hwndMostra, HJANELA hwndProgresso, int rescVincTemp,
                                 int modo, PagtoAnterior *pagtoAnterior) {
    ResetaUltErro(0);
    if (!ArgumentosFolha(filtroFunc, filtroVar, entidade, competencia, tipoProc, codProc,
                         loteProc) ||
        !ValidaData("Data de pagamento", dtPagto) || !ValidaModoProvisao(modo))
        return 0;
    bool abriu;
    if (!GaranteSessao(conexao, entidade, &abriu)) return 0;
    DefineChaves(hwndProgresso, rescVincTemp);
    const OpcoesContexto o =
        OpcoesProcessamento(debug, filtroFunc, filtroVar, entidade, competencia, tipoProc, codProc,
                            loteProc, dtPagto, simulado);
    int r = Protegido(true, [&] { return ExecutaFolha(o, hwndMostra, modo, pagtoAnterior); });
    DesconectaBanco();
    return r;
}

T9_EXPORT int T9_STDCALL CalcProvisao(const char *conexao, int debug, const char *filtroFunc,
                                      const char *filtroVar, int entidade, int competencia,
                                      int tipoProc, int codProc, int loteProc, int dtPagto,
                                      int simulado, int somenteBases, HJANELA hwndMostra,
                                      HJANELA hwndProgresso) {
    ResetaUltErro(0);
    if (!ArgumentosFolha(filtroFunc, filtroVar, entidade, competencia, tipoProc, codProc,
                         loteProc) ||
        !ValidaData("Data de pagamento", dtPagto, true))
        return 0;
    bool abriu;
    if (!GaranteSessao(conexao, entidade, &abriu)) return 0;
    DefineChaves(hwndProgresso, 0);
    const OpcoesContexto o =
        OpcoesProcessamento(debug, filtroFunc, filtroVar, entidade, competencia, tipoProc, codProc,
                            loteProc, dtPagto, simulado);
    int r = Protegido(true, [&] { return ExecutaProvisao(o, somenteBases); });
    if (abriu) DesconectaBanco();
    return r;
}

T9_EXPORT int T9_STDCALL CalcFerias(const char *conexao, int debug, const char *filtroFunc,
                                    const char *filtroFunc2, int entidade, int dtPagto,
                                    int conectar, EntradaFerias *dadfer, int silencioso,
                                    int simulado, int modoFerias) {
    ResetaUltErro(silencioso);
    if (!ValidaRegistro("Dados das férias", dadfer) ||
        !ValidaTexto("Filtro de funcionários", filtroFunc) ||
        !ValidaTexto("Segundo filtro de funcionários", filtroFunc2) ||
        !ValidaCodigo("entidade", entidade, 1) || !ValidaData("Data de pagamento", dtPagto) ||
        !ValidaEntradaFerias(*dadfer))
        return 0;
    bool abriu = false;
    if (conectar && !GaranteSessao(conexao, entidade, &abriu)) return 0;
    DefineChaves(nullptr, 0);
    if (!gConectado) {
        AvisaErro("ERRO: Não há conexão aberta com o banco de dados para o cálculo das férias!");
        return 0;
    }
    OpcoesFerias o;
    o.debug = debug;
    o.filtroFunc = filtroFunc;
    o.filtroFunc2 = filtroFunc2;
    o.entidade = entidade;
    o.dtPagto = dtPagto;
    o.conectar = conectar;
    o.simulado = simulado;
    o.modoFerias = modoFerias;
    int r = Protegido(conectar != 0, [&] { return CalculaFerias(o, *dadfer); });
    if (conectar) DesconectaBanco();
    return r;
}

T9_EXPORT int T9_STDCALL CalcResc(const char *conexao, int debug, const char *filtroFunc,
                                  int entidade, int competencia, int tipoProc, int codProc,
                                  int loteProc, int dtPagto, int conectar, EntradaRescisao *dadres,
                                  VerbaRescisao *verbas, int silencioso, int simulado,
                                  int homolognet, PagtoAnterior *pagtoAnterior) {
    ResetaUltErro(silencioso);
    if (!ValidaRegistro("Dados da rescisão", dadres) || !ValidaEntradaRescisao(*dadres) ||
        !ValidaTexto("Filtro de funcionários", filtroFunc) ||
        !ValidaProcessamento(entidade, competencia, tipoProc, codProc, loteProc) ||
        !ValidaData("Data de pagamento", dtPagto))
        return 0;
    bool abriu = false;
    if (conectar && !GaranteSessao(conexao, entidade, &abriu)) return 0;
    DefineChaves(nullptr, 0);
    dadres->dtRescisaoOrig = dadres->dt_rescisao;
    if (!gConectado) {
        AvisaErro("ERRO: Não há conexão aberta com o banco de dados para o cálculo da rescisão!");
        return 0;
    }
    OpcoesContexto o = OpcoesProcessamento(debug, filtroFunc, "", entidade, competencia, tipoProc,
                                           codProc, loteProc, dtPagto, simulado);
    o.commitFunc = conectar ? 1 : 0;
    int r = Protegido(conectar != 0, [&] {
        return ExecutaRescisao(o, dadres, verbas, homolognet, pagtoAnterior);
    });
    if (conectar) DesconectaBanco();
    return r;
}

T9_EXPORT int T9_STDCALL AltSalarial(const char *conexao, const char *filtroFunc, int entidade,
                                     int dtAlteracao, int formaAlt, int motivoAltSal, int ato,
                                     double valorCalc, HJANELA hwndMostra, HJANELA hwndProgresso) {
    ResetaUltErro(0);
    if (!ValidaTexto("Filtro de funcionários", filtroFunc) ||
        !ValidaCodigo("entidade", entidade, 1) ||
        !ValidaData("Data da alteração salarial", dtAlteracao) ||
        !ValidaCodigo("forma de alteração salarial", formaAlt, 1) ||
        !ValidaCodigo("motivo da alteração salarial", motivoAltSal, 0) ||
        !ValidaCodigo("ato", ato, 0) || !ValidaValor("Valor de cálculo", valorCalc))
        return 0;
    bool abriu;
    if (!GaranteSessao(conexao, entidade, &abriu)) return 0;
    DefineChaves(hwndProgresso, 0);
    int r = Protegido(true, [&] {
        return ExecutaAltSalarial(filtroFunc, entidade, dtAlteracao, formaAlt, motivoAltSal, ato,
                                  valorCalc, hwndMostra);
    });
    DesconectaBanco();
    return r;
}

T9_EXPORT int T9_STDCALL CalcOcorr(int, int entidade, int codFunc, int dtIniApur, int dtFimApur,
                                   int, HJANELA hwndProgresso) {
    ResetaUltErro(1);
    if (!ValidaCodigo("entidade", entidade, 1) || !ValidaCodigo("funcionário", codFunc, 1) ||
        !ValidaData("Data inicial da apuração", dtIniApur) ||
        !ValidaData("Data final da apuração", dtFimApur))
        return 0;
    if (dtFimApur < dtIniApur) {
        AvisaErro("ERRO: Período de apuração inválido: a data final é anterior à inicial!");
        return 0;
    }
    if (!gConectado || !TestaConexao()) return 0;
    DefineChaves(hwndProgresso, 0);
    return Protegido(true,
                     [&] { return ExecutaOcorrencias(entidade, codFunc, dtIniApur, dtFimApur); });
}

}  // extern "C"
