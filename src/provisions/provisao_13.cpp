// The 13th-salary provision: the part on salary, the part on averages and the six charges.
#include "provisions/provisao_13.h"

#include "calculation/avos13.h"
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "provisions/ano_13_sql.h"
#include "provisions/chaves_provisao.h"
#include "provisions/codigos_provisao.h"
#include "provisions/gravacao_provisoes.h"
#include "provisions/medias_provisao.h"
#include "provisions/provisoes_funcionario.h"

#include <cmath>
#include <string>

namespace {

// The balances of a 13th-salary part (:b_subtipo) a month asks for, each only when its
// switch is 1: the balance carried to the month before, the balance still to write off at
// the competence, and for the settlement what the year paid and the year's balance.
const char kSqlSaldos13[] =
    "SELECT CASE WHEN :b_ajusta = 1 THEN IFNULL(VIZIVARI.DBF_GETPROVISOES13(:b_entidade, "
    ":b_codfunc, 0, :b_subtipo, :b_anterior, :b_janeiro, :b_ano), 0) ELSE 0 END, "
    "CASE WHEN :b_baixa = 1 THEN IFNULL(VIZIVARI.DBF_GETPROVISOES13(:b_entidade, :b_codfunc, 7, "
    ":b_subtipo, :b_cptproc, :b_janeiro, :b_ano), 0) ELSE 0 END, "
    "CASE WHEN :b_quita = 1 THEN IFNULL(VIZIVARI.DBF_GETVALORBAIXAPROV13(:b_subtipo, 101, "
    ":b_entidade, :b_codfunc, :b_dezembro, :b_janeiro, :b_ano), 0) ELSE 0 END, "
    "CASE WHEN :b_quita = 1 THEN IFNULL(VIZIVARI.DBF_GETPROVISOES13(:b_entidade, :b_codfunc, 0, "
    ":b_subtipo, :b_dezembro, :b_janeiro, :b_ano, NULL, NULL, 'S'), 0) ELSE 0 END, "
    "CASE WHEN :b_media = 1 THEN (SELECT IFNULL(SUM(CASE WHEN V.TIPO_PROVISAO IN (1, 2) THEN "
    "V.VLR_PROVISAO ELSE -V.VLR_PROVISAO END), 0) FROM VIZIVARI.PROVISOES_VALORES V WHERE "
    "V.I_ENTIDADES = :b_entidade AND V.I_FUNCIONARIOS = :b_codfunc AND V.TIPO_CALCULO = 2 AND "
    "V.SUBTIPO_CALCULO = 5 AND V.TIPO_PROVISAO BETWEEN 1 AND 4 AND V.I_COMPETENCIAS >= "
    ":b_janeiro AND V.I_COMPETENCIAS <= :b_anterior) ELSE 0 END";

// Whether the table has a 13th-salary row of the employee in the year (of the part, for the
// parts' amounts): without one every balance of the year is 0 and none is asked (the balances
// read only such rows).
const char kSqlValores13DoAno[] =
    "SELECT " T9_LINHAS_13_DO_ANO("PROVISOES_VALORES", " AND SUBTIPO_CALCULO = :b_subtipo");
const char kSqlEncargos13DoAno[] = "SELECT " T9_LINHAS_13_DO_ANO("PROVISOES_ENCARGOS", "");

// The year's advances paid (class 22, earnings) and deducted (class 23).
const char kSqlAdiantamentos[] =
    "SELECT IFNULL(SUM(CASE WHEN CLASSIF_EVENTO = 22 AND TIPO_PD = 'P' THEN VLR_CALC ELSE 0 END), "
    "0.00), IFNULL(SUM(CASE WHEN CLASSIF_EVENTO = 23 THEN VLR_CALC ELSE 0 END), 0.00) FROM "
    "VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND "
    "I_COMPETENCIAS >= :b_janeiro AND I_COMPETENCIAS <= :b_fimano AND CLASSIF_EVENTO IN (22, 23)";

// The balances of each charge (TIPO_BASE k), by the same switches.
#define T9_SALDOS_ENCARGO(k)                                                                      \
    "CASE WHEN :b_ajusta = 1 THEN IFNULL(VIZIVARI.DBF_GETPROVISOES13ENCARGOS(:b_entidade, "       \
    ":b_codfunc, 0, " k                                                                           \
    ", :b_anterior, :b_janeiro, :b_ano), 0) ELSE 0 END, CASE WHEN "                               \
    ":b_baixa = 1 THEN IFNULL(VIZIVARI.DBF_GETPROVISOES13ENCARGOS(:b_entidade, :b_codfunc, 7, " k \
    ", :b_cptproc, :b_janeiro, :b_ano), 0) ELSE 0 END, CASE WHEN :b_quita = 1 THEN "              \
    "IFNULL(VIZIVARI.DBF_GETPROVISOES13ENCARGOS(:b_entidade, :b_codfunc, 0, " k                   \
    ", :b_dezembro, :b_janeiro, :b_ano, NULL, NULL, 1, 'S'), 0) ELSE 0 END"
const char kSqlSaldosEncargos13[] =
    "SELECT " T9_SALDOS_ENCARGO("1") ", " T9_SALDOS_ENCARGO("2") ", " T9_SALDOS_ENCARGO(
        "3") ", " T9_SALDOS_ENCARGO("4") ", " T9_SALDOS_ENCARGO("5") ", " T9_SALDOS_ENCARGO("6");
#undef T9_SALDOS_ENCARGO

// The situation of the employee in the month, as the three operations read it.
struct Mes13 {
    int mes = 0;
    bool direito = false;    // entitled: 13th salary, not an intern, nothing paid, no just cause
    bool ajustavel = false;  // the balance is adjusted this month
    bool baixa = false;      // the balance is written off this month
    bool quita = false;      // the 13th salary is settled this month
};

Mes13 SituacaoMes(const ContextoCalculo *ctx, char outroProc13, char rescMes, char justaCausa,
                  char temPagto13, char pago13Mes) {
    const DadosFuncionario &f = *ctx->stFun;
    Mes13 m;
    m.mes = ctx->mesProc;
    m.direito =
        EhSim(f.decimo_terc) && !EhSim(f.estagiario) && !EhSim(temPagto13) && !EhSim(justaCausa);
    m.ajustavel = m.mes != 1 && !EhSim(outroProc13) && !EhSim(rescMes) &&
                  ctx->tipoProc != TIPO_PROC_13_SALARIO;
    m.baixa = (m.mes != 1 && !EhSim(temPagto13) && !EhSim(outroProc13) &&
               (!EhSim(f.decimo_terc) || EhSim(f.estagiario))) ||
              EhSim(justaCausa);
    m.quita = EhSim(pago13Mes);
    return m;
}

// Whether an absence of the employee touches the year up to the competence's last day:
// without one, disregarding the absences changes no avos.
const char kSqlAfastamentosAno[] =
    "SELECT EXISTS (SELECT 1 FROM VIZIVARI.AFASTAMENTOS WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND DT_AFASTAMENTO <= :b_fim AND (DT_ULTIMO_DIA IS NULL OR "
    "DT_ULTIMO_DIA >= :b_janeiro))";

// The absence switch the avos are asked with: 'S' reads as 'N' when no absence could change
// them; and an employee without any absence row, as the run's set says, is asked with 'S'
// whichever was given: the months are the same, and 'S' leaves the absences unread.
char SwitchEfetivo(ContextoCalculo *ctx, char desconsidera) {
    if (FuncionarioSemAfastamentos(ctx)) return FLAG_SIM;
    if (!EhSim(desconsidera)) return FLAG_NAO;
    const int codFunc = ctx->stFun->i_funcionarios;
    int &sem = ctx->stEstadoProv->avos13.semAfastamentos;
    if (sem < 0) {
        int tem = 1;
        SqlSeleciona(
            kSqlAfastamentosAno,
            {ctx->entidade, codFunc, DatasDoAnoProv(ctx).fimMes, DatasDoAnoProv(ctx).janeiro},
            {&tem});
        sem = tem ? 0 : 1;
    }
    return sem == 1 ? FLAG_NAO : FLAG_SIM;
}

// avos of the competence month (counted to the termination in a month of termination) and
// of the month before, with the absence switch; each asked of the database once per employee,
// both from one count of the months when the competence month's day is in it.
int AvosAtual(ContextoCalculo *ctx, char desconsidera, char rescMes) {
    desconsidera = SwitchEfetivo(ctx, desconsidera);
    Avos13Prov &a = ctx->stEstadoProv->avos13;
    const int i = EhSim(desconsidera) ? 1 : 0;
    if (a.atual[i] >= 0) return a.atual[i];
    const char semResc = EhSim(rescMes) ? FLAG_NAO : FLAG_SIM;
    int anterior = 0;
    if (RetornaAvos13ComAnterior(ctx, ctx->mesProc, desconsidera, semResc, &a.atual[i],
                                 &anterior)) {
        if (a.anterior[i] < 0) a.anterior[i] = anterior;
    } else {
        a.atual[i] = RetornaAvos13(ctx, ctx->mesProc, desconsidera, semResc);
    }
    return a.atual[i];
}
int AvosAnterior(ContextoCalculo *ctx, char desconsidera) {
    desconsidera = SwitchEfetivo(ctx, desconsidera);
    int &v = ctx->stEstadoProv->avos13.anterior[EhSim(desconsidera) ? 1 : 0];
    if (v < 0)
        v = ctx->mesProc > 1 ? RetornaAvos13(ctx, ctx->mesProc - 1, desconsidera, FLAG_SIM) : 0;
    return v;
}
// The month earns an avo: in January any, later one more than the month before.
bool GanhaAvo(ContextoCalculo *ctx, char desconsidera, char rescMes) {
    int atual = AvosAtual(ctx, desconsidera, rescMes);
    return ctx->mesProc == 1 ? atual > 0 : atual > AvosAnterior(ctx, desconsidera);
}

// Asked right before the balances, so that the rows the run has written count; a failed ask
// reads the balances.
bool Existe(const char *sql, std::initializer_list<Entrada> chaves) {
    int tem = 1;
    SqlSeleciona(sql, chaves, {&tem});
    return tem != 0;
}
// The situation's read answered these for the employee when it was asked to (Ano13Prov).
bool TemValores13DoAno(ContextoCalculo *ctx, int subtipo) {
    const Ano13Prov &a = ctx->stEstadoProv->ano13;
    if (a.lido && subtipo == SUBTIPO_13_SALARIO) return a.valoresSalario;
    if (a.lido && subtipo == SUBTIPO_13_MEDIAS) return a.valoresMedias;
    const DatasAnoProv &d = DatasDoAnoProv(ctx);
    return Existe(kSqlValores13DoAno,
                  {ctx->entidade, ctx->stFun->i_funcionarios, d.janeiro, d.fimAno, subtipo});
}
bool TemEncargos13DoAno(ContextoCalculo *ctx) {
    const Ano13Prov &a = ctx->stEstadoProv->ano13;
    if (a.lido) return a.encargos;
    const DatasAnoProv &d = DatasDoAnoProv(ctx);
    return Existe(kSqlEncargos13DoAno,
                  {ctx->entidade, ctx->stFun->i_funcionarios, d.janeiro, d.fimAno});
}

// The year's advances paid (class 22) and deducted (class 23): the situation's read gave them
// when it was asked to (Ano13Prov).
int LeAdiantamentos(ContextoCalculo *ctx, double *pago, double *descontado) {
    const Ano13Prov &a = ctx->stEstadoProv->ano13;
    if (a.lido) {
        *pago = a.adiantPago;
        *descontado = a.adiantDescontado;
        return 1;
    }
    ChavesProvisao k(ctx);
    const DatasAnoProv &d = DatasDoAnoProv(ctx);
    return SqlSeleciona(kSqlAdiantamentos, {k.entidade, k.funcionario, d.janeiro, d.fimAno},
                        {pago, descontado});
}

struct Saldos13 {
    double anterior = 0.0, aBaixar = 0.0, pago = 0.0, saldoAno = 0.0, acumuladoMedias = 0.0;
};
Saldos13 LeSaldos13(ContextoCalculo *ctx, int subtipo, bool ajusta, bool baixa, bool quita,
                    bool media) {
    ChavesProvisao k(ctx);
    const DatasAnoProv &d = DatasDoAnoProv(ctx);
    Saldos13 s;
    if (!ajusta && !baixa && !quita && !media) return s;
    if (!TemValores13DoAno(ctx, subtipo)) return s;
    SqlSeleciona(kSqlSaldos13,
                 {ajusta ? 1 : 0, k.entidade, k.funcionario, subtipo, d.anterior, d.janeiro, d.ano,
                  baixa ? 1 : 0, k.competencia, quita ? 1 : 0, d.dezembro, media ? 1 : 0},
                 {&s.anterior, &s.aBaixar, &s.pago, &s.saldoAno, &s.acumuladoMedias});
    return s;
}

// Writes an amount of a part (above the threshold) without base.
int GravaSeHouver(ContextoCalculo *ctx, int subtipo, int tipo, double valor) {
    if (valor <= kLimiarProvisao) return 1;
    return GravaProvisaoValor(ctx, CALC_PROV_13, subtipo, tipo, valor, kSemBaseProv, 0);
}
int GravaEncargoSeHouver(ContextoCalculo *ctx, int tipo, int tipoBase, double valor) {
    if (valor <= kLimiarProvisao) return 1;
    return GravaProvisaoEncargo(ctx, CALC_PROV_13, tipo, tipoBase, valor, kSemBaseProv, 0);
}

}  // namespace

