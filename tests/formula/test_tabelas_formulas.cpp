// The formula tables and the host's compile command: what `trivena compile --store` writes is
// what the run's loaders select and read back with CarregaFilas.
#include "apoio_formula.h"
#include "apoio_testes.h"
#include "formula/forma_compilada.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

class ComandoCompile : public ::testing::Test {
protected:
    void SetUp() override {
        if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
        arquivo_ = banco_.arquivo() + ".formula";
    }
    void TearDown() override { unlink(arquivo_.c_str()); }
    void Escreve(const std::string &texto) { std::ofstream(arquivo_, std::ios::binary) << texto; }
    // The items a formula is stored for must exist.
    void InsereEvento(int codigo) {
        banco_.Executa(
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, "
            "COMPOE_HMES, CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES (" +
            std::to_string(codigo) + ", 'E', 'P', 0, 'S', 'N', 0, 0, 'N')");
    }
    void InsereOcorrencia(int codigo) {
        banco_.Executa("INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (" +
                       std::to_string(codigo) + ")");
    }

    BancoTeste banco_;
    std::string arquivo_;
};

TEST_F(ComandoCompile, ShowsTheQueuesAndLists) {
    Escreve("VALOR X; X = VALORBASE(5) + 1.5;");
    std::string saida;
    EXPECT_EQ(ExecutaHost("compile " + arquivo_, &saida), 0);
    EXPECT_EQ(saida,
              "Fórmula OK!\n"
              "FILA_TOKENS: 11 84 78 84 77 84 63 85 64 65 86 78\n"
              "FILA_INTEIROS: 5\n"
              "FILA_DECIMAIS: 000000001.50000000\n"
              "FILA_ALFANUMS: \n"
              "FILA_VARIAVEIS: 423 423 45\n"
              "BASES_COMPOE: \n"
              "BASES_USADAS: 5\n"
              "EVE_USADOS: \n"
              "OCOR_USADAS: \n");
    Escreve("VLRREF = 1;");
    EXPECT_EQ(ExecutaHost("compile --tipo 2 " + arquivo_, &saida), 1);
    EXPECT_EQ(saida.substr(0, saida.find('\n')),
              Entrada("A variável 'VLRREF', não é compatível com esta fórmula.", 1));
}

TEST_F(ComandoCompile, StoresWhatTheLoaderReads) {
    InsereEvento(7);
    Escreve("ALFA S = \" a\" + \"b\";\nMONTABASE(1.5, 10, 12);\nVLRCALC = VALORCAL(3);");
    std::string saida;
    ASSERT_EQ(
        ExecutaHost("compile --store " + banco_.arquivo() + " --evento 7 " + arquivo_, &saida), 0)
        << saida;
    // Stored again: the row is replaced.
    ASSERT_EQ(
        ExecutaHost("compile --store " + banco_.arquivo() + " --evento 7 " + arquivo_, &saida), 0)
        << saida;
    EXPECT_EQ(banco_.Numero("SELECT COUNT(*) FROM FORMULAS_CALC"), 1);
    std::string t[5];
    const char *colunas[5] = {"FILA_TOKENS", "FILA_INTEIROS", "FILA_DECIMAIS", "FILA_ALFANUMS",
                              "FILA_VARIAVEIS"};
    for (int i = 0; i < 5; ++i)
        t[i] = banco_.Texto(std::string("SELECT IFNULL(") + colunas[i] +
                            ", '') FROM FORMULAS_CALC WHERE I_EVENTOS = 7");
    EXPECT_EQ(t[3], " a\tb\t#");
    EXPECT_EQ(banco_.Texto("SELECT IFNULL(TRIM(BASES_COMPOE), '') || '|' || "
                           "IFNULL(TRIM(BASES_USADAS), '') || '|' || "
                           "IFNULL(TRIM(EVE_USADOS), '') FROM FORMULAS_CALC WHERE I_EVENTOS = 7"),
              "10 12||3");
    FilasFormula f;
    CarregaFilas(&f, t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str());
    EXPECT_EQ(f.alfanums, (std::vector<std::string>{" a", "b", "#"}));
    EXPECT_EQ(f.inteiros, (std::vector<int>{10, 12, 3}));
    EXPECT_EQ(f.decimais, (std::vector<double>{1.5}));
    EXPECT_EQ(f.variaveis, (std::vector<int>{423, 44, 19, 47}));
}

TEST_F(ComandoCompile, OccurrenceAndSalaryChangeMethod) {
    InsereOcorrencia(3);
    Escreve("VLROCOR = VALOROCOR(4);");
    std::string saida;
    ASSERT_EQ(
        ExecutaHost("compile --store " + banco_.arquivo() + " --ocorrencia 3 " + arquivo_, &saida),
        0)
        << saida;
    EXPECT_EQ(banco_.Texto("SELECT FILA_TOKENS || '|' || OCOR_USADAS FROM FORMULAS_OCORR WHERE "
                           "I_OCORRENCIAS_PONTO = 3"),
              "84 77 84 63 85 64 78|4");
    Escreve("NOVOSAL(SALCONTR * 1.1);");  // an expression as argument: refused, nothing stored
    EXPECT_EQ(ExecutaHost("compile --store " + banco_.arquivo() + " --forma 2 " + arquivo_, &saida),
              1);
    EXPECT_EQ(banco_.Numero("SELECT COUNT(*) FROM FORMAS_ALT"), 0);
    Escreve("VALOR N = SALCONTR * 1.1;\nNOVOSAL(N);");
    ASSERT_EQ(ExecutaHost("compile --store " + banco_.arquivo() + " --forma 2 " + arquivo_, &saida),
              0)
        << saida;
    EXPECT_EQ(banco_.Texto("SELECT FILA_VARIAVEIS FROM FORMAS_ALT WHERE I_FORMAS_ALT = 2"),
              "423 334 184 423");
}

TEST_F(ComandoCompile, WrongUsage) {
    std::string saida;
    EXPECT_EQ(ExecutaHost("compile", &saida), 2);
    EXPECT_EQ(ExecutaHost("compile --store " + banco_.arquivo() + " " + arquivo_, &saida), 2);
    EXPECT_EQ(ExecutaHost("compile --evento 1 " + arquivo_, &saida), 2);
    EXPECT_EQ(
        ExecutaHost("compile --evento x --store " + banco_.arquivo() + " " + arquivo_, &saida), 2);
    EXPECT_EQ(ExecutaHost("compile /nao/existe", &saida), 1);
}

}  // namespace
