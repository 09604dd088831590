// VALOR built-ins of the time clock, for the occurrence formulas: the hours of the apuration
// day the time-clock module measures (overtime, missing hours, hours by clock function, hours
// worked, absence hours), the day's journey when the employee is on leave, on vacation or
// lent to another body, the weekly rest balance, the hours of occurrences on a day and over a
// period, the hour of a mark, of its expected mark and of a schedule's mark, and the rest
// between working days.
//
// A date argument of 0 (or not given) is the day being calculated, except where said; dates go
// to the database as "YYYY-MM-DD". A failed statement or a missing row gives 0.0 unless said.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "builtins/convencoes_ponto.h"
#include "calculation/contexto.h"
#include "calculation/drivers/apuracao_ponto.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kSemMarca = -0.01;    // the hour of a mark that does not exist
constexpr double kValorSemDia = -1.0;  // a day total or tolerance the module works out itself
constexpr int kPorClassificacao = 1;   // HORASAFAST: the codes are absence classes
constexpr int kDomingo = 1, kDomingoFimSemana = 8, kSegunda = 2;
constexpr int kDiasSemana = 7;
constexpr int kMaxDiasInterjornada = 30;
constexpr char kDiaUtil = 'N';

// The positions of the codes of HORASAFAST and HORASAUSENCIA.
constexpr int kPrimeiroCodigoAfast = 2, kPrimeiroCodigoAusencia = 3;

const char kSqlHorasExtra[] =
    "SELECT IFNULL(VIZIVARI.DBF_HORASEXTRA(:b_entidade, :b_codfunc, :b_dApur, :b_tipo, :b_par,"
    " :b_parInt, :b_horafinalperiodonoturno, :b_usaToleranciaDiaria,"
    " CASE WHEN :b_totalHoraExtraDia = -1 THEN NULL ELSE :b_totalHoraExtraDia END,"
    " CASE WHEN :b_toleranciaHoraExtraRegistradaDia = -1 THEN NULL"
    " ELSE :b_toleranciaHoraExtraRegistradaDia END, :b_toleranciaDiariaConfig), 0) FROM DUMMY";
const char kSqlHorasFalta[] =
    "SELECT IFNULL(VIZIVARI.DBF_HORASFALTA(:b_entidade, :b_codfunc, :b_dApur, :b_tipo, :b_par,"
    " :b_parInt, :b_usaToleranciaDiaria,"
    " CASE WHEN :b_totalHoraFaltaDia = -1 THEN NULL ELSE :b_totalHoraFaltaDia END,"
    " CASE WHEN :b_toleranciaHoraFaltaRegistradaDia = -1 THEN NULL"
    " ELSE :b_toleranciaHoraFaltaRegistradaDia END, :b_toleranciaDiariaConfig), 0) FROM DUMMY";
const char kSqlHorasFuncao[] =
    "SELECT IFNULL(VIZIVARI.DBF_HORASFUNCAO(:b_entidade, :b_codfunc, :b_dApur, :b_tipo,"
    " CAST(:b_classificacao AS TEXT), :b_funcao, :b_par), 0) FROM DUMMY";
const char kSqlHorasTrab[] =
    "SELECT IFNULL(VIZIVARI.DBF_HORASTRAB(:b_entidade, :b_codfunc, :b_dApur, :b_tipo, :b_par,"
    " :b_horafinalperiodonoturno), 0) FROM DUMMY";
const char kSqlHorasAusencia[] =
    "SELECT IFNULL(VIZIVARI.DBF_HORASAUSENCIA(:b_tpAusen, :b_entidade, :b_codfunc, :b_dApurF,"
    " :b_tipoAusenc, :b_abonaFalt), 0) FROM DUMMY";

