// Arithmetic and proportion built-ins of result type VALOR: rounding, truncation, absolute
// value, the first value that is not zero, remainder, hours between two times, the proportion
// of a value by the payroll's month divisor, days in the payroll's unit and the share of a value
// that belongs to the run's process type. They compute from their arguments, the employee and
// the run, without reading the database (rounding is DBF_ROUND's own function, in-process).
// Every division by zero gives 0.0.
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

// ABSOLUTO(value): the value when it is not below zero, else its negation.
double Absoluto(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    double v = a.arg_decimais[0];
    return v < 0.0 ? -v : v;
}

// SEZERO(value, ...): the first argument that is not zero (either zero); 0.0 when all are.
double SeZero(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    for (int p = 0; p < a.qtd_args; ++p)
        if (a.arg_decimais[p] != 0.0) return a.arg_decimais[p];
    return 0.0;
}

// RESTO(dividend, divisor): both cut toward zero to integers; the remainder with the
// dividend's sign. 0.0 for a divisor below or cut to zero (or out of the integer range).
double Resto(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    const int dividendo = DoubleParaInt(a.arg_decimais[0]);
    const int divisor = DoubleParaInt(a.arg_decimais[1]);
    if (divisor <= 0) return 0.0;
    return dividendo % divisor;
}

// DIFHORA(start, end), times of day in decimal hours: end - start, 24 more when the interval
// crosses midnight.
double DifHora(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    const double ini = a.arg_decimais[0], fim = a.arg_decimais[1];
    return ini > fim ? fim - ini + 24.0 : fim - ini;
}

// CNVDPBASE(days): the days, at most the month's length in the employee's pay kind, in the
// payroll's unit: as they are, or in an hours payroll as their share of the monthly hours.
double CnvDpBase(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const double mes = DivisorMes(ctx);
    double dias = a.arg_decimais[0];
    if (dias > mes) dias = mes;
    if (ctx->stParam->unidade != 'H') return dias;
    if (dias == mes) return ctx->stFun->hrsmes;
    return mes == 0.0 ? 0.0 : dias * ctx->stFun->hrsmes / mes;
}

// CALCEXCLUSIVO(value, type A, days A, type B, days B, exclusive type): the share of a value
// that two process types of a month split by their days (each at most the month's length)
// that belongs to the run's type; with days of both and an exclusive type, the whole value
// to that type's run and nothing to the other. The value itself when the split does not
// apply: a value not above 0, equal or missing types, no days, an exclusive type that is
// neither, or a run of neither type.
double CalcExclusivo(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const double valor = a.arg_decimais[0];
    const int tipoA = a.arg_inteiros[1], tipoB = a.arg_inteiros[3];
    const int exclusivo = a.arg_inteiros[5];
    int diasA = a.arg_inteiros[2], diasB = a.arg_inteiros[4];
    const int run = ctx->tipoProc;
    if (valor <= 0.0 || tipoA == tipoB || diasA + diasB < 1 || tipoA == 0 || tipoB == 0 ||
        (exclusivo != 0 && exclusivo != tipoA && exclusivo != tipoB) ||
        (run != tipoA && run != tipoB))
        return valor;
    const double mes = DivisorMes(ctx);
    if (diasA > mes) diasA = static_cast<int>(mes);
    if (diasB > mes) diasB = static_cast<int>(mes);
    if (diasA > 0 && diasB > 0 && exclusivo != 0) return run == exclusivo ? valor : 0.0;
    if (mes == 0.0) return 0.0;
    return ArredondaBanco(valor * (run == tipoA ? diasA : diasB) / mes, 2);
}

const EntradaFuncao kFuncoes[] = {
    {COD_ARREDONDA, Arredonda}, {COD_TRUNCA, Trunca},       {COD_ABSOLUTO, Absoluto},
    {COD_SEZERO, SeZero},       {COD_RESTO, Resto},         {COD_DIFHORA, DifHora},
    {COD_CALCPROP, CalcProp},   {COD_CNVDPBASE, CnvDpBase}, {COD_CALCEXCLUSIVO, CalcExclusivo},
};

}  // namespace

TabelaFuncoes FuncoesAritmetica() {
    return Tabela(kFuncoes);
}
