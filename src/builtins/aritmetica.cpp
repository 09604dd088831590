// Arithmetic and proportion built-ins of result type VALOR: rounding, truncation and the
// proportion of a value by the payroll's month divisor. They compute from their arguments, the
// employee and the run, without reading the database (rounding is DBF_ROUND's own function,
// in-process).
#include "builtins/familias.h"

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

// ARREDONDA(value, decimals): rounded half away from zero as DBF_ROUND does; decimals below 0
// or above 12 become 2, an omitted one is 0; a zero value gives 0.0.
double Arredonda(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    double valor = a.arg_decimais[0];
    if (valor == 0.0) return 0.0;
    return ArredondaBanco(valor, CasasDecimais(a.arg_inteiros[1]));
}

// TRUNCA(value, decimals): cut toward zero at the decimals (as ARREDONDA takes them) of the
// value's 12-decimal form; a zero value gives 0.0.
double Trunca(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    double valor = a.arg_decimais[0];
    if (valor == 0.0) return 0.0;
    return TruncaDecimais(valor, CasasDecimais(a.arg_inteiros[1]));
}

// CALCPROP(a, b): a x b / the payroll's divisor (the monthly hours in an hours payroll, else
// the month's length in the employee's pay kind), February's own days for a monthly employee
// who enters or leaves in February when the parameters ask for it. 0.0 for a zero divisor.
double CalcProp(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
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
    return a.arg_decimais[0] * a.arg_decimais[1] / divisor;
}

const EntradaFuncao kFuncoes[] = {
    {COD_ARREDONDA, Arredonda},
    {COD_TRUNCA, Trunca},
    {COD_CALCPROP, CalcProp},
};

}  // namespace

TabelaFuncoes FuncoesAritmetica() {
    return Tabela(kFuncoes);
}
