// Built-ins that compose bases and read events, bases and variables: the run's memory, and the
// stored movements and bases of other processings and of the contracts whose main contract
// the employee is.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include "db/comandos.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A context whose run list holds events 1 (an earning, at position 0), 2 (a deduction, at 1)
// and 3 (an earning with variables 8 and 5, at 2) of a monthly run of March 2024; the formula
// runs as event 1 unless a case moves posAtual.
class Memoria : public ::testing::Test {
protected:
    void SetUp() override {
        ContextoCalculo *c = t.ctx();
        for (int e = 1; e <= 3; ++e) {
            c->stEve[e] = std::make_unique<DadosEvento>();
            c->stEve[e]->tipo_pd = e == 2 ? PD_DESCONTO : PD_PROVENTO;
            c->eveCalc[e - 1] = e;
            c->posEve[e] = e - 1;
            c->vlrVarS[e - 1] = c->vlrVarN[e - 1] = -1.0;
        }
        c->qtdEveCalc = 3;
        c->vlrRef[1] = 2.0;
        c->vlrCalc[1] = 300.0;
        c->vlrVarS[2] = 8.0;
        c->vlrVarN[2] = 5.0;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        c->entidade = 1;
        std::strcpy(c->cptProc, "2024-03-01");
        c->stParam->unidade = 'M';
        c->basesCalc = std::make_unique<double[][kColunasBases]>(kLinhasBases);
    }
    double Base(int b) { return t.ctx()->basesCalc[0][b]; }
    FormulaTeste t;
};

TEST_F(Memoria, MontaBaseAddsTheRoundedValueToEachBaseUpToTheFirstZero) {
    struct Caso {
        const char *formula;
        int pos;  // the event calculated: 0 earning, 1 deduction
        double b5, b7, b21, b300;
        int composicao;  // entries appended to the base composition
    } casos[] = {
        {"VALOR V = 100.004; R = MONTABASE(V, 5, 0, 7);", 0, 100.0, 0, 0, 0, 1},
        {"VALOR V = 10; V = 0 - V; R = MONTABASE(V, 5);", 0, 0, 0, 0, 0, 0},
        {"VALOR V = 0.004; R = MONTABASE(V, 5);", 0, 0, 0, 0, 0, 0},
        {"VALOR V = 12.345; R = MONTABASE(V, 301, 5, 300);", 0, 12.35, 0, 0, 12.35, 2},
        {"VALOR V = 50; R = MONTABASE(V, 5, 7); R = MONTABASE(V, 5);", 0, 100.0, 50.0, 0, 0, 3},
        // a deduction subtracts, except from the bases that only deductions compose
        {"VALOR V = 40; R = MONTABASE(V, 5, 21);", 1, -40.0, 0, 40.0, 0, 2},
        // an earning adds nothing to those
        {"VALOR V = 40; R = MONTABASE(V, 21);", 0, 0, 0, 0, 0, 0},
        {"VALOR V = 1; R = MONTABASE(V, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7);",
         0, 18.0, 1.0, 0, 0, 19},  // the last position a call can have, 19, is read
        // brackets after a scalar argument: its operands fill the next positions, as compiled
        {"VALOR V = 50; R = MONTABASE(V[5], 7);", 0, 50.0, 50.0, 0, 0, 2},
    };
    for (const Caso &c : casos) {
        SetUp();
        t.ctx()->stComposicaoBase.clear();
        t.ctx()->posAtual = c.pos;
        ASSERT_EQ(1, t.Roda(std::string("INTEIRO R = 9; ") + c.formula)) << c.formula;
        EXPECT_EQ(1, t.Inteiro("R")) << c.formula;
        EXPECT_DOUBLE_EQ(c.b5, Base(5)) << c.formula;
        EXPECT_DOUBLE_EQ(c.b7, Base(7)) << c.formula;
        EXPECT_DOUBLE_EQ(c.b21, Base(21)) << c.formula;
        EXPECT_DOUBLE_EQ(c.b300, Base(300)) << c.formula;
        EXPECT_EQ(c.composicao, static_cast<int>(t.ctx()->stComposicaoBase.size())) << c.formula;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << c.formula;
    }
}

