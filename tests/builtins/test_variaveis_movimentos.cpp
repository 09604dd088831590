// Built-ins of formula variables, movements and calculation hooks: the variables GERAVAR
// writes and MESVAR and TOTMESVAR read, the movements ULTIMOMES and CONTAMOV count, the
// vacation-period movements and bases, the averages hooks and the messages of EXIBE.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Employee 10 (admitted 15 June 2023) with variables, vacation processings and movements
// stored, in a monthly run (type 11, processing 1) of March 2024 through the library's session.
class Variaveis : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        f.dtAdmissao = "2023-06-15";
        InsereFuncionario(banco, f);
        banco.Executa(
            // event 5: January to June; 6 a user's and 7 a formula's variable of February
            "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC, "
            "I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL, GERADO_FORMULA) VALUES "
            "(1, 10, 5, 11, 1, '2024-01-01', '2024-06-30', 100, NULL),"
            "(1, 10, 6, 11, 1, '2024-02-01', '2024-02-01', 10, NULL),"
            "(1, 10, 7, 11, 1, '2024-02-01', '2024-02-01', 20, 'S'),"
            // event 4: a variable of the whole year and one of March over it
            "(1, 10, 4, 11, 1, '2023-12-01', '2024-12-31', 1, 'N'),"
            "(1, 10, 4, 11, 1, '2024-03-01', '2024-03-31', 2, 'N'),"
            // event 3: only in another processing
            "(1, 10, 3, 11, 2, '2024-01-01', '2024-12-31', 3, 'N');"
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI, "
            "DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-06-15', '2024-06-14');"
            "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI, "
            "DT_GOZO_FIN) VALUES (1, 10, 1, 1, '2024-02-05', '2024-02-24');"
            "INSERT INTO FERIAS_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_TIPOS_PROC, "
            "I_COMPETENCIAS, I_PROCESSAMENTOS, MES_FERIAS) VALUES "
            "(1, 10, 1, 80, '2024-02-01', 1, 1), (1, 10, 1, 80, '2024-02-01', 2, 1)");
        // event 2 paid in January, February and March (type 11) and December (type 80)
        for (const char *cpt : {"2024-01-01", "2024-02-01", "2024-03-01"}) Movimento(11, cpt, 2);
        Movimento(80, "2023-12-01", 2);
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        Competencia(2024, 3);
        c->stFun->i_funcionarios = 10;
        c->stFun->dt_admissao = 20230615;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    void Movimento(int tipo, const char *cpt, int evento) {
        banco.Executa("INSERT INTO MOVIMENTOS VALUES (1, " + std::to_string(tipo) + ", '" + cpt +
                      "', 1, 10, " + std::to_string(evento) + ", 1, 10, 'P', 'S', 1, 'N')");
    }
    void Competencia(int ano, int mes) {
        ContextoCalculo *c = t.ctx();
        c->anoProc = ano;
        c->mesProc = mes;
        c->competencia = ano * 10000 + mes * 100 + 1;
        std::snprintf(c->cptProc, sizeof c->cptProc, "%04d-%02d-01", ano, mes);
    }
    int Inteiro(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("INTEIRO R = 9; R = " + chamada + ";")) << chamada;
        return t.Inteiro("R");
    }
    // The variables of an event as the library's session sees them, in key order:
    // "type:processing:start:end:value:flag" each ('-' for no flag).
    std::string VariaveisDo(int evento) {
        std::string r;
        SqlSeleciona(
            "SELECT IFNULL(group_concat(x, ' '), '') FROM (SELECT I_TIPOS_PROC || ':' || "
            "I_PROCESSAMENTOS || ':' || DT_INICIAL || ':' || DT_FINAL || ':' || "
            "CAST(VLR_VARIAVEL AS INTEGER) || ':' || IFNULL(GERADO_FORMULA, '-') AS x FROM "
            "VARIAVEIS WHERE I_FUNCIONARIOS = 10 AND I_EVENTOS = :b_evento ORDER BY "
            "I_TIPOS_PROC, I_PROCESSAMENTOS, DT_INICIAL)",
            {evento}, {&r});
        return r;
    }
    BancoTeste banco;
    FormulaTeste t;
};

