// The vacation provision per acquisition period over the months of 2024, with the figures
// worked out by hand: period 1 runs from 2023-07-10 to 2024-07-09, period 2 from 2024-07-10,
// each of 30 days of right for 12 months (2.5 days a month); the base is 3,300.00 (salary
// 3,000.00 and the configured additional) up to April and 3,900.00 from May; the one-third
// rate is 33.3333 % and its event composes the INSS (27.8 %) and FGTS (8 %) bases.
#include "apoio_provisoes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kFerias = 1;  // TIPO_CALCULO
constexpr int kSalario = 1, kTerco = 3;
constexpr int kMensal = 1, kAjustePos = 2, kAjusteNeg = 3, kQuitacaoNeg = 6;
constexpr int kPagtoFerias = 100;
constexpr int kInss = 1, kFgts = 5;
constexpr int kEventoInssFerias = 109;  // the employee's INSS of the vacation (class 8)

std::string Cpt(int mes) {
    char t[16];
    std::snprintf(t, sizeof t, "2024-%02d-01", mes);
    return t;
}

double Valor(BancoTeste &b, int mes, int subtipo, int tipo, int periodo, int tipoProc = 11) {
    return ValorProv(b, Cpt(mes), kFerias, subtipo, tipo, tipoProc, 1, periodo);
}

class ProvisaoFerias : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(banco);
        InsereAumentoMaio(banco);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    // August's vacation of period 1 (30 days from 2024-08-05) in processing 80/1: 3,900.00 on
    // salary and its one-third 1,300.00, both composing the INSS and FGTS bases.
    void InsereFeriasAgosto() {
        banco.Executa(
            "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI, "
            "DT_GOZO_FIN, NUM_DIAS_DIR) VALUES (1, 1, 1, 1, '2024-08-05', '2024-09-03', 30);"
            "INSERT INTO PERIODOS_FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, "
            "I_PERIODOS_FERIAS, TIPO, DT_PERIODO, NUM_DIAS) VALUES (1, 1, 1, 2, 2, '2024-08-05', "
            "30);");
        InsereFolha(banco, "2024-08-01", 80, 1,
                    {{EV_TESTE_FERIAS, 3900.0, 'P', 1, {11, 6}},
                     {EV_TESTE_TERCO_FERIAS, 1300.0, 'P', 1, {11, 6}},
                     {kEventoInssFerias, 520.0, 'D', 8},
                     {EV_TESTE_FGTS, 416.0, 'P', 2}});
        banco.Executa(
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES, "
            "CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES (109, 'INSS FERIAS', 'D', 0, "
            "'S', 'N', 8, 0, 'N');"
            "INSERT INTO FERIAS_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_TIPOS_PROC, "
            "I_COMPETENCIAS, I_PROCESSAMENTOS, MES_FERIAS) VALUES (1, 1, 1, 80, '2024-08-01', 1, "
            "1);"
            "INSERT INTO MOVIMENTOS_PERIODOS_FERIAS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
            "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, I_PERIODOS, VLR_INF, VLR_CALC) VALUES "
            "(1, 80, '2024-08-01', 1, 1, 40, 1, 0, 3900), (1, 80, '2024-08-01', 1, 1, 41, 1, 0, "
            "1300);");
    }

    BancoTeste banco;
    CapturaCaixas caixas;
};

}  // namespace

