// The purges of earlier results: by process type and batch, the HOMOLOGNET results, the
// monthly payroll of a vacation month and the person-wide purge of a vacation.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "fixture_funcionarios.h"
#include "results/cabecalhos_ausentes.h"
#include "results/exclusao_resultados.h"
#include "results/valores_sql.h"

#include <gtest/gtest.h>

namespace {

class Exclusao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseResultados(banco, {1, 2});
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // Rows added on the fixture's connection after the session opened, before the session
    // writes: the session's next transaction sees them.
    void Acrescenta(const std::string &sql) {
        banco.Executa(sql);
        ExecutaRollback();
    }
    // A header of employee func, competence 2024-03 unless given.
    void Cabecalho(int tipo, int proc, int func, const char *lote = "NULL",
                   const char *cpt = "2024-03-01") {
        ASSERT_EQ(1, SqlExecuta((std::string("INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC,"
                                             " I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS,"
                                             " I_PROCESSAMENTOS_LOTES) VALUES (1, ") +
                                 std::to_string(tipo) + ", '" + cpt + "', " + std::to_string(proc) +
                                 ", " + std::to_string(func) + ", " + lote + ")")
                                    .c_str()));
    }
    std::vector<std::string> Cabecalhos() {
        return Linhas(
            "SELECT I_TIPOS_PROC, I_PROCESSAMENTOS, I_FUNCIONARIOS,"
            " IFNULL(I_PROCESSAMENTOS_LOTES, '-'), I_COMPETENCIAS FROM DADOS_CALC"
            " ORDER BY 3, 1, 2, 5");
    }
    BancoTeste banco;
    CapturaCaixas caixas;
};

TEST_F(Exclusao, TheHeaderOfTheProcessTypeAndBatch) {
    struct Caso {
        const char *nome;
        int tipo, proc, lote;
        std::vector<std::string> restam;
    };
    const std::string m1 = "11,1,1,1,2024-03-01", c1 = "42,1,1,-,2024-03-01",
                      c2 = "42,2,1,-,2024-03-01", outro = "11,1,2,1,2024-03-01";
    const Caso casos[] = {
        {"monthly, its batch", 11, 1, 1, {c1, c2, outro}},
        {"monthly, another batch", 11, 1, 2, {m1, c1, c2, outro}},
        {"complementary, batch ignored", 42, 1, 7, {m1, c2, outro}},
        {"another processing", 42, 3, 0, {m1, c1, c2, outro}},
    };
    for (const Caso &k : casos) {
        ASSERT_EQ(1, OkOuSemLinha(SqlExecuta("DELETE FROM DADOS_CALC")));
        Cabecalho(11, 1, 1, "1");
        Cabecalho(42, 1, 1);
        Cabecalho(42, 2, 1);
        Cabecalho(11, 1, 2, "1");
        ContextoResultados c;
        CriaRun(c, 1, RunTeste{k.tipo, k.proc, k.lote});
        EXPECT_EQ(1, ExcluiDadosCalcFunc(c.get(), k.tipo, k.proc, k.lote)) << k.nome;
        EXPECT_EQ(k.restam, Cabecalhos()) << k.nome;
    }
}

TEST_F(Exclusao, AMonthlyHeaderWithoutBatchIsNotTheMonthlyRunsOne) {
    Cabecalho(11, 1, 1);
    ContextoResultados c;
    CriaRun(c, 1, RunTeste{TIPO_PROC_MENSAL, 1, 1});
    EXPECT_EQ(1, ExcluiDadosCalcFunc(c.get(), 11, 1, 1));
    EXPECT_EQ(1u, Cabecalhos().size());
}

TEST_F(Exclusao, AFirstCalculationFindsNothingAndSucceeds) {
    ContextoResultados c;
    CriaRun(c, 1, RunTeste{TIPO_PROC_COMPLEMENTAR, 2, 0});
    EXPECT_EQ(1, ExcluiDadosCalcFunc(c.get(), 42, 2, 0));
    EXPECT_EQ(1, ExcluiDadosCalc(c.get(), 42, 2, 0, 2));
    EXPECT_TRUE(caixas.caixas.empty());
}

