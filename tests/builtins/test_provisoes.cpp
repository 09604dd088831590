// Built-ins of the provisions: the amounts the provisions run stored for the 13th salary and
// vacation, asked by provision class or by event, with their dates, exercise or period and
// processing, each keyword only for its own classes; and the movements composing an event's
// provisions base in a provisions run.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "common/estado_processo.h"
#include "fixture_funcionarios.h"
#include "linhas_provisoes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Employee 10 in March 2024: the 13th salary's accruals of December 2023 to March 2024 (275
// a month, 999 in December, 5 more in March's complementary payroll), March's adjustments
// (50 up, 20 down) and averages (60), December's averages difference (3) and November's
// advance (400); vacation of period 3: February's accrual (250) and charge (20), March's
// adjustment (15).
class Provisoes : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        InsereFuncionario(banco, f);
        std::string eventos =
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ,"
            " COMPOE_HMES, CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO,"
            " DESATIVADO) VALUES ";
        for (int e = 1; e <= 21; ++e) {
            const int classif = e == 5 ? 2 : e == 6 ? 1 : 0;
            eventos += (e > 1 ? ", (" : "(") + std::to_string(e) +
                       ", 'EVENTO', 'P', 0, 'S', 'N', 0, 0, " + std::to_string(classif) + ", 'N')";
        }
        banco.Executa(eventos);
        banco.Executa(LinhaValorProvisao(2, "2023-12-01", 11, 4, 1, 999) +
                      LinhaValorProvisao(2, "2024-01-01", 11, 4, 1, 275) +
                      LinhaValorProvisao(2, "2024-02-01", 11, 4, 1, 275) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 4, 1, 275) +
                      LinhaValorProvisao(2, "2024-03-01", 42, 4, 1, 5) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 4, 2, 50) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 4, 3, 20) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 5, 1, 60) +
                      LinhaValorProvisao(2, "2024-12-01", 11, 5, 8, 3) +
                      LinhaValorProvisao(2, "2024-11-01", 51, 4, 102, 400) +
                      LinhaValorProvisao(1, "2024-02-01", 11, 1, 1, 250, 3) +
                      LinhaValorProvisao(1, "2024-03-01", 11, 1, 2, 15, 3) +
                      LinhaEncargoProvisao(1, "2024-02-01", 11, 5, 1, 20, 3));
        // event 20's provisions base is made of events 1 and 2
        banco.Executa(
            "INSERT INTO EVENTOS_BASESPROV (I_EVENTOS, I_EVENTOS_BASESPROV) VALUES (20, 1), "
            "(20, 2);" +
            Movimento(11, "2024-03-01", 1, 3000) + Movimento(42, "2024-03-01", 2, 500) +
            Movimento(90, "2024-03-01", 1, 999) + Movimento(11, "2024-02-01", 1, 100) +
            Movimento(11, "2024-03-01", 3, 777));
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        t.Competencia(20240301);
        c->stFun->i_funcionarios = 10;
        // event 6 is in the run's list with class 9, whatever EVENTOS says
        c->stEve[6] = std::make_unique<DadosEvento>();
        c->stEve[6]->classif_provisao = 9;
        c->eveCalc[c->qtdEveCalc++] = 6;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    static std::string Movimento(int tipo, const char *cpt, int evento, double calc) {
        return "INSERT INTO MOVIMENTOS VALUES (1, " + std::to_string(tipo) + ", '" + cpt +
               "', 1, 10, " + std::to_string(evento) + ", 0, " + std::to_string(calc) +
               ", 'P', 'S', 1, 'N');";
    }
    double Roda(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("VALOR R = 77; R = " + chamada + ";")) << chamada;
        return t.Valor("R");
    }

    BancoTeste banco;
    FormulaTeste t;
    CapturaCaixas caixas;
};

struct Caso {
    const char *chamada;
    double esperado;
};

