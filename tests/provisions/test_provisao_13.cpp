// The 13th-salary provision and its charges over a year of payrolls, with the figures worked
// out by hand: the employee earns 3,000.00 plus an additional of 300.00 configured for the
// provisions (base 3,300.00) up to April and 3,600.00 from May (base 3,900.00); the INSS
// charge is 20 + 5.8 + 2 x 1.0 = 27.8 % and the FGTS 8 %.
#include "apoio_provisoes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calculation/dados_mes/chaves_tabelas.h"

namespace {

constexpr int k13 = 2;       // TIPO_CALCULO
constexpr int kSalario = 4;  // SUBTIPO_CALCULO of the salary part
constexpr int kMensal = 1, kAjustePos = 2, kBaixa = 4, kQuitacaoPos = 5, kDif13Neg = 9;
constexpr int kPagto13 = 101;
constexpr int kInss = 1, kFgts = 5;

std::string Cpt(int mes) {
    char t[16];
    std::snprintf(t, sizeof t, "2024-%02d-01", mes);
    return t;
}

// Employees 2 to ultimo like employee 1, each with a payroll header in the monthly processing
// of the competence cpt, so that they join employee 1's provisions run.
void InsereColegas(BancoTeste &banco, const std::string &cpt, int ultimo) {
    FuncionarioTeste f;
    f.dtAdmissao = "2023-07-10";
    f.salario = 3000.0;
    for (f.codigo = 2; f.codigo <= ultimo; ++f.codigo) {
        InsereFuncionario(banco, f);
        banco.Executa(
            "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
            "I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (1, 11, '" +
            cpt + "', 1, " + std::to_string(f.codigo) + ")");
    }
}

class Provisao13 : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(banco);
        InsereAumentoMaio(banco);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
};

}  // namespace

