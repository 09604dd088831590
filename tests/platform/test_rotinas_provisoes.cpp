// Server routines of the provisions: the balances of the 13th-salary and vacation provisions
// and charges, what their payments wrote off, the vacation days a provision covers and the
// class of an employee's latest absence.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "linhas_provisoes.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *expr, *esperado;
};

class RotinasProvisoes : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        f.dtAdmissao = "2023-07-10";
        InsereFuncionario(banco, f);
        f.codigo = 11;
        InsereFuncionario(banco, f);
        f.codigo = 12;
        InsereFuncionario(banco, f);
        // The 13th salary of 2024: accruals of January to March (part 4), an adjustment, a
        // write-off and a settlement, December's payment and an advance; the charge of the
        // INSS; a row of 2023 and one of averages (part 5) that no balance of part 4 counts.
        banco.Executa(LinhaValorProvisao(2, "2023-12-01", 11, 4, 1, 999) +
                      LinhaValorProvisao(2, "2024-01-01", 11, 4, 1, 275) +
                      LinhaValorProvisao(2, "2024-02-01", 11, 4, 1, 275) +
                      LinhaValorProvisao(2, "2024-02-01", 11, 4, 2, 50) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 4, 1, 275) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 4, 3, 20) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 4, 4, 5) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 4, 8, 7) +
                      LinhaValorProvisao(2, "2024-11-01", 51, 4, 102, 400) +
                      LinhaValorProvisao(2, "2024-12-01", 52, 4, 101, 900) +
                      LinhaValorProvisao(2, "2024-12-01", 52, 4, 5, 30) +
                      LinhaValorProvisao(2, "2024-03-01", 11, 5, 1, 60) +
                      LinhaEncargoProvisao(2, "2024-01-01", 11, 1, 1, 76.45) +
                      LinhaEncargoProvisao(2, "2024-02-01", 11, 1, 1, 76.45) +
                      LinhaEncargoProvisao(2, "2024-12-01", 52, 1, 101, 150) +
                      LinhaEncargoProvisao(2, "2024-12-01", 52, 5, 101, 20));
        // Vacation, period 1: accruals of January and February on salary, an adjustment of the
        // one-third, August's payment; the charge of the FGTS; a row of period 2.
        banco.Executa(LinhaValorProvisao(1, "2024-01-01", 11, 1, 1, 275, 1) +
                      LinhaValorProvisao(1, "2024-01-01", 11, 1, 2, 1650, 1) +
                      LinhaValorProvisao(1, "2024-02-01", 11, 1, 1, 275, 1) +
                      LinhaValorProvisao(1, "2024-02-01", 11, 3, 3, 10, 1) +
                      LinhaValorProvisao(1, "2024-08-01", 80, 1, 100, 2000, 1) +
                      LinhaValorProvisao(1, "2024-08-01", 80, 1, 104, 100, 1) +
                      LinhaValorProvisao(1, "2024-08-01", 11, 1, 1, 325, 2) +
                      LinhaEncargoProvisao(1, "2024-01-01", 11, 5, 1, 29.33, 1) +
                      LinhaEncargoProvisao(1, "2024-02-01", 11, 5, 1, 29.33, 1) +
                      LinhaEncargoProvisao(1, "2024-08-01", 80, 5, 100, 40, 1));
        // Periods of 30 days of right for 12 months: employee 10 with 10 days taken in
        // August, employee 11's period of 20 days of right.
        banco.Executa(
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI, "
            "DT_AQUIS_FIN, NUM_DIAS_DIR) VALUES (1, 10, 1, '2023-07-10', '2024-07-09', 30), "
            "(1, 11, 1, '2023-07-10', '2024-07-09', 20);"
            "INSERT INTO PERIODOS_FERIAS VALUES (1, 10, 1, 1, 1, '2023-07-10', 30), "
            "(1, 10, 1, 2, 2, '2024-08-05', 10), (1, 10, 1, 3, 5, '2024-08-05', 3);"
            // Absences: employee 11 terminated after a leave; employee 12 on leave, and his
            // termination cancelled.
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (6, 6);"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS, MOTIVO_RAIS) VALUES (1, '1', "
            "'11');"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST, "
            "DT_ULTIMO_DIA) VALUES (1, 11, '2024-01-10', 6, '2024-02-10'), (1, 12, '2024-04-01', "
            "6, "
            "NULL);"
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC, "
            "DT_RESCISAO, DT_CANC_RESC) VALUES (1, 11, 1, 1, '2024-03-15', NULL), (1, 12, 1, 1, "
            "'2024-05-15', '2024-05-20');");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }
    void Verifica(std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
    }
    BancoTeste banco;
};

}  // namespace

