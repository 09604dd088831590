// Expressions: the five levels with their odd but specified rules, value kinds and their
// conversions, conditions, and the writable results with their rounding.
#include "apoio_interpretador.h"
#include "apoio_testes.h"

#include "formula/interpretador/interpretador.h"
#include "formula/interpretador/valores_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct CasoValor {
    const char *expressao;
    double esperado;
};

class ExpressoesNumericas : public ::testing::TestWithParam<CasoValor> {};

TEST_P(ExpressoesNumericas, EvaluateAsSpecified) {
    FormulaTeste f;
    std::string fonte =
        std::string(
            "VALOR X, A = 2, B = 3; ALFA S = \"12\"; ALFA U = \"3.5abc\"; ALFA W = \"abc\"; X = ") +
        GetParam().expressao + ";";
    ASSERT_EQ(1, f.Roda(fonte));
    EXPECT_DOUBLE_EQ(GetParam().esperado, f.Valor("X")) << GetParam().expressao;
}

INSTANTIATE_TEST_SUITE_P(Interpretador, ExpressoesNumericas,
                         ::testing::Values(CasoValor{"7 / 0", 7}, CasoValor{"7 % 0", 7},
                                           CasoValor{"0 ^ 0", 1}, CasoValor{"2 ^ 3 ^ 2", 512},
                                           CasoValor{"-2 ^ 2", 4}, CasoValor{"10 - 2 - 3", 5},
                                           CasoValor{"7 % 3", 1}, CasoValor{"-7 % 3", -1},
                                           CasoValor{"7.5 % 2", 1.5}, CasoValor{"2 + 3 * 4", 14},
                                           CasoValor{"(2 + 3) * 4", 20}, CasoValor{"2 * 3 ^ 2", 18},
                                           CasoValor{"A / B * B", 2},
                                           // Texts become numbers in numeric mode.
                                           CasoValor{"S + 1", 13}, CasoValor{"S * 2", 24},
                                           CasoValor{"U + 0", 3.5}, CasoValor{"W + 0", 0}),
                         [](const ::testing::TestParamInfo<CasoValor> &i) {
                             return NomeDoCaso(i.index, i.param.expressao);
                         });

// Comparisons and E / OU inside an assignment: the compiler admits them only in conditions,
// but a stored form may hold them, and they mean what the levels say. Each '#' of the text is
// compiled as '+' and then becomes the next operator of the case.
struct CasoArmazenado {
    const char *expressao;
    std::vector<int> operadores;
    double esperado;
};

class FormasArmazenadas : public ::testing::TestWithParam<CasoArmazenado> {};

TEST_P(FormasArmazenadas, EvaluateByTheLevelsOfTheirOperators) {
    const CasoArmazenado &c = GetParam();
    std::string texto = c.expressao, compilado = texto;
    std::vector<bool> marca;
    for (char &ch : compilado) {
        if (ch == '#' || ch == '+') marca.push_back(ch == '#');
        if (ch == '#') ch = '+';
    }
    FilasFormula filas =
        CompilaFilas("VALOR X, A = 2, B = 3; ALFA T = \"0\"; X = " + compilado + ";");
    size_t inicio = 0, k = 0, op = 0;
    for (size_t i = 0; i < filas.tokens.size(); ++i)
        if (filas.tokens[i] == TK_ATRIB) inicio = i;  // the last assignment is the case's
    for (size_t i = inicio; i < filas.tokens.size(); ++i)
        if (filas.tokens[i] == TK_MAIS && k < marca.size() && marca[k++])
            filas.tokens[i] = c.operadores[op++];
    FormulaTeste f;
    ASSERT_EQ(1, f.RodaFilas(filas)) << f.programa().erro;
    EXPECT_DOUBLE_EQ(c.esperado, RetornaVarValor(f.estado(), kPrimeiroDeclarado, 1)) << texto;
}