TEST_F(Variaveis, GeraVarWritesTheVariableOfTheMonthOnlyWhereItMay) {
    struct Caso {
        const char *chamada;
        int evento;  // whose variables are checked
        const char *esperado;
        int ano = 2024, mes = 3;  // the run's competence
        int modoExec = MODO_EXEC_NORMAL, simulado = 0;
    } casos[] = {
        {"GERAVAR(11, 202402, 8, 55)", 8, "11:1:2024-02-01:2024-02-01:55:N"},
        {"GERAVAR(11, 20240215, 8, 55, \"S\")", 8, "11:1:2024-02-01:2024-02-01:55:S"},
        {"GERAVAR(11, 202402, 8, 55, \"x\")", 8, "11:1:2024-02-01:2024-02-01:55:N"},
        {"GERAVAR(41, 202403, 8, 55)", 8, "41:1:2024-03-01:2024-03-01:55:N"},
        // the run's own type and month, and the complementary payroll, are never written
        {"GERAVAR(11, 202403, 8, 55)", 8, ""},
        {"GERAVAR(11, 20240331, 8, 55)", 8, ""},
        {"GERAVAR(42, 202402, 8, 55)", 8, ""},
        // the same call in the run of the following month writes the month
        {"GERAVAR(11, 202403, 8, 55)", 8, "11:1:2024-03-01:2024-03-01:55:N", 2024, 4},
        // a variable of exactly that month: a user's one changes only for flag 'N'
        {"GERAVAR(11, 202402, 6, 77)", 6, "11:1:2024-02-01:2024-02-01:77:-"},
        {"GERAVAR(11, 202402, 6, 77, \"S\")", 6, "11:1:2024-02-01:2024-02-01:10:-"},
        {"GERAVAR(11, 202402, 7, 77, \"S\")", 7, "11:1:2024-02-01:2024-02-01:77:S"},
        {"GERAVAR(11, 202402, 7, 77)", 7, "11:1:2024-02-01:2024-02-01:77:S"},
        // a variable valid over more months is left alone
        {"GERAVAR(11, 202405, 5, 77)", 5, "11:1:2024-01-01:2024-06-30:100:-"},
        // vacation variables number the processing after the month's last vacation one
        {"GERAVAR(80, 202402, 8, 55)", 8, "80:3:2024-02-01:2024-02-01:55:N"},
        {"GERAVAR(80, 202401, 8, 55)", 8, "80:1:2024-01-01:2024-01-01:55:N"},
        // before the admission: the admission month
        {"GERAVAR(11, 202301, 8, 55)", 8, "11:1:2023-06-01:2023-06-01:55:N"},
        // refused: no valid month, an event beyond the loaded codes
        {"GERAVAR(11, 202413, 8, 55)", 8, ""},
        {"GERAVAR(11, 0, 8, 55)", 8, ""},
        {"GERAVAR(11, 202402, 99, 55)", 99, ""},
        // simulated, nested and virtual runs leave the variables as they are
        {"GERAVAR(11, 202402, 8, 55)", 8, "", 2024, 3, MODO_EXEC_NORMAL, 1},
        {"GERAVAR(11, 202402, 8, 55)", 8, "", 2024, 3, MODO_EXEC_RECALC},
        {"GERAVAR(11, 202402, 8, 55)", 8, "", 2024, 3, MODO_EXEC_VINC_TEMP},
        {"GERAVAR(11, 202402, 8, 55)", 8, "", 2024, 3, MODO_EXEC_FOLHA_VIRTUAL},
    };
    for (const Caso &k : casos) {
        Competencia(k.ano, k.mes);
        t.ctx()->modoExec = k.modoExec;
        t.ctx()->simulado = k.simulado;
        EXPECT_EQ(0, Inteiro(k.chamada)) << k.chamada;
        EXPECT_EQ(k.esperado, VariaveisDo(k.evento)) << k.chamada;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << k.chamada;
        ExecutaRollback();
    }
}

TEST_F(Variaveis, GeraVarCalledTwiceForTheMonthKeepsOneVariableWithTheSecondValue) {
    EXPECT_EQ(0, Inteiro("GERAVAR(11, 202402, 8, 55) + GERAVAR(11, 202402, 8, 66)"));
    EXPECT_EQ("11:1:2024-02-01:2024-02-01:66:N", VariaveisDo(8));
}

TEST_F(Variaveis, AFailedWriteOfGeraVarIsReportedAndFailsTheEmployee) {
    banco.Executa(
        "CREATE TRIGGER RECUSA_VARIAVEL BEFORE INSERT ON VARIAVEIS BEGIN "
        "SELECT RAISE(ABORT, 'variavel recusada'); END");
    CapturaCaixas caixas;
    MarcaFalhaSql marca;  // what the employee loop takes before each employee
    EXPECT_EQ(0, Inteiro("GERAVAR(11, 202402, 8, 55)"));
    EXPECT_TRUE(marca.Falhou());  // the employee fails: nothing of his is saved
    EXPECT_EQ("", VariaveisDo(8));
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_NE(std::string::npos, caixas.caixas[0].texto.find("variavel recusada"));
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "variavel recusada"));
}

