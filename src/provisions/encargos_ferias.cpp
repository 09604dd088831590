// The employer charges of the vacation provision per acquisition period: on the salary part,
// the averages that compose each charge's base and the one-third bonus.
#include "calculation/contexto.h"
#include "common/flag_sn.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "provisions/chaves_provisao.h"
#include "provisions/codigos_provisao.h"
#include "provisions/gravacao_provisoes.h"
#include "provisions/medias_provisao.h"
#include "provisions/periodo_ferias_prov.h"
#include "provisions/provisao_ferias.h"

#include <algorithm>
#include <cmath>

namespace {

// The balances of charge k of the period, each only when its switch is 1: what was
// provisioned by the month before and by the competence and what was paid by the competence
// (from the period's first month), and at the settlement's date (from the admission's month)
// the balance net of the payments, what was provisioned and what was paid. A payment reads
// negative.
#define T9_ENCARGO_FERIAS(k, data, inicio, pagos, acumulados)                                 \
    "IFNULL(VIZIVARI.DBF_GETPROVISOESFERIASENCARGOS(:b_entidade, :b_codfunc, 0, " k ", " data \
    ", " inicio ", :b_periodo, NULL, NULL, " pagos ", " acumulados "), 0)"
// The order of these six columns is the order of the SaldosEncargo fields. A balance whose switch
// is off comes back as 0; the payments of the competence serve both the adjustment and the
// write-off, so either switch loads them.
#define T9_SALDOS_ENCARGO(k) \
    "CASE WHEN :b_ajusta = 1 THEN " T9_ENCARGO_FERIAS(k, ":b_anterior", ":b_inicio", "0",   \
                                                      "1") " ELSE 0 END, "                   \
    "CASE WHEN :b_ajusta = 1 OR :b_baixa = 1 THEN " T9_ENCARGO_FERIAS(                      \
        k, ":b_cptproc", ":b_inicio", "1", "0") " ELSE 0 END, "                             \
    "CASE WHEN :b_baixa = 1 THEN " T9_ENCARGO_FERIAS(k, ":b_cptproc", ":b_inicio", "0",     \
                                                     "1") " ELSE 0 END, "                    \
    "CASE WHEN :b_quita = 1 THEN " T9_ENCARGO_FERIAS(k, ":b_liquida", ":b_admissao", "1",   \
                                                     "1") " ELSE 0 END, "                    \
    "CASE WHEN :b_quita = 1 THEN " T9_ENCARGO_FERIAS(k, ":b_liquida", ":b_admissao", "0",   \
                                                     "1") " ELSE 0 END, "                    \
    "CASE WHEN :b_quita = 1 THEN " T9_ENCARGO_FERIAS(k, ":b_liquida", ":b_admissao", "1",   \
                                                     "0") " ELSE 0 END"
// Six balances for each of charges 1 to 6 make 36 columns, charge by charge, and the output list
// of SqlSeleciona has to match that order. Each bound name takes one value, at its first
// appearance: eleven values, from :b_ajusta to :b_admissao.
const char kSqlSaldosEncargosFerias[] =
    "SELECT " T9_SALDOS_ENCARGO("1") ", " T9_SALDOS_ENCARGO("2") ", " T9_SALDOS_ENCARGO(
        "3") ", " T9_SALDOS_ENCARGO("4") ", " T9_SALDOS_ENCARGO("5") ", " T9_SALDOS_ENCARGO("6");
#undef T9_SALDOS_ENCARGO
#undef T9_ENCARGO_FERIAS

// What kSqlSaldosEncargosFerias gives for one charge.
struct SaldosEncargo {
    // The paid fields hold negative amounts, so adding them to a provisioned balance takes the
    // payments off.
    double anterior = 0, pagoCompetencia = 0, competencia = 0, liquidoLiquidacao = 0,
           acumuladoLiquidacao = 0, pagoLiquidacao = 0;
};

// Nothing to write counts as success, which lets the caller chain the calls. A negative value is
// skipped as well, so amounts have to arrive here as positive sizes.
int GravaSeHouver(ContextoCalculo *ctx, int tipo, int k, double valor, int periodo) {
    if (valor <= kLimiarProvisao) return 1;
    return GravaProvisaoEncargo(ctx, CALC_PROV_FERIAS, tipo, k, valor, kSemBaseProv, periodo);
}

}  // namespace

