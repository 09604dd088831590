// The writers of what the formulas and the averages recorded: averages rows with their
// options and bases, discounted loan and authorisation installments (released by a purge),
// health-plan expenses, vacation-period movements, the eSocial dependants and the cash-regime
// composition.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "results/gravacao.h"

#include <gtest/gtest.h>

namespace {

class GravaFormulas : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseResultados(banco, {1});
        banco.Executa(
            "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (900, 'BANCO'), (901, 'PLANO');"
            "INSERT INTO EMPRESTIMOS VALUES (1, 1, 1, 900), (1, 1, 2, 900);"
            "INSERT INTO EMPRESTIMOS_PARC (I_ENTIDADES, I_FUNCIONARIOS, I_EMPRESTIMOS,"
            " I_EMPRESTIMOS_PARC, I_COMPETENCIAS, VLR_PARCELA, SITUACAO) VALUES"
            " (1, 1, 1, 3, '2024-03-01', 150, '1'), (1, 1, 2, 1, '2024-03-01', 80, '8'),"
            " (1, 1, 2, 2, '2024-04-01', 80, '1');"
            "INSERT INTO AUTORIZACOES (I_ENTIDADES, I_FUNCIONARIOS, I_AUTORIZACOES) VALUES"
            " (1, 1, 5);"
            "INSERT INTO AUTORIZACOES_PARCELAS (I_ENTIDADES, I_FUNCIONARIOS, I_AUTORIZACOES,"
            " I_COMPETENCIAS, VLR_PARCELA) VALUES (1, 1, 5, '2024-03-01', 40),"
            " (1, 1, 5, '2024-04-01', 40);"
            "INSERT INTO FUNC_PLANOS_SAUDE (I_PESSOAS, I_ENTIDADES, I_FUNCIONARIOS,"
            " I_SEQUENCIAIS, I_PLANOS_SAUDE) VALUES (901, 1, 1, 1, 3);"
            "INSERT INTO FUNC_PLANOS_SAUDE_DESP VALUES (901, 1, 1, 1, '1', '2024-03-01', 210);");
        ASSERT_TRUE(banco.Conecta());
        CriaRun(c, 1);
        DefineCalculo(c.get(), {{3, 0, 300.0}, {4, 0, 0.0}, {7, 0, 55.0}}, 355.0, 0.0);
        c->eveComValor[4] = 0;  // cleared by finalising
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoResultados c;
};

const char kMedias[] =
    "SELECT I_EVENTOS_MEDIAS, I_EVENTOS, VLR_CALC, IFNULL(PERIODO_MEDIA, 'NULL'),"
    " IFNULL(PERIODO, 'NULL'), IFNULL(VALOR, 'NULL'), IFNULL(PROPORCIONAL, 'NULL'),"
    " IFNULL(BUSCAR_BASE, 'NULL'), IFNULL(NUM_MESES, 'NULL'), IFNULL(VLR_PARCIAL, 'NULL'),"
    " ATUALIZAR_VALOR, IFNULL(I_NIVEIS, 'NULL'), IFNULL(VLRREF_ATUALIZACAO, 'NULL'), VLR_INF"
    " FROM MEDIASVANT_MOV ORDER BY 1, 2";
const char kBases[] =
    "SELECT I_EVENTOS_MEDIAS, I_EVENTOS, I_TIPOS_PROC_BASES, I_COMPETENCIAS_BASES,"
    " I_PROCESSAMENTOS_BASES, I_TIPOS_BASES, VLR_BASE FROM MEDIASVANT_MOV_BASES ORDER BY 1, 2";

// The nodes of averages events 3 (percentual), 7 (values) and 4 (cleared by finalising).
void Nos(ContextoCalculo *ctx) {
    ctx->stEve[3]->classifMdv = '4';
    ctx->stEve[7]->classifMdv = '2';
    ctx->stEve[4]->classifMdv = '1';
    ResultadoMedVant p;
    p.eventoMedia = 3;
    p.evento = 5;
    p.vlrRef = 13.3333;
    p.vlrCalc = 399.9;
    p.perMedia = '8';
    p.periodo = '2';
    p.valor = '1';
    p.proporcional = 'N';
    p.buscaBase = '0';
    p.numMeses = 3;
    p.vlrParcial = 13.33;
    p.tipoBase = 11;
    p.bases = {{11, 20240201, 1, 3000.0}, {42, 20240201, 2, 0.5}};
    ResultadoMedVant v;
    v.eventoMedia = 7;
    v.evento = 6;
    v.vlrCalc = 55.0;
    v.atualizarValor = '1';
    v.vlrRefAtualizar = 3000.0;
    ResultadoMedVant v3 = v;
    v3.evento = 8;
    v3.atualizarValor = '3';
    v3.nivel = 9;
    v3.vlrRefAtualizar = 1412.0;
    ResultadoMedVant limpo;
    limpo.eventoMedia = 4;
    limpo.evento = 6;
    limpo.vlrCalc = 10.0;
    ctx->stMedVant = {p, v, v3, limpo};
}

