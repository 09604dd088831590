// The vacation provision per acquisition period: the periods, what each operation reads of a
// period, and the parts on salary, on averages and of the one-third bonus.
#include "provisions/provisao_ferias.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/flag_sn.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "provisions/chaves_provisao.h"
#include "provisions/codigos_provisao.h"
#include "provisions/gravacao_provisoes.h"
#include "provisions/medias_provisao.h"
#include "provisions/periodo_ferias_prov.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The day the period begins counts too: in a 30-day month a period begun on the 16th has 30 - 16 +
// 1 = 15 days and is loaded, while one begun on the 17th has 14 and waits for the next month.
constexpr int kDiasMinimosNoMes = 15;     // a period begun in the month counts with 15 days of it
constexpr int kSemLiquidacao = 29991201;  // the settlement date while days are still to be paid

// The employee's open periods, by code, with their months of acquisition, days of right and
// cancellation day (1900-01-01 when not cancelled), and the month and processings of the
// period's latest vacation when it has a processing in the competence.
const char kSqlPeriodos[] =
    "SELECT P.I_PERIODOS, P.DT_AQUIS_INI, P.DT_AQUIS_FIN, VIZIVARI.DBF_GETMESESAQUIS("
    "P.I_ENTIDADES, P.I_FUNCIONARIOS, P.DT_AQUIS_INI || ' 23:59:59.999'), IFNULL(P.NUM_DIAS_DIR, "
    "VIZIVARI.DBF_GETDIREITOFERIAS(P.I_ENTIDADES, P.I_FUNCIONARIOS, P.DT_AQUIS_INI || "
    "' 23:59:59.999')), IFNULL(VIZIVARI.DBF_GETCANCPER(P.I_ENTIDADES, P.I_FUNCIONARIOS, "
    "P.I_PERIODOS), '1900-01-01'), "
    "IFNULL((SELECT (SELECT FP.MES_FERIAS FROM VIZIVARI.FERIAS_PROC FP WHERE FP.I_ENTIDADES = "
    "F.I_ENTIDADES AND FP.I_FUNCIONARIOS = F.I_FUNCIONARIOS AND FP.I_FERIAS = F.I_FERIAS AND "
    "FP.I_COMPETENCIAS = :b_cptproc LIMIT 1) FROM VIZIVARI.FERIAS F WHERE F.I_ENTIDADES = "
    "P.I_ENTIDADES AND F.I_FUNCIONARIOS = P.I_FUNCIONARIOS AND F.I_PERIODOS = P.I_PERIODOS "
    "ORDER BY F.I_FERIAS DESC LIMIT 1), 0), "
    "IFNULL((SELECT (SELECT COUNT(*) FROM VIZIVARI.FERIAS_PROC FP WHERE FP.I_ENTIDADES = "
    "F.I_ENTIDADES AND FP.I_FUNCIONARIOS = F.I_FUNCIONARIOS AND FP.I_FERIAS = F.I_FERIAS) FROM "
    "VIZIVARI.FERIAS F WHERE F.I_ENTIDADES = P.I_ENTIDADES AND F.I_FUNCIONARIOS = "
    "P.I_FUNCIONARIOS AND F.I_PERIODOS = P.I_PERIODOS ORDER BY F.I_FERIAS DESC LIMIT 1), 0) "
    "FROM VIZIVARI.PERIODOS P WHERE P.I_ENTIDADES = :b_entidade AND P.I_FUNCIONARIOS = :b_codfunc "
    "AND P.CPT_FECHAPROV IS NULL AND P.PERIODOS_ANT = 'N' AND (P.DT_AQUIS_INI < :b_cptproc OR "
    "(P.DT_AQUIS_INI <= :b_fim AND julianday(:b_fim) - julianday(P.DT_AQUIS_INI) + 1 >= "
    ":b_diasmin)) ORDER BY P.I_PERIODOS";