int CalcProv13Sal(ContextoCalculo *ctx, char outroProc13, char rescMes, char justaCausa,
                  char temPagto13, char pago13Mes, double base13, char naoProv13) {
    const Mes13 m = SituacaoMes(ctx, outroProc13, rescMes, justaCausa, temPagto13, pago13Mes);
    const bool provisiona = !EhSim(naoProv13);
    double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a8 = 0, a9 = 0;
    Saldos13 s = LeSaldos13(ctx, SUBTIPO_13_SALARIO, provisiona && m.direito && m.ajustavel,
                            provisiona && m.baixa, m.quita, false);
    if (provisiona && m.direito) {
        if (GanhaAvo(ctx, FLAG_NAO, rescMes)) a1 = ArredondaCentavos(base13 / 12);
        if (m.ajustavel) {
            double d = ArredondaCentavos(AvosAnterior(ctx, FLAG_NAO) * base13 / 12) - s.anterior;
            (d >= 0 ? a2 : a3) = std::fabs(d);
        }
    }
    if (provisiona && m.baixa) a4 = s.aBaixar;
    if (m.quita) {
        double x = s.pago - (a1 + a2 - a3 - a4 + s.saldoAno);
        (x >= 0 ? a5 : a6) = std::fabs(x);
    }
    double c22 = 0.0, c23 = 0.0;
    if (!LeAdiantamentos(ctx, &c22, &c23)) return 0;
    if (std::fabs(c22) >= kLimiarProvisao && std::fabs(c23) >= kLimiarProvisao &&
        std::fabs(c23 - c22) >= kLimiarProvisao)
        (c23 > c22 ? a8 : a9) = c23 - c22;

    if (!GravaProvisao(ctx, CALC_PROV_13)) return 0;
    if (a1 > kLimiarProvisao &&
        (!GravaProvisaoValor(ctx, CALC_PROV_13, SUBTIPO_13_SALARIO, PROV_MENSAL, a1, base13, 0) ||
         !GravaProvisaoValorEventos(ctx, CALC_PROV_13, SUBTIPO_13_SALARIO, PROV_MENSAL, 1)))
        return 0;
    const double outros[] = {a2, a3, a4, a5, a6};
    const int tipos[] = {PROV_AJUSTE_POS, PROV_AJUSTE_NEG, PROV_BAIXA, PROV_QUITACAO_POS,
                         PROV_QUITACAO_NEG};
    for (int i = 0; i < 5; ++i)
        if (!GravaSeHouver(ctx, SUBTIPO_13_SALARIO, tipos[i], outros[i])) return 0;
    if (a8 != 0.0 && !GravaProvisaoValor(ctx, CALC_PROV_13, SUBTIPO_13_SALARIO, PROV_DIF13_POS, a8,
                                         kSemBaseProv, 0))
        return 0;
    if (a9 != 0.0 && !GravaProvisaoValor(ctx, CALC_PROV_13, SUBTIPO_13_SALARIO, PROV_DIF13_NEG, a9,
                                         kSemBaseProv, 0))
        return 0;
    return 1;
}

