// Built-ins of vacation values: the monthly vacation runs of the vacation being calculated, the
// bases and calculated values of an acquisition period (the run's own and the stored ones, of
// the employee and of the contracts whose main contract he is), and the vacation balance of a
// period with its reference date.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Employee 10 (main contract of 11) with a vacation of March and April 2024 (processings 1
// and 2) and stored rows of it and of other processings, read through the library's session
// by a vacation context of March 2024.
class ValoresFerias : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        for (int c : {10, 11, 12}) {
            FuncionarioTeste f;
            f.codigo = c;
            f.funcPrinc = c == 11 ? 10 : 0;
            InsereFuncionario(banco, f);
        }
        // the monthly vacation runs: base 6 and event 3 of March (processing 1) and April (2)
        Base(10, 80, "2024-03-01", 1, 6, 1200.0);
        Base(10, 80, "2024-04-01", 2, 6, 1800.0);
        Base(10, 80, "2024-04-01", 1, 6, 5.0);  // another processing of April
        Base(10, 11, "2024-03-01", 1, 6, 3000.0);
        Movimento(10, 80, "2024-03-01", 1, 3, 12.0, 1200.0);
        Movimento(10, 80, "2024-04-01", 2, 3, 18.0, 1800.0);
        // bases of acquisition period 1 (base 11)
        BasePeriodo(10, 80, "2024-03-01", 1, 1, 100.0);
        BasePeriodo(10, 80, "2024-03-01", 2, 1, 20.0);
        BasePeriodo(10, 11, "2024-03-01", 1, 1, 300.0);
        BasePeriodo(10, 80, "2024-03-01", 1, 2, 7.0);  // another period
        BasePeriodo(10, 42, "2024-03-01", 1, 1, 40.0);
        BasePeriodo(10, 42, "2024-03-01", 2, 1, 4.0);
        BasePeriodo(10, 42, "2024-03-01", 3, 1, 0.5);
        BasePeriodo(10, 42, "2024-02-01", 1, 1, 1.0);
        BasePeriodo(10, 42, "2024-02-01", 2, 1, 2.0);
        BasePeriodo(10, 42, "2024-02-01", 3, 1, 4.0);
        BasePeriodo(11, 80, "2024-03-01", 1, 1, 1000.0);  // the other contract
        BasePeriodo(11, 11, "2024-03-01", 1, 1, 3.0);
        BasePeriodo(12, 80, "2024-03-01", 1, 1, 9999.0);  // nobody's contract
        BasePeriodo(10, 80, "2024-02-01", 1, 1, 60.0);
        // calculated values of event 3 for period 1
        MovimentoPeriodo(10, 80, "2024-03-01", 1, 3, 1, 111.0);
        MovimentoPeriodo(10, 80, "2024-03-01", 2, 3, 1, 222.0);
        MovimentoPeriodo(10, 11, "2024-02-01", 1, 3, 1, 33.0);
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_FERIAS;
        c->codProc = 2;
        c->competencia = 20240301;
        std::strcpy(c->cptProc, "2024-03-01");
        c->stFun->i_funcionarios = 10;
        c->stDadosMes->diastrab = 30;
        c->stEve[3] = std::make_unique<DadosEvento>();
        c->basesCalc = std::make_unique<double[][kColunasBases]>(kLinhasBases);
        CopiaEntradaFerias &f = *c->stFerias->dadfer;
        f.ferias = 1;
        f.meses_fer = 2;
        f.comp_fer[0] = 20240301;
        f.comp_fer[1] = 20240401;
        f.procFer[0] = 1;
        f.procFer[1] = 2;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    std::string Chave(int func, int tipo, const char *cpt, int proc) {
        return "1, " + std::to_string(tipo) + ", '" + cpt + "', " + std::to_string(proc) + ", " +
               std::to_string(func);
    }
    void Base(int func, int tipo, const char *cpt, int proc, int base, double v) {
        banco.Executa(
            "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
            " I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS,"
            " VLR_BASE) VALUES (" +
            Chave(func, tipo, cpt, proc) + ", " + std::to_string(base) + ", 1, " +
            std::to_string(v) + ")");
    }
    void Movimento(int func, int tipo, const char *cpt, int proc, int evento, double inf,
                   double calc) {
        banco.Executa("INSERT INTO MOVIMENTOS VALUES (" + Chave(func, tipo, cpt, proc) + ", " +
                      std::to_string(evento) + ", " + std::to_string(inf) + ", " +
                      std::to_string(calc) + ", 'P', 'S', 1, 'N')");
    }
    void BasePeriodo(int func, int tipo, const char *cpt, int proc, int periodo, double v) {
        banco.Executa("INSERT INTO BASES_CALC_PERIODOS_FERIAS VALUES (" +
                      Chave(func, tipo, cpt, proc) + ", 11, 1, " + std::to_string(periodo) + ", " +
                      std::to_string(v) + ")");
    }
    void MovimentoPeriodo(int func, int tipo, const char *cpt, int proc, int evento, int periodo,
                          double calc) {
        banco.Executa("INSERT INTO MOVIMENTOS_PERIODOS_FERIAS VALUES (" +
                      Chave(func, tipo, cpt, proc) + ", " + std::to_string(evento) + ", " +
                      std::to_string(periodo) + ", 0, " + std::to_string(calc) + ")");
    }
    double Roda(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("VALOR R = 77; R = " + chamada + ";")) << chamada;
        return t.Valor("R");
    }

    BancoTeste banco;
    FormulaTeste t;
    CapturaCaixas caixas;
};

