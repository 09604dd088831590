// Time, text and number helpers.
#include "common/horas.h"
#include "common/numeros.h"
#include "common/textos.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <cstring>

namespace {

TEST(Horas, PackedTimes) {
    char texto[] = "07:30:15.250";
    int h = 0x00AB0000;
    ConverteStrHora(&h, texto);
    EXPECT_EQ(7, HoraDe(h));
    EXPECT_EQ(30, MinutoDe(h));
    EXPECT_EQ(15, SegundoDe(h));
    EXPECT_EQ(0xAB, (h >> 16) & 0xFF);  // the third byte is kept
    EXPECT_STREQ("07", texto);
    char curto[] = "5";
    ConverteStrHora(&h, curto);
    EXPECT_EQ(5, HoraDe(h));
    EXPECT_EQ("07:30:15", ConverteHoraStr(EmpacotaHora(7, 30, 15)));
    EXPECT_DOUBLE_EQ(7.5, ConverteHoraDecimal(EmpacotaHora(7, 30, 59)));
    EXPECT_EQ(0, CalcDifSegundos(EmpacotaHora(23, 59, 0), EmpacotaHora(0, 1, 0)));
    EXPECT_EQ(3725, CalcDifSegundos(EmpacotaHora(1, 0, 0), EmpacotaHora(2, 2, 5)));
    int hh, mm, ss;
    EXPECT_EQ(5, SeparaHorasMinSeg(3725, &hh, &mm, &ss));
    EXPECT_EQ(1, hh);
    EXPECT_EQ(2, mm);
    SeparaHorasMinSeg(-61, &hh, &mm, &ss);
    EXPECT_EQ(-1, mm);
    EXPECT_EQ(-1, ss);
}

TEST(Textos, SearchCutAndReplace) {
    EXPECT_EQ(1, PosicaoStr("a", "a", 0));
    EXPECT_EQ(4, PosicaoStr("abcabc", "abc", 2));
    EXPECT_EQ(5, PosicaoStr("abcde", "e", 1));
    EXPECT_EQ(0, PosicaoStr("abc", "x", 1));
    EXPECT_EQ(0, PosicaoStr("abc", "a", 10));
    EXPECT_EQ(0, PosicaoStr(nullptr, "a", 1));
    EXPECT_EQ("bcd", SubStr("abcde", 2, 3));
    EXPECT_EQ("cde", SubStr("abcde", 3, 0));
    EXPECT_EQ("de", SubStr("abcde", 4, 99));
    EXPECT_EQ("", SubStr("abc", 9, 1));
    EXPECT_EQ("XYcde", SubstituiStr("abcde", 1, 2, "XY", 100));
    EXPECT_EQ("abZe", SubstituiStr("abcde", 3, 2, "Z", 100));
    EXPECT_EQ("abcde", SubstituiStr("abcde", 1, 2, "XY", 6));  // 5 + 2 > 6
    EXPECT_EQ("abcde", SubstituiStr("abcde", 0, 2, "XY", 100));
    EXPECT_EQ("abcde", SubstituiStr("abcde", 2, 1, "", 100));
    char t[] = "abc   ";
    RetiraBrancosDireita(t);
    EXPECT_STREQ("abc", t);
    char b[] = "   ";
    RetiraBrancosDireita(b);
    EXPECT_STREQ("", b);
    EXPECT_EQ("S", ConverteCharStr('S'));
}

TEST(Numeros, TruncationRoundingAndConversions) {
    EXPECT_EQ(2.99, TruncaDecimais(2.999, 2));
    EXPECT_EQ(-2.99, TruncaDecimais(-2.999, 2));
    EXPECT_EQ(1.0, TruncaDecimais(1.005, 2));
    EXPECT_EQ(3.0, TruncaDecimais(3.7, 0));
    EXPECT_EQ(0.0, TruncaDecimais(0.0, 2));
    EXPECT_EQ(10.01, ArredondaBanco(10.005, 2));
    EXPECT_EQ(0.0, ArredondaBanco(0.0, 2));
    EXPECT_EQ(1, RetornaDiaSemana(20261227));
    EXPECT_EQ(4, RetornaDiaSemana(0));         // sent as 1800-01-01
    EXPECT_EQ(0, RetornaDiaSemana(19000229));  // valid here, not in the database's calendar
    EXPECT_EQ(0, DoubleParaInt(NAN));
    EXPECT_EQ(0, DoubleParaInt(3e9));
    EXPECT_EQ(-7, DoubleParaInt(-7.9));
}

TEST(Numeros, DecimalTextIgnoresTheProcessLocale) {
    const char *antes = std::setlocale(LC_NUMERIC, nullptr);
    std::string salvo = antes ? antes : "C";
    if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    EXPECT_EQ("1234.50", FormataDecimal(1234.5, 2));
    double v = 0;
    EXPECT_EQ(1, LeDecimal("1234.5", &v));
    EXPECT_EQ(1234.5, v);
    EXPECT_EQ(0, LeDecimal("1234,5", &v));
    EXPECT_EQ(2.99, TruncaDecimais(2.999, 2));
    std::setlocale(LC_NUMERIC, salvo.c_str());
}

}  // namespace