TEST_F(GravaFormulas, AveragesRowsWriteTheOptionsOfTheirClass) {
    Nos(c.get());
    c->stEve[7]->classifMdv = '1';  // an advantage ignores what the node holds
    ResultadoMedVant vantagem = c->stMedVant[1];
    vantagem.eventoMedia = 7;
    vantagem.evento = 9;
    vantagem.atualizarValor = '3';
    c->stMedVant = {c->stMedVant[0], vantagem};
    EXPECT_EQ(1, GravaMediasVant(c.get()));
    EXPECT_EQ(
        std::vector<std::string>({"3,5,399.9,8,2,1,N,NULL,3,13.33,1,NULL,NULL,13.3333",
                                  "7,9,55.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL,0.0"}),
        Linhas(kMedias));
    EXPECT_EQ(
        std::vector<std::string>({"3,5,11,2024-02-01,1,11,3000.0", "3,5,42,2024-02-01,2,11,0.5"}),
        Linhas(kBases));
}

TEST_F(GravaFormulas, AnAverageOfValuesWritesItsCorrectionAndAClearedEventNothing) {
    Nos(c.get());
    c->stMedVant.erase(c->stMedVant.begin());
    EXPECT_EQ(1, GravaMediasVant(c.get()));
    EXPECT_EQ(
        std::vector<std::string>({"7,6,55.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL,0.0",
                                  "7,8,55.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,9,1412.0,0.0"}),
        Linhas(kMedias));
}

TEST_F(GravaFormulas, HomolognetAveragesRowsKeepTheirBasesInTheOrdinaryTable) {
    Nos(c.get());
    c->homolognet = 1;
    EXPECT_EQ(1, GravaMediasVant(c.get()));
    EXPECT_TRUE(Linhas(kMedias).empty());
    EXPECT_EQ(3u, Linhas("SELECT * FROM MEDIASVANT_MOV_RESC_HOMOLOGNET").size());
    EXPECT_EQ(2u, Linhas(kBases).size());
}

const char kParcelas[] =
    "SELECT I_EMPRESTIMOS, I_EMPRESTIMOS_PARC, SITUACAO, IFNULL(I_TIPOS_PROC, 'NULL'),"
    " IFNULL(I_PROCESSAMENTOS, 'NULL'), IFNULL(COMP_DESCTO, 'NULL') FROM EMPRESTIMOS_PARC"
    " ORDER BY 1, 2";

TEST_F(GravaFormulas, LoanInstallmentsAreMarkedOnceAndReleasedByAPurge) {
    c->stEmprestimo = {{1, 3}, {2, 1}, {1, 3}};  // the formula counted the first one twice
    ASSERT_EQ(1, SalvaFuncionario(c.get()));
    const std::vector<std::string> marcadas = {"1,3,3,11,1,2024-03-01", "2,1,7,11,1,2024-03-01",
                                               "2,2,1,NULL,NULL,NULL"};
    EXPECT_EQ(marcadas, Linhas(kParcelas));
    // the same save again: the purge releases them and the marks take them again
    ASSERT_EQ(1, SalvaFuncionario(c.get()));
    EXPECT_EQ(marcadas, Linhas(kParcelas));
    // a purge without a new save leaves them open
    ASSERT_EQ(1, SqlExecuta("DELETE FROM DADOS_CALC"));
    EXPECT_EQ(std::vector<std::string>(
                  {"1,3,1,NULL,NULL,NULL", "2,1,8,NULL,NULL,NULL", "2,2,1,NULL,NULL,NULL"}),
              Linhas(kParcelas));
}

TEST_F(GravaFormulas, AnInstallmentDiscountedElsewhereIsLeftAlone) {
    ASSERT_EQ(1, SqlExecuta("UPDATE EMPRESTIMOS_PARC SET SITUACAO = '3', I_TIPOS_PROC = 42,"
                            " I_PROCESSAMENTOS = 2, COMP_DESCTO = '2024-03-01'"
                            " WHERE I_EMPRESTIMOS = 1"));
    c->stEmprestimo = {{1, 3}};
    ASSERT_EQ(1, SalvaFuncionario(c.get()));
    EXPECT_EQ("1,3,3,42,2,2024-03-01", Linhas(kParcelas)[0]);
}

TEST_F(GravaFormulas, AFailedMarkIsReportedAndTheSaveGoesOn) {
    ASSERT_EQ(1, SqlExecuta("DROP TABLE AUTORIZACOES_PARCELAS"));
    c->stAutorizacao = {{5, "2024-03-01"}};
    const MarcaFalhaSql marca;
    EXPECT_EQ(1, BaixaParcelasAutorizacoes(c.get()));
    EXPECT_FALSE(marca.Falhou());
    EXPECT_EQ(1u, caixas.caixas.size());
}

