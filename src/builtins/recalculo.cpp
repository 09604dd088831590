// The VALOR built-in RECALC: what the current employee's payroll of another process type or
// competence comes to, calculated now by nested runs with the current formulas and data
// (calculation/drivers/recalculo.h), as its earnings, its deductions or its net.
//
// RECALC(process type, competence, totals kind, base): the competence is a full date
// YYYYMMDD (its month) or a year and month YYYYMM; kind 1 earnings, 2 deductions, any other
// (0 when omitted) the net; base 0 (omitted) counts every event of the net pay, another only
// the events whose formula composes it. 0.0, with nothing built, for the run's own type and
// competence, inside a nested or virtual run (so RECALC never nests in itself), for a
// competence that is no date, and for the process types 41 and 42.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/drivers/recalculo.h"
#include "common/datas.h"

namespace {

enum TotalRecalc { TOTAL_PROVENTOS = 1, TOTAL_DESCONTOS = 2 };  // any other: the net

bool Recusado(const ContextoCalculo *ctx, int tipoProc, int competencia) {
    if (tipoProc == ctx->tipoProc && competencia == ctx->competencia) return true;
    if (ctx->modoExec == MODO_EXEC_RECALC || ctx->modoExec == MODO_EXEC_FOLHA_VIRTUAL) return true;
    if (!VerificaData(competencia)) return true;
    return tipoProc == TIPO_PROC_41 || tipoProc == TIPO_PROC_COMPLEMENTAR;
}

double Recalc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int tipoProc = a.arg_inteiros[0];
    const int competencia = PrimeiroDiaCompetencia(a.arg_inteiros[1]);
    if (Recusado(ctx, tipoProc, competencia)) return 0.0;
    const TotaisRecalculo t = RecalculaFuncionario(ctx, tipoProc, competencia, a.arg_inteiros[3]);
    switch (a.arg_inteiros[2]) {
        case TOTAL_PROVENTOS: return t.proventos;
        case TOTAL_DESCONTOS: return t.descontos;
        default: return t.proventos - t.descontos;
    }
}

const EntradaFuncao kFuncoes[] = {
    {COD_RECALC, Recalc},
};

}  // namespace

TabelaFuncoes FuncoesRecalculo() {
    return Tabela(kFuncoes);
}