TEST_F(Memoria, TheRunsOwnValuesComeFromMemory) {
    t.ctx()->basesCalc[0][11] = 1234.5;
    struct Caso {
        const char *formula;
        double esperado;
    } casos[] = {
        {"R = VALORVAR(3);", 8.0},
        {"R = VALORVAR(3, \"S\");", 8.0},
        {"R = VALORVAR(3, \"N\");", 5.0},
        {"R = VALORVAR(3, \"X\");", 5.0},  // any reading but 'S' is the other one
        {"R = VALORVAR(1);", -1.0},        // in the list, without a variable
        {"R = VALORVAR(9);", 0.0},         // not in the list
        {"R = VALORREF(2);", 2.0},
        {"R = VALORCAL(2);", 300.0},
        {"R = VALORCAL(2, 0, 0);", 300.0},
        {"R = VALORCAL(9);", 0.0},   // a loaded code that is not in the list
        {"R = VALORCAL(64);", 0.0},  // beyond the per-code arrays
        {"R = VALORCAL(0);", 0.0},
        {"R = VALORBASE(11);", 1234.5},
        {"R = VALORBASE(301);", 0.0},
        {"R = VALORBASE(0);", 0.0},
        {"INTEIRO EV = 2; R = VALORCAL(EV) + VALORREF(EV) * 10;", 320.0},
        {"R = VALORREF(2, 11, 2024);", 0.0},  // no valid competence: refused before any read
    };
    for (const Caso &c : casos) {
        ASSERT_EQ(1, t.Roda(std::string("VALOR R = 77; ") + c.formula)) << c.formula;
        EXPECT_DOUBLE_EQ(c.esperado, t.Valor("R")) << c.formula;
    }
}

TEST_F(Memoria, ValorBaseMarksTheBaseReadByTheEvent) {
    ASSERT_EQ(1, t.Roda("VALOR R; R = VALORBASE(11) + VALORBASE(35);"));
    EXPECT_EQ(1, t.ctx()->baseUsadaEve[11]);
    EXPECT_EQ(1, t.ctx()->baseUsadaEve[35]);
    EXPECT_EQ(0, t.ctx()->baseUsadaEve[6]);
}

TEST_F(Memoria, AValueComposedEarlierInTheFormulaIsReadBack) {
    ASSERT_EQ(1,
              t.Roda("VALOR V = 1500, R; MONTABASE(V, 11); MONTABASE(V, 11); R = VALORBASE(11);"));
    EXPECT_DOUBLE_EQ(3000.0, t.Valor("R"));
}

// Stored movements and bases of employee 10 (main contract of 11 and 12) and of others, read
// through the library's session.
class Gravados : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        for (int c : {10, 11, 12, 13, 20}) {
            FuncionarioTeste f;
            f.codigo = c;
            f.funcPrinc = c == 11 || c == 12 ? 10 : c == 13 ? 20 : 0;
            InsereFuncionario(banco, f);
        }
        // event 2 of employee 10: February processings 1 and 2, March processing 1
        Movimento(10, 11, "2024-02-01", 1, 2, 3.0, 100.0);
        Movimento(10, 11, "2024-02-01", 2, 2, 1.0, 40.0);
        Movimento(10, 11, "2024-03-01", 1, 2, 7.0, 700.0);
        Movimento(10, 11, "2024-03-01", 2, 2, 2.0, 20.0);
        Movimento(10, 80, "2024-03-01", 1, 2, 9.0, 900.0);
        // the contracts of employee 10
        Movimento(11, 11, "2024-02-01", 1, 2, 100.0, 1000.0);
        Movimento(12, 11, "2024-02-01", 1, 2, 50.0, 500.0);
        Movimento(13, 11, "2024-02-01", 1, 2, 5.0, 5.0);  // another employee's contract
        Movimento(20, 11, "2024-03-01", 1, 2, 8.0, 80.0);
        // base 11 of employee 10 and of its contracts
        Base(10, 11, "2024-03-01", 1, 1000.0);
        Base(10, 11, "2024-03-01", 2, 200.0);
        Base(10, 42, "2024-03-01", 1, 30.0);
        Base(10, 42, "2024-03-01", 2, 4.0);
        Base(11, 11, "2024-03-01", 1, 300.0);
        Base(11, 80, "2024-03-01", 1, 60.0);
        Base(12, 80, "2024-03-01", 1, 70.0);
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 2;
        c->competencia = 20240301;
        std::strcpy(c->cptProc, "2024-03-01");
        c->stFun->i_funcionarios = 10;
        c->stDadosMes->diastrab = 30;
        c->stEve[2] = std::make_unique<DadosEvento>();
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    void Movimento(int func, int tipo, const char *cpt, int proc, int evento, double inf,
                   double calc) {
        banco.Executa("INSERT INTO MOVIMENTOS VALUES (1, " + std::to_string(tipo) + ", '" + cpt +
                      "', " + std::to_string(proc) + ", " + std::to_string(func) + ", " +
                      std::to_string(evento) + ", " + std::to_string(inf) + ", " +
                      std::to_string(calc) + ", 'P', 'S', 1, 'N')");
    }
    void Base(int func, int tipo, const char *cpt, int proc, double valor) {
        banco.Executa(
            "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
            "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, "
            "VLR_BASE) VALUES (1, " +
            std::to_string(tipo) + ", '" + cpt + "', " + std::to_string(proc) + ", " +
            std::to_string(func) + ", 11, 1, 2, " + std::to_string(valor) + ")");
    }
    double Roda(const std::string &formula) {
        EXPECT_EQ(1, t.Roda("VALOR R = 77; R = " + formula + ";")) << formula;
        return t.Valor("R");
    }
    BancoTeste banco;
    FormulaTeste t;
};

