// The processing header with the host's previous payment, the calculation header with its
// batch and provisions mark, and the GFIP marker.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "results/cabecalhos.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

#include <gtest/gtest.h>

namespace {

const char kProcessamento[] =
    "SELECT DT_PAGTO, SIMULADO, PAGAMENTO_ANTERIOR, IFNULL(TIPO_PAGTO_ANTERIOR, 'NULL'),"
    " IFNULL(DESCRICAO_PAGTO_ANTERIOR, 'NULL'), IFNULL(NATUREZA_PAGTO_ANTERIOR, 'NULL'),"
    " IFNULL(DT_EFEITO_LEGAL, 'NULL'), IFNULL(DT_ASSINATURA, 'NULL'), IFNULL(CPT_DEVIDA, 'NULL')"
    " FROM PROCESSAMENTOS";

class Cabecalhos : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseResultados(banco, {1, 2, 3});
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
};

TEST_F(Cabecalhos, AProcessingIsInsertedWithoutAPreviousPayment) {
    ContextoResultados c;
    CriaRun(c, 1, RunTeste{TIPO_PROC_MENSAL, 1, 0, 20240405, 1});
    EXPECT_EQ(1, GravaProcessamento(c.get()));
    EXPECT_EQ(1, c->procGravado);
    EXPECT_EQ("2024-04-05,S,N,NULL,NULL,NULL,NULL,NULL,NULL", LinhaUnica(kProcessamento));
}

TEST_F(Cabecalhos, AnExistingProcessingGetsAPaymentDateOnlyWhenItHasNone) {
    PagtoAnterior pa{'S', 'A', const_cast<char *>("acordo"), 'B', 20240110, 20240111, 20231201};
    struct Caso {
        const char *existente, *esperado;
    };
    const Caso casos[] = {
        {"NULL", "2024-04-05,N,S,NULL,NULL,NULL,NULL,NULL,NULL"},
        {"'1900-01-01'", "2024-04-05,N,S,NULL,NULL,NULL,NULL,NULL,NULL"},
        {"'2024-04-20'", "2024-04-20,N,N,NULL,NULL,NULL,NULL,NULL,NULL"},
    };
    for (const Caso &k : casos) {
        ASSERT_EQ(1, OkOuSemLinha(SqlExecuta("DELETE FROM PROCESSAMENTOS")));
        ASSERT_EQ(1,
                  SqlExecuta((std::string("INSERT INTO PROCESSAMENTOS (I_ENTIDADES, I_TIPOS_PROC,"
                                          " I_COMPETENCIAS, I_PROCESSAMENTOS, DT_PAGTO) VALUES"
                                          " (1, 11, '2024-03-01', 1, ") +
                              k.existente + ")")
                                 .c_str()));
        ContextoResultados c;
        CriaRun(c, 1, RunTeste{TIPO_PROC_MENSAL, 1, 0, 20240405, 0, &pa});
        EXPECT_EQ(1, GravaProcessamento(c.get())) << k.existente;
        EXPECT_EQ(k.esperado, LinhaUnica(kProcessamento)) << k.existente;
    }
}