TEST_F(ValoresFerias, TheMonthlyVacationRunsOfTheVacation) {
    struct Caso {
        const char *chamada;
        double esperado;
    } casos[] = {
        {"VALORBASEFER(6, 1)", 1200.0},  // March, processing 1
        {"VALORBASEFER(6, 2)", 1800.0},  // April, processing 2 only
        {"VALORBASEFER(6, 3)", 0.0},     // the vacation has two months
        {"VALORBASEFER(6, 0)", 0.0},    {"VALORBASEFER(301, 1)", 0.0},
        {"VALORBASEFER(0, 1)", 0.0},    {"VALORBASEFER(11, 1)", 0.0},  // no rows: 0
        {"VALORREFFER(3, 1)", 12.0},    {"VALORREFFER(3, 2)", 18.0},
        {"VALORCALFER(3, 1)", 1200.0},  {"VALORCALFER(3, 2)", 1800.0},
        {"VALORCALFER(3, 7)", 0.0},     {"VALORCALFER(64, 1)", 0.0},  // beyond the per-code arrays
        {"VALORCALFER(0, 1)", 0.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Roda(c.chamada)) << c.chamada;
    EXPECT_TRUE(caixas.caixas.empty());
    // A run without a vacation has no months.
    t.ctx()->stFerias->dadfer->meses_fer = 0;
    EXPECT_DOUBLE_EQ(0.0, Roda("VALORBASEFER(6, 1)"));
}

TEST_F(ValoresFerias, TheBaseOfAnAcquisitionPeriod) {
    t.ctx()->basesCalc[1][11] = 55.5;
    t.ctx()->basesCalc[98][11] = 9.0;
    struct Caso {
        const char *chamada;
        int modoExec;
        double esperado;
    } casos[] = {
        {"VALORBASEPERFER(1, 11)", 0, 55.5},  // the run's own period row
        {"VALORBASEPERFER(98, 11)", 0, 9.0},
        {"VALORBASEPERFER(1, 11, 0, 202403)", 0, 55.5},  // the run's competence, named
        {"VALORBASEPERFER(99, 11)", 0, 0.0},             // refused
        {"VALORBASEPERFER(0, 11)", 0, 0.0},
        {"VALORBASEPERFER(1, 301)", 0, 0.0},
        // an explicit process type is never the run's own: every processing of 80 and 0
        {"VALORBASEPERFER(1, 11, 80)", 0, 120.0},
        {"VALORBASEPERFER(1, 11, 80, 202402)", 0, 60.0},
        {"VALORBASEPERFER(1, 11, 80, 20240315)", 0, 120.0},  // a date inside the month
        {"VALORBASEPERFER(1, 11, 11)", 0, 300.0},
        {"VALORBASEPERFER(1, 11, 80, 202413)", 0, 0.0},  // no valid competence
        // a nested or virtual run's own month and type: the processings before the run's
        {"VALORBASEPERFER(1, 11, 80)", 1, 100.0},
        {"VALORBASEPERFER(1, 11, 80)", 3, 100.0},
        {"VALORBASEPERFER(1, 11, 11)", 1, 300.0},  // another type: every processing
        // a complementary target: the processings before the run's (2) ...
        {"VALORBASEPERFER(1, 11, 42)", 0, 40.0},
        // ... or up to it, when neither type nor competence is the run's
        {"VALORBASEPERFER(1, 11, 42, 202402)", 0, 3.0},
        // the contracts whose main contract the employee is, in his place: 80 with 11
        {"VALORBASEPERFER(1, 11, 80, 0, 1)", 0, 1003.0},
        {"VALORBASEPERFER(1, 11, 80, 0, 1, 1)", 0, 1000.0},  // not the monthly ones
        {"VALORBASEPERFER(1, 11, 0, 0, 1)", 3, 1000.0},      // virtual: up to the run's
    };
    for (const Caso &c : casos) {
        t.ctx()->modoExec = c.modoExec;
        t.ctx()->baseUsadaEve[11] = 0;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(c.chamada)) << c.chamada << " mode " << c.modoExec;
    }
    t.ctx()->modoExec = 0;
    Roda("VALORBASEPERFER(1, 11, 80)");
    EXPECT_EQ(0, t.ctx()->baseUsadaEve[11]);  // stored bases are not the run's
    Roda("VALORBASEPERFER(1, 11)");
    EXPECT_EQ(1, t.ctx()->baseUsadaEve[11]);
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(ValoresFerias, TheCalculatedValueOfAnEventForAPeriod) {
    t.ctx()->stMovPerFer = {{3, 2, 1.0, 40.0}, {3, 1, 2.0, 50.0}, {3, 1, 3.0, 60.0}};
    struct Caso {
        const char *chamada;
        int modoExec;
        double esperado;
    } casos[] = {
        {"VALORCALPERFER(1, 3)", 0, 50.0},  // the run's list: the first node of the period
        {"VALORCALPERFER(2, 3)", 0, 40.0},
        {"VALORCALPERFER(5, 3)", 0, 0.0},
        {"VALORCALPERFER(0, 3)", 0, 0.0},  // refused
        {"VALORCALPERFER(1, 64)", 0, 0.0},
        {"VALORCALPERFER(1, 3, 80, 202403)", 0, 333.0},  // stored: every processing
        {"VALORCALPERFER(1, 3, 80, 0)", 0, 333.0},       // competence 0: the run's
        {"VALORCALPERFER(1, 3, 80, 202403)", 1, 111.0},  // nested: those before the run's
        {"VALORCALPERFER(1, 3, 11, 202402)", 0, 33.0},
        {"VALORCALPERFER(1, 3, 0, 202402)", 0, 0.0},   // type 0 stays 0
        {"VALORCALPERFER(1, 3, 80, 202400)", 0, 0.0},  // no valid competence
    };
    for (const Caso &c : casos) {
        t.ctx()->modoExec = c.modoExec;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(c.chamada)) << c.chamada << " mode " << c.modoExec;
    }
}

