// Date helpers: validity with the every-fourth-year rule, arithmetic, text forms.
#include "common/datas.h"

#include <gtest/gtest.h>

namespace {

TEST(Datas, Validity) {
    struct Caso {
        int data, valida;
    } casos[] = {
        {20240229, 1}, {20230229, 0}, {19000229, 1},  {21000229, 1}, {20241301, 0},
        {20240100, 0}, {30000101, 0}, {18991231, 0},  {29991231, 1}, {0, 0},
        {20240431, 0}, {20240430, 1}, {-20240101, 0},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.valida, VerificaData(c.data)) << c.data;
    int a, m, d;
    EXPECT_EQ(0, SeparaData(20241301, &a, &m, &d));
    EXPECT_EQ(2024, a);
    EXPECT_EQ(13, m);
    EXPECT_EQ(1, d);
    EXPECT_EQ(0, RetornaDia(20241301));
    EXPECT_EQ(0, RetornaMes(30000101));
    EXPECT_EQ(2024, RetornaAno(20240229));
    EXPECT_EQ(1, VerificaDataYMD(2028, 2, 29));
}

TEST(Datas, Arithmetic) {
    struct Caso {
        const char *op;
        int data, n, esperado;
    } casos[] = {
        {"MontaData", 2023, 2, 20230228},  // day 31 clamped (n holds the month)
        {"SomaMeses", 20240131, 1, 20240229},   {"SomaMeses", 20230131, 1, 20230228},
        {"SomaMeses", 20231215, 1, 20240115},   {"SomaMeses", 20240131, 0, 20240131},
        {"SomaMeses", 20240131, 13, 20250228},  {"SomaDias", 20240301, -1, 20240229},
        {"SomaDias", 20231231, 1, 20240101},    {"SomaDias", 20240101, -1, 20231231},
        {"SomaDias", 19000228, 1, 19000229},    {"SomaDias", 20240115, 400, 20250218},
        {"SomaDias", 20250218, -400, 20240115}, {"SomaDias", 20240115, 0, 20240115},
        {"ContaDias", 20240115, 20240115, 0},   {"ContaDias", 20230228, 20230301, 1},
        {"ContaDias", 20240301, 20240201, 0},   {"ContaDias", 20240101, 20250101, 366},
        {"ContaDias", 19000101, 19010101, 366}, {"ContaDias", 20240101, 20241301, 0},
    };
    for (const Caso &c : casos) {
        std::string op = c.op;
        int r = op == "MontaData"   ? MontaData(c.data, c.n, 31)
                : op == "SomaMeses" ? SomaMeses(c.data, c.n)
                : op == "SomaDias"  ? SomaDias(c.data, c.n)
                                    : ContaDias(c.data, c.n);
        EXPECT_EQ(c.esperado, r) << c.op << " " << c.data << " " << c.n;
    }
}

TEST(Datas, DayByDayAgreesWithTheShortcut) {
    // an invalid day steps through gDiasMes as the rule describes
    EXPECT_EQ(20240501, SomaDias(20240431, 1));
    int d = 20231225;
    for (int i = 0; i < 800; ++i) {
        int seguinte = SomaDias(d, 1);
        ASSERT_EQ(1, ContaDias(d, seguinte)) << d;
        ASSERT_EQ(d, SomaDias(seguinte, -1)) << d;
        ASSERT_EQ(1, VerificaData(seguinte)) << seguinte;
        d = seguinte;
    }
    EXPECT_EQ(20260304, d);
}

TEST(Datas, TextForms) {
    EXPECT_EQ("1800-01-01", ConverteDataStr(0));
    EXPECT_EQ("1800-01-01", ConverteDataStr(20241301));
    EXPECT_EQ("2024-03-05", ConverteDataStr(20240305));
    EXPECT_EQ(20240305, ConverteStrData("2024-03-05"));
    EXPECT_EQ(20240305, ConverteStrData("2024-03-05 23:59:59.999"));
    EXPECT_EQ(0, ConverteStrData(nullptr));
    EXPECT_EQ(0, ConverteStrData("2024"));
}

}  // namespace
