// Built-ins of loans, vouchers, additional data, absences and the health plan, and the
// averages keyword, over a small database of one employee (10, 220 monthly hours) in the
// monthly run of March 2024.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "calculation/dados_mes/chaves_tabelas.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

namespace {

class EmprestimosPlanos : public FuncoesBanco {
protected:
    void SetUp() override {
        FuncoesBanco::SetUp();
        InsereFuncionarios(banco, {10});
        banco.Executa(
            "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (900, 'BANCO'), (901, 'PLANO'),"
            " (902, 'OUTRO PLANO'), (905, 'OUTRO BANCO'), (50, 'FILHO');"
            "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, SEXO) VALUES (50, 'M');"
            "INSERT INTO DEPENDENTES VALUES (10, 50, 1, NULL);"
            "INSERT INTO EMPRESTIMOS VALUES (1, 10, 1, 900), (1, 10, 2, 905);"
            "INSERT INTO EMPRESTIMOS_PARC (I_ENTIDADES, I_FUNCIONARIOS, I_EMPRESTIMOS,"
            " I_EMPRESTIMOS_PARC, I_COMPETENCIAS, VLR_PARCELA, SITUACAO) VALUES"
            " (1, 10, 1, 1, '2024-02-01', 100, '3'), (1, 10, 1, 2, '2024-03-01', 100, '1'),"
            " (1, 10, 1, 3, '2024-04-01', 100, '1'), (1, 10, 2, 1, '2024-03-01', 50, '8'),"
            " (1, 10, 2, 2, '2024-03-01', 25, '7');"
            "INSERT INTO VALES_MERCADOS VALUES (1, 10, 1, 900, '2024-03-01', 40),"
            " (1, 10, 2, 901, '2024-03-01', 60), (1, 10, 3, 900, '2024-04-01', 99);"
            "INSERT INTO LINHAS_ONIBUS VALUES (1, 4.40), (2, 5.00);"
            "INSERT INTO FAIXAS_VALTRANSP VALUES (3, 4);"
            "INSERT INTO VALES_TRANSPORTES VALUES (1, 10, 1, 1, '2024-01-01', NULL, 'S', NULL, 2),"
            " (1, 10, 1, 2, '2024-03-11', NULL, 'N', 3, NULL);"
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (3, 3);"
            "INSERT INTO CARACTERISTICAS VALUES (7, 3);"
            "INSERT INTO FUNCIONARIOS_PROP_ADIC (I_ENTIDADES, I_FUNCIONARIOS, I_CARACTERISTICAS,"
            " VALOR_DECIMAL) VALUES (1, 10, 7, 12.5);"
            "INSERT INTO HIST_FUNCIONARIOS_PROP_ADIC (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
            " I_CARACTERISTICAS, VALOR_NUMERICO) VALUES (1, 10, '2020-01-02 00:00:00.000', 7, 3);"
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-03-01', '2024-02-28'),"
            " (1, 10, 2, '2024-02-29', '2025-02-27');"
            "INSERT INTO MOTIVOS_FALTAS VALUES (1, 'INJUSTIFICADA', 'N'), (2, 'ATESTADO', 'S');"
            "INSERT INTO FALTAS (I_ENTIDADES, I_FUNCIONARIOS, DT_FALTA, I_MOTIVOS_FALTAS,"
            " QTD_DIAS) VALUES (1, 10, '2023-08-01', 1, 1), (1, 10, '2023-08-02', 1, 1),"
            " (1, 10, '2023-08-03', 1, 1), (1, 10, '2023-08-04', 1, 1), (1, 10, '2023-08-07', 1,"
            " 1), (1, 10, '2023-08-08', 1, 1), (1, 10, '2023-08-09', 1, 1), (1, 10, '2023-08-10',"
            " 1, 1), (1, 10, '2024-03-05', 1, 1), (1, 10, '2024-03-06', 1, 0.5),"
            " (1, 10, '2024-03-20', 2, 1);"
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES,"
            " CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO, UNIDADE) VALUES"
            " (40, 'FALTAS', 'D', 0, 'S', 'N', 32, 0, 'N', 'A'),"
            " (41, 'FALTAS ABONADAS', 'P', 0, 'S', 'N', 32, 0, 'N', 'H');"
            "INSERT INTO FUNC_PLANOS_SAUDE VALUES (901, 1, 10, 1, 3, NULL, NULL),"
            " (901, 1, 10, 2, 3, 10, 50), (902, 1, 10, 1, 7, NULL, NULL);"
            "INSERT INTO FUNC_PLANOS_SAUDE_DESP VALUES (901, 1, 10, 1, '1', '2024-03-01', 200),"
            " (901, 1, 10, 1, '2', '2024-03-01', 30), (901, 1, 10, 2, '1', '2024-03-01', 120),"
            " (902, 1, 10, 1, '1', '2024-03-01', 80), (901, 1, 10, 1, '1', '2024-02-01', 999);"
            "INSERT INTO AUTORIZACOES VALUES (1, 10, 5, 70, NULL), (1, 10, 6, NULL, 80);"
            "INSERT INTO AUTORIZACOES_PARCELAS (I_ENTIDADES, I_FUNCIONARIOS, I_AUTORIZACOES,"
            " I_COMPETENCIAS, VLR_PARCELA, SITUACAO) VALUES (1, 10, 5, '2024-03-01', 40, '1'),"
            " (1, 10, 5, '2024-04-01', 40, '1'), (1, 10, 6, '2024-03-01', 25, '1'),"
            " (1, 10, 6, '2024-02-01', 25, '3');");
    }
    void Conecta() {
        FuncoesBanco::Conecta();
        t.ctx()->stFun->i_funcionarios = 10;
        t.ctx()->stParam->unidade = 'H';
    }
    // The cases' expressions may use a text of their own (J).
    double Roda(const std::string &chamada) { return t.ValorDe(chamada, "ALFA J; "); }
    CapturaCaixas caixas;
};

struct Caso {
    const char *chamada;
    int modoExec;
    double esperado;
};

TEST_F(EmprestimosPlanos, LoanInstallmentsAreSummedAndRecorded) {
    Conecta();
    const Caso casos[] = {
        {"EMPRESTIMOS()", 0, 250.0},          // every open installment, any competence
        {"EMPRESTIMOS(202403)", 0, 150.0},    // of March
        {"EMPRESTIMOS(20240315)", 0, 150.0},  // a date of March
        {"EMPRESTIMOS(0, 905)", 0, 50.0},     // of one creditor
        {"EMPRESTIMOS(202413)", 0, 0.0},      // no such month
        {"EMPRESTIMOS(202403)", 1, 175.0},    // a nested run counts the discounted ones
    };
    for (const Caso &k : casos) {
        t.ctx()->modoExec = k.modoExec;
        t.ctx()->stEmprestimo.clear();
        EXPECT_DOUBLE_EQ(k.esperado, Roda(k.chamada)) << k.chamada;
    }
    t.ctx()->modoExec = 0;
    t.ctx()->tipoProc = TIPO_PROC_COMPLEMENTAR;  // so does a complementary payroll
    EXPECT_DOUBLE_EQ(175.0, Roda("EMPRESTIMOS(202403)"));
    t.ctx()->tipoProc = TIPO_PROC_MENSAL;
    t.ctx()->stEmprestimo.clear();
    EXPECT_DOUBLE_EQ(300.0, Roda("EMPRESTIMOS(202403) + EMPRESTIMOS(202403)"));
    ASSERT_EQ(4u, t.ctx()->stEmprestimo.size());  // each counted installment, twice
    EXPECT_EQ(1, t.ctx()->stEmprestimo[0].i_emprestimos);
    EXPECT_EQ(2, t.ctx()->stEmprestimo[0].i_emprestimos_parc);
    EXPECT_EQ(2, t.ctx()->stEmprestimo[1].i_emprestimos);
    EXPECT_EQ(1, t.ctx()->stEmprestimo[1].i_emprestimos_parc);
}

TEST_F(EmprestimosPlanos, Vouchers) {
    banco.Executa(
        "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
        " DT_ULTIMO_DIA) VALUES (1, 10, '2024-03-04', 3, '2024-03-08')");
    Conecta();
    // March 2024 has 21 working days; line 2 runs from the 11th (15 of them)
    const Caso casos[] = {
        {"VALESMERCADO()", 0, 100.0},
        {"VALESMERCADO(900)", 0, 40.0},
        {"VALESTRANSP()", 0, 21 * 2 * 4.40 + 15 * 4 * 5.00},
        {"VALESTRANSP(2)", 0, 21 * 2 + 15 * 4},
        {"VALESTRANSP(0)", 0, 21 * 2 * 4.40 + 15 * 4 * 5.00},     // a mode below 1 is 1
        {"VALESTRANSP(1, 2)", 0, 16 * 2 * 4.40 + 15 * 4 * 5.00},  // the leave's 5 days
        {"VALESTRANSP(1, 5)", 0, 21 * 2 * 4.40 + 15 * 4 * 5.00},  // mode 5 is 1
    };
    for (const Caso &k : casos) EXPECT_NEAR(k.esperado, Roda(k.chamada), 1e-9) << k.chamada;
}

TEST_F(EmprestimosPlanos, AdditionalDataAndVacationDiscounts) {
    Conecta();
    const Caso casos[] = {
        {"ADICIONAIS(1, 7)", 0, 12.5},
        {"ADICIONAIS(2, 7)", 0, 3.0},       // of the history row in force
        {"ADICIONAIS(3, 7)", 0, 0.0},       // no such kind
        {"ADICIONAIS(1, 8)", 0, 0.0},       // no such value
        {"DESCFALTAS(1)", 0, 1.5},          // the period in force at the end of March
        {"DESCFALTAS(1, 202402)", 0, 1.5},  // February 29: the second period
        {"DESCFALTAS(1, 20240228)", 0, 8.0},
        {"DESCFALTAS(2, 20230901)", 0, 6.0},  // 8 absences take 6 days
        {"DESCFALTAS(2)", 0, 0.0},
        {"DESCFALTAS(1, 20220101)", 0, 0.0},  // no period
    };
    for (const Caso &k : casos) EXPECT_DOUBLE_EQ(k.esperado, Roda(k.chamada)) << k.chamada;
}

TEST_F(EmprestimosPlanos, AbsencesFromTheRegistryAndFromTheVariables) {
    Conecta();
    const Caso registro[] = {
        {"FALTAS(J)", 0, 2.5},
        {"FALTAS(\"N\")", 0, 1.5},
        {"FALTAS(\"S\")", 0, 1.0},
        {"FALTAS(J, 0, 0, 2)", 0, 1.0},
        {"FALTAS(J, 202308, 202403)", 0, 10.5},  // month by month
        {"FALTAS(J, 20240306, 20240331)", 0, 1.5},
        {"FALTAS(J, 202413)", 0, 0.0},
        {"FALTAS(J, 0, 0, 0, \"S\")", 0, 0.0},  // none is paid
    };
    for (const Caso &k : registro) EXPECT_DOUBLE_EQ(k.esperado, Roda(k.chamada)) << k.chamada;
}

TEST_F(EmprestimosPlanos, AbsenceVariablesOfTheMonthComeBeforeTheRegistry) {
    // an informed absence of 16 hours (unit 'A' in an hours payroll) of 220 monthly hours, and
    // its movement of 8 hours in the stored payroll of March
    banco.Executa(
        "INSERT INTO VARIAVEIS VALUES (1, 10, 40, 11, 1, '2024-03-01', '2024-03-31', 16, 'N');"
        "INSERT INTO MOVIMENTOS VALUES (1, 11, '2024-03-01', 1, 10, 40, 8, 100, 'D', 'S', 32,"
        " 'N');");
    Conecta();
    const double dias = 16 / (220.0 / 30);
    const Caso casos[] = {
        {"FALTAS(J)", 0, dias},
        {"FALTAS(J, 0, 0, 1)", 0, 0.0},  // a reason with absence variables in the month
        {"FALTAS(J, 202402, 202403)", 0, dias},
        {"FALTAS(J, 0, 0, 0, \"X\", \"N\")", 0, 2.5},  // the registry only
        {"FALTAS(\"S\")", 0, 1.0},                     // justified: the registry only
    };
    for (const Caso &k : casos) EXPECT_NEAR(k.esperado, Roda(k.chamada), 1e-9) << k.chamada;
    t.ctx()->tipoProc = TIPO_PROC_COMPLEMENTAR;  // outside the monthly run: the movements
    EXPECT_NEAR(8 / (220.0 / 30), Roda("FALTAS(J)"), 1e-9);
}

TEST_F(EmprestimosPlanos, PaidAbsencesOutweighingTheOthersGiveNothingForBoth) {
    banco.Executa(
        "INSERT INTO VARIAVEIS VALUES (1, 10, 40, 11, 1, '2024-03-01', '2024-03-31', 16, 'N'),"
        " (1, 10, 41, 11, 1, '2024-03-01', '2024-03-31', 30, 'N');");
    Conecta();
    EXPECT_DOUBLE_EQ(0.0, Roda("FALTAS(J)"));
    EXPECT_NEAR(30 / (220.0 / 30), Roda("FALTAS(J, 0, 0, 0, \"S\")"), 1e-9);
    EXPECT_NEAR(16 / (220.0 / 30), Roda("FALTAS(J, 0, 0, 0, \"N\")"), 1e-9);
}

TEST_F(EmprestimosPlanos, HealthPlanExpensesAndMedicalInstallments) {
    Conecta();
    t.ctx()->stEve[1] = std::make_unique<DadosEvento>();
    const Caso casos[] = {
        {"VALORPLANOSAUDE(0, 9)", 0, 430.0},  // every kind of every provider
        {"VALORPLANOSAUDE(0, 1)", 0, 400.0},
        {"VALORPLANOSAUDE(901, 1)", 0, 320.0},
        {"VALORPLANOSAUDE(901, 1, 0, 1)", 0, 200.0},  // the holder's own plan
        {"VALORPLANOSAUDE(901, 1, 0, 2)", 0, 120.0},  // a dependant's
        {"VALORPLANOSAUDE(901, 9, 0, 0, 3)", 0, 350.0},
        {"VALORPLANOSAUDE(0, 1, 0, 0, 5)", 0, 0.0},  // a plan needs a provider
        {"VALORPLANOSAUDE(0, 9, 202402)", 0, 999.0},
        {"VALORPLANOSAUDE(0, 9, 202413)", 0, 0.0},
        {"PROCEDMEDICOS()", 0, 105.0},
        {"PROCEDMEDICOS(202403)", 0, 65.0},
        {"PROCEDMEDICOS(0, 70, 1)", 0, 80.0},
        {"PROCEDMEDICOS(0, 80, 2)", 0, 25.0},
        {"PROCEDMEDICOS(0, 12)", 0, 0.0},  // a provider without its kind
        {"PROCEDMEDICOS()", 1, 130.0},     // a nested run reads the discounted
    };
    for (const Caso &k : casos) {
        t.ctx()->modoExec = k.modoExec;
        EXPECT_DOUBLE_EQ(k.esperado, Roda(k.chamada)) << k.chamada;
    }
    t.ctx()->modoExec = 0;
    t.ctx()->stPlanoSaude.clear();
    t.ctx()->stAutorizacao.clear();
    EXPECT_DOUBLE_EQ(320.0, Roda("VALORPLANOSAUDE(901, 1)"));
    ASSERT_EQ(2u, t.ctx()->stPlanoSaude.size());
    const DespPlanoSaude &d = t.ctx()->stPlanoSaude[1];
    EXPECT_EQ(901, d.i_pessoas);
    EXPECT_EQ(2, d.i_sequenciais);
    EXPECT_EQ('1', d.tipo);
    EXPECT_STREQ("2024-03-01", d.dt_inicial);
    EXPECT_EQ(1, d.i_eventos);  // the event being calculated
    EXPECT_DOUBLE_EQ(0.0, Roda("PROCEDMEDICOS(0, 12)"));
    EXPECT_TRUE(t.ctx()->stAutorizacao.empty());
    EXPECT_DOUBLE_EQ(65.0, Roda("PROCEDMEDICOS(202403)"));
    ASSERT_EQ(2u, t.ctx()->stAutorizacao.size());
    EXPECT_EQ(6, t.ctx()->stAutorizacao[1].i_autorizacoes);
    EXPECT_STREQ("2024-03-01", t.ctx()->stAutorizacao[1].cpt);
}

// In a run large enough the employees with loan installments and with health-plan expenses
// are read once: each employee still gets his own rows, and one outside a set none.
TEST_F(EmprestimosPlanos, TheRunsSetsOfEmployeesWithLoansOrExpensesAnswerEachEmployee) {
    InsereFuncionarios(banco, {11, 30});
    banco.Executa(
        "INSERT INTO EMPRESTIMOS VALUES (1, 11, 1, 900), (1, 30, 1, 900);"  // 11: no installment
        "INSERT INTO EMPRESTIMOS_PARC (I_ENTIDADES, I_FUNCIONARIOS, I_EMPRESTIMOS,"
        " I_EMPRESTIMOS_PARC, I_COMPETENCIAS, VLR_PARCELA, SITUACAO) VALUES"
        " (1, 30, 1, 1, '2024-03-01', 7, '1');"
        "INSERT INTO FUNC_PLANOS_SAUDE VALUES (901, 1, 11, 1, 3, NULL, NULL),"  // 11: no expense
        " (901, 1, 30, 1, 3, NULL, NULL);"
        "INSERT INTO FUNC_PLANOS_SAUDE_DESP VALUES (901, 1, 30, 1, '1', '2024-03-01', 9)");
    Conecta();
    t.ctx()->stEve[1] = std::make_unique<DadosEvento>();
    t.ctx()->totalFunc = kMinimoFuncChaves;
    struct CasoFunc {
        int codigo;
        double emprestimos, plano;
    };
    const CasoFunc casos[] = {
        {12, 0.0, 0.0},      // no row, between the codes of the sets
        {10, 150.0, 430.0},  // the lowest code of both
        {11, 0.0, 0.0},      // a loan without installments, a plan without expenses
        {30, 7.0, 9.0},      // the highest code of both
        {5, 0.0, 0.0},       // below every code
        {31, 0.0, 0.0},      // above every code
    };
    for (const CasoFunc &k : casos) {
        t.ctx()->stFun->i_funcionarios = k.codigo;
        EXPECT_DOUBLE_EQ(k.emprestimos, Roda("EMPRESTIMOS(202403)")) << k.codigo;
        EXPECT_DOUBLE_EQ(k.plano, Roda("VALORPLANOSAUDE(0, 9)")) << k.codigo;
    }
    EXPECT_EQ(ChavesTabela::GUARDADA, t.ctx()->stDadosMes->comEmprestimos.estado);
    EXPECT_EQ(ChavesTabela::GUARDADA, t.ctx()->stDadosMes->comPlanoSaude.estado);
    for (const CaixaVista &cx : caixas.caixas) ADD_FAILURE() << cx.titulo << ": " << cx.texto;
}

}  // namespace