TEST_F(RotinasProvisoes, BalancesOfThe13thSalaryAndItsCharges) {
    Verifica({
        // accruals and positive adjustments add, negative ones and write-offs subtract; the
        // year's difference (8) is no part of the balance; from the start to the date
        {"DBF_GETPROVISOES13(1, 10, 0, 4, '2024-01-01', '2024-01-01', 2024)", "275.0"},
        {"DBF_GETPROVISOES13(1, 10, 0, 4, '2024-02-01', '2024-01-01', 2024)", "600.0"},
        {"DBF_GETPROVISOES13(1, 10, 0, 4, '2024-03-01', '2024-01-01', 2024)", "850.0"},
        {"DBF_GETPROVISOES13(1, 10, 0, 4, '2024-03-01', '2024-02-01', 2024)", "575.0"},
        // the settlement counts; the payments do not
        {"DBF_GETPROVISOES13(1, 10, 0, 4, '2024-12-01', '2024-01-01', 2024, NULL, NULL, 'S')",
         "880.0"},
        // the balance to write off is less the payments (101 and the advance 102)
        {"DBF_GETPROVISOES13(1, 10, 7, 4, '2024-12-01', '2024-01-01', 2024)", "-420.0"},
        {"DBF_GETPROVISOES13(1, 10, 7, 4, '2024-10-01', '2024-01-01', 2024)", "850.0"},
        // the year bounds the span; another part, another employee
        {"DBF_GETPROVISOES13(1, 10, 0, 4, '2025-02-01', '2023-01-01', 2024)", "880.0"},
        {"DBF_GETPROVISOES13(1, 10, 0, 5, '2024-12-01', '2024-01-01', 2024)", "60.0"},
        {"DBF_GETPROVISOES13(1, 11, 0, 4, '2024-12-01', '2024-01-01', 2024)", "0.0"},
        // a processing only
        {"DBF_GETPROVISOES13(1, 10, 0, 4, '2024-12-01', '2024-01-01', 2024, 52, 1, 'S')", "30.0"},
        {"DBF_GETPROVISOES13(NULL, 10, 0, 4, '2024-12-01', '2024-01-01', 2024)", "nulo"},
        // what the year paid by a kind of payment
        {"DBF_GETVALORBAIXAPROV13(4, 101, 1, 10, '2024-12-01', '2024-01-01', 2024)", "900.0"},
        {"DBF_GETVALORBAIXAPROV13(4, 102, 1, 10, '2024-12-01', '2024-01-01', 2024)", "400.0"},
        {"DBF_GETVALORBAIXAPROV13(5, 101, 1, 10, '2024-12-01', '2024-01-01', 2024)", "0.0"},
        // the charge's balance, and net of what it paid
        {"DBF_GETPROVISOES13ENCARGOS(1, 10, 0, 1, '2024-12-01', '2024-01-01', 2024)", "152.9"},
        {"ROUND(DBF_GETPROVISOES13ENCARGOS(1, 10, 0, 1, '2024-12-01', '2024-01-01', 2024, NULL, "
         "NULL, 1, 'S'), 2)",
         "2.9"},
        {"ROUND(DBF_GETPROVISOES13ENCARGOS(1, 10, 7, 1, '2024-12-01', '2024-01-01', 2024), 2)",
         "2.9"},
        {"DBF_GETPROVISOES13ENCARGOS(1, 10, 7, 5, '2024-12-01', '2024-01-01', 2024)", "-20.0"},
    });
}

