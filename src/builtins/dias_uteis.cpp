// INTEIRO built-ins counting working and calendar days for the current employee: working
// days of a period or of a 30-day month (DBF_GETDIASUTEIS), holidays in the week of the
// time-clock day, days on transfers, and presence and days in workplaces.
//
// Every statement is a constant text with host variables; a date goes in as 'YYYY-MM-DD' and a
// flag as its one character, bound, whatever the formula wrote.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <string>

namespace {

// Flags' defaults: Saturdays are working days; every transfer type and burden.
constexpr char kSabadoUtilPadrao = FLAG_SIM;
constexpr char kContaFacultativosPadrao = FLAG_SIM;
constexpr char kTodos = 'T';
// DIASTRANSF's integer: only the employee's last transfer.
constexpr int kSoUltimaTransferencia = 1;
// The first argument position of the workplace codes of LOCAISTRABFUNC.
constexpr int kPrimeiroLocal = 2;
// Sunday as DOW numbers it, and as the week from Monday counts it.
constexpr int kDomingo = 1, kDomingoFimSemana = 8;

const char kSqlDiasUteis[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIASUTEIS(:b_dini, :b_dfin, :b_sabado), 0)";

// Holidays of the week: a fixed one on its month and day in either year the week touches
// (so a week across New Year finds both years' holidays), any other on its date; optional
// ones only when asked.
const char kSqlFeriadosSemana[] =
    "SELECT COUNT(*) FROM VIZIVARI.FERIADOS WHERE (:b_contapontofac = 'S' OR I_TIPO_FERIADO <>"
    " 'N') AND CASE WHEN I_TIPO_FERIADO = 'F' THEN"
    " YMD(:b_anoini, MONTH(I_FERIADOS), DAY(I_FERIADOS)) BETWEEN :b_dini AND :b_dfin"
    " OR YMD(:b_anofin, MONTH(I_FERIADOS), DAY(I_FERIADOS)) BETWEEN :b_dini AND :b_dfin"
    " ELSE I_FERIADOS BETWEEN :b_dini AND :b_dfin END";

// Days on the transfers begun by the month's end, each counted from its day to its return
// inclusive (one not returned, to the month's end); by type ('T' any), burden ('T' any; 'S'
// when ONUS_ESOCIAL is 2, or 3 for a received one) and, with 1, the employee's last transfer.
const char kSqlDiasTransf[] =
    "SELECT CAST(IFNULL(SUM(julianday(IFNULL(DT_DEVOLUCAO, :b_fimmes)) - julianday(DT_TRANSF)"
    " + 1), 0) AS INTEGER) FROM VIZIVARI.TRANSFERENCIAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_TRANSF <= :b_fimmes"
    " AND (:b_tipo = 'T' OR TIPO = :b_tipo)"
    " AND (:b_onus = 'T' OR :b_onus = CASE WHEN ONUS_ESOCIAL = 2 OR (TIPO = 'R' AND"
    " ONUS_ESOCIAL = 3) THEN 'S' ELSE 'N' END)"
    " AND (:b_ultima <> 1 OR I_TRANSFERENCIAS = (SELECT MAX(I_TRANSFERENCIAS)"
    " FROM VIZIVARI.TRANSFERENCIAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_TRANSF <= :b_fimmes))";

const char kSqlNoLocal[] =
    "SELECT 1 FROM VIZIVARI.LOCAIS_MOV WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS ="
    " :b_codfunc AND I_LOCAIS_TRAB = :b_local AND DT_INICIAL <= :b_dfin"
    " AND IFNULL(DT_FINAL, :b_dini) >= :b_dini LIMIT 1";
// The working and the calendar days of the workplace's stays inside the period.
const char kSqlDiasNoLocal[] =
    "SELECT IFNULL(SUM(VIZIVARI.DBF_GETDIASUTEIS(MAX(DT_INICIAL, :b_dini),"
    " MIN(IFNULL(DT_FINAL, :b_dfin), :b_dfin), :b_sabado)), 0),"
    " CAST(IFNULL(SUM(julianday(MIN(IFNULL(DT_FINAL, :b_dfin), :b_dfin))"
    " - julianday(MAX(DT_INICIAL, :b_dini)) + 1), 0) AS INTEGER)"
    " FROM VIZIVARI.LOCAIS_MOV WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND I_LOCAIS_TRAB = :b_local AND DT_INICIAL <= :b_dfin"
    " AND IFNULL(DT_FINAL, :b_dini) >= :b_dini";

// The working days from ini to fim by DBF_GETDIASUTEIS; 0 when it fails. A count the run has
// already read is taken from the month data (a failure is not kept: it is asked again).
int DiasUteisEntre(ContextoCalculo *ctx, int ini, int fim, char sabado) {
    std::vector<DiasUteisLidos> *lidos = ctx->stDadosMes ? &ctx->stDadosMes->diasUteis : nullptr;
    if (lidos)
        for (const DiasUteisLidos &d : *lidos)
            if (d.ini == ini && d.fim == fim && d.sabado == sabado) return d.dias;
    int dias = 0;
    if (!SqlSeleciona(kSqlDiasUteis,
                      {ConverteDataStr(ini), ConverteDataStr(fim), Entrada::Caractere(sabado)},
                      {&dias}))
        return 0;
    if (lidos && lidos->size() < kDiasUteisGuardados) {
        DiasUteisLidos d;
        d.ini = ini;
        d.fim = fim;
        d.sabado = sabado;
        d.dias = dias;
        lidos->push_back(d);
    }
    return dias;
}

// DIASUTEIS(start, end, Saturday flag): start 0 the competence; end 0 the competence month's
// last day; a competence YYYYMM is its first day, as the start and as the end.
int DiasUteis(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[0] <= 0 ? ctx->competencia : AmpliaDataInicio(a.arg_inteiros[0]);
    int fim = a.arg_inteiros[1] <= 0 ? FimCompetencia(ctx) : AmpliaDataInicio(a.arg_inteiros[1]);
    if (!VerificaData(ini) || !VerificaData(fim)) return 0;
    return DiasUteisEntre(ctx, ini, fim, FlagArgumento(a.arg_alfanums[2], kSabadoUtilPadrao));
}

// DIASUTEISCALC30(date, Saturday flag): from the date to the 30th day of its month counted from
// the month's first (into March for February).
int DiasUteisCalc30(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = AmpliaDataInicio(a.arg_inteiros[0]);
    if (!VerificaData(ini)) return 0;
    int fim = SomaDias(ini / 100 * 100 + 1, kDiasMesComercial - 1);
    return DiasUteisEntre(ctx, ini, fim, FlagArgumento(a.arg_alfanums[1], kSabadoUtilPadrao));
}

// FERIADOSSEM(optional-holidays flag): holidays of the Monday-to-Sunday week of the
// time-clock day.
int FeriadosSem(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int dia = ctx->dataApur;
    if (!VerificaData(dia)) return 0;
    int semana = RetornaDiaSemana(dia);
    if (semana == kDomingo) semana = kDomingoFimSemana;
    int ini = SomaDias(dia, -(semana - 2)), fim = SomaDias(dia, kDomingoFimSemana - semana);
    int qtd = 0;
    if (!SqlSeleciona(
            kSqlFeriadosSemana,
            {Entrada::Caractere(FlagArgumento(a.arg_alfanums[0], kContaFacultativosPadrao)),
             ini / 10000, ConverteDataStr(ini), ConverteDataStr(fim), fim / 10000},
            {&qtd}))
        return 0;
    return qtd;
}

// DIASTRANSF(type, only the last, burden): days on transfer up to the competence month's end.
int DiasTransf(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    ChavesExecucao k = ChavesDe(ctx);
    int ultima = a.arg_inteiros[1] == kSoUltimaTransferencia ? 1 : 0;
    int dias = 0;
    if (!SqlSeleciona(kSqlDiasTransf,
                      {ConverteDataStr(FimCompetencia(ctx)), k.entidade, k.codFunc,
                       Entrada::Caractere(FlagArgumento(a.arg_alfanums[0], kTodos)),
                       Entrada::Caractere(FlagArgumento(a.arg_alfanums[2], kTodos)), ultima},
                      {&dias}))
        return 0;
    return dias;
}

// LOCAISTRABFUNC(start, end, workplace, ...): 1 at the first of the workplaces (up to a 0)
// where the employee was in the period.
int LocaisTrabFunc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[0], fim = a.arg_inteiros[1];
    if (!VerificaData(ini) || !VerificaData(fim)) return 0;
    ChavesExecucao k = ChavesDe(ctx);
    std::string txtIni = ConverteDataStr(ini), txtFim = ConverteDataStr(fim);
    for (int i = kPrimeiroLocal; i < kMaxArgsChamada && a.arg_inteiros[i] != 0; ++i) {
        int achou = 0;
        if (SqlSeleciona(kSqlNoLocal, {k.entidade, k.codFunc, a.arg_inteiros[i], txtFim, txtIni},
                         {&achou}) &&
            achou == 1)
            return 1;
    }
    return 0;
}