const char kSqlAfastado[] =
    "SELECT COUNT(*) FROM VIZIVARI.AFASTAMENTOS JOIN VIZIVARI.TIPOS_AFAST"
    " ON TIPOS_AFAST.I_TIPOS_AFAST = AFASTAMENTOS.I_TIPOS_AFAST"
    " WHERE AFASTAMENTOS.I_ENTIDADES = :b_entidade AND AFASTAMENTOS.I_FUNCIONARIOS = :b_codfunc"
    " AND :b_data BETWEEN AFASTAMENTOS.DT_AFASTAMENTO AND IFNULL(AFASTAMENTOS.DT_ULTIMO_DIA,"
    " :b_data) AND :b_classif IN (0, IFNULL(TIPOS_AFAST.CLASSIF, 0))"
    " AND :b_tipoafast IN (0, IFNULL(AFASTAMENTOS.I_TIPOS_AFAST, 0))";
const char kSqlEmFerias[] =
    "SELECT COUNT(*) FROM VIZIVARI.FERIAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND :b_data BETWEEN DT_GOZO_INI AND DT_GOZO_FIN";
// Burden 1: with burden for the lender ('S'); 2: without it; 0: either.
const char kSqlTransferido[] =
    "SELECT COUNT(*) FROM VIZIVARI.TRANSFERENCIAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND TIPO = 'C'"
    " AND :b_data BETWEEN DT_TRANSF AND IFNULL(DT_DEVOLUCAO, :b_data)"
    " AND (:b_onu = 0 OR (CASE WHEN (ONUS_ESOCIAL = 2 OR (TIPO = 'R' AND ONUS_ESOCIAL = 3))"
    " THEN 'S' ELSE 'N' END) = (CASE :b_onu WHEN 1 THEN 'S' WHEN 2 THEN 'N' END))";
const char kSqlJornadaDia[] =
    "SELECT IFNULL(SUM(VIZIVARI.DBF_CONVERTTIMETONUMBER(VIZIVARI.DBF_FORMATINTHORA("
    "HORARIOS_PONTO.JORNADA_DIARIA))), 0) FROM VIZIVARI.DATAS_APURACOES"
    " JOIN VIZIVARI.HORARIOS_PONTO ON HORARIOS_PONTO.I_ENTIDADES = DATAS_APURACOES.I_ENTIDADES"
    " AND HORARIOS_PONTO.I_HORARIOS_PONTO = DATAS_APURACOES.I_HORARIOS_PONTO"
    " WHERE DATAS_APURACOES.I_ENTIDADES = :b_entidade"
    " AND DATAS_APURACOES.I_FUNCIONARIOS = :b_codfunc AND DATAS_APURACOES.DT_APURACAO = :b_data";

// The rest hours of the first day of the week up to the day that has a schedule.
const char kSqlHorasDsr[] =
    "SELECT IFNULL((SELECT VIZIVARI.DBF_CONVERTTIMETONUMBER(strftime('%H:%M', P.HORAS_DSR))"
    " FROM VIZIVARI.DATAS_APURACOES D JOIN VIZIVARI.PERIODOS_TRAB P"
    " ON P.I_ENTIDADES = D.I_ENTIDADES AND P.I_PERIODOS_TRAB = D.I_PERIODOS_TRAB"
    " WHERE D.I_ENTIDADES = :b_entidade AND D.I_FUNCIONARIOS = :b_codfunc"
    " AND D.DT_APURACAO BETWEEN :b_dini AND :b_dApur AND D.I_HORARIOS_PONTO IS NOT NULL"
    " ORDER BY D.DT_APURACAO LIMIT 1), 0)";
#define T9_HORAS_OCORRENCIA \
    "VIZIVARI.DBF_CONVERTTIMETONUMBER(VIZIVARI.DBF_FORMATINTHORA(QTD_HORAS))"
#define T9_OCORRENCIA_DE                                                                   \
    " FROM VIZIVARI.OCORRENCIAS_APUR WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS =" \
    " :b_codfunc AND I_OCORRENCIAS_PONTO = :b_ocorrencia"
const char kSqlHorasOcorrenciaPer[] =
    "SELECT IFNULL(SUM(" T9_HORAS_OCORRENCIA "), 0)" T9_OCORRENCIA_DE
    " AND DT_APURACAO BETWEEN :b_dini AND :b_dfin";