TEST_F(GravaFormulas, AuthorisationInstallmentsAreMarkedByTheirCompetence) {
    c->stAutorizacao = {{5, "2024-03-01"}};
    ASSERT_EQ(1, SalvaFuncionario(c.get()));
    EXPECT_EQ(
        std::vector<std::string>({"2024-03-01,3,11,1,2024-03-01", "2024-04-01,1,NULL,NULL,NULL"}),
        Linhas("SELECT I_COMPETENCIAS, SITUACAO, IFNULL(I_TIPOS_PROC, 'NULL'),"
               " IFNULL(I_PROCESSAMENTOS, 'NULL'), IFNULL(COMP_DESCTO, 'NULL')"
               " FROM AUTORIZACOES_PARCELAS ORDER BY 1"));
}

TEST_F(GravaFormulas, HealthPlanExpensesOfEventsWithAValueAreWrittenOnce) {
    DespPlanoSaude d{901, 1, '1', "2024-03-01", 3};
    DespPlanoSaude semValor{901, 1, '1', "2024-03-01", 4};
    c->stPlanoSaude = {d, d, semValor};
    ASSERT_EQ(1, SalvaFuncionario(c.get())) << gMsgUltErro;
    EXPECT_EQ(std::vector<std::string>({"901,1,1,1,1,2024-03-01,11,2024-03-01,1,3"}),
              Linhas("SELECT * FROM FUNC_PLANOS_SAUDE_DESP_CALC"));
    c->homolognet = 1;
    EXPECT_EQ(1, GravaDespPlanoSaude(c.get()));
    EXPECT_EQ(1u, Linhas("SELECT * FROM FUNC_PLANOS_SAUDE_DESP_CALC_RESC").size());
}

TEST_F(GravaFormulas, VacationPeriodMovementsReplaceOrAddTheirPeriodRow) {
    c->stFerias->dadfer->ferias = 4;
    c->stFerias->dadfer->periodo = 7;
    ASSERT_EQ(1, GravaMovimentos(c.get()));  // a period row per movement, period 7
    c->stMovPerFer = {{3, 7, 2.0, 120.0}, {3, 8, 1.0, 180.0}, {4, 8, 1.0, 0.0}, {7, 0, 0, 9.0}};
    EXPECT_EQ(1, GravaMovPeriodosFerias(c.get()));
    EXPECT_EQ(std::vector<std::string>({"3,7,2.0,120.0", "3,8,1.0,180.0", "7,7,0.0,55.0"}),
              Linhas("SELECT I_EVENTOS, I_PERIODOS, VLR_INF, VLR_CALC FROM"
                     " MOVIMENTOS_PERIODOS_FERIAS ORDER BY 1, 2"));
}

TEST_F(GravaFormulas, TheEsocialDependantsAreSentOnlyWhenTheRunAsks) {
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (50, 'FILHO');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO, SEXO) VALUES (50, '2015-02-02',"
        " 'M');"
        "INSERT INTO DEPENDENTES VALUES (1, 50, 1, NULL);");
    ASSERT_TRUE(banco.Conecta());
    c->stFun->i_pessoas = 1;
    const char kEsocial[] = "SELECT * FROM DEPENDENTES_ESOCIAL";
    EXPECT_EQ(1, AtualizaDependentesEsocial(c.get()));
    EXPECT_TRUE(Linhas(kEsocial).empty());
    c->stOpcoes->atualizaDep = 1;
    EXPECT_EQ(1, AtualizaDependentesEsocial(c.get()));
    EXPECT_EQ(std::vector<std::string>({"1,50,1,2024-03-01,N"}), Linhas(kEsocial));
    c->stResc->dadres->rescisao = 1;
    c->stResc->dadres->dt_rescisao = 20240320;
    EXPECT_EQ(1, AtualizaDependentesEsocial(c.get()));
    EXPECT_EQ(std::vector<std::string>({"1,50,1,2024-03-20,R"}), Linhas(kEsocial));
    c->tipoProc = TIPO_PROC_FERIAS;
    EXPECT_EQ(1, AtualizaDependentesEsocial(c.get()));
    EXPECT_EQ(std::vector<std::string>({"1,50,1,2024-04-05,F"}), Linhas(kEsocial));
    c->stFun->i_pessoas = 0;  // no such person: nothing to send, still a success
    EXPECT_EQ(1, AtualizaDependentesEsocial(c.get()));
}

TEST_F(GravaFormulas, AProcessingComposedThroughTwoBasesIsWrittenOnce) {
    c->stComposicaoBase = {{11, 3, 300.0, 0}, {35, 3, 0.005, 0}, {6, 3, -20.0, 0}};
    c->stComposicaoIrrf = {{11, 20240201, 1, 1, 'B', 11},
                           {11, 20240201, 1, 1, 'B', 6},
                           {42, 20240201, 2, 1, 'B', 35},
                           {42, 20240201, 3, 1, 'E', 3}};
    EXPECT_EQ(1, GravaComposicaoIrrfCaixa(c.get()));
    EXPECT_EQ(std::vector<std::string>({"11,2024-02-01,1,1"}),
              Linhas("SELECT I_TIPOS_PROC_COMPOE, I_COMPETENCIAS_COMPOE,"
                     " I_PROCESSAMENTOS_COMPOE, I_FUNCIONARIOS_COMPOE"
                     " FROM FOLHAS_COMPOSICAO_IRRF_CAIXA"));
}

}  // namespace
