// DBF_GETDIASAFAST: absence days of a class or type inside a window, calendar or working days.
#include "apoio_testes.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DiasAfastamento : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        // Employee 10: sickness (type 10, class 6) 2024-03-05..03-12 and, overlapping it,
        // 03-10..03-15 of type 11 (class 6); an accident (type 20, class 3) from 03-28, open.
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (10, 6), (11, 6), (20, 3);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
            " DT_ULTIMO_DIA) VALUES (1, 10, '2024-03-05', 10, '2024-03-12'),"
            " (1, 10, '2024-03-10', 11, '2024-03-15'), (1, 10, '2024-03-28', 20, NULL),"
            " (1, 11, '2024-02-01', 10, '2024-02-29'), (2, 10, '2024-03-01', 10, '2024-03-31')");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }

    std::string Dias(const std::string &args) {
        std::string sql = "SELECT IFNULL(CAST(DBF_GETDIASAFAST(" + args + ") AS TEXT), 'nulo')", r;
        VarSql s{DT_TEXTO, &r, 0};
        int c = db_select_into(&sqlca, sql.c_str(), nullptr, 0, &s, 1);
        return c < 0 ? "erro" : r;
    }
    BancoTeste banco;
};

TEST_F(DiasAfastamento, DaysOfTheClassOrTypeInsideTheWindow) {
    struct Caso {
        const char *args, *esperado;
    } casos[] = {
        // calendar days of class 6: 03-05..03-15 once, though two absences overlap
        {"1, 10, '2024-03-01', '2024-03-31', 'N', 'S', 6, NULL, 'N', 'S'", "11"},
        {"1, 10, '2024-03-01', '2024-03-31', 'N', 'S', 6, 10, 'N', 'S'", "8"},
        {"1, 10, '2024-03-01', '2024-03-31', 'N', 'S', 6, 11, 'N', 'S'", "6"},
        {"1, 10, '2024-03-01', '2024-03-31', 'N', 'S', 3, 10, 'N', 'S'", "0"},
        // an open absence runs to the end of the window
        {"1, 10, '2024-03-01', '2024-03-31', 'N', 'S', 3, 20, 'N', 'S'", "4"},
        {"1, 10, '2024-03-01', '2024-03-31', 'N', 'S', NULL, NULL, 'N', 'S'", "15"},
        // clipped to the window
        {"1, 10, '2024-03-10', '2024-03-11', 'N', 'S', 6, NULL, 'N', 'S'", "2"},
        // working days: 03-05 (Tue) to 03-15 (Fri) has 9 weekdays and one Saturday
        {"1, 10, '2024-03-01', '2024-03-31', 'S', 'N', 6, NULL, 'N', 'S'", "9"},
        {"1, 10, '2024-03-01', '2024-03-31', 'S', 'S', 6, NULL, 'N', 'S'", "10"},
        // the seven-argument form, by class
        {"1, 10, '2024-03-01', '2024-03-31', 'N', 'S', 6", "11"},
        // other employees and entities do not count; a leap February counts 29 days
        {"1, 11, '2024-02-01', '2024-02-29', 'N', 'S', 6, 10, 'N', 'S'", "29"},
        {"1, 12, '2024-03-01', '2024-03-31', 'N', 'S', 6, NULL, 'N', 'S'", "0"},
        // timestamps count by their date; no date gives NULL; an inverted window 0
        {"1, 10, '2024-03-01 00:00:00.000', '2024-03-31 23:59:59.999', 'N', 'S', 6, NULL, 'N', 'S'",
         "11"},
        {"1, 10, NULL, '2024-03-31', 'N', 'S', 6, NULL, 'N', 'S'", "nulo"},
        {"1, 10, '2024-03-31', '2024-03-01', 'N', 'S', 6, NULL, 'N', 'S'", "0"},
    };
    for (const Caso &k : casos) EXPECT_EQ(k.esperado, Dias(k.args)) << k.args;
}

}  // namespace