TEST_F(ProvisaoFerias, EachAcquisitionPeriodAccruesItsShareAndIsAdjustedToTheDaysDue) {
    ProvisionaMeses(banco, 8);
    // January: a month's share, 3,300 x 2.5 / 30 = 275.00, and the adjustment to the 7
    // twelfths acquired by 31 January (17.5 days: 3,300 x 17.5 / 30 = 1,925.00) since the
    // provisions start: 1,650.00. The one-third: 275 x 33.3333 % = 91.67, 1,650 x 33.3333 % =
    // 550.00.
    EXPECT_DOUBLE_EQ(275.0, Valor(banco, 1, kSalario, kMensal, 1));
    EXPECT_DOUBLE_EQ(1650.0, Valor(banco, 1, kSalario, kAjustePos, 1));
    EXPECT_DOUBLE_EQ(91.67, Valor(banco, 1, kTerco, kMensal, 1));
    EXPECT_DOUBLE_EQ(550.0, Valor(banco, 1, kTerco, kAjustePos, 1));
    // Its charges on 3,300 plus the one-third, 4,400.00: INSS 1,223.20 a period, a share of
    // 101.93 and the adjustment 611.60; FGTS 352.00, 29.33 and 176.00.
    EXPECT_DOUBLE_EQ(101.93, EncargoProv(banco, Cpt(1), kFerias, kInss, kMensal, 11, 1, 1));
    EXPECT_DOUBLE_EQ(611.60, EncargoProv(banco, Cpt(1), kFerias, kInss, kAjustePos, 11, 1, 1));
    EXPECT_DOUBLE_EQ(29.33, EncargoProv(banco, Cpt(1), kFerias, kFgts, kMensal, 11, 1, 1));
    EXPECT_DOUBLE_EQ(176.0, EncargoProv(banco, Cpt(1), kFerias, kFgts, kAjustePos, 11, 1, 1));
    EXPECT_DOUBLE_EQ(4400.0, banco.Numero("SELECT VLR_BASE_CALCULO FROM PROVISOES_ENCARGOS WHERE "
                                          "I_COMPETENCIAS = '2024-01-01' AND TIPO_CALCULO = 1 AND "
                                          "TIPO_BASE = 1 AND TIPO_PROVISAO = 1"));
    // February to April: the share alone, the balance being what the days due ask.
    for (int m = 2; m <= 4; ++m) {
        EXPECT_DOUBLE_EQ(275.0, Valor(banco, m, kSalario, kMensal, 1)) << m;
        EXPECT_EQ(kSemLinha, Valor(banco, m, kSalario, kAjustePos, 1)) << m;
        EXPECT_EQ(kSemLinha, Valor(banco, m, kSalario, kAjusteNeg, 1)) << m;
    }
    // May, base 3,900: a share of 325.00; 11 twelfths due (27.5 days: 3,575.00) against the
    // 2,750.00 carried: 500.00. The one-third 108.33 and 166.67.
    EXPECT_DOUBLE_EQ(325.0, Valor(banco, 5, kSalario, kMensal, 1));
    EXPECT_DOUBLE_EQ(500.0, Valor(banco, 5, kSalario, kAjustePos, 1));
    EXPECT_DOUBLE_EQ(108.33, Valor(banco, 5, kTerco, kMensal, 1));
    EXPECT_DOUBLE_EQ(166.67, Valor(banco, 5, kTerco, kAjustePos, 1));
    // June completes period 1's 30 days (3,900.00); in July its last days bring no more right,
    // the share and the negative adjustment cancel out and nothing is written for it; period 2,
    // begun on 10 July with 22 days of the month, accrues its first share.
    EXPECT_DOUBLE_EQ(325.0, Valor(banco, 6, kSalario, kMensal, 1));
    EXPECT_EQ(kSemLinha, Valor(banco, 7, kSalario, kMensal, 1));
    EXPECT_EQ(kSemLinha, Valor(banco, 7, kSalario, kAjusteNeg, 1));
    EXPECT_DOUBLE_EQ(325.0, Valor(banco, 7, kSalario, kMensal, 2));
    EXPECT_DOUBLE_EQ(108.33, Valor(banco, 7, kTerco, kMensal, 2));
    EXPECT_DOUBLE_EQ(325.0, Valor(banco, 8, kSalario, kMensal, 2));
    EXPECT_EQ(kSemLinha, Valor(banco, 8, kSalario, kMensal, 1));
    // Each row carries its period, also as its sequence.
    EXPECT_EQ(0, banco.Numero("SELECT COUNT(*) FROM PROVISOES_VALORES WHERE TIPO_CALCULO = 1 AND "
                              "(I_PERIODOS IS NULL OR I_PERIODOS <> I_SEQUENCIAIS)"));
    EXPECT_DOUBLE_EQ(3900.0, banco.Numero("SELECT SUM(CASE WHEN TIPO_PROVISAO = 3 THEN "
                                          "-VLR_PROVISAO ELSE VLR_PROVISAO END) FROM "
                                          "PROVISOES_VALORES WHERE TIPO_CALCULO = 1 AND "
                                          "SUBTIPO_CALCULO = 1 AND I_PERIODOS = 1"));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(ProvisaoFerias, AVacationPaidWritesOffItsPeriodSettlesItAndClosesIt) {
    ProvisionaMeses(banco, 7);
    InsereFeriasAgosto();
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20240801, 80, 1, &erro)) << erro;
    // The payment by part and period, with its events.
    EXPECT_DOUBLE_EQ(3900.0, Valor(banco, 8, kSalario, kPagtoFerias, 1, 80));
    EXPECT_DOUBLE_EQ(1300.0, Valor(banco, 8, kTerco, kPagtoFerias, 1, 80));
    EXPECT_EQ("1 40 3900.0\n3 41 1300.0",
              banco.Texto("SELECT GROUP_CONCAT(SUBTIPO_CALCULO || ' ' || I_EVENTOS || ' ' || "
                          "VLR_EVENTO, char(10)) FROM (SELECT * FROM PROVISOES_VALORES_EVENTOS "
                          "WHERE I_TIPOS_PROC = 80 AND TIPO_PROVISAO = 100 AND I_SEQUENCIAIS = 1 "
                          "ORDER BY SUBTIPO_CALCULO)"));
    // The charges paid on the vacation's 5,200.00: INSS 27.8 % = 1,445.60, and the FGTS of the
    // payroll.
    EXPECT_DOUBLE_EQ(1445.60, EncargoProv(banco, Cpt(8), kFerias, kInss, kPagtoFerias, 80, 1, 1));
    EXPECT_DOUBLE_EQ(416.0, EncargoProv(banco, Cpt(8), kFerias, kFgts, kPagtoFerias, 80, 1, 1));
    // The salary part was provisioned to the cent (3,900.00): nothing to settle. The one-third
    // was provisioned at 1,300.01 (six monthly roundings): 0.01 is taken back.
    EXPECT_EQ(kSemLinha, Valor(banco, 8, kSalario, 5, 1, 80));
    EXPECT_EQ(kSemLinha, Valor(banco, 8, kSalario, kQuitacaoNeg, 1, 80));
    EXPECT_DOUBLE_EQ(0.01, Valor(banco, 8, kTerco, kQuitacaoNeg, 1, 80));
    // After the settlement nothing is left of period 1, of a part or of a charge.
    EXPECT_DOUBLE_EQ(
        0.0, banco.Numero("SELECT ROUND(SUM(CASE WHEN TIPO_PROVISAO IN (1, 2, 5) THEN "
                          "VLR_PROVISAO WHEN TIPO_PROVISAO IN (3, 4, 6) OR TIPO_PROVISAO >= "
                          "100 THEN -VLR_PROVISAO ELSE 0 END), 2) FROM PROVISOES_VALORES "
                          "WHERE TIPO_CALCULO = 1 AND I_PERIODOS = 1"));
    for (int k : {kInss, kFgts})
        EXPECT_DOUBLE_EQ(0.0, banco.Numero("SELECT ROUND(SUM(CASE WHEN TIPO_PROVISAO IN (1, 2, 5) "
                                           "THEN VLR_ENCARGO WHEN TIPO_PROVISAO IN (3, 4, 6) OR "
                                           "TIPO_PROVISAO >= 100 THEN -VLR_ENCARGO ELSE 0 END), "
                                           "2) FROM PROVISOES_ENCARGOS WHERE TIPO_CALCULO = 1 AND "
                                           "I_PERIODOS = 1 AND TIPO_BASE = " +
                                           std::to_string(k)))
            << k;
    // Its days all paid in its vacation's last processing, period 1 is closed for provisions.
    EXPECT_EQ("2024-08-01", banco.Texto("SELECT CPT_FECHAPROV FROM PERIODOS WHERE I_PERIODOS = 1"));
    EXPECT_EQ(1, banco.Numero("SELECT COUNT(*) FROM PERIODOS_CALCULO_FECHA WHERE I_PERIODOS = 1 "
                              "AND I_TIPOS_PROC = 80 AND I_COMPETENCIAS = '2024-08-01'"));
    EXPECT_EQ("", banco.Texto("SELECT IFNULL(CPT_FECHAPROV, '') FROM PERIODOS WHERE "
                              "I_PERIODOS = 2"));

    // The vacation processing, the month's first, provisions period 2 on the salary: a share
    // of 3,600 x 2.5 / 30 = 300.00 and the adjustment to its 2 twelfths (5 days: 600.00)
    // against the 325.00 carried: -25.00.
    EXPECT_DOUBLE_EQ(300.0, Valor(banco, 8, kSalario, kMensal, 2, 80));
    EXPECT_DOUBLE_EQ(25.0, Valor(banco, 8, kSalario, kAjusteNeg, 2, 80));

    // The month's payroll comes second: it provisions only its own configured events (the
    // additional, 300 x 2.5 / 30 = 25.00), for period 2 alone.
    InsereFolhaMensal(banco, "2024-08-01", 3600.0);
    ASSERT_EQ(1, Provisiona(banco, 20240801, 11, 1, &erro)) << erro;
    EXPECT_EQ(0, banco.Numero("SELECT COUNT(*) FROM PROVISOES_VALORES WHERE TIPO_CALCULO = 1 AND "
                              "I_TIPOS_PROC = 11 AND I_COMPETENCIAS = '2024-08-01' AND "
                              "I_PERIODOS = 1"));
    EXPECT_DOUBLE_EQ(25.0, Valor(banco, 8, kSalario, kMensal, 2));

    // The vacation processing's provisions computed again: its vacation rows, of a closed
    // period, stay as they were.
    const char *linhasFerias =
        "SELECT GROUP_CONCAT(L, char(10)) FROM (SELECT SUBTIPO_CALCULO || ' ' || TIPO_PROVISAO "
        "|| ' ' || I_SEQUENCIAIS || ' ' || VLR_PROVISAO AS L FROM PROVISOES_VALORES WHERE "
        "TIPO_CALCULO = 1 AND I_TIPOS_PROC = 80 ORDER BY L)";
    const std::string antes = banco.Texto(linhasFerias);
    ASSERT_EQ(1, Provisiona(banco, 20240801, 80, 1, &erro)) << erro;
    EXPECT_EQ(antes, banco.Texto(linhasFerias));
    EXPECT_TRUE(caixas.caixas.empty());
}

