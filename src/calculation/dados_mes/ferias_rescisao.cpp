// The vacation figures of a termination: the vested periods (acquired, with days still to be
// paid) and the proportional one at the last day worked, read from the database's period
// routines, with what each period's records add (suspensions, absences owed, the payment
// form of the one-third bonus), and the vacation configuration at the reference date.
//
// Every period is looked up among the employee's own, never by its dates alone.
#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "common/textos.h"
#include "db/comandos.h"

#include <string>

namespace {

// The class of a retirement, and the dismissal reason of a death (MOTIVOS_RESC.DISPENSADOS).
constexpr int kClasseAposentadoria = 9;
constexpr char kDispensadoFalecimento = '4';
// The ledger entries of the proportional days a termination recorded.
constexpr int kTipoDiasProporcionais = 6;
// The hour-bank entries of absences owed against a period.
constexpr int kTipoFaltasPeriodo = 7;
// The payment form of the one-third bonus when the period has no vacation.
constexpr char kPagto13FeriasPadrao = 'P';
// The date the period routines answer for a period that is not there.
constexpr int kSemPeriodo = 19000101;

// The periods of a termination as the routines list them; the number of the termination
// goes with them only in its complementary processing.
const char kSqlListaProporcional[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETFERIASPROP(4, :b_entidade, :b_codfunc, :b_dtrescisao,"
    " :b_rescisao), '')";
const char kSqlListaVencidas[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETFERIASVENC(2, :b_entidade, :b_codfunc, :b_dtrescisao, 'N',"
    " :b_rescisao), '')";
const char kSqlVencidasProporcionais[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETFERIASVENC(1, :b_entidade, :b_codfunc, :b_dtrescisao, 'N',"
    " :b_rescisao), 0), IFNULL(VIZIVARI.DBF_GETFERIASPROP(1, :b_entidade, :b_codfunc,"
    " :b_dtrescisao, :b_rescisao), 0)";
// One entry of a list: the start, end and days of period :b_indice.
const char kSqlEntrada[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETPERIODO(:b_lista, :b_indice, 1), ''),"
    " IFNULL(VIZIVARI.DBF_GETPERIODO(:b_lista, :b_indice, 2), ''),"
    " IFNULL(VIZIVARI.DBF_GETPERIODO(:b_lista, :b_indice, 3), '')";

const char kSqlUltimaClasse[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETULTTIPOAFAST(:b_entidade, :b_codfunc, 'S'), 0)";
const char kSqlDispensados[] =
    "SELECT IFNULL(DISPENSADOS, ' ') FROM VIZIVARI.MOTIVOS_RESC WHERE I_MOTIVOS_RESC = :b_motivo";
// The configuration's days of right and months of acquisition and of concession.
const char kSqlConfiguracao[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIREITOFERIAS(:b_entidade, :b_codfunc, :b_periodoaqaux), 0),"
    " IFNULL(VIZIVARI.DBF_GETMESESAQUIS(:b_entidade, :b_codfunc, :b_periodoaqaux), 0),"
    " IFNULL(VIZIVARI.DBF_GETMESESCONCESSAO(:b_entidade, :b_codfunc, :b_periodoaqaux), 0)";
// The days still to be paid of the period begun last by the day; two periods begun on the
// same day would both match, so the highest number is taken.
const char kSqlSaldoUltimoPeriodo[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETSALDOFERIAS(I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, 'P',"
    " :b_dtrescisao), 0) FROM VIZIVARI.PERIODOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_AQUIS_INI = (SELECT MAX(DT_AQUIS_INI)"
    " FROM VIZIVARI.PERIODOS WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND DT_AQUIS_INI <= :b_dtrescisao) ORDER BY I_PERIODOS DESC LIMIT 1";
// The employee's period of the dates (one row: the highest number when two share them).
const char kSqlPeriodoDatas[] =
    "SELECT I_PERIODOS FROM VIZIVARI.PERIODOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_AQUIS_INI = :b_aquisini"
    " AND DT_AQUIS_FIN = :b_aquisfin ORDER BY I_PERIODOS DESC LIMIT 1";
// The employee's period begun on the day (one row, as above), with its end.
const char kSqlPeriodoInicio[] =
    "SELECT I_PERIODOS, DT_AQUIS_FIN FROM VIZIVARI.PERIODOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_AQUIS_INI = :b_aquisini"
    " ORDER BY I_PERIODOS DESC LIMIT 1";
const char kSqlDiasLedger[] =
    "SELECT IFNULL(SUM(NUM_DIAS), 0) FROM VIZIVARI.PERIODOS_FERIAS WHERE I_ENTIDADES ="
    " :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_PERIODOS = :b_periodo AND TIPO = :b_tipo";
const char kSqlFaltasPeriodo[] =
    "SELECT IFNULL(SUM(VIZIVARI.DBF_GETDIASFALTAS(I_ENTIDADES, I_FUNCIONARIOS, UNIDADE,"
    " QTD_LANCADA, DT_PERIODO || ' 23:59:59.999')), 0) FROM VIZIVARI.COMPENSACAO_HORAS"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND I_PERIODOS = :b_periodo AND TIPO = :b_tipo";
// The suspensions of the period, each day counted once per suspension; one not ended runs to
// the last day worked.
const char kSqlDiasSuspensao[] =
    "SELECT IFNULL(SUM(MAX(0, julianday(IFNULL(DT_FINAL, :b_dtrescisao))"
    " - julianday(DT_INICIAL) + 1)), 0) FROM VIZIVARI.SUSP_PERIODOS WHERE I_ENTIDADES ="
    " :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_PERIODOS = :b_periodo";
const char kSqlPagto13Ferias[] =
    "SELECT PAGTO1_3FERIAS FROM VIZIVARI.FERIAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_PERIODOS = :b_periodo ORDER BY I_FERIAS DESC LIMIT 1";
// The days still to be paid and still to be enjoyed of all the employee's periods.
const char kSqlSaldosPeriodos[] =
    "SELECT IFNULL(SUM(VIZIVARI.DBF_GETSALDOFERIAS(I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, 'P',"
    " :b_dtrescisao)), 0), IFNULL(SUM(VIZIVARI.DBF_GETSALDOFERIAS(I_ENTIDADES, I_FUNCIONARIOS,"
    " I_PERIODOS, 'G', :b_dtrescisao)), 0) FROM VIZIVARI.PERIODOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc";

// What the steps share: the run's keys, the last day worked and the termination number as
// the routines take it.
struct CargaFerias {
    ContextoCalculo *ctx = nullptr;
    DadosRescisao *h = nullptr;
    int entidade = 0, codFunc = 0;
    std::string dtRescisao;  // the last day worked, "YYYY-MM-DD"
    int rescisao = 0;        // 0: NULL, outside the termination's complementary processing
    Entrada Rescisao() const { return rescisao ? Entrada(rescisao) : Entrada::Nulo(); }
};

// A date written YYYYMMDD; 0 when the text is not 8 digits.
int DataDeTexto(const std::string &t) {
    if (t.size() != 8) return 0;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

// A whole number of days written in a list; 0 when it is not one.
int DiasDeTexto(const std::string &t) {
    double v = 0.0;
    return LeDecimal(t.c_str(), &v) ? DoubleParaInt(v) : 0;
}

// A list of periods, its trailing blanks removed; empty when the statement failed.
std::string Lista(const CargaFerias &c, const char *sql) {
    std::string lista;
    if (!SqlSeleciona(sql, {c.entidade, c.codFunc, c.dtRescisao, c.Rescisao()}, {&lista}))
        return std::string();
    RetiraBrancosDireita(&lista);
    return lista;
}

// Entry i (from 1) of a list: its start, end and days as texts; 0 when the statement failed.
int LeEntrada(const std::string &lista, int i, std::string *ini, std::string *fim,
              std::string *dias) {
    return SqlSeleciona(kSqlEntrada, {lista, i}, {ini, fim, dias});
}

// Days of a period's records, rounded to whole days and truncated.
int DiasInteiros(double dias) {
    return DoubleParaInt(ArredondaBanco(dias, 0));
}

// The absence days owed against the period in the hour bank; 0 when the read fails.
int DiasFaltasPeriodo(const CargaFerias &c, int periodo) {
    double dias = 0.0;
    if (!SqlSeleciona(kSqlFaltasPeriodo, {c.entidade, c.codFunc, periodo, kTipoFaltasPeriodo},
                      {&dias}))
        return 0;
    return DiasInteiros(dias);
}

// The reference date of the vacation configuration: the start of the proportional period,
// else the last day worked, never before the admission; as the instant the routines take.
std::string ReferenciaConfiguracao(const CargaFerias &c, int inicioProp) {
    int ref = inicioProp ? inicioProp : UltimoDiaTrabalhado(c.ctx);
    if (ref < c.ctx->stFun->dt_admissao) ref = c.ctx->stFun->dt_admissao;
    return ConverteDataStr(ref) + " 23:59:59.999";
}

// A death dismissal of a retired employee: his vacation figures stay 0.
bool FalecidoAposentado(const CargaFerias &c) {
    char dispensados = ' ';
    if (!SqlSeleciona(kSqlDispensados, {c.ctx->stResc->dadres->motivoresc},
                      {Saida::Caractere(&dispensados)}) ||
        dispensados != kDispensadoFalecimento)
        return false;
    int classe = 0;
    return SqlSeleciona(kSqlUltimaClasse, {c.entidade, c.codFunc}, {&classe}) &&
           classe == kClasseAposentadoria;
}

// feriasprop of the termination's complementary processing: the proportional days the
// termination recorded in the ledger of the proportional period.
double ProporcionalRegistrado(const CargaFerias &c, int ini, int fim) {
    int periodo = 0;
    std::string txtIni = ConverteDataStr(ini ? ini : kSemPeriodo);
    std::string txtFim = ConverteDataStr(fim ? fim : kSemPeriodo);
    if (!SqlSeleciona(kSqlPeriodoDatas, {c.entidade, c.codFunc, txtIni, txtFim}, {&periodo}))
        return 0.0;
    double dias = 0.0;
    if (!SqlSeleciona(kSqlDiasLedger, {c.entidade, c.codFunc, periodo, kTipoDiasProporcionais},
                      {&dias}))
        return 0.0;
    return dias;
}

// The proportional period's code, end and absences owed, when its start is a date.
void PeriodoProporcional(const CargaFerias &c, int inicio) {
    DadosRescisao *h = c.h;
    h->aquisiniprop = inicio;
    if (!VerificaData(inicio)) return;
    int periodo = 0;
    char fim[11] = {};
    if (!SqlSeleciona(kSqlPeriodoInicio, {c.entidade, c.codFunc, ConverteDataStr(inicio)},
                      {&periodo, fim}))
        return;
    h->aquisfinprop = ConverteStrData(fim);
    if (periodo <= 0) return;
    h->codperprop = periodo;
    h->descferprop = DiasFaltasPeriodo(c, periodo);
}

// The vested periods of the list: dates and days, then each period's records.
void PeriodosVencidos(const CargaFerias &c, int vencidos) {
    DadosRescisao *h = c.h;
    const size_t n = static_cast<size_t>(vencidos) + 1;
    for (auto *v : {&h->aquisinivenc, &h->aquisfinvenc, &h->codpervenc, &h->diasfvenc,
                    &h->descfervenc, &h->suspaquisvenc})
        v->assign(n, 0);
    h->pagto13feriasvenc.assign(n, kPagto13FeriasPadrao);
    std::string lista;
    if (!SqlSeleciona(kSqlListaVencidas, {c.entidade, c.codFunc, c.dtRescisao, c.Rescisao()},
                      {&lista}))
        return;
    RetiraBrancosDireita(&lista);
    for (int i = 0; i < vencidos; ++i) {
        std::string ini, fim, dias;
        if (!LeEntrada(lista, i + 1, &ini, &fim, &dias)) continue;
        h->aquisinivenc[i] = DataDeTexto(ini);
        h->aquisfinvenc[i] = DataDeTexto(fim);
        h->diasfvenc[i] = DiasDeTexto(dias);
    }
    for (int i = 0; i < vencidos; ++i) {
        if (!VerificaData(h->aquisinivenc[i])) continue;
        int periodo = 0;
        char fim[11] = {};
        if (!SqlSeleciona(kSqlPeriodoInicio,
                          {c.entidade, c.codFunc, ConverteDataStr(h->aquisinivenc[i])},
                          {&periodo, fim}) ||
            periodo <= 0)
            continue;
        h->codpervenc[i] = periodo;
        double susp = 0.0;
        if (SqlSeleciona(kSqlDiasSuspensao, {c.dtRescisao, c.entidade, c.codFunc, periodo},
                         {&susp}))
            h->suspaquisvenc[i] = DiasInteiros(susp);
        h->descfervenc[i] = DiasFaltasPeriodo(c, periodo);
        char forma = kPagto13FeriasPadrao;
        if (SqlSeleciona(kSqlPagto13Ferias, {c.entidade, c.codFunc, periodo},
                         {Saida::Caractere(&forma)}))
            h->pagto13feriasvenc[i] = forma;
    }
}

void ReiniciaFigurasFerias(DadosRescisao *h) {
    h->feriasvenc = h->aquisiniprop = h->aquisfinprop = h->codperprop = h->descferprop = 0;
    h->diasferhaver = 0;
    h->feriasprop = 0.0;
    for (auto *v : {&h->aquisinivenc, &h->aquisfinvenc, &h->codpervenc, &h->diasfvenc,
                    &h->descfervenc, &h->suspaquisvenc})
        v->clear();
    h->pagto13feriasvenc.clear();
}

}  // namespace

void CarregaFeriasRescisao(ContextoCalculo *ctx) {
    DadosRescisao *h = ctx->stResc.get();
    ReiniciaFigurasFerias(h);
    const CopiaEntradaRescisao *r = h->dadres.get();
    if (r->rescisao == 0) return;
    CargaFerias c;
    c.ctx = ctx;
    c.h = h;
    c.entidade = ctx->entidade;
    c.codFunc = ctx->stFun->i_funcionarios;
    c.dtRescisao = ConverteDataStr(UltimoDiaTrabalhado(ctx));
    c.rescisao = ctx->tipoProc == TIPO_PROC_COMPLEMENTAR ? r->rescisao : 0;

    // The proportional period's list gives the reference date and the period.
    std::string listaProp = Lista(c, kSqlListaProporcional);
    int inicioProp = 0, fimProp = 0;
    std::string ini, fim, dias;
    if (!listaProp.empty() && LeEntrada(listaProp, 1, &ini, &fim, &dias)) {
        inicioProp = DataDeTexto(ini);
        fimProp = DataDeTexto(fim);
    }
    std::string referencia = ReferenciaConfiguracao(c, inicioProp);
    if (FalecidoAposentado(c)) return;

    DadosFerias *fer = ctx->stFerias.get();
    int direito = 0, mesesAquis = 0, mesesConces = 0;
    bool temConfig = SqlSeleciona(kSqlConfiguracao, {c.entidade, c.codFunc, referencia},
                                  {&direito, &mesesAquis, &mesesConces});
    fer->diasdirfer = temConfig ? direito : kDiasDireitoFeriasPadrao;
    fer->mesesaquis = temConfig ? mesesAquis : kMesesFeriasPadrao;
    fer->mesesconces = temConfig ? mesesConces : kMesesFeriasPadrao;
    if (!temConfig) direito = 0;

    int vencidos = 0;
    double proporcional = 0.0;
    if (!SqlSeleciona(kSqlVencidasProporcionais,
                      {c.entidade, c.codFunc, c.dtRescisao, c.Rescisao()},
                      {&vencidos, &proporcional})) {
        vencidos = 0;
        proporcional = 0.0;
    }
    double saldo = 0.0;
    if (!SqlSeleciona(kSqlSaldoUltimoPeriodo, {c.dtRescisao, c.entidade, c.codFunc}, {&saldo}))
        saldo = 0.0;
    h->feriasvenc = vencidos;
    h->feriasprop = ctx->tipoProc == TIPO_PROC_COMPLEMENTAR
                        ? ProporcionalRegistrado(c, inicioProp, fimProp)
                        : proporcional - (direito - saldo);

    if (proporcional > 0.0) PeriodoProporcional(c, inicioProp);
    if (vencidos > 0) PeriodosVencidos(c, vencidos);

    double aPagar = 0.0, aGozar = 0.0;
    if (SqlSeleciona(kSqlSaldosPeriodos, {c.dtRescisao, c.entidade, c.codFunc},
                     {&aPagar, &aGozar}) &&
        aGozar < aPagar)
        h->diasferhaver = DoubleParaInt(aPagar - aGozar);
}
