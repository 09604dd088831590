// Finalising an employee's event values and the deductions of earlier processings.
#include "apoio_bases.h"
#include "results/deducao_pagos.h"
#include "results/finaliza_eventos.h"

namespace {

TEST(RegraDeducao, InformedAndCalculatedValues) {
    struct Caso {
        double inf, calc, pagoInf, pagoCalc;
        int deduzInf;
        double infEsperado, calcEsperado;
    } casos[] = {
        {10, 100, 4, 30, 0, 10, 70},  // the informed value is not reduced
        {10, 100, 4, 30, 1, 6, 70},
        {10, 100, 12, 30, 1, 0, 70},  // informed paid in full
        {10, 100, 10, 30, 1, 0, 70},
        {10, 100, 0, 100, 0, 0, 0},  // calculated paid in full clears both
        {10, 100, 0, 150, 1, 0, 0},
        {10, 0, 0, 0, 0, 0, 0},  // an informed value alone is cleared
        {10, 100, 0, 99.99, 0, 10, 0.01},
    };
    for (const Caso &c : casos) {
        double inf = c.inf, calc = c.calc;
        AplicaDeducao(c.pagoInf, c.pagoCalc, &inf, &calc, c.deduzInf);
        EXPECT_DOUBLE_EQ(c.infEsperado, inf) << c.inf << " " << c.calc << " " << c.pagoInf;
        EXPECT_NEAR(c.calcEsperado, calc, 1e-9) << c.inf << " " << c.calc << " " << c.pagoCalc;
    }
}

using Finaliza = FixtureBases;

// Earlier processings of the competence: the monthly payroll and complementary 1 count for
// complementary 2; complementary 2 and 3, other employees, events and competences do not.
TEST_F(Finaliza, ComplementaryPayrollKeepsOnlyWhatWasNotPaid) {
    Movimento(11, 1, 3, 0, 60);
    Movimento(42, 1, 3, 0, 40);
    Movimento(11, 1, 4, 5, 100);
    Movimento(42, 2, 4, 0, 1000);
    Movimento(42, 3, 4, 0, 1000);
    Movimento(11, 1, 4, 0, 1000, 8);
    Movimento(11, 1, 4, 0, 1000, kFuncionarioTeste, "2024-02-01");
    Movimento(11, 1, 9, 0, 1000);
    NovaExecucao(TIPO_PROC_COMPLEMENTAR, 2);
    ctx->stDadosMes->totalProv = ctx->stDadosMes->totalDesc = 999.0;
    int fullyPaid = PoeEvento(3, 2, 100);
    int partlyPaid = PoeEvento(4, 8, 150);
    int discount = PoeEvento(5, 0, 20, 'D');
    int notInNet = PoeEvento(6, 0, 30, 'P', 'N');

    EXPECT_EQ(1, FinalizaEventosCalc(ctx));
    EXPECT_EQ(0.0, ctx->vlrCalc[fullyPaid]);
    EXPECT_EQ(0.0, ctx->vlrRef[fullyPaid]);
    EXPECT_EQ(0, ctx->eveComValor[3]);
    EXPECT_DOUBLE_EQ(50.0, ctx->vlrCalc[partlyPaid]);
    EXPECT_DOUBLE_EQ(8.0, ctx->vlrRef[partlyPaid]);  // informed values are not deducted here
    EXPECT_EQ(1, ctx->eveComValor[4]);
    EXPECT_DOUBLE_EQ(20.0, ctx->vlrCalc[discount]);
    EXPECT_DOUBLE_EQ(30.0, ctx->vlrCalc[notInNet]);
    EXPECT_DOUBLE_EQ(50.0, ctx->stDadosMes->totalProv);
    EXPECT_DOUBLE_EQ(20.0, ctx->stDadosMes->totalDesc);
    EXPECT_EQ(ctx->qtdEveCalc, ctx->posAtual);
}

TEST_F(Finaliza, ComplementaryPayrollWithEverythingPaidHasNothingToSave) {
    Movimento(11, 1, 3, 0, 100);
    NovaExecucao(TIPO_PROC_COMPLEMENTAR, 2);
    PoeEvento(3, 0, 100);
    EXPECT_EQ(0, FinalizaEventosCalc(ctx));
    EXPECT_EQ(0, ctx->eveComValor[3]);
}

TEST_F(Finaliza, ZeroThresholdOutsideTheComplementaryPayroll) {
    Movimento(11, 1, 3, 0, 100);  // not deducted: this is the monthly payroll
    ctx->stDadosMes->totalProv = 77.0;
    ctx->stDadosMes->totalDesc = 33.0;
    int exata = PoeEvento(3, 1, 0.005);
    int acima = PoeEvento(4, 1, 0.0051);
    int soInformado = PoeEvento(5, 3, 0);
    int inteiro = PoeEvento(6, 0, 100);
    EXPECT_EQ(1, FinalizaEventosCalc(ctx));
    EXPECT_EQ(0.0, ctx->vlrCalc[exata]);
    EXPECT_EQ(0.0, ctx->vlrRef[exata]);
    EXPECT_EQ(0, ctx->eveComValor[3]);
    EXPECT_DOUBLE_EQ(0.0051, ctx->vlrCalc[acima]);
    EXPECT_EQ(1, ctx->eveComValor[4]);
    EXPECT_EQ(0.0, ctx->vlrRef[soInformado]);
    EXPECT_EQ(0, ctx->eveComValor[5]);
    EXPECT_DOUBLE_EQ(100.0, ctx->vlrCalc[inteiro]);
    EXPECT_DOUBLE_EQ(77.0, ctx->stDadosMes->totalProv);  // the formulas' totals stay
    EXPECT_DOUBLE_EQ(33.0, ctx->stDadosMes->totalDesc);
}

TEST_F(Finaliza, VacationPeriodMovementsOfAComplementaryPayroll) {
    MovimentoPeriodo(42, 1, 3, 2, 1, 30);
    MovimentoPeriodo(11, 1, 3, 2, 1, 20);
    MovimentoPeriodo(42, 1, 3, 1, 0, 500);  // another period
    MovimentoPeriodo(42, 2, 3, 2, 0, 500);  // this processing
    NovaExecucao(TIPO_PROC_COMPLEMENTAR, 2);
    PoeEvento(3, 0, 100);
    PoeEvento(4, 0, 0);  // no value: its period movement is left alone
    ctx->stMovPerFer = {{3, 2, 5.0, 100.0}, {3, 0, 5.0, 100.0}, {4, 2, 5.0, 100.0}};
    FinalizaEventosCalc(ctx);
    EXPECT_DOUBLE_EQ(50.0, ctx->stMovPerFer[0].vlr_calc);
    EXPECT_DOUBLE_EQ(5.0, ctx->stMovPerFer[0].vlr_inf);
    EXPECT_DOUBLE_EQ(100.0, ctx->stMovPerFer[1].vlr_calc);
    EXPECT_DOUBLE_EQ(100.0, ctx->stMovPerFer[2].vlr_calc);
}

TEST_F(Finaliza, VacationPeriodPaidInFullClearsTheNode) {
    MovimentoPeriodo(11, 1, 3, 2, 1, 100);
    NovaExecucao(TIPO_PROC_COMPLEMENTAR, 2);
    PoeEvento(3, 0, 100);
    ctx->stMovPerFer = {{3, 2, 5.0, 100.0}};
    FinalizaEventosCalc(ctx);
    EXPECT_EQ(0.0, ctx->stMovPerFer[0].vlr_calc);
    EXPECT_EQ(0.0, ctx->stMovPerFer[0].vlr_inf);
}

// The cash-regime composition names the February monthly payroll twice (through a base and
// through an event): its movements count once; another employee's processing not at all.
TEST_F(Finaliza, ComposedProcessingsCountOnceEach) {
    Movimento(11, 1, 3, 1, 100, kFuncionarioTeste, "2024-02-01");
    Movimento(42, 1, 3, 2, 20, kFuncionarioTeste, "2024-02-01");
    Movimento(11, 1, 3, 0, 500, 8, "2024-02-01");
    ctx->stComposicaoIrrf = {{11, 20240201, 1, kFuncionarioTeste, 'B', 8},
                             {11, 20240201, 1, kFuncionarioTeste, 'E', 3},
                             {42, 20240201, 1, kFuncionarioTeste, 'E', 3},
                             {11, 20240201, 1, 8, 'E', 3}};
    double inf = -1, calc = -1;
    SomaPagoComposicao(ctx, 3, &inf, &calc);
    EXPECT_DOUBLE_EQ(3.0, inf);
    EXPECT_DOUBLE_EQ(120.0, calc);
    SomaPagoComposicao(ctx, 4, &inf, &calc);
    EXPECT_EQ(0.0, calc);
}

TEST_F(Finaliza, ATerminationIsSavedWithoutValuesInTwoCases) {
    struct Caso {
        int rescisao, dia;
        char trabDia;
        int qtdEveResc;
        int esperado;
    } casos[] = {
        {1, 20240301, 'N', 2, 1},  // an unworked 1st of the month
        {1, 20240301, 'S', 2, 0}, {1, 20240315, 'N', 2, 0},
        {1, 20240315, 'S', 0, 1},  // no termination events in the run list
        {0, 20240301, 'N', 0, 0},  // no termination
    };
    for (const Caso &c : casos) {
        NovaExecucao(TIPO_PROC_MENSAL);
        PoeEvento(3, 0, 0.001);
        ctx->stResc->dadres->rescisao = c.rescisao;
        ctx->stResc->dadres->dt_rescisao = c.dia;
        ctx->stResc->dadres->trab_dia_resc = c.trabDia;
        ctx->qtdEveResc = c.qtdEveResc;
        EXPECT_EQ(c.esperado, FinalizaEventosCalc(ctx))
            << c.dia << " " << c.trabDia << " " << c.qtdEveResc << " " << c.rescisao;
    }
}

}  // namespace