TEST_F(Gravados, EventValuesOfOtherProcessingsAndContracts) {
    struct Caso {
        const char *chamada;
        int modoExec;
        double esperado;
    } casos[] = {
        {"VALORREF(2, 11, 202402)", 0, 4.0},    // every processing of February
        {"VALORREF(2, 11, 20240215)", 0, 4.0},  // a date inside the month: the same
        {"VALORCAL(2, 11, 202402)", 0, 140.0},
        {"VALORREF(2, 0, 202402)", 0, 0.0},     // process type 0, not the run's
        {"VALORCAL(2, 80, 0)", 0, 900.0},       // competence 0: the run's
        {"VALORCAL(2, 11, 202403)", 0, 720.0},  // the run's own, named: stored, every processing
        {"VALORCAL(2, 11, 202403)", 1, 700.0},  // in a nested run: the processings before it
        {"VALORREF(2, 11, 202403)", 3, 7.0},
        {"VALORREF(2, 11, 202402, 1)", 0, 150.0},  // the contracts of employee 10
        {"VALORCAL(2, 11, 202402, 1)", 0, 1500.0},
        {"VALORCAL(2, 11, 202402, 7)", 0, 140.0},  // another value: the employee himself
        {"VALORCAL(2, 11, 202401)", 0, 0.0},       // nothing stored
    };
    for (const Caso &c : casos) {
        t.ctx()->modoExec = c.modoExec;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(c.chamada)) << c.chamada << " mode " << c.modoExec;
    }
}

TEST_F(Gravados, ContractsAreThoseWhoseMainContractIsTheEmployee) {
    t.ctx()->stFun->i_funcionarios = 11;
    t.ctx()->stFun->func_princ = 10;
    EXPECT_DOUBLE_EQ(0.0, Roda("VALORREF(2, 11, 202402, 1)"));  // none names 11
    EXPECT_DOUBLE_EQ(720.0, Roda("VALORCAL(2, 0, 0, 2)"));      // the main contract's
    EXPECT_DOUBLE_EQ(1000.0, Roda("VALORCAL(2, 11, 202402)"));
    t.ctx()->stFun->i_funcionarios = 20;
    t.ctx()->stFun->func_princ = 0;
    EXPECT_DOUBLE_EQ(0.0, Roda("VALORCAL(2, 0, 0, 2)"));  // employee 0: nothing
    EXPECT_EQ(0, t.ctx()->qtdCursores);
}

