// Routines of the employee's vouchers, absences and characteristics: DBF_GETVALES,
// DBF_GETFALTAS, DBF_GETDESCFALTAS and DBF_GETINFOADIC.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

class RotinasValesFaltas : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        InsereFuncionario(banco, f);
        banco.Executa(
            "INSERT INTO FAIXAS_VALTRANSP VALUES (3, 4);"
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (3, 3), (1, 1);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
            " I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 10, '2024-03-04', 3, '2024-03-08'),"
            " (1, 10, '2024-03-18', 1, '2024-03-18');"
            "INSERT INTO MOTIVOS_FALTAS VALUES (1, 'INJUSTIFICADA', 'N'), (2, 'ATESTADO', 'S');"
            "INSERT INTO FALTAS (I_ENTIDADES, I_FUNCIONARIOS, DT_FALTA, I_MOTIVOS_FALTAS,"
            " QTD_DIAS, PAGA, DESC_FERIAS, DESC_13) VALUES"
            " (1, 10, '2024-03-12', 1, 1, 'N', 'S', 'N'), (1, 10, '2024-03-13', 1, 0.5, 'S', 'N',"
            " 'S'), (1, 10, '2024-03-20', 2, 1, 'N', 'S', 'S'), (1, 10, '2023-05-02', 1, 7, 'N',"
            " 'S', 'S'), (1, 10, '2023-05-09', 1, 8, 'N', 'S', 'S');"
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN, DT_CANCELAMENTO) VALUES (1, 10, 1, '2023-01-02', '2024-01-01', NULL),"
            " (1, 10, 2, '2024-01-02', '2025-01-01', NULL), (1, 10, 3, '2019-01-02',"
            " '2020-01-01', '2019-06-01');"
            "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
            " DT_GOZO_FIN) VALUES (1, 10, 1, 1, '2024-03-25', '2024-04-10');"
            "INSERT INTO CARACTERISTICAS VALUES (7, 3), (8, 2);"
            "INSERT INTO FUNCIONARIOS_PROP_ADIC (I_ENTIDADES, I_FUNCIONARIOS, I_CARACTERISTICAS,"
            " VALOR_DECIMAL, VALOR_NUMERICO) VALUES (1, 10, 7, 12.5, NULL), (1, 10, 8, NULL, 4);"
            "INSERT INTO HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
            " OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL, PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV,"
            " FUNDO_FINANC, FORMA_PAGTO, I_VINCULOS, I_GRUPOS, I_CONFIG_ORGAN, I_ORGANOGRAMAS,"
            " OCORRENCIA_SEFIP) VALUES (1, 10, '2024-03-15 10:00:00.000', 'S', 'M', 'S', 'N',"
            " 'N', 'N', 'N', 'C', 1, 1, 1, '0101', 0);"
            "INSERT INTO HIST_FUNCIONARIOS_PROP_ADIC (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
            " I_CARACTERISTICAS, VALOR_NUMERICO) VALUES (1, 10, '2020-01-02 00:00:00.000', 7, 3),"
            " (1, 10, '2024-03-15 10:00:00.000', 7, 9);");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }
    BancoTeste banco;
};

struct Caso {
    const char *expr, *esperado;
};

