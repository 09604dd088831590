// The provisions run: its start, its rates, the employees it takes, a month computed again,
// a failure, closed provisions and the run of the employees with provisions only.
#include "apoio_provisoes.h"
#include "calculation/contexto.h"
#include "db/sessao.h"
#include "fixture_funcionarios.h"
#include "provisions/provisoes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ExecucaoProvisoes : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(banco);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    int Linhas(const char *tabela) {
        return static_cast<int>(banco.Numero(std::string("SELECT COUNT(*) FROM ") + tabela));
    }
    // Another employee of the entity with the month's payroll.
    void InsereOutro(int codigo, char tipo = 'F', char conselheiro = 'N') {
        FuncionarioTeste f;
        f.codigo = codigo;
        f.tipoFunc = tipo;
        f.conselheiroTutelar = conselheiro;
        f.dtAdmissao = "2023-07-10";
        InsereFuncionario(banco, f);
    }
    void FolhaDe(int codigo, const std::string &cpt) {
        banco.Executa(
            "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
            "I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (1, 11, '" +
            cpt + "', 1, " + std::to_string(codigo) + ")");
    }
    BancoTeste banco;
    CapturaCaixas caixas;
};

}  // namespace

TEST_F(ExecucaoProvisoes, NothingIsProvisionedBeforeTheStartMonthOrWithoutOne) {
    InsereFolhaMensal(banco, "2024-01-01", 3000.0);
    InsereFolhaMensal(banco, "2024-02-01", 3000.0);
    // A start on the 15th counts from the first of its month.
    banco.Executa("UPDATE CONFIG_PROVISAO SET DT_INICIAL = '2024-02-15'");
    EXPECT_EQ(1, Provisiona(banco, 20240101));
    EXPECT_EQ(0, Linhas("PROVISOES"));
    EXPECT_EQ("", banco.Texto("SELECT IFNULL(MAX(DT_CALC_PROVISAO), '') FROM DADOS_CALC"));
    EXPECT_EQ(1, Provisiona(banco, 20240201));
    EXPECT_EQ(2, Linhas("PROVISOES"));
    banco.Executa("DELETE FROM PROVISOES; DELETE FROM CONFIG_PROVISAO");
    EXPECT_EQ(1, Provisiona(banco, 20240201));
    EXPECT_EQ(0, Linhas("PROVISOES"));
}

