// Rounding, truncation and the proportion of a value by the payroll's month divisor.
#include "apoio_interpretador.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs a formula behind a fixed prelude that declares R and N, then hands back R. R starts at 77,
// a value that no case expects, so a formula that fails to assign it also fails its comparison. N
// gets no initial value, and the cases that write N = -N to obtain negative zero rely on it
// starting at zero.
double Roda(FormulaTeste &t, const std::string &formula) {
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a function
    // returning void.
    EXPECT_EQ(1, t.Roda("VALOR R = 77, N; " + formula)) << formula;
    // Level -1 means no argument frame is open, so every formula run through this helper also
    // checks that its calls popped their frames.
    EXPECT_EQ(-1, t.estado()->interp->nivel_args) << formula;
    return t.Valor("R");
}

TEST(Aritmetica, RoundingAndTruncation) {
    struct Caso {
        const char *formula;
        double esperado;
    } casos[] = {
        {"R = ARREDONDA(2.345, 2);", 2.35},
        {"R = ARREDONDA(10.005, 2);", 10.01},
        {"N = 0.133145 * 7000; N = 978.62 - N; R = ARREDONDA(N, 2);", 46.61},
        {"N = 2.345; N = 0 - N; R = ARREDONDA(N, 2);", -2.35},
        {"R = ARREDONDA(2.5);", 3.0},           // decimals omitted: whole units
        {"R = ARREDONDA(1.23456, 13);", 1.23},  // out of range: 2 decimals
        {"R = ARREDONDA(0.0, 2);", 0.0},
        {"N = -N; R = ARREDONDA(N, 2);", 0.0},  // negative zero as well
        {"R = TRUNCA(1.999, 2);", 1.99},
        {"N = 2.567; N = 0 - N; R = TRUNCA(N, 2);", -2.56},
        {"N = 1.999; N = 0 - N; R = TRUNCA(N, 0);", -1.0},
        {"R = TRUNCA(7.98765);", 7.0},
        {"R = TRUNCA(7.98765, 20);", 7.98},
        {"R = TRUNCA(0, 3);", 0.0},
    };
    // A new FormulaTeste per case keeps state from leaking between rows. In the third row 0.133145
    // x 7000 = 932.015 and 978.62 - 932.015 = 46.605, a tie that binary doubles cannot hold
    // exactly but that must still give 46.61. Negative ties round away from zero (-2.345 to
    // -2.35), while TRUNCA cuts towards zero (-2.567 to -2.56).
    for (const Caso &c : casos) {
        FormulaTeste t;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(t, c.formula)) << c.formula;
    }
    FormulaTeste t;
    // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal, so the table above cannot see the sign of a
    // zero; signbit can.
    EXPECT_FALSE(std::signbit(Roda(t, "N = -N; R = TRUNCA(N, 2);")));
}

TEST(Aritmetica, CalcPropDividesByThePayrollsMonth) {
    struct Caso {
        char unidade, categoria, fevereiro;
        // The admission date is a YYYYMMDD number. It matters only in the February cases, where
        // being admitted in that month is what replaces the divisor 30.
        int mes, ano, admissao;
        double horas;
        double esperado;
    } casos[] = {
        {'M', 'M', 'N', 3, 2024, 20200102, 220, 1000.0},  // 3000 x 10 / 30
        {'M', 'D', 'N', 3, 2024, 20200102, 220, 3000.0 * 10 / 31},
        {'M', 'H', 'N', 4, 2024, 20200102, 220, 1000.0},  // April: 30 days
        {'H', 'M', 'N', 3, 2024, 20200102, 220, 3000.0 * 10 / 220},
        {'H', 'M', 'N', 3, 2024, 20200102, 0, 0.0},  // no hours: no divisor
        // February by its own days for a monthly employee admitted in it
        {'M', 'M', 'S', 2, 2024, 20240210, 220, 3000.0 * 10 / 29},
        {'M', 'M', 'S', 2, 2023, 20230210, 220, 3000.0 * 10 / 28},
        {'M', 'M', 'N', 2, 2024, 20240210, 220, 1000.0},  // the parameter says no
        {'M', 'M', 'S', 2, 2024, 20200102, 220, 1000.0},  // admitted long before
        {'H', 'M', 'S', 2, 2024, 20240210, 240, 3000.0 * 10 / (240.0 / 30 * 29)},
    };
    // The divisor depends on the unit first: 'H' divides by the monthly hours, 'M' by days, where
    // category 'D' takes the calendar month (31 in March). The last row combines hours with
    // February: 240 / 30 = 8 hours a day, 8 x 29 = 232, so the result is 3000 x 10 / 232.
    for (const Caso &c : casos) {
        FormulaTeste t;
        ContextoCalculo *x = t.ctx();
        x->stParam->unidade = c.unidade;
        x->stParam->calcula_proporcional_fevereiro = c.fevereiro;
        x->stFun->categoria = c.categoria;
        x->stFun->hrsmes = c.horas;
        x->stFun->dt_admissao = c.admissao;
        x->anoProc = c.ano;
        x->mesProc = c.mes;
        x->competencia = c.ano * 10000 + c.mes * 100 + 1;
        // Day 28 exists in every month, so the same expression yields a valid date for each row.
        x->dataRef = c.ano * 10000 + c.mes * 100 + 28;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(t, "VALOR A = 3000; R = CALCPROP(A, 10);"))
            << c.unidade << c.categoria << c.fevereiro << " " << c.mes << "/" << c.ano;
    }
}