TEST_F(Provisoes, TheThirteenthSalarysAmountsByClassDateAndProcessing) {
    const Caso casos[] = {
        // the accruals of 2024 up to the run's competence: 3 x 275 + 5
        {"VALORPROVISAO13(1, 1, 2024)", 830.0},
        {"VALORPROVISAO13(1, 1, 0)", 0.0},               // no exercise and no start: refused
        {"VALORPROVISAO13(1, 1, 2024, 202402)", 550.0},  // up to 29 February
        {"VALORPROVISAO13(1, 1, 0, 202402, 202312)", 1549.0},
        {"VALORPROVISAO13(1, 1, 0, 0, 202401)", 830.0},     // any exercise, from January
        {"VALORPROVISAO13(1, 1, 2024, 202413)", 0.0},       // no valid end
        {"VALORPROVISAO13(1, 1, 2024, 0, 20240230)", 0.0},  // no valid start
        {"VALORPROVISAO13(1, 1, 2024, 0, 0, 0, 42)", 5.0},  // the complementary payroll's
        {"VALORPROVISAO13(1, 1, 2024, 0, 0, 0, 11, 1)", 825.0},
        {"VALORPROVISAO13(1, 1, 2024, 0, 0, 0, 11, 2)", 0.0},
        {"VALORPROVISAO13(1, 1, 2024, 0, 0, 7)", 830.0},  // a kind of event out of 0..2 is 0
        {"VALORPROVISAO13(1, 2, 2024)", 60.0},            // the averages
        // each keyword its own classes: 4 is an adjustment's
        {"VALORPROVISAO13(1, 4, 2024)", 0.0},
        {"VALORAJUSTEPROV13(1, 4, 2024)", 30.0},
        {"VALORAJUSTEPROV13(1, 4, 0)", 30.0},  // from 1900-01-01
        {"VALORESTORNOPROV13(1, 4, 2024)", 0.0},
        // 42 is both the averages difference and the advance's payments
        {"VALORDISTORCAOPROV13(1, 42, 2024, 202412)", 3.0},
        {"VALORDISTORCAOPROV13(1, 42, 0, 202412)", 0.0},  // no exercise and no start
        {"VALORBAIXAPROV13(1, 42, 2024, 202412)", 400.0},
        {"VALORBAIXAPROV13(1, 41, 2024, 202412)", 0.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Roda(c.chamada)) << c.chamada;
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(Provisoes, AnEventsClassFromTheRunListOrFromItsRecord) {
    const Caso casos[] = {
        {"VALORPROVISAO13(2, 5, 2024)", 60.0},  // not in the run: EVENTOS says class 2
        {"VALORPROVISAO13(3, 5, 2024)", 60.0},  // any kind but 1 names an event
        {"VALORPROVISAO13(2, 6, 2024)", 0.0},   // in the run with class 9
        {"VALORPROVISAO13(2, 30, 2024)", 0.0},  // unknown to EVENTOS
        {"VALORPROVISAO13(2, 64, 2024)", 0.0},  // beyond the per-code arrays
        {"VALORPROVISAO13(2, 0, 2024)", 0.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Roda(c.chamada)) << c.chamada;
}

TEST_F(Provisoes, TheVacationAmountsOfAnAcquisitionPeriod) {
    const Caso casos[] = {
        {"VALORPROVISAOFER(1, 10, 3)", 250.0},
        {"VALORPROVISAOFER(1, 10, 0)", 250.0},  // any period
        {"VALORPROVISAOFER(1, 10, 4)", 0.0},
        {"VALORPROVISAOFER(1, 14, 3)", 20.0},  // the charges
        {"VALORPROVISAOFER(1, 10, 3, 202401)", 0.0},
        {"VALORAJUSTEPROVFER(1, 15, 3)", 15.0},
        {"VALORAJUSTEPROVFER(1, 14, 3)", 0.0},  // an accrual's class
        {"VALORESTORNOPROVFER(1, 20, 3)", 0.0},
        {"VALORBAIXAPROVFER(1, 10, 3)", 0.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Roda(c.chamada)) << c.chamada;
}

TEST_F(Provisoes, TheMovementsComposingAProvisionsBaseInAProvisionsRun) {
    EXPECT_DOUBLE_EQ(0.0, Roda("VALOREVEBASEPROV(20)"));  // a monthly payroll
    t.ctx()->tipoProc = TIPO_PROC_PROVISAO;
    // March's events 1 and 2 of the payrolls, not the provisions' own nor February's
    EXPECT_DOUBLE_EQ(3500.0, Roda("VALOREVEBASEPROV(20)"));
    EXPECT_DOUBLE_EQ(0.0, Roda("VALOREVEBASEPROV(21)"));
    EXPECT_DOUBLE_EQ(0.0, Roda("VALOREVEBASEPROV(64)"));
}

}  // namespace
