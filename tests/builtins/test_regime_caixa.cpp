// The income-tax cash regime: which items it composes, the sums of what the employee's
// processings paid in a month with the composition list they fill, and the earlier payrolls
// of a complementary run's competence.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "calculation/regime_caixa.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Employee 10. The cash regime holds from January 2024. Calculations (type, competence,
// processing: payment date), each with base 8 and event 5 of the value given:
//   11 Feb 1: 5 Mar (100)    42 Feb 1: 20 Mar (10)     80 Mar 1: 1 Mar (1000)
//   11 Mar 1: 5 Apr (200)    11 Mar 2: none (400)      42 Mar 1: 10 Apr (20)
//   42 Mar 2: 10 Apr (40)    42 Mar 3: 10 Apr (80)
class RegimeCaixa : public FuncoesBanco {
protected:
    void SetUp() override {
        FuncoesBanco::SetUp();
        InsereFuncionarios(banco, {10});
        banco.Executa(
            "INSERT INTO PARAMETROS_IRRF_REGIME_CAIXA VALUES ('2023-01-01', 'N'),"
            " ('2024-01-01', 'S')");
        Calculo(11, "2024-02-01", 1, "'2024-03-05'", 100);
        Calculo(42, "2024-02-01", 1, "'2024-03-20'", 10);
        Calculo(80, "2024-03-01", 1, "'2024-03-01'", 1000);
        Calculo(11, "2024-03-01", 1, "'2024-04-05'", 200);
        Calculo(11, "2024-03-01", 2, "NULL", 400);
        Calculo(42, "2024-03-01", 1, "'2024-04-10'", 20);
        Calculo(42, "2024-03-01", 2, "'2024-04-10'", 40);
        Calculo(42, "2024-03-01", 3, "'2024-04-10'", 80);
        Conecta();
        t.ctx()->stFun->i_funcionarios = 10;
        Evento(5, 38);
        Evento(8, 32);  // the code of an accepted base, of a classification that is not
        Evento(40, 5);
    }
    void Calculo(int tipo, const char *cpt, int proc, const char *pagto, double valor) {
        std::string chave =
            "1, " + std::to_string(tipo) + ", '" + cpt + "', " + std::to_string(proc) + ", 10";
        banco.Executa(
            "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
            " I_PROCESSAMENTOS, I_FUNCIONARIOS, DT_PAGTO) VALUES (" +
            chave + ", " + pagto +
            ");"
            "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
            " I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS,"
            " VLR_BASE) VALUES (" +
            chave + ", 8, 1, " + std::to_string(valor) +
            ");"
            "INSERT INTO MOVIMENTOS VALUES (" +
            chave + ", 5, 0, " + std::to_string(valor) + ", 'P', 'S', 38, 'N')");
    }
    void Evento(int codigo, int classif) {
        t.ctx()->stEve[codigo] = std::make_unique<DadosEvento>();
        t.ctx()->stEve[codigo]->classif_evento = classif;
    }
};

TEST_F(RegimeCaixa, OnlyTheIncomeTaxItemsOfTheCashRegimeAreComposed) {
    struct Caso {
        int tipoProc;
        char tipo;
        int codigo, data, esperado;
    } casos[] = {
        {11, 'B', 8, 20240301, 1},  {11, 'B', 250, 20240301, 1},
        {11, 'B', 11, 20240301, 0},  // social security: never
        {11, 'B', 35, 20240301, 0}, {11, 'E', 5, 20240301, 1},
        {11, 'E', 40, 20240301, 1},                              // judged by its classification
        {11, 'E', 8, 20240301, 0},                               // not by its code
        {11, 'E', 7, 20240301, 0},                               // not loaded
        {11, 'E', 0, 20240301, 0},  {11, 'E', 64, 20240301, 0},  // outside the arrays
        {11, 'E', -3, 20240301, 0}, {11, 'X', 8, 20240301, 0},
        {42, 'B', 8, 20240315, 1},  {80, 'B', 8, 20240301, 0},
        {51, 'B', 8, 20240301, 0},  {52, 'E', 5, 20240301, 0},
        {11, 'B', 8, 20231215, 0},  // before the regime
        {11, 'B', 8, 20241399, 0},  {11, 'B', 8, 0, 0},
    };
    for (const Caso &c : casos) {
        t.ctx()->tipoProc = c.tipoProc;
        EXPECT_EQ(c.esperado, VerificaIrrfRegimeCaixa(t.ctx(), c.tipo, c.codigo, c.data))
            << c.tipoProc << " " << c.tipo << " " << c.codigo << " " << c.data;
    }
}

TEST_F(RegimeCaixa, TheMonthsAnswerIsKeptForTheRun) {
    EXPECT_EQ(1, VerificaIrrfRegimeCaixa(t.ctx(), 'B', 8, 20240301));
    ReiniciaEstadoProcesso();  // no session: only what was kept can answer
    CapturaCaixas caixas;
    EXPECT_EQ(1, VerificaIrrfRegimeCaixa(t.ctx(), 'E', 5, 20240320));
    EXPECT_TRUE(caixas.caixas.empty());
    EXPECT_EQ(0, VerificaIrrfRegimeCaixa(t.ctx(), 'B', 8, 20240401));  // another month: failed
    EXPECT_EQ(1u, caixas.caixas.size());
    ASSERT_TRUE(banco.Conecta());
    EXPECT_EQ(1, VerificaIrrfRegimeCaixa(t.ctx(), 'B', 8, 20240401));  // not kept: asked again
}

