// Formula execution per employee over a context built by the run's set-up: the events of the
// run list in calculation order for a few employees, the zero thresholds, the PORULTIMO pass
// and the totals, the rate of the differentiated-third classes, the forced bases, a damaged
// stored form; occurrences and the salary-change method.
#include "apoio_calculo.h"
#include "apoio_interpretador.h"
#include "calculation/drivers/execucao_formulas.h"
#include "calculation/preparacao/preparacao.h"
#include "common/estado_processo.h"
#include "db/sessao.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// What the employee driver prepares before the formulas: the run list as positions, its
// values cleared.
void PreparaFuncionario(ContextoCalculo *c, int codigo, double salario, int dias,
                        double adicFerias) {
    c->stFun->i_funcionarios = codigo;
    c->stFun->salc = salario;
    c->stFun->adic_ferias_diferenciado = adicFerias;
    c->stDadosMes->diastrab = dias;
    c->qtdEveCalc = c->qtdEveLista;
    for (int i = 0; i < c->qtdEveCalc; ++i) {
        int e = c->eveCalc[i];
        c->eveNaLista[e] = 1;
        c->posEve[e] = i;
        c->vlrRef[i] = c->vlrCalc[i] = 0.0;
        c->eveComValor[e] = 0;
    }
}

class ExecucaoEventos : public ::testing::Test {
protected:
    void SetUp() override { ReiniciaEstadoProcesso(); }
    void TearDown() override {
        ExecutaRollback();
        ReiniciaEstadoProcesso();
    }
    // Stores the events with their formulas, and the set-up of a March 2024 payroll.
    void Prepara(const std::vector<std::pair<int, std::string>> &formulas) {
        InsereParametros(&banco);
        for (const auto &f : formulas) {
            InsereEvento(&banco, f.first);
            banco.Executa("INSERT INTO EVENTOS_CALC VALUES (1, 11, " + std::to_string(f.first) +
                          ")");
            GravaFormula(&banco, f.first, f.second);
        }
    }
    void Carrega() {
        ASSERT_TRUE(banco.Conecta());
        ASSERT_TRUE(CriaFolha(c));
        ASSERT_EQ(1, CarregaDadosCalculo(c.get()));
    }
    double Calc(int evento) { return c->vlrCalc[c->posEve[evento]]; }
    double Ref(int evento) { return c->vlrRef[c->posEve[evento]]; }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

TEST_F(ExecucaoEventos, EachEmployeeGetsTheValuesOfItsFormulas) {
    Prepara({{1, "VLRCALC = SALCONTR / 30 * DIASTRAB;"},
             {2, "SE (SALCONTR > 2000); VLRREF = 10; VLRCALC = SALCONTR * VLRREF / 100; FIMSE;"},
             {3, "PORULTIMO(); VLRCALC = PROVENTO * 0.08;"},
             {4, "VLRCALC = TAXAEVE[4] * 10;"},
             {5, "VLRREF = 7; VLRCALC = 0.004;"},
             {6, "VLRREF = 0.004; VLRCALC = 10;"}});
    banco.Executa(
        "UPDATE EVENTOS SET TIPO_PD = 'D' WHERE I_EVENTOS = 3;"
        "UPDATE EVENTOS SET CLASSIF_EVENTO = 88 WHERE I_EVENTOS = 4");
    Carrega();
    ASSERT_EQ(6, c->qtdEveLista);
    struct Esperado {
        int codigo;
        double salario;
        int dias;
        double adic;
        double e1, e2, e3, e4, totalProv;
    } casos[] = {
        {101, 3000.0, 30, 0.0, 3000.0, 300.0, 266.0, 15.0, 3325.0},
        {102, 1500.0, 15, 50.0, 750.0, 0.0, 100.8, 500.0, 1260.0},
        {103, 2100.5, 20, 0.0, 1400.33, 210.05, 130.83, 15.0, 1635.38},
    };
    for (const Esperado &k : casos) {
        SCOPED_TRACE(k.codigo);
        PreparaFuncionario(c.get(), k.codigo, k.salario, k.dias, k.adic);
        ASSERT_EQ(1, ExecutaEventos(c.get()));
        EXPECT_DOUBLE_EQ(k.e1, Calc(1));
        EXPECT_DOUBLE_EQ(k.e2, Calc(2));
        EXPECT_DOUBLE_EQ(k.e3, Calc(3));
        EXPECT_DOUBLE_EQ(k.e4, Calc(4));
        EXPECT_EQ(k.e2 > 0 ? 10.0 : 0.0, Ref(2));
        // A calculated value not above 0.005 is cleared with its informed value; an informed
        // 0.004 beside a calculated 10 is cleared alone.
        EXPECT_EQ(0.0, Calc(5));
        EXPECT_EQ(0.0, Ref(5));
        EXPECT_EQ(0, c->eveComValor[5]);
        EXPECT_EQ(10.0, Calc(6));
        EXPECT_EQ(0.0, Ref(6));
        EXPECT_EQ(1, c->eveComValor[3]);  // marked in the PORULTIMO pass
        EXPECT_DOUBLE_EQ(k.totalProv, c->stDadosMes->totalProv);
        EXPECT_DOUBLE_EQ(k.e3, c->stDadosMes->totalDesc);
        EXPECT_EQ(1, c->qtdPorUltimo);
        EXPECT_EQ(1, c->emPorUltimo);
    }
    EXPECT_EQ(0, c->falhaFormula);
}

TEST_F(ExecucaoEventos, AnEventQueuedByPorUltimoCountsOnceInTheTotals) {
    Prepara({{1, "VLRCALC = 100;"}, {2, "VLRCALC = 50; PORULTIMO(); VLRCALC = VLRCALC + 1;"}});
    Carrega();
    PreparaFuncionario(c.get(), 1, 0, 0, 0);
    ASSERT_EQ(1, ExecutaEventos(c.get()));
    EXPECT_EQ(51.0, Calc(2));
    EXPECT_DOUBLE_EQ(151.0, c->stDadosMes->totalProv);
}

TEST_F(ExecucaoEventos, ForcedBasesAndTheBaseFilterOfTheTotals) {
    Prepara(
        {{1, "VLRCALC = 100; MONTABASE(VLRCALC, 5);"}, {2, "VLRCALC = 7;"}, {3, "VLRCALC = 0;"}});
    banco.Executa(
        "UPDATE EVENTOS SET CLASSIF_EVENTO = 62 WHERE I_EVENTOS = 1;"
        "UPDATE EVENTOS SET CLASSIF_EVENTO = 93 WHERE I_EVENTOS = 3");
    Carrega();
    PreparaFuncionario(c.get(), 1, 0, 0, 0);
    ASSERT_EQ(1, ExecutaEventos(c.get()));
    EXPECT_EQ(1, c->gravaBase11);
    EXPECT_EQ(0, c->gravaBase6);  // event 3 has no value
    EXPECT_DOUBLE_EQ(107.0, c->stDadosMes->totalProv);
    // A nested recalculation of base 5 counts only the events whose formula composes it.
    c->baseRecalc = 5;
    PreparaFuncionario(c.get(), 1, 0, 0, 0);
    ASSERT_EQ(1, ExecutaEventos(c.get()));
    EXPECT_DOUBLE_EQ(100.0, c->stDadosMes->totalProv);
}

TEST_F(ExecucaoEventos, TheDebugSwitchShowsEachEventBeforeItsFormula) {
    Prepara({{1, "VLRCALC = 1;"}});
    Carrega();
    c->stParam->mostraMsg = 'S';
    PreparaFuncionario(c.get(), 42, 0, 0, 0);
    std::snprintf(c->stFun->nome, sizeof c->stFun->nome, "ANA");
    ASSERT_EQ(1, ExecutaEventos(c.get()));
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ("Debug", caixas.caixas[0].titulo);
    EXPECT_EQ(0u, caixas.caixas[0].texto.find("Funcionário: 42 - ANA"));
    EXPECT_NE(std::string::npos, caixas.caixas[0].texto.find("\nEvento: 1 - EVENTO 1"));
}

TEST_F(ExecucaoEventos, AStaleStoredFormulaStopsThePassWithTheRecompileMessage) {
    Prepara({{1, "VLRCALC = 1;"}, {3, "VLRCALC = 3;"}});
    InsereEvento(&banco, 2);
    banco.Executa("INSERT INTO EVENTOS_CALC VALUES (1, 11, 2)");
    // "INTEIRO X; X = 2;" compiled against a numbering where X got code 400.
    std::string filas[5] = {"10 84 78 84 77 85 78", "2", "", "", "400 400"};
    GravaFilas(&banco, 2, filas);
    Carrega();
    ASSERT_EQ(3, c->qtdEveLista);
    PreparaFuncionario(c.get(), 1, 0, 0, 0);
    EXPECT_EQ(0, ExecutaEventos(c.get()));
    EXPECT_EQ(1, c->falhaFormula);
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "Compilar Fórmulas"));
    EXPECT_EQ(1.0, Calc(1));
    EXPECT_EQ(0.0, Calc(3));  // the pass ended at event 2
}

