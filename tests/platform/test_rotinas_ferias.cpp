// Server routines of vacations: the figures of the vacation configuration in force, the
// twelfths and the ledger balance of an acquisition period, its cancellation, and the
// vacation days of a month.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *expr, *esperado;
};

class RotinasFerias : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        f.dtAdmissao = "2023-03-01";
        InsereFuncionario(banco, f);
        f.codigo = 11;  // paid by the day, a substitute in his position
        f.categoria = 'D';
        InsereFuncionario(banco, f);
        f.codigo = 12;
        f.categoria = 'M';
        f.dtAdmissao = "2024-02-01";
        InsereFuncionario(banco, f);
        banco.Executa(
            "UPDATE FUNCIONARIOS SET CONTA_VAGA = 'N' WHERE I_FUNCIONARIOS = 11;"
            "DELETE FROM HIST_CARGOS WHERE I_FUNCIONARIOS = 12;"
            "INSERT INTO CONFIG_FERIAS (I_CONFIG_FERIAS, NUM_DIAS_FERIAS, MESES_AQUISICAO,"
            " MESES_CONCESSAO) VALUES (1, 30, 12, 12), (2, 20, 10, 9), (3, 45, 12, 12);"
            "INSERT INTO CARGOS_COMPL (I_ENTIDADES, I_CARGOS, I_CONFIG_FERIAS,"
            " I_CONFIG_FERIAS_SUBST) VALUES (1, 1, 1, 2), (1, 2, 3, 3);");
        InsereHistCargo(banco, 1, 10, "2024-06-01 00:00:00.000", 2);
        InsereHistCargo(banco, 1, 11, "2024-06-01 00:00:00.000",
                        3);  // a position without complement
        banco.Executa(
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN, DT_CANCELAMENTO) VALUES (1, 10, 1, '2023-03-01', '2024-02-29', NULL),"
            " (1, 10, 2, '2024-03-01', '2025-02-28', '2024-05-10'),"
            " (1, 11, 1, '2023-03-01', '2024-02-29', NULL);"
            "INSERT INTO PERIODOS_FERIAS VALUES (1, 10, 1, 1, 1, '2024-02-29', 30),"
            " (1, 10, 1, 2, 4, '2024-03-01', 2), (1, 10, 1, 3, 2, '2024-04-10', 10),"
            " (1, 10, 1, 4, 3, '2024-04-10', 10), (1, 10, 1, 5, 5, '2024-05-01', 5),"
            " (1, 10, 1, 6, 6, '2024-05-01', 8), (1, 10, 2, 1, 1, '2025-02-28', 30);"
            "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
            " DT_GOZO_FIN) VALUES (1, 10, 1, 1, '2024-03-20', '2024-04-08'),"
            " (1, 10, 2, 1, '2024-05-01', '2024-05-31'), (1, 10, 3, 1, '1900-01-01', '1900-01-01'),"
            " (1, 10, 4, 1, '2024-03-25', '2024-03-28'), (1, 11, 1, 1, '2024-05-01', "
            "'2024-05-31');");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }

    std::string Texto(const std::string &expr) { return TextoExpressaoSql(expr); }
    void Verifica(std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) EXPECT_EQ(c.esperado, Texto(c.expr)) << c.expr;
    }
    BancoTeste banco;
};

TEST_F(RotinasFerias, FiguresOfTheConfigurationOfThePositionHeld) {
    Verifica({
        {"DBF_GETDIREITOFERIAS(1, 10, '2024-03-31 23:59:59.999')", "30"},
        {"DBF_GETMESESAQUIS(1, 10, '2024-03-31 23:59:59.999')", "12"},
        // a substitute takes the substitutes' configuration of the position
        {"DBF_GETDIREITOFERIAS(1, 11, '2024-03-31 23:59:59.999')", "20"},
        {"DBF_GETMESESAQUIS(1, 11, '2024-03-31 23:59:59.999')", "10"},
        {"DBF_GETMESESCONCESSAO(1, 11, '2024-03-31 23:59:59.999')", "9"},
        // the position in force at the instant
        {"DBF_GETDIREITOFERIAS(1, 10, '2024-05-31 23:59:59.999')", "30"},
        {"DBF_GETDIREITOFERIAS(1, 10, '2024-06-01 00:00:00.000')", "45"},
        {"DBF_GETDIREITOFERIAS(1, 10, 20240601)", "45"},
        // no position, or a position without configuration: the law's 30 days and 12 months
        {"DBF_GETDIREITOFERIAS(1, 12, '2024-03-31 23:59:59.999')", "30"},
        {"DBF_GETMESESCONCESSAO(1, 12, '2024-03-31 23:59:59.999')", "12"},
        {"DBF_GETDIREITOFERIAS(1, 11, '2024-06-30 23:59:59.999')", "30"},
        {"DBF_GETDIREITOFERIAS(1, 10, '2023-02-28 23:59:59.999')", "30"},
        {"DBF_GETDIREITOFERIAS(1, 10, 'amanhã')", "nulo"},
        {"DBF_GETMESESAQUIS(NULL, 10, '2024-03-31')", "nulo"},
    });
}