// What the operations read of a period: the days of right per month of acquisition of the
// position's configuration at the period's first day, the days still due at the last day
// and at the termination's, a vacation of the period in this processing, a suspension past
// the month, and days still to be paid at the last day.
const char kSqlLeituraPeriodo[] =
    "SELECT CAST(VIZIVARI.DBF_GETDIREITOFERIAS(P.I_ENTIDADES, P.I_FUNCIONARIOS, P.DT_AQUIS_INI "
    "|| ' 23:59:59.999') AS REAL) / VIZIVARI.DBF_GETMESESAQUIS(P.I_ENTIDADES, P.I_FUNCIONARIOS, "
    "P.DT_AQUIS_INI || ' 23:59:59.999'), IFNULL(VIZIVARI.DBF_GETSALDOFERIASPROV(P.I_ENTIDADES, "
    "P.I_FUNCIONARIOS, P.I_PERIODOS, :b_fim), 0), CASE WHEN :b_resc = 1 THEN "
    "IFNULL(VIZIVARI.DBF_GETSALDOFERIASPROV(P.I_ENTIDADES, P.I_FUNCIONARIOS, P.I_PERIODOS, "
    ":b_dtresc), 0) ELSE 0 END, EXISTS (SELECT 1 FROM VIZIVARI.FERIAS F JOIN VIZIVARI.FERIAS_PROC "
    "FP ON FP.I_ENTIDADES = F.I_ENTIDADES AND FP.I_FUNCIONARIOS = F.I_FUNCIONARIOS AND "
    "FP.I_FERIAS = F.I_FERIAS WHERE F.I_ENTIDADES = P.I_ENTIDADES AND F.I_FUNCIONARIOS = "
    "P.I_FUNCIONARIOS AND F.I_PERIODOS = P.I_PERIODOS AND FP.I_COMPETENCIAS = :b_cptproc AND "
    "FP.I_TIPOS_PROC = :b_tipoproc AND FP.I_PROCESSAMENTOS = :b_codproc), EXISTS (SELECT 1 FROM "
    "VIZIVARI.SUSP_PERIODOS S WHERE S.I_ENTIDADES = P.I_ENTIDADES AND S.I_FUNCIONARIOS = "
    "P.I_FUNCIONARIOS AND S.I_PERIODOS = P.I_PERIODOS AND S.DT_INICIAL < :b_proximo AND "
    "(S.DT_FINAL IS NULL OR S.DT_FINAL >= :b_proximo)), IFNULL(DBF_GETSALDOFERIAS(P.I_ENTIDADES, "
    "P.I_FUNCIONARIOS, P.I_PERIODOS, 'P', :b_fim), 0) <> 0 FROM VIZIVARI.PERIODOS P WHERE "
    "P.I_ENTIDADES = :b_entidade AND P.I_FUNCIONARIOS = :b_codfunc AND P.I_PERIODOS = :b_periodo";

// The balances of a part (:b_subtipo) of the period a month asks for, each only when its
// switch is 1: the balance carried to the month before and what was paid by the competence
// (from the period's first month), the balance at the competence, and for the settlement the
// balance and what was paid by its date (from the admission's month).
const char kSqlSaldosFerias[] =
    "SELECT CASE WHEN :b_ajusta = 1 THEN IFNULL(VIZIVARI.DBF_GETPROVISOESFERIAS(:b_entidade, "
    ":b_codfunc, 0, :b_subtipo, :b_anterior, :b_inicio, :b_periodo), 0) ELSE 0 END, "
    "CASE WHEN :b_ajusta = 1 OR :b_baixa = 1 THEN "
    "IFNULL(VIZIVARI.DBF_GETVALORBAIXAPROVFERIAS(:b_subtipo, 0, :b_entidade, :b_codfunc, "
    ":b_cptproc, :b_inicio, :b_periodo), 0) ELSE 0 END, CASE WHEN :b_baixa = 1 THEN "
    "IFNULL(VIZIVARI.DBF_GETPROVISOESFERIAS(:b_entidade, :b_codfunc, 0, :b_subtipo, :b_cptproc, "
    ":b_inicio, :b_periodo), 0) ELSE 0 END, CASE WHEN :b_quita = 1 THEN "
    "IFNULL(VIZIVARI.DBF_GETPROVISOESFERIAS(:b_entidade, :b_codfunc, 0, :b_subtipo, :b_liquida, "
    ":b_admissao, :b_periodo), 0) ELSE 0 END, CASE WHEN :b_quita = 1 THEN "
    "IFNULL(VIZIVARI.DBF_GETVALORBAIXAPROVFERIAS(:b_subtipo, 0, :b_entidade, :b_codfunc, "
    ":b_liquida, :b_admissao, :b_periodo), 0) ELSE 0 END";