TEST_F(Provisao13, TheYearAccruesAdjustsAndSettlesTheSalaryPartAndItsCharges) {
    ProvisionaMeses(banco, 12);
    for (int m = 1; m <= 12; ++m) {
        // A twelfth of the base each month: 3,300 / 12 = 275.00, then 3,900 / 12 = 325.00.
        EXPECT_DOUBLE_EQ(m < 5 ? 275.0 : 325.0, ValorProv(banco, Cpt(m), k13, kSalario, kMensal))
            << m;
        // 3,300 x 27.8 % / 12 = 76.45 and 3,900 x 27.8 % / 12 = 90.35; FGTS 22.00 and 26.00.
        EXPECT_DOUBLE_EQ(m < 5 ? 76.45 : 90.35, EncargoProv(banco, Cpt(m), k13, kInss, kMensal))
            << m;
        EXPECT_DOUBLE_EQ(m < 5 ? 22.0 : 26.0, EncargoProv(banco, Cpt(m), k13, kFgts, kMensal)) << m;
        if (m != 5) {
            EXPECT_EQ(kSemLinha, ValorProv(banco, Cpt(m), k13, kSalario, kAjustePos)) << m;
            EXPECT_EQ(kSemLinha, EncargoProv(banco, Cpt(m), k13, kInss, kAjustePos)) << m;
        }
    }
    // May: the four months before at the new base, 4 x 3,900 / 12 = 1,300.00, against the
    // 1,100.00 carried; the charges 4 x 90.35 = 361.40 against 305.80, 4 x 26 = 104 against 88.
    EXPECT_DOUBLE_EQ(200.0, ValorProv(banco, Cpt(5), k13, kSalario, kAjustePos));
    EXPECT_DOUBLE_EQ(3900.0, banco.Numero("SELECT VLR_BASEPROV FROM PROVISOES_VALORES WHERE "
                                          "I_COMPETENCIAS = '2024-05-01' AND SUBTIPO_CALCULO = 4 "
                                          "AND TIPO_PROVISAO = 1"));
    EXPECT_DOUBLE_EQ(55.60, EncargoProv(banco, Cpt(5), k13, kInss, kAjustePos));
    EXPECT_DOUBLE_EQ(16.0, EncargoProv(banco, Cpt(5), k13, kFgts, kAjustePos));
    // The configured additional is the accrual's event detail, also of its charges.
    EXPECT_EQ("2 300.0", banco.Texto("SELECT I_EVENTOS || ' ' || VLR_EVENTO FROM "
                                     "PROVISOES_VALORES_EVENTOS WHERE I_COMPETENCIAS = "
                                     "'2024-03-01' AND TIPO_CALCULO = 2"));
    EXPECT_EQ(2, banco.Numero("SELECT COUNT(*) FROM PROVISOES_ENCARGOS_EVENTOS WHERE "
                              "I_COMPETENCIAS = '2024-03-01' AND TIPO_CALCULO = 2 AND "
                              "I_EVENTOS = 2"));

    // December's 13th-salary payroll pays 3,930.00 (its INSS base 12 and FGTS base 7).
    InsereFolha(banco, "2024-12-01", 52, 1,
                {{EV_TESTE_13, 3930.0, 'P', 21, {12, 7}},
                 {EV_TESTE_INSS13, 400.0, 'D', 9},
                 {EV_TESTE_FGTS13, 314.40, 'P', 3}});
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20241201, 52, 1, &erro)) << erro;
    // The payment is written off with its event; the month accrues nothing more (December's
    // monthly payroll accrued it), and the 30.00 paid beyond the 3,900.00 provisioned
    // (4 x 275 + 200 + 8 x 325) is settled.
    EXPECT_DOUBLE_EQ(3930.0, ValorProv(banco, Cpt(12), k13, kSalario, kPagto13, 52));
    EXPECT_EQ("21 3930.0", banco.Texto("SELECT I_EVENTOS || ' ' || VLR_EVENTO FROM "
                                       "PROVISOES_VALORES_EVENTOS WHERE I_TIPOS_PROC = 52"));
    EXPECT_EQ(kSemLinha, ValorProv(banco, Cpt(12), k13, kSalario, kMensal, 52));
    EXPECT_DOUBLE_EQ(30.0, ValorProv(banco, Cpt(12), k13, kSalario, kQuitacaoPos, 52));
    // The charges paid: 3,930 x 27.8 % = 1,092.54 and the FGTS of the payroll, 314.40; each
    // settled against the year's accruals (1,084.20 and 312.00).
    EXPECT_DOUBLE_EQ(1092.54, EncargoProv(banco, Cpt(12), k13, kInss, kPagto13, 52));
    EXPECT_DOUBLE_EQ(314.40, EncargoProv(banco, Cpt(12), k13, kFgts, kPagto13, 52));
    EXPECT_DOUBLE_EQ(8.34, EncargoProv(banco, Cpt(12), k13, kInss, kQuitacaoPos, 52));
    EXPECT_DOUBLE_EQ(2.40, EncargoProv(banco, Cpt(12), k13, kFgts, kQuitacaoPos, 52));
    // After the settlement nothing is left of the year's provision, of the part or of a charge.
    const char *saldo =
        "SELECT ROUND(SUM(CASE WHEN TIPO_PROVISAO IN (1, 2, 5) THEN %s WHEN TIPO_PROVISAO IN "
        "(3, 4, 6) THEN -%s WHEN TIPO_PROVISAO >= 100 THEN -%s ELSE 0 END), 2) FROM %s WHERE "
        "TIPO_CALCULO = 2 %s";
    char sql[512];
    std::snprintf(sql, sizeof sql, saldo, "VLR_PROVISAO", "VLR_PROVISAO", "VLR_PROVISAO",
                  "PROVISOES_VALORES", "");
    EXPECT_DOUBLE_EQ(0.0, banco.Numero(sql));
    for (int k : {kInss, kFgts}) {
        std::string filtro = "AND TIPO_BASE = " + std::to_string(k);
        std::snprintf(sql, sizeof sql, saldo, "VLR_ENCARGO", "VLR_ENCARGO", "VLR_ENCARGO",
                      "PROVISOES_ENCARGOS", filtro.c_str());
        EXPECT_DOUBLE_EQ(0.0, banco.Numero(sql)) << k;
    }
    EXPECT_TRUE(caixas.caixas.empty());
}