TEST(Aritmetica, CalcPropInAFebruaryTerminationUsesFebruarysDays) {
    struct Caso {
        int dtRescisao;
        char trabDia;
        double divisor;
    } casos[] = {
        {20240215, 'S', 29},  // leaves during February
        {20240229, 'N', 29},  // on its last day, the day not worked
        {20240229, 'S', 30},  // worked to its end: the whole month
        {20240131, 'S', 30},  // before the competence
    };
    // With A = 2900 and 3 days the two divisors give clearly different results: 2900 x 3 / 29 =
    // 300 and 2900 x 3 / 30 = 290.
    for (const Caso &c : casos) {
        FormulaTeste t;
        ContextoCalculo *x = t.ctx();
        x->stParam->unidade = 'M';
        x->stParam->calcula_proporcional_fevereiro = 'S';
        x->stFun->categoria = 'M';
        // Admitted years earlier, so the admission rule of the previous test cannot apply and a
        // divisor of 29 can come only from the termination.
        x->stFun->dt_admissao = 20200102;
        x->anoProc = 2024;
        x->mesProc = 2;
        x->competencia = 20240201;
        x->dataRef = 20240229;
        x->stResc->dadres->rescisao = 1;
        x->stResc->dadres->dt_rescisao = c.dtRescisao;
        x->stResc->dadres->trab_dia_resc = c.trabDia;
        EXPECT_DOUBLE_EQ(2900.0 * 3 / c.divisor, Roda(t, "VALOR A = 2900; R = CALCPROP(A, 3);"))
            << c.dtRescisao << c.trabDia;
    }
}

TEST(Aritmetica, TruncaOfMagnitudesBeyondTheTwelveDecimalFormsWidth) {
    FormulaTeste t;
    // The cube of 1000000 is exactly 1e18, which a double holds without error, so any difference
    // would come from TRUNCA itself.
    EXPECT_DOUBLE_EQ(1e18, Roda(t, "N = 1000000; N = N * N * N; R = TRUNCA(N, 2);"));
    EXPECT_DOUBLE_EQ(-1e18, Roda(t, "N = 1000000; N = 0 - N * N * N; R = TRUNCA(N, 0);"));
    EXPECT_DOUBLE_EQ(1.15, Roda(t, "R = TRUNCA(1.15, 2);"));  // by its decimals, not 114.999...
}

TEST(Aritmetica, AbsoluteFirstNonZeroRemainderAndHours) {
    struct Caso {
        const char *formula;
        double esperado;
    } casos[] = {
        {"R = ABSOLUTO(2.5);", 2.5},
        {"N = 2.5; N = 0 - N; R = ABSOLUTO(N);", 2.5},
        {"R = ABSOLUTO(0);", 0.0},
        {"R = SEZERO(0, 0, 7.5, 3);", 7.5},
        {"R = SEZERO(0, 0.25);", 0.25},
        {"R = SEZERO(0, 0);", 0.0},
        {"R = SEZERO(4);", 4.0},
        {"N = -N; R = SEZERO(N, 0, 2);", 2.0},  // negative zero is zero
        {"N = 3; N = 0 - N; R = SEZERO(0, N, 1);", -3.0},
        {"R = SEZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9);", 9.0},
        {"R = RESTO(7.9, 3.2);", 1.0},  // 7 mod 3
        {"R = RESTO(7, 3);", 1.0},
        {"N = 7; N = 0 - N; R = RESTO(N, 3);", -1.0},  // the dividend's sign
        {"N = 2; N = 0 - N; R = RESTO(5, N);", 0.0},   // a negative divisor
        {"R = RESTO(5, 0.4);", 0.0},                   // a divisor cut to zero
        {"R = RESTO(5, 0);", 0.0},
        {"N = 99999; N = N * 100000; R = RESTO(N, 7);", 0.0},  // beyond the integers: 0
        {"R = DIFHORA(8, 17.5);", 9.5},
        {"R = DIFHORA(22, 6);", 8.0},
        {"R = DIFHORA(6, 6);", 0.0},
    };
    // RESTO cuts both operands to integers before dividing, hence 7.9 and 3.2 give 7 mod 3 = 1.
    // The 99999 x 100000 row has a true remainder of 6, so its 0 shows the operand was refused,
    // not divided. DIFHORA crosses midnight when the end is before the start: 6 - 22 = -16, plus
    // 24 is 8.
    for (const Caso &c : casos) {
        FormulaTeste t;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(t, c.formula)) << c.formula;
    }
}