// The vacation is not computed again in a processing that already has an amount of it below
// the payments, even without its header (a row the run did not write); a payment alone, or
// nothing, leaves the month's accrual to be computed.
TEST_F(ProvisaoFerias, AnAmountOfTheProcessingWithoutItsHeaderKeepsTheVacationAsItIs) {
    struct Caso {
        const char *nome;
        int tipo;        // TIPO_PROVISAO of the row written by hand (0: none)
        bool calculada;  // the March accrual of period 1 is written
    } casos[] = {
        {"nothing", 0, true},
        {"an accrual without its header", kAjustePos, false},
        {"a payment without its header", kPagtoFerias, true},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(b);
        ProvisionaMeses(b, 2);
        InsereFolhaMensal(b, "2024-03-01", 3000.0);
        if (c.tipo)
            b.Executa(
                "INSERT INTO PROVISOES_VALORES (I_ENTIDADES, I_FUNCIONARIOS, "
                "I_COMPETENCIAS, TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, "
                "SUBTIPO_CALCULO, TIPO_PROVISAO, I_SEQUENCIAIS, VLR_PROVISAO, I_PERIODOS) "
                "VALUES (1, 1, '2024-03-01', 1, 11, 1, 1, " +
                std::to_string(c.tipo) + ", 1, 10.0, 1)");
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_EQ(c.calculada, Valor(b, 3, kSalario, kMensal, 1) != kSemLinha) << c.nome;
        if (c.tipo) EXPECT_DOUBLE_EQ(10.0, Valor(b, 3, kSalario, c.tipo, 1)) << c.nome;
    }
}