TEST_F(ExecucaoEventos, ThePorUltimoPassStillRunsAfterAFailureOfTheNormalPass) {
    Prepara({{1, "VLRCALC = 5; PORULTIMO(); VLRCALC = 9;"}, {3, "VLRCALC = 3;"}});
    InsereEvento(&banco, 2);
    banco.Executa("INSERT INTO EVENTOS_CALC VALUES (1, 11, 2)");
    std::string filas[5] = {"10 84 78 84 77 85 78", "2", "", "", "400 400"};  // stale
    GravaFilas(&banco, 2, filas);
    Carrega();
    PreparaFuncionario(c.get(), 1, 0, 0, 0);
    EXPECT_EQ(0, ExecutaEventos(c.get()));
    EXPECT_EQ(1, c->falhaFormula);
    EXPECT_EQ(1, c->emPorUltimo);
    EXPECT_EQ(9.0, Calc(1));  // queued before the failure, run in the second pass
    EXPECT_EQ(1, c->eveComValor[1]);
    EXPECT_EQ(0.0, Calc(3));
}

TEST(ExecucaoOcorrencias, EachOccurrenceKeepsAValueAboveTheThreshold) {
    FormulaTeste f(TIPO_FORMULA_OCORR);
    ContextoCalculo *c = f.ctx();
    const char *formulas[] = {"VLROCOR = 1.5;", "VLROCOR = 0.004;", "VLROCOR = 0.0051;"};
    for (int o = 1; o <= 3; ++o) {
        c->stOcor[o] = std::make_unique<DadosOcorrencia>();
        c->stOcor[o]->filas = CompilaFilas(formulas[o - 1], 4);
        c->ordemCalc[o - 1] = o;
        c->ocorNaLista[o] = 1;
        c->posOcor[o] = o - 1;
        c->ocorCalc[o - 1] = o;
    }
    c->qtdOcorFormula = 3;
    ASSERT_EQ(1, ExecutaOcorrencias(c));
    EXPECT_EQ(1, c->ocorComValor[1]);
    EXPECT_EQ(0, c->ocorComValor[2]);
    EXPECT_EQ(0.0, c->vlrOcor[1]);
    EXPECT_EQ(1, c->ocorComValor[3]);
    EXPECT_DOUBLE_EQ(0.0051, c->vlrOcor[2]);
    EXPECT_EQ(1, c->emPorUltimo);
}

TEST(ExecucaoAltSal, ValorCalcStartsEveryEmployeeFromTheHostsValue) {
    FormulaTeste f(TIPO_FORMULA_ALTSAL);
    ContextoCalculo *c = f.ctx();
    EXPECT_EQ(0, ExecutaFormulaAltSal(c));  // no salary change in the run
    c->falhaFormula = 0;
    c->stAltSal = std::make_unique<DadosAltSalarial>();
    c->stAltSal->valorCalcInicial = c->stAltSal->valorCalc = 100.0;
    c->stAltSal->filas = CompilaFilas("VALORCALC *= 1.1;", 2);
    for (int funcionario = 0; funcionario < 2; ++funcionario) {
        ASSERT_EQ(1, ExecutaFormulaAltSal(c));
        EXPECT_DOUBLE_EQ(110.0, c->stAltSal->valorCalc);
    }
    EXPECT_EQ(0, c->falhaFormula);
}

}  // namespace