// The parts the run wrote for the period in this processing, by kind of movement.
const char kSqlEscritos[] =
    "SELECT IFNULL(SUM(CASE WHEN TIPO_PROVISAO = 1 THEN VLR_PROVISAO ELSE 0 END), 0), "
    "IFNULL(SUM(CASE WHEN TIPO_PROVISAO = 2 THEN VLR_PROVISAO ELSE 0 END), 0), "
    "IFNULL(SUM(CASE WHEN TIPO_PROVISAO = 3 THEN VLR_PROVISAO ELSE 0 END), 0) FROM "
    "VIZIVARI.PROVISOES_VALORES WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc "
    "AND I_COMPETENCIAS = :b_cptproc AND TIPO_CALCULO = 1 AND I_TIPOS_PROC = :b_tipoproc AND "
    "I_PROCESSAMENTOS = :b_codproc AND I_PERIODOS = :b_periodo AND (SUBTIPO_CALCULO = 2 OR "
    "(SUBTIPO_CALCULO = 1 AND :b_naoprov = 'N'))";

// The one-third rate of the latest earlier competence differs from t: the one-third due on
// every earlier accrual of the period at t, less the one-third accrued for it.
const char kSqlAjusteTerco[] =
    "SELECT CASE WHEN (SELECT H.PERC_1_3_FERIAS FROM VIZIVARI.PROVISOES H WHERE H.I_ENTIDADES = "
    ":b_entidade AND H.I_FUNCIONARIOS = :b_codfunc AND H.TIPO_CALCULO = 1 AND H.I_COMPETENCIAS < "
    ":b_cptproc ORDER BY H.I_COMPETENCIAS DESC LIMIT 1) <> :b_taxa THEN "
    "(SELECT IFNULL(SUM(VIZIVARI.DBF_ROUND(C.VALOR * :b_taxa / 100, 2)), 0) FROM (SELECT "
    "SUM(CASE WHEN V.TIPO_PROVISAO = 3 THEN -V.VLR_PROVISAO ELSE V.VLR_PROVISAO END) AS VALOR "
    "FROM VIZIVARI.PROVISOES_VALORES V WHERE V.I_ENTIDADES = :b_entidade AND V.I_FUNCIONARIOS = "
    ":b_codfunc AND V.TIPO_CALCULO = 1 AND V.I_PERIODOS = :b_periodo AND V.TIPO_PROVISAO BETWEEN "
    "1 AND 3 AND (V.SUBTIPO_CALCULO = 2 OR (V.SUBTIPO_CALCULO = 1 AND :b_naoprov = 'N')) AND "
    "V.I_COMPETENCIAS < :b_cptproc GROUP BY V.I_COMPETENCIAS) C) - (SELECT IFNULL(SUM(CASE WHEN "
    "V.TIPO_PROVISAO = 3 THEN -V.VLR_PROVISAO ELSE V.VLR_PROVISAO END), 0) FROM "
    "VIZIVARI.PROVISOES_VALORES V WHERE V.I_ENTIDADES = :b_entidade AND V.I_FUNCIONARIOS = "
    ":b_codfunc AND V.TIPO_CALCULO = 1 AND V.I_PERIODOS = :b_periodo AND V.SUBTIPO_CALCULO = 3 AND "
    "V.TIPO_PROVISAO BETWEEN 1 AND 3 AND V.I_COMPETENCIAS < :b_cptproc) ELSE 0 END";

// This only warns. The periods already kept are still provisioned, and the message appears once
// per load because the caller stops reading at the first row over the limit.
void AvisaPeriodosDemais(int funcionario) {
    char msg[200];
    std::snprintf(msg, sizeof msg,
                  "O funcionário %d tem mais de %d períodos aquisitivos abertos; os seguintes "
                  "ficaram fora da provisão de férias.",
                  funcionario, kMaxPeriodosAquis);
    AvisaErro(msg);
}

// The fields follow the column order of kSqlSaldosFerias. A balance whose switch was off comes
// back as 0, so a zero here may mean "not asked" as well as "nothing accrued".
struct SaldosFerias {
    double anterior = 0.0, pagoAteCompetencia = 0.0, saldoCompetencia = 0.0, saldoLiquidacao = 0.0,
           pagoLiquidacao = 0.0;
};

