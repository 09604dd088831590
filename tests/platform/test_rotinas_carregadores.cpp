// Server routines of the per-employee loaders: the vested and proportional vacation periods
// at a termination with their lists, the days of an hour-bank entry, the absence situation
// and the dependants' ages.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *expr, *esperado;
};

class RotinasCarregadores : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        f.dtAdmissao = "2021-03-01";
        InsereFuncionario(banco, f);
        f.codigo = 11;  // paid by the day, 8 hours a day; no period yet
        f.dtAdmissao = "2023-08-10";
        f.categoria = 'D';
        f.horasMes = 8.0;
        InsereFuncionario(banco, f);
        f.codigo = 12;
        f.dtAdmissao = "2022-01-01";
        f.categoria = 'M';
        f.horasMes = 0.0;
        InsereFuncionario(banco, f);
        banco.Executa(
            // 10: the first period enjoyed, 20 days of the second and 30 of the third still to
            // be paid (the second cancelled on May 1st), the fourth being acquired
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN, DT_CANCELAMENTO) VALUES (1, 10, 1, '2021-03-01', '2022-02-28', NULL),"
            " (1, 10, 2, '2022-03-01', '2023-02-28', '2024-05-01'),"
            " (1, 10, 3, '2023-03-01', '2024-02-29', NULL),"
            " (1, 10, 4, '2024-03-01', '2025-02-28', NULL),"
            " (1, 12, 1, '2022-01-01', '2022-12-31', NULL);"
            "INSERT INTO PERIODOS_FERIAS VALUES (1, 10, 1, 1, 1, '2022-02-28', 30),"
            " (1, 10, 1, 2, 2, '2022-07-10', 30), (1, 10, 2, 1, 1, '2023-02-28', 30),"
            " (1, 10, 2, 2, 2, '2023-08-10', 10), (1, 10, 3, 1, 1, '2024-02-29', 30);"
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (106, 6), (109, 9);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
            " I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 10, '2024-01-10', 106, '2024-02-05'),"
            " (1, 10, '2024-07-01', 109, NULL);"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
            " DT_RESCISAO) VALUES (1, 12, 1, 1, '2023-03-10');"
            "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (100, 'A'), (101, 'B');"
            "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO) VALUES (100, '2010-03-31'),"
            " (101, NULL);"
            "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (10, 100, 1),"
            " (10, 101, 1);"
            "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES,"
            " I_TIPOS_SALFAM) VALUES (1, 10, 100, '1'), (1, 10, 101, '1');");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }

    void Verifica(std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
    }
    BancoTeste banco;
};

TEST_F(RotinasCarregadores, VestedPeriodsAreThoseAcquiredWithDaysStillToBePaid) {
    Verifica({
        {"DBF_GETFERIASVENC(1, 1, 10, '2024-04-30', 'N', NULL)", "2"},
        {"DBF_GETFERIASVENC(2, 1, 10, '2024-04-30', 'N', NULL)",
         "20220301,20230228,20;20230301,20240229,30;"},
        // the second period is cancelled from May 1st on
        {"DBF_GETFERIASVENC(1, 1, 10, '2024-06-20', 'N', 7)", "1"},
        {"DBF_GETFERIASVENC(2, 1, 10, 20240620, 'N', NULL)", "20230301,20240229,30;"},
        // the third is acquired on its last day
        {"DBF_GETFERIASVENC(2, 1, 10, '2024-02-28', 'N', NULL)", "20220301,20230228,20;"},
        {"DBF_GETFERIASVENC(1, 1, 10, '2024-02-29', 'N', NULL)", "2"},
        // the days paid after the day are still to be paid on it
        {"DBF_GETFERIASVENC(2, 1, 10, '2022-05-01', 'N', NULL)", "20210301,20220228,30;"},
        {"DBF_GETFERIASVENC(1, 1, 12, '2023-03-10', 'N', NULL)", "0"},  // nothing credited
        {"DBF_GETFERIASVENC(2, 1, 11, '2024-01-05', 'N', NULL)", ""},
        {"DBF_GETFERIASVENC(3, 1, 10, '2024-04-30', 'N', NULL)", "nulo"},
        {"DBF_GETFERIASVENC(1, 1, 10, 'x', 'N', NULL)", "nulo"},
    });
}