TEST_F(Variaveis, MonthsOfTheRunsVariableInForce) {
    struct Caso {
        const char *chamada;
        int esperado;
    } casos[] = {
        {"MESVAR(5)", 3},                       // January to June: March is its third month
        {"TOTMESVAR(5)", 6},                    // of six
        {"MESVAR(4)", 1},                       // two in force: the one starting latest
        {"TOTMESVAR(4)", 1}, {"MESVAR(3)", 0},  // another processing's
        {"TOTMESVAR(3)", 0}, {"MESVAR(6)", 0},  // not in force in March
        {"MESVAR(0)", 0},
    };
    for (const Caso &k : casos) EXPECT_EQ(k.esperado, Inteiro(k.chamada)) << k.chamada;
    t.ctx()->codProc = 2;
    EXPECT_EQ(3, Inteiro("MESVAR(3)"));  // the run's processing
    EXPECT_EQ(12, Inteiro("TOTMESVAR(3)"));
}

TEST_F(Variaveis, MovementsOfOtherProcessings) {
    struct Caso {
        const char *chamada;
        int esperado;
    } casos[] = {
        {"ULTIMOMES(2)", 20240201},  // before the run's month
        {"ULTIMOMES(2, 0)", 20240201},
        {"ULTIMOMES(2, 80)", 20231201},
        {"ULTIMOMES(3)", 19000101},  // never paid
        {"CONTAMOV(2, 11, 202401, 202403)", 3},
        {"CONTAMOV(2, 11, 20240115, 202402)", 2},  // full dates: their months
        {"CONTAMOV(2, 80, 202301, 202412)", 1},
        {"CONTAMOV(2, 11, 202402, 202401)", 0},
        {"CONTAMOV(2, 11, 0, 202403)", 0},  // no valid first month
        {"CONTAMOV(2, 11, 202401, 202400)", 0},
        {"CONTAMOV(3, 11, 202401, 202412)", 0},
    };
    for (const Caso &k : casos) EXPECT_EQ(k.esperado, Inteiro(k.chamada)) << k.chamada;
}

// The hooks in memory: event 1 (an earning, position 0) and 2 (a deduction, position 1).
class Ganchos : public ::testing::Test {
protected:
    void SetUp() override {
        ContextoCalculo *c = t.ctx();
        for (int e = 1; e <= 2; ++e) {
            c->stEve[e] = std::make_unique<DadosEvento>();
            c->stEve[e]->tipo_pd = e == 2 ? PD_DESCONTO : PD_PROVENTO;
            c->eveCalc[e - 1] = e;
            c->posEve[e] = e - 1;
        }
        c->qtdEveCalc = 2;
        c->stParam->unidade = 'M';
        c->basesCalc = std::make_unique<double[][kColunasBases]>(kLinhasBases);
    }
    int Inteiro(const std::string &formula) {
        EXPECT_EQ(1, t.Roda("INTEIRO R = 9; " + formula)) << formula;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << formula;
        return t.Inteiro("R");
    }
    FormulaTeste t;
};

TEST_F(Ganchos, EventosPerFeriasKeepsOneMovementPerEventAndPeriod) {
    EXPECT_EQ(1, Inteiro("R = EVENTOSPERFERIAS(1, 10, 100);"));
    EXPECT_EQ(1, Inteiro("R = EVENTOSPERFERIAS(1, 20, 200);"));
    EXPECT_EQ(1, Inteiro("R = EVENTOSPERFERIAS(2, 5, 50);"));
    t.ctx()->posAtual = 1;
    EXPECT_EQ(1, Inteiro("R = EVENTOSPERFERIAS(1, 7, 70);"));
    const std::vector<MovPeriodoFerias> &l = t.ctx()->stMovPerFer;
    ASSERT_EQ(3u, l.size());
    EXPECT_EQ(1, l[0].i_eventos);
    EXPECT_EQ(1, l[0].i_periodos);
    EXPECT_DOUBLE_EQ(20.0, l[0].vlr_inf);
    EXPECT_DOUBLE_EQ(200.0, l[0].vlr_calc);
    EXPECT_EQ(2, l[1].i_periodos);
    EXPECT_EQ(2, l[2].i_eventos);
    EXPECT_DOUBLE_EQ(70.0, l[2].vlr_calc);
}

