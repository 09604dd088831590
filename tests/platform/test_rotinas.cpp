// Server routines: rounding, the original dialect's date functions and the session routines.
#include "apoio_testes.h"
#include "server/arredondamento.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

TEST(DbfRound, HalvesGoAwayFromZeroOnTheDecimalForm) {
    struct Caso {
        double valor;
        int casas;
        double esperado;
    } casos[] = {
        {10.005, 2, 10.01},
        {2.345, 2, 2.35},
        {-2.345, 2, -2.35},
        {1.005, 2, 1.01},
        {2.344999, 2, 2.34},
        {0.0, 2, 0.0},
        {1234.5, 0, 1235.0},
        {-0.5, 0, -1.0},
        {0.004, 2, 0.0},
        {0.005, 2, 0.01},
        {1250.0, -2, 1300.0},
        {0.1 + 0.2, 2, 0.3},
        {123456789.125, 2, 123456789.13},
        {5e-7, 6, 1e-6},
        {1e20, 2, 1e20},
        {0.285, 2, 0.29},
        {1.0000005, 6, 1.000001},
        // Binary arithmetic a few units of the last place below a half: the decimal form with
        // at most 10 decimals reads it as the half.
        {978.62 - 0.133145 * 7000, 2, 46.61},
        {-(978.62 - 0.133145 * 7000), 2, -46.61},
        {2.0000000000049, 11, 2.0},  // no decimal beyond the tenth
        {6e-11, 10, 1e-10},
        // 15 significant digits are coarser than 10 decimals here: ...012345 rounds up.
        {123456789.01234499, 5, 123456789.01235},
        // Values that already have no more decimals than asked are themselves; one unit of
        // the last place beside them still goes through the decimal form.
        {3000.0, 2, 3000.0},
        {-46.61, 2, -46.61},
        {0.29, 10, 0.29},
        {123456789012.34, 2, 123456789012.34},
        {std::nextafter(0.285, 1.0), 2, 0.29},
        {std::nextafter(0.285, 0.0), 2, 0.29},
        {std::nextafter(2.34, 0.0), 2, 2.34},
        {1e15, 0, 1e15},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.esperado, ArredondaDecimal(c.valor, c.casas)) << c.valor << " " << c.casas;
    EXPECT_EQ(0.0, ArredondaDecimal(NAN, 2));
    EXPECT_EQ(0.0, ArredondaDecimal(INFINITY, 2));
}

class RotinasSql : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa(
            "INSERT INTO CAMINHOS_MENU VALUES (300, 'cadEventos', 'Cadastros >> Eventos')");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }
    std::string Texto(const char *sql) {
        std::string r;
        VarSql s{DT_TEXTO, &r, 0};
        int c = db_select_into(&sqlca, sql, nullptr, 0, &s, 1);
        return c < 0 ? "erro" : c == 100 ? "sem linha" : r;
    }
    BancoTeste banco;
};

TEST_F(RotinasSql, DateFunctions) {
    struct Caso {
        const char *sql, *esperado;
    } casos[] = {
        {"SELECT DOW('2026-12-27')", "1"},  // a Sunday
        {"SELECT DOW('2026-12-26 10:00:00.000')", "7"},
        {"SELECT DOW('1800-01-01')", "4"},
        {"SELECT IFNULL(DOW('2023-02-29'), 'nulo')", "nulo"},
        {"SELECT YEAR('2024-03-05'), MONTH('2024-03-05')", "2024"},
        {"SELECT MONTH('2024-03-05')", "3"},
        {"SELECT DAY(20240305)", "5"},
        {"SELECT YMD(2024, 13, 1)", "2025-01-01"},
        {"SELECT YMD(2024, 2, 30)", "2024-03-01"},
        {"SELECT YMD(1900, 1, 1)", "1900-01-01"},
        {"SELECT length(TODAY())", "10"},
        {"SELECT DBF_ROUND(10.005, 2)", "10.01"},
        {"SELECT DBF_ROUND(978.62 - 0.133145 * 7000, 2)", "46.61"},
        {"SELECT FG_CAMINHOMENU('cadEventos', 'admin', 300, 1)", "Cadastros >> Eventos"},
        {"SELECT FG_CAMINHOMENU('outra', 'admin', 300, 1)", ""},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Texto(c.sql)) << c.sql;
}

}  // namespace