int CalcProv13Med(ContextoCalculo *ctx, char outroProc13, char rescMes, char justaCausa,
                  char temPagto13, char pago13Mes) {
    LimpaAcumuladorMedVant(ctx);
    const Mes13 m = SituacaoMes(ctx, outroProc13, rescMes, justaCausa, temPagto13, pago13Mes);
    const bool acumula = m.direito && !EhSim(outroProc13) && GanhaAvo(ctx, FLAG_NAO, rescMes);
    double soma = 0.0, m1 = 0.0, m4 = 0.0, m5 = 0.0, m6 = 0.0;
    if (acumula) soma = SomaMediasProvisao(ctx, '1', 0);
    Saldos13 s = LeSaldos13(ctx, SUBTIPO_13_MEDIAS, false, m.baixa, m.quita, acumula);
    if (acumula)
        m1 = ArredondaCentavos(AvosAtual(ctx, FLAG_NAO, rescMes) * soma / 12) - s.acumuladoMedias;
    if (m.baixa) m4 = s.aBaixar;
    if (m.quita) {
        double x = s.pago - (m1 - m4 + s.saldoAno);
        (x >= 0 ? m5 : m6) = std::fabs(x);
    }
    if (std::fabs(m1) > kLimiarProvisao &&
        (!GravaProvisaoValor(ctx, CALC_PROV_13, SUBTIPO_13_MEDIAS, PROV_MENSAL, m1, soma, 0) ||
         !GravaProvisaoValorMedias(ctx, CALC_PROV_13, SUBTIPO_13_MEDIAS, PROV_MENSAL, 1)))
        return 0;
    return GravaSeHouver(ctx, SUBTIPO_13_MEDIAS, PROV_BAIXA, m4) &&
           GravaSeHouver(ctx, SUBTIPO_13_MEDIAS, PROV_QUITACAO_POS, m5) &&
           GravaSeHouver(ctx, SUBTIPO_13_MEDIAS, PROV_QUITACAO_NEG, m6);
}

