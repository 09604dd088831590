// Dates and date arithmetic: building, taking apart, shifting and comparing dates YYYYMMDD,
// each keyword through the formula as it is written, checked against the date helpers.
#include "apoio_interpretador.h"
#include "common/datas.h"
#include "common/numeros.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// R starts at 77, a value no case expects, so a formula that leaves R alone cannot pass for one
// that gave 0.
int Roda(FormulaTeste &t, const std::string &formula) {
    EXPECT_EQ(1, t.Roda("INTEIRO R = 77, N = 0, M = 0; " + formula)) << formula;
    EXPECT_EQ(-1, t.estado()->interp->nivel_args) << formula;
    return t.Inteiro("R");
}

struct Caso {
    const char *formula;
    int esperado;
};

// N comes from the array itself, so cases can be added without a count. Each case gets a new
// FormulaTeste, so nothing of one formula reaches the next.
template <size_t N>
void Verifica(const Caso (&casos)[N]) {
    for (const Caso &c : casos) {
        FormulaTeste t;
        // DIASEMANA falls back on this day when given 0 or nothing, so its cases depend on the
        // value.
        t.ctx()->dataApur = 20240315;
        EXPECT_EQ(c.esperado, Roda(t, c.formula)) << c.formula;
    }
}

// DATA answers a wrong date with the null date 19000101, the TRAZ keywords with 0. A competence
// YYYYMM is enough for TRAZMES and TRAZANO, but it has no day for TRAZDIA.
TEST(Datas, BuildingAndTakingApart) {
    const Caso casos[] = {
        {"R = DATA(2024, 2, 29);", 20240229},
        {"R = DATA(2023, 2, 29);", 19000101},  // not a date: the null date
        {"R = DATA(2100, 2, 29);", 21000229},  // every year divisible by 4 is a leap year
        {"R = DATA(2024, 4, 31);", 19000101},
        {"R = DATA(2024, 13, 1);", 19000101},
        {"R = DATA(2024, 1, 0);", 19000101},
        {"R = DATA(0, 1, 1);", 19000101},
        {"R = DATA(10000, 1, 1);", 19000101},
        {"R = DATA(1899, 12, 31);", 19000101},
        {"R = DATA(2999, 12, 31);", 29991231},
        {"R = TRAZDIA(20240731);", 31},
        {"R = TRAZDIA(202407);", 0},  // not widened: no such date
        {"R = TRAZMES(202407);", 7},
        {"R = TRAZMES(20240715);", 7},
        {"R = TRAZANO(202407);", 2024},
        {"R = TRAZANO(20240230);", 0},
        {"R = TRAZMES(202413);", 0},
        {"R = TRAZDIA(0);", 0},
        {"N = 20240715; N = 0 - N; R = TRAZANO(N);", 0},
    };
    Verifica(casos);
}

// DIFDIA leaves one end out: 1 to 31 January is 30. DIFMES looks at year and month alone, so 31
// January to 1 February is 1 and 202311 to 202402 is 12 + 2 - 11 = 3. DIFANO counts full years:
// from 15 June 1983 it gives 40 on 14 June 2024 and 41 a day later. A reversed or invalid pair
// gives 0.
TEST(Datas, DifferencesOfDaysMonthsAndYears) {
    const Caso casos[] = {
        {"R = DIFDIA(20240101, 20240131);", 30},
        {"R = DIFDIA(20240301, 20240301);", 0},
        {"R = DIFDIA(20240301, 20240201);", 0},  // the end before the start
        {"R = DIFDIA(20240201, 20240301);", 29},
        {"R = DIFDIA(20231231, 20250101);", 367},
        {"R = DIFDIA(202401, 20240131);", 0},  // not widened
        {"R = DIFDIA(20240101, 20240132);", 0},
        {"R = DIFMES(20240131, 20240201);", 1},
        {"R = DIFMES(202403, 202401);", 0},
        {"R = DIFMES(202311, 202402);", 3},  // across the year
        {"R = DIFMES(20240115, 20240131);", 0},
        {"R = DIFMES(20240115, 202413);", 0},
        {"R = DIFANO(19830615, 20240614);", 40},
        {"R = DIFANO(19830615, 20240615);", 41},
        {"R = DIFANO(19830615, 20240531);", 40},
        {"R = DIFANO(202406, 202506);", 1},  // competences: their first days
        {"R = DIFANO(20240615, 20240101);", 0},
        {"R = DIFANO(20240230, 20300101);", 0},
    };
    Verifica(casos);
}