const char kSqlHorasOcorrencia[] =
    "SELECT IFNULL(" T9_HORAS_OCORRENCIA ", 0)" T9_OCORRENCIA_DE " AND DT_APURACAO = :b_dApur";
#undef T9_HORAS_OCORRENCIA
#undef T9_OCORRENCIA_DE

#define T9_HORA_DA_MARCA(coluna)                                                         \
    "SELECT VIZIVARI.DBF_CONVERTTIMETONUMBER(strftime('%H:%M', " coluna                  \
    "))"                                                                                 \
    " FROM VIZIVARI.APURACOES_MARC WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS =" \
    " :b_codfunc AND DT_APURACAO = :b_dtMarc AND I_SEQUENCIAL = :b_sequencial"
const char kSqlHoraMarc[] = T9_HORA_DA_MARCA("HORA_APURACAO");
const char kSqlHoraEsperadaMarc[] = T9_HORA_DA_MARCA("HORA_APROX");
#undef T9_HORA_DA_MARCA
const char kSqlMarcacaoHorario[] =
    "SELECT VIZIVARI.DBF_ROUND(VIZIVARI.DBF_CONVERTTIMETONUMBER(strftime('%H:%M',"
    " HORA_MARCACAO)), 2) FROM VIZIVARI.MARCACOES_HORARIOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_HORARIOS_PONTO = :b_horario AND I_SEQUENCIAL = :b_sequencial";

// The first and the last mark of a day, as the instant it was made.
#define T9_MARCA_DO_DIA(ordem)                                                           \
    "SELECT DT_MARCACAO || ' ' || strftime('%H:%M:%S.000', HORA_APURACAO)"               \
    " FROM VIZIVARI.APURACOES_MARC WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS =" \
    " :b_codfunc AND DT_APURACAO = :b_dApur ORDER BY I_SEQUENCIAL " ordem " LIMIT 1"
const char kSqlPrimeiraMarca[] = T9_MARCA_DO_DIA("ASC");
const char kSqlUltimaMarca[] = T9_MARCA_DO_DIA("DESC");
#undef T9_MARCA_DO_DIA
const char kSqlClassificacaoDia[] =
    "SELECT IFNULL(HORARIOS_PONTO.CLASSIFICACAO, 'N') FROM VIZIVARI.DATAS_APURACOES"
    " LEFT JOIN VIZIVARI.HORARIOS_PONTO ON HORARIOS_PONTO.I_ENTIDADES ="
    " DATAS_APURACOES.I_ENTIDADES AND HORARIOS_PONTO.I_HORARIOS_PONTO ="
    " DATAS_APURACOES.I_HORARIOS_PONTO WHERE DATAS_APURACOES.I_ENTIDADES = :b_entidade"
    " AND DATAS_APURACOES.I_FUNCIONARIOS = :b_codfunc AND DATAS_APURACOES.DT_APURACAO = :b_dApur";
const char kSqlFeriado[] =
    "SELECT COUNT(*) FROM VIZIVARI.FERIADOS WHERE (CASE WHEN I_TIPO_FERIADO = 'F'"
    " THEN YMD(YEAR(:b_dApur), MONTH(I_FERIADOS), DAY(I_FERIADOS)) ELSE I_FERIADOS END)"
    " = :b_dApur";
// The hours from the previous mark to the day's first mark moved back over the days skipped.
const char kSqlInterjornada[] =
    "SELECT VIZIVARI.DBF_ROUND(CAST(round((julianday(:b_horasAtu, '-' || :b_auxsql || ' days')"
    " - julianday(:b_horasAnt)) * 86400) AS INTEGER) / 3600.00, 2)";

double Valor(const char *sql, std::initializer_list<Entrada> ent, double padrao = 0.0) {
    double r = 0.0;
    return SqlSeleciona(sql, ent, {&r}) ? r : padrao;
}

int Contagem(const char *sql, std::initializer_list<Entrada> ent) {
    int n = 0;
    return SqlSeleciona(sql, ent, {&n}) ? n : 0;
}

