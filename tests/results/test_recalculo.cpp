// Saving an employee and saving him again in the same processing: the purge and the writers
// together, inside the employee's savepoint; and the delete cascade of the calculation header.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "results/cabecalhos.h"
#include "results/exclusao_resultados.h"

#include <gtest/gtest.h>

namespace {

const char kCabecalhos[] =
    "SELECT I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, VLR_PROVENTOS,"
    " VLR_DESCONTOS, DT_PAGTO, I_PROCESSAMENTOS_LOTES, PROVISIONADO, ORDEM_CALCULO"
    " FROM DADOS_CALC ORDER BY 1, 2, 3, 4";
const char kMovimentos[] =
    "SELECT I_TIPOS_PROC, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, VLR_INF, VLR_CALC,"
    " TIPO_PD, COMPOE_LIQ, CLASSIF_EVENTO, MOV_RESC FROM MOVIMENTOS ORDER BY 1, 2, 3, 4";
const char kProcessamentos[] =
    "SELECT I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, DT_PAGTO, SIMULADO,"
    " PAGAMENTO_ANTERIOR FROM PROCESSAMENTOS ORDER BY 1, 2, 3";
const char kLotes[] =
    "SELECT I_COMPETENCIAS, I_PROCESSAMENTOS_LOTES, DESCRICAO FROM PROCESSAMENTOS_LOTES";
const char kMarcas[] =
    "SELECT 'gfip', I_FUNCIONARIOS, I_PROCESSAMENTOS FROM MODALIDADES_GFIP UNION ALL"
    " SELECT 'caixa', I_FUNCIONARIOS, I_PROCESSAMENTOS FROM FOLHAS_COMPOSICAO_IRRF_CAIXA"
    " ORDER BY 1, 2, 3";

class Recalculo : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseResultados(banco, {1, 2});
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    // A monthly run started with batch 0 that saves employee 1, marks him for the GFIP and
    // links a processing composed by the cash regime, as the bases and the cash-regime
    // writers would; then employee 2 of the same run.
    void PrimeiraExecucao() {
        ContextoResultados c;
        CriaRun(c, 1);
        DefineCalculo(c.get(), {{1, 30, 1000.0}, {2, 0, 80.0, 'S'}, {3, 0, 50.5}}, 1050.5, 80.0);
        ASSERT_EQ(1, SalvaFuncionario(c.get()));
        ASSERT_EQ(1, GravaModalidadeGfip(c.get(), 11, 1));
        ASSERT_EQ(1, SqlExecuta("INSERT INTO FOLHAS_COMPOSICAO_IRRF_CAIXA VALUES (1, 11,"
                                " '2024-03-01', 1, 1, 11, '2024-02-01', 1, 1)"));
        c->stFun->i_funcionarios = 2;
        ASSERT_EQ(1, SalvaFuncionario(c.get()));
    }

    BancoTeste banco;
    CapturaCaixas caixas;
};

