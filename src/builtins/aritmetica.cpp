// Arithmetic and proportion built-ins: they compute from their arguments, the employee and the
// run, without reading the database (rounding is DBF_ROUND's own function, in-process).
#include "builtins/aritmetica.h"

#include "calculation/contexto.h"
#include "calculation/dias_mes/dias_mes.h"
#include "common/datas.h"
#include "common/numeros.h"

namespace {

int CasasDecimais(int casas) {
    return casas < 0 || casas > 12 ? 2 : casas;
}

// The month's length in the employee's pay kind: calendar days for daily and hourly pay,
// 30 for every other.
double DivisorMes(const ContextoCalculo *ctx) {
    char cat = ctx->stFun->categoria;
    if (cat == 'D' || cat == 'H') return DiasDoMes(ctx->anoProc, ctx->mesProc);
    return kDiasMesComercial;
}

// A monthly employee admitted in, or leaving during, a February that the parameters pay by
// its own days.
bool RegraFevereiro(const ContextoCalculo *ctx, int diasFevereiro) {
    const DadosFuncionario &f = *ctx->stFun;
    if (f.categoria != 'M' || ctx->stParam->calcula_proporcional_fevereiro != 'S' ||
        ctx->mesProc != 2)
        return false;
    if (ctx->competencia < f.dt_admissao && ctx->dataRef >= f.dt_admissao) return true;
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    if (r.rescisao == 0) return false;
    int dia = RetornaDia(r.dt_rescisao);
    return (r.trab_dia_resc == 'N' && dia == diasFevereiro) ||
           (r.dt_rescisao >= ctx->competencia && dia < diasFevereiro);
}

}  // namespace

double FuncaoArredonda(double valor, int casas) {
    if (valor == 0.0) return 0.0;
    return ArredondaBanco(valor, CasasDecimais(casas));
}

double FuncaoTrunca(double valor, int casas) {
    if (valor == 0.0) return 0.0;
    return TruncaDecimais(valor, CasasDecimais(casas));
}

double FuncaoCalcProp(const ContextoCalculo *ctx, double a, double b) {
    const int diasFevereiro = DiasDoMes(ctx->anoProc, 2);
    const bool fevereiro = RegraFevereiro(ctx, diasFevereiro);
    double divisor;
    if (ctx->stParam->unidade == 'H') {
        divisor = ctx->stFun->hrsmes;
        if (fevereiro) divisor = divisor / kDiasMesComercial * diasFevereiro;
    } else {
        divisor = fevereiro ? diasFevereiro : DivisorMes(ctx);
    }
    if (divisor == 0.0) return 0.0;
    return a * b / divisor;
}
