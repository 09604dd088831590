// Argument frames of built-in calls: slots typed by the position's argument kind, repeating
// tails, nested calls and calls without arguments.
#include "apoio_interpretador.h"

#include "formula/interpretador/interpretador.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fills the frame of the formula's first call of codigo (after the formula ran, so its
// variables hold their values) and hands it to verifica before popping it.
template <class Fn>
void ComQuadro(FormulaTeste &f, int codigo, Fn verifica) {
    const ProgramaFormula &p = f.programa();
    for (const ChamadaDecodificada &ch : p.chamadas) {
        if (ch.codigo != codigo) continue;
        ArgumentosChamada &a = CarregaArgumentos(f.estado(), ch);
        EXPECT_EQ(0, f.estado()->interp->nivel_args);
        verifica(a);
        LiberaArgumentos(f.estado());
        EXPECT_EQ(-1, f.estado()->interp->nivel_args);
        return;
    }
    ADD_FAILURE() << "no call of " << codigo;
}

TEST(Argumentos, IntegerArgumentsFillOneArrayByPosition) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("INTEIRO Y = 2024, D; D = DATA(Y, 3, 15);"));
    ComQuadro(f, 2, [](const ArgumentosChamada &a) {
        EXPECT_EQ(3, a.qtd_args);
        EXPECT_EQ(3, a.n_inteiros);
        EXPECT_EQ(0, a.n_decimais);
        EXPECT_EQ(0, a.n_alfanums);
        EXPECT_EQ(2024, a.arg_inteiros[0]);
        EXPECT_EQ(3, a.arg_inteiros[1]);
        EXPECT_EQ(15, a.arg_inteiros[2]);
    });
}

TEST(Argumentos, MixedKindsUseTheirOwnArrayAtThePositionIndex) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("VALOR X = 1.5, R; R = ARREDONDA(X, 2);"));
    ComQuadro(f, 11, [](const ArgumentosChamada &a) {
        EXPECT_EQ(2, a.n_inteiros);
        EXPECT_EQ(2, a.n_decimais);
        EXPECT_DOUBLE_EQ(1.5, a.arg_decimais[0]);
        EXPECT_EQ(2, a.arg_inteiros[1]);
        EXPECT_EQ(0, a.arg_inteiros[0]);
        EXPECT_DOUBLE_EQ(0.0, a.arg_decimais[1]);
    });
}

TEST(Argumentos, ARepeatingTailGivesTwentyPositionsWrittenAsTexts) {
    FormulaTeste f;
    ASSERT_EQ(1,
              f.Roda("INTEIRO N = 7; VALOR V = 5; ALFA S = \"xyz\"; EXIBE(\"a\", N, V, S, 2.5);"));
    ComQuadro(f, 0, [](const ArgumentosChamada &a) {
        EXPECT_EQ(20, a.qtd_args);
        EXPECT_EQ(20, a.n_alfanums);
        EXPECT_EQ(0, a.n_inteiros);
        EXPECT_STREQ("a", a.arg_alfanums[0]);
        EXPECT_STREQ("7", a.arg_alfanums[1]);
        EXPECT_STREQ("        5.00000000", a.arg_alfanums[2]);  // a VALOR always as a decimal
        EXPECT_STREQ("xyz", a.arg_alfanums[3]);
        EXPECT_STREQ("        2.50000000", a.arg_alfanums[4]);
        EXPECT_STREQ("", a.arg_alfanums[5]);
    });
}

TEST(Argumentos, ANestedCallPushesAndPopsItsOwnFrameWhileTheOuterIsFilled) {
    FormulaTeste f;
    f.ctx()->stFun->dt_admissao = 20200115;
    ASSERT_EQ(1,
              f.Roda("INTEIRO A = 202001, B = 202403, R; R = ADDMES(DTADMISSAO, DIFMES(A, B));"));
    EXPECT_EQ(-1, f.estado()->interp->nivel_args);
    ComQuadro(f, 9, [](const ArgumentosChamada &a) {
        EXPECT_EQ(20200115, a.arg_inteiros[0]);
        EXPECT_EQ(50, a.arg_inteiros[1]);  // DIFMES of the months from 2020-01 to 2024-03
    });
}

TEST(Argumentos, ACallWithoutArgumentsHasAnEmptyFrame) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("INTEIRO R; R = CALCPERMED();"));
    ComQuadro(f, 69, [](const ArgumentosChamada &a) {
        EXPECT_EQ(0, a.qtd_args);
        EXPECT_EQ(0, a.n_inteiros + a.n_decimais + a.n_alfanums);
    });
}

}  // namespace