INSTANTIATE_TEST_SUITE_P(
    Interpretador, FormasArmazenadas,
    ::testing::Values(
        // Comparisons share the level of "+" and "-", left to right.
        CasoArmazenado{"1 + 2 # 3", {TK_IGUAL}, 1}, CasoArmazenado{"3 # 1 + 2", {TK_IGUAL}, 2},
        CasoArmazenado{"1 # 2 + 5", {TK_MENOR}, 6}, CasoArmazenado{"2 # 2", {TK_DIFERENTE}, 0},
        // E and OU share the level of "*" and do not short-circuit.
        CasoArmazenado{"2 # 3 + 1", {TK_E}, 2}, CasoArmazenado{"0 # 0 + 4", {TK_OU}, 4},
        CasoArmazenado{"A # 1 # B # 1", {TK_MAIOR, TK_E, TK_MAIOR}, 0},
        // E keeps the text kind of its left side, which numeric mode then reads as a number.
        CasoArmazenado{"T # 1", {TK_E}, 0}),
    [](const ::testing::TestParamInfo<CasoArmazenado> &i) {
        return NomeDoCaso(i.index, i.param.expressao);
    });

struct CasoTexto {
    const char *expressao;
    const char *esperado;
};

class ExpressoesTexto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(ExpressoesTexto, EvaluateAsSpecified) {
    FormulaTeste f;
    std::string fonte = std::string("VALOR V = 5, W = 1.5; INTEIRO N = 7; ALFA S; S = ") +
                        GetParam().expressao + ";";
    ASSERT_EQ(1, f.Roda(fonte));
    EXPECT_EQ(GetParam().esperado, f.Alfa("S")) << GetParam().expressao;
}

INSTANTIATE_TEST_SUITE_P(Interpretador, ExpressoesTexto,
                         ::testing::Values(CasoTexto{"V", "5"},
                                           CasoTexto{"W", "        1.50000000"},
                                           CasoTexto{"\"N=\" + N", "N=7"},
                                           CasoTexto{"\"a\" + \"b\" + V", "ab5"},
                                           CasoTexto{"N + 1", "71"}),
                         [](const ::testing::TestParamInfo<CasoTexto> &i) {
                             return NomeDoCaso(i.index, i.param.expressao);
                         });

TEST(Interpretador, AConcatenationKeepsOneHundredCharacters) {
    FormulaTeste f;
    std::string a(60, 'a'), b(60, 'b');
    ASSERT_EQ(1, f.Roda("ALFA S = \"" + a + "\" + \"" + b + "\";"));
    EXPECT_EQ(a + std::string(40, 'b'), f.Alfa("S"));
    // Characters, not bytes: an accented text is cut at a character boundary.
    std::string c(50, 'x'), d;
    for (int i = 0; i < 60; ++i) d += "é";
    ASSERT_EQ(1, f.Roda("ALFA S = \"" + c + "\" + \"" + d + "\";"));
    std::string esperado = c;
    for (int i = 0; i < 50; ++i) esperado += "é";
    EXPECT_EQ(esperado, f.Alfa("S"));
}

struct CasoCondicao {
    const char *condicao;
    int verdadeira;
};

class Condicoes : public ::testing::TestWithParam<CasoCondicao> {};

TEST_P(Condicoes, SelectTheirBranch) {
    FormulaTeste f;
    std::string fonte =
        std::string("ALFA A = \"S\"; ALFA B; INTEIRO N = 7, R; VALOR X = 0.5; SE ") +
        GetParam().condicao + "; R = 1; FIMSE;";
    ASSERT_EQ(1, f.Roda(fonte));
    EXPECT_EQ(GetParam().verdadeira, f.Inteiro("R")) << GetParam().condicao;
}

INSTANTIATE_TEST_SUITE_P(
    Interpretador, Condicoes,
    ::testing::Values(CasoCondicao{"(A == \"S\")", 1}, CasoCondicao{"(A == \"N\")", 0},
                      CasoCondicao{"(A < \"T\")", 1}, CasoCondicao{"(N == \"7\")", 1},
                      CasoCondicao{"(X)", 0}, CasoCondicao{"(A)", 1}, CasoCondicao{"(B)", 0},
                      CasoCondicao{"(N > 1) E (X > 1)", 0}, CasoCondicao{"(N > 1) OU (X > 1)", 1},
                      CasoCondicao{"(X > 1) OU (N > 1) E (N < 2)", 0},
                      // A text counts by its length in E and OU.
                      CasoCondicao{"(A) E (1)", 1}, CasoCondicao{"(B) OU (0)", 0}),
    [](const ::testing::TestParamInfo<CasoCondicao> &i) {
        return NomeDoCaso(i.index, i.param.condicao);
    });