TEST_F(RotinasProvisoes, BalancesOfTheVacationProvisionByPeriod) {
    Verifica({
        {"DBF_GETPROVISOESFERIAS(1, 10, 0, 1, '2024-01-01', '2023-07-01', 1)", "1925.0"},
        {"DBF_GETPROVISOESFERIAS(1, 10, 0, 1, '2024-12-01', '2023-07-01', 1)", "2200.0"},
        {"DBF_GETPROVISOESFERIAS(1, 10, 0, 1, '2024-12-01', '2023-07-01', 2)", "325.0"},
        {"DBF_GETPROVISOESFERIAS(1, 10, 0, 3, '2024-12-01', '2023-07-01', 1)", "-10.0"},
        {"DBF_GETPROVISOESFERIAS(1, 10, 7, 1, '2024-12-01', '2023-07-01', 1)", "100.0"},
        {"DBF_GETPROVISOESFERIAS(1, 10, 0, 1, '2024-01-31', '2024-02-01', 1)", "0.0"},
        // what payments wrote off: every kind, or one
        {"DBF_GETVALORBAIXAPROVFERIAS(1, 0, 1, 10, '2024-12-01', '2023-07-01', 1)", "2100.0"},
        {"DBF_GETVALORBAIXAPROVFERIAS(1, 104, 1, 10, '2024-12-01', '2023-07-01', 1)", "100.0"},
        {"DBF_GETVALORBAIXAPROVFERIAS(1, 0, 1, 10, '2024-07-01', '2023-07-01', 1)", "0.0"},
        // the charge: provisioned (0, 1), minus what was paid (1, 0), net (1, 1)
        {"DBF_GETPROVISOESFERIASENCARGOS(1, 10, 0, 5, '2024-12-01', '2023-07-01', 1, NULL, "
         "NULL, 0, 1)",
         "58.66"},
        {"DBF_GETPROVISOESFERIASENCARGOS(1, 10, 0, 5, '2024-12-01', '2023-07-01', 1, NULL, "
         "NULL, 1, 0)",
         "-40.0"},
        {"ROUND(DBF_GETPROVISOESFERIASENCARGOS(1, 10, 0, 5, '2024-12-01', '2023-07-01', 1, NULL, "
         "NULL, 1, 1), 2)",
         "18.66"},
        {"DBF_GETPROVISOESFERIASENCARGOS(1, 10, 0, 5, '2024-12-01', '2023-07-01', 1, 80, 1, 1, "
         "1)",
         "-40.0"},
    });
}

// The days a period's provision covers: the right by the twelfths acquired, less the days
// paid, sold or deducted by then (not those enjoyed ahead of their payment).
TEST_F(RotinasProvisoes, VacationDaysTheProvisionCovers) {
    Verifica({
        {"DBF_GETSALDOFERIASPROV(1, 10, 1, '2023-07-31')", "2.5"},
        {"DBF_GETSALDOFERIASPROV(1, 10, 1, '2024-01-31')", "17.5"},
        {"DBF_GETSALDOFERIASPROV(1, 10, 1, '2024-06-30')", "30.0"},
        {"DBF_GETSALDOFERIASPROV(1, 10, 1, '2024-09-30')", "20.0"},
        {"DBF_GETSALDOFERIASPROV(1, 10, 1, '2023-07-01')", "0.0"},
        {"DBF_GETSALDOFERIASPROV(1, 11, 1, '2024-01-31')", "11.6666666666667"},
        {"DBF_GETSALDOFERIASPROV(1, 10, 9, '2024-01-31')", "nulo"},
        {"DBF_GETSALDOFERIASPROV(1, 10, 1, 'nada')", "nulo"},
    });
}

TEST_F(RotinasProvisoes, ClassOfTheLatestAbsence) {
    Verifica({
        {"DBF_GETULTTIPOAFAST(1, 10)", "0"},
        {"DBF_GETULTTIPOAFAST(1, 11)", "8"},
        // a cancelled termination is no absence
        {"DBF_GETULTTIPOAFAST(1, 12)", "6"},
    });
}