// The day's own total and registered tolerance for the day being calculated; for another day
// the module works them out itself.
bool OutroDia(const ContextoCalculo *ctx, int data) {
    return data != 0 && data != ctx->dataApur;
}

// HORASEXTRA(tipo, date, par, parInt)
double HorasExtra(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    const DadosDiaPonto &d = *ctx->stDiaPonto;
    const bool outro = OutroDia(ctx, a.arg_inteiros[1]);
    return Valor(
        kSqlHorasExtra,
        {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[1]), a.arg_inteiros[0],
         a.arg_inteiros[2], a.arg_inteiros[3], TextoHoraPonto(d.hora_final_periodo_noturno),
         Entrada::Caractere(d.usaToleranciaDiaria), outro ? kValorSemDia : d.total_hora_extra_dia,
         outro ? kValorSemDia : d.tolerancia_hora_extra_registrada_dia,
         ToleranciaDiariaConfig(ctx)});
}

// HORASFALTA(tipo, date, par, parInt)
double HorasFalta(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    const DadosDiaPonto &d = *ctx->stDiaPonto;
    const bool outro = OutroDia(ctx, a.arg_inteiros[1]);
    return Valor(
        kSqlHorasFalta,
        {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[1]), a.arg_inteiros[0],
         a.arg_inteiros[2], a.arg_inteiros[3], Entrada::Caractere(d.usaToleranciaDiaria),
         outro ? kValorSemDia : d.total_hora_falta_dia,
         outro ? kValorSemDia : d.tolerancia_hora_falta_registrada_dia,
         ToleranciaDiariaConfig(ctx)});
}

// HORASFUNCAO(tipo, classification, date, function, par)
double HorasFuncao(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    return Valor(kSqlHorasFuncao,
                 {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[2]),
                  a.arg_inteiros[0], a.arg_inteiros[1], a.arg_inteiros[3], a.arg_inteiros[4]});
}

// HORASTRAB(tipo, date, par)
double HorasTrab(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    return Valor(kSqlHorasTrab, {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[1]),
                                 a.arg_inteiros[0], a.arg_inteiros[2],
                                 TextoHoraPonto(ctx->stDiaPonto->hora_final_periodo_noturno)});
}

// The integer codes from position primeiro up to the first 0 or the end of the call.
template <class F>
void CadaCodigo(const ArgumentosChamada &a, int primeiro, F f) {
    const int fim = std::min(a.qtd_args, kMaxArgsChamada);
    for (int p = primeiro; p < fim && a.arg_inteiros[p] != 0; ++p)
        if (!f(a.arg_inteiros[p])) return;
}

// HORASAUSENCIA(kind, date, excuse, code, more codes): the module's absence hours of the day
// summed over the codes. The date is not replaced by the apuration day.
double HorasAusencia(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int data = a.arg_inteiros[1];
    if (!VerificaData(data)) return 0.0;
    const ChavesExecucao k = ChavesDe(ctx);
    const std::string dia = ConverteDataStr(data);
    const std::string abona(a.arg_alfanums[2], a.arg_alfanums[2][0] ? 1 : 0);
    double total = 0.0;
    CadaCodigo(a, kPrimeiroCodigoAusencia, [&](int codigo) {
        total += Valor(kSqlHorasAusencia,
                       {a.arg_inteiros[0], k.entidade, k.codFunc, dia, codigo, abona});
        return true;
    });
    return total;
}

// The journey of the day: the day record's for the apuration day, else its schedule's.
double JornadaDoDia(const ContextoCalculo *ctx, int data) {
    if (data == ctx->dataApur) return ctx->stDiaPonto->jornada_diaria;
    return Valor(kSqlJornadaDia, {ctx->entidade, ChavesDe(ctx).codFunc, ConverteDataStr(data)});
}