// For each charge builds the base, then the month's accrual (t1), the adjustment (t2 up, t3 down),
// the write-off (t4) and the settlement (t5, t6). Later steps use the earlier amounts, so their
// order matters, and a charge's rows are written before the next charge starts.
int CalcEncargosProvFerias(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes,
                           char justaCausa, double basePeriodo, double perc_prevfed,
                           double perc_prevest, double perc_pmun, double perc_assist,
                           double perc_fgts, double perc_ffinanc, double perc_1_3_ferias,
                           char naoProvFerias, double perc_inss) {
    const PeriodoFeriasProv p = PeriodoDaProvisao(ctx, i, outroProcFer, rescMes, justaCausa);
    const DadosFuncionario &f = *ctx->stFun;
    const EstadoProvisoes &e = *ctx->stEstadoProv;
    const int dir = p.per->diasDir;
    const int periodo = p.per->i_periodos;
    const bool calcula = p.porta && !EhSim(rescMes);
    const bool ajusta = calcula && !EhSim(outroProcFer) && !p.leitura->feriasNoProcessamento;
    ChavesProvisao chaves(ctx);
    SaldosEncargo s[kEncargosProv];
    SqlSeleciona(
        kSqlSaldosEncargosFerias,
        {ajusta ? 1 : 0, chaves.entidade, chaves.funcionario, p.anterior, p.inicio, periodo,
         p.baixa ? 1 : 0, chaves.competencia, p.quita ? 1 : 0, p.liquidacao, p.admissao},
        {&s[0].anterior,          &s[0].pagoCompetencia,     &s[0].competencia,
         &s[0].liquidoLiquidacao, &s[0].acumuladoLiquidacao, &s[0].pagoLiquidacao,
         &s[1].anterior,          &s[1].pagoCompetencia,     &s[1].competencia,
         &s[1].liquidoLiquidacao, &s[1].acumuladoLiquidacao, &s[1].pagoLiquidacao,
         &s[2].anterior,          &s[2].pagoCompetencia,     &s[2].competencia,
         &s[2].liquidoLiquidacao, &s[2].acumuladoLiquidacao, &s[2].pagoLiquidacao,
         &s[3].anterior,          &s[3].pagoCompetencia,     &s[3].competencia,
         &s[3].liquidoLiquidacao, &s[3].acumuladoLiquidacao, &s[3].pagoLiquidacao,
         &s[4].anterior,          &s[4].pagoCompetencia,     &s[4].competencia,
         &s[4].liquidoLiquidacao, &s[4].acumuladoLiquidacao, &s[4].pagoLiquidacao,
         &s[5].anterior,          &s[5].pagoCompetencia,     &s[5].competencia,
         &s[5].liquidoLiquidacao, &s[5].acumuladoLiquidacao, &s[5].pagoLiquidacao});
    // A dir of 30 gives 1; 24 gives 0.8, so averages of 1000.00 count as 800.00. basePeriodo is
    // used as it comes, without this factor.
    const double escala = dir / 30.0;
    const double mediasTodas = SomaMediasDoTipo(ctx, CALC_PROV_FERIAS) * escala;
    const double t = perc_1_3_ferias;
    for (int k = 1; k <= kEncargosProv; ++k) {
        const SaldosEncargo &sk = s[k - 1];
        const int baseCalc = BaseDoEncargo(k, CALC_PROV_FERIAS);
        double base = (EhSim(naoProvFerias) ? 0.0 : basePeriodo) +
                      SomaMediasCompoemBase(ctx, CALC_PROV_FERIAS, baseCalc) * escala;
        // The third is taken over all the averages, including those that do not compose this base.
        // With basePeriodo 3000.00, scaled averages of 600.00 and t at 33.33, it adds 1199.88.
        const bool tercoCompoe = std::find(e.basesCompoeTerco.begin(), e.basesCompoeTerco.end(),
                                           baseCalc) != e.basesCompoeTerco.end();
        if (tercoCompoe)
            base += (EhSim(naoProvFerias) ? mediasTodas : basePeriodo + mediasTodas) * t / 100;
        const double taxa = TaxaEncargo(f, k, perc_prevfed, perc_prevest, perc_pmun, perc_assist,
                                        perc_fgts, perc_ffinanc, perc_inss);
        double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0, t6 = 0;
        if (calcula) {
            double encargo = 0.0;
            // A charge that does not apply still goes through the adjustment: with 0 due, a
            // balance of 120.00 from before becomes t3 = 120.00 and is reversed.
            if (FlagDoEncargo(f, k) == FLAG_NAO)
                base = 0.0;
            else
                encargo = base * taxa / 100;
            if (p.correndo && !EhSim(outroProcFer))
                t1 = ArredondaCentavos(encargo * p.leitura->razao / dir);
            if (ajusta) {
                // The target is the charge for the days due, less what the balance already holds.
                // A charge of 900.00 with 15 of 30 days asks for 450.00; with t1 at 75.00 and
                // 400.00 from before, d is -25.00 and t3 takes 25.00.
                double d = ArredondaCentavos(encargo * p.leitura->diasDevidos / dir -
                                             (t1 + sk.anterior + sk.pagoCompetencia));
                (d >= 0 ? t2 : t3) = std::fabs(d);
            }
            // An accrual cancelled by its adjustment leaves no rows: t1 of 75.00 against t3 of
            // 75.00 clears all three.
            if (t1 + t2 - t3 == 0.0) t1 = t2 = t3 = 0.0;
        }
        // 500.00 provisioned and -200.00 paid write off 300.00; payments above the provision give
        // 0.
        if (p.baixa) t4 = std::max(0.0, sk.competencia + sk.pagoCompetencia);
        if (p.quita) {
            // A negative result means the provision fell short: -25.00 gives t5 = 25.00, while
            // 40.00 left over gives t6 = 40.00. In partial mode only the shortfall is settled and
            // a surplus is left alone.
            const double r = t1 + t2 - t3 - t4 + sk.liquidoLiquidacao;
            if (sk.acumuladoLiquidacao >= -sk.pagoLiquidacao && !EhSim(rescMes) &&
                !p.ultimoProcessamento) {
                // the provision covers what was paid: nothing to settle
            } else if (p.modoParcial) {
                t5 = std::max(-r, 0.0);
            } else {
                (-r >= 0 ? t5 : t6) = std::fabs(r);
            }
        }
        // Of the six amounts only the accrual carries its base and events; the events go in after
        // its own row succeeded.
        if (t1 > kLimiarProvisao &&
            (!GravaProvisaoEncargo(ctx, CALC_PROV_FERIAS, PROV_MENSAL, k, t1, base, periodo) ||
             !GravaProvisaoEncargoEventos(ctx, CALC_PROV_FERIAS, PROV_MENSAL, k, periodo)))
            return 0;
        if (!GravaSeHouver(ctx, PROV_AJUSTE_POS, k, t2, periodo) ||
            !GravaSeHouver(ctx, PROV_AJUSTE_NEG, k, t3, periodo) ||
            !GravaSeHouver(ctx, PROV_BAIXA, k, t4, periodo) ||
            !GravaSeHouver(ctx, PROV_QUITACAO_POS, k, t5, periodo) ||
            !GravaSeHouver(ctx, PROV_QUITACAO_NEG, k, t6, periodo))
            return 0;
    }
    return 1;
}
