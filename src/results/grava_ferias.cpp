// The vacation record writer: the vacation itself (FERIAS, once per vacation), the hour-bank
// entries the vacation settles (COMPENSACAO_HORAS), the processing header of the vacation
// month when it is missing and the link of the vacation to that month's processing
// (FERIAS_PROC).
#include "calculation/contexto.h"
#include "common/datas.h"
#include "results/cabecalhos.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

#include <cmath>
#include <string>

namespace {

// A vacation calculated again replaces its record; the processings it is linked to keep
// their links (each month's purge takes its own).
const char kSqlGravaFerias[] =
    "INSERT INTO VIZIVARI.FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS,"
    " I_FERIAS_PROGR, I_ATOS, DT_GOZO_INI, DT_GOZO_FIN, NUM_DIAS_ABONO, COMP_ABONO, SALDO_DIAS,"
    " DESC_FALTAS, NUM_FALTAS, NUM_DIAS_DESC, NUM_DIAS_DIR, DESC_FERIAS, PAGTO_FERIAS,"
    " ADIANT_13SAL, IRRF_ULTMES_FER, PAGTO1_3FERIAS, COLETIVA, NUM_DIAS_FERIAS_CONFIG,"
    " NUM_FALTAS_APU) VALUES (:b_entidade, :b_codfunc, :b_ferias, :b_periodo, :b_ferias_progr,"
    " :b_ato, :b_dt_gozo_ini, :b_dt_gozo_fin, :b_num_dias_abono, :b_comp_abono, :b_saldo_dias,"
    " :b_desc_faltas, :b_num_faltas, :b_num_dias_desc, :b_num_dias_dir, :b_desc_ferias,"
    " :b_pagto_ferias, :b_adiant_13sal, :b_irrf_ultmes_fer, :b_formapag13ferias, :b_coletiva,"
    " :b_num_dias_ferias_config, :b_num_faltas_apu)"
    " ON CONFLICT (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS) DO UPDATE SET"
    " I_PERIODOS = excluded.I_PERIODOS, I_FERIAS_PROGR = excluded.I_FERIAS_PROGR,"
    " I_ATOS = excluded.I_ATOS, DT_GOZO_INI = excluded.DT_GOZO_INI,"
    " DT_GOZO_FIN = excluded.DT_GOZO_FIN, NUM_DIAS_ABONO = excluded.NUM_DIAS_ABONO,"
    " COMP_ABONO = excluded.COMP_ABONO, SALDO_DIAS = excluded.SALDO_DIAS,"
    " DESC_FALTAS = excluded.DESC_FALTAS, NUM_FALTAS = excluded.NUM_FALTAS,"
    " NUM_DIAS_DESC = excluded.NUM_DIAS_DESC, NUM_DIAS_DIR = excluded.NUM_DIAS_DIR,"
    " DESC_FERIAS = excluded.DESC_FERIAS, PAGTO_FERIAS = excluded.PAGTO_FERIAS,"
    " ADIANT_13SAL = excluded.ADIANT_13SAL, IRRF_ULTMES_FER = excluded.IRRF_ULTMES_FER,"
    " PAGTO1_3FERIAS = excluded.PAGTO1_3FERIAS, COLETIVA = excluded.COLETIVA,"
    " NUM_DIAS_FERIAS_CONFIG = excluded.NUM_DIAS_FERIAS_CONFIG,"
    " NUM_FALTAS_APU = excluded.NUM_FALTAS_APU";

// The entries an earlier calculation of this vacation wrote (the days off it settled, the
// leave paid and not enjoyed), which its new calculation writes afresh.
const char kSqlExcluiCompensacoes[] =
    "DELETE FROM VIZIVARI.COMPENSACAO_HORAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_FERIAS = :b_ferias"
    " AND ((TIPO = 8 AND MANUAL = 'N') OR TIPO = 1)";

// The monthly hours of the salary history row in force at the last instant of an entry's
// day; a history without them counts the law's 220 hours a month, so no entry is lost or
// divided by nothing.
#define T9_HORAS_MES                                                                        \
    "IFNULL((SELECT NULLIF(HS.HORAS_MES, 0) FROM VIZIVARI.HIST_SALARIAIS HS"                \
    " WHERE HS.I_ENTIDADES = CH.I_ENTIDADES AND HS.I_FUNCIONARIOS = CH.I_FUNCIONARIOS"      \
    " AND HS.DT_ALTERACOES = VIZIVARI.DBF_GETDATAHISSAL(CH.I_ENTIDADES, CH.I_FUNCIONARIOS," \
    " CH.DT_PERIODO || ' 23:59:59.999')), :b_horaspadrao)"
#define T9_SINAL "CASE WHEN CH.TIPO = 7 THEN 1 ELSE -1 END"
#define T9_DO_PERIODO                                                        \
    " FROM VIZIVARI.COMPENSACAO_HORAS CH WHERE CH.I_ENTIDADES = :b_entidade" \
    " AND CH.I_FUNCIONARIOS = :b_codfunc AND CH.I_PERIODOS = :b_periodo"     \
    " AND CH.TIPO IN (7, 8)"

// The balance of the period in hours (7 adds, 8 subtracts): hours as launched, days times
// the hours of a day (the monthly hours over 30, or over 1 for a day-paid employee,
// :b_divisor); whether the period has entries in hours; the same balance in days.
const char kSqlSaldoCompensacao[] =
    "SELECT IFNULL(SUM(" T9_SINAL
    " * CASE WHEN CH.UNIDADE = '2' THEN CH.QTD_LANCADA"
    " ELSE CH.QTD_LANCADA * " T9_HORAS_MES
    " / :b_divisor END), 0),"
    " IFNULL(MAX(CH.UNIDADE = '2'), 0),"
    " IFNULL(SUM(" T9_SINAL
    " * CASE WHEN CH.UNIDADE = '1' THEN CH.QTD_LANCADA"
    " ELSE CH.QTD_LANCADA / (" T9_HORAS_MES " / :b_divisor) END), 0)" T9_DO_PERIODO;
#undef T9_HORAS_MES
#undef T9_SINAL
#undef T9_DO_PERIODO

const char kSqlInsereCompensacao[] =
    "INSERT INTO VIZIVARI.COMPENSACAO_HORAS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPENSACAO_HORAS,"
    " I_PERIODOS, I_FERIAS, TIPO, DT_PERIODO, UNIDADE, QTD_LANCADA, OBSERVACAO, MANUAL)"
    " VALUES (:b_entidade, :b_codfunc, (SELECT IFNULL(MAX(I_COMPENSACAO_HORAS), 0) + 1"
    " FROM VIZIVARI.COMPENSACAO_HORAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc), :b_periodo, :b_ferias, :b_tipo, :b_dt_periodo,"
    " :b_unidade, :b_qtd, :b_observacao, :b_manual)";

const char kSqlInsereFeriasProc[] =
    "INSERT INTO VIZIVARI.FERIAS_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_TIPOS_PROC,"
    " I_COMPETENCIAS, I_PROCESSAMENTOS, MES_FERIAS) VALUES (:b_entidade, :b_codfunc,"
    " :b_ferias, :b_tipoproc, :b_cptferias, :b_procferias, :b_mesferias)";

constexpr double kHorasMesPadrao = 220.0;
constexpr double kSaldoMinimo = 0.005;  // a balance not above it settles nothing
constexpr int kTipoFolgasDescontadas = 8;
constexpr int kTipoPagoNaoGozado = 1;
constexpr char kUnidadeDias = '1';
constexpr char kUnidadeHoras = '2';

int InsereRegistroFerias(ContextoCalculo *ctx, const CopiaEntradaFerias &f) {
    const std::string ini = ConverteDataStr(f.dt_gozo_ini), fin = ConverteDataStr(f.dt_gozo_fin);
    const std::string abono = ConverteDataStr(f.comp_abono);
    return SqlExecuta(kSqlGravaFerias, {ctx->entidade,
                                        ctx->stFun->i_funcionarios,
                                        f.ferias,
                                        f.periodo,
                                        CodigoOuNulo(f.ferias_progr),
                                        CodigoOuNulo(f.ato),
                                        ini,
                                        fin,
                                        f.num_dias_abono,
                                        TextoOuNulo(abono, DataAusente(f.comp_abono)),
                                        f.saldo_dias,
                                        FlagOuPadrao(f.desc_faltas, FLAG_NAO),
                                        f.num_faltas,
                                        f.num_dias_desc,
                                        f.num_dias_dir,
                                        f.desc_ferias,
                                        Entrada::Caractere(static_cast<char>('0' + f.pagto_ferias)),
                                        FlagOuPadrao(f.adiant_13sal, FLAG_NAO),
                                        FlagOuPadrao(f.irrf_ultmes_fer, FLAG_NAO),
                                        FlagOuPadrao(f.formapag13ferias, 'P'),
                                        Entrada::Caractere(f.coletiva == 0 ? FLAG_NAO : FLAG_SIM),
                                        f.num_dias_ferias_config,
                                        f.num_faltas_apu});
}

struct Compensacao {
    int tipo;
    int dia;
    char unidade;
    double quantidade;
    std::string observacao;
    char manual;
};

int InsereCompensacao(ContextoCalculo *ctx, const CopiaEntradaFerias &f, const Compensacao &c) {
    const std::string dia = ConverteDataStr(c.dia);
    return SqlExecuta(
        kSqlInsereCompensacao,
        {ctx->entidade, ctx->stFun->i_funcionarios, f.periodo, f.ferias, c.tipo, dia,
         Entrada::Caractere(c.unidade), c.quantidade, c.observacao, Entrada::Caractere(c.manual)});
}

// The days off the period still owes, settled by the vacation as a type-8 entry that ends
// with the leave: in hours when the period has entries in hours, else in days. The balance is
// kept as a decimal, so a fraction of an hour is settled too.
int LiquidaFolgas(ContextoCalculo *ctx, const CopiaEntradaFerias &f) {
    if (ctx->stParam->lancar_folga != FLAG_SIM) return 1;
    const double divisor = ctx->stFun->categoria == 'D' ? 1.0 : 30.0;
    double horas = 0.0, dias = 0.0;
    int emHoras = 0;
    if (!SqlSeleciona(
            kSqlSaldoCompensacao,
            {kHorasMesPadrao, divisor, ctx->entidade, ctx->stFun->i_funcionarios, f.periodo},
            {&horas, &emHoras, &dias}))
        return sqlca.sqlcode == SQLE_NOTFOUND ? 1 : 0;
    if (!(horas > kSaldoMinimo)) return 1;
    Compensacao c{kTipoFolgasDescontadas,
                  0,
                  kUnidadeDias,
                  0.0,
                  "Compensação das folgas a serem descontadas em férias, período " +
                      std::to_string(f.periodo),
                  FLAG_NAO};
    if (emHoras) {
        c.unidade = kUnidadeHoras;
        c.quantidade = horas;
        c.dia = SomaDias(f.dt_gozo_fin, -static_cast<int>(std::trunc(dias)));
    } else {
        c.quantidade = dias;
        c.dia = SomaDias(f.dt_gozo_fin, -static_cast<int>(std::trunc(dias)) + 1);
    }
    return InsereCompensacao(ctx, f, c);
}

// The vacation paid and not enjoyed, as an entry of its days on the first day of leave.
int RegistraPagoNaoGozado(ContextoCalculo *ctx, const CopiaEntradaFerias &f) {
    if (f.pag_nao_goza != FLAG_SIM) return 1;
    Compensacao c{kTipoPagoNaoGozado,
                  f.dt_gozo_ini,
                  kUnidadeDias,
                  static_cast<double>(f.num_dias_gozo),
                  "período de férias pago e Não gozado, férias " + std::to_string(f.ferias),
                  FLAG_SIM};
    return InsereCompensacao(ctx, f, c);
}

// The record of the vacation and its hour-bank entries, once per vacation.
int GravaRegistroFerias(ContextoCalculo *ctx, const CopiaEntradaFerias &f) {
    if (!OkOuSemLinha(SqlExecuta(kSqlExcluiCompensacoes,
                                 {ctx->entidade, ctx->stFun->i_funcionarios, f.ferias})))
        return 0;
    if (!InsereRegistroFerias(ctx, f)) return 0;
    ctx->stFerias->feriasGravada = 1;
    return LiquidaFolgas(ctx, f) && RegistraPagoNaoGozado(ctx, f);
}

}  // namespace

int GravaFerias(ContextoCalculo *ctx) {
    if (ctx->tipoProc != TIPO_PROC_FERIAS) return 1;
    DadosFerias *h = ctx->stFerias.get();
    const CopiaEntradaFerias &f = *h->dadfer;
    if (h->feriasGravada == 0 && !GravaRegistroFerias(ctx, f)) return 0;
    if (!InsereProcessamentoSeFaltar(ctx)) return 0;
    const int mes = h->mesfer;
    const std::string cpt = ConverteDataStr(f.comp_fer[mes]);
    if (!SqlExecuta(kSqlInsereFeriasProc, {ctx->entidade, ctx->stFun->i_funcionarios, f.ferias,
                                           ctx->tipoProc, cpt, f.procFer[mes], mes + 1}))
        return 0;
    if (!ctx->procGravado) ctx->procGravado = 1;
    return 1;
}
