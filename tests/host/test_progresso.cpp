// The host's progress line and the texts it counts in characters.
#include "progresso_host.h"
#include "textos_host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgressoHost, TimesAreRoundedAndAnUnknownOneIsDashes) {
    EXPECT_EQ("00:00:00", FormataTempo(0.2));
    EXPECT_EQ("00:01:00", FormataTempo(59.6));
    EXPECT_EQ("25:00:01", FormataTempo(25 * 3600 + 1));
    EXPECT_EQ("--:--:--", FormataTempo(-1));
}

// The pace comes from the fractional seconds of those done: 3 in 1.5 s leave 7 for 3.5 s
// (whole seconds would give 2.33 or nothing at all).
TEST(ProgressoHost, TheRemainingTimeFollowsThePaceOfThoseDone) {
    QuadroProgresso q;
    q.total = 10;
    q.decorrido = 1.5;
    q.feitos = 3;
    EXPECT_DOUBLE_EQ(3.5, TempoRestante(q));
    q.feitos = 0;
    EXPECT_LT(TempoRestante(q), 0);  // nobody done yet: unknown
    q.feitos = 11;
    EXPECT_LT(TempoRestante(q), 0);  // more done than counted
    q.feitos = 10;
    EXPECT_DOUBLE_EQ(0.0, TempoRestante(q));
}

TEST(ProgressoHost, TheLineFitsTheWidthDroppingTheLeastNeededParts) {
    QuadroProgresso q;
    q.atual = 451;
    q.feitos = 450;
    q.total = 1000;
    q.funcionario = 764;
    q.decorrido = 3.2;
    for (size_t largura = 5; largura <= 140; ++largura)
        EXPECT_LE(ContaCaracteres(LinhaProgresso(q, largura)), largura) << largura;
    std::string larga = LinhaProgresso(q, 120);
    EXPECT_EQ(
        "[#############-----------------]  45% 450/1000  funcionário 764  decorrido 00:00:03  "
        "restante 00:00:04",
        larga);
    std::string media = LinhaProgresso(q, 64);
    EXPECT_EQ(std::string::npos, media.find("funcionário")) << media;
    EXPECT_NE(std::string::npos, media.find("restante 00:00:04")) << media;
    EXPECT_EQ(0u, LinhaProgresso(q, 30).find("[")) << LinhaProgresso(q, 30);
    EXPECT_EQ("45% 450/1000", LinhaProgresso(q, 14));
    EXPECT_EQ("45% 450", LinhaProgresso(q, 7));
}

TEST(ProgressoHost, ThePlainLineSaysThePositionAndTheTimes) {
    QuadroProgresso q;
    q.feitos = 20;
    q.total = 200;
    q.decorrido = 1.0;
    EXPECT_EQ("progresso:  10% (20 de 200), decorrido 00:00:01, restante 00:00:09",
              LinhaSimples(q));
}

TEST(TextosHost, ColumnsCountCharactersNotBytes) {
    EXPECT_EQ(12u, ContaCaracteres("SALÁRIO BASE"));
    EXPECT_EQ("SALÁRIO   |", Coluna("SALÁRIO", 10) + "|");
    EXPECT_EQ("AÇÃ", Coluna("AÇÃO", 3));
    EXPECT_EQ("  cód.", ColunaDireita("cód.", 6));
    EXPECT_EQ((std::vector<std::string>{"o mês do", "cálculo", "palavralonga"}),
              QuebraLinhas("o mês do cálculo palavralonga", 8));
}

}  // namespace