SaldosFerias LeSaldos(ContextoCalculo *ctx, const PeriodoFeriasProv &p, int subtipo, bool ajusta,
                      bool baixa, bool quita) {
    ChavesProvisao k(ctx);
    SaldosFerias s;
    // Values are bound in the order in which their names first appear in the SQL text, and a
    // repeated name takes no second value. Moving or adding a parameter in the statement means
    // reordering this list, as it does for the other reads here.
    SqlSeleciona(
        kSqlSaldosFerias,
        {ajusta ? 1 : 0, k.entidade, k.funcionario, subtipo, p.anterior, p.inicio,
         p.per->i_periodos, baixa ? 1 : 0, k.competencia, quita ? 1 : 0, p.liquidacao, p.admissao},
        {&s.anterior, &s.pagoAteCompetencia, &s.saldoCompetencia, &s.saldoLiquidacao,
         &s.pagoLiquidacao});
    return s;
}

// The amounts of a part, written in the order of their kinds.
struct ValoresParte {
    // The kind carries the sign, so adjustments, write-off and settlements are held as magnitudes.
    // Only mensal may go below zero: on averages it is a difference against the balance, and the
    // one-third follows it.
    double mensal = 0, ajustePos = 0, ajusteNeg = 0, baixa = 0, quitaPos = 0, quitaNeg = 0;
};

// An amount at or below the threshold counts as success with nothing written, so a 0 returned from
// here means a failed write and lets the callers chain these calls with &&.
int GravaSeHouver(ContextoCalculo *ctx, int subtipo, int tipo, double valor, int periodo) {
    if (valor <= kLimiarProvisao) return 1;
    return GravaProvisaoValor(ctx, CALC_PROV_FERIAS, subtipo, tipo, valor, kSemBaseProv, periodo);
}

// Writing stops at the first failure. The monthly amount is left out because each part writes it
// itself, with its base and its detail rows, before calling this.
int GravaAjustesBaixaQuitacao(ContextoCalculo *ctx, int subtipo, const ValoresParte &v,
                              int periodo) {
    return GravaSeHouver(ctx, subtipo, PROV_AJUSTE_POS, v.ajustePos, periodo) &&
           GravaSeHouver(ctx, subtipo, PROV_AJUSTE_NEG, v.ajusteNeg, periodo) &&
           GravaSeHouver(ctx, subtipo, PROV_BAIXA, v.baixa, periodo) &&
           GravaSeHouver(ctx, subtipo, PROV_QUITACAO_POS, v.quitaPos, periodo) &&
           GravaSeHouver(ctx, subtipo, PROV_QUITACAO_NEG, v.quitaNeg, periodo);
}

// The adjustment d split into its positive and negative kinds.
void Ajuste(double d, ValoresParte *v) {
    (d >= 0 ? v->ajustePos : v->ajusteNeg) = std::fabs(d);
}

}  // namespace

