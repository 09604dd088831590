// Adding events' values into the calculation bases.
#include "apoio_bases.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/soma_base.h"
#include "common/estado_processo.h"

#include <cstring>

namespace {

using SomaBase = FixtureBases;

struct CasoSoma {
    int base;
    char tipoPd;
    int periodo;
    double valor;
    double esperadoRun;      // change of the run's row
    double esperadoPeriodo;  // change of the period's row (when periodo >= 1)
    bool registra;           // a composition node is appended
    double valorNo;
    int periodoNo;
};

TEST_F(SomaBase, SignsBasesOfDiscountsAndPeriods) {
    const CasoSoma casos[] = {
        {5, 'P', 0, 100.0, 100.0, 0.0, true, 100.0, 0},
        {5, 'D', 0, 30.0, -30.0, 0.0, true, -30.0, 0},
        {5, 'D', 2, 30.0, -30.0, -30.0, true, -30.0, 2},
        {5, 'P', -1, 10.0, 10.0, 0.0, true, 10.0, 0},
        {5, 'P', 100, 10.0, 10.0, 10.0, true, 10.0, 100},
        {21, 'P', 0, 50.0, 0.0, 0.0, false, 0.0, 0},
        {22, 'D', 0, 50.0, 50.0, 0.0, true, 50.0, 0},
        {28, 'D', 4, 12.5, 12.5, 12.5, true, 12.5, 4},
        {29, 'D', 0, 12.5, -12.5, 0.0, true, -12.5, 0},
        {247, 'D', 3, 10.0, 10.0, 10.0, true, 10.0, 3},
        {248, 'P', 3, 10.0, 0.0, 0.0, false, 0.0, 0},
        {300, 'P', 0, 7.0, 7.0, 0.0, true, 7.0, 0},
    };
    for (const CasoSoma &c : casos) {
        NovaExecucao(TIPO_PROC_MENSAL);
        PoeEvento(3, 0.0, 0.0, c.tipoPd);
        Calcula(3);
        ctx->basesCalc[0][c.base] = 1000.0;
        const int g = c.periodo > 0 ? c.periodo : 0;
        if (g) ctx->basesCalc[g][c.base] = 500.0;
        SomaValorBase(ctx, c.valor, c.base, c.periodo);
        SCOPED_TRACE(testing::Message()
                     << "base " << c.base << " " << c.tipoPd << " periodo " << c.periodo);
        EXPECT_DOUBLE_EQ(1000.0 + c.esperadoRun, ctx->basesCalc[0][c.base]);
        if (g) {
            EXPECT_DOUBLE_EQ(500.0 + c.esperadoPeriodo, ctx->basesCalc[g][c.base]);
        }
        ASSERT_EQ(c.registra ? 1u : 0u, ctx->stComposicaoBase.size());
        if (!c.registra) continue;
        const ComposicaoBase &n = ctx->stComposicaoBase.back();
        EXPECT_EQ(c.base, n.i_tipos_bases);
        EXPECT_EQ(3, n.i_eventos);
        EXPECT_DOUBLE_EQ(c.valorNo, n.vlr_base);
        EXPECT_EQ(c.periodoNo, n.i_periodos);
    }
}

struct CasoHoras {
    const char *nome;
    char unidade;
    char tipoPd;
    double base1;
    double feriasMes;
    int periodo;
    double valor;
    double esperado;  // the value added (and the event's vlrRef when it changed)
};

TEST_F(SomaBase, HoursBaseEndingACentOrTwoOffTheMonthlyHoursEndsOnThem) {
    const CasoHoras casos[] = {
        {"a third decimal above", 'H', 'P', 180.0, 0.0, 0, 40.015, 40.0},
        {"three cents above is kept", 'H', 'P', 180.0, 0.0, 0, 40.03, 40.03},
        {"one cent above", 'H', 'P', 180.0, 0.0, 0, 40.01, 40.0},
        {"two cents above", 'H', 'P', 180.0, 0.0, 0, 40.02, 40.0},
        {"one cent below", 'H', 'P', 180.0, 0.0, 0, 39.99, 40.0},
        {"two cents below", 'H', 'P', 180.0, 0.0, 0, 39.98, 40.0},
        {"three cents below is kept", 'H', 'P', 180.0, 0.0, 0, 39.97, 39.97},
        {"exact is kept", 'H', 'P', 180.0, 0.0, 0, 40.0, 40.0},
        {"vacation hours of the month count", 'H', 'P', 170.0, 10.0, 0, 40.01, 40.0},
        {"a period's base is not corrected", 'H', 'P', 180.0, 0.0, 2, 40.01, 40.01},
        {"not an hours payroll", 'M', 'P', 180.0, 0.0, 0, 40.01, 40.01},
        {"a discount one cent above grows", 'H', 'D', 260.01, 0.0, 0, 40.0, 40.01},
        {"a discount two cents below shrinks", 'H', 'D', 259.98, 0.0, 0, 40.0, 39.98},
    };
    for (const CasoHoras &c : casos) {
        SCOPED_TRACE(c.nome);
        NovaExecucao(TIPO_PROC_MENSAL);
        ctx->stParam->unidade = c.unidade;
        ctx->stFun->baseFeriasMes = c.feriasMes;
        int pos = PoeEvento(4, 0.0, 0.0, c.tipoPd);
        ctx->vlrRef[pos] = c.valor;
        Calcula(4);
        ctx->basesCalc[0][1] = c.base1;
        SomaValorBase(ctx, c.valor, 1, c.periodo);
        const double sinal = c.tipoPd == 'D' ? -1.0 : 1.0;
        EXPECT_NEAR(c.base1 + sinal * c.esperado, ctx->basesCalc[0][1], 1e-9);
        ASSERT_EQ(1u, ctx->stComposicaoBase.size());
        EXPECT_NEAR(sinal * c.esperado, ctx->stComposicaoBase[0].vlr_base, 1e-9);
        EXPECT_NEAR(c.esperado, ctx->vlrRef[pos], 1e-9);
    }
}

TEST_F(SomaBase, OutOfRangeCodesAddNothingAndSaySo) {
    struct Caso {
        int base, periodo;
        bool naLista;
    } casos[] = {{0, 0, true},   {301, 0, true},  {-4, 0, true},
                 {5, 101, true}, {5, 5000, true}, {5, 0, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " periodo " << c.periodo);
        NovaExecucao(TIPO_PROC_MENSAL);
        PoeEvento(3, 0.0, 0.0, 'P');
        Calcula(3);
        if (!c.naLista) ctx->posAtual = ctx->qtdEveCalc;  // no event being calculated
        gMsgUltErro[0] = '\0';
        SomaValorBase(ctx, 10.0, c.base, c.periodo);
        EXPECT_TRUE(ctx->stComposicaoBase.empty());
        for (int g = 0; g < kLinhasBases; ++g)
            for (int b = 0; b < kColunasBases; ++b) ASSERT_EQ(0.0, ctx->basesCalc[g][b]);
        EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "não foi somado")) << gMsgUltErro;
    }
}