// The rates the run writes with the employee's provision: the social security of the main
// entity weighed by its accident factor from 2010 on, the FGTS of the class-2 and class-3
// events (8 % without one) and the one-third rate of the employee or of the one-third event.
TEST_F(ExecucaoProvisoes, TheRatesComeFromTheirTablesOrTheirDefaults) {
    struct Caso {
        const char *nome, *sql;
        const char *cpt;
        double prevfed, fgts, terco;
    } casos[] = {
        {"FAP 0.5", "UPDATE HIST_PARAMETROS_PREVID SET FAP = 0.5", "2024-03-01", 26.8, 8.0,
         33.3333},
        {"FAP NULL", "UPDATE HIST_PARAMETROS_PREVID SET FAP = NULL", "2024-03-01", 27.8, 8.0,
         33.3333},
        {"FAP 0.5 before 2010",
         "UPDATE HIST_PARAMETROS_PREVID SET FAP = 0.5; UPDATE CONFIG_PROVISAO SET DT_INICIAL = "
         "'2009-01-01'; UPDATE FUNCIONARIOS SET DT_ADMISSAO = '2008-01-02'; UPDATE "
         "HIST_FUNCIONARIOS SET DT_ALTERACOES = '2008-01-02 00:00:00.000'; UPDATE HIST_SALARIAIS "
         "SET DT_ALTERACOES = '2008-01-02 00:00:00.000'; UPDATE HIST_CARGOS SET DT_ALTERACOES = "
         "'2008-01-02 00:00:00.000'; UPDATE HIST_PARAMETROS_PREVID SET I_COMPETENCIAS = "
         "'2008-01-01'",
         "2009-12-01", 27.8, 8.0, 33.3333},
        {"no social security", "DELETE FROM HIST_PARAMETROS_PREVID", "2024-03-01", 0.0, 8.0,
         33.3333},
        {"FGTS 7.5, no one-third event",
         "UPDATE EVENTOS SET TAXA = 7.5 WHERE I_EVENTOS = 38; UPDATE EVENTOS SET DESATIVADO = 'S' "
         "WHERE CLASSIF_PROVISAO = 5",
         "2024-03-01", 27.8, 7.5, 33.3333},
        {"the one-third event at 40", "UPDATE EVENTOS SET TAXA = 40 WHERE I_EVENTOS = 5",
         "2024-03-01", 27.8, 8.0, 40.0},
        {"one-third 50 of the employee", "UPDATE VINCULOS SET ADIC_FERIAS_DIFERENCIADO = 50",
         "2024-03-01", 27.8, 8.0, 50.0},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        InsereCenarioProvisoes(b);
        b.Executa(c.sql);
        InsereFolhaMensal(b, c.cpt, 3000.0);
        std::string erro;
        int cpt = (std::stoi(std::string(c.cpt).substr(0, 4)) * 100 +
                   std::stoi(std::string(c.cpt).substr(5, 2))) *
                      100 +
                  1;
        ASSERT_EQ(1, Provisiona(b, cpt, 11, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_NEAR(c.prevfed,
                    b.Numero("SELECT PERC_PREVFED FROM PROVISOES WHERE TIPO_CALCULO = 1"), 1e-9)
            << c.nome;
        EXPECT_NEAR(c.fgts, b.Numero("SELECT PERC_FGTS FROM PROVISOES WHERE TIPO_CALCULO = 1"),
                    1e-9)
            << c.nome;
        EXPECT_NEAR(c.terco,
                    b.Numero("SELECT PERC_1_3_FERIAS FROM PROVISOES WHERE TIPO_CALCULO = 1"), 1e-9)
            << c.nome;
    }
}

// The run takes the employees, guardianship counsellors and beneficiaries whose payroll of
// the processing was calculated, a terminated employee only in the month of his termination.
TEST_F(ExecucaoProvisoes, TheRunTakesTheEmployeesThePayrollCalculated) {
    InsereFolhaMensal(banco, "2024-03-01", 3000.0);
    InsereOutro(2, 'A', 'N');  // an autonomous worker: not provisioned
    InsereOutro(3, 'A', 'S');  // a guardianship counsellor: provisioned
    InsereOutro(4);            // no payroll in the processing
    InsereOutro(5);            // terminated in February
    InsereOutro(6);            // terminated in March
    banco.Executa(
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS, MOTIVO_RAIS) VALUES (1, '1', '11');"
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC, "
        "DT_RESCISAO) VALUES (1, 5, 1, 1, '2024-02-10'), (1, 6, 1, 1, '2024-03-10')");
    for (int c : {2, 3, 5, 6}) FolhaDe(c, "2024-03-01");
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20240301, 11, 1, &erro)) << erro;
    EXPECT_EQ("1,3,6", banco.Texto("SELECT GROUP_CONCAT(I_FUNCIONARIOS) FROM (SELECT DISTINCT "
                                   "I_FUNCIONARIOS FROM PROVISOES ORDER BY 1)"));
    EXPECT_EQ("1,3,6", banco.Texto("SELECT GROUP_CONCAT(I_FUNCIONARIOS) FROM (SELECT "
                                   "I_FUNCIONARIOS FROM DADOS_CALC WHERE DT_CALC_PROVISAO IS NOT "
                                   "NULL ORDER BY 1)"));
}

