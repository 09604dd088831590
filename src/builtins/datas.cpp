// INTEIRO built-ins of dates and date arithmetic: build, take apart, shift and compare dates
// YYYYMMDD with the library's date helpers (a valid year is 1900 to 2999, February has 29
// days in every year divisible by 4). A date argument below 10,000,000 that a function widens
// is a competence YYYYMM and stands for its first day. Only DIASEMANA asks the database.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/numeros.h"

namespace {

constexpr int kAnoMaximo = 9999;       // beyond it a shifted date no longer fits YYYYMMDD
constexpr int kDiasMaximos = 3652425;  // ten thousand years of days: no date is further away

struct Data {
    int ano = 0, mes = 0, dia = 0;
    bool valida = false;
};

Data Separa(int data) {
    Data d;
    d.valida = SeparaData(data, &d.ano, &d.mes, &d.dia) != 0;
    return d;
}

// DATA(year, month, day): the date, or 19000101 when the three do not form a valid one.
int DataAnoMesDia(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    const int ano = a.arg_inteiros[0], mes = a.arg_inteiros[1], dia = a.arg_inteiros[2];
    return VerificaDataYMD(ano, mes, dia) ? MontaData(ano, mes, dia) : kDataNula;
}

// TRAZDIA(date): its day (a competence YYYYMM is not widened, so it gives 0).
int TrazDia(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    Data d = Separa(a.arg_inteiros[0]);
    return d.valida ? d.dia : 0;
}

// TRAZMES(date) and TRAZANO(date), the date widened: its month or year; 0 when invalid.
int TrazMes(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    Data d = Separa(AmpliaDataInicio(a.arg_inteiros[0]));
    return d.valida ? d.mes : 0;
}

int TrazAno(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    Data d = Separa(AmpliaDataInicio(a.arg_inteiros[0]));
    return d.valida ? d.ano : 0;
}

// DIFDIA(start, end): the days from start to end when both are valid and start comes first.
int DifDia(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    const int ini = a.arg_inteiros[0], fim = a.arg_inteiros[1];
    if (!VerificaData(ini) || !VerificaData(fim) || ini >= fim) return 0;
    return ContaDias(ini, fim);
}

// DIFMES(start, end), both widened: the month steps from start's month to end's month; 0 when
// start's month is not before end's or a date is invalid.
int DifMes(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    Data i = Separa(AmpliaDataInicio(a.arg_inteiros[0]));
    Data f = Separa(AmpliaDataInicio(a.arg_inteiros[1]));
    if (!i.valida || !f.valida) return 0;
    int meses = (f.ano * 12 + f.mes) - (i.ano * 12 + i.mes);
    return meses > 0 ? meses : 0;
}

// DIFANO(start, end), both widened: the whole years from start to end; 0 when invalid.
int DifAno(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    Data i = Separa(AmpliaDataInicio(a.arg_inteiros[0]));
    Data f = Separa(AmpliaDataInicio(a.arg_inteiros[1]));
    if (!i.valida || !f.valida || f.ano <= i.ano) return 0;
    int anos = f.ano - i.ano;
    if (f.mes < i.mes || (f.mes == i.mes && f.dia < i.dia)) --anos;
    return anos;
}

// The date (widened) moved by sinal x meses months (0 counts as 1, a negative count moves
// nothing), its day cut to the last of the month reached; given as YYYYMM again when it was a
// competence. 0 when invalid or beyond the year 9999.
int MoveMeses(int data, int meses, int sinal) {
    const bool competencia = data < 10000000;
    Data d = Separa(AmpliaDataInicio(data));
    if (!d.valida) return 0;
    if (meses == 0) meses = 1;
    if (meses < 0) meses = 0;
    long long total = d.ano * 12LL + (d.mes - 1) + sinal * static_cast<long long>(meses);
    if (total < 0 || total / 12 > kAnoMaximo) return 0;
    int r = MontaData(static_cast<int>(total / 12), static_cast<int>(total % 12) + 1, d.dia);
    return competencia ? r / 100 : r;
}

// ADDMES(date, months) and SUBMES(date, months).
int AddMes(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    return MoveMeses(a.arg_inteiros[0], a.arg_inteiros[1], 1);
}

int SubMes(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    return MoveMeses(a.arg_inteiros[0], a.arg_inteiros[1], -1);
}

// The date moved by sinal x dias days (below 1 counts as 1); 0 when invalid or beyond the
// year 9999.
int MoveDias(int data, int dias, int sinal) {
    if (!VerificaData(data)) return 0;
    if (dias < 1) dias = 1;
    if (dias > kDiasMaximos) return 0;
    int r = SomaDias(data, sinal * dias);
    return r / 10000 >= 1 && r / 10000 <= kAnoMaximo ? r : 0;
}

// ADDDIA(date, days) and SUBDIA(date, days).
int AddDia(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    return MoveDias(a.arg_inteiros[0], a.arg_inteiros[1], 1);
}

int SubDia(ContextoCalculo *, EstadoFormula *, const ArgumentosChamada &a) {
    return MoveDias(a.arg_inteiros[0], a.arg_inteiros[1], -1);
}

// DIASEMANA(date): its day of the week, 1 Sunday to 7 Saturday, as the database gives it;
// date 0 (or none) is the run's apuration day. 0 when invalid.
int DiaSemana(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int data = a.arg_inteiros[0] != 0 ? a.arg_inteiros[0] : ctx->dataApur;
    return VerificaData(data) ? RetornaDiaSemana(data) : 0;
}

const EntradaFuncao kFuncoes[] = {
    {COD_DATA, DataAnoMesDia}, {COD_TRAZDIA, TrazDia}, {COD_TRAZMES, TrazMes},
    {COD_TRAZANO, TrazAno},    {COD_DIFDIA, DifDia},   {COD_DIFMES, DifMes},
    {COD_DIFANO, DifAno},      {COD_ADDMES, AddMes},   {COD_SUBMES, SubMes},
    {COD_ADDDIA, AddDia},      {COD_SUBDIA, SubDia},   {COD_DIASEMANA, DiaSemana},
};

}  // namespace

TabelaFuncoes FuncoesDatas() {
    return Tabela(kFuncoes);
}