TEST_F(RegimeCaixa, SumsOfWhatWasPaidInTheMonthByProcessing) {
    struct Caso {
        char tipo;
        int codigo, dataPagto, tipo1, tipo2;
        const char *filtro;
        double esperado;
    } casos[] = {
        {'B', 8, 20240310, 11, 0, "", 100.0},  // February's payroll, paid in March
        {'E', 5, 20240310, 11, 0, "", 100.0},
        {'B', 8, 20240310, 11, 42, "", 110.0},
        {'B', 8, 20240301, 80, 0, "", 1000.0},
        {'B', 8, 20240430, 11, 0, "", 200.0},
        {'B', 8, 20240410, 42, 0, "", 140.0},
        {'B', 8, 20240410, 42, 0, "TAB.I_PROCESSAMENTOS < 3", 60.0},
        {'B', 8, 20240410, 42, 0,
         "((TAB.I_PROCESSAMENTOS = 2 AND 'N' = 'N') OR "
         " (TAB.I_PROCESSAMENTOS < 2 AND 'N' = 'S'))",
         40.0},
        {'B', 9, 20240310, 11, 0, "", 0.0},  // another base
        {'B', 8, 20240510, 11, 0, "", 0.0},  // nothing paid in May
        {'B', 8, 20240231, 11, 0, "", 0.0},  // no such day
        {'B', 8, 0, 11, 0, "", 0.0},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(c.esperado, SomaBasesMovPagto(t.ctx(), 10, c.dataPagto, c.tipo, c.codigo,
                                                       c.tipo1, c.tipo2, c.filtro))
            << c.tipo << " " << c.codigo << " " << c.dataPagto << " " << c.filtro;
    EXPECT_EQ(0, t.ctx()->qtdCursores);
}

TEST_F(RegimeCaixa, EachProcessingFoundIsRecordedOncePerBaseOrEvent) {
    auto &lista = t.ctx()->stComposicaoIrrf;
    SomaBasesMovPagto(t.ctx(), 10, 20240310, 'B', 8, 11, 42, "");
    ASSERT_EQ(2u, lista.size());
    EXPECT_EQ(11, lista[0].i_tipos_proc);
    EXPECT_EQ(20240201, lista[0].competencia);
    EXPECT_EQ(1, lista[0].i_processamentos);
    EXPECT_EQ(10, lista[0].i_funcionarios);
    EXPECT_EQ('B', lista[0].tipo);
    EXPECT_EQ(8, lista[0].codigo);
    EXPECT_EQ(42, lista[1].i_tipos_proc);
    SomaBasesMovPagto(t.ctx(), 10, 20240310, 'B', 8, 11, 0, "");
    EXPECT_EQ(2u, lista.size());  // the same processing through the same base
    SomaBasesMovPagto(t.ctx(), 10, 20240310, 'E', 5, 11, 0, "");
    ASSERT_EQ(3u, lista.size());  // through an event as well
    EXPECT_EQ('E', lista[2].tipo);
    EXPECT_EQ(5, lista[2].codigo);
    SomaBasesMovPagto(t.ctx(), 10, 20240510, 'B', 8, 11, 0, "");
    EXPECT_EQ(3u, lista.size());  // nothing found, nothing recorded
}

TEST_F(RegimeCaixa, EarlierPayrollsOfAComplementaryCompetence) {
    ContextoCalculo *c = t.ctx();
    c->tipoProc = TIPO_PROC_COMPLEMENTAR;
    c->codProc = 3;
    EXPECT_DOUBLE_EQ(260.0, SomaBasesMovComplementar(c, 'B', 8));  // 200 + 20 + 40
    EXPECT_DOUBLE_EQ(260.0, SomaBasesMovComplementar(c, 'E', 5));
    EXPECT_DOUBLE_EQ(0.0, SomaBasesMovComplementar(c, 'B', 9));
    c->codProc = 1;
    EXPECT_DOUBLE_EQ(200.0, SomaBasesMovComplementar(c, 'B', 8));
    ReiniciaEstadoProcesso();  // outside a complementary run nothing is asked
    CapturaCaixas caixas;
    c->tipoProc = TIPO_PROC_MENSAL;
    EXPECT_DOUBLE_EQ(0.0, SomaBasesMovComplementar(c, 'B', 8));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(RegimeCaixa, TheRunsOwnBaseComposesWhatWasPaidInItsPaymentMonth) {
    ContextoCalculo *c = t.ctx();
    c->dtPagto = 20240310;
    c->basesCalc = std::make_unique<double[][kColunasBases]>(kLinhasBases);
    c->basesCalc[0][8] = 50.0;
    c->basesCalc[0][11] = 70.0;
    ASSERT_EQ(1, t.Roda("VALOR R, S; R = VALORBASE(8); S = VALORBASE(11);"));
    EXPECT_DOUBLE_EQ(150.0, t.Valor("R"));  // and February's payroll, paid on 5 March
    EXPECT_DOUBLE_EQ(70.0, t.Valor("S"));   // a base the cash regime does not compose
    ASSERT_EQ(1u, c->stComposicaoIrrf.size());
    EXPECT_EQ(20240201, c->stComposicaoIrrf[0].competencia);
}

}  // namespace
