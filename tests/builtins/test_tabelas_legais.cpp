// The legal tables of brackets at the run's competence: the bracket holding a value, the
// largest value of a column, the span in force and what is kept of it for the run.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "calculation/tabelas_legais.h"
#include "db/comandos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Span(int chave, const char *ini, const char *fin) {
    return "INSERT INTO TABELAS VALUES (" + std::to_string(chave) + ", '" + ini + "', '" + fin +
           "', 1412, 189.59, 2259.2, 1500, 10, 7786.02, 62.04, 62.04, 62.04, 44008.52, NULL, "
           "NULL);";
}

// Social security (kind 1) and income tax (kind 2) of 2024, in span 1.
class TabelasLegais : public FuncoesBanco {
protected:
    void SetUp() override {
        FuncoesBanco::SetUp();
        banco.Executa(Span(1, "2024-01-01", "2024-12-31") +
                      "INSERT INTO TIPOS_TABS VALUES (1, 1), (2, 2), (3, 3);"
                      "INSERT INTO CLASSES_TABS VALUES (1, 1, 1, 1412.00, 7.5, 0),"
                      " (1, 1, 2, 2666.68, 9, 21.18), (1, 1, 3, 4000.03, 12, 101.18),"
                      " (1, 1, 4, 7786.02, 14, 181.18),"
                      // out of key order on purpose: brackets go by I_CLASSES_TABS
                      " (2, 1, 5, 999999.99, 27.5, 896.00), (2, 1, 1, 2259.20, 0, 0),"
                      " (2, 1, 2, 2826.65, 7.5, 169.44), (2, 1, 3, 3751.05, 15, 381.44),"
                      " (2, 1, 4, 4664.68, 22.5, 662.77)");
        ASSERT_TRUE(banco.Conecta());
        Competencia("2024-03-01");
    }
    void Competencia(const char *cpt) { std::strcpy(t.ctx()->cptProc, cpt); }
};