// A month in which the right is lost writes the balance off, for the part and its charges,
// and accrues nothing: an intern, or a dismissal for just cause.
TEST_F(Provisao13, LosingTheRightWritesTheBalanceOff) {
    struct Caso {
        const char *nome, *sql;
    } casos[] = {
        {"intern",
         "INSERT INTO ESTAGIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_INICIAL, DT_FINAL) "
         "VALUES (1, 1, '2024-03-01', '2024-12-31')"},
        {"just cause",
         "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS, MOTIVO_RAIS) VALUES "
         "(5, '1', '10'); INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, "
         "I_RESCISOES, I_MOTIVOS_RESC, DT_RESCISAO) VALUES (1, 1, 1, 5, "
         "'2024-03-20')"},
        {"just cause, in the other terminations' table",
         "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS, MOTIVO_RAIS) VALUES "
         "(5, '1', '10'); INSERT INTO RESCISOES_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, "
         "I_RESCISOES, I_MOTIVOS_RESC, DT_RESCISAO) VALUES (1, 1, 1, 5, "
         "'2024-03-20')"},
    };
    // Alone, and in a run large enough to keep the set of the employees with a termination.
    constexpr int kColegas = 40;
    static_assert(kColegas >= kMinimoFuncChaves, "the run keeps its set");
    for (const Caso &c : casos)
        for (int ultimo : {1, kColegas}) {
            SCOPED_TRACE(ultimo);
            BancoTeste b;
            InsereCenarioProvisoes(b);
            ProvisionaMeses(b, 2);
            b.Executa(c.sql);
            InsereFolhaMensal(b, "2024-03-01", 3000.0);
            InsereColegas(b, "2024-03-01", ultimo);
            std::string erro;
            ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
            // January and February's 2 x 275.00, and their charges 2 x 76.45 and 2 x 22.00.
            EXPECT_DOUBLE_EQ(550.0, ValorProv(b, "2024-03-01", k13, kSalario, kBaixa)) << c.nome;
            EXPECT_EQ(kSemLinha, ValorProv(b, "2024-03-01", k13, kSalario, kMensal)) << c.nome;
            EXPECT_DOUBLE_EQ(152.90, EncargoProv(b, "2024-03-01", k13, kInss, kBaixa)) << c.nome;
            EXPECT_DOUBLE_EQ(44.0, EncargoProv(b, "2024-03-01", k13, kFgts, kBaixa)) << c.nome;
            EXPECT_EQ(kSemLinha, EncargoProv(b, "2024-03-01", k13, kInss, kMensal)) << c.nome;
        }
}

// A month of unpaid leave (class 7) earns no avo, so March accrues nothing on salary, while
// a colleague without absences accrues his twelfth; alone, and in a run large enough to keep
// the set of the employees with an absence.
TEST_F(Provisao13, AMonthOfUnpaidLeaveAccruesNothing) {
    constexpr int kColegas = 40;
    static_assert(kColegas >= kMinimoFuncChaves, "the run keeps its set");
    for (int ultimo : {1, kColegas}) {
        SCOPED_TRACE(ultimo);
        BancoTeste b;
        InsereCenarioProvisoes(b);
        ProvisionaMeses(b, 2);
        b.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (70, 7);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, "
            "I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 1, '2024-03-01', 70, '2024-03-31')");
        InsereFolhaMensal(b, "2024-03-01", 3000.0);
        InsereColegas(b, "2024-03-01", ultimo);
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << erro;
        EXPECT_EQ(kSemLinha, ValorProv(b, Cpt(3), k13, kSalario, kMensal));
        if (ultimo > 1)
            EXPECT_EQ(1,
                      b.Numero("SELECT COUNT(*) FROM PROVISOES_VALORES WHERE I_FUNCIONARIOS = "
                               "2 AND I_COMPETENCIAS = '2024-03-01' AND TIPO_CALCULO = 2 AND "
                               "SUBTIPO_CALCULO = 4 AND TIPO_PROVISAO = 1 AND VLR_PROVISAO > 0"));
    }
}

// The advance paid in November (class 22, 500.00) and deducted in December (class 23,
// 480.00): the year's difference, -20.00, is written negative.
TEST_F(Provisao13, TheYearsAdvanceDifferenceIsWrittenWithItsSign) {
    ProvisionaMeses(banco, 11);
    InsereFolha(banco, "2024-11-01", 51, 1, {{EV_TESTE_ADIANT_13, 500.0, 'P', 22}});
    InsereFolha(banco, "2024-12-01", 52, 1,
                {{EV_TESTE_13, 3900.0, 'P', 21}, {EV_TESTE_DESC_ADIANT, 480.0, 'D', 23}});
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20241201, 52, 1, &erro)) << erro;
    EXPECT_DOUBLE_EQ(-20.0, ValorProv(banco, Cpt(12), k13, kSalario, kDif13Neg, 52));
    // The deduction is the advance's write-off (102), negative.
    EXPECT_DOUBLE_EQ(-480.0, ValorProv(banco, Cpt(12), k13, kSalario, 102, 52));
}