// The database is read once per period and kept in the run's state, while the flags are worked out
// again at each call from the arguments. The result points into e.periodos, so it must not be used
// after a call for a higher index has resized that vector or after CarregaPeriodosAquis has
// cleared it.
PeriodoFeriasProv PeriodoDaProvisao(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes,
                                    char justaCausa) {
    PeriodoFeriasProv p;
    p.per = ctx->stPeriodos[i].get();
    EstadoProvisoes &e = *ctx->stEstadoProv;
    if (e.periodos.size() <= static_cast<size_t>(i)) e.periodos.resize(i + 1);
    LeituraPeriodoProv &l = e.periodos[i];
    const int ultimo = UltimoDiaCompetencia(ctx);
    const int resc = ctx->stResc->dadres->dt_rescisao;
    // Both the flag and a valid date are required. Otherwise the days due at the termination are
    // not asked for, and the last day of the month is used instead.
    const bool comResc = EhSim(rescMes) && VerificaData(resc);
    // The parts of a period share this one read. What the first call bound, the termination date
    // included, therefore holds for the later ones until the periods are loaded again.
    if (!l.lida) {
        ChavesProvisao k(ctx);
        int aqui = 0, suspenso = 0, aPagar = 0;
        // The first day of the next month is what tells a suspension that goes on from one that
        // ends with the month: in June, one ending on 30 June does not count and one ending on 1
        // July does.
        const std::string proximo = ConverteDataStr(SomaDias(ultimo, 1));
        SqlSeleciona(
            kSqlLeituraPeriodo,
            {ConverteDataStr(ultimo), comResc ? 1 : 0, ConverteDataStr(resc), k.competencia,
             k.tipoProc, k.codProc, proximo, k.entidade, k.funcionario, p.per->i_periodos},
            {&l.razao, &l.diasDevidos, &l.diasDevidosResc, &aqui, &suspenso, &aPagar});
        l.feriasNoProcessamento = aqui != 0;
        l.suspenso = suspenso != 0;
        l.saldoAPagar = aPagar != 0;
        l.lida = true;
    }
    p.leitura = &l;
    const PeriodoAquisitivo &per = *p.per;
    const DadosMesFuncionario &m = *ctx->stDadosMes;
    const DadosFuncionario &f = *ctx->stFun;
    // One day in common with the month is enough: a period ending on 9 June still runs in the June
    // competence.
    p.correndo = per.dt_aquis_ini <= ultimo && per.dt_aquis_fin >= ctx->competencia;
    // This gate holds the conditions that do not depend on losing the right. The two day counts
    // are added together, so 20 and 10 days reach 30 and shut it. The averages part uses it alone
    // to decide whether to compute its base.
    p.portaInicial = m.suspferfimcpt == FLAG_NAO && !l.suspenso && !EhSim(f.estagiario) &&
                     m.cedidocomonus + m.recebidosemonus < 30;
    // A cancellation dated after the month's last day has no effect yet; the null date stands for
    // a period that was not cancelled.
    const bool cancelado = per.dtCanc != kDataNula && per.dtCanc <= ultimo;
    // Just cause shuts the gate only for a period still running in the month. One that ended
    // before it goes on being adjusted.
    p.porta = p.portaInicial && !(EhSim(justaCausa) && p.correndo) && !cancelado;
    // Just cause looks at the period that contains the month's last day; a cancellation is skipped
    // when another processing of the competence already has vacation accruals. Either case also
    // shuts porta, so a period being written off accrues nothing in the same pass.
    p.baixa = (EhSim(justaCausa) && per.dt_aquis_ini <= ultimo && per.dt_aquis_fin >= ultimo) ||
              (!EhSim(outroProcFer) && cancelado);
    p.quita = EhSim(rescMes) || l.feriasNoProcessamento;
    p.modoParcial = l.saldoAPagar;
    // The latest vacation's month number has reached its count of processings, for example month 2
    // of 2. The test against 0 keeps a period without a vacation in the competence, where both are
    // 0, from passing as the last one.
    p.ultimoProcessamento = per.mes_ferias != 0 && per.mes_ferias == per.qtdProc;
    p.anterior = ConverteDataStr(PrimeiroDiaMesAnterior(ctx->competencia));
    p.inicio = ConverteDataStr(PrimeiroDiaMes(per.dt_aquis_ini));
    p.admissao = ConverteDataStr(PrimeiroDiaMes(f.dt_admissao));
    // With days still to be paid, both settlement reads are asked up to the far date instead of
    // the competence, and LiquidacaoPeriodo then allows only a positive settlement.
    p.liquidacao = ConverteDataStr(p.modoParcial ? kSemLiquidacao : ctx->competencia);
    // Only the salary part takes the days due at the termination date; the averages part reads
    // diasDevidos directly.
    p.diasDevidosSalario = comResc ? l.diasDevidosResc : l.diasDevidos;
    return p;
}

// Brings the balance to what was paid. With 800 accrued and 500 paid the negative settlement is
// 300; with 300 accrued and 500 paid the positive one is 200. In partial mode the first case gives
// nothing, since the remaining 300 still covers days to be paid.
void LiquidacaoPeriodo(const PeriodoFeriasProv &p, char rescMes, double saldo, double pago,
                       double *positiva, double *negativa) {
    *positiva = *negativa = 0.0;
    // A balance that covers the payment is left alone until the termination or the vacation's last
    // processing. A payment above the balance is settled at once.
    if (saldo >= pago && !EhSim(rescMes) && !p.ultimoProcessamento) return;
    const double x = pago - saldo;
    if (p.modoParcial)
        *positiva = std::max(x, 0.0);
    else
        (x >= 0 ? *positiva : *negativa) = std::fabs(x);
}