// HORASAFAST(kind, date, code, more codes): the journey when a leave of the first code that
// holds on the date (its class with kind 1, its type with any other) covers the date. The date
// is not replaced by the apuration day.
double HorasAfast(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int data = a.arg_inteiros[1];
    if (!VerificaData(data)) return 0.0;
    const ChavesExecucao k = ChavesDe(ctx);
    const std::string dia = ConverteDataStr(data);
    const bool porClasse = a.arg_inteiros[0] == kPorClassificacao;
    bool afastado = false;
    CadaCodigo(a, kPrimeiroCodigoAfast, [&](int codigo) {
        afastado = Contagem(kSqlAfastado, {k.entidade, k.codFunc, dia, porClasse ? codigo : 0,
                                           porClasse ? 0 : codigo}) > 0;
        return !afastado;
    });
    return afastado ? JornadaDoDia(ctx, data) : 0.0;
}

// HORASFERIAS(date)
double HorasFerias(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int data = DiaDoArgumento(ctx, a.arg_inteiros[0]);
    const ChavesExecucao k = ChavesDe(ctx);
    if (Contagem(kSqlEmFerias, {k.entidade, k.codFunc, ConverteDataStr(data)}) <= 0) return 0.0;
    return JornadaDoDia(ctx, data);
}

// HORASTRANSF(burden, date)
double HorasTransf(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int data = DiaDoArgumento(ctx, a.arg_inteiros[1]);
    const ChavesExecucao k = ChavesDe(ctx);
    if (Contagem(kSqlTransferido,
                 {k.entidade, k.codFunc, ConverteDataStr(data), a.arg_inteiros[0]}) <= 0)
        return 0.0;
    return JornadaDoDia(ctx, data);
}

// SALDODSRSEM(occurrence, multiplier): the weekly rest hours of the apuration day's week
// (Monday to Sunday), times the multiplier, less the occurrence's hours of the week; not below
// 0.
double SaldoDsrSem(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int dia = ctx->dataApur;
    int dow = RetornaDiaSemana(dia);
    if (dow == kDomingo) dow = kDomingoFimSemana;
    const int segunda = SomaDias(dia, -(dow - kSegunda));
    const int domingo = SomaDias(segunda, kDiasSemana - 1);
    const ChavesExecucao k = ChavesDe(ctx);
    const double dsr = Valor(
        kSqlHorasDsr, {k.entidade, k.codFunc, ConverteDataStr(segunda), ConverteDataStr(dia)});
    const int multiplicador = std::max(a.arg_inteiros[1], 1);
    const double ocorrencia =
        Valor(kSqlHorasOcorrenciaPer, {k.entidade, k.codFunc, a.arg_inteiros[0],
                                       ConverteDataStr(segunda), ConverteDataStr(domingo)});
    return std::max(dsr * multiplicador - ocorrencia, 0.0);
}

// The occurrence's position in the run list; -1 when it is not there.
int PosicaoOcorrencia(const ContextoCalculo *ctx, int ocorrencia) {
    const int n = std::min(ctx->qtdOcorCalc, static_cast<int>(ctx->ocorCalc.size()));
    for (int i = 0; i < n; ++i)
        if (ctx->ocorCalc[i] == ocorrencia) return i;
    return -1;
}

// VALOROCOR(occurrence, date): the stored hours; for the apuration day without them, the
// hours the run calculated.
double ValorOcor(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int ocorrencia = a.arg_inteiros[0];
    if (!ExisteCodigo(ctx, ocorrencia)) return 0.0;
    const int data = DiaDoArgumento(ctx, a.arg_inteiros[1]);
    const ChavesExecucao k = ChavesDe(ctx);
    double horas =
        Valor(kSqlHorasOcorrencia, {k.entidade, k.codFunc, ocorrencia, ConverteDataStr(data)});
    if (horas > 0.0 || data != ctx->dataApur) return horas;
    const int p = PosicaoOcorrencia(ctx, ocorrencia);
    return p >= 0 ? ctx->vlrOcor[p] : horas;
}

// VALOROCORPER(occurrence, first date, last date): the stored hours of the period (0.0 without
// any).
double ValorOcorPer(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    if (!VerificaData(a.arg_inteiros[1]) || !VerificaData(a.arg_inteiros[2])) return 0.0;
    const ChavesExecucao k = ChavesDe(ctx);
    return Valor(kSqlHorasOcorrenciaPer,
                 {k.entidade, k.codFunc, a.arg_inteiros[0], ConverteDataStr(a.arg_inteiros[1]),
                  ConverteDataStr(a.arg_inteiros[2])});
}

