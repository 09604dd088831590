// Server routines of the employee selection and the month data: the history rows in force,
// the class of the absence in force and the day it began, and the sickness-aid days paid by
// the social security.
#include "apoio_testes.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

class RotinasFuncionario : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa(
            "INSERT INTO HIST_CARGOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, I_CARGOS) VALUES"
            " (1, 10, '2023-01-01 00:00:00.000', 1), (1, 10, '2024-03-15 10:00:00.000', 2),"
            " (1, 11, '2024-04-01 00:00:00.000', 1), (2, 10, '2020-01-01 00:00:00.000', 1);"
            "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO) "
            "VALUES"
            " (1, 10, '2022-05-01 00:00:00.000', 1000), (1, 10, '2024-03-01 00:00:00.000', 1100);"
            "INSERT INTO HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
            " OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL, PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV,"
            " FUNDO_FINANC, FORMA_PAGTO, I_VINCULOS, I_GRUPOS, I_CONFIG_ORGAN, I_ORGANOGRAMAS,"
            " OCORRENCIA_SEFIP) VALUES"
            " (1, 10, '2021-07-01 08:00:00.000', 'S', 'M', 'S', 'N', 'N', 'N', 'N', 'D', 1, 1, 1,"
            " '01', 0);"
            "INSERT INTO HIST_CARGOS_OPCSAL VALUES"
            " (1, 10, '2023-01-01 00:00:00.000', '2023-02-01 00:00:00.000', 'S'),"
            " (1, 10, '2024-03-15 10:00:00.000', '2024-03-20 00:00:00.000', 'N'),"
            " (1, 10, '2024-03-15 10:00:00.000', '2024-05-01 00:00:00.000', 'S');"
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (10, 6), (11, 12), (12, 14), "
            "(20, 9);"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
            " DT_ULTIMO_DIA) VALUES"
            " (1, 10, '2024-02-01', 10, '2024-02-20'), (1, 10, '2024-03-05', 10, '2024-04-10'),"
            " (1, 10, '2024-05-01', 11, NULL), (1, 11, '2024-03-01', 12, '2024-03-31'),"
            " (1, 12, '2024-06-01', 20, NULL);"
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
            " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 12, 1, 1, '2024-08-10', '2024-08-20');"
            "INSERT INTO RESCISOES_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
            " I_MOTIVOS_RESC, DT_RESCISAO) VALUES (1, 13, 1, 1, '2024-02-01');");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }

    std::string Texto(const std::string &expr) { return TextoExpressaoSql(expr); }
    BancoTeste banco;
};

struct Caso {
    const char *expr, *esperado;
};