TEST_F(Cabecalhos, HostTextsAreBoundCheckedAndCutToTheirColumns) {
    std::string longa;
    for (int i = 0; i < 300; ++i) longa += "ç";  // 300 characters of two bytes
    std::string cortada;
    for (int i = 0; i < 255; ++i) cortada += "ç";
    struct Caso {
        const char *nome;
        PagtoAnterior pa;
        std::string esperado;
    };
    const Caso casos[] = {
        {"quotes",
         {'S', 'A', const_cast<char *>("D'Ávila'); DROP TABLE DADOS_CALC; --"), 'B', 20240110,
          19000101, 0},
         "S,A,D'Ávila'); DROP TABLE DADOS_CALC; --,B,2024-01-10,NULL,NULL"},
        {"too long",
         {'S', ' ', const_cast<char *>(longa.c_str()), '\0', 20240110, 20240111, 20231201},
         "S,NULL," + cortada + ",NULL,2024-01-10,2024-01-11,2023-12-01"},
        {"null text",
         {'N', 'A', nullptr, 'B', 19000101, 19000101, 19000101},
         "N,A,NULL,B,NULL,NULL,NULL"},
        {"blank text",
         {'\0', 'A', const_cast<char *>("   "), 'B', 19000101, 20241399, 19000101},
         "N,A,NULL,B,NULL,NULL,NULL"},
    };
    for (const Caso &k : casos) {
        ASSERT_EQ(1, OkOuSemLinha(SqlExecuta("DELETE FROM PROCESSAMENTOS")));
        ContextoResultados c;
        CriaRun(c, 1, RunTeste{TIPO_PROC_MENSAL, 1, 0, 20240405, 0, &k.pa});
        EXPECT_EQ(1, GravaProcessamento(c.get())) << k.nome;
        EXPECT_EQ(
            k.esperado,
            LinhaUnica("SELECT PAGAMENTO_ANTERIOR, IFNULL(TIPO_PAGTO_ANTERIOR, 'NULL'),"
                       " IFNULL(DESCRICAO_PAGTO_ANTERIOR, 'NULL'),"
                       " IFNULL(NATUREZA_PAGTO_ANTERIOR, 'NULL'), IFNULL(DT_EFEITO_LEGAL, 'NULL'),"
                       " IFNULL(DT_ASSINATURA, 'NULL'), IFNULL(CPT_DEVIDA, 'NULL')"
                       " FROM PROCESSAMENTOS"))
            << k.nome;
    }
    EXPECT_EQ("0", LinhaUnica("SELECT COUNT(*) FROM DADOS_CALC"));  // the table is still there
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(Cabecalhos, TheProvisionsMarkFollowsTheProvisionsStart) {
    struct Caso {
        int inicio;
        const char *esperado;
    };
    const Caso casos[] = {
        {0, "NULL"}, {20240415, "NULL"}, {20240315, "N"}, {20240301, "N"}, {20230101, "N"}};
    for (const Caso &k : casos) {
        ASSERT_EQ(1, OkOuSemLinha(SqlExecuta("DELETE FROM DADOS_CALC")));
        ContextoResultados c;
        CriaRun(c, 1);
        c->stParam->dt_inicial = k.inicio;
        EXPECT_EQ(1, GravaDadosCalc(c.get())) << k.inicio;
        EXPECT_EQ(k.esperado, LinhaUnica("SELECT IFNULL(PROVISIONADO, 'NULL') FROM DADOS_CALC"))
            << k.inicio;
    }
}

TEST_F(Cabecalhos, AMonthlyRunStartedWithBatchZeroWritesTheFirstBatchForEveryone) {
    ContextoResultados c;
    CriaRun(c, 1);
    for (int func : {1, 2, 3}) {
        c->stFun->i_funcionarios = func;
        c->stFun->ordcalc_func = func * 10;
        ASSERT_EQ(1, GravaDadosCalc(c.get()));
    }
    EXPECT_EQ(std::vector<std::string>({"1,1,10", "2,1,20", "3,1,30"}),
              Linhas("SELECT I_FUNCIONARIOS, I_PROCESSAMENTOS_LOTES, ORDEM_CALCULO FROM"
                     " DADOS_CALC ORDER BY 1"));
    EXPECT_EQ("2024-03-01,1,Mensal", LinhaUnica("SELECT I_COMPETENCIAS, I_PROCESSAMENTOS_LOTES,"
                                                " DESCRICAO FROM PROCESSAMENTOS_LOTES"));
}

TEST_F(Cabecalhos, TheLowestExistingBatchIsTaken) {
    ASSERT_EQ(1, SqlExecuta("INSERT INTO PROCESSAMENTOS_LOTES VALUES (1, '2024-03-01', 3, 'B'),"
                            " (1, '2024-03-01', 2, 'A'), (1, '2024-02-01', 1, 'Mensal')"));
    ContextoResultados c;
    CriaRun(c, 1);
    EXPECT_EQ(1, ResolveLoteProcessamento(c.get()));
    EXPECT_EQ(2, c->loteProc);
    c->loteProc = 7;  // a batch given is kept
    EXPECT_EQ(1, ResolveLoteProcessamento(c.get()));
    EXPECT_EQ(7, c->loteProc);
}

TEST_F(Cabecalhos, OtherProcessTypesWriteNoBatch) {
    ContextoResultados c;
    CriaRun(c, 1, RunTeste{TIPO_PROC_COMPLEMENTAR, 2, 4});
    ASSERT_EQ(1, GravaDadosCalc(c.get()));
    EXPECT_EQ("42,2,NULL", LinhaUnica("SELECT I_TIPOS_PROC, I_PROCESSAMENTOS,"
                                      " IFNULL(I_PROCESSAMENTOS_LOTES, 'NULL') FROM DADOS_CALC"));
    EXPECT_EQ("0", LinhaUnica("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES"));
}

TEST_F(Cabecalhos, ABatchThatCannotBeCreatedFailsTheHeader) {
    ASSERT_EQ(1, SqlExecuta("CREATE TEMP TRIGGER RECUSA BEFORE INSERT ON PROCESSAMENTOS_LOTES"
                            " BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    ContextoResultados c;
    CriaRun(c, 1);
    EXPECT_EQ(0, GravaDadosCalc(c.get()));
    EXPECT_EQ(0, c->loteProc);
    EXPECT_EQ("0", LinhaUnica("SELECT COUNT(*) FROM DADOS_CALC"));
    EXPECT_FALSE(caixas.caixas.empty());
}

TEST_F(Cabecalhos, TheGfipMarkerByProcessTypeAndRegime) {
    // 1: federal regime; 2: a foreign FGTS optant in a link of SEFIP category 3; 3: neither
    ASSERT_EQ(1, SqlExecuta("INSERT INTO VINCULOS (I_VINCULOS, CATEGORIA_SEFIP, TIPO_VINCULO)"
                            " VALUES (3, 3, '1')"));
    ASSERT_EQ(1, SqlExecuta(
                     "UPDATE HIST_FUNCIONARIOS SET I_VINCULOS = 3 WHERE I_FUNCIONARIOS IN (2, 3)"));
    ASSERT_EQ(1, SqlExecuta("UPDATE PESSOAS_FISICAS SET NACIONALIDADE = CASE I_PESSOAS"
                            " WHEN 2 THEN 'E' ELSE 'B' END"));
    struct Regime {
        int func;
        char prevFederal;
    };
    const Regime regimes[] = {{1, 'S'}, {2, 'N'}, {3, 'N'}};
    ContextoResultados c;
    CriaRun(c, 1);
    for (int tipo : {11, 42, 80, 41, 51, 52, 90})
        for (const Regime &r : regimes) {
            c->stFun->i_funcionarios = r.func;
            c->stFun->prev_federal = r.prevFederal;
            EXPECT_EQ(1, GravaModalidadeGfip(c.get(), tipo, 2)) << tipo << " " << r.func;
            EXPECT_EQ(1, GravaModalidadeGfip(c.get(), tipo, 2)) << "once more";
        }
    EXPECT_EQ(
        std::vector<std::string>({"11,1", "11,2", "42,1", "42,2", "80,1", "80,2"}),
        Linhas("SELECT I_TIPOS_PROC, I_FUNCIONARIOS FROM MODALIDADES_GFIP"
               " WHERE I_PROCESSAMENTOS = 2 AND I_COMPETENCIAS = '2024-03-01' ORDER BY 1, 2"));
    EXPECT_TRUE(caixas.caixas.empty());
}

}  // namespace