// DIASLOCAISTRABFUNC(start, end, workplace, working-days flag, Saturday flag): the working days
// (flag 'S') or the calendar days of the employee's stays in the workplace within the period.
int DiasLocaisTrabFunc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[0], fim = a.arg_inteiros[1];
    if (!VerificaData(ini) || !VerificaData(fim)) return 0;
    ChavesExecucao k = ChavesDe(ctx);
    int uteis = 0, corridos = 0;
    if (!SqlSeleciona(kSqlDiasNoLocal,
                      {ConverteDataStr(ini), ConverteDataStr(fim),
                       Entrada::Caractere(FlagArgumento(a.arg_alfanums[4], kSabadoUtilPadrao)),
                       k.entidade, k.codFunc, a.arg_inteiros[2]},
                      {&uteis, &corridos}))
        return 0;
    return FlagArgumento(a.arg_alfanums[3], ' ') == FLAG_SIM ? uteis : corridos;
}

const EntradaFuncao kFuncoes[] = {
    {COD_DIASUTEIS, DiasUteis},           {COD_DIASUTEISCALC30, DiasUteisCalc30},
    {COD_FERIADOSSEM, FeriadosSem},       {COD_DIASTRANSF, DiasTransf},
    {COD_LOCAISTRABFUNC, LocaisTrabFunc}, {COD_DIASLOCAISTRABFUNC, DiasLocaisTrabFunc},
};

}  // namespace

TabelaFuncoes FuncoesDiasUteis() {
    return Tabela(kFuncoes);
}