// The purge is left out only where the run's processing can hold no header of the employee:
// an employee saved twice in the run has his first header purged, and a header written by a
// loop started inside the run (a nested run) is purged too.
TEST_F(Exclusao, APurgeIsLeftOutOnlyWhereTheRunsProcessingHoldsNoHeaderOfTheEmployee) {
    ContextoResultados c;
    CriaRun(c, 1, RunTeste{TIPO_PROC_MENSAL, 1, 1});
    DefineCalculo(c.get(), {{1, 0.0, 100.0}}, 100.0, 0.0);
    ASSERT_EQ(1, SalvaFuncionario(c.get()));
    ASSERT_EQ(1, SalvaFuncionario(c.get()));  // his header of this run is purged first
    EXPECT_EQ(std::vector<std::string>({"11,1,1,1,2024-03-01"}), Cabecalhos());
    EXPECT_EQ("1", LinhaUnica("SELECT COUNT(*) FROM MOVIMENTOS"));

    c->stFun->i_funcionarios = 2;
    ContaLacoIniciado();
    Cabecalho(11, 1, 2, "1");  // as a loop started inside the run writes it
    ASSERT_EQ(1, ExcluiDadosCalcFunc(c.get(), 11, 1, 1));
    EXPECT_EQ(std::vector<std::string>({"11,1,1,1,2024-03-01"}), Cabecalhos());
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(Exclusao, BatchZeroIsResolvedBeforeThePurge) {
    Acrescenta(
        "INSERT INTO PROCESSAMENTOS_LOTES VALUES (1, '2024-03-01', 2, 'Mensal'),"
        " (1, '2024-03-01', 5, 'Extra')");
    Cabecalho(11, 1, 1, "2");
    ContextoResultados c;
    CriaRun(c, 1);  // batch 0
    EXPECT_EQ(1, ExcluiDadosCalcFunc(c.get(), 11, 1, 0));
    EXPECT_EQ(2, c->loteProc);
    EXPECT_TRUE(Cabecalhos().empty());
}

TEST_F(Exclusao, TheHomolognetResultsOfTheCompetenceGoFirst) {
    // HOMOLOGNET movements of two processings of the competence with their dependants, one
    // of another competence and one of another employee
    struct Linha {
        int tipo, proc, func;
        const char *cpt;
    };
    const Linha linhas[] = {{11, 1, 1, "2024-03-01"},
                            {80, 2, 1, "2024-03-01"},
                            {11, 1, 1, "2024-02-01"},
                            {11, 1, 2, "2024-03-01"}};
    for (const Linha &l : linhas) {
        std::string chave = "1, " + std::to_string(l.tipo) + ", '" + l.cpt + "', " +
                            std::to_string(l.proc) + ", " + std::to_string(l.func);
        Acrescenta("INSERT INTO MOVIMENTOS_RESC_HOMOLOGNET VALUES (" + chave +
                   ", 4, 0, 10, 'P', 'S', 1, 'S');"
                   "INSERT INTO BASES_CALC_RESC_HOMOLOGNET VALUES (" +
                   chave +
                   ", 1, 1, 4, 10, NULL);"
                   "INSERT INTO MOVIMENTOS_PERIODOS_FERIAS_RESC_HOMOLOGNET VALUES (" +
                   chave +
                   ", 4, 2, 0, 10);"
                   "INSERT INTO MEDIASVANT_MOV_RESC_HOMOLOGNET VALUES (" +
                   chave +
                   ", 4, 5, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', NULL, NULL);"
                   "INSERT INTO FUNC_PLANOS_SAUDE_DESP_CALC_RESC VALUES (1, 1, " +
                   std::to_string(l.func) + ", 1, 'T', '2024-01-01', " + std::to_string(l.tipo) +
                   ", '" + l.cpt + "', " + std::to_string(l.proc) + ", 4)");
    }
    Cabecalho(11, 1, 1, "1");
    ContextoResultados c;
    CriaRun(c, 1, RunTeste{TIPO_PROC_MENSAL, 1, 1});
    c->homolognet = 1;
    EXPECT_EQ(1, ExcluiDadosCalcFunc(c.get(), 11, 1, 1));
    EXPECT_TRUE(Cabecalhos().empty());
    for (const char *t : {"MOVIMENTOS_RESC_HOMOLOGNET", "BASES_CALC_RESC_HOMOLOGNET",
                          "MOVIMENTOS_PERIODOS_FERIAS_RESC_HOMOLOGNET",
                          "MEDIASVANT_MOV_RESC_HOMOLOGNET", "FUNC_PLANOS_SAUDE_DESP_CALC_RESC"})
        EXPECT_EQ(std::vector<std::string>({"1,2024-02-01", "2,2024-03-01"}),
                  Linhas(std::string("SELECT I_FUNCIONARIOS, I_COMPETENCIAS FROM ") + t +
                         " ORDER BY 1, 2"))
            << t;
}

TEST_F(Exclusao, AFailingHomolognetDeleteKeepsTheHeader) {
    Acrescenta(
        "INSERT INTO MOVIMENTOS_RESC_HOMOLOGNET VALUES (1, 11, '2024-03-01', 1, 1, 4,"
        " 0, 10, 'P', 'S', 1, 'S')");
    Cabecalho(11, 1, 1, "1");
    ASSERT_EQ(1,
              SqlExecuta("CREATE TEMP TRIGGER RECUSA BEFORE DELETE ON"
                         " MOVIMENTOS_RESC_HOMOLOGNET BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    ContextoResultados c;
    CriaRun(c, 1, RunTeste{TIPO_PROC_MENSAL, 1, 1});
    c->homolognet = 1;
    EXPECT_EQ(0, ExcluiDadosCalcFunc(c.get(), 11, 1, 1));
    EXPECT_EQ(1u, Cabecalhos().size());
    EXPECT_FALSE(caixas.caixas.empty());
}

TEST_F(Exclusao, TheMonthlyPayrollOfAVacationMonthWhateverItsBatch) {
    Cabecalho(11, 1, 1, "4");
    Cabecalho(11, 2, 1, "4");
    Cabecalho(42, 1, 1);
    Cabecalho(11, 1, 1, "1", "2024-04-01");
    Cabecalho(11, 1, 2, "4");
    ContextoResultados c;
    CriaRun(c, 2);
    EXPECT_EQ(1, ExcluiFolhaMensalFerias(c.get(), 1));
    EXPECT_EQ(std::vector<std::string>({"11,1,1,1,2024-04-01", "11,2,1,4,2024-03-01",
                                        "42,1,1,-,2024-03-01", "11,1,2,4,2024-03-01"}),
              Cabecalhos());
    EXPECT_EQ(1, ExcluiFolhaMensalFerias(c.get(), 1));  // nothing left to delete
}

class ExclusaoPessoa : public Exclusao {
protected:
    void SetUp() override {
        Exclusao::SetUp();
        // contracts of person 1: 1 (the vacation's), 3 (federal regime), 4 (own regime since
        // March), 5 (a beneficiary), 6 (federal regime, a termination in March); 2 is another
        // person
        for (int cod : {3, 4, 5, 6}) {
            FuncionarioTeste f;
            f.codigo = cod;
            f.pessoa = 1;
            if (cod == 5) f.tipoFunc = 'B';
            InsereFuncionario(banco, f);
        }
        InsereHistFuncionario(4, "2024-03-10 00:00:00.000", 'N');
        banco.Executa(
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
            " I_MOTIVOS_RESC, DT_RESCISAO) VALUES (1, 6, 1, 1, '2024-03-20');"
            "INSERT INTO RESCISOES_PROC VALUES (1, 6, 1, 11, '2024-03-01', 1, 'N')");
        ExecutaRollback();  // the session's next transaction sees the rows above
        for (int cod : {1, 2, 3, 4, 5, 6}) Cabecalho(11, 1, cod, "1");
        Cabecalho(42, 1, 1);
        Cabecalho(42, 2, 3);
        Cabecalho(42, 1, 6);
        Cabecalho(80, 1, 1);
        Cabecalho(11, 1, 3, "1", "2024-04-01");
    }
    void InsereHistFuncionario(int cod, const char *quando, char prevFederal) {
        banco.Executa(std::string("INSERT INTO HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS,"
                                  " DT_ALTERACOES, OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL,"
                                  " PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC,"
                                  " FORMA_PAGTO, I_VINCULOS, I_GRUPOS, I_CONFIG_ORGAN,"
                                  " I_ORGANOGRAMAS, OCORRENCIA_SEFIP) VALUES (1, ") +
                      std::to_string(cod) + ", '" + quando + "', 'S', 'M', '" + prevFederal +
                      "', 'S', 'N', 'N', 'N', 'C', 1, 1, 1, '0101', 0)");
    }
};

TEST_F(ExclusaoPessoa, WithoutTheMultipleContractsOptionNothingIsDeleted) {
    std::vector<std::string> antes = Cabecalhos();
    ContextoResultados c;
    CriaRun(c, 1);
    ASSERT_EQ(0, c->stOpcoes->multVinculos);  // a context whose options were never loaded
    EXPECT_EQ(1, ExcluiFolhasPessoaFerias(c.get(), 1));
    c->stOpcoes.reset();
    EXPECT_EQ(1, ExcluiFolhasPessoaFerias(c.get(), 1));
    EXPECT_EQ(antes, Cabecalhos());
}

TEST_F(ExclusaoPessoa, ThePersonsFederalRegimeContractsOfTheCompetence) {
    ContextoResultados c;
    CriaRun(c, 1);
    c->stOpcoes->multVinculos = 1;
    EXPECT_EQ(1, ExcluiFolhasPessoaFerias(c.get(), 1));
    EXPECT_EQ(std::vector<std::string>({"80,1,1,-,2024-03-01", "11,1,2,1,2024-03-01",
                                        "11,1,3,1,2024-04-01", "11,1,4,1,2024-03-01",
                                        "11,1,5,1,2024-03-01", "11,1,6,1,2024-03-01"}),
              Cabecalhos());
    EXPECT_TRUE(caixas.caixas.empty());
}

}  // namespace