TEST_F(Ganchos, MontaBasePerFerComposesTheRunsRowAndThePeriods) {
    struct Caso {
        const char *formula;
        int pos;  // 0 the earning, 1 the deduction
        int resultado;
        double run5, per5, run7, per7;
        int periodoNo;  // the period the composition records (-1: nothing recorded)
    } casos[] = {
        {"R = MONTABASEPERFER(2, 30, 5);", 1, 1, -30.0, -30.0, 0, 0, 2},
        {"R = MONTABASEPERFER(2, 10.004, 5, 0, 7);", 0, 1, 10.0, 10.0, 0, 0, 2},
        {"R = MONTABASEPERFER(2, 12.5, 5, 301, 7);", 0, 1, 12.5, 12.5, 12.5, 12.5, 2},
        {"VALOR V = 5; V = 0 - V; R = MONTABASEPERFER(2, V, 5);", 0, 1, 0, 0, 0, 0, -1},
        {"R = MONTABASEPERFER(0, 30, 5);", 0, 0, 0, 0, 0, 0, -1},
        {"INTEIRO P = 0; P = P - 1; R = MONTABASEPERFER(P, 30, 5);", 0, 0, 0, 0, 0, 0, -1},
    };
    for (const Caso &k : casos) {
        SetUp();
        t.ctx()->stComposicaoBase.clear();
        t.ctx()->posAtual = k.pos;
        EXPECT_EQ(k.resultado, Inteiro(k.formula)) << k.formula;
        double(*b)[kColunasBases] = t.ctx()->basesCalc.get();
        EXPECT_DOUBLE_EQ(k.run5, b[0][5]) << k.formula;
        EXPECT_DOUBLE_EQ(k.per5, b[2][5]) << k.formula;
        EXPECT_DOUBLE_EQ(k.run7, b[0][7]) << k.formula;
        EXPECT_DOUBLE_EQ(k.per7, b[2][7]) << k.formula;
        const auto &comp = t.ctx()->stComposicaoBase;
        if (k.periodoNo < 0) {
            EXPECT_TRUE(comp.empty()) << k.formula;
        } else {
            ASSERT_FALSE(comp.empty()) << k.formula;
            EXPECT_EQ(k.periodoNo, comp[0].i_periodos) << k.formula;
        }
    }
}

TEST_F(Ganchos, TheAveragesHooksAnswerForAnEventWithoutAveragesAndPopTheirFrames) {
    t.ctx()->vlrCalc[0] = 300.0;
    EXPECT_EQ(0, Inteiro("R = CALCPERMED();"));
    EXPECT_EQ(1, Inteiro("R = SETMEDVANT(300, 100);"));
    EXPECT_EQ(1, Inteiro("VALOR V = 300; R = SETMEDVANT(V, V);"));
    EXPECT_DOUBLE_EQ(300.0, t.ctx()->vlrCalc[0]);
}

TEST_F(Ganchos, ExibeShowsTheTextsUpToTheFirstEmptyOne) {
    struct Caso {
        const char *formula;
        int esperado;
        const char *texto;
    } casos[] = {
        {"ALFA NADA; R = EXIBE(\"A\", NADA, \"B\");", 1, "1: A"},
        {"R = EXIBE(\"A\", \"B\", \"C\");", 3, "1: A\n2: B\n3: C"},
        {"ALFA T = \"salário\"; R = EXIBE(T, \"x\");", 2, "1: salário\n2: x"},
        {"ALFA NADA; R = EXIBE(NADA, \"B\");", 0, ""},
    };
    for (const Caso &k : casos) {
        CapturaCaixas caixas;
        EXPECT_EQ(k.esperado, Inteiro(k.formula)) << k.formula;
        ASSERT_EQ(1u, caixas.caixas.size()) << k.formula;
        EXPECT_EQ(k.texto, caixas.caixas[0].texto) << k.formula;
        EXPECT_EQ("Evento 1", caixas.caixas[0].titulo) << k.formula;
        EXPECT_EQ(0u, caixas.caixas[0].tipo) << k.formula;
    }
}

TEST(Exibe, TheCaptionNamesWhatIsCalculated) {
    struct Caso {
        int tipoFormula;
        const char *titulo;
    } casos[] = {
        {TIPO_FORMULA_EVENTO, "Evento 4"},
        {TIPO_FORMULA_ALTSAL, "Forma 7"},
        {TIPO_FORMULA_OCORR, "Ocorrência 12"},
    };
    for (const Caso &k : casos) {
        FormulaTeste f(k.tipoFormula);
        f.ctx()->eveCalc[1] = 4;
        f.ctx()->ocorCalc[1] = 12;
        f.ctx()->posAtual = 1;
        f.ctx()->stAltSal = std::make_unique<DadosAltSalarial>();
        f.ctx()->stAltSal->i_formas_alt = 7;
        CapturaCaixas caixas;
        ASSERT_EQ(1, f.Roda("INTEIRO R; R = EXIBE(\"ok\");"));
        ASSERT_EQ(1u, caixas.caixas.size());
        EXPECT_EQ(k.titulo, caixas.caixas[0].titulo);
        EXPECT_EQ("1: ok", caixas.caixas[0].texto);
    }
}

}  // namespace
