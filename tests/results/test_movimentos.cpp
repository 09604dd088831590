// The movements writer: the events that kept a value, their attributes, the vacation-period
// rows of a vacation run and the HOMOLOGNET tables.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "results/gravacao.h"

#include <gtest/gtest.h>

namespace {

// The results database with the events 1 to ultimo and a monthly run of employee 1.
class ExecucaoMovimentos : public ::testing::Test {
protected:
    void Prepara(int ultimo) {
        ReiniciaEstadoProcesso();
        InsereBaseResultados(banco, {1}, ultimo);
        ASSERT_TRUE(banco.Conecta());
        CriaRun(c, 1);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoResultados c;
};

class Movimentos : public ExecucaoMovimentos {
protected:
    void SetUp() override {
        Prepara(9);
        // event 5 was cleared by finalising; the position past qtdEveCalc is not the run's
        DefineCalculo(c.get(), {{3, 10, 300.0}, {2, 0, 25.5, 'S'}, {5, 1, 0.0}, {1, 0, 99.0}},
                      399.0, 25.5);
        c->eveComValor[5] = 0;
        c->qtdEveCalc = 3;
    }
};

TEST_F(Movimentos, OneRowPerEventThatKeptAValueInCalculationOrder) {
    EXPECT_EQ(1, GravaMovimentos(c.get()));
    EXPECT_EQ(3, c->posAtual);
    EXPECT_EQ(std::vector<std::string>({"11,2024-03-01,1,1,2,0.0,25.5,D,S,8,S",
                                        "11,2024-03-01,1,1,3,10.0,300.0,P,S,1,N"}),
              Linhas("SELECT I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS,"
                     " I_EVENTOS, VLR_INF, VLR_CALC, TIPO_PD, COMPOE_LIQ, CLASSIF_EVENTO, MOV_RESC"
                     " FROM MOVIMENTOS ORDER BY I_EVENTOS"));
    EXPECT_TRUE(Linhas("SELECT * FROM MOVIMENTOS_PERIODOS_FERIAS").empty());
    EXPECT_TRUE(Linhas("SELECT * FROM MOVIMENTOS_RESC_HOMOLOGNET").empty());
}

TEST_F(Movimentos, AVacationRunGivesEachMovementItsPeriodRow) {
    c->stFerias->dadfer->ferias = 4;
    c->stFerias->dadfer->periodo = 7;
    EXPECT_EQ(1, GravaMovimentos(c.get()));
    EXPECT_EQ(std::vector<std::string>({"2,7,0.0,25.5", "3,7,10.0,300.0"}),
              Linhas("SELECT I_EVENTOS, I_PERIODOS, VLR_INF, VLR_CALC FROM"
                     " MOVIMENTOS_PERIODOS_FERIAS ORDER BY 1"));
}

TEST_F(Movimentos, HomolognetRowsAndTheMonthsVacationMovements) {
    ASSERT_EQ(1,
              SqlExecuta("INSERT INTO MOVIMENTOS VALUES (1, 80, '2024-03-01', 1, 1, 6, 0,"
                         " 500, 'P', 'S', 1, 'N'), (1, 80, '2024-03-01', 2, 1, 7, 0, 60, 'P',"
                         " 'S', 1, 'N'), (1, 80, '2024-02-01', 1, 1, 6, 0, 1, 'P', 'S', 1, 'N')"));
    c->homolognet = 1;
    c->stFerias->dadfer->ferias = 4;
    c->stFerias->dadfer->periodo = 7;
    const char kHomolognet[] =
        "SELECT I_TIPOS_PROC, I_PROCESSAMENTOS, I_EVENTOS, VLR_CALC FROM"
        " MOVIMENTOS_RESC_HOMOLOGNET ORDER BY 1, 2, 3";
    EXPECT_EQ(1, GravaMovimentos(c.get()));
    EXPECT_EQ(
        std::vector<std::string>({"11,1,2,25.5", "11,1,3,300.0", "80,1,6,500.0", "80,2,7,60.0"}),
        Linhas(kHomolognet));
    EXPECT_EQ(std::vector<std::string>({"2,7", "3,7"}),
              Linhas("SELECT I_EVENTOS, I_PERIODOS FROM MOVIMENTOS_PERIODOS_FERIAS_RESC_HOMOLOGNET"
                     " ORDER BY 1"));
    EXPECT_EQ(3u, Linhas("SELECT * FROM MOVIMENTOS").size());  // only the vacation's own

    // the copy runs also when the run wrote no movement
    ASSERT_EQ(1, SqlExecuta("DELETE FROM MOVIMENTOS_RESC_HOMOLOGNET"));
    c->qtdEveCalc = 0;
    EXPECT_EQ(1, GravaMovimentos(c.get()));
    EXPECT_EQ(std::vector<std::string>({"80,1,6,500.0", "80,2,7,60.0"}), Linhas(kHomolognet));
}

TEST_F(Movimentos, AnEventWithoutItsRecordFailsWithAMessage) {
    c->stEve[3].reset();
    EXPECT_EQ(0, GravaMovimentos(c.get()));
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_NE(std::string::npos, caixas.caixas[0].texto.find("evento 3")) << caixas.caixas[0].texto;
    EXPECT_TRUE(Linhas("SELECT * FROM MOVIMENTOS").empty());
}

// More movements than one statement takes (they go in by a statement of 16 rows and one of
// the rest): every row in calculation order of writing, and a row that cannot be written fails
// the writer.
class MuitosMovimentos : public ExecucaoMovimentos {
protected:
    static constexpr int kEventos = 23;  // 16 + 7
    void SetUp() override {
        Prepara(kEventos);
        ASSERT_GT(c->tamEve, kEventos);
        std::vector<EventoCalculado> eventos;
        for (int e = kEventos; e >= 1; --e) {  // calculation order against the key's
            if (!c->stEve[e]) c->stEve[e] = std::make_unique<DadosEvento>(*c->stEve[1]);
            eventos.push_back({e, e * 1.0, e * 10.0, e % 2 ? 'S' : 'N'});
        }
        DefineCalculo(c.get(), eventos, 0.0, 0.0);
    }
};

TEST_F(MuitosMovimentos, AreWrittenInCalculationOrderWithTheirOwnValues) {
    EXPECT_EQ(1, GravaMovimentos(c.get()));
    EXPECT_EQ(kEventos, c->posAtual);
    std::vector<std::string> esperadas;
    for (int e = kEventos; e >= 1; --e)
        esperadas.push_back(std::to_string(e) + "," + std::to_string(e) + ".0," +
                            std::to_string(e * 10) + ".0," + (e == 2 ? "D" : "P") + ",S," +
                            (e == 2 ? "8" : "1") + "," + (e % 2 ? "S" : "N"));
    EXPECT_EQ(esperadas, Linhas("SELECT I_EVENTOS, VLR_INF, VLR_CALC, TIPO_PD, COMPOE_LIQ,"
                                " CLASSIF_EVENTO, MOV_RESC FROM MOVIMENTOS ORDER BY rowid"));
}

TEST_F(MuitosMovimentos, ARowThatCannotBeWrittenFailsTheWriter) {
    // the 18th row (event 6, in the statement of the last seven rows) is already there
    ASSERT_EQ(1, SqlExecuta("INSERT INTO MOVIMENTOS VALUES (1, 11, '2024-03-01', 1, 1, 6, 0, 0,"
                            " 'P', 'S', 1, 'N')"));
    EXPECT_EQ(0, GravaMovimentos(c.get()));
    EXPECT_NE(SQLE_NOTFOUND, sqlca.sqlcode);
    EXPECT_LT(sqlca.sqlcode, 0);
}

}  // namespace
