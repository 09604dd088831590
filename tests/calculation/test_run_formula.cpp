// trivena run-formula's diagnostic program on a fixture database: the formula runs for the
// employee in the run's context, its values are printed and nothing is stored.
#include "apoio_calculo.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string Programa() {
    char proprio[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", proprio, sizeof proprio - 1);
    std::string s(proprio, n > 0 ? static_cast<size_t>(n) : 0);
    return s.substr(0, s.rfind('/')) + "/../trivena-run-formula";
}

// Runs the program with the arguments; its standard output and error, and its status.
std::string Roda(const std::string &args, int *status) {
    std::string saida;
    FILE *p = popen((Programa() + " " + args + " 2>&1").c_str(), "r");
    if (!p) return saida;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) saida.append(buf, n);
    *status = pclose(p);
    return saida;
}

class RunFormula : public ::testing::Test {
protected:
    void SetUp() override {
        InsereParametros(&banco);
        FuncionarioTeste f;
        f.codigo = 7;
        f.nome = "MARIA DA SILVA";
        f.salario = 3000.0;
        InsereFuncionario(banco, f);
        InsereEvento(&banco, 5, 0, "SALARIO");
        banco.Executa("INSERT INTO EVENTOS_CALC VALUES (1, 11, 5)");
        GravaFormula(&banco, 5, "VLRCALC = 1;");
        arquivo = banco.arquivo() + ".formula";
    }
    void TearDown() override { std::remove(arquivo.c_str()); }
    void Escreve(const std::string &fonte) { std::ofstream(arquivo) << fonte; }
    std::string Args(int funcionario, const std::string &extra = "") {
        return banco.arquivo() + " --entidade 1 --competencia 2024-03 --funcionario " +
               std::to_string(funcionario) + " " + extra + " " + arquivo;
    }
    BancoTeste banco;
    std::string arquivo;
};

TEST_F(RunFormula, PrintsTheValuesTheFormulaWroteForTheEmployee) {
    Escreve(
        "VALOR B = SALCONTR * 0.1; INTEIRO EV = CODEVE; ALFA N; N = NOMPESSOA;\n"
        "VLRREF = 10; VLRCALC = B + TAXAEVE[CODEVE];");
    int status = -1;
    std::string saida = Roda(Args(7, "--evento 5"), &status);
    ASSERT_EQ(0, status) << saida;
    EXPECT_NE(std::string::npos, saida.find("funcionário 7 - MARIA DA SILVA")) << saida;
    EXPECT_NE(std::string::npos, saida.find("VLRREF = 10.00")) << saida;
    EXPECT_NE(std::string::npos, saida.find("VLRCALC = 301.50")) << saida;
    EXPECT_NE(std::string::npos, saida.find("VALOR B = 300.00000000")) << saida;
    EXPECT_NE(std::string::npos, saida.find("INTEIRO EV = 5")) << saida;
    EXPECT_NE(std::string::npos, saida.find("ALFA N = \"MARIA DA SILVA\"")) << saida;
    // Nothing was stored: the computed calculation order was rolled back.
    EXPECT_EQ("", banco.Texto("SELECT IFNULL(ORDEM_CALC, '') FROM PARAMETROS_FOLHA"));
}

TEST_F(RunFormula, RefusesAFormulaThatDoesNotCompileAndAnUnknownEmployee) {
    Escreve("VLRCALC = ;");
    int status = 0;
    std::string saida = Roda(Args(7), &status);
    EXPECT_NE(0, status);
    EXPECT_NE(std::string::npos, saida.find("Linha")) << saida;
    Escreve("VLRCALC = 1;");
    saida = Roda(Args(99), &status);
    EXPECT_NE(0, status);
    EXPECT_NE(std::string::npos, saida.find("o funcionário 99 não é selecionado")) << saida;
    saida = Roda("", &status);
    EXPECT_NE(0, status);
    EXPECT_NE(std::string::npos, saida.find("uso: trivena run-formula BANCO ARQUIVO")) << saida;
}

}  // namespace