// A recalculation of that month writes the same rows again: its locks' read of the year's
// movements (which finds no payment of another processing) gives the situation its advances.
TEST_F(Provisao13, ARecalculationWritesTheYearsAdvanceDifferenceAgain) {
    ProvisionaMeses(banco, 11);
    InsereFolha(banco, "2024-11-01", 51, 1, {{EV_TESTE_ADIANT_13, 500.0, 'P', 22}});
    InsereFolha(banco, "2024-12-01", 52, 1,
                {{EV_TESTE_13, 3900.0, 'P', 21}, {EV_TESTE_DESC_ADIANT, 480.0, 'D', 23}});
    auto linhas = [&] {
        return banco.Texto(
            "SELECT GROUP_CONCAT(L, ';') FROM (SELECT SUBTIPO_CALCULO || ' ' || TIPO_PROVISAO || "
            "' ' || VLR_PROVISAO AS L FROM PROVISOES_VALORES WHERE I_COMPETENCIAS = '2024-12-01' "
            "ORDER BY L)");
    };
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20241201, 52, 1, &erro)) << erro;
    const std::string primeira = linhas();
    ASSERT_EQ(1, Provisiona(banco, 20241201, 52, 1, &erro)) << erro;
    EXPECT_EQ(primeira, linhas());
    EXPECT_DOUBLE_EQ(-20.0, ValorProv(banco, Cpt(12), k13, kSalario, kDif13Neg, 52));
    EXPECT_DOUBLE_EQ(-480.0, ValorProv(banco, Cpt(12), k13, kSalario, 102, 52));
}

// With the salary part not provisioned on its own, nothing accrues on salary and the
// charges have no base but the averages.
TEST_F(Provisao13, WithoutTheSalaryPartNothingAccruesOnSalary) {
    banco.Executa("UPDATE PARAMETROS_FOLHA SET NAOPROV_13 = 'S'");
    ProvisionaMeses(banco, 2);
    EXPECT_EQ(0, banco.Numero("SELECT COUNT(*) FROM PROVISOES_VALORES WHERE TIPO_CALCULO = 2"));
    EXPECT_EQ(0, banco.Numero("SELECT COUNT(*) FROM PROVISOES_ENCARGOS WHERE TIPO_CALCULO = 2"));
    EXPECT_EQ(2, banco.Numero("SELECT COUNT(*) FROM PROVISOES WHERE TIPO_CALCULO = 2"));
}

// A payment of the 13th salary earlier in the year stops the month's accrual on salary: a
// 13th-salary event (class 21) of provision class 1 or 2 outside a vacation or an advance, or
// any movement of the 13th-salary processing whose event is known; not an advance's, nor an
// event of another provision class, nor an event the events table lacks.
TEST_F(Provisao13, OnlyAPaymentOfThe13thEarlierInTheYearStopsTheMonthsAccrual) {
    struct Caso {
        const char *nome;
        int tipoProc, proc, evento, classif;
        double mensal;  // the March accrual on salary
    } casos[] = {
        {"a 13th-salary event of another monthly processing", 11, 2, EV_TESTE_13, 21, kSemLinha},
        {"a 13th-salary event of an advance", 51, 1, EV_TESTE_13, 21, 275.0},
        {"a 13th-salary event of another provision class", 11, 2, 60, 21, 275.0},
        {"a salary movement of the 13th-salary processing", 52, 1, EV_TESTE_SALARIO, 1, kSemLinha},
        {"an unknown event in the 13th-salary processing", 52, 1, 99, 1, 275.0},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(b);
        ProvisionaMeses(b, 2);
        b.Executa(
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES, "
            "CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES "
            "(60, '13 SALARIO SEM PROVISAO', 'P', 0, 'S', 'N', 21, 3, 'N')");
        InsereFolha(b, "2024-02-01", c.tipoProc, c.proc, {{c.evento, 500.0, 'P', c.classif}});
        InsereFolhaMensal(b, "2024-03-01", 3000.0);
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_DOUBLE_EQ(c.mensal, ValorProv(b, Cpt(3), k13, kSalario, kMensal)) << c.nome;
    }
}

// A 13th-salary payment by another processing of the competence settles the 13th salary in
// the monthly payroll's provisions and, being outside it, stops the month's accrual; the same
// payment of an advance, or a salary movement of another monthly processing, does neither.
TEST_F(Provisao13, APaymentByAnotherProcessingOfTheCompetenceSettlesThe13th) {
    constexpr int kQuitacaoNeg = 6;
    struct Caso {
        const char *nome;
        int tipoProc, proc, evento, classif;
        bool quita;
        double mensal;  // the March accrual on salary
    } casos[] = {
        {"the 13th-salary processing", 52, 1, EV_TESTE_SALARIO, 1, true, kSemLinha},
        {"a 13th-salary event of another monthly processing", 11, 2, EV_TESTE_13, 21, true,
         kSemLinha},
        {"a 13th-salary event of an advance", 51, 1, EV_TESTE_13, 21, false, 275.0},
        {"a salary movement of another monthly processing", 11, 2, EV_TESTE_SALARIO, 1, false,
         275.0},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(b);
        ProvisionaMeses(b, 2);
        InsereFolha(b, "2024-03-01", c.tipoProc, c.proc, {{c.evento, 500.0, 'P', c.classif}});
        InsereFolhaMensal(b, "2024-03-01", 3000.0);
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
        const bool quitou = ValorProv(b, Cpt(3), k13, kSalario, kQuitacaoPos) != kSemLinha ||
                            ValorProv(b, Cpt(3), k13, kSalario, kQuitacaoNeg) != kSemLinha;
        EXPECT_EQ(c.quita, quitou) << c.nome;
        EXPECT_DOUBLE_EQ(c.mensal, ValorProv(b, Cpt(3), k13, kSalario, kMensal)) << c.nome;
    }
}

