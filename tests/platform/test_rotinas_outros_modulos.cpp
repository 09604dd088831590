// Server routines of what the other modules keep: the bases declared by a person's other
// employers and the hour-compensation bank.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

class RotinasOutrosModulos : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        InsereFuncionario(banco, f);
        f.codigo = 11;
        InsereFuncionario(banco, f);
        banco.Executa(
            // person 10: two employers in March (kind 1), one also of income tax (kind 2)
            "INSERT INTO BASES_OUTRAS_EMPRESAS VALUES"
            " (10, '2024-03-01', 500, 11, 1, 2000, 180), (10, '2024-03-01', 600, 11, 1, 1500, 120),"
            " (10, '2024-03-01', 600, 52, 1, 700, 60), (10, '2024-03-01', 500, 11, 2, 2000, 90),"
            " (10, '2024-02-01', 500, 11, 1, 1900, 170), (11, '2024-03-01', 500, 11, 1, 10, 1);"
            // employee 10: March credits of 10 h (50 %) and 4 h (100 %), a debit of 3 h; an
            // open credit of 2 h from January; a credit paid off in February
            "INSERT INTO BANCO_HORAS VALUES"
            " (1, 10, 1, '2024-03-05', 'C', 10, 50, NULL), (1, 10, 2, '2024-03-12', 'C', 4, 100,"
            " NULL), (1, 10, 3, '2024-03-20', 'D', 3, NULL, NULL), (1, 10, 4, '2024-01-10', 'C',"
            " 2, 50, NULL), (1, 10, 5, '2024-01-15', 'C', 8, 50, '2024-02-01'),"
            " (1, 10, 6, '2024-04-02', 'D', 1, NULL, NULL),"
            // employee 11 owes more than he has
            " (1, 11, 1, '2024-03-05', 'C', 2, 50, NULL), (1, 11, 2, '2024-03-06', 'D', 7, NULL,"
            " NULL)");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }

    BancoTeste banco;
};

struct Caso {
    const char *expr, *esperado;
};

TEST_F(RotinasOutrosModulos, BasesOfOtherEmployers) {
    const Caso casos[] = {
        {"DBF_GETBASESOUTREMPR(1, 1, 10, '2024-03-01', NULL, NULL, 1, 999999)", "4200.0"},
        {"DBF_GETBASESOUTREMPR(1, 2, 10, '2024-03-01', NULL, NULL, 1, 3)", "360.0"},
        {"DBF_GETBASESOUTREMPR(1, 1, 10, '2024-03-15', 11, NULL, 1, 999999)", "3500.0"},
        {"DBF_GETBASESOUTREMPR(1, 1, 10, '2024-03-01', 11, 600, 1, 999999)", "1500.0"},
        {"DBF_GETBASESOUTREMPR(1, 1, 10, '2024-03-01', NULL, 600, 1, 999999)", "2200.0"},
        {"DBF_GETBASESOUTREMPR(2, 2, 10, '2024-03-01', NULL, NULL, 1, 999999)", "90.0"},
        {"DBF_GETBASESOUTREMPR(1, 1, 10, '2024-02-01', NULL, NULL, 1, 999999)", "1900.0"},
        {"DBF_GETBASESOUTREMPR(1, 1, 10, '2024-04-01', NULL, NULL, 1, 999999)", "0.0"},
        {"DBF_GETBASESOUTREMPR(1, 3, 10, '2024-03-01', NULL, NULL, 1, 999999)", "0.0"},
        {"DBF_GETBASESOUTREMPR(1, 1, 11, '2024-03-01', NULL, NULL, 1, 999999)", "10.0"},
        {"DBF_GETBASESOUTREMPR(1, 1, 10, 'x', NULL, NULL, 1, 999999)", "nulo"},
        {"vizivari.DBF_GETBASESOUTREMPR(1, 1, 10, 20240301, NULL, NULL, 1, 999999)", "4200.0"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

TEST_F(RotinasOutrosModulos, BalanceOfTheCompensationBank) {
    const Caso casos[] = {
        {"DBF_GETSALDOCOMPENSACAO(1, 10, 1)", "16.0"},  // open credits: 10 + 4 + 2
        {"DBF_GETSALDOCOMPENSACAO(1, 10, 2)", "4.0"},
        {"DBF_GETSALDOCOMPENSACAO(1, 10, 0)", "12.0"},
        {"DBF_GETSALDOCOMPENSACAO(1, 11, 0)", "-5.0"},
        {"DBF_GETSALDOCOMPENSACAO(1, 12, 0)", "0.0"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

TEST_F(RotinasOutrosModulos, HoursAPayrollSettlesFromTheBank) {
    const Caso casos[] = {
        // the month's entries: credits 14, debit 3
        {"DBF_GETABONOCOMPENSACAO(1, 1, 10, '2024-03-01', 'N', NULL)", "11.0"},
        // every open entry by the month's end: January's credit too, not April's debit
        {"DBF_GETABONOCOMPENSACAO(1, 1, 10, '2024-03-01', 'S', NULL)", "13.0"},
        {"DBF_GETABONOCOMPENSACAO(2, 1, 10, '2024-03-01', 'N', 50)", "10.0"},
        {"DBF_GETABONOCOMPENSACAO(2, 1, 10, '2024-03-01', 'S', 50)", "12.0"},
        {"DBF_GETABONOCOMPENSACAO(2, 1, 10, '2024-03-01', 'N', 100)", "4.0"},
        {"DBF_GETABONOCOMPENSACAO(2, 1, 10, '2024-03-01', 'N', NULL)", "14.0"},
        {"DBF_GETABONOCOMPENSACAO(3, 1, 10, '2024-03-01', 'N', NULL)", "0.0"},
        {"DBF_GETABONOCOMPENSACAO(3, 1, 11, '2024-03-01', 'N', NULL)", "5.0"},
        {"DBF_GETABONOCOMPENSACAO(1, 1, 11, '2024-03-01', 'N', NULL)", "0.0"},
        // February: the credit paid off in it counts there, as open in it
        {"DBF_GETABONOCOMPENSACAO(2, 1, 10, '2024-02-01', 'S', NULL)", "10.0"},
        {"DBF_GETABONOCOMPENSACAO(2, 1, 10, '2024-03-01', 'S', NULL)", "16.0"},
        {"DBF_GETABONOCOMPENSACAO(4, 1, 10, '2024-03-01', 'S', NULL)", "0.0"},
        {"DBF_GETABONOCOMPENSACAO(1, 1, 10, '2024-13-01', 'S', NULL)", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

}  // namespace