TEST_F(RotinasProvisoes, MovementsOfTheProvisionsByProvisionClass) {
    // event 5 is of class 2 (the 13th salary's averages accrued)
    banco.Executa(
        "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES, "
        "CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO) VALUES "
        "(5, 'MEDIAS 13', 'P', 0, 'N', 'N', 0, 0, 2, 'N')");
    Verifica({
        // the 13th salary of 2024: the salary's accruals of January to March, the averages'
        // of March, the INSS charges of January and February
        {"DBF_GETVALORMENSALMOV13(1, 1, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "825.0"},
        {"DBF_GETVALORMENSALMOV13(1, 2, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "60.0"},
        {"DBF_GETVALORMENSALMOV13(1, 3, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "152.9"},
        // no exercise: every year from the start; another exercise
        {"DBF_GETVALORMENSALMOV13(1, 1, 1, 10, '2024-12-31', '1900-01-01', NULL, 0, NULL, NULL)",
         "1824.0"},
        {"DBF_GETVALORMENSALMOV13(1, 1, 1, 10, '2024-12-31', '1900-01-01', 2023, 0, NULL, NULL)",
         "999.0"},
        // up to February; an end before the start
        {"DBF_GETVALORMENSALMOV13(1, 1, 1, 10, '2024-02-29', '2024-01-01', 2024, 0, NULL, NULL)",
         "550.0"},
        {"DBF_GETVALORMENSALMOV13(1, 1, 1, 10, '2023-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "0.0"},
        // the adjustments net (50 - 20), the settlement, the yearly difference
        {"DBF_GETVALORMENSALMOV13(1, 4, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "30.0"},
        {"DBF_GETVALORMENSALMOV13(1, 7, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "30.0"},
        {"DBF_GETVALORMENSALMOV13(1, 41, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "7.0"},
        {"DBF_GETVALORMENSALMOV13(1, 42, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "0.0"},
        // a processing: the settlement was December's of type 52
        {"DBF_GETVALORMENSALMOV13(1, 7, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, 52, 1)",
         "30.0"},
        {"DBF_GETVALORMENSALMOV13(1, 7, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, 52, 2)", "0.0"},
        {"DBF_GETVALORMENSALMOV13(1, 1, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, 52, NULL)",
         "0.0"},
        // an event's class; an event unknown; a class of no movement
        {"DBF_GETVALORMENSALMOV13(2, 5, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "60.0"},
        {"DBF_GETVALORMENSALMOV13(2, 77, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "0.0"},
        {"DBF_GETVALORMENSALMOV13(1, 99, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "0.0"},
        {"DBF_GETVALORMENSALMOV13(1, 1, 1, NULL, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "nulo"},
        {"DBF_GETVALORMENSALMOV13(1, 1, 1, 10, NULL, '2024-01-01', 2024, 0, NULL, NULL)", "nulo"},
        // the write-offs, the payments, the advance's
        {"DBF_GETVALORBAIXALMOV13(1, 25, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "5.0"},
        {"DBF_GETVALORBAIXALMOV13(1, 28, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "900.0"},
        {"DBF_GETVALORBAIXALMOV13(1, 42, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "400.0"},
        {"DBF_GETVALORBAIXALMOV13(1, 1, 1, 10, '2024-12-31', '2024-01-01', 2024, 0, NULL, NULL)",
         "0.0"},
        // vacation of period 1: the salary's accruals, every period's, the charges
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 10, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "550.0"},
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 10, 1, 10, '2024-12-31', '1900-01-01', NULL, 0, NULL, "
         "NULL)",
         "875.0"},
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 13, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "550.0"},
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 14, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "58.66"},
        // the adjustments: the salary's positive one, the one-third's negative one, both
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 15, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "1650.0"},
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 17, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "-10.0"},
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 18, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "1640.0"},
        // the payments by their kind
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 34, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "2000.0"},
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 36, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "100.0"},
        {"DBF_GETVALORMENSALMOVPERFERIAS(1, 37, 1, 10, '2024-12-31', '1900-01-01', 1, 0, NULL, "
         "NULL)",
         "0.0"},
    });
}
