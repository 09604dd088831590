// Routines of a salary level's versions: the version in force, and the value and order of a
// class and reference in it or in the current classes.
#include "apoio_testes.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassesNiveis, VersionInForceAndItsClasses) {
    ReiniciaEstadoProcesso();
    BancoTeste banco;
    banco.Executa(
        "INSERT INTO NIVEIS (I_ENTIDADES, I_NIVEIS) VALUES (1, 3), (1, 4);"
        "INSERT INTO CLAS_NIVEIS VALUES (1, 3, 'A', '1', 1, 100), (1, 3, 'B', '1', 3, 200),"
        " (1, 4, 'A', '1', 1, 50);"
        "INSERT INTO HIST_NIVEIS (I_ENTIDADES, I_NIVEIS, DT_ALTERACOES, VALOR) VALUES"
        " (1, 3, '2024-01-01 00:00:00.000', 1000),"
        " (1, 3, '2024-06-01 12:00:00.000', 1100);"
        "INSERT INTO HIST_CLAS_NIVEIS VALUES (1, 3, '2024-01-01 00:00:00.000', 'A', '1', 2, 105),"
        " (1, 3, '2024-06-01 12:00:00.000', 'A', '1', 7, 150)");
    ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    struct Caso {
        const char *expr, *esperado;
    } casos[] = {
        {"DBF_GETDATAHISNIV(1, 3, '2024-03-31 23:59:59.999')", "2024-01-01 00:00:00.000"},
        {"DBF_GETDATAHISNIV(1, 3, '2024-06-01 12:00:00.000')", "2024-06-01 12:00:00.000"},
        {"DBF_GETDATAHISNIV(1, 3, 20240601)", "2024-01-01 00:00:00.000"},  // its midnight
        {"DBF_GETDATAHISNIV(1, 3, '2023-12-31 23:59:59.999')", "nulo"},
        {"DBF_GETDATAHISNIV(1, 4, '2024-03-31')", "nulo"},
        {"DBF_GETVALORCLASREF(1, 3, 'A', '1', '2024-03-31 23:59:59.999')", "105.0"},
        {"DBF_GETVALORCLASREF(1, 3, 'A', '1', '2024-07-01')", "150.0"},
        {"DBF_GETVALORCLASREF(1, 3, 'A', '1', '2023-07-01')", "100.0"},  // before any version
        {"DBF_GETVALORCLASREF(1, 3, 'B', '1', '2024-03-31')", "200.0"},  // not in the version
        {"DBF_GETVALORCLASREF(1, 3, 'Z', '1', '2024-03-31')", "nulo"},
        {"DBF_GETVALORCLASREF(1, 3, 'A', '1', 'x')", "nulo"},
        {"DBF_GETORDEMCLASREF(1, 3, 'A', '1', '2024-03-31')", "2"},
        {"DBF_GETORDEMCLASREF(1, 3, 'A', '1', '2024-06-02')", "7"},
        {"DBF_GETORDEMCLASREF(1, 3, 'B', '1', '2024-06-02')", "3"},
        {"DBF_GETORDEMCLASREF(1, 4, 'A', '1', '2024-06-02')", "1"},
    };
    for (const Caso &k : casos) EXPECT_EQ(k.esperado, TextoExpressaoSql(k.expr)) << k.expr;
    db_disconnect(&sqlca);
}

}  // namespace
