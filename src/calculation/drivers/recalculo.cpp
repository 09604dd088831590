// The nested recalculation of the current employee: one nested payroll context of the process
// type and competence asked for, run for him alone by the set-up and the employee loop of an
// ordinary run; its totals are the answer.
#include "calculation/drivers/recalculo.h"

#include "calculation/contexto.h"
#include "calculation/drivers/laco_funcionarios.h"
#include "common/datas.h"
#include "common/estado_processo.h"

#include <cstdio>
#include <string>

namespace {

// What every nested context of the call shares: the calling run, the employee filter and the
// base filter of the totals.
struct Recalculo {
    ContextoCalculo *ctx;
    char filtro[40];
    int baseRecalc;
};

// A nested context's options: the calling run's switches, the employee alone.
OpcoesContexto OpcoesAninhado(const Recalculo &r) {
    OpcoesContexto o;
    o.debug = r.ctx->stParam->mostraMsg == FLAG_SIM;
    o.filtroFunc = r.filtro;
    o.filtroVar = "";
    o.entidade = r.ctx->entidade;
    o.dtPagto = r.ctx->dtPagto;
    o.modoExec = MODO_EXEC_RECALC;
    o.commitFunc = r.ctx->commitFunc;
    o.tipoFormula = r.ctx->tipoFormula;
    o.simulado = r.ctx->simulado;
    return o;
}

TotaisRecalculo TotaisDe(const ContextoCalculo *n) {
    return {n->stDadosMes->totalProv, n->stDadosMes->totalDesc};
}

// Reports a nested run that failed: what failed, then the cause the run left.
void RelataFalha(const char *oque, int competencia) {
    char prefixo[300];
    std::snprintf(prefixo, sizeof prefixo, "ERRO: %s de %02d/%04d falhou e não entra no RECALC! ",
                  oque, RetornaMes(competencia), RetornaAno(competencia));
    AvisaErro((prefixo + std::string(gMsgUltErro)).c_str());
}

// Any process type but the vacation: one nested payroll context, processing 1.
TotaisRecalculo RecalculaFolha(const Recalculo &r, int tipoProc, int competencia) {
    OpcoesContexto o = OpcoesAninhado(r);
    o.competencia = competencia;
    o.tipoProc = tipoProc;
    o.codProc = kProcPrincipal;
    o.loteProc = 0;
    ContextoAlocado aninhado;
    ContextoCalculo *n = aninhado.get();
    if (CriaCalculoFolha(n, o, nullptr)) {
        n->baseRecalc = r.baseRecalc;
        if (CalculaContexto(n)) return TotaisDe(n);
    }
    char oque[80];
    std::snprintf(oque, sizeof oque, "O recálculo do tipo de processamento %d", tipoProc);
    RelataFalha(oque, competencia);
    return {};
}

}  // namespace

TotaisRecalculo RecalculaFuncionario(ContextoCalculo *ctx, int tipoProc, int competencia,
                                     int baseRecalc) {
    ProgressoSuspenso progresso;
    Recalculo r{ctx, {}, baseRecalc};
    std::snprintf(r.filtro, sizeof r.filtro, "F.I_FUNCIONARIOS = %d", ctx->stFun->i_funcionarios);
    return RecalculaFolha(r, tipoProc, competencia);
}