TEST_F(Recalculo, ASecondRunReplacesTheHeadersAndMovementsExactly) {
    PrimeiraExecucao();
    std::vector<std::string> cabecalhos = Linhas(kCabecalhos), movimentos = Linhas(kMovimentos);
    ASSERT_EQ(2u, cabecalhos.size());
    EXPECT_EQ("11,2024-03-01,1,1,1050.5,80.0,2024-04-05,1,NULL,0", cabecalhos[0]);
    ASSERT_EQ(6u, movimentos.size());
    EXPECT_EQ("11,1,1,2,0.0,80.0,D,S,8,S", movimentos[1]);

    // the same processing again, started with batch 0 once more
    ContextoResultados c;
    CriaRun(c, 1);
    DefineCalculo(c.get(), {{1, 30, 1000.0}, {2, 0, 80.0, 'S'}, {3, 0, 50.5}}, 1050.5, 80.0);
    ASSERT_EQ(1, SalvaFuncionario(c.get()));
    EXPECT_EQ(1, c->loteProc);
    c->stFun->i_funcionarios = 2;
    ASSERT_EQ(1, SalvaFuncionario(c.get()));

    EXPECT_EQ(cabecalhos, Linhas(kCabecalhos));
    EXPECT_EQ(movimentos, Linhas(kMovimentos));
    EXPECT_EQ(std::vector<std::string>({"11,2024-03-01,1,2024-04-05,N,N"}),
              Linhas(kProcessamentos));
    EXPECT_EQ(std::vector<std::string>({"2024-03-01,1,Mensal"}), Linhas(kLotes));
    // the marker and the link of the first calculation went with its header
    EXPECT_TRUE(Linhas(kMarcas).empty());
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(Recalculo, AnEventWithoutValueNowLeavesNoMovement) {
    PrimeiraExecucao();
    ContextoResultados c;
    CriaRun(c, 1);
    DefineCalculo(c.get(), {{1, 30, 1200.0}, {2, 0, 80.0}, {3, 0, 50.5}}, 1200.0, 0.0);
    c->eveComValor[2] = c->eveComValor[3] = 0;  // cleared by finalising
    ASSERT_EQ(1, SalvaFuncionario(c.get()));
    EXPECT_EQ(std::vector<std::string>({"1,1,1200.0", "2,1,1000.0", "2,2,80.0", "2,3,50.5"}),
              Linhas("SELECT I_FUNCIONARIOS, I_EVENTOS, VLR_CALC FROM MOVIMENTOS ORDER BY 1, 2"));
    EXPECT_EQ(std::vector<std::string>({"1,1200.0,0.0", "2,1050.5,80.0"}),
              Linhas("SELECT I_FUNCIONARIOS, VLR_PROVENTOS, VLR_DESCONTOS FROM DADOS_CALC"
                     " ORDER BY 1"));
}

TEST_F(Recalculo, AFailingInsertLeavesTheEarlierResultsAsTheyWere) {
    PrimeiraExecucao();
    std::vector<std::string> cabecalhos = Linhas(kCabecalhos), movimentos = Linhas(kMovimentos);
    std::vector<std::string> marcas = Linhas(kMarcas);
    ContextoResultados c;
    CriaRun(c, 1);
    // the same event twice in the run list: its second movement breaks the key
    DefineCalculo(c.get(), {{1, 30, 1000.0}, {4, 0, 10.0}, {1, 30, 1000.0}}, 1010.0, 0.0);
    EXPECT_EQ(0, SalvaFuncionario(c.get()));
    EXPECT_EQ(cabecalhos, Linhas(kCabecalhos));
    EXPECT_EQ(movimentos, Linhas(kMovimentos));
    EXPECT_EQ(marcas, Linhas(kMarcas));
    EXPECT_FALSE(caixas.caixas.empty());  // the failure was reported
    EXPECT_NE(std::string::npos, std::string(gMsgUltErro).find("MOVIMENTOS")) << gMsgUltErro;
}

// One row per table that hangs on a calculation header, for a given key.
struct Dependente {
    const char *tabela;
    const char *valores;  // after the run key and the employee
};
const Dependente kDependentes[] = {
    {"MOVIMENTOS", "1, 0, 10, 'P', 'S', 1, 'N'"},
    {"MOVIMENTOS_PERIODOS_FERIAS", "1, 3, 0, 10"},
    {"BASES_CALC", "11, 1, 1, 10, NULL"},
    {"BASES_CALC_PERIODOS_FERIAS", "11, 1, 3, 10"},
    {"MEDIASVANT_MOV", "5, 1, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', NULL, NULL, 0"},
    {"MEDIASVANT_MOV_BASES", "5, 1, 11, '2024-02-01', 1, 1, 10"},
    {"MODALIDADES_GFIP", ""},
    {"FOLHAS_COMPOSICAO_IRRF_CAIXA", "11, '2024-02-01', 1, 1"},
};

TEST_F(Recalculo, DeletingAHeaderRemovesEveryRowThatHangsOnIt) {
    struct Chave {
        int tipo, proc, func;
        const char *cpt;
    };
    const Chave chaves[] = {{11, 1, 1, "2024-03-01"},   // the header deleted
                            {11, 1, 2, "2024-03-01"},   // another employee
                            {11, 2, 1, "2024-03-01"},   // another processing
                            {42, 1, 1, "2024-03-01"},   // another process type
                            {11, 1, 1, "2024-02-01"}};  // another competence
    // the vacation that the FERIAS_PROC links name
    for (int func : {1, 2}) {
        std::string f = std::to_string(func);
        ASSERT_EQ(1, SqlExecuta(("INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS,"
                                 " DT_AQUIS_INI, DT_AQUIS_FIN) VALUES (1, " +
                                 f + ", 1, '2023-01-01', '2023-12-31')")
                                    .c_str()));
        ASSERT_EQ(1, SqlExecuta(("INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS,"
                                 " I_PERIODOS, DT_GOZO_INI, DT_GOZO_FIN) VALUES (1, " +
                                 f + ", 1, 1, '2024-03-01', '2024-03-30')")
                                    .c_str()));
    }
    for (const Chave &k : chaves) {
        std::string chave = "1, " + std::to_string(k.tipo) + ", '" + k.cpt + "', " +
                            std::to_string(k.proc) + ", " + std::to_string(k.func);
        ASSERT_EQ(1, SqlExecuta(("INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC,"
                                 " I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (" +
                                 chave + ")")
                                    .c_str()));
        for (const Dependente &d : kDependentes)
            ASSERT_EQ(1, SqlExecuta((std::string("INSERT INTO ") + d.tabela + " VALUES (" + chave +
                                     (*d.valores ? ", " : "") + d.valores + ")")
                                        .c_str()))
                << d.tabela;
        ASSERT_EQ(1, SqlExecuta(("INSERT INTO FUNC_PLANOS_SAUDE_DESP_CALC VALUES (1, 1, " +
                                 std::to_string(k.func) + ", 1, 'T', '2024-01-01', " +
                                 std::to_string(k.tipo) + ", '" + k.cpt + "', " +
                                 std::to_string(k.proc) + ", 1)")
                                    .c_str()));
        ASSERT_EQ(1, SqlExecuta(("INSERT INTO FERIAS_PROC VALUES (1, " + std::to_string(k.func) +
                                 ", 1, " + std::to_string(k.tipo) + ", '" + k.cpt + "', " +
                                 std::to_string(k.proc) + ", 1)")
                                    .c_str()));
    }
    ContextoResultados c;
    CriaRun(c, 1, RunTeste{TIPO_PROC_MENSAL, 1, 3});
    ASSERT_EQ(
        1, SqlExecuta("UPDATE DADOS_CALC SET I_PROCESSAMENTOS_LOTES = 3 WHERE I_TIPOS_PROC = 11"));
    ASSERT_EQ(1, ExcluiDadosCalcFunc(c.get(), 11, 1, 3));

    std::vector<std::string> tabelas = {"DADOS_CALC", "FUNC_PLANOS_SAUDE_DESP_CALC", "FERIAS_PROC"};
    for (const Dependente &d : kDependentes) tabelas.push_back(d.tabela);
    for (const std::string &t : tabelas)
        EXPECT_EQ(std::vector<std::string>({"1,2024-02-01,1,11", "1,2024-03-01,1,42",
                                            "1,2024-03-01,2,11", "2,2024-03-01,1,11"}),
                  Linhas("SELECT I_FUNCIONARIOS, I_COMPETENCIAS, I_PROCESSAMENTOS, I_TIPOS_PROC"
                         " FROM " +
                         t + " ORDER BY 1, 2, 3, 4"))
            << t;
}

}  // namespace