struct CasoResultado {
    int tipoFormula;
    const char *comando;
    double esperado;
};

class Resultados : public ::testing::TestWithParam<CasoResultado> {};

TEST_P(Resultados, AreStoredRoundedAndNeverNegativeOrNotFinite) {
    const CasoResultado &c = GetParam();
    FormulaTeste f(c.tipoFormula);
    ASSERT_EQ(1, f.Roda(c.comando));
    const ContextoCalculo *ctx = f.ctx();
    double v = c.tipoFormula == TIPO_FORMULA_OCORR              ? ctx->vlrOcor[0]
               : std::string(c.comando).rfind("VLRREF", 0) == 0 ? ctx->vlrRef[0]
                                                                : ctx->vlrCalc[0];
    EXPECT_DOUBLE_EQ(c.esperado, v) << c.comando;
}

INSTANTIATE_TEST_SUITE_P(
    Interpretador, Resultados,
    ::testing::Values(CasoResultado{1, "VLRCALC = 10.005;", 10.01},
                      CasoResultado{1, "VLRCALC = 2.345;", 2.35},
                      CasoResultado{1, "VLRCALC = -3;", 0.0},
                      CasoResultado{1, "VLRCALC = 1 / 3;", 0.33},
                      CasoResultado{1, "VLRREF = 1.234;", 1.23},
                      CasoResultado{1, "VLRCALC = 0 ^ (0 - 1);", 0.0},    // infinity
                      CasoResultado{1, "VLRCALC = (0 - 8) ^ 0.5;", 0.0},  // NaN
                      CasoResultado{1, "VLRCALC = 10; VLRCALC += 2.5; VLRCALC *= 2;", 25.0},
                      CasoResultado{4, "VLROCOR = 1.23456789;", 1.234568}),
    [](const ::testing::TestParamInfo<CasoResultado> &i) {
        return NomeDoCaso(i.index, i.param.comando);
    });

TEST(Interpretador, ValorCalcWritesTheSalaryChangeValue) {
    FormulaTeste f(TIPO_FORMULA_ALTSAL);
    f.ctx()->stAltSal = std::make_unique<DadosAltSalarial>();
    f.ctx()->stAltSal->valorCalc = 100.0;
    ASSERT_EQ(1, f.Roda("VALORCALC *= 1.105;"));
    EXPECT_DOUBLE_EQ(110.5, f.ctx()->stAltSal->valorCalc);
}

TEST(Interpretador, ADeclaredValorIsStoredAsItIsAndReadsZeroThroughTheIntegerReader) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("VALOR X = 1 / 3;"));
    EXPECT_DOUBLE_EQ(1.0 / 3.0, f.Valor("X"));
    EXPECT_EQ(0, RetornaVarInteiro(f.estado(), f.Codigo("X"), 1));
}

TEST(ValoresFormula, NumbersAndTextsConvertLocaleFree) {
    char t[kBytesAlfa + 1];
    EXPECT_EQ(1, FormataNumeroTexto(5.0, t));
    EXPECT_STREQ("5", t);
    FormataNumeroTexto(-0.0, t);
    EXPECT_STREQ("0", t);
    FormataNumeroTexto(-1.25, t);
    EXPECT_STREQ("       -1.25000000", t);
    // Whole but beyond the int range: the decimal form.
    FormataNumeroTexto(3e9, t);
    EXPECT_STREQ("3000000000.00000000", t);
    // Never longer than 100 characters.
    EXPECT_EQ(100, FormataNumeroTexto(1e95, t));
    EXPECT_DOUBLE_EQ(12.5, LeNumeroTexto("  12.5xyz"));
    EXPECT_DOUBLE_EQ(-3e2, LeNumeroTexto("-3e2"));
    EXPECT_DOUBLE_EQ(0.0, LeNumeroTexto("inf"));
    EXPECT_DOUBLE_EQ(0.0, LeNumeroTexto("0x1A"));
    EXPECT_DOUBLE_EQ(0.5, LeNumeroTexto(".5"));
    EXPECT_DOUBLE_EQ(7.0, LeNumeroTexto("7e"));
}

}  // namespace
