// Server routines of dependants: family-allowance dependants by group and income-tax
// dependants, alive and born on the day.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

class RotinasDependentes : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereFuncionarios(banco, {10});
        banco.Executa(
            "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (100, 'A'), (101, 'B'), (102, 'C'),"
            " (103, 'D'), (104, 'E'), (105, 'F'), (106, 'G');"
            "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO) VALUES (100, '2015-06-01'),"
            " (101, '2010-03-31'), (102, NULL), (103, '1990-01-01'), (104, '2016-01-01'),"
            " (105, '2024-04-10'), (106, '2012-01-01');"
            "INSERT INTO PESSOAS_FIS_OBITO VALUES (104, '2024-03-15');"
            "INSERT INTO TIPOS_SALFAM VALUES ('1', 14), ('4', NULL);"
            "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES, DEP_IRRF,"
            " I_TIPOS_SALFAM) VALUES (1, 10, 100, 'S', '1'), (1, 10, 101, 'S', '1'),"
            " (1, 10, 102, 'S', '1'), (1, 10, 103, 'N', '4'), (1, 10, 104, 'S', '1'),"
            " (1, 10, 105, 'S', '1'), (1, 10, 106, 'N', '2');");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }

    std::string Texto(const std::string &expr) { return TextoExpressaoSql(expr); }
    BancoTeste banco;
};

TEST_F(RotinasDependentes, CountsOnTheDay) {
    struct Caso {
        const char *expr, *esperado;
    } casos[] = {
        // 100 (8 years), 101 (13 years until the 31st) and 104 (alive until the 15th); 102
        // without a birth date does not count where age matters; 105 is not born yet
        {"DBF_GETDEPSALFAM(1, 10, '2024-03-01', '1')", "3"},
        {"DBF_GETDEPSALFAM(1, 10, DATE('2024-03-01'), 1)", "3"},
        {"DBF_GETDEPSALFAM(1, 10, '2024-03-30', '1')", "2"},
        {"DBF_GETDEPSALFAM(1, 10, '2024-03-31', '1')", "1"},  // 101 turns 14
        {"DBF_GETDEPSALFAM(1, 10, '2024-04-30', '1')", "2"},  // 105 born
        {"DBF_GETDEPSALFAM(1, 10, '2024-03-01', '4')", "1"},  // a group without age limit
        {"DBF_GETDEPSALFAM(1, 10, '2024-03-01', '2')", "1"},  // no row: the law's 14 years
        {"DBF_GETDEPSALFAM(1, 10, '2026-01-01', '2')", "0"},
        {"DBF_GETDEPSALFAM(1, 10, '2024-03-01', '3')", "0"},
        {"DBF_GETDEPSALFAM(1, 11, '2024-03-01', '1')", "0"},
        {"DBF_GETDEPSALFAM(1, 10, 'x', '1')", "nulo"},
        // income tax: the flag, alive and born; no birth date still counts
        {"DBF_GETDEPIRRF(1, 10, '2024-03-14')", "4"},
        {"DBF_GETDEPIRRF(1, 10, '2024-03-15')", "3"},
        {"DBF_GETDEPIRRF(1, 10, '2024-04-30')", "4"},
        {"DBF_GETDEPIRRF(2, 10, '2024-03-31')", "0"},
        {"DBF_GETDEPIRRF(1, 10, NULL)", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Texto(c.expr)) << c.expr;
}

}  // namespace