TEST_F(Gravados, StoredBases) {
    struct Caso {
        const char *chamada;
        int diasFerias;
        int funcPrinc;
        double esperado;
    } casos[] = {
        {"VALORBASE(11, 11, 202403)", 0, 0, 1200.0},
        // with contracts, a month worked without vacation adds the vacation processings (80)
        {"VALORBASE(11, 11, 202403, 1)", 0, 7, 430.0},
        {"VALORBASE(11, 11, 202403, 1)", 5, 0, 300.0},     // vacation days: type 11 only
        {"VALORBASE(11, 80, 202403, 1, 1)", 0, 0, 130.0},  // kept apart: type 80 only
        {"VALORBASE(11, 80, 202403, 1)", 0, 0, 430.0},     // else 80 and 11
        // a complementary target: the processing itself ('N') or also those before ('S')
        {"VALORBASE(11, 42, 202403, 0, 0, \"N\", 2)", 0, 0, 4.0},
        {"VALORBASE(11, 42, 202403, 0, 0, \"S\", 2)", 0, 0, 34.0},
        {"VALORBASE(11, 42, 202403, 0, 0, \"S\", 1)", 0, 0, 30.0},
        {"VALORBASE(11, 42, 202403)", 0, 0, 34.0},  // omitted: 'S', the run's processing
        {"VALORBASE(11, 11, 202402)", 0, 0, 0.0},
    };
    for (const Caso &c : casos) {
        t.ctx()->stDadosMes->diasferias = c.diasFerias;
        t.ctx()->stFun->func_princ = c.funcPrinc;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(c.chamada)) << c.chamada;
    }
    EXPECT_EQ(0, t.ctx()->baseUsadaEve[11]);  // stored bases are not the run's
}

TEST_F(Gravados, ANestedRunReadsItsOwnMonthsBasesOfTheProcessingsBeforeIt) {
    t.ctx()->modoExec = MODO_EXEC_RECALC;
    EXPECT_DOUBLE_EQ(1000.0, Roda("VALORBASE(11, 11, 202403)"));              // before 2 ('S')
    EXPECT_DOUBLE_EQ(200.0, Roda("VALORBASE(11, 11, 202403, 0, 0, \"N\")"));  // 2 itself
}

TEST_F(Gravados, TheVacationRunReadsWhatEarlierVacationsOfTheMonthPaid) {
    banco.Executa(
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
        " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-01', '2023-12-31');"
        "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS,"
        " DT_GOZO_INI, DT_GOZO_FIN) VALUES (1, 10, 1, 1, '2024-03-01', '2024-03-10')");
    ContextoCalculo *c = t.ctx();
    c->tipoProc = TIPO_PROC_FERIAS;
    c->anoProc = 2024;
    c->mesProc = 3;
    CopiaEntradaFerias &f = *c->stFerias->dadfer;
    f.ferias = 2;
    f.dt_gozo_ini = 20240320;
    f.dt_gozo_fin = 20240329;
    f.irrf_ultmes_fer = 'N';
    c->eveCalc[0] = 2;
    c->qtdEveCalc = 1;
    c->vlrCalc[0] = 55.0;
    EXPECT_DOUBLE_EQ(900.0, Roda("VALORCAL(2, 0, 0, 0, 1)"));  // processing 1 of type 80
    EXPECT_DOUBLE_EQ(55.0, Roda("VALORCAL(2)"));               // without the switch: memory
    f.ferias = 1;                                              // no earlier vacation
    EXPECT_DOUBLE_EQ(0.0, Roda("VALORCAL(2, 0, 0, 0, 1)"));
}

// The income-tax cash regime from January 2024: employee 10's processings of February (paid in
// March) and January (paid in February) hold event 26 (income tax, classification 5) and base
// 21; a monthly run of March paid on March 30th, event 26 at 100.00 in its list.
class ValoresRegimeCaixa : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        InsereFuncionario(banco, f);
        banco.Executa("INSERT INTO PARAMETROS_IRRF_REGIME_CAIXA VALUES ('2024-01-01', 'S')");
        Processamento(11, "2024-02-01", "2024-03-05", 50.0, 30.0);
        Processamento(42, "2024-02-01", "2024-03-20", 7.0, 3.0);
        Processamento(11, "2024-01-01", "2024-02-05", 40.0, 20.0);
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        c->competencia = 20240301;
        std::strcpy(c->cptProc, "2024-03-01");
        c->dtPagto = 20240330;
        c->stFun->i_funcionarios = 10;
        c->stEve[26] = std::make_unique<DadosEvento>();
        c->stEve[26]->classif_evento = 5;
        c->eveCalc[0] = 26;
        c->qtdEveCalc = 1;
        c->vlrCalc[0] = 100.0;
        c->basesCalc = std::make_unique<double[][kColunasBases]>(kLinhasBases);
        c->basesCalc[0][21] = 10.0;
        c->basesCalc[0][11] = 500.0;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // A processing of employee 10 with event 26 and base 21 (and base 11, never composed).
    void Processamento(int tipo, const char *cpt, const char *pagto, double irrf, double base) {
        const std::string chave = "1, " + std::to_string(tipo) + ", '" + cpt + "', 1, 10";
        banco.Executa(
            "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
            "I_PROCESSAMENTOS, I_FUNCIONARIOS, DT_PAGTO) VALUES (" +
            chave + ", '" + pagto + "');INSERT INTO MOVIMENTOS VALUES (" + chave + ", 26, 0, " +
            std::to_string(irrf) +
            ", 'D', 'S', 5, 'N');INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, "
            "I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, "
            "I_EVENTOS, VLR_BASE) VALUES (" +
            chave + ", 21, 1, 26, " + std::to_string(base) + "), (" + chave + ", 11, 1, 1, 999)");
    }
    double Roda(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("VALOR R = 77; R = " + chamada + ";")) << chamada;
        return t.Valor("R");
    }
    BancoTeste banco;
    FormulaTeste t;
};