TEST_F(TabelasLegais, TheFirstBracketWhoseComparedColumnHoldsTheValueAnswers) {
    struct Caso {
        int tipo, colRet;
        double valor;
        int colComp;
        double esperado;
    } casos[] = {
        {1, 2, 1412.00, 1, 7.5},  // equal to the limit: that bracket
        {1, 2, 1412.01, 1, 9.0},
        {1, 3, 3000.00, 1, 101.18},
        {1, 1, 0.0, 1, 1412.00},
        {1, 2, -50.0, 1, 7.5},
        {1, 2, 7786.02, 1, 14.0},
        {1, 2, 7786.03, 1, 0.0},   // above every bracket
        {1, 2, 3000.00, 0, 12.0},  // compared column 0: the first
        {1, 2, 3000.00, 7, 12.0},  // and any other outside 1..3
        {1, 1, 10.0, 2, 4000.03},  // compared by the rate
        {1, 1, 150.0, 3, 7786.02},
        {2, 2, 2259.20, 1, 0.0},  // the exempt bracket of the income tax
        {2, 3, 5000.00, 1, 896.00},
        {2, 2, 4000.00, 1, 22.5},  // taken by bracket order, not by row order
        {1, 4, 3000.00, 1, 0.0},   // result column outside 1..3
        {1, 0, 3000.00, 1, 0.0},
        {0, 2, 3000.00, 1, 0.0},  // kind below 1
        {3, 2, 3000.00, 1, 0.0},  // a kind without brackets
        {9, 2, 3000.00, 1, 0.0},  // an unknown kind
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(c.esperado,
                         BuscaValorTabela(t.ctx(), c.tipo, c.colRet, c.valor, c.colComp))
            << c.tipo << " " << c.colRet << " " << c.valor << " " << c.colComp;
    EXPECT_EQ(0, t.ctx()->qtdCursores);
}

TEST_F(TabelasLegais, TheLargestValueOfAColumn) {
    struct Caso {
        int tipo, campo;
        double esperado;
    } casos[] = {
        {1, 1, 7786.02}, {1, 2, 14.0}, {1, 3, 181.18}, {2, 1, 999999.99}, {2, 3, 896.0},
        {1, 0, 0.0},     {1, 4, 0.0},  {3, 1, 0.0},    {9, 1, 0.0},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(c.esperado, RetornaMaxCampoTabela(t.ctx(), c.tipo, c.campo))
            << c.tipo << " " << c.campo;
}

TEST_F(TabelasLegais, ACompetenceWithoutASpanInForceFindsNothing) {
    Competencia("2025-03-01");
    EXPECT_DOUBLE_EQ(0.0, BuscaValorTabela(t.ctx(), 1, 2, 1000.0, 1));
    EXPECT_DOUBLE_EQ(0.0, RetornaMaxCampoTabela(t.ctx(), 1, 1));
    Competencia("2024-12-01");  // the competence is the key of what was read
    EXPECT_DOUBLE_EQ(7.5, BuscaValorTabela(t.ctx(), 1, 2, 1000.0, 1));
}

TEST_F(TabelasLegais, OverlappingSpansGiveTheLatestStartAndSaySoOnce) {
    ReiniciaEstadoProcesso();
    banco.Executa(Span(2, "2024-02-01", "2024-06-30") +
                  "INSERT INTO CLASSES_TABS VALUES (1, 2, 1, 1500.00, 8, 0)");
    ASSERT_TRUE(banco.Conecta());
    CapturaCaixas caixas;
    EXPECT_DOUBLE_EQ(8.0, BuscaValorTabela(t.ctx(), 1, 2, 1000.0, 1));
    EXPECT_DOUBLE_EQ(1500.0, RetornaMaxCampoTabela(t.ctx(), 1, 1));
    EXPECT_DOUBLE_EQ(0.0, BuscaValorTabela(t.ctx(), 1, 2, 2000.0, 1));
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ(
        "AVISO: Há 2 tabelas vigentes em 2024-03-01! Foi usada a de vigência iniciada em "
        "2024-02-01.",
        caixas.caixas[0].texto);
}

TEST_F(TabelasLegais, WhatWasReadServesTheRestOfTheRunAndAFailureIsNotKept) {
    EXPECT_DOUBLE_EQ(9.0, BuscaValorTabela(t.ctx(), 1, 2, 2000.0, 1));
    ReiniciaEstadoProcesso();  // no session: only what was kept can answer
    CapturaCaixas caixas;
    EXPECT_DOUBLE_EQ(12.0, BuscaValorTabela(t.ctx(), 1, 2, 3000.0, 1));
    EXPECT_DOUBLE_EQ(14.0, RetornaMaxCampoTabela(t.ctx(), 1, 2));
    EXPECT_TRUE(caixas.caixas.empty());
    EXPECT_DOUBLE_EQ(0.0, BuscaValorTabela(t.ctx(), 2, 2, 3000.0, 1));  // not read yet: fails
    EXPECT_EQ(1u, caixas.caixas.size());
    ASSERT_TRUE(banco.Conecta());
    EXPECT_DOUBLE_EQ(15.0, BuscaValorTabela(t.ctx(), 2, 2, 3000.0, 1));
}

TEST_F(TabelasLegais, RefusedArgumentsAskNothing) {
    ReiniciaEstadoProcesso();  // a query would fail and say so
    CapturaCaixas caixas;
    EXPECT_DOUBLE_EQ(0.0, BuscaValorTabela(t.ctx(), 0, 2, 3000.0, 1));
    EXPECT_DOUBLE_EQ(0.0, BuscaValorTabela(t.ctx(), 1, 4, 3000.0, 1));
    EXPECT_DOUBLE_EQ(0.0, RetornaMaxCampoTabela(t.ctx(), 1, 0));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(TabelasLegais, SpansAndBracketsHoldTheirKeys) {
    // a bracket of an unknown span or kind, a second span starting on the same day
    for (const char *sql :
         {"INSERT INTO CLASSES_TABS VALUES (1, 5, 1, 1, 1, 1)",
          "INSERT INTO CLASSES_TABS VALUES (4, 1, 1, 1, 1, 1)",
          "INSERT INTO TABELAS SELECT 2, DT_VIGENCIA_INI, DT_VIGENCIA_FIN, VLR_SAL_MIN, "
          "VLR_DEPENDENTE, VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, VLR_MAX_PREV_EST, "
          "VLR_SAL_FAM_EST, VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL, NULL, NULL "
          "FROM TABELAS"}) {
        EXPECT_EQ(0, SqlExecuta(sql, {}, kSilencioso)) << sql;
        EXPECT_LT(sqlca.sqlcode, 0) << sql;
    }
}

}  // namespace