// A termination in force in either terminations' table leaves the employee out of a later
// month's provisions; a cancelled one does not.
TEST_F(ExecucaoProvisoes, ATerminationInForceInEitherTableLeavesTheEmployeeOut) {
    InsereFolhaMensal(banco, "2024-03-01", 3000.0);
    InsereOutro(5);  // terminated in February
    InsereOutro(6);  // terminated in February, in the other terminations' table
    InsereOutro(7);  // terminated in February, the termination cancelled
    InsereOutro(8);  // terminated in February, cancelled in the other table
    banco.Executa(
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS, MOTIVO_RAIS) VALUES (1, '1', '11');"
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC, "
        "DT_RESCISAO, DT_CANC_RESC) VALUES (1, 5, 1, 1, '2024-02-10', NULL), (1, 7, 1, 1, "
        "'2024-02-10', '2024-02-20');"
        "INSERT INTO RESCISOES_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, "
        "I_MOTIVOS_RESC, DT_RESCISAO, DT_CANC_RESC) VALUES (1, 6, 1, 1, '2024-02-10', NULL), "
        "(1, 8, 1, 1, '2024-02-10', '2024-02-20')");
    for (int c : {5, 6, 7, 8}) FolhaDe(c, "2024-03-01");
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20240301, 11, 1, &erro)) << erro;
    EXPECT_EQ("1,7,8", banco.Texto("SELECT GROUP_CONCAT(I_FUNCIONARIOS) FROM (SELECT DISTINCT "
                                   "I_FUNCIONARIOS FROM PROVISOES ORDER BY 1)"));
}

TEST_F(ExecucaoProvisoes, AMonthComputedAgainReplacesItsProvisionsExactly) {
    ProvisionaMeses(banco, 3);
    const std::string antes = LinhasProvisoes(banco);
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20240301, 11, 1, &erro)) << erro;
    EXPECT_EQ(antes, LinhasProvisoes(banco));
    // The month's additional corrected: March's rows follow it, the months before stay.
    banco.Executa(
        "UPDATE MOVIMENTOS SET VLR_CALC = 600 WHERE I_EVENTOS = 2 AND I_COMPETENCIAS = "
        "'2024-03-01'");
    ASSERT_EQ(1, Provisiona(banco, 20240301, 11, 1, &erro)) << erro;
    EXPECT_DOUBLE_EQ(300.0, ValorProv(banco, "2024-03-01", 2, 4, 1));  // 3,600 / 12
    EXPECT_DOUBLE_EQ(50.0, ValorProv(banco, "2024-03-01", 2, 4, 2));   // 2 x 25.00 more
    const std::string depois = LinhasProvisoes(banco);
    auto meses12 = [](const std::string &t) {
        std::string r;
        size_t i = 0;
        while (i < t.size()) {
            size_t f = t.find('\n', i);
            std::string l = t.substr(i, f == std::string::npos ? std::string::npos : f - i);
            if (l.find("2024-03-01") == std::string::npos) r += l + "\n";
            if (f == std::string::npos) break;
            i = f + 1;
        }
        return r;
    };
    EXPECT_EQ(meses12(antes), meses12(depois));
    EXPECT_NE(antes, depois);
}

// A failure at the second employee undoes the whole run: the first employee's rows and
// marks are those the run found.
TEST_F(ExecucaoProvisoes, AFailureLeavesTheDatabaseAsItWas) {
    InsereOutro(2);
    ProvisionaMeses(banco, 2);
    FolhaDe(2, "2024-03-01");
    InsereFolhaMensal(banco, "2024-03-01", 3000.0);
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20240301, 11, 1, &erro)) << erro;
    const std::string antes = LinhasProvisoes(banco);
    const std::string marcas = banco.Texto("SELECT GROUP_CONCAT(DT_CALC_PROVISAO) FROM DADOS_CALC");
    banco.Executa(
        "UPDATE MOVIMENTOS SET VLR_CALC = 900 WHERE I_EVENTOS = 2 AND I_COMPETENCIAS = "
        "'2024-03-01';"
        "CREATE TRIGGER FALHA_ENCARGOS BEFORE INSERT ON PROVISOES_ENCARGOS WHEN "
        "NEW.I_FUNCIONARIOS = 2 BEGIN SELECT RAISE(ABORT, 'encargos recusados'); END;");
    caixas.caixas.clear();
    EXPECT_EQ(0, Provisiona(banco, 20240301, 11, 1, &erro));
    EXPECT_NE(std::string::npos, erro.find("encargos recusados")) << erro;
    EXPECT_EQ(antes, LinhasProvisoes(banco));
    EXPECT_EQ(marcas, banco.Texto("SELECT GROUP_CONCAT(DT_CALC_PROVISAO) FROM DADOS_CALC"));
    EXPECT_EQ(2, banco.Numero("SELECT COUNT(*) FROM PROVISOES WHERE I_FUNCIONARIOS = 2 AND "
                              "I_COMPETENCIAS = '2024-03-01'"));
}

