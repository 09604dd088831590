// Loaders of the time-clock occurrences and of the salary-change method's formula.
#include "apoio_calculo.h"
#include "calculation/preparacao/ocorrencias.h"
#include "calculation/preparacao/preparacao.h"
#include "db/comandos.h"
#include "db/sessao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stores a compiled occurrence formula (time-clock kind) with its OCOR_USADAS list.
void GravaFormulaOcorrencia(BancoTeste &banco, int ocorrencia, const std::string (&filas)[5],
                            const std::string &usadas) {
    std::string sql = "INSERT INTO FORMULAS_OCORR VALUES (" + std::to_string(ocorrencia);
    for (const std::string &f : filas) sql += ", " + Literal(f);
    banco.Executa(sql + ", " + Literal(usadas) + ")");
}

class Ocorrencias : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
        banco.Executa(
            "INSERT INTO OCORRENCIAS_PONTO VALUES (1, 'HORAS EXTRAS   ', 'A', '1', NULL, 12),"
            " (2, 'FALTAS', 'B', '2', 3, NULL), (3, 'SEM FORMULA', 'C', '3', NULL, NULL),"
            " (4, 'ATRASOS', 'D', '1', NULL, NULL);"
            "INSERT INTO OCORRENCIAS_PONTO_CALC VALUES (1, 2), (1, 1), (1, 3), (1, 4), (2, 4);");
        const std::string um[5] = {"84 77 85 78", "8", "", "", "120"};
        GravaFormulaOcorrencia(banco, 1, um, "2");
        GravaFormulaOcorrencia(banco, 2, um, "");
        const std::string vazia[5] = {"", "", "", "", ""};
        GravaFormulaOcorrencia(banco, 4, vazia, "");
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    ContextoCalculo *Prepara() {
        EXPECT_TRUE(banco.Conecta());
        EXPECT_TRUE(CriaCalculoOcorr(c.get(), 1, 1, 20240301, 20240331));
        return c.get();
    }
    std::vector<int> Lista(const std::vector<int> &v, int n) {
        return std::vector<int>(v.begin(), v.begin() + n);
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

TEST_F(Ocorrencias, WithAComputedOrderOnlyOccurrencesWithAFormulaAreLoaded) {
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CarregaDadosCalculo(ctx));
    EXPECT_EQ(1, ctx->ordemAuto);
    EXPECT_EQ((std::vector<int>{1, 2}), Lista(ctx->ocorFormula, ctx->qtdOcorFormula));
    // 2 is read by 1, so it goes first; the computed order is stored in the run's transaction.
    EXPECT_EQ((std::vector<int>{2, 1}), Lista(ctx->ordemCalc, 2));
    std::string ordem;
    SqlSeleciona("SELECT IFNULL(ORDEM_CALC_OCORR, '') FROM PARAMETROS_FOLHA", {}, {&ordem});
    EXPECT_EQ("2 1", ordem);
    // The entity's list: each code once, every code with a record (those without a formula
    // are not in the order, so they never run).
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Lista(ctx->ocorCalc, ctx->qtdOcorCalc));
    const DadosOcorrencia &o1 = *ctx->stOcor[1];
    EXPECT_EQ("HORAS EXTRAS", o1.nome);
    EXPECT_EQ('A', o1.classificacao);
    EXPECT_EQ(12, o1.i_eventos);
    EXPECT_EQ(0, o1.i_motivos_faltas);
    EXPECT_EQ((std::vector<int>{2}), o1.ocorUsadas);
    EXPECT_EQ(1, o1.formulaCarregada);
    EXPECT_EQ(0, ctx->stOcor[2]->i_eventos);  // NULL reads as 0
    EXPECT_EQ(3, ctx->stOcor[2]->i_motivos_faltas);
    ASSERT_TRUE(ctx->stOcor[3]);  // kept without a formula
    EXPECT_EQ(0, ctx->stOcor[3]->formulaCarregada);
    EXPECT_EQ(0, ctx->qtdCursores);
}

TEST_F(Ocorrencias, WithAStoredOrderEveryOccurrenceIsKeptAndTheListLoadsTheFormulas) {
    banco.Executa("UPDATE PARAMETROS_FOLHA SET ORDEM_CALC_OCORR = '4 2 1'");
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CarregaDadosCalculo(ctx));
    EXPECT_EQ(0, ctx->ordemAuto);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Lista(ctx->ocorFormula, ctx->qtdOcorFormula));
    EXPECT_EQ((std::vector<int>{4, 2, 1}), Lista(ctx->ordemCalc, 3));
    EXPECT_EQ((std::vector<int>{1, 2}), Lista(ctx->ocorCalc, ctx->qtdOcorCalc));
    EXPECT_EQ(1, ctx->stOcor[2]->formulaCarregada);
}

TEST_F(Ocorrencias, AStoredOrderLackingAnOccurrenceToCalculateIsComputedAndStoredAgain) {
    banco.Executa("UPDATE PARAMETROS_FOLHA SET ORDEM_CALC_OCORR = '2'");
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CarregaDadosCalculo(ctx));
    EXPECT_EQ(1, ctx->ordemAuto);
    EXPECT_EQ((std::vector<int>{2, 1}), Lista(ctx->ordemCalc, 2));
    std::string ordem;
    SqlSeleciona("SELECT IFNULL(ORDEM_CALC_OCORR, '') FROM PARAMETROS_FOLHA", {}, {&ordem});
    EXPECT_EQ("2 1", ordem);
    EXPECT_EQ(1, ctx->stOcor[1]->formulaCarregada);
}

class FormaAlt : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
};

TEST_F(FormaAlt, TheMethodsFormulaIsMandatory) {
    struct Caso {
        const char *descricao;
        const char *linha;  // the FORMAS_ALT row of method 1, or NULL for none
        int esperado;
        size_t textos;  // text constants loaded
    } casos[] = {
        {"no row", nullptr, 0, 0},
        {"empty tokens", "(1, '  ', '', '', '', '')", 0, 0},
        {"a formula", "(1, '84 77 85 78', '10', '', '', '185')", 1, 0},
        // the text constants end at the last TAB: the closing "#" is not one of them
        {"texts before the last TAB",
         "(1, '87 87', '', '', 'A' || char(9) || ' B ' || char(9) || '#', '')", 1, 2},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.descricao);
        banco.Executa("DELETE FROM FORMAS_ALT");
        if (k.linha) banco.Executa(std::string("INSERT INTO FORMAS_ALT VALUES ") + k.linha);
        ContextoTeste c;
        ASSERT_TRUE(banco.Conecta());
        ASSERT_TRUE(CriaCalculoAltSal(c.get(), "", 1, 20240310, 1, 1, 0, 0.0));
        caixas.caixas.clear();
        EXPECT_EQ(k.esperado, CarregaDadosCalculo(c.get()));
        EXPECT_EQ(k.textos, c->stAltSal->filas.alfanums.size());
        if (k.textos == 2) {
            EXPECT_EQ(" B ", c->stAltSal->filas.alfanums[1]);
        }
        if (!k.esperado) {
            std::string msg = GetMsgUltErro();
            EXPECT_NE(std::string::npos, msg.find("forma de alteração salarial 1")) << msg;
            EXPECT_EQ(1u, caixas.caixas.size());
        }
        ReiniciaEstadoProcesso();
    }
}

}  // namespace
