// Statements of the interpreter: SE / SENAO / FIMSE, PARA / FIMPARA, declarations,
// assignments and increments, CANCELA and PORULTIMO, on formulas compiled from their text.
#include "apoio_interpretador.h"
#include "apoio_testes.h"

#include "formula/interpretador/interpretador.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct CasoInteiro {
    const char *fonte;
    const char *variavel;
    int esperado;
};

class Comandos : public ::testing::TestWithParam<CasoInteiro> {};

TEST_P(Comandos, LeavesTheVariableAtItsValue) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda(GetParam().fonte));
    EXPECT_EQ(GetParam().esperado, f.Inteiro(GetParam().variavel)) << GetParam().fonte;
}

INSTANTIATE_TEST_SUITE_P(
    Interpretador, Comandos,
    ::testing::Values(
        CasoInteiro{"INTEIRO X; SE (1 > 2); X = 1; SENAO; X = 2; FIMSE;", "X", 2},
        CasoInteiro{"INTEIRO X; SE (2 > 1); X = 1; SENAO; X = 2; FIMSE;", "X", 1},
        // A nested SE with its own SENAO inside a skipped branch is skipped whole.
        CasoInteiro{"INTEIRO X; SE (0); SE (1); X = 5; SENAO; X = 6; FIMSE; X = 7; SENAO; X = X + "
                    "10; FIMSE;",
                    "X", 10},
        CasoInteiro{"INTEIRO X; SE (1); SE (0); X = 5; SENAO; X = 6; FIMSE; X = X + 1; SENAO; X = "
                    "9; FIMSE;",
                    "X", 7},
        CasoInteiro{"INTEIRO I, N; PARA I DE 1 ATE 3; N = N + I; FIMPARA;", "N", 6},
        CasoInteiro{"INTEIRO I; PARA I DE 1 ATE 3; FIMPARA;", "I", 4},
        CasoInteiro{"INTEIRO I, N; PARA I DE 5 ATE 3; N = 1; FIMPARA;", "I", 5},
        CasoInteiro{"INTEIRO I, N; PARA I DE 5 ATE 3; N = 1; FIMPARA;", "N", 0},
        // An outer loop that does not run skips its inner loops up to its own FIMPARA.
        CasoInteiro{"INTEIRO I, J, N; PARA I DE 2 ATE 1; PARA J DE 1 ATE 3; N = N + 1; FIMPARA; N "
                    "= N + 10; FIMPARA; N = N + 100;",
                    "N", 100},
        CasoInteiro{
            "INTEIRO I, J, N; PARA I DE 1 ATE 3; PARA J DE 1 ATE I; N = N + 1; FIMPARA; FIMPARA;",
            "N", 6},
        // An end bound held in a variable is read again before every round.
        CasoInteiro{"INTEIRO I, F = 3, N; PARA I DE 1 ATE F; F = 5; N = N + 1; FIMPARA;", "N", 5},
        // A decimal start is cut; a text start is read as a number.
        CasoInteiro{"INTEIRO I, N; PARA I DE 1.9 ATE 2; N = N + 1; FIMPARA;", "N", 2},
        CasoInteiro{"INTEIRO I, N; ALFA S = \"3\"; PARA I DE S ATE 4; N = N + 1; FIMPARA;", "N", 2},
        CasoInteiro{"INTEIRO X = 7; X /= 0;", "X", 7},
        CasoInteiro{"INTEIRO X = 7; X %= 0;", "X", 7},
        CasoInteiro{"INTEIRO X = 7; X ^= 0;", "X", 7},
        CasoInteiro{"INTEIRO X = 7; X %= 3;", "X", 1},
        CasoInteiro{"INTEIRO X = 2; X ^= 3;", "X", 8},
        CasoInteiro{"INTEIRO X = 7; X /= 2;", "X", 3},
        CasoInteiro{"INTEIRO X = -7; X /= 2;", "X", -3},
        CasoInteiro{"INTEIRO X = 5; X -= 8; X *= 3;", "X", -9},
        CasoInteiro{"INTEIRO X = 5; X++; X++; X--;", "X", 6},
        CasoInteiro{"INTEIRO X = 2.99;", "X", 2},
        // A value beyond the int range becomes 0 in an INTEIRO target.
        CasoInteiro{"INTEIRO X = 3000000.0 * 1000;", "X", 0},
        CasoInteiro{"INTEIRO X = 1, Y = X + 1, Z = Y * 10;", "Z", 20},
        // A declaration run again in a loop resets its variable.
        CasoInteiro{"INTEIRO I, N; PARA I DE 1 ATE 3; INTEIRO K; K = K + I; N = K; FIMPARA;", "N",
                    3}),
    [](const ::testing::TestParamInfo<CasoInteiro> &i) {
        return NomeDoCaso(i.index, i.param.fonte);
    });

TEST(Interpretador, StatementsAfterCancelaDoNotRunAndTheEventLosesItsValues) {
    FormulaTeste f;
    ContextoCalculo *c = f.ctx();
    c->vlrRef[0] = 5.0;
    c->eveComValor[1] = 1;
    ASSERT_EQ(1, f.Roda("INTEIRO X; VLRCALC = 100; CANCELA(); X = 1; VLRCALC = 7;"));
    EXPECT_EQ(0.0, c->vlrCalc[0]);
    EXPECT_EQ(0.0, c->vlrRef[0]);
    EXPECT_EQ(0, c->eveComValor[1]);
    EXPECT_EQ(0, f.Inteiro("X"));
}