// The write-off of a month in which the right is lost reads the balance of each kind that has
// 13th-salary rows in the year, and of that kind only: the salary part, the averages part and
// the charges each alone (the other kinds' rows of January and February deleted by hand).
TEST_F(Provisao13, EachKindWithRowsInTheYearHasItsBalanceWrittenOff) {
    constexpr int kMedias = 5;
    struct Caso {
        const char *nome, *sql;
        double salario, medias, inss;  // the March write-offs
    } casos[] = {
        {"the salary part alone", "DELETE FROM PROVISOES_ENCARGOS WHERE TIPO_CALCULO = 2", 550.0,
         kSemLinha, kSemLinha},
        {"the charges alone", "DELETE FROM PROVISOES_VALORES WHERE TIPO_CALCULO = 2", kSemLinha,
         kSemLinha, 152.90},
        {"the averages part alone",
         "DELETE FROM PROVISOES_ENCARGOS WHERE TIPO_CALCULO = 2; DELETE FROM PROVISOES_VALORES "
         "WHERE TIPO_CALCULO = 2; INSERT INTO PROVISOES_VALORES (I_ENTIDADES, I_FUNCIONARIOS, "
         "I_COMPETENCIAS, TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, SUBTIPO_CALCULO, "
         "TIPO_PROVISAO, I_SEQUENCIAIS, VLR_PROVISAO) VALUES (1, 1, '2024-02-01', 2, 11, 1, 5, 1, "
         "1, 100.0)",
         kSemLinha, 100.0, kSemLinha},
        {"every kind", "SELECT 1", 550.0, kSemLinha, 152.90},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(b);
        ProvisionaMeses(b, 2);
        b.Executa(c.sql);
        b.Executa(
            "INSERT INTO ESTAGIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_INICIAL, DT_FINAL) "
            "VALUES (1, 1, '2024-03-01', '2024-12-31')");
        InsereFolhaMensal(b, "2024-03-01", 3000.0);
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_DOUBLE_EQ(c.salario, ValorProv(b, Cpt(3), k13, kSalario, kBaixa)) << c.nome;
        EXPECT_DOUBLE_EQ(c.medias, ValorProv(b, Cpt(3), k13, kMedias, kBaixa)) << c.nome;
        EXPECT_DOUBLE_EQ(c.inss, EncargoProv(b, Cpt(3), k13, kInss, kBaixa)) << c.nome;
    }
}

// The 13th salary is settled in the competence when the processing itself pays it: a
// 13th-salary event (class 21) outside an advance or a vacation, or any movement of the
// 13th-salary processing; not a 13th-salary event of an advance, nor a salary alone.
TEST_F(Provisao13, ThePaymentByTheProcessingItselfSettlesThe13thInTheCompetence) {
    constexpr int kQuitacaoNeg = 6;
    struct Caso {
        const char *nome;
        int tipoProc, evento, classif;
        bool quita;
    } casos[] = {
        {"a 13th-salary event of the monthly payroll", 11, EV_TESTE_13, 21, true},
        {"a 13th-salary event of an advance", 51, EV_TESTE_13, 21, false},
        {"a salary movement of the 13th-salary processing", 52, EV_TESTE_SALARIO, 1, true},
        {"a salary movement of the monthly payroll", 11, EV_TESTE_SALARIO, 1, false},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(b);
        ProvisionaMeses(b, 2);
        InsereFolha(b, "2024-03-01", c.tipoProc, 1, {{c.evento, 500.0, 'P', c.classif}});
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, c.tipoProc, 1, &erro)) << c.nome << ": " << erro;
        const bool quitou =
            ValorProv(b, Cpt(3), k13, kSalario, kQuitacaoPos, c.tipoProc) != kSemLinha ||
            ValorProv(b, Cpt(3), k13, kSalario, kQuitacaoNeg, c.tipoProc) != kSemLinha;
        EXPECT_EQ(c.quita, quitou) << c.nome;
    }
}