// HORAMARC(sequence, date) and HORAESPERADAMARC(sequence, date): the hour of the mark, or of
// the expected mark it was matched to; -0.01 when the day has no such mark.
double HoraDaMarca(ContextoCalculo *ctx, const char *sql, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    return Valor(
        sql,
        {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[1]), a.arg_inteiros[0]},
        kSemMarca);
}
double HoraMarc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return HoraDaMarca(ctx, kSqlHoraMarc, a);
}
double HoraEsperadaMarc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return HoraDaMarca(ctx, kSqlHoraEsperadaMarc, a);
}

// MARCACOESHORARIOS(schedule, sequence): the hour of the schedule's mark; -0.01 without it.
double MarcacoesHorarios(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return Valor(kSqlMarcacaoHorario, {ctx->entidade, a.arg_inteiros[0], a.arg_inteiros[1]},
                 kSemMarca);
}

// The previous working day's last mark before the day d: walking back over rest days,
// compensated days and holidays (*pulados counts them), at most 30 days. False when the walk
// ends on a working day without marks, on a day without its apuration row or after 30 days.
bool MarcaAnterior(const ContextoCalculo *ctx, int d, std::string *marca, int *pulados) {
    const ChavesExecucao k = ChavesDe(ctx);
    *pulados = 0;
    int q = d;
    for (int i = 0; i < kMaxDiasInterjornada; ++i) {
        q = SomaDias(q, -1);
        const std::string dia = ConverteDataStr(q);
        char classificacao = 0;
        if (!SqlSeleciona(kSqlClassificacaoDia, {k.entidade, k.codFunc, dia},
                          {Saida::Caractere(&classificacao)}))
            return false;
        if (SqlSeleciona(kSqlUltimaMarca, {k.entidade, k.codFunc, dia}, {marca})) return true;
        if (classificacao == kDiaUtil && Contagem(kSqlFeriado, {dia}) == 0) return false;
        ++*pulados;
    }
    return false;
}

// HORASINTERJORNADA(date): the hours from the previous working day's last mark to the day's
// first mark, less a day for each rest day, compensated day or holiday in between; 0.0 when
// there is no first mark or no previous one.
double HorasInterjornada(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int d = DiaDoArgumento(ctx, a.arg_inteiros[0]);
    const ChavesExecucao k = ChavesDe(ctx);
    std::string primeira, anterior;
    int pulados = 0;
    if (!SqlSeleciona(kSqlPrimeiraMarca, {k.entidade, k.codFunc, ConverteDataStr(d)},
                      {&primeira}) ||
        !MarcaAnterior(ctx, d, &anterior, &pulados))
        return 0.0;
    return Valor(kSqlInterjornada, {primeira, pulados, anterior});
}

const EntradaFuncao kFuncoes[] = {
    {COD_HORASEXTRA, HorasExtra},
    {COD_HORASFUNCAO, HorasFuncao},
    {COD_HORASFALTA, HorasFalta},
    {COD_HORASTRAB, HorasTrab},
    {COD_SALDODSRSEM, SaldoDsrSem},
    {COD_HORASAFAST, HorasAfast},
    {COD_HORASFERIAS, HorasFerias},
    {COD_VALOROCOR, ValorOcor},
    {COD_HORASINTERJORNADA, HorasInterjornada},
    {COD_HORASTRANSF, HorasTransf},
    {COD_HORAMARC, HoraMarc},
    {COD_HORAESPERADAMARC, HoraEsperadaMarc},
    {COD_VALOROCORPER, ValorOcorPer},
    {COD_HORASAUSENCIA, HorasAusencia},
    {COD_MARCACOESHORARIOS, MarcacoesHorarios},
};

}  // namespace

TabelaFuncoes FuncoesHorasPonto() {
    return Tabela(kFuncoes);
}