// The ledger of period 1: 30 days of right, 10 paid in February 2024.
TEST_F(ValoresFerias, TheVacationBalanceOfAPeriod) {
    banco.Executa(
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
        " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-02', '2024-01-01');"
        "INSERT INTO PERIODOS_FERIAS VALUES (1, 10, 1, 1, 1, '2023-01-02', 30),"
        " (1, 10, 1, 2, 2, '2024-02-10', 10);"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC) VALUES (1)");
    ContextoCalculo *c = t.ctx();
    c->tipoProc = TIPO_PROC_MENSAL;
    c->codProc = 1;
    struct Caso {
        const char *chamada;
        double esperado;
    } casos[] = {
        {"NUMDIASSALDOFERIAS(1)", 20.0},  // no reference date: every entry
        {"NUMDIASSALDOFERIAS(1, 202401)", 30.0},
        {"NUMDIASSALDOFERIAS(1, 20240209)", 30.0},
        {"NUMDIASSALDOFERIAS(1, 202402)", 20.0},
        {"NUMDIASSALDOFERIAS(1, 0)", 20.0},           // below 1: no reference date
        {"NUMDIASSALDOFERIAS(1, 202402, 2)", -10.0},  // only the entries of one kind
        {"NUMDIASSALDOFERIAS(1, 202413)", 0.0},       // no valid date: refused
        {"NUMDIASSALDOFERIAS(1, 20240230)", 0.0},
        {"NUMDIASSALDOFERIAS(2)", 0.0},  // no such period
    };
    for (const Caso &k : casos) EXPECT_DOUBLE_EQ(k.esperado, Roda(k.chamada)) << k.chamada;
    // A termination in the competence month (not cancelled) fixes the day before it, whatever
    // the formula passes.
    // (written through the library's session, whose open transaction would not see it else)
    ASSERT_EQ(1, SqlExecuta("INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
                            " I_MOTIVOS_RESC, DT_RESCISAO) VALUES (1, 10, 1, 1, '2024-02-10')"));
    std::strcpy(c->cptProc, "2024-02-01");
    c->competencia = 20240201;
    EXPECT_DOUBLE_EQ(30.0, Roda("NUMDIASSALDOFERIAS(1, 202412)"));  // the 9th
    EXPECT_DOUBLE_EQ(30.0, Roda("NUMDIASSALDOFERIAS(1, 202413)"));
    ASSERT_EQ(1, SqlExecuta("UPDATE RESCISOES SET DT_CANC_RESC = '2024-02-20'"));
    EXPECT_DOUBLE_EQ(20.0, Roda("NUMDIASSALDOFERIAS(1, 202412)"));
    // None in a vacation run, nor in a run that carries a termination.
    c->tipoProc = TIPO_PROC_FERIAS;
    EXPECT_DOUBLE_EQ(0.0, Roda("NUMDIASSALDOFERIAS(1)"));
    c->tipoProc = TIPO_PROC_MENSAL;
    c->stResc->dadres->rescisao = 4;
    EXPECT_DOUBLE_EQ(0.0, Roda("NUMDIASSALDOFERIAS(1)"));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(ValoresFerias, FebruaryOfALeapYearEndsOnThe29th) {
    banco.Executa(
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
        " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-02', '2024-01-01');"
        "INSERT INTO PERIODOS_FERIAS VALUES (1, 10, 1, 1, 1, '2023-01-02', 30),"
        " (1, 10, 1, 2, 2, '2024-02-29', 10)");
    t.ctx()->tipoProc = TIPO_PROC_MENSAL;
    EXPECT_DOUBLE_EQ(20.0, Roda("NUMDIASSALDOFERIAS(1, 202402)"));
    EXPECT_DOUBLE_EQ(30.0, Roda("NUMDIASSALDOFERIAS(1, 20240228)"));
}

}  // namespace

