// The store of a computed calculation order.
#include "apoio_testes.h"
#include "calculation/contexto.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "results/grava_ordem.h"

#include <gtest/gtest.h>

namespace {

class GravaOrdem : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa(
            "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, "
            "CONTR_CARG_NIV, DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, "
            "DESCFAL_FERRESC, DESCFAL_13RESC, PAGTO_1_3_FERIAS, PAGTO_13SALAD, "
            "IRRF_ULTMES_FER, LANCAR_FOLGA, RESCISAO_VINC_TEMP, ORDEM_CALC) VALUES "
            "('M', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '1', '1', 'N', 'N', 'N', '9')");
        ctx.tamEve = 13;
        ctx.ordemCalc.assign(13, 0);
        ctx.ordemCalc[0] = 12, ctx.ordemCalc[1] = 0, ctx.ordemCalc[2] = 7;
        ctx.tipoFormula = TIPO_FORMULA_EVENTO;
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    std::string Coluna(const char *coluna) {
        std::string v;
        SqlSeleciona(
            (std::string("SELECT IFNULL(") + coluna + ", '') FROM PARAMETROS_FOLHA").c_str(), {},
            {&v});
        return v;
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoCalculo ctx;
};

TEST_F(GravaOrdem, NonZeroCodesSeparatedByOneBlank) {
    EXPECT_EQ("12 7", TextoOrdemCalculo(&ctx));
    EXPECT_EQ(1, GravaOrdemCalculo(&ctx));
    EXPECT_EQ("12 7", Coluna("ORDEM_CALC"));
    EXPECT_EQ("", Coluna("ORDEM_CALC_OCORR"));
    ctx.tipoFormula = TIPO_FORMULA_OCORR;
    EXPECT_EQ(1, GravaOrdemCalculo(&ctx));
    EXPECT_EQ("12 7", Coluna("ORDEM_CALC_OCORR"));
}

TEST_F(GravaOrdem, NeverCommitsNorRollsBackTheCallersWork) {
    ASSERT_EQ(1, SqlExecuta("UPDATE PARAMETROS_FOLHA SET UNIDADE = 'H'"));  // the caller's work
    EXPECT_EQ(1, GravaOrdemCalculo(&ctx));
    EXPECT_EQ("H", Coluna("UNIDADE"));
    EXPECT_EQ("M", banco.Texto("SELECT UNIDADE FROM PARAMETROS_FOLHA"));  // not committed
    EXPECT_EQ("9", banco.Texto("SELECT ORDEM_CALC FROM PARAMETROS_FOLHA"));
    ExecutaRollback();
    EXPECT_EQ("9", Coluna("ORDEM_CALC"));
    EXPECT_EQ("M", Coluna("UNIDADE"));
}

TEST_F(GravaOrdem, AFailureKeepsTheCallersWork) {
    ASSERT_EQ(1, SqlExecuta("UPDATE PARAMETROS_FOLHA SET UNIDADE = 'H'"));
    ASSERT_EQ(1, SqlExecuta("CREATE TRIGGER RECUSA BEFORE UPDATE OF ORDEM_CALC ON "
                            "PARAMETROS_FOLHA BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    EXPECT_EQ(0, GravaOrdemCalculo(&ctx));
    EXPECT_EQ("H", Coluna("UNIDADE"));
    EXPECT_EQ("9", Coluna("ORDEM_CALC"));
    EXPECT_FALSE(caixas.caixas.empty());  // reported
}

}  // namespace