TEST_F(RotinasFerias, TwelfthsOfAnAcquisitionPeriodUpToADay) {
    Verifica({
        {"DBF_GETAVOSFER(1, 10, '2023-03-01', '2024-02-29', '2024-02-29')", "12"},
        {"DBF_GETAVOSFER(1, 10, '2023-03-01', '2024-02-29', '2023-09-14')", "6"},  // 14 days over
        {"DBF_GETAVOSFER(1, 10, '2023-03-01', '2024-02-29', '2023-09-15')", "7"},  // 15 days over
        {"DBF_GETAVOSFER(1, 10, '2023-03-01', '2024-02-29', '2023-03-14')", "0"},
        {"DBF_GETAVOSFER(1, 10, '2023-03-01', '2024-02-29', '2023-02-28')", "0"},  // not begun
        {"DBF_GETAVOSFER(1, 10, '2023-03-01', '2024-02-29', '2026-01-01')",
         "12"},  // the period's end
        {"DBF_GETAVOSFER(1, 10, '2024-01-01', '2024-06-30', '2025-01-01')", "6"},
        // months of unequal lengths: the day is kept, or the month's last
        {"DBF_GETAVOSFER(1, 10, '2023-01-31', '2024-01-30', '2023-03-30')", "2"},
        {"DBF_GETAVOSFER(1, 10, '2023-01-31', '2024-01-30', '2023-03-13')", "1"},
        {"DBF_GETAVOSFER(1, 10, '2023-01-31', '2024-01-30', '2023-03-14')", "2"},
        {"DBF_GETAVOSFER(1, 10, 20230301, 20240229, 20230915)", "7"},
        {"DBF_GETAVOSFER(1, 10, '2023-03-01', NULL, '2023-09-15')", "nulo"},
        {"DBF_GETAVOSFER(1, 10, 'x', '2024-02-29', '2023-09-15')", "nulo"},
        {"DBF_GETAVOSFER(1, 10, '2024-03-01', '2024-02-29', '2024-09-15')",
         "0"},  // reversed period
    });
}

TEST_F(RotinasFerias, BalanceOfThePeriodLedger) {
    Verifica({
        // 30 of right, 2 absences, 10 enjoyed, 10 sold; 5 enjoyed ahead count only to enjoy
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', NULL)", "8.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'G', NULL)", "3.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', '2024-04-01')", "28.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', '2024-04-10 23:59:59.999')", "8.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', '2024-02-28')", "0.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'G', 20240430)", "8.0"},
        // one kind of entry, with its sign
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', '2024-04-09', 2)", "0.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', '2024-04-30', 2)", "-10.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', NULL, 1)", "30.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', NULL, 6)", "0.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'G', NULL, 0)", "3.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'G', NULL, NULL)", "3.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 2, 'P', '2024-12-31')", "0.0"},
        {"DBF_GETSALDOFERIAS(1, 11, 1, 'P', NULL)", "0.0"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'X', NULL)", "nulo"},
        {"DBF_GETSALDOFERIAS(1, 10, 1, 'P', 'ontem')", "nulo"},
    });
}

TEST_F(RotinasFerias, CancellationOfAPeriod) {
    Verifica({
        {"DBF_GETCANCPER(1, 10, 2)", "2024-05-10"},
        {"DBF_GETCANCPER(1, 10, 1)", "nulo"},
        {"DBF_GETCANCPER(1, 10, 99)", "nulo"},
        {"DBF_GETCANCPER(2, 10, 2)", "nulo"},
    });
}

TEST_F(RotinasFerias, VacationDaysOfAMonth) {
    Verifica({
        // the 20th to the 8th of the next month; a vacation inside it counts its days once
        {"DBF_GETDIASFERIAS(1, 10, '2024-03-01')", "12"},
        {"DBF_GETDIASFERIAS(1, 10, DATE('2024-03-01'))", "12"},
        {"DBF_GETDIASFERIAS(1, 10, '2024-04-15')", "8"},
        // a whole 31-day month: 30 for a monthly-paid employee, 31 for a day-paid one
        {"DBF_GETDIASFERIAS(1, 10, '2024-05-01')", "30"},
        {"DBF_GETDIASFERIAS(1, 11, '2024-05-01')", "31"},
        {"DBF_GETDIASFERIAS(1, 10, '2024-06-01')", "0"},
        {"DBF_GETDIASFERIAS(1, 10, '1900-01-01')", "0"},  // a vacation not enjoyed
        {"DBF_GETDIASFERIAS(1, 12, '2024-03-01')", "0"},
        {"DBF_GETDIASFERIAS(1, 10, 'x')", "nulo"},
    });
}

}  // namespace