int CalcEncargosProv13(ContextoCalculo *ctx, char outroProc13, char rescMes, char justaCausa,
                       char temPagto13, char pago13Mes, double base13, double perc_prevfed,
                       double perc_prevest, double perc_pmun, double perc_assist,
                       double perc_fgts13, double perc_ffinanc, char naoProv13, double perc_inss) {
    const Mes13 m = SituacaoMes(ctx, outroProc13, rescMes, justaCausa, temPagto13, pago13Mes);
    const DadosFuncionario &f = *ctx->stFun;
    ChavesProvisao chaves(ctx);
    const DatasAnoProv &d = DatasDoAnoProv(ctx);
    double saldos[kEncargosProv][3] = {};
    const bool ajusta = m.direito && m.ajustavel;
    if ((ajusta || m.baixa || m.quita) && TemEncargos13DoAno(ctx))
        SqlSeleciona(kSqlSaldosEncargos13,
                     {ajusta ? 1 : 0, chaves.entidade, chaves.funcionario, d.anterior, d.janeiro,
                      d.ano, m.baixa ? 1 : 0, chaves.competencia, m.quita ? 1 : 0, d.dezembro},
                     {&saldos[0][0], &saldos[0][1], &saldos[0][2], &saldos[1][0], &saldos[1][1],
                      &saldos[1][2], &saldos[2][0], &saldos[2][1], &saldos[2][2], &saldos[3][0],
                      &saldos[3][1], &saldos[3][2], &saldos[4][0], &saldos[4][1], &saldos[4][2],
                      &saldos[5][0], &saldos[5][1], &saldos[5][2]});
    for (int k = 1; k <= kEncargosProv; ++k) {
        const double *saldo = saldos[k - 1];
        double base = (EhSim(naoProv13) ? 0.0 : base13) +
                      SomaMediasCompoemBase(ctx, CALC_PROV_13, BaseDoEncargo(k, CALC_PROV_13));
        const double taxa = TaxaEncargo(f, k, perc_prevfed, perc_prevest, perc_pmun, perc_assist,
                                        perc_fgts13, perc_ffinanc, perc_inss);
        // The FGTS charge counts the months that its absences do not take away.
        const char desconsidera = k == ENC_PROV_FGTS ? FLAG_SIM : FLAG_NAO;
        double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0, t6 = 0;
        if (m.direito) {
            double encargo = 0.0;
            if (FlagDoEncargo(f, k) == FLAG_NAO)
                base = 0.0;
            else
                encargo = base * taxa / 100;
            // Without the charge no avo changes anything: none is asked for it.
            if (encargo != 0.0 && GanhaAvo(ctx, desconsidera, rescMes)) t1 = encargo / 12;
            if (m.ajustavel) {
                const int avos = encargo != 0.0 ? AvosAnterior(ctx, desconsidera) : 0;
                double dif = ArredondaCentavos(avos * encargo / 12) - saldo[0];
                (dif >= 0 ? t2 : t3) = std::fabs(dif);
            }
        }
        if (m.baixa) t4 = saldo[1];
        if (m.quita) {
            double r = t1 + t2 - t3 - t4 + saldo[2];
            (r > 0 ? t6 : t5) = std::fabs(r);
        }
        if (t1 > kLimiarProvisao &&
            (!GravaProvisaoEncargo(ctx, CALC_PROV_13, PROV_MENSAL, k, t1, base, 0) ||
             !GravaProvisaoEncargoEventos(ctx, CALC_PROV_13, PROV_MENSAL, k, 1)))
            return 0;
        if (!GravaEncargoSeHouver(ctx, PROV_AJUSTE_POS, k, t2) ||
            !GravaEncargoSeHouver(ctx, PROV_AJUSTE_NEG, k, t3) ||
            !GravaEncargoSeHouver(ctx, PROV_BAIXA, k, t4) ||
            !GravaEncargoSeHouver(ctx, PROV_QUITACAO_POS, k, t5) ||
            !GravaEncargoSeHouver(ctx, PROV_QUITACAO_NEG, k, t6))
            return 0;
    }
    return 1;
}
