// The set-up sequence of a run: what each kind of run loads, what stops it, and the computed
// order stored inside the caller's transaction.
#include "apoio_calculo.h"
#include "calculation/preparacao/parametros.h"
#include "calculation/preparacao/preparacao.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

class Preparacao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
        for (int c : {1, 2, 3, 4}) InsereEvento(&banco, c);
        banco.Executa(
            "INSERT INTO EVENTOS_CALC VALUES (1, 11, 1), (1, 11, 2), (1, 11, 3), (1, 11, 4);"
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (5, 6);"
            "INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (1)");
        GravaFormula(&banco, 1, "VLRCALC = VALORBASE(5);");  // reads base 5
        GravaFormula(&banco, 2, "MONTABASE(VLRCALC, 5);");   // feeds base 5
        GravaFormula(&banco, 3, "VLRCALC = VALORCAL(1); MONTABASE(VLRCALC, 6);");
        GravaFormula(&banco, 4, "VLRCALC = 2;");
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    std::string OrdemNaSessao() {
        std::string ordem;
        SqlSeleciona("SELECT IFNULL(ORDEM_CALC, '') FROM PARAMETROS_FOLHA", {}, {&ordem});
        return ordem;
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

TEST_F(Preparacao, PayrollRunComputesItsOrderInsideTheCallersTransaction) {
    ASSERT_TRUE(banco.Conecta());
    ASSERT_TRUE(CriaFolha(c));
    ASSERT_EQ(1, InsereLoteMensal(c.get()));  // the caller's own uncommitted work
    ASSERT_EQ(1, CarregaDadosCalculo(c.get()));
    EXPECT_EQ(1, c->ordemAuto);
    EXPECT_EQ(4, c->qtdEveFormula);
    EXPECT_EQ(1412.0, c->stValLegais->vlr_sal_min);
    EXPECT_EQ(1u, c->stTipoAfast.size());
    EXPECT_EQ(4, c->qtdEveLista);
    EXPECT_EQ((std::vector<int>{2, 4, 1, 3}),
              std::vector<int>(c->ordemCalc.begin(), c->ordemCalc.begin() + 4));
    EXPECT_EQ("2 4 1 3", OrdemNaSessao());
    // Nothing was committed: the fixture's own connection sees neither the order nor the
    // caller's batch, and the caller's batch is still there in the session.
    EXPECT_EQ("", banco.Texto("SELECT IFNULL(ORDEM_CALC, '') FROM PARAMETROS_FOLHA"));
    EXPECT_EQ(0.0, banco.Numero("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES"));
    double lotes = 0;
    SqlSeleciona("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES", {}, {&lotes});
    EXPECT_EQ(1.0, lotes);
    ASSERT_EQ(0, ExecutaCommit());  // the run's own commit stores both
    EXPECT_EQ("2 4 1 3", banco.Texto("SELECT ORDEM_CALC FROM PARAMETROS_FOLHA"));
    EXPECT_EQ(1.0, banco.Numero("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES"));
}

TEST_F(Preparacao, AStoredOrderIsUsedAsItIs) {
    banco.Executa("UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = '4 3 2 1'");
    ASSERT_TRUE(banco.Conecta());
    ASSERT_TRUE(CriaFolha(c));
    ASSERT_EQ(1, CarregaDadosCalculo(c.get()));
    EXPECT_EQ(0, c->ordemAuto);
    EXPECT_EQ((std::vector<int>{4, 3, 2, 1}),
              std::vector<int>(c->ordemCalc.begin(), c->ordemCalc.begin() + 4));
    for (int e : {1, 2, 3, 4}) EXPECT_EQ(1, c->stEve[e]->formulaCarregada) << e;  // run list
    EXPECT_EQ("4 3 2 1", OrdemNaSessao());
}

// An event added to the run list after the order was stored would never run: the set-up
// takes the path of a blank order instead.
TEST_F(Preparacao, AStoredOrderLackingAnEventOfTheRunListIsComputedAndStoredAgain) {
    banco.Executa("UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = '4 3 2'");
    ASSERT_TRUE(banco.Conecta());
    ASSERT_TRUE(CriaFolha(c));
    ASSERT_EQ(1, CarregaDadosCalculo(c.get()));
    EXPECT_EQ(1, c->ordemAuto);
    EXPECT_EQ(4, c->qtdEveFormula);
    EXPECT_EQ((std::vector<int>{2, 4, 1, 3}),
              std::vector<int>(c->ordemCalc.begin(), c->ordemCalc.begin() + 4));
    EXPECT_EQ(0, c->ordemCalc[4]);
    EXPECT_EQ("2 4 1 3", OrdemNaSessao());
    EXPECT_EQ(4, c->qtdEveLista);
    for (int e : {1, 2, 3, 4}) EXPECT_EQ(1, c->stEve[e]->formulaCarregada) << e;
    EXPECT_EQ(0, c->qtdCursores);
}

TEST_F(Preparacao, MandatoryLoadersStopTheRun) {
    struct Caso {
        const char *fixture;
        int tipoFormula;
        int resultado;
        const char *mensagem;
    } casos[] = {
        {"DELETE FROM PARAMETROS_FOLHA", TIPO_FORMULA_EVENTO, 0,
         "ERRO: não foi encontrado os parâmetros do sistema!"},
        {"DELETE FROM TABELAS", TIPO_FORMULA_EVENTO, 0,
         "ERRO: Não foi encontrada a tabela com informações para o cálculo!"},
        {"DELETE FROM TABELAS", TIPO_FORMULA_ALTSAL, 0,
         "ERRO: Não foi encontrada a tabela com informações para o cálculo!"},
        {"DELETE FROM TABELAS", TIPO_FORMULA_OCORR, 1, ""},  // occurrence runs need none
        {"DELETE FROM PARAMETROS_FOLHA", TIPO_FORMULA_OCORR, 0,
         "ERRO: não foi encontrado os parâmetros do sistema!"},
    };
    for (const Caso &k : casos) {
        BancoTeste b;
        InsereParametros(&b);
        InsereEvento(&b, 1);
        b.Executa(std::string(k.fixture) +
                  "; INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (1)");
        ASSERT_TRUE(b.Conecta());
        ContextoTeste ctx;
        ASSERT_TRUE(k.tipoFormula == TIPO_FORMULA_OCORR
                        ? CriaCalculoOcorr(ctx.get(), 1, 1, 20240301, 20240331)
                    : k.tipoFormula == TIPO_FORMULA_ALTSAL
                        ? CriaCalculoAltSal(ctx.get(), "", 1, 20240310, 1, 1, 0, 0.0)
                        : CriaFolha(ctx));
        gMsgUltErro[0] = '\0';
        EXPECT_EQ(k.resultado, CarregaDadosCalculo(ctx.get())) << k.fixture;
        EXPECT_STREQ(k.mensagem, gMsgUltErro) << k.fixture;
        if (!k.resultado) {
            EXPECT_EQ(nullptr, ctx->stEve[1]) << k.fixture;  // nothing else loaded
        }
        ReiniciaEstadoProcesso();
    }
}

// An optional loader goes on with its defaults when it finds no row, but a statement that
// fails stops the set-up with its report; an order computed from what loaded is not stored.
TEST_F(Preparacao, AFailedStatementOfAnOptionalLoaderStopsTheRun) {
    banco.Executa("DROP TABLE MEDIASVANT");
    ASSERT_TRUE(banco.Conecta());
    ASSERT_TRUE(CriaFolha(c));
    EXPECT_EQ(0, CarregaDadosCalculo(c.get()));
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "MEDIASVANT")) << gMsgUltErro;
    EXPECT_EQ("", OrdemNaSessao());
}

TEST_F(Preparacao, AFailedOrderStoreLeavesTheRunGoing) {
    banco.Executa(
        "CREATE TRIGGER RECUSA BEFORE UPDATE OF ORDEM_CALC ON PARAMETROS_FOLHA "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    ASSERT_TRUE(banco.Conecta());
    ASSERT_TRUE(CriaFolha(c));
    ASSERT_EQ(1, InsereLoteMensal(c.get()));
    ASSERT_EQ(1, CarregaDadosCalculo(c.get()));
    EXPECT_EQ(2, c->ordemCalc[0]);  // the computed order stays in memory
    EXPECT_EQ(4, c->qtdEveLista);
    double lotes = 0;
    SqlSeleciona("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES", {}, {&lotes});
    EXPECT_EQ(1.0, lotes);  // the caller's work was not rolled back
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "recusado")) << gMsgUltErro;
}

}  // namespace
