// DBF_GETDIASUTEIS over the holiday calendar, and the working days of absences, which leave
// the same holidays out.
#include "apoio_testes.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

class DiasUteisRotina : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa(
            "INSERT INTO FERIADOS (I_FERIADOS, I_TIPO_FERIADO) VALUES ('1990-01-01', 'F'),"
            " ('1990-05-01', 'F'), ('1990-12-25', 'F'), ('2024-03-29', 'M'), ('2024-02-13', 'N'),"
            " ('2000-02-29', 'F');"
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (10, 6);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
            " DT_ULTIMO_DIA) VALUES (1, 10, '2024-03-25', 10, '2024-04-05')");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }
    BancoTeste banco;
};

TEST_F(DiasUteisRotina, WorkingDaysLessTheHolidays) {
    struct Caso {
        const char *expr, *esperado;
    } casos[] = {
        {"DBF_GETDIASUTEIS('2024-03-01', '2024-03-31', 'N')", "20"},  // Good Friday
        {"DBF_GETDIASUTEIS('2024-03-01', '2024-03-31', 'S')", "25"},
        {"DBF_GETDIASUTEIS(20240301, '2024-03-31 23:59:59.999', 's')", "25"},
        {"DBF_GETDIASUTEIS('2024-02-12', '2024-02-16', 'N')", "5"},  // an optional holiday
        {"DBF_GETDIASUTEIS('2023-12-25', '2024-01-01', 'N')", "4"},  // fixed, in both years
        {"DBF_GETDIASUTEIS('2024-05-01', '2024-05-01', 'N')", "0"},
        {"DBF_GETDIASUTEIS('2024-05-02', '2024-05-02', 'N')", "1"},
        // a fixed 29 February falls only in leap years: 2024-02-29 is a Thursday
        {"DBF_GETDIASUTEIS('2024-02-26', '2024-03-01', 'N')", "4"},
        {"DBF_GETDIASUTEIS('2023-02-27', '2023-03-03', 'N')", "5"},
        {"DBF_GETDIASUTEIS('2024-03-31', '2024-03-01', 'N')", "0"},
        {"DBF_GETDIASUTEIS('x', '2024-03-01', 'N')", "nulo"},
        // the absence's working days from March 25th to April 5th: 10 weekdays less Good Friday
        {"DBF_GETDIASAFAST(1, 10, '2024-03-01', '2024-04-30', 'S', 'N', 6)", "9"},
        {"DBF_GETDIASAFAST(1, 10, '2024-03-01', '2024-04-30', 'N', 'S', 6)", "12"},
    };
    for (const Caso &k : casos) EXPECT_EQ(k.esperado, TextoExpressaoSql(k.expr)) << k.expr;
}

}  // namespace