// This must run before any operation on a period, because the index i of stPeriodos also indexes
// the cached reads.
void CarregaPeriodosAquis(ContextoCalculo *ctx) {
    for (int i = 0; i < ctx->qtdPeriodos; ++i) ctx->stPeriodos[i].reset();
    ctx->qtdPeriodos = 0;
    // Without this, the first period of this employee would find the entry at index 0 already
    // marked as read and use the previous employee's days.
    ctx->stEstadoProv->periodos.clear();
    ChavesProvisao k(ctx);
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlPeriodos,
                  {k.competencia, k.entidade, k.funcionario,
                   ConverteDataStr(UltimoDiaCompetencia(ctx)), kDiasMinimosNoMes});
    PeriodoAquisitivo p;
    char ini[11] = {}, fin[11] = {}, canc[11] = {};
    int mesFerias = 0, qtdProc = 0;
    while (cur.Proxima({&p.i_periodos, Saida(ini), Saida(fin), &p.mesesAquis, &p.diasDir,
                        Saida(canc), &mesFerias, &qtdProc})) {
        // The check comes before storing, so exactly kMaxPeriodosAquis periods give no warning. As
        // rows come by code, those left out have the highest codes.
        if (ctx->qtdPeriodos == kMaxPeriodosAquis) {
            AvisaPeriodosDemais(k.funcionario);
            break;
        }
        p.dt_aquis_ini = ConverteStrData(ini);
        p.dt_aquis_fin = ConverteStrData(fin);
        p.dtCanc = ConverteStrData(canc);
        // Month and count are cleared together, so a vacation without a processing in this
        // competence can't look like the last of its processings.
        p.mes_ferias = mesFerias > 0 ? mesFerias : 0;
        p.qtdProc = mesFerias > 0 ? qtdProc : 0;
        // The same p receives every row, so each stored period is its own copy.
        ctx->stPeriodos[ctx->qtdPeriodos++] = std::make_unique<PeriodoAquisitivo>(p);
    }
}

// All amounts are worked out in memory first, then the header and the amounts are written. With
// naoProvFerias on there is no accrual, adjustment or write-off, but the settlement and the header
// still go through.
int CalcProvFeriasSal(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes, char justaCausa,
                      double basePeriodo, char naoProvFerias) {
    const PeriodoFeriasProv p = PeriodoDaProvisao(ctx, i, outroProcFer, rescMes, justaCausa);
    // This is a divisor below: the caller must skip periods without days of right, as
    // CalcProvisoesFunc does.
    const int dir = p.per->diasDir;
    const bool provisiona = !EhSim(naoProvFerias);
    const bool ajusta =
        provisiona && p.porta && !EhSim(outroProcFer) && !p.leitura->feriasNoProcessamento;
    SaldosFerias s = LeSaldos(ctx, p, SUBTIPO_FER_SALARIO, ajusta, provisiona && p.baixa, p.quita);
    ValoresParte v;
    if (provisiona && p.porta) {
        // One month's share of the base: 3000 for 30 days at 2.5 days per month gives 250.
        if (p.correndo) v.mensal = ArredondaCentavos(basePeriodo * p.leitura->razao / dir);
        // The target is the value of the days still due. With a base of 3000, 30 days of right and
        // 10 days due it is 1000; if 250 accrue now and 700 were carried with nothing paid, the
        // positive adjustment is 50.
        if (ajusta)
            Ajuste(ArredondaCentavos(basePeriodo * p.diasDevidosSalario / dir -
                                     (v.mensal + s.anterior - s.pagoAteCompetencia)),
                   &v);
        // When the adjustment takes back exactly what the month accrued, neither row is written.
        // This has to precede the next step, which drops the adjustment at a termination and would
        // leave the accrual standing alone.
        if (v.mensal + v.ajustePos - v.ajusteNeg == 0.0) v.mensal = v.ajustePos = v.ajusteNeg = 0;
        if (EhSim(rescMes)) v.ajustePos = v.ajusteNeg = 0;
    }
    if (provisiona && p.baixa) v.baixa = std::max(0.0, s.saldoCompetencia - s.pagoAteCompetencia);
    // The balances were read before anything was written, so this month's amounts are added here
    // by hand. At a termination the dropped adjustment is made up by this settlement.
    if (p.quita)
        LiquidacaoPeriodo(p, rescMes,
                          v.mensal + v.ajustePos - v.ajusteNeg - v.baixa + s.saldoLiquidacao,
                          s.pagoLiquidacao, &v.quitaPos, &v.quitaNeg);
    const int periodo = p.per->i_periodos;
    // The header is written even when every amount turns out to be zero, and it comes ahead of the
    // amounts that belong to it.
    if (!GravaProvisao(ctx, CALC_PROV_FERIAS)) return 0;
    if (v.mensal > kLimiarProvisao &&
        (!GravaProvisaoValor(ctx, CALC_PROV_FERIAS, SUBTIPO_FER_SALARIO, PROV_MENSAL, v.mensal,
                             basePeriodo, periodo) ||
         !GravaProvisaoValorEventos(ctx, CALC_PROV_FERIAS, SUBTIPO_FER_SALARIO, PROV_MENSAL,
                                    periodo)))
        return 0;
    return GravaAjustesBaixaQuitacao(ctx, SUBTIPO_FER_SALARIO, v, periodo);
}