// The next employee's clearing reaches every period row a value went into.
TEST_F(SomaBase, ThePeriodRowsWrittenAreClearedForTheNextEmployee) {
    NovaExecucao(TIPO_PROC_MENSAL);
    PoeEvento(3, 0.0, 0.0, 'P');
    Calcula(3);
    SomaValorBase(ctx, 10.0, 5, 57);
    SomaValorBase(ctx, 10.0, 7, 12);
    SomaValorBase(ctx, 10.0, 9, 100);
    EXPECT_EQ(100, ctx->ultimaLinhaBases);
    LimpaDadosFuncionario(ctx);
    for (int g = 0; g < kLinhasBases; ++g)
        for (int b = 0; b < kColunasBases; ++b)
            ASSERT_EQ(0.0, ctx->basesCalc[g][b]) << g << " " << b;
    EXPECT_EQ(0, ctx->ultimaLinhaBases);
}

TEST_F(SomaBase, LaterFormulasSeeTheBaseAndTheCompositionKeepsTheOrder) {
    PoeEvento(3, 0.0, 0.0, 'P');
    PoeEvento(6, 0.0, 0.0, 'D');
    Calcula(3);
    SomaValorBase(ctx, 100.0, 5, 0);
    SomaValorBase(ctx, 100.0, 7, 0);
    Calcula(6);
    SomaValorBase(ctx, 25.5, 5, 0);
    EXPECT_DOUBLE_EQ(74.5, ctx->basesCalc[0][5]);
    ASSERT_EQ(3u, ctx->stComposicaoBase.size());
    EXPECT_EQ(5, ctx->stComposicaoBase[0].i_tipos_bases);
    EXPECT_EQ(7, ctx->stComposicaoBase[1].i_tipos_bases);
    EXPECT_EQ(6, ctx->stComposicaoBase[2].i_eventos);
    EXPECT_DOUBLE_EQ(-25.5, ctx->stComposicaoBase[2].vlr_base);
}

}  // namespace