TEST(Interpretador, CancelaByKindOfFormula) {
    FormulaTeste alt(TIPO_FORMULA_ALTSAL);
    alt.ctx()->stFun->salc = 1500.0;
    ASSERT_EQ(1, alt.Roda("CANCELA();"));
    EXPECT_EQ(0.0, alt.ctx()->stFun->salc);

    FormulaTeste ocor(TIPO_FORMULA_OCORR);
    ocor.ctx()->vlrOcor[0] = 3.0;
    ocor.ctx()->ocorComValor[1] = 1;
    ASSERT_EQ(1, ocor.Roda("VLROCOR = 2; CANCELA();"));
    EXPECT_EQ(0.0, ocor.ctx()->vlrOcor[0]);
    EXPECT_EQ(0, ocor.ctx()->ocorComValor[1]);
}

TEST(Interpretador, PorUltimoQueuesTheEventInTheFirstPassAndRunsThroughInTheSecond) {
    FormulaTeste f;
    ContextoCalculo *c = f.ctx();
    c->eveCalc[0] = 12;
    ASSERT_EQ(1, f.Roda("VLRCALC = 1; PORULTIMO(); VLRCALC = 2;"));
    EXPECT_EQ(1, c->qtdPorUltimo);
    EXPECT_EQ(12, c->porUltimo[0]);
    EXPECT_EQ(1.0, c->vlrCalc[0]);
    c->emPorUltimo = 1;
    ASSERT_EQ(1, f.RodaDeNovo());
    EXPECT_EQ(1, c->qtdPorUltimo);
    EXPECT_EQ(2.0, c->vlrCalc[0]);
    EXPECT_EQ(-1, f.estado()->interp->nivel_args);
}

TEST(Interpretador, PorUltimoDoublesItsListWhenFull) {
    FormulaTeste f;
    ContextoCalculo *c = f.ctx();
    c->porUltimo.assign(2, 0);
    c->qtdPorUltimo = 2;
    c->eveCalc[0] = 9;
    ASSERT_EQ(1, f.Roda("PORULTIMO();"));
    EXPECT_EQ(3, c->qtdPorUltimo);
    EXPECT_EQ(4u, c->porUltimo.size());
    EXPECT_EQ(9, c->porUltimo[2]);
}

TEST(Interpretador, ALoopAtTheLargestIntegerEndsInsteadOfWrappingAround) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("INTEIRO I, N; PARA I DE 2147483646 ATE 2147483647; N = N + 1; FIMPARA;"));
    EXPECT_EQ(2, f.Inteiro("N"));
    EXPECT_EQ(INT_MAX, f.Inteiro("I"));
}

TEST(Interpretador, AVariableDeclaredInABranchNotTakenReadsZeroOfItsType) {
    FormulaTeste f;
    // The first run leaves values in the stores; the second skips the declarations.
    ASSERT_EQ(
        1, f.Roda("INTEIRO C = 1; SE (C); INTEIRO X = 5; VALOR Y = 2.5; ALFA S = \"abc\"; FIMSE; "
                  "SE (C == 0); INTEIRO Z = 9; FIMSE; VLRCALC = X + Y + Z;"));
    EXPECT_DOUBLE_EQ(7.5, f.ctx()->vlrCalc[0]);
    ASSERT_EQ(
        1, f.Roda("INTEIRO C = 0; SE (C); INTEIRO X = 5; VALOR Y = 2.5; ALFA S = \"abc\"; FIMSE; "
                  "SE (C == 0); INTEIRO Z = 9; FIMSE; VLRCALC = X + Y + Z;"));
    EXPECT_DOUBLE_EQ(9.0, f.ctx()->vlrCalc[0]);
    EXPECT_EQ("", f.Alfa("S"));
    EXPECT_EQ(0, f.Inteiro("X"));
}

TEST(Interpretador, AnAlfaTargetAloneIsANoOpAndDoesNotSwallowTheNextStatement) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("ALFA S = \"x\"; INTEIRO N; S; N = 4;"));
    EXPECT_EQ(4, f.Inteiro("N"));
    EXPECT_EQ("x", f.Alfa("S"));
}

TEST(Interpretador, AnEndBoundGivenByAFunctionIsEvaluatedOnceAndPopsItsFrame) {
    FormulaTeste f;
    // DIASEMANA is not built: it gives 0 once, so the loop does not run.
    ASSERT_EQ(1, f.Roda("INTEIRO I, N; PARA I DE 1 ATE DIASEMANA(); N = N + 1; FIMPARA;"));
    EXPECT_EQ(0, f.Inteiro("N"));
    EXPECT_EQ(-1, f.estado()->interp->nivel_args);
}

TEST(Interpretador, AVectorEndBoundKeepsItsSubscript) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("INTEIRO I, N; PARA I DE 1 ATE DIASMES[2]; N = N + 1; FIMPARA;"));
    EXPECT_EQ(29, f.Inteiro("N"));  // 2024 is divisible by 4
    EXPECT_EQ(2, f.estado()->interp->lacos[0].indice_fim);
}

}  // namespace
