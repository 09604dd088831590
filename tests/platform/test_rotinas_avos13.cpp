// DBF_GETAVOS13: the 13th-salary months of a year up to a day, from January or the admission,
// with or without the absences that are not worked.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *expr, *esperado;
};

// Employee 1 (admitted in 2020) took unpaid leave from 1 to 20 February 2024; employee 2 was
// admitted on 17 March 2024 and employee 3 on 18 March; employee 4 was on sick leave from 10
// April to 31 May 2024.
class RotinasAvos13 : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        const char *admissoes[] = {"2020-01-02", "2024-03-17", "2024-03-18", "2020-01-02"};
        for (int c = 1; c <= 4; ++c) {
            FuncionarioTeste f;
            f.codigo = c;
            f.dtAdmissao = admissoes[c - 1];
            InsereFuncionario(banco, f);
        }
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (70, 7), (60, 6), (30, 3);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
            " I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 1, '2024-02-01', 70, '2024-02-20'),"
            " (1, 4, '2024-04-10', 60, '2024-05-31'), (1, 1, '2024-08-01', 30, '2024-08-31')");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }
    BancoTeste banco;
};

TEST_F(RotinasAvos13, MonthsWithFifteenDaysWorked) {
    const Caso casos[] = {
        {"DBF_GETAVOS13(1, 1, '2024-06-30', 'N', 'S')", "6"},
        {"DBF_GETAVOS13(1, 1, '2024-06-30', 'N', 'N')", "5"},   // February's unpaid leave
        {"DBF_GETAVOS13(1, 1, '2024-12-31', 'N', 'N')", "11"},  // a work accident is worked
        {"DBF_GETAVOS13(1, 1, '2024-06-15', 'S', 'S')", "6"},
        {"DBF_GETAVOS13(1, 1, '2024-06-14', 'S', 'S')", "5"},
        {"DBF_GETAVOS13(1, 1, '2023-12-31', 'N', 'N')", "12"},
        {"DBF_GETAVOS13(1, 1, '2024-01-01', 'S', 'N')", "0"},
        {"DBF_GETAVOS13(1, 2, '2024-12-31', 'N', 'N')", "10"},  // 15 days of March
        {"DBF_GETAVOS13(1, 3, '2024-12-31', 'N', 'N')", "9"},   // 14
        {"DBF_GETAVOS13(1, 2, '2024-02-29', 'N', 'N')", "0"},   // before the admission
        // sick leave: its first 15 days are worked, April counts, May does not
        {"DBF_GETAVOS13(1, 4, '2024-06-30', 'N', 'N')", "5"},
        {"DBF_GETAVOS13(1, 4, '2024-06-30', 'N', 'S')", "6"},
        {"DBF_GETAVOS13(1, 9, '2024-06-30', 'N', 'N')", "0"},  // no such employee
        {"DBF_GETAVOS13(2, 1, '2024-06-30', 'N', 'N')", "0"},
        {"DBF_GETAVOS13(1, 1, 20240630, 'N', 'S')", "6"},
        {"DBF_GETAVOS13(1, 1, NULL, 'N', 'N')", "nulo"},
        {"DBF_GETAVOS13(1, 1, '2024-06-31', 'N', 'N')", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

// The months themselves, bit k - 1 for month k: how many they are is DBF_GETAVOS13's answer.
TEST_F(RotinasAvos13, TheMonthsThatEarnedAnAvo) {
    const Caso casos[] = {
        {"DBF_GETAVOS13MESES(1, 1, '2024-06-30', 'N', 'S')", "63"},    // January to June
        {"DBF_GETAVOS13MESES(1, 1, '2024-06-30', 'N', 'N')", "61"},    // not February
        {"DBF_GETAVOS13MESES(1, 1, '2024-06-14', 'S', 'S')", "31"},    // June's 14 days
        {"DBF_GETAVOS13MESES(1, 2, '2024-12-31', 'N', 'N')", "4092"},  // March on
        {"DBF_GETAVOS13MESES(1, 3, '2024-12-31', 'N', 'N')", "4088"},  // April on
        {"DBF_GETAVOS13MESES(1, 2, '2024-02-29', 'N', 'N')", "0"},
        {"DBF_GETAVOS13MESES(1, 4, '2024-06-30', 'N', 'N')", "47"},  // not May
        {"DBF_GETAVOS13MESES(1, 9, '2024-06-30', 'N', 'N')", "0"},
        {"DBF_GETAVOS13MESES(1, 1, NULL, 'N', 'N')", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

}  // namespace