TEST_F(RotinasValesFaltas, VouchersOfALineInTheMonth) {
    // March 2024: 21 working days (1, 4-8, 11-15, 18-22, 25-29)
    const Caso casos[] = {
        {"DBF_GETVALES(1, 10, '2024-03-01', '2024-01-01', '2024-03-31', 'S', 2, 0, 0, 1, 'N',"
         " 'N')",
         "42"},
        {"DBF_GETVALES(1, 10, '2024-03-01', '2024-03-11', '2024-12-31', 'N', 0, 3, 0, 1, 'N',"
         " 'N')",
         "60"},  // by the fare band, from the 11th
        {"DBF_GETVALES(1, 10, '2024-03-01', '2024-01-01', '2024-03-31', 'S', 2, 0, 10, 2, 'N',"
         " 'S')",
         "20"},  // the month's days given
        {"DBF_GETVALES(1, 10, '2024-03-01', '2024-01-01', '2024-03-31', 'S', 2, 0, 0, 2, 'N',"
         " 'N')",
         "32"},  // the leave of class 3 (5 days); class 1 is no leave
        {"DBF_GETVALES(1, 10, '2024-03-01', '2024-01-01', '2024-03-31', 'S', 2, 0, 0, 3, 'N',"
         " 'N')",
         "26"},  // and the registered absences (12, 13 and 20)
        {"DBF_GETVALES(1, 10, '2024-03-01', '2024-01-01', '2024-03-31', 'S', 2, 0, 0, 1, 'N',"
         " 'S')",
         "32"},  // and the vacation from the 25th
        {"DBF_GETVALES(1, 10, '2024-03-01', '2024-04-01', '2024-04-30', 'S', 2, 0, 0, 1, 'N',"
         " 'N')",
         "0"},  // the line is not in force in the month
        {"DBF_GETVALES(1, 10, '2024-03-01', '2024-01-01', '2024-03-31', 'N', 0, 9, 0, 1, 'N',"
         " 'N')",
         "0"},  // no such band
        {"DBF_GETVALES(1, 10, 'x', '2024-01-01', '2024-03-31', 'S', 2, 0, 0, 1, 'N', 'N')", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

TEST_F(RotinasValesFaltas, AbsencesOfAReasonAndWhatAPeriodDiscounts) {
    const Caso casos[] = {
        {"DBF_GETFALTAS(1, 10, '2024-03-01', '2024-03-31', 'N', 1, 'X', 0, 0)", "1.5"},
        {"DBF_GETFALTAS(1, 10, '2024-03-01', '2024-03-31', ' ', 1, 'N', 0, 0)", "1.0"},
        {"DBF_GETFALTAS(1, 10, '2024-03-01', '2024-03-31', NULL, 1, 'S', 0, 0)", "0.5"},
        {"DBF_GETFALTAS(1, 10, '2024-03-01', '2024-03-31', 'N', 1, 'X', 1, 0)", "1.0"},
        {"DBF_GETFALTAS(1, 10, '2024-03-01', '2024-03-31', 'N', 1, 'X', 0, 1)", "0.5"},
        {"DBF_GETFALTAS(1, 10, '2024-03-01', '2024-03-31', 'S', 1, 'X', 0, 0)", "0.0"},
        {"DBF_GETFALTAS(1, 10, '2024-03-13', '2024-03-20', ' ', 2, 'X', 0, 0)", "1.0"},
        {"DBF_GETFALTAS(1, 10, 'x', '2024-03-31', 'N', 1, 'X', 0, 0)", "nulo"},
        {"DBF_GETDESCFALTAS(1, 10, 1, '2023-06-01 23:59:59.000')", "15.0"},
        {"DBF_GETDESCFALTAS(1, 10, 2, '2023-06-01 23:59:59.000')", "12.0"},
        {"DBF_GETDESCFALTAS(1, 10, 1, '2024-03-31 23:59:59.999')", "1.0"},  // unpaid only
        {"DBF_GETDESCFALTAS(1, 10, 2, '2024-03-31')", "0.0"},
        {"DBF_GETDESCFALTAS(1, 10, 5, '2024-03-31')", "0.0"},
        {"DBF_GETDESCFALTAS(1, 10, 1, '2019-08-01')", "nulo"},  // a cancelled period
        {"DBF_GETDESCFALTAS(1, 10, 1, '2015-01-01')", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

TEST_F(RotinasValesFaltas, NumericCharacteristics) {
    const Caso casos[] = {
        {"DBF_GETINFOADIC(1, 1, 10, 7, '2024-03-31', 'C')", "12.5"},
        {"DBF_GETINFOADIC(1, 1, 10, 8, '2024-03-31', 'C')", "4"},
        {"DBF_GETINFOADIC(2, 1, 10, 7, '2024-03-31', 'C')", "9"},
        {"DBF_GETINFOADIC(2, 1, 10, 7, '2024-03-14', 'C')", "3"},
        {"DBF_GETINFOADIC(2, 1, 10, 7, '2024-03-15', 'C')", "9"},  // the row of that day
        {"DBF_GETINFOADIC(1, 1, 10, 9, '2024-03-31', 'C')", "nulo"},
        {"DBF_GETINFOADIC(3, 1, 10, 7, '2024-03-31', 'C')", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

}  // namespace