TEST_F(RotinasFuncionario, HistoryRowInForceIsTheLatestNotAfterTheInstant) {
    const Caso casos[] = {
        {"DBF_GETDATAHISCAR(1, 10, '2024-03-31 23:59:59.999')", "2024-03-15 10:00:00.000"},
        {"DBF_GETDATAHISCAR(1, 10, '2024-03-15 10:00:00.000')", "2024-03-15 10:00:00.000"},
        {"DBF_GETDATAHISCAR(1, 10, '2024-03-15 09:59:59.999')", "2023-01-01 00:00:00.000"},
        {"DBF_GETDATAHISCAR(1, 10, '2022-12-31 23:59:59.999')", "nulo"},
        // a date alone is its midnight; shorter times are filled with zeros
        {"DBF_GETDATAHISCAR(1, 10, '2024-03-15')", "2023-01-01 00:00:00.000"},
        {"DBF_GETDATAHISCAR(1, 10, '2024-03-16')", "2024-03-15 10:00:00.000"},
        {"DBF_GETDATAHISCAR(1, 10, '2024-03-15 10:00')", "2024-03-15 10:00:00.000"},
        {"DBF_GETDATAHISCAR(1, 10, 20240316)", "2024-03-15 10:00:00.000"},
        {"DBF_GETDATAHISCAR(1, 11, '2024-03-31 23:59:59.999')", "nulo"},
        {"DBF_GETDATAHISCAR(2, 10, '2024-03-31 23:59:59.999')", "2020-01-01 00:00:00.000"},
        {"DBF_GETDATAHISCAR(1, 10, 'amanhã')", "nulo"},
        {"DBF_GETDATAHISCAR(1, 10, '2024-02-30')", "nulo"},
        {"DBF_GETDATAHISCAR(NULL, 10, '2024-03-31')", "nulo"},
        {"DBF_GETDATAHISSAL(1, 10, '2024-02-29 23:59:59.999')", "2022-05-01 00:00:00.000"},
        {"DBF_GETDATAHISSAL(1, 10, '2024-03-31 23:59:59.999')", "2024-03-01 00:00:00.000"},
        {"DBF_GETDATAHISFUN(1, 10, '2024-03-31 23:59:59.999')", "2021-07-01 08:00:00.000"},
        {"DBF_GETDATAHISFUN(1, 10, '2021-07-01 07:59:59.999')", "nulo"},
        // the option in force of the position history row in force
        {"DBF_GETDATAHISOPCSAL(1, 10, '2024-03-10 00:00:00.000')", "2023-02-01 00:00:00.000"},
        {"DBF_GETDATAHISOPCSAL(1, 10, '2024-03-18 00:00:00.000')", "nulo"},
        {"DBF_GETDATAHISOPCSAL(1, 10, '2024-03-31 23:59:59.999')", "2024-03-20 00:00:00.000"},
        {"DBF_GETDATAHISOPCSAL(1, 10, '2024-05-31 23:59:59.999')", "2024-05-01 00:00:00.000"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Texto(c.expr)) << c.expr;
}

TEST_F(RotinasFuncionario, AbsenceClassOnADay) {
    const Caso casos[] = {
        {"DBF_GETTIPOAFAST(1, 1, 10, '2024-03-04')", "1"},
        {"DBF_GETTIPOAFAST(1, 1, 10, '2024-03-05')", "6"},
        {"DBF_GETTIPOAFAST(1, 1, 10, '2024-04-10')", "6"},
        {"DBF_GETTIPOAFAST(1, 1, 10, '2024-04-11')", "1"},
        {"DBF_GETTIPOAFAST(1, 1, 10, '2024-03-10 23:59:59.000')", "6"},
        {"DBF_GETTIPOAFAST(1, 1, 10, '2025-01-01', 'S')", "12"},
        {"DBF_GETTIPOAFAST(1, 1, 12, '2024-06-01')", "9"},
        // a termination holds from its day to the day before its cancellation
        {"DBF_GETTIPOAFAST(1, 1, 12, '2024-08-10')", "8"},
        {"DBF_GETTIPOAFAST(1, 1, 12, '2024-08-19', 'S')", "8"},
        {"DBF_GETTIPOAFAST(1, 1, 12, '2024-08-20')", "9"},
        {"DBF_GETTIPOAFAST(1, 1, 13, '2024-01-31')", "1"},
        {"DBF_GETTIPOAFAST(1, 1, 13, '2024-02-01')", "8"},
        {"DBF_GETTIPOAFAST(1, 2, 13, '2024-02-01')", "1"},
        {"DBF_GETTIPOAFAST(1, 1, 99, '2024-02-01')", "1"},
        {"DBF_GETTIPOAFAST(2, 1, 10, '2024-03-05')", "nulo"},
        {"DBF_GETTIPOAFAST(1, 1, 10, 'ontem')", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Texto(c.expr)) << c.expr;
}

TEST_F(RotinasFuncionario, DayOnWhichWhatHoldsTheEmployeeBegan) {
    const Caso casos[] = {
        {"DBF_GETDATAAFAST(1, 1, 10, '2024-03-10')", "2024-03-05"},
        {"DBF_GETDATAAFAST(1, 1, 10, '2024-04-10 23:59:59.999', 'S')", "2024-03-05"},
        {"DBF_GETDATAAFAST(1, 1, 10, '2024-03-04', 'S')", "nulo"},  // working
        {"DBF_GETDATAAFAST(1, 1, 10, '2099-01-01', 'S')", "2024-05-01"},
        // the termination's day while it holds, then the absence in force again
        {"DBF_GETDATAAFAST(1, 1, 12, '2024-08-15', 'S')", "2024-08-10"},
        {"DBF_GETDATAAFAST(1, 1, 12, '2024-08-20', 'S')", "2024-06-01"},
        {"DBF_GETDATAAFAST(1, 1, 13, 20240201)", "2024-02-01"},
        {"DBF_GETDATAAFAST(2, 1, 10, '2024-03-10', 'S')", "nulo"},
        {"DBF_GETDATAAFAST(1, 1, 10, 'ontem', 'S')", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Texto(c.expr)) << c.expr;
}

TEST_F(RotinasFuncionario, SicknessAidDaysFromTheSixteenthDayInTheMonth) {
    const Caso casos[] = {
        {"dbf_GetDiasIsentoINSSAfastAuxDoenca(1, 10, 11, DATE('2024-02-01'))", "5"},
        {"dbf_GetDiasIsentoINSSAfastAuxDoenca(1, 10, 11, '2024-03-01')", "12"},
        {"dbf_GetDiasIsentoINSSAfastAuxDoenca(1, 10, 11, '2024-04-01')", "10"},
        {"dbf_GetDiasIsentoINSSAfastAuxDoenca(1, 10, 11, '2024-05-01')", "16"},
        {"dbf_GetDiasIsentoINSSAfastAuxDoenca(1, 10, 11, '2024-06-01')", "30"},
        {"dbf_GetDiasIsentoINSSAfastAuxDoenca(1, 10, 11, '2024-01-01')", "0"},
        {"dbf_GetDiasIsentoINSSAfastAuxDoenca(1, 11, 11, '2024-03-01')",
         "0"},  // paid by the employer
        {"dbf_GetDiasIsentoINSSAfastAuxDoenca(1, 10, 11, 'x')", "nulo"},
        {"vizivari.DBF_GETDIASISENTOINSSAFASTAUXDOENCA(1, 10, 52, '2024-03-01')", "12"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Texto(c.expr)) << c.expr;
}

}  // namespace