// A closed kind is neither deleted nor computed again; with both kinds closed the employee is
// not taken at all.
TEST_F(ExecucaoProvisoes, ClosedProvisionsAreRespected) {
    ProvisionaMeses(banco, 3);
    auto linhasDoTipo = [&](int tipo) {
        return banco.Texto(
            "SELECT GROUP_CONCAT(L, ';') FROM (SELECT SUBTIPO_CALCULO || ' ' || TIPO_PROVISAO || "
            "' ' || VLR_PROVISAO AS L FROM PROVISOES_VALORES WHERE I_COMPETENCIAS = '2024-03-01' "
            "AND TIPO_CALCULO = " +
            std::to_string(tipo) + " ORDER BY L)");
    };
    const std::string decimo = linhasDoTipo(2), ferias = linhasDoTipo(1);
    banco.Executa(
        "UPDATE PROVISOES SET DT_FECHAMENTO = '2024-04-05' WHERE I_COMPETENCIAS = "
        "'2024-03-01' AND TIPO_CALCULO = 2;"
        "UPDATE MOVIMENTOS SET VLR_CALC = 900 WHERE I_EVENTOS = 2 AND I_COMPETENCIAS = "
        "'2024-03-01'");
    std::string erro;
    ASSERT_EQ(1, Provisiona(banco, 20240301, 11, 1, &erro)) << erro;
    EXPECT_EQ(decimo, linhasDoTipo(2));
    EXPECT_NE(ferias, linhasDoTipo(1));
    // Both closed: the employee is left out, his calculation not marked again.
    banco.Executa(
        "UPDATE PROVISOES SET DT_FECHAMENTO = '2024-04-05' WHERE I_COMPETENCIAS = "
        "'2024-03-01'; UPDATE DADOS_CALC SET DT_CALC_PROVISAO = NULL");
    const std::string todas = LinhasProvisoes(banco);
    ASSERT_EQ(1, Provisiona(banco, 20240301, 11, 1, &erro)) << erro;
    EXPECT_EQ(todas, LinhasProvisoes(banco));
    EXPECT_EQ(0,
              banco.Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE DT_CALC_PROVISAO IS NOT NULL"));
}

// The provisions of the employees that already have provisions in the competence: the
// others are left without any.
TEST_F(ExecucaoProvisoes, TheRunOfTheEmployeesWithProvisionsLeavesTheOthersOut) {
    InsereOutro(2);
    InsereFolhaMensal(banco, "2024-03-01", 3000.0);
    FolhaDe(2, "2024-03-01");
    banco.Executa(
        "INSERT INTO PROVISOES (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
        "TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, OPTANTE_FGTS, PREV_FEDERAL, "
        "PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC, DECIMO_TERCEIRO, SALARIO, "
        "PERC_PREVFED, PERC_ASSIST, PERC_PMUN, PERC_PREVEST, PERC_FGTS, PERC_FFINANC, "
        "PERC_1_3_FERIAS) VALUES (1, 1, '2024-03-01', 2, 42, 1, 'S', 'S', 'N', 'N', "
        "'N', 'N', 'S', 3000, 27.8, 0, 0, 0, 8, 0, 33.3333)");
    ASSERT_TRUE(banco.Conecta());
    ContextoCalculo ctx;
    OpcoesContexto o;
    o.entidade = 1;
    o.competencia = 20240301;
    o.tipoProc = 11;
    o.codProc = 1;
    o.loteProc = 1;
    o.dtPagto = 20240305;
    ASSERT_TRUE(CriaCalculoProvisao(&ctx, o));
    EXPECT_EQ(1, ExecutaProvisoes(&ctx, 20240301, 11, 1, MODO_PROV_EXISTENTES));
    DestroiCalculo(&ctx);
    DesconectaBanco();
    EXPECT_EQ(2, banco.Numero("SELECT COUNT(*) FROM PROVISOES WHERE I_FUNCIONARIOS = 1 AND "
                              "I_TIPOS_PROC = 11"));
    EXPECT_EQ(0, banco.Numero("SELECT COUNT(*) FROM PROVISOES WHERE I_FUNCIONARIOS = 2"));
}

// A kind whose provisions are locked is kept as it was; the other is computed again: vacation
// by a row of a period closed by the processing or by its closed header, the 13th salary by a
// payment of it in another processing of the year (not a vacation's or an advance's).
TEST_F(ExecucaoProvisoes, LockedKindsAreKeptTheOthersComputedAgain) {
    struct Caso {
        const char *nome, *sql;
        bool feriasMantidas, decimoMantido;
    } casos[] = {
        {"nothing locked", "", false, false},
        {"a period closed by the processing",
         "INSERT INTO PERIODOS_CALCULO_FECHA VALUES (1, 1, 1, 11, '2024-03-01', 1)", true, false},
        {"the vacation header closed",
         "UPDATE PROVISOES SET DT_FECHAMENTO = '2024-04-05' WHERE I_COMPETENCIAS = '2024-03-01' "
         "AND TIPO_CALCULO = 1",
         true, false},
        {"the 13th salary paid in February",
         "INSERT INTO MOVIMENTOS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, "
         "I_FUNCIONARIOS, I_EVENTOS, VLR_INF, VLR_CALC, TIPO_PD, COMPOE_LIQ, CLASSIF_EVENTO, "
         "MOV_RESC) VALUES (1, 11, '2024-02-01', 1, 1, 21, 0, 500, 'P', 'S', 21, 'N')",
         false, true},
        {"paid in a vacation processing",
         "INSERT INTO MOVIMENTOS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, "
         "I_FUNCIONARIOS, I_EVENTOS, VLR_INF, VLR_CALC, TIPO_PD, COMPOE_LIQ, CLASSIF_EVENTO, "
         "MOV_RESC) VALUES (1, 80, '2024-02-01', 1, 1, 21, 0, 500, 'P', 'S', 21, 'N')",
         false, false},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        InsereCenarioProvisoes(b);
        ProvisionaMeses(b, 3);
        auto linhas = [&](int tipo) {
            return b.Texto(
                "SELECT GROUP_CONCAT(L, ';') FROM (SELECT SUBTIPO_CALCULO || ' ' || "
                "TIPO_PROVISAO || ' ' || VLR_PROVISAO AS L FROM PROVISOES_VALORES WHERE "
                "I_COMPETENCIAS = '2024-03-01' AND TIPO_CALCULO = " +
                std::to_string(tipo) + " ORDER BY L)");
        };
        const std::string ferias = linhas(1), decimo = linhas(2);
        b.Executa(c.sql);
        b.Executa(
            "UPDATE MOVIMENTOS SET VLR_CALC = 900 WHERE I_EVENTOS = 2 AND I_COMPETENCIAS = "
            "'2024-03-01'");
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_EQ(c.feriasMantidas, ferias == linhas(1)) << c.nome;
        EXPECT_EQ(c.decimoMantido, decimo == linhas(2)) << c.nome;
    }
}

// A recalculation deletes both kinds' headers of the month with their rows, however the two
// headers lie in the table (the 13th salary's written right before the vacation's, the other
// way round, apart with another header between, beyond an int), and nothing else: the rows
// are those of a run whose month was deleted by hand first.
TEST_F(ExecucaoProvisoes, TheRecalculationDeletesBothHeadersWhereverTheyLie) {
    const char *const kMarco13 = "I_COMPETENCIAS = '2024-03-01' AND TIPO_CALCULO = 2";
    const char *const kMarcoFerias = "I_COMPETENCIAS = '2024-03-01' AND TIPO_CALCULO = 1";
    struct Caso {
        const char *nome;
        std::string sql;
    } casos[] = {
        {"as written", ""},
        {"the vacation's first", std::string("UPDATE PROVISOES SET ROWID = 100000 WHERE ") +
                                     kMarco13 + "; UPDATE PROVISOES SET ROWID = 100000 - 1 WHERE " +
                                     kMarcoFerias},
        {"apart, February's between",
         std::string("UPDATE PROVISOES SET ROWID = 100000 WHERE ") + kMarco13 +
             "; UPDATE PROVISOES SET ROWID = 100000 + 1 WHERE I_COMPETENCIAS = '2024-02-01' AND "
             "TIPO_CALCULO = 1; UPDATE PROVISOES SET ROWID = 100000 + 2 WHERE " +
             kMarcoFerias},
        {"beyond an int", std::string("UPDATE PROVISOES SET ROWID = 4294967297 WHERE ") +
                              kMarcoFerias + "; UPDATE PROVISOES SET ROWID = 4294967296 WHERE " +
                              kMarco13},
    };
    auto prepara = [](BancoTeste &b) {
        InsereCenarioProvisoes(b);
        ProvisionaMeses(b, 3);
        b.Executa(
            "UPDATE MOVIMENTOS SET VLR_CALC = 600 WHERE I_EVENTOS = 2 AND I_COMPETENCIAS = "
            "'2024-03-01'");
    };
    std::string erro;
    BancoTeste ref;
    prepara(ref);
    ref.Executa("DELETE FROM PROVISOES WHERE I_COMPETENCIAS = '2024-03-01'");
    ASSERT_EQ(1, Provisiona(ref, 20240301, 11, 1, &erro)) << erro;
    const std::string esperadas = LinhasProvisoes(ref);
    for (const Caso &c : casos) {
        BancoTeste b;
        prepara(b);
        b.Executa(c.sql);
        const std::string antes = LinhasProvisoes(b);
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_NE(antes, LinhasProvisoes(b)) << c.nome;
        EXPECT_EQ(esperadas, LinhasProvisoes(b)) << c.nome;
    }
}

// A recalculation finds each employee's rows of the processing whatever the employee before
// him had: one employee's rows deleted by hand, his month is computed again like the others'.
TEST_F(ExecucaoProvisoes, EachEmployeesRowsAreFoundWhateverTheOneBeforeHad) {
    struct Caso {
        const char *nome, *sql;
    } casos[] = {
        {"nothing of the first", "DELETE FROM PROVISOES WHERE I_FUNCIONARIOS = 1"},
        {"nothing of the second", "DELETE FROM PROVISOES WHERE I_FUNCIONARIOS = 2"},
        {"nothing of the last", "DELETE FROM PROVISOES WHERE I_FUNCIONARIOS = 3"},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        ReiniciaEstadoProcesso();
        InsereCenarioProvisoes(b);
        InsereFolhaMensal(b, "2024-03-01", 3000.0);
        for (int codigo : {2, 3}) {
            FuncionarioTeste f;
            f.codigo = codigo;
            f.dtAdmissao = "2023-07-10";
            InsereFuncionario(b, f);
            b.Executa(
                "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
                "I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (1, 11, '2024-03-01', 1, " +
                std::to_string(codigo) + ")");
        }
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
        const std::string antes = LinhasProvisoes(b);
        ASSERT_EQ(3, b.Numero("SELECT COUNT(DISTINCT I_FUNCIONARIOS) FROM PROVISOES")) << c.nome;
        b.Executa(c.sql);
        ASSERT_EQ(1, Provisiona(b, 20240301, 11, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_EQ(antes, LinhasProvisoes(b)) << c.nome;
    }
}