TEST_F(ValoresRegimeCaixa, TheRunsValuesAddWhatWasPaidInItsPaymentMonth) {
    struct Caso {
        const char *chamada;
        int tipoProc;
        double esperado;
        size_t nos;  // processings composed
    } casos[] = {
        {"VALORCAL(26)", 11, 100.0 + 50.0, 1},          // February's monthly payroll, paid in March
        {"VALORCAL(26) + VALORCAL(26)", 11, 300.0, 1},  // composed once
        {"VALORBASE(21)", 11, 10.0 + 30.0, 1},
        {"VALORBASE(21) + VALORCAL(26)", 11, 40.0 + 150.0, 2},  // through a base and an event
        {"VALORBASE(11)", 11, 500.0, 0},                        // base 11 is never composed
        // a complementary run: its own type and the monthly payroll's paid in the month
        {"VALORCAL(26)", 42, 100.0 + 7.0 + 50.0, 2},
        {"VALORBASE(21)", 42, 10.0 + 3.0 + 30.0, 2},
        {"VALORCAL(26)", 80, 100.0, 0},  // vacation never goes by cash regime
        // another competence: what was paid in that month (January's payroll, in February)
        {"VALORCAL(26, 11, 202402)", 11, 40.0, 1},
        {"VALORBASE(21, 11, 202402)", 11, 20.0, 1},
    };
    for (const Caso &k : casos) {
        t.ctx()->tipoProc = k.tipoProc;
        t.ctx()->stComposicaoIrrf.clear();
        t.ctx()->stRegimeCaixa = RegimeCaixaLido();
        EXPECT_DOUBLE_EQ(k.esperado, Roda(k.chamada)) << k.chamada << " in " << k.tipoProc;
        EXPECT_EQ(k.nos, t.ctx()->stComposicaoIrrf.size()) << k.chamada << " in " << k.tipoProc;
        EXPECT_EQ(0, t.ctx()->qtdCursores) << k.chamada;
    }
    const ComposicaoIrrfCaixa &c = t.ctx()->stComposicaoIrrf.at(0);
    EXPECT_EQ(11, c.i_tipos_proc);
    EXPECT_EQ(20240101, c.competencia);
    EXPECT_EQ(1, c.i_processamentos);
    EXPECT_EQ(10, c.i_funcionarios);
    EXPECT_EQ('B', c.tipo);
    EXPECT_EQ(21, c.codigo);
}

TEST_F(ValoresRegimeCaixa, WithoutTheCashRegimeTheStoredValuesAreTheCompetences) {
    ASSERT_EQ(1, SqlExecuta("UPDATE PARAMETROS_IRRF_REGIME_CAIXA SET CALCULA_REGIME_CAIXA = 'N'"));
    EXPECT_DOUBLE_EQ(50.0, Roda("VALORCAL(26, 11, 202402)"));
    EXPECT_DOUBLE_EQ(30.0, Roda("VALORBASE(21, 11, 202402)"));
    EXPECT_DOUBLE_EQ(100.0, Roda("VALORCAL(26)"));
    EXPECT_TRUE(t.ctx()->stComposicaoIrrf.empty());
}

}  // namespace