// Unlike the salary part, the monthly amount here is the whole difference between the value of the
// days due and the net balance, so no separate adjustment is ever produced.
int CalcProvFeriasMed(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes,
                      char justaCausa) {
    if (ctx->stFun->tipo_func == 'A') return 1;
    NeutralizaMediasProvisao(ctx);
    LimpaAcumuladorMedVant(ctx);
    const PeriodoFeriasProv p = PeriodoDaProvisao(ctx, i, outroProcFer, rescMes, justaCausa);
    const int dir = p.per->diasDir;
    const int periodo = p.per->i_periodos;
    double baseMedias = 0.0;
    // The averages are taken as a 30-day value and scaled to the period's right: 900 with 20 days
    // of right gives a base of 600.
    if (p.portaInicial) baseMedias = dir * SomaMediasProvisao(ctx, '2', periodo) / 30.0;
    // At a termination the averages get no accrual at all, and the settlement alone closes the
    // balance.
    const bool ajusta =
        p.porta && !EhSim(outroProcFer) && !p.leitura->feriasNoProcessamento && !EhSim(rescMes);
    SaldosFerias s = LeSaldos(ctx, p, SUBTIPO_FER_MEDIAS, ajusta, p.baixa, p.quita);
    ValoresParte v;
    // With a base of 600, 15 of 30 days due and 250 carried with nothing paid, this gives 300 -
    // 250 = 50. If fewer days are due than the balance covers, it is negative.
    if (ajusta)
        v.mensal = baseMedias * p.leitura->diasDevidos / dir - (s.anterior - s.pagoAteCompetencia);
    if (p.baixa) v.baixa = std::max(0.0, s.saldoCompetencia - s.pagoAteCompetencia);
    if (p.quita)
        LiquidacaoPeriodo(p, rescMes, v.mensal - v.baixa + s.saldoLiquidacao, s.pagoLiquidacao,
                          &v.quitaPos, &v.quitaNeg);
    if (!GravaProvisao(ctx, CALC_PROV_FERIAS)) return 0;
    // The absolute value lets a negative monthly amount be written, since here it stands for a
    // reduction of the balance.
    if (std::fabs(v.mensal) > kLimiarProvisao &&
        (!GravaProvisaoValor(ctx, CALC_PROV_FERIAS, SUBTIPO_FER_MEDIAS, PROV_MENSAL, v.mensal,
                             baseMedias, periodo) ||
         !GravaProvisaoValorMedias(ctx, CALC_PROV_FERIAS, SUBTIPO_FER_MEDIAS, PROV_MENSAL,
                                   periodo)))
        return 0;
    return GravaAjustesBaixaQuitacao(ctx, SUBTIPO_FER_MEDIAS, v, periodo);
}