namespace {

// Vacation 2 of March 2024 after vacation 1, enjoyed from the 1st to the 10th and paid in its
// own processing: its income-tax base (800) is what BASEIRRFFERIASANT answers.
TEST_F(ValoresFerias, TheIncomeTaxBaseOfEarlierVacationsOfTheMonth) {
    banco.Executa(
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
        " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-02', '2024-01-01');"
        "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
        " DT_GOZO_FIN) VALUES (1, 10, 1, 1, '2024-03-01', '2024-03-10');"
        "INSERT INTO FERIAS_PROC VALUES (1, 10, 1, 80, '2024-03-01', 1, 1);"
        "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS,"
        " I_FUNCIONARIOS) VALUES (1, 80, '2024-03-01', 1, 10)");
    Base(10, 80, "2024-03-01", 1, 35, 800.0);
    CopiaEntradaFerias &f = *t.ctx()->stFerias->dadfer;
    f.ferias = 2;
    f.dt_gozo_ini = 20240315;
    f.dt_gozo_fin = 20240325;
    f.irrf_ultmes_fer = 'N';
    t.ctx()->dtPagto = 20240313;
    EXPECT_DOUBLE_EQ(800.0, Roda("BASEIRRFFERIASANT()"));
    EXPECT_DOUBLE_EQ(0.0, Roda("BASEIRRFFERIASANT(1)"));  // employee 10 is nobody's main contract
    f.dt_gozo_ini = 20240215;  // the run's vacation is not taxed in the month
    EXPECT_DOUBLE_EQ(0.0, Roda("BASEIRRFFERIASANT()"));
}

}  // namespace
