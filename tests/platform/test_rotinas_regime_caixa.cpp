// Server routines of the income-tax cash regime and of the movements of a month: whether a
// month goes by cash regime, and the calculated value of an event or a classification.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *expr, *esperado;
};

class RotinasRegimeCaixa : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereFuncionario(banco);
        // Employee 1, March 2024: event 5 (classification 38) earning 100 in the monthly
        // payroll 1 and 40 in 2, event 6 (classification 38) deduction 30, event 7
        // (classification 21) 900 in the 13th salary; event 5 in April, 70.
        banco.Executa(
            "INSERT INTO PARAMETROS_IRRF_REGIME_CAIXA VALUES ('2019-01-01', 'N'),"
            " ('2023-07-01', 'S'), ('2024-06-01', 'N');"
            "INSERT INTO MOVIMENTOS VALUES (1, 11, '2024-03-01', 1, 1, 5, 0, 100, 'P', 'S', 38, "
            "'N'),"
            " (1, 11, '2024-03-01', 2, 1, 5, 0, 40, 'P', 'S', 38, 'N'),"
            " (1, 11, '2024-03-01', 1, 1, 6, 0, 30, 'D', 'S', 38, 'N'),"
            " (1, 52, '2024-03-01', 1, 1, 7, 0, 900, 'P', 'S', 21, 'N'),"
            " (1, 11, '2024-04-01', 1, 1, 5, 0, 70, 'P', 'S', 38, 'N')");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }
    BancoTeste banco;
};

TEST_F(RotinasRegimeCaixa, TheRowInForceAtTheMonthDecides) {
    const Caso casos[] = {
        {"DBF_GETCALCULAIRRFREGIMECAIXA('2024-03-01')", "S"},
        {"DBF_GETCALCULAIRRFREGIMECAIXA('2023-07-01')", "S"},
        {"DBF_GETCALCULAIRRFREGIMECAIXA('2023-06-30')", "N"},
        {"DBF_GETCALCULAIRRFREGIMECAIXA('2024-06-15')", "N"},  // its month's row
        {"DBF_GETCALCULAIRRFREGIMECAIXA('2024-05-31')", "S"},
        {"DBF_GETCALCULAIRRFREGIMECAIXA(20240301)", "S"},
        {"DBF_GETCALCULAIRRFREGIMECAIXA('2018-12-01')", "N"},  // before any row
        {"DBF_GETCALCULAIRRFREGIMECAIXA('2024-02-30')", "nulo"},
        {"DBF_GETCALCULAIRRFREGIMECAIXA(NULL)", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

TEST_F(RotinasRegimeCaixa, TheMovementsOfAMonthByEventOrClassification) {
    const Caso casos[] = {
        {"DBF_GETVALORMOV(5, 1, 1, 1, '2024-03-01', 11, NULL, 1, 1, 0)", "140.0"},
        {"DBF_GETVALORMOV(5, 1, 1, 1, '2024-03-20', 11, NULL, 1, 1, 0)", "140.0"},  // its month
        {"DBF_GETVALORMOV(5, 1, 1, 1, '2024-03-01', 11, 2, 1, 1, 0)", "40.0"},
        {"DBF_GETVALORMOV(5, 1, 1, 1, '2024-03-01', NULL, NULL, 1, 1, 0)", "140.0"},
        {"DBF_GETVALORMOV(38, 2, 1, 1, '2024-03-01', NULL, NULL, 1, 1, 0)", "170.0"},
        {"DBF_GETVALORMOV(38, 2, 1, 1, '2024-03-01', NULL, NULL, 1, 1, 1)", "110.0"},  // signed
        {"DBF_GETVALORMOV(21, 2, 1, 1, '2024-03-01', 52, 1)", "900.0"},  // seven arguments
        {"DBF_GETVALORMOV(21, 2, 1, 1, '2024-03-01', 11, 1)", "0.0"},
        {"DBF_GETVALORMOV(5, 1, 1, 1, '2024-04-01', NULL, NULL, 1, 1, 0)", "70.0"},
        {"DBF_GETVALORMOV(5, 1, 1, 2, '2024-03-01', NULL, NULL, 1, 1, 0)", "0.0"},
        {"DBF_GETVALORMOV(5, 1, 2, 1, '2024-03-01', NULL, NULL, 1, 1, 0)", "0.0"},
        {"DBF_GETVALORMOV(5, 3, 1, 1, '2024-03-01', NULL, NULL, 1, 1, 0)", "0.0"},  // kind
        {"DBF_GETVALORMOV(5, 1, 1, 1, 'março', NULL, NULL, 1, 1, 0)", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

}  // namespace