// Must run after the salary and averages parts of the same period and processing, because its
// amounts are a percentage of the rows they wrote.
int CalcProvTercoFerias(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes,
                        char justaCausa, double basePeriodo, double perc_1_3_ferias,
                        char naoProvFerias) {
    (void)basePeriodo;  // the one-third is taken on what the two parts wrote
    const PeriodoFeriasProv p = PeriodoDaProvisao(ctx, i, outroProcFer, rescMes, justaCausa);
    const int periodo = p.per->i_periodos;
    const double t = perc_1_3_ferias;
    ChavesProvisao k(ctx);
    double s1 = 0.0, s2 = 0.0, s3 = 0.0;
    // The salary rows enter the sums only when naoProvFerias is 'N'; the averages rows always do.
    SqlSeleciona(kSqlEscritos,
                 {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc, periodo,
                  Entrada::Caractere(naoProvFerias)},
                 {&s1, &s2, &s3});
    const bool ajusta =
        p.porta && !EhSim(outroProcFer) && !p.leitura->feriasNoProcessamento && !EhSim(rescMes);
    // No carried balance is asked for: the adjustments come from those of the other two parts and
    // from the rate change, not from a target balance.
    SaldosFerias s = LeSaldos(ctx, p, SUBTIPO_FER_TERCO, false, p.baixa, p.quita);
    ValoresParte v;
    double ajustePos = 0.0, ajusteNeg = 0.0;
    if (p.porta) {
        // The rate is a percentage: 250 of salary and 50 of averages at 33.33 give 99.99.
        if (s1 != 0.0) v.mensal = ArredondaCentavos(s1 * t / 100);
        if (ajusta) {
            // The rate-change difference stays in its own variables so that the zero test below
            // looks only at this month's amounts and can't erase it.
            double r = CalcAjusteTercoFerias(ctx, periodo, t, naoProvFerias);
            (r >= 0 ? ajustePos : ajusteNeg) = std::fabs(r);
            v.ajustePos = ArredondaCentavos(s2 * t / 100);
            v.ajusteNeg = ArredondaCentavos(s3 * t / 100);
        }
        if (v.mensal + v.ajustePos - v.ajusteNeg == 0.0) v.mensal = v.ajustePos = v.ajusteNeg = 0;
    }
    if (p.baixa) {
        v.baixa = std::max(0.0, s.saldoCompetencia - s.pagoAteCompetencia);
        ajustePos = ajusteNeg = 0.0;
    }
    if (p.quita)
        LiquidacaoPeriodo(p, rescMes,
                          v.mensal + v.ajustePos - v.ajusteNeg - v.baixa + ajustePos - ajusteNeg +
                              s.saldoLiquidacao,
                          s.pagoLiquidacao, &v.quitaPos, &v.quitaNeg);
    // Joined only after the settlement, which has already counted both terms separately. A
    // positive adjustment and a negative one may both remain and are then written as two rows.
    v.ajustePos += ajustePos;
    v.ajusteNeg += ajusteNeg;
    if (!GravaProvisao(ctx, CALC_PROV_FERIAS)) return 0;
    if (v.mensal > kLimiarProvisao || v.mensal <= -kLimiarProvisao) {
        if (!GravaProvisaoValor(ctx, CALC_PROV_FERIAS, SUBTIPO_FER_TERCO, PROV_MENSAL, v.mensal, s1,
                                periodo))
            return 0;
        // The salary events are detailed only when that part is provisioned, matching what entered
        // s1; the averages detail below is written in either case.
        if (!EhSim(naoProvFerias) &&
            !GravaProvisaoValorEventos(ctx, CALC_PROV_FERIAS, SUBTIPO_FER_TERCO, PROV_MENSAL,
                                       periodo))
            return 0;
        if (!GravaProvisaoValorMedias(ctx, CALC_PROV_FERIAS, SUBTIPO_FER_TERCO, PROV_MENSAL,
                                      periodo))
            return 0;
    }
    return GravaAjustesBaixaQuitacao(ctx, SUBTIPO_FER_TERCO, v, periodo);
}

// If 300 accrued in an earlier month had 75 of one-third and the rate is now 33.33, the result is
// 99.99 - 75 = 24.99. Each earlier competence is rounded on its own before the sum. With no
// earlier header the comparison in the SQL is null, so the result is 0.
double CalcAjusteTercoFerias(ContextoCalculo *ctx, int periodo, double perc_1_3_ferias,
                             char naoProvFerias) {
    ChavesProvisao k(ctx);
    double ajuste = 0.0;
    SqlSeleciona(kSqlAjusteTerco,
                 {k.entidade, k.funcionario, k.competencia, perc_1_3_ferias, periodo,
                  Entrada::Caractere(naoProvFerias)},
                 {&ajuste});
    return ajuste;
}
