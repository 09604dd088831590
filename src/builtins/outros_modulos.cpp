// VALOR built-ins over what other modules of the application keep: the employee's own
// retirement or pension calculation, the bases declared by other employers, the
// hour-compensation bank, travel allowances, courses taken, the maternity share of a
// 13th-salary amount and the service tax on salary.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The employee's latest process of the kind (a retirement, or a death pension: SUB_TIPO '7'),
// by its key: one row at most.
const char kSqlProcessoAposPens[] =
    "SELECT I_PROCESSOS, INTEG_PROPORC, IFNULL(PERC_PROP, 0) FROM VIZIVARI.APOSENT_PENSOES"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND TIPO_PROCESSOS = :b_tipo_proc AND I_PROCESSOS = (SELECT MAX(A.I_PROCESSOS) FROM"
    " VIZIVARI.APOSENT_PENSOES A WHERE A.I_ENTIDADES = :b_entidade AND A.I_FUNCIONARIOS ="
    " :b_codfunc AND A.TIPO_PROCESSOS = :b_tipo_proc AND (A.TIPO_PROCESSOS = 'A' OR"
    " (A.TIPO_PROCESSOS = 'P' AND A.SUB_TIPO = '7')))";
// The process's amount at its latest competence not after the run's: the informed values
// (:b_tipo_valor 1) or the calculated ones, of one event or of all (discounts subtracting).
const char kSqlValorAposPens[] =
    "SELECT IFNULL(SUM(CASE WHEN :b_evento = 0 AND E.TIPO_PD <> 'P' THEN -1 ELSE 1 END *"
    " CASE WHEN :b_tipo_valor = 1 THEN C.VLR_INF ELSE C.VALOR END), 0) FROM VIZIVARI.EVENTOS E"
    " JOIN VIZIVARI.CALC_APOS_PENS C ON C.I_EVENTOS = E.I_EVENTOS WHERE C.I_ENTIDADES ="
    " :b_entidade AND C.I_FUNCIONARIOS = :b_codfunc AND C.TIPO_PROCESSOS = :b_tipo_proc"
    " AND C.I_PROCESSOS = :b_processo AND (C.I_EVENTOS = :b_evento OR :b_evento = 0)"
    " AND C.I_COMPETENCIAS = (SELECT MAX(C2.I_COMPETENCIAS) FROM VIZIVARI.CALC_APOS_PENS C2"
    " WHERE C2.I_ENTIDADES = C.I_ENTIDADES AND C2.I_FUNCIONARIOS = C.I_FUNCIONARIOS"
    " AND C2.TIPO_PROCESSOS = C.TIPO_PROCESSOS AND C2.I_PROCESSOS = C.I_PROCESSOS"
    " AND C2.I_COMPETENCIAS <= :b_cptproc)";

// Process type and employer NULL when not asked for.
const char kSqlBasesOutrEmpr[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETBASESOUTREMPR(:b_tipobase, :b_tiporet, :b_pessoa,"
    " :b_cptproc, :b_tipoproc, :b_pessoajur, :b_entidade, :b_ordcalcfunc), 0) FROM"
    " VIZIVARI.DUMMY";
const char kSqlAbonoCompens[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETABONOCOMPENSACAO(:b_auxsql, :b_entidade, :b_codfunc,"
    " :b_cptproc, :b_todosLanctos, :b_percentH), 0) FROM VIZIVARI.DUMMY";
const char kSqlSaldoCompens[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETSALDOCOMPENSACAO(:b_entidade, :b_codfunc, :b_auxsql), 0)"
    " FROM VIZIVARI.DUMMY";

// The travel allowances granted in the range, of the type (0 any): their number (value kind
// 1), their values (2) or their amounts (any other).
const char kSqlDiarias[] =
    "SELECT CASE :b_valor_diaria WHEN 1 THEN IFNULL(SUM(I.NUM_DIARIAS), 0.)"
    " WHEN 2 THEN IFNULL(SUM(I.VLR_DIARIA), 0.) ELSE IFNULL(SUM(I.NUM_DIARIAS * I.VLR_DIARIA),"
    " 0.) END FROM VIZIVARI.DIARIAS D JOIN VIZIVARI.ITENS_DIARIAS I ON I.I_ENTIDADES ="
    " D.I_ENTIDADES AND I.I_FUNCIONARIOS = D.I_FUNCIONARIOS AND I.I_DIARIAS = D.I_DIARIAS"
    " WHERE D.I_ENTIDADES = :b_entidade AND D.I_FUNCIONARIOS = :b_codfunc"
    " AND DATE(D.DT_CONCESSAO) BETWEEN :b_dtini AND :b_dtfim"
    " AND (I.I_TIPOS_DIARIAS = :b_tipo_diaria OR :b_tipo_diaria = 0)";

// The workload of the person's courses in the range: the course's at an institution, else the
// planned course's. A course without institution never matches the institution condition.
const char kSqlHorasCurso[] =
    "SELECT IFNULL(SUM(CASE WHEN CP.I_INSTITUICOES IS NOT NULL THEN C.CARGA_HORARIA ELSE"
    " (SELECT PC.CARGA_HORARIA FROM VIZIVARI.PLANEJ_CURSOS PC WHERE PC.I_ENTIDADES ="
    " CP.I_ENTIDADES AND PC.I_PLANEJ_CURSOS = CP.I_PLANEJ_CURSOS) END), 0)"
    " FROM VIZIVARI.CURSOS_PESSOAS CP JOIN VIZIVARI.CURSOS C ON C.I_CURSOS = CP.I_CURSOS"
    " WHERE CP.I_PESSOAS = :b_codfunc AND CP.DT_INICIAL <= :b_dtfim AND CP.DT_FINAL >= :b_dtini"
    " AND (CASE WHEN :b_aperfeic = 'X' THEN 1 ELSE C.APERFEICOAMENTO = :b_aperfeic END)"
    " AND (CASE WHEN :b_auxsql = 0 THEN CP.I_INSTITUICOES = CP.I_INSTITUICOES"
    " ELSE CP.I_INSTITUICOES = :b_auxsql END)";

// The maternity-type leaves of the 13th-salary deduction: their days in the window, the start
// of the latest one, the employee's leave of termination (class 8 from a termination's day
// that was not cancelled) and, for a leave of the years of the old rule, its benefit request.
const char kSqlDiasLicencaMat[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, :b_dtini, :b_dtfim,"
    " 'N', 'S', :b_classif), 0) FROM VIZIVARI.DUMMY";
const char kSqlUltimaLicencaMat[] =
    "SELECT IFNULL(MAX(A.DT_AFASTAMENTO), DATE(:b_cptproc)) FROM VIZIVARI.AFASTAMENTOS A"
    " JOIN VIZIVARI.TIPOS_AFAST T ON T.I_TIPOS_AFAST = A.I_TIPOS_AFAST"
    " WHERE A.I_ENTIDADES = :b_entidade AND A.I_FUNCIONARIOS = :b_codfunc"
    " AND (T.CLASSIF = 5 OR T.CLASSIF = 16 OR T.CLASSIF = 17) AND A.DT_AFASTAMENTO <= :b_dtfim";
const char kSqlAfastRescisao[] =
    "SELECT IFNULL(MAX(A.DT_AFASTAMENTO), DATE('1900-01-01')) FROM VIZIVARI.AFASTAMENTOS A"
    " JOIN VIZIVARI.TIPOS_AFAST T ON T.I_TIPOS_AFAST = A.I_TIPOS_AFAST"
    " WHERE A.I_ENTIDADES = :b_entidade AND A.I_FUNCIONARIOS = :b_codfunc AND T.CLASSIF = 8"
    " AND A.DT_AFASTAMENTO <= :b_dtfim AND EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES R"
    " WHERE R.I_ENTIDADES = A.I_ENTIDADES AND R.I_FUNCIONARIOS = A.I_FUNCIONARIOS"
    " AND R.DT_RESCISAO = A.DT_AFASTAMENTO AND R.DT_CANC_RESC IS NULL)";
// The leave of that day, by its key: one row at most.
const char kSqlRequerimento[] =
    "SELECT IFNULL(REQ_BENEF, ' '), IFNULL(COMP_COMUNIC, DATE('1900-01-01'))"
    " FROM VIZIVARI.AFASTAMENTOS WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS ="
    " :b_codfunc AND DT_AFASTAMENTO = :b_dtafast";

// The salary changes of the range that deduct the service tax, at their own rate or the
// event's.
const char kSqlIss[] =
    "SELECT IFNULL(SUM(HIST_SALARIAIS.SALARIO * (CASE WHEN IFNULL(HIST_SALARIAIS.ALIQ_ISS, 0) > 0"
    " THEN HIST_SALARIAIS.ALIQ_ISS ELSE :b_taxaeve END) / 100), 0) FROM VIZIVARI.HIST_SALARIAIS"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND IFNULL(DEDUZ_ISS, 'N') = 'S' AND DT_ALTERACOES BETWEEN :b_dtini AND :b_dtfim";

enum IntegralProporcional { PROCESSO_INTEGRAL = 'I', PROCESSO_PROPORCIONAL = 'P' };
constexpr int kValorInformado = 1;
constexpr int kRetornoBases = 1;   // BASESOUTREMPR's return kind that orders nothing
constexpr int kSemOrdem = 999999;  // every contract's order
// The kinds of the compensation bank that take no percentage.
constexpr int kAbonoSaldoCredor = 1, kAbonoSaldoDevedor = 3;
constexpr char kAperfeicoamentoQualquer = 'X';
// Classes of the maternity-type leaves, and the bounds of the deduction.
constexpr int kClassesLicencaMat[] = {AFAST_LICENCA_MATERNIDADE, AFAST_PRORROG_LICMAT,
                                      AFAST_ABORTO};
constexpr int kMaxDiasLicencaMat = 360;
constexpr int kInicioDeducao = 19981001;                   // the deduction exists from October 1998
constexpr int kInicioContribuintesIndividuais = 20030401;  // categories 13 and 15 from April 2003
constexpr int kInicioRegraAntiga = 19991201, kFimRegraAntiga = 20030831;
constexpr int kDeducaoFundo = 1;  // the kind of the assistance funds' deduction

// A date YYYYMMDD as "YYYY-MM-DD", whatever it holds (no validation).
std::string TextoDataSemValidar(int data) {
    char txt[24];
    std::snprintf(txt, sizeof txt, "%04d-%02d-%02d", data / 10000, data / 100 % 100, data % 100);
    return txt;
}

// VENCAPOSPENS(kind, value kind [, event]): the amount of the employee's latest retirement
// ('A') or death-pension ('P') process at its latest competence not after the run's: the
// informed values (value kind 1) or the calculated ones, of the event or of all (discounts
// subtracting); a proportional process pays its percentage of the calculated amount. 0.0 when
// the amount is not above 0.
double VencAposPens(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    const char tipo = a.arg_alfanums[0][0];
    const int tipoValor = a.arg_inteiros[1], evento = a.arg_inteiros[2];
    int processo = 0;
    char integral = PROCESSO_INTEGRAL;
    double perc = 0.0;
    if (!SqlSeleciona(kSqlProcessoAposPens, {k.entidade, k.codFunc, Entrada::Caractere(tipo)},
                      {&processo, Saida::Caractere(&integral), &perc}))
        return 0.0;
    const double valor = SqlNumero(
        kSqlValorAposPens,
        {evento, tipoValor, k.entidade, k.codFunc, Entrada::Caractere(tipo), processo, k.cptProc});
    if (!(valor > 0.0)) return 0.0;
    if (integral == PROCESSO_PROPORCIONAL && perc > 0.0 && tipoValor != kValorInformado)
        return ArredondaBanco(valor * perc / 100.0, 2);
    return valor;
}

// BASESOUTREMPR(kind of base, return kind, competence [, process type [, employer]]): what the
// person's other employers declared for the competence (no default: 0.0 without one); the
// employer counts only with a process type.
double BasesOutrEmpr(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int cpt = PrimeiroDiaCompetencia(a.arg_inteiros[2]);
    if (!VerificaData(cpt)) return 0.0;
    const DadosFuncionario &f = *ctx->stFun;
    const int tipoRet = a.arg_inteiros[1], tipoProc = a.arg_inteiros[3],
              empregador = a.arg_inteiros[4];
    const int ordem = tipoRet != kRetornoBases ? f.ordcalc_func : kSemOrdem;
    return SqlNumero(
        kSqlBasesOutrEmpr,
        {a.arg_inteiros[0], tipoRet, f.i_pessoas, ConverteDataStr(cpt),
         tipoProc ? Entrada(tipoProc) : Entrada::Nulo(),
         tipoProc && empregador ? Entrada(empregador) : Entrada::Nulo(), ctx->entidade, ordem});
}

// ABONOCOMPENS(kind [, all entries [, percentage]]): the hours the run's payroll settles from
// the employee's compensation bank; the percentage counts only for kinds other than 1 and 3,
// and only above 0.
double AbonoCompens(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    const int tipo = a.arg_inteiros[0];
    const char todos = FlagArgumento(a.arg_alfanums[1], FLAG_NAO);
    int perc = a.arg_inteiros[2];
    if (tipo == kAbonoSaldoCredor || tipo == kAbonoSaldoDevedor || perc < 0) perc = 0;
    return SqlNumero(kSqlAbonoCompens,
                     {tipo, k.entidade, k.codFunc, k.cptProc, Entrada::Caractere(todos),
                      perc ? Entrada(perc) : Entrada::Nulo()});
}

// SALDOCOMPENS([kind]): the balance of the employee's compensation bank.
double SaldoCompens(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    return SqlNumero(kSqlSaldoCompens, {k.entidade, k.codFunc, a.arg_inteiros[0]});
}

// DIARIAS(first, last [, value kind [, type]]): the travel allowances granted from the first
// date to the last, taken as written.
double Diarias(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    return SqlNumero(kSqlDiarias, {a.arg_inteiros[2], k.entidade, k.codFunc,
                                   TextoDataSemValidar(a.arg_inteiros[0]),
                                   TextoDataSemValidar(a.arg_inteiros[1]), a.arg_inteiros[3]});
}

// HORASCURSO(first, last [, improvement [, institution]]): the workload of the courses the
// employee's person took in the range, only improvement courses or only others ('S', 'N';
// 'X' or empty any), at the institution (0: at any, which leaves out the courses without one).
double HorasCurso(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int ini = a.arg_inteiros[0], fim = a.arg_inteiros[1];
    if (!VerificaData(ini) || !VerificaData(fim)) return 0.0;
    const char aperfeic = FlagArgumento(a.arg_alfanums[2], kAperfeicoamentoQualquer);
    return SqlNumero(kSqlHorasCurso,
                     {ctx->stFun->i_pessoas, ConverteDataStr(fim), ConverteDataStr(ini),
                      Entrada::Caractere(aperfeic), a.arg_inteiros[3]});
}

// Whether the employee's contributions allow the maternity deduction of the kind.
bool DeduzLicencaMat(const ContextoCalculo *ctx, int tipo) {
    const DadosFuncionario &f = *ctx->stFun;
    if (tipo == kDeducaoFundo) return f.fundo_prev != FLAG_NAO || f.fundo_financ != FLAG_NAO;
    if (ctx->competencia < kInicioDeducao || f.prev_federal == FLAG_NAO) return false;
    const bool individual = f.categoria_sefip == 13 || f.categoria_sefip == 15;
    return !(f.prev_federal == FLAG_SIM && individual &&
             ctx->competencia < kInicioContribuintesIndividuais);
}

// The end of the deduction's window: the year's last day, or the termination's last worked day
// (the termination day when it was worked, else the day before).
int FimJanelaLicencaMat(const ContextoCalculo *ctx) {
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    if (r.rescisao <= 0) return MontaData(ctx->anoProc, 12, 31);
    return r.trab_dia_resc == FLAG_NAO ? SomaDias(r.dt_rescisao, -1) : r.dt_rescisao;
}

// DEDUCAUXMAT13(amount, months [, kind]): the share of a 13th-salary amount of the months the
// employee spent on maternity-type leave in the year: days * amount / 30 (31 for daily and
// hourly paid) / months, the days capped at months * 30 (all of them after a termination by
// leave). 0.0 for an amount below a cent, months outside 1..12, a man, contributions that
// allow no deduction, no such leave, or a leave of the old rule whose benefit was requested.
double DeducAuxMat13(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const double valor = a.arg_decimais[0];
    const int meses = a.arg_inteiros[1], tipo = a.arg_inteiros[2];
    const DadosFuncionario &f = *ctx->stFun;
    if (!(valor >= 0.01) || meses < 1 || meses > 12 || f.sexo != 'F') return 0.0;
    if (!DeduzLicencaMat(ctx, tipo)) return 0.0;
    const ChavesExecucao k = ChavesDe(ctx);
    const std::string ini = ConverteDataStr(MontaData(ctx->anoProc, 1, 1));
    const std::string fim = ConverteDataStr(FimJanelaLicencaMat(ctx));
    double dias = 0.0;
    for (int classif : kClassesLicencaMat)
        dias += SqlNumero(kSqlDiasLicencaMat, {k.entidade, k.codFunc, ini, fim, classif});
    dias = std::min(dias, static_cast<double>(kMaxDiasLicencaMat));
    if (!(dias > 0.0)) return 0.0;
    char ultima[11] = {}, rescisao[11] = {};
    if (!SqlSeleciona(kSqlUltimaLicencaMat, {k.cptProc, k.entidade, k.codFunc, fim}, {ultima}))
        ConverteDataStr(ctx->competencia).copy(ultima, 10);
    if (SqlSeleciona(kSqlAfastRescisao, {k.entidade, k.codFunc, fim}, {rescisao}) &&
        ConverteStrData(rescisao) != kDataNula)
        dias = meses * 30.0;
    dias = std::min(dias, meses * 30.0);
    const double divisor = f.categoria == 'H' || f.categoria == 'D' ? 31.0 : 30.0;
    const int dataUltima = ConverteStrData(ultima);
    if (dataUltima >= kInicioRegraAntiga && dataUltima <= kFimRegraAntiga) {
        char requerido = ' ';
        char comunicacao[11] = {};
        if (!SqlSeleciona(kSqlRequerimento, {k.entidade, k.codFunc, ultima},
                          {Saida::Caractere(&requerido), comunicacao}) ||
            requerido != FLAG_NAO || ConverteStrData(comunicacao) > ConverteStrData(fim.c_str()))
            return 0.0;
    }
    return dias * valor / divisor / meses;
}

// CALCULARISS([first [, last]]): the service tax of the salary changes from the first date
// (the competence by default; a year and month its first day) to the last (the competence's
// last day by default; a year and month its last day) that deduct it, at their rate or the
// rate of the event being calculated. 0.0 for an invalid date.
double CalcularIss(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[0], fim = a.arg_inteiros[1];
    ini = ini < 1 ? ctx->competencia : AmpliaDataInicio(ini);
    fim = fim < 1 ? FimCompetencia(ctx) : AmpliaDataFim(fim);
    if (!VerificaData(ini) || !VerificaData(fim)) return 0.0;
    const int evento = EventoAtual(ctx);
    const DadosEvento *ev = ExisteCodigo(ctx, evento) ? ctx->stEve[evento].get() : nullptr;
    const ChavesExecucao k = ChavesDe(ctx);
    return SqlNumero(
        kSqlIss, {ev ? ev->taxaEve : 0.0, k.entidade, k.codFunc,
                  ConverteDataStr(ini) + " 00:00:00.000", ConverteDataStr(fim) + " 23:59:59.999"});
}

const EntradaFuncao kFuncoes[] = {
    {COD_VENCAPOSPENS, VencAposPens},
    {COD_BASESOUTREMPR, BasesOutrEmpr},
    {COD_ABONOCOMPENS, AbonoCompens},
    {COD_SALDOCOMPENS, SaldoCompens},
    {COD_DIARIAS, Diarias},
    {COD_HORASCURSO, HorasCurso},
    {COD_DEDUCAUXMAT13, DeducAuxMat13},
    {COD_CALCULARISS, CalcularIss},
};

}  // namespace

TabelaFuncoes FuncoesOutrosModulos() {
    return Tabela(kFuncoes);
}
