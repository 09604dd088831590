// VALOR built-ins reading vacation figures: the bases and event values of the monthly vacation
// runs of the vacation being calculated (VALORBASEFER, VALORREFFER, VALORCALFER), the bases and
// calculated values kept per acquisition period (VALORBASEPERFER, VALORCALPERFER), the vacation
// balance of a period (NUMDIASSALDOFERIAS) and the income-tax base of earlier vacations enjoyed
// in the month (BASEIRRFFERIASANT).
//
// Every statement is a constant text with host variables; a date goes in as 'YYYY-MM-DD'. A
// refused call, a failed statement or no row gives 0.0.
#include "builtins/familias.h"

#include "builtins/bases_outros_contratos.h"
#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/outros_processamentos.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <string>
#include <vector>

namespace {

#define T9_DO_MES_FERIAS                                                                     \
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC = 80" \
    " AND I_COMPETENCIAS = :b_cptferias AND I_PROCESSAMENTOS = :b_procferias"
const char kSqlBaseFer[] =
    "SELECT IFNULL(SUM(VLR_BASE), 0) FROM VIZIVARI.BASES_CALC" T9_DO_MES_FERIAS
    " AND I_TIPOS_BASES = :b_auxsql";
const char kSqlRefFer[] = "SELECT IFNULL(SUM(VLR_INF), 0) FROM VIZIVARI.MOVIMENTOS" T9_DO_MES_FERIAS
                          " AND I_EVENTOS = :b_auxsql";
const char kSqlCalFer[] =
    "SELECT IFNULL(SUM(VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS" T9_DO_MES_FERIAS
    " AND I_EVENTOS = :b_auxsql";
#undef T9_DO_MES_FERIAS

#define T9_BASE_PERIODO                                                                \
    "SELECT IFNULL(SUM(VLR_BASE), 0) FROM VIZIVARI.BASES_CALC_PERIODOS_FERIAS BPERFER" \
    " WHERE BPERFER.I_ENTIDADES = :b_entidade AND BPERFER.I_COMPETENCIAS = :b_cpt"     \
    " AND BPERFER.I_FUNCIONARIOS = :b_codfunc AND BPERFER.I_TIPOS_BASES = :b_base"     \
    " AND BPERFER.I_PERIODOS = :b_periodo AND "
const char kSqlBasePeriodoAte[] =
    T9_BASE_PERIODO "BPERFER.I_TIPOS_PROC = :b_tipoproc AND BPERFER.I_PROCESSAMENTOS <= :b_codproc";
const char kSqlBasePeriodoAntes[] =
    T9_BASE_PERIODO "BPERFER.I_TIPOS_PROC = :b_tipoproc AND BPERFER.I_PROCESSAMENTOS < :b_codproc";
const char kSqlBasePeriodoTipos[] =
    T9_BASE_PERIODO "BPERFER.I_TIPOS_PROC IN (:b_tipoproc, :b_tpro)";
#undef T9_BASE_PERIODO

#define T9_CAL_PERIODO                                                                      \
    "SELECT IFNULL(SUM(VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS_PERIODOS_FERIAS"              \
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"                      \
    " AND I_EVENTOS = :b_evento AND I_TIPOS_PROC = :b_tipoproc AND I_COMPETENCIAS = :b_cpt" \
    " AND I_PERIODOS = :b_periodo"
const char kSqlCalPeriodo[] = T9_CAL_PERIODO;
const char kSqlCalPeriodoAntes[] = T9_CAL_PERIODO " AND I_PROCESSAMENTOS < :b_codproc";
#undef T9_CAL_PERIODO

// The day before the employee's termination in the competence month that is not cancelled;
// MAX keeps it one row when two terminations fall in the month (the later one), and the outer
// select gives no row when there is none.
const char kSqlVesperaRescisao[] =
    "SELECT VESPERA FROM (SELECT MAX(date(DT_RESCISAO, '-1 day')) AS VESPERA"
    " FROM VIZIVARI.RESCISOES WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND date(DT_RESCISAO, 'start of month') = :b_cptproc AND DT_CANC_RESC IS NULL)"
    " WHERE VESPERA IS NOT NULL";

const char kSqlSaldoFerias[] =
    "SELECT DBF_GETSALDOFERIAS(:b_entidade, :b_codfunc, :b_codiper, 'P', :b_dataref,"
    " :b_tipolancfer)";

constexpr int kMaxPeriodoFerias = 98;  // periods a formula may ask for (rows of basesCalc)

// The n-th month (1-based) of the vacation being calculated, as 'YYYY-MM-DD' and its
// processing; false when the vacation has no such month.
bool MesFerias(const ContextoCalculo *ctx, int n, std::string *cpt, int *proc) {
    const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    if (n < 1 || n > f.meses_fer || n > kMesesFerias) return false;
    *cpt = ConverteDataStr(f.comp_fer[n - 1]);
    *proc = f.procFer[n - 1];
    return true;
}

// VALORBASEFER(base, month n): base of the n-th monthly vacation run.
double ValorBaseFer(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int base = a.arg_inteiros[0];
    std::string cpt;
    int proc = 0;
    if (!ExisteBase(base) || !MesFerias(ctx, a.arg_inteiros[1], &cpt, &proc)) return 0.0;
    return SqlNumero(kSqlBaseFer, {ctx->entidade, ctx->stFun->i_funcionarios, cpt, proc, base});
}

// VALORREFFER and VALORCALFER(event, month n): informed or calculated value of the event in
// the n-th monthly vacation run.
double ValorEventoFer(ContextoCalculo *ctx, const ArgumentosChamada &a, const char *sql) {
    const int evento = a.arg_inteiros[0];
    std::string cpt;
    int proc = 0;
    if (!ExisteCodigo(ctx, evento) || !MesFerias(ctx, a.arg_inteiros[1], &cpt, &proc)) return 0.0;
    return SqlNumero(sql, {ctx->entidade, ctx->stFun->i_funcionarios, cpt, proc, evento});
}

double ValorRefFer(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return ValorEventoFer(ctx, a, kSqlRefFer);
}

double ValorCalFer(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return ValorEventoFer(ctx, a, kSqlCalFer);
}

// BASEIRRFFERIASANT(all contracts): income-tax base of earlier vacations enjoyed in the month.
double BaseIrrfFeriasAnt(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return RetornaBaseIrrfFeriasMes(ctx, a.arg_inteiros[0]);
}

// A competence argument: 0 the run's, above 9,999,999 a date taken as its month, otherwise
// YYYYMM. False for an invalid date.
bool Competencia(const ContextoCalculo *ctx, int arg, int *cpt) {
    if (arg == 0) {
        *cpt = ctx->competencia;
        return true;
    }
    int d = AmpliaDataInicio(arg);
    if (!VerificaData(d)) return false;
    *cpt = MontaData(RetornaAno(d), RetornaMes(d), 1);
    return true;
}

// The stored bases of a period of one contract, by the key asked.
double BasePeriodoGravada(ContextoCalculo *ctx, int contrato, int periodo, int base, int tipo,
                          const std::string &cpt, int tpro, int outros) {
    const bool mesmoTipo = tipo == ctx->tipoProc, mesmaCpt = cpt == ctx->cptProc;
    if (tipo == TIPO_PROC_COMPLEMENTAR ||
        (ctx->modoExec != MODO_EXEC_NORMAL && mesmaCpt && mesmoTipo)) {
        const bool ate = outros != 0 || (tipo == TIPO_PROC_COMPLEMENTAR && !mesmoTipo && !mesmaCpt);
        return SqlNumero(ate ? kSqlBasePeriodoAte : kSqlBasePeriodoAntes,
                         {ctx->entidade, cpt, contrato, base, periodo, tipo, ctx->codProc});
    }
    return SqlNumero(kSqlBasePeriodoTipos,
                     {ctx->entidade, cpt, contrato, base, periodo, tipo, tpro});
}

// VALORBASEPERFER(period, base, process type, competence, other contracts, not monthly): the
// base of an acquisition period, the run's own when the call asks for nothing else (the base
// then marked read by the event), else the stored bases, over the contracts whose main
// contract is the employee when asked.
double ValorBasePerFer(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int periodo = a.arg_inteiros[0], base = a.arg_inteiros[1];
    const int outros = a.arg_inteiros[4], naoMensal = a.arg_inteiros[5];
    if (periodo < 1 || periodo > kMaxPeriodoFerias || !ExisteBase(base)) return 0.0;
    int tipo = a.arg_inteiros[2], proc = 0, competencia = 0;
    if (tipo == 0) {
        tipo = ctx->tipoProc;
        proc = ctx->codProc;
    }
    if (!Competencia(ctx, a.arg_inteiros[3], &competencia)) return 0.0;
    if (tipo == ctx->tipoProc && competencia == ctx->competencia && proc == ctx->codProc &&
        outros == 0) {
        MarcaBaseUsada(ctx, base);
        return ctx->basesCalc[periodo][base];
    }
    const std::string cpt = ConverteDataStr(competencia);
    const int tpro = outros != 0 ? SegundoTipoBases(ctx, tipo, cpt.c_str(), naoMensal) : 0;
    if (outros == 0)
        return BasePeriodoGravada(ctx, ctx->stFun->i_funcionarios, periodo, base, tipo, cpt, tpro,
                                  outros);
    double total = 0.0;
    for (int contrato : ContratosDoPrincipal(ctx, ctx->stFun->i_funcionarios, competencia))
        total += BasePeriodoGravada(ctx, contrato, periodo, base, tipo, cpt, tpro, outros);
    return total;
}

// VALORCALPERFER(period, event, process type, competence): the calculated value of an event
// for an acquisition period, from the run's vacation-period movements when the call names the
// run itself, else from the stored ones.
double ValorCalPerFer(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int periodo = a.arg_inteiros[0], evento = a.arg_inteiros[1];
    const int tipo = a.arg_inteiros[2];
    if (periodo == 0 || !ExisteCodigo(ctx, evento)) return 0.0;
    if (tipo == 0 && a.arg_inteiros[3] == 0) {
        for (const MovPeriodoFerias &m : ctx->stMovPerFer)
            if (m.i_eventos == evento && m.i_periodos == periodo) return m.vlr_calc;
        return 0.0;
    }
    int competencia = 0;
    if (!Competencia(ctx, a.arg_inteiros[3], &competencia)) return 0.0;
    const std::string cpt = ConverteDataStr(competencia);
    const int codFunc = ctx->stFun->i_funcionarios;
    if (ctx->modoExec != MODO_EXEC_NORMAL && competencia == ctx->competencia &&
        tipo == ctx->tipoProc)
        return SqlNumero(kSqlCalPeriodoAntes,
                         {ctx->entidade, codFunc, evento, tipo, cpt, periodo, ctx->codProc});
    return SqlNumero(kSqlCalPeriodo, {ctx->entidade, codFunc, evento, tipo, cpt, periodo});
}

// The reference date of a vacation balance: the day before a termination of the month, else
// the date argument (below 1 none, YYYYMM the month's last day). False for an invalid date.
bool DataReferenciaSaldo(ContextoCalculo *ctx, int arg, std::string *data, bool *tem) {
    std::string vespera;
    if (SqlSeleciona(kSqlVesperaRescisao, {ctx->entidade, ctx->stFun->i_funcionarios, ctx->cptProc},
                     {&vespera})) {
        *data = vespera;
        *tem = true;
        return true;
    }
    if (sqlca.sqlcode != SQLE_NOTFOUND) return false;
    *tem = arg >= 1;
    if (!*tem) return true;
    int d = AmpliaDataFim(arg);
    if (!VerificaData(d)) return false;
    *data = ConverteDataStr(d);
    return true;
}

// NUMDIASSALDOFERIAS(period, date, kind of entry): the balance of vacation days of a period;
// 0.0 in a vacation run and in a run that carries a termination.
double NumDiasSaldoFerias(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    if (ctx->tipoProc == TIPO_PROC_FERIAS || ctx->stResc->dadres->rescisao != 0) return 0.0;
    std::string data;
    bool tem = false;
    if (!DataReferenciaSaldo(ctx, a.arg_inteiros[1], &data, &tem)) return 0.0;
    return SqlNumero(kSqlSaldoFerias, {ctx->entidade, ctx->stFun->i_funcionarios, a.arg_inteiros[0],
                                       tem ? Entrada(data) : Entrada::Nulo(), a.arg_inteiros[2]});
}

const EntradaFuncao kFuncoes[] = {
    {COD_VALORBASEFER, ValorBaseFer},       {COD_VALORREFFER, ValorRefFer},
    {COD_VALORCALFER, ValorCalFer},         {COD_BASEIRRFFERIASANT, BaseIrrfFeriasAnt},
    {COD_VALORBASEPERFER, ValorBasePerFer}, {COD_NUMDIASSALDOFERIAS, NumDiasSaldoFerias},
    {COD_VALORCALPERFER, ValorCalPerFer},
};

}  // namespace

TabelaFuncoes FuncoesValoresFerias() {
    return Tabela(kFuncoes);
}
