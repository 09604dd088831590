// INTEIRO built-ins of the current employee's absences and leave: days, working days and
// months of absence of listed classifications or absence types in a window (through the
// absence counts of calculation/contagem_afastamentos.h), the same on a 30-day month for
// monthly employees, the start of a classification's absence, the absence situation on a day,
// the absence days owed against an acquisition period and the premium leave's bonus days.
//
// Every statement is a constant text with host variables; a date goes in as 'YYYY-MM-DD'.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contagem_afastamentos.h"
#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "db/comandos.h"

#include <string>

namespace {

// The first position of the code list, by function.
constexpr int kCodigosDias = 3;          // DIASAFAST, MESESAFAST
constexpr int kCodigosDiasUteis = 4;     // DIASUTEISAFAST
constexpr int kCodigosCalc30 = 2;        // DIASAFASTCALC30
constexpr int kCodigosUteisCalc30 = 3;   // DIASUTEISAFASTCALC30
constexpr int kListaClassificacoes = 1;  // the list's kind: classifications, else types
constexpr char kSabadoUtilPadrao = FLAG_SIM;
constexpr int kDiasMes30 = 30;
// DBF_GETSITUACAO's answer while a termination holds; DBF_GETTIPOAFAST's for a working day.
constexpr int kSituacaoRescindido = 9999;
constexpr int kClasseTrabalhando = 1;
// SITUACAO's flag: the question is asked for the main contract.
constexpr int kContratoPrincipal = 1;
// The ledger entries of absences deducted from an acquisition period.
constexpr int kTipoFaltasDescontadas = 4;
// A date of 0: no limit; the smallest acquisition start DESCFERFALTAS takes.
constexpr int kSemLimite = 29991231;
constexpr int kInicioMinimoPeriodo = 19000100;
constexpr char kDataNula[] = "1900-01-01";

const char kSqlDiasUteis[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIASUTEIS(:b_dini, :b_dfin, :b_sabado), 0)";
// The situation and the class on the window's first and last days.
const char kSqlSituacoes[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETSITUACAO(1, :b_entidade, :b_codfunc, :b_dini), 0),"
    " IFNULL(VIZIVARI.DBF_GETSITUACAO(1, :b_entidade, :b_codfunc, :b_dfin), 0),"
    " IFNULL(VIZIVARI.DBF_GETTIPOAFAST(1, :b_entidade, :b_codfunc, :b_dini, 'S'), 0),"
    " IFNULL(VIZIVARI.DBF_GETTIPOAFAST(1, :b_entidade, :b_codfunc, :b_dfin, 'S'), 0)";
const char kSqlDiasAfast[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, :b_dini, :b_dfin, :b_uteis,"
    " :b_sabado, :b_classif, :b_tipoafast, 'N', 'S'), 0)";
const char kSqlDataAfast[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDATAAFAST(1, :b_entidade, :b_codfunc, :b_dini, 'S'),"
    " '1900-01-01')";
const char kSqlTipoAfast[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETTIPOAFAST(1, :b_entidade, :b_codfunc, :b_data, 'S'), 0)";
// The employee's period begun on the day; two periods of the same start would both match, so
// the highest number is taken.
const char kSqlPeriodo[] =
    "SELECT I_PERIODOS FROM VIZIVARI.PERIODOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_AQUIS_INI = :b_aquisini"
    " ORDER BY I_PERIODOS DESC LIMIT 1";
const char kSqlFaltasPeriodo[] =
    "SELECT IFNULL(SUM(NUM_DIAS), 0) FROM VIZIVARI.PERIODOS_FERIAS WHERE I_ENTIDADES ="
    " :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_PERIODOS = :b_periodo"
    " AND TIPO = :b_tipo AND DT_PERIODO <= :b_data";
const char kSqlLicPremio[] =
    "SELECT IFNULL(SUM(NUM_DIAS_ABONO), 0) FROM VIZIVARI.LICENCAS_PREMIO_DISP"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND COMP_ABONO = :b_cptproc";

// The codes of the frame from position ini up to the first 0, into a list ended by 0.
struct ListaCodigos {
    int codigos[kMaxArgsChamada + 1] = {};
    ListaCodigos(const ArgumentosChamada &a, int ini) {
        int n = 0;
        for (int i = ini; i < kMaxArgsChamada && a.arg_inteiros[i] != 0; ++i)
            codigos[n++] = a.arg_inteiros[i];
    }
};

// Start and end as given, both valid and in order.
bool JanelaValida(int ini, int fim) {
    return VerificaData(ini) && VerificaData(fim) && fim >= ini;
}

char Sabado(const ArgumentosChamada &a, int pos) {
    return FlagArgumento(a.arg_alfanums[pos], kSabadoUtilPadrao);
}

// DIASAFAST(kind, start, end, codes): calendar days of absence in the window.
int DiasAfast(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[1], fim = a.arg_inteiros[2];
    if (!JanelaValida(ini, fim)) return 0;
    ListaCodigos l(a, kCodigosDias);
    return RetornaDiasAfast(ctx, a.arg_inteiros[0], ini, fim, l.codigos);
}

// MESESAFAST(kind, start, end, codes): months of the window with fewer than 15 days present.
int MesesAfast(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[1], fim = a.arg_inteiros[2];
    if (!JanelaValida(ini, fim)) return 0;
    ListaCodigos l(a, kCodigosDias);
    return RetornaMesesAfast(ctx, a.arg_inteiros[0], ini, fim, l.codigos);
}

// DIASUTEISAFAST(kind, start, end, Saturday flag, codes): working days of absence.
int DiasUteisAfast(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[1], fim = a.arg_inteiros[2];
    if (!JanelaValida(ini, fim)) return 0;
    ListaCodigos l(a, kCodigosDiasUteis);
    return RetornaDiasUteisAfast(ctx, a.arg_inteiros[0], ini, fim, Sabado(a, 3), l.codigos);
}

// The 30-day-month count of a monthly employee's absences in the month of the date, calendar
// or working days (the Saturday flag then counts).
int DiasAfastCalc30(ContextoCalculo *ctx, const ArgumentosChamada &a, bool uteis, char sabado,
                    int primeiroCodigo) {
    const int tipo = a.arg_inteiros[0];
    int ini = AmpliaDataInicio(a.arg_inteiros[1]);
    if (!VerificaData(ini)) return 0;
    const int fimMes = AmpliaDataFim(ini / 100);
    int fim = fimMes;
    const DadosFuncionario *f = ctx->stFun.get();
    if (f->categoria != 'M') return 0;
    const bool inicioMes = ini % 100 == 1 && f->dt_admissao <= ini;
    if (ini < f->dt_admissao) ini = f->dt_admissao;
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    const bool temResc = r.rescisao != 0;
    if (temResc && r.dt_rescisao < fim) fim = UltimoDiaTrabalhado(ctx);
    if (!JanelaValida(ini, fim)) return 0;

    // The month brought to 30 days while the window is the whole month.
    const int dias = fimMes % 100;
    int ajuste = 0;
    bool pendente =
        dias != kDiasMes30 && inicioMes && fim == fimMes && (!temResc || r.dt_rescisao == fimMes);
    ChavesExecucao k = ChavesDe(ctx);
    const std::string txtIni = ConverteDataStr(ini), txtFim = ConverteDataStr(fim);
    if (pendente && !uteis) ajuste = kDiasMes30 - dias;
    if (pendente && uteis) {
        int de = dias > kDiasMes30 ? fim : SomaDias(fim, 1);
        int ate = dias > kDiasMes30 ? fim : SomaDias(fim, kDiasMes30 - dias);
        int n = 0;
        if (!SqlSeleciona(kSqlDiasUteis,
                          {ConverteDataStr(de), ConverteDataStr(ate), Entrada::Caractere(sabado)},
                          {&n}))
            n = 0;
        ajuste = dias > kDiasMes30 ? -n : n;
    }
    int s1 = 0, s2 = 0, t1 = 0, t2 = 0;
    if (!SqlSeleciona(kSqlSituacoes, {k.entidade, k.codFunc, txtIni, txtFim}, {&s1, &s2, &t1, &t2}))
        s1 = s2 = t1 = t2 = 0;
    if (s2 == 0) pendente = false;
    if (t1 == kClasseTrabalhando) t1 = 0;
    if (t2 == kClasseTrabalhando) t2 = 0;

    const bool classificacoes = tipo == kListaClassificacoes;
    const char p5 = uteis ? FLAG_SIM : FLAG_NAO;
    const char p6 = uteis ? sabado : static_cast<char>(FLAG_SIM);
    int total = 0;
    for (int i = primeiroCodigo; i < kMaxArgsChamada && a.arg_inteiros[i] != 0; ++i) {
        const int codigo = a.arg_inteiros[i];
        if (pendente) {
            int classeFim = s2 == kSituacaoRescindido ? t1 : t2;
            int tipoFim = s2 == kSituacaoRescindido ? s1 : s2;
            if (codigo == (classificacoes ? classeFim : tipoFim)) {
                total += ajuste;
                pendente = false;
            }
        }
        int n = 0;
        Entrada classif = classificacoes ? Entrada(codigo) : Entrada::Nulo();
        Entrada tipoAfast = classificacoes ? Entrada::Nulo() : Entrada(codigo);
        if (SqlSeleciona(kSqlDiasAfast,
                         {k.entidade, k.codFunc, txtIni, txtFim, Entrada::Caractere(p5),
                          Entrada::Caractere(p6), classif, tipoAfast},
                         {&n}))
            total += n;
    }
    return total;
}

// DIASAFASTCALC30(kind, competence or date, codes).
int DiasAfastCalc30Corridos(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return DiasAfastCalc30(ctx, a, false, FLAG_SIM, kCodigosCalc30);
}

// DIASUTEISAFASTCALC30(kind, competence or date, Saturday flag, codes).
int DiasUteisAfastCalc30(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return DiasAfastCalc30(ctx, a, true, Sabado(a, 2), kCodigosUteisCalc30);
}

// The classifications whose first absence of the month DTAFAST answers.
bool ClasseComData(int c) {
    return (c >= 2 && c <= 7) || c == 9 || c == 11 || c == 12 || (c >= 16 && c <= 21);
}

// DTAFAST(classification, flag): the start of the month's first absence of the
// classification; for the extensions of maternity leave (16 and 21) with a flag, the start of
// the absence in force the day before it began (the leave it extends).
int DtAfast(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int c = a.arg_inteiros[0];
    if (!ClasseComData(c)) return 0;
    const int inicio = ctx->stDadosMes->dtAfast[c];
    const bool prorrogacao = c == AFAST_PRORROG_LICMAT || c == AFAST_PRORROG_LICMAT_LEI11770;
    if (!prorrogacao || a.arg_inteiros[1] == 0) return inicio;
    if (!VerificaData(inicio)) return 0;  // no such absence: nothing before it
    ChavesExecucao k = ChavesDe(ctx);
    char data[11] = {};
    if (!SqlSeleciona(kSqlDataAfast, {k.entidade, k.codFunc, ConverteDataStr(SomaDias(inicio, -1))},
                      {data}) ||
        std::string(data) == kDataNula)
        return 0;
    return ConverteStrData(data);
}

// SITUACAO(date, main-contract flag): the absence class in force on the date (0 or not given:
// the time-clock day in an occurrence formula, else the competence's last day; a competence:
// the apuration period's end in an occurrence formula, else its month's last day).
int Situacao(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const bool ocorrencia = ctx->tipoFormula == TIPO_FORMULA_OCORR;
    int data = a.arg_inteiros[0];
    if (data <= 0)
        data = ocorrencia ? ctx->dataApur : FimCompetencia(ctx);
    else if (data < 10000000)
        data = ocorrencia ? ctx->dtFinPerApur : AmpliaDataFim(data);
    if (!VerificaData(data)) return 0;
    ChavesExecucao k = ChavesDe(ctx);
    int codFunc = k.codFunc;
    if (a.arg_inteiros[1] == kContratoPrincipal) {
        codFunc = ctx->stFun->func_princ;
        if (codFunc < 1) return 0;
    }
    int classe = 0;
    if (!SqlSeleciona(kSqlTipoAfast, {k.entidade, codFunc, ConverteDataStr(data)}, {&classe}))
        return 0;
    return classe;
}

// DESCFERFALTAS(acquisition start, date): the absence days deducted from the employee's period
// of that start up to the date (0: no limit; a competence: its month's last day).
int DescFerFaltas(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int inicio = a.arg_inteiros[0];
    int limite = a.arg_inteiros[1];
    if (limite <= 0)
        limite = kSemLimite;
    else if (limite < 10000000)
        limite = AmpliaDataFim(limite);
    if (inicio <= kInicioMinimoPeriodo) return 0;
    ChavesExecucao k = ChavesDe(ctx);
    int periodo = 0;
    if (!SqlSeleciona(kSqlPeriodo, {k.entidade, k.codFunc, ConverteDataStr(inicio)}, {&periodo}))
        return 0;
    int dias = 0;
    if (!SqlSeleciona(
            kSqlFaltasPeriodo,
            {k.entidade, k.codFunc, periodo, kTipoFaltasDescontadas, ConverteDataStr(limite)},
            {&dias}))
        return 0;
    return dias;
}

// LICPREMIO(): the premium leave's bonus days paid in the competence.
int LicPremio(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &) {
    ChavesExecucao k = ChavesDe(ctx);
    int dias = 0;
    if (!SqlSeleciona(kSqlLicPremio, {k.entidade, k.codFunc, k.cptProc}, {&dias})) return 0;
    return dias;
}

const EntradaFuncao kFuncoes[] = {
    {COD_DIASAFAST, DiasAfast},
    {COD_MESESAFAST, MesesAfast},
    {COD_DIASUTEISAFAST, DiasUteisAfast},
    {COD_DIASAFASTCALC30, DiasAfastCalc30Corridos},
    {COD_DIASUTEISAFASTCALC30, DiasUteisAfastCalc30},
    {COD_DTAFAST, DtAfast},
    {COD_SITUACAO, Situacao},
    {COD_DESCFERFALTAS, DescFerFaltas},
    {COD_LICPREMIO, LicPremio},
};

}  // namespace

TabelaFuncoes FuncoesAfastamentos() {
    return Tabela(kFuncoes);
}