TEST_F(RotinasCarregadores, TheProportionalPeriodIsTheOneBeingAcquired) {
    Verifica({
        // March to May and 20 days of June: 4 twelfths of 30 days
        {"DBF_GETFERIASPROP(1, 1, 10, '2024-06-20', NULL)", "10.0"},
        {"DBF_GETFERIASPROP(4, 1, 10, '2024-06-20', NULL)", "20240301,20250228,10;"},
        {"DBF_GETFERIASPROP(1, 1, 10, '2024-06-14', 3)", "7.5"},  // 14 days: 3 twelfths
        // without a period, the one that begins at the admission: 5 twelfths
        {"DBF_GETFERIASPROP(1, 1, 11, '2024-01-05', NULL)", "12.5"},
        {"DBF_GETFERIASPROP(4, 1, 11, '2024-01-05', NULL)", "20230810,20240809,12;"},
        // after the last period acquired, the next one from the day after its end
        {"DBF_GETFERIASPROP(4, 1, 12, '2023-03-10', NULL)", "20230101,20231231,5;"},
        // on the last day of a period nothing is being acquired
        {"DBF_GETFERIASPROP(1, 1, 12, '2022-12-31', NULL)", "0.0"},
        {"DBF_GETFERIASPROP(4, 1, 12, '2022-12-31', NULL)", ""},
        {"DBF_GETFERIASPROP(4, 1, 11, '2023-08-01', NULL)", ""},  // before the admission
        {"DBF_GETFERIASPROP(1, 1, 99, '2024-01-05', NULL)", "0.0"},
        {"DBF_GETFERIASPROP(2, 1, 10, '2024-06-20', NULL)", "nulo"},
        {"DBF_GETFERIASPROP(1, 1, 10, NULL, NULL)", "nulo"},
    });
}

TEST_F(RotinasCarregadores, APartOfAnEntryOfAList) {
    const std::string lista = "'20220301,20230228,20;20230301,20240229,30;'";
    Verifica({
        {("DBF_GETPERIODO(" + lista + ", 1, 1)").c_str(), "20220301"},
        {("DBF_GETPERIODO(" + lista + ", 2, 2)").c_str(), "20240229"},
        {("DBF_GETPERIODO(" + lista + ", 2, 3)").c_str(), "30"},
        {("DBF_GETPERIODO(" + lista + ", 3, 1)").c_str(), "19000101"},
        {("DBF_GETPERIODO(" + lista + ", 3, 3)").c_str(), "0"},
        {("DBF_GETPERIODO(" + lista + ", 0, 1)").c_str(), "19000101"},
        {"DBF_GETPERIODO('', 1, 2)", "19000101"},
        {"DBF_GETPERIODO('20220301', 1, 3)", "0"},
        {"DBF_GETPERIODO(NULL, 1, 1)", "nulo"},
        {("DBF_GETPERIODO(" + lista + ", 1, 4)").c_str(), "nulo"},
    });
}

TEST_F(RotinasCarregadores, DaysOfAnHourBankEntry) {
    Verifica({
        {"DBF_GETDIASFALTAS(1, 10, '1', 2.5, '2024-03-31 23:59:59.999')", "2.5"},
        {"DBF_GETDIASFALTAS(1, 10, '2', 22, '2024-03-31 23:59:59.999')", "3.0"},  // 220 h
        {"DBF_GETDIASFALTAS(1, 11, '2', 16, '2024-03-31 23:59:59.999')", "2.0"},  // 8 h a day
        {"DBF_GETDIASFALTAS(1, 12, '2', 22, '2024-03-31 23:59:59.999')", "3.0"},  // none: 220
        {"DBF_GETDIASFALTAS(1, 10, '2', 22, '2020-01-01 23:59:59.999')", "3.0"},  // before any
        {"DBF_GETDIASFALTAS(1, 10, '2', NULL, '2024-03-31 23:59:59.999')", "nulo"},
    });
}

TEST_F(RotinasCarregadores, AbsenceSituationOfADay) {
    Verifica({
        {"DBF_GETSITUACAO(1, 1, 10, '2024-01-20')", "106"},
        {"DBF_GETSITUACAO(1, 1, 10, '2024-02-05')", "106"},
        {"DBF_GETSITUACAO(1, 1, 10, '2024-02-06')", "0"},
        {"DBF_GETSITUACAO(1, 1, 10, 20240715)", "109"},
        {"DBF_GETSITUACAO(1, 1, 12, '2023-03-10')", "9999"},  // terminated
        {"DBF_GETSITUACAO(1, 1, 12, '2023-03-09')", "0"},
        {"DBF_GETSITUACAO(2, 1, 10, '2024-01-20')", "nulo"},
        {"DBF_GETSITUACAO(1, 1, 10, 'x')", "nulo"},
        {"DBF_GETULTTIPOAFAST(1, 10, 'S')", "9"},
        {"DBF_GETULTTIPOAFAST(1, 11, 'S')", "0"},
    });
}

TEST_F(RotinasCarregadores, AgesOfADependant) {
    Verifica({
        {"DBF_GETIDADEFILHO('2024-03-31', '1', 100)", "14"},
        {"DBF_GETIDADEFILHO('2024-03-30', '1', 100)", "13"},
        {"DBF_GETIDADEFILHO('2009-01-01', '1', 100)", "0"},     // not born yet
        {"DBF_GETIDADEFILHO('2024-03-31', '1', 101)", "nulo"},  // no birth date
        {"DBF_GETIDADEFILHO('x', '1', 100)", "nulo"},
        {"DBF_GETIDADEDEP(1, 10, 100, '2024-03-31')", "14"},
        {"DBF_GETIDADEDEP(1, 11, 100, '2024-03-31')", "nulo"},  // not his dependant
    });
}

}  // namespace