// Counts below 1 part the two families: for months 0 means 1 and a negative shifts nothing, for
// days both mean 1, so 1 March with -5 becomes 2 March. An invalid date gives 0, and so does a
// count of 2147483647, where a plain int sum would overflow.
TEST(Datas, ShiftingByMonthsAndDays) {
    const Caso casos[] = {
        {"R = ADDMES(20240131, 1);", 20240229},  // the day cut to the month's last
        {"R = ADDMES(20230131, 1);", 20230228},
        {"R = ADDMES(202401);", 202402},  // a competence stays one
        {"R = ADDMES(202412, 1);", 202501},
        {"R = SUBMES(20240315, 1);", 20240215},
        {"R = SUBMES(20240115, 1);", 20231215},
        {"R = ADDMES(20241115, 2);", 20250115},
        {"R = ADDMES(20240315, 0);", 20240415},  // 0 counts as 1
        {"R = ADDMES(20240315);", 20240415},
        {"N = 2; N = 0 - N; R = ADDMES(20240315, N);", 20240315},  // a negative count: none
        {"N = 2; N = 0 - N; R = SUBMES(20240331, N);", 20240331},
        {"R = ADDMES(20240315, 120);", 20340315},
        {"R = SUBMES(20240331, 1);", 20240229},
        {"R = ADDMES(20240230, 1);", 0},
        {"R = ADDMES(0, 1);", 0},
        {"R = ADDMES(20240315, 2147483647);", 0},  // far beyond any date
        {"R = SUBMES(20240315, 2147483647);", 0},
        {"R = ADDDIA(20241231);", 20250101},
        {"R = ADDDIA(20241231, 0);", 20250101},  // below 1 counts as 1
        {"N = 5; N = 0 - N; R = ADDDIA(20240301, N);", 20240302},
        {"R = ADDDIA(20240228, 2);", 20240301},
        {"R = SUBDIA(20240301);", 20240229},
        {"R = SUBDIA(20250101, 366);", 20240101},
        {"R = ADDDIA(20240230, 1);", 0},
        {"R = ADDDIA(20240101, 2147483647);", 0},
        {"R = SUBDIA(20240101, 2147483647);", 0},
    };
    Verifica(casos);
}

// Days run from 1 for Sunday to 7 for Saturday, which leaves 0 for an invalid date or a
// competence.
TEST(Datas, DayOfTheWeek) {
    const Caso casos[] = {
        {"R = DIASEMANA(20240303);", 1},  // a Sunday
        {"R = DIASEMANA(20240309);", 7}, {"R = DIASEMANA(20000101);", 7},
        {"R = DIASEMANA(0);", 6},  // the apuration day, 15 March 2024, a Friday
        {"R = DIASEMANA();", 6},         {"R = DIASEMANA(20240230);", 0},
        {"R = DIASEMANA(202403);", 0},
    };
    Verifica(casos);
}

TEST(Datas, ANestedCallIsWorkedOutBeforeTheOuterOne) {
    FormulaTeste t;
    // DIFMES gives 3, and 31 January plus 3 months is cut to 30 April.
    EXPECT_EQ(20240430, Roda(t, "R = ADDMES(20240131, DIFMES(20240101, 20240401));"));
    EXPECT_EQ(20240229, Roda(t, "R = DATA(TRAZANO(20240301), 2, TRAZDIA(SUBDIA(20240301)));"));
}

// The keywords give what the library's date helpers give, over a stretch of days.
TEST(Datas, TheKeywordsAgreeWithTheDateHelpers) {
    FormulaTeste t;
    // The stretch crosses a year's end and a 29 February. The != needs SomaDias to land on the
    // last date exactly, which steps of one day do.
    for (int d = 20231220; d != 20240310; d = SomaDias(d, 1)) {
        for (int n : {1, 17, 59, 366}) {
            std::string a = std::to_string(d), b = std::to_string(n);
            ASSERT_EQ(SomaDias(d, n), Roda(t, "R = ADDDIA(" + a + ", " + b + ");")) << d << n;
            ASSERT_EQ(SomaDias(d, -n), Roda(t, "R = SUBDIA(" + a + ", " + b + ");")) << d << n;
            // No helper is asked here: adding n days and taking the difference must give n back.
            ASSERT_EQ(n, Roda(t, "R = DIFDIA(" + a + ", ADDDIA(" + a + ", " + b + "));"));
        }
        std::string a = std::to_string(d);
        ASSERT_EQ(RetornaDia(d), Roda(t, "R = TRAZDIA(" + a + ");")) << d;
        ASSERT_EQ(RetornaMes(d), Roda(t, "R = TRAZMES(" + a + ");")) << d;
        ASSERT_EQ(RetornaAno(d), Roda(t, "R = TRAZANO(" + a + ");")) << d;
        ASSERT_EQ(RetornaDiaSemana(d), Roda(t, "R = DIASEMANA(" + a + ");")) << d;
        // Without a count ADDMES shifts by 1, so 30 and 31 January both compare as 29 February.
        ASSERT_EQ(SomaMeses(d, 1), Roda(t, "R = ADDMES(" + a + ");")) << d;
    }
}

}  // namespace