TEST(Aritmetica, DaysInThePayrollsUnit) {
    struct Caso {
        char unidade, categoria;
        int mes;
        double horas, dias, esperado;
    } casos[] = {
        {'M', 'M', 3, 220, 31, 30.0},  // at most the month of 30
        {'M', 'M', 3, 220, 15, 15.0},
        {'H', 'M', 3, 220, 31, 220.0},  // the whole month: the monthly hours
        {'H', 'M', 3, 220, 15, 110.0},
        {'M', 'D', 3, 220, 31, 31.0},  // daily pay: the month's own days
        {'M', 'D', 4, 220, 31, 30.0},
        {'H', 'H', 2, 200, 29, 200.0},
        {'H', 'H', 2, 200, 10, 200.0 * 10 / 29},
        {'H', 'M', 3, 0, 15, 0.0},
    };
    // Hours are prorated over the same day base as the days: 220 x 15 / 30 = 110 for category 'M',
    // but 200 x 10 / 29 for category 'H' in February 2024, a leap year.
    for (const Caso &c : casos) {
        FormulaTeste t;
        ContextoCalculo *x = t.ctx();
        x->stParam->unidade = c.unidade;
        x->stFun->categoria = c.categoria;
        x->stFun->hrsmes = c.horas;
        x->anoProc = 2024;
        x->mesProc = c.mes;
        // to_string writes six decimals, so 15 reaches the formula as 15.000000 and passes through
        // the VALOR variable N.
        std::string f = "N = " + std::to_string(c.dias) + "; R = CNVDPBASE(N);";
        EXPECT_DOUBLE_EQ(c.esperado, Roda(t, f)) << c.unidade << c.categoria << " " << c.dias;
    }
}

TEST(Aritmetica, CalcExclusivoSharesAValueBetweenTwoProcessTypes) {
    struct Caso {
        const char *chamada;
        // The type of the current run, which decides whose share CALCEXCLUSIVO returns. The call's
        // arguments are the value, then a type and its days twice, then optionally the type that
        // takes everything.
        int tipoProc;
        double esperado;
    } casos[] = {
        {"CALCEXCLUSIVO(900, 11, 20, 80, 10)", 80, 300.0},
        {"CALCEXCLUSIVO(900, 11, 20, 80, 10)", 11, 600.0},
        {"CALCEXCLUSIVO(900, 11, 20, 80, 10, 80)", 80, 900.0},  // exclusive to type 80
        {"CALCEXCLUSIVO(900, 11, 20, 80, 10, 80)", 11, 0.0},
        {"CALCEXCLUSIVO(900, 11, 0, 80, 0)", 80, 900.0},     // no days
        {"CALCEXCLUSIVO(900, 11, 0, 80, 30, 80)", 11, 0.0},  // type 11 has no days
        {"CALCEXCLUSIVO(900, 11, 40, 80, 10)", 11, 900.0},   // days at most the month
        {"CALCEXCLUSIVO(1000, 11, 10, 80, 20)", 11, 333.33},
        {"CALCEXCLUSIVO(900, 11, 20, 11, 10)", 11, 900.0},  // the same type twice
        {"CALCEXCLUSIVO(900, 0, 20, 80, 10)", 80, 900.0},
        {"CALCEXCLUSIVO(900, 11, 20, 80, 10, 42)", 80, 900.0},  // exclusive to neither
        {"CALCEXCLUSIVO(900, 11, 20, 80, 10)", 42, 900.0},      // a run of neither
        {"CALCEXCLUSIVO(0, 11, 20, 80, 10)", 80, 0.0},
    };
    // Category 'M' keeps the base at 30 although March has 31 days. Type 11 with 20 days gets 900
    // x 20 / 30 = 600 and type 80 with 10 days gets the other 300. Shares are rounded to cents:
    // 1000 x 10 / 30 gives 333.33.
    for (const Caso &c : casos) {
        FormulaTeste t;
        t.ctx()->tipoProc = c.tipoProc;
        t.ctx()->stFun->categoria = 'M';
        t.ctx()->anoProc = 2024;
        t.ctx()->mesProc = 3;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(t, std::string("R = ") + c.chamada + ";"))
            << c.chamada << " in " << c.tipoProc;
    }
    FormulaTeste t;
    t.ctx()->tipoProc = 80;
    t.ctx()->stFun->categoria = 'M';
    // A negative value comes back whole instead of being split; a 10 / 30 share would have been
    // about -1.67.
    EXPECT_DOUBLE_EQ(-5.0, Roda(t, "N = 5; N = 0 - N; R = CALCEXCLUSIVO(N, 11, 20, 80, 10);"));
}

}  // namespace
