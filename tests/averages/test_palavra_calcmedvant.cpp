// CALCMEDVANT in a formula: its date, flag and key arguments; CALCPERMED and SETMEDVANT
// reaching the averages engine.
#include "apoio_interpretador.h"
#include "apoio_medias.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class PalavraCalcMedVant : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMedias(banco);
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->competencia = 20240601;
        c->anoProc = 2024;
        c->mesProc = 6;
        std::strcpy(c->cptProc, "2024-06-01");
        c->stFun->i_funcionarios = kFunc;
        c->stFun->dt_admissao = 20200102;
        c->qtdEveCalc = 1;
        for (int e : {1, kComissao}) c->stEve[e] = std::make_unique<DadosEvento>();
        DadosEvento &media = *c->stEve[1];  // the event calculated, at position 0
        media.medvant = 1;
        media.classifMdv = '2';
        media.grupoMdv = '7';  // the keyword's own months
        media.agrupa = 'S';
        media.composicao = {Composto(kComissao, '1', '1')};
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    double Roda(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("INTEIRO K = 3; K = 0 - K; VALOR R = 77; R = " + chamada + ";"))
            << chamada;
        return t.Valor("R");
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    FormulaTeste t;
};

TEST_F(PalavraCalcMedVant, YearsAndMonthsAreTheFirstOfTheirMonths) {
    struct Caso {
        const char *chamada;
        double esperado;
        int chave;
    } casos[] = {
        {"CALCMEDVANT(202310, 202312)", 233.33, 0},  // October to December: 700 / 3
        {"CALCMEDVANT(20231001, 20231231)", 233.33, 0},
        {"CALCMEDVANT(202310, 202312, \"N\", 5)", 233.33, 5},
        {"CALCMEDVANT(202310, 202312, \"S\", K)", 233.33, 0},  // K is -3: no key
        {"CALCMEDVANT(202312, 202310)", 0.0, 0},               // no month
        {"CALCMEDVANT(20231301, 202312)", 0.0, 0},             // no date
    };
    for (const auto &k : casos) {
        t.ctx()->stMedVant.clear();
        t.ctx()->qtdChavesMedVant = 0;
        EXPECT_NEAR(k.esperado, Roda(k.chamada), 1e-9) << k.chamada;
        if (k.esperado > 0) {
            EXPECT_EQ(k.chave, t.ctx()->chaveMedVant[0]) << k.chamada;
        }
    }
}

// The averages period of the event being calculated (code 8 in June: June 2023 to May 2024)
// and the rescaling of its rows after the formula changed its value: 700 / 3 = 233.33 taken
// down to 100.00 on the commissions' row.
TEST_F(PalavraCalcMedVant, CalcPerMedAndSetMedVantReachTheEngine) {
    t.ctx()->stEve[1]->periodoMdv = '8';
    ASSERT_EQ(1, t.Roda("INTEIRO M; M = CALCPERMED(); VALOR R, N = 100; R = CALCMEDVANT(202310,"
                        " 202312); INTEIRO S; S = SETMEDVANT(R, N);"));
    EXPECT_EQ(12, t.Inteiro("M"));
    EXPECT_NEAR(233.33, t.Valor("R"), 1e-9);
    EXPECT_EQ(1, t.Inteiro("S"));
    ASSERT_EQ(1u, t.ctx()->stMedVant.size());
    EXPECT_EQ(kComissao, t.ctx()->stMedVant[0].evento);
    EXPECT_NEAR(100.0, t.ctx()->stMedVant[0].vlrCalc, 1e-9);
}

}  // namespace
