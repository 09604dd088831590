// Rounding, truncation and the proportion of a value by the payroll's month divisor.
#include "apoio_interpretador.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Roda(FormulaTeste &t, const std::string &formula) {
    EXPECT_EQ(1, t.Roda("VALOR R = 77, N; " + formula)) << formula;
    EXPECT_EQ(-1, t.estado()->interp.nivel_args) << formula;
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
    for (const Caso &c : casos) {
        FormulaTeste t;
        EXPECT_DOUBLE_EQ(c.esperado, Roda(t, c.formula)) << c.formula;
    }
    FormulaTeste t;
    EXPECT_FALSE(std::signbit(Roda(t, "N = -N; R = TRUNCA(N, 2);")));
}

TEST(Aritmetica, CalcPropDividesByThePayrollsMonth) {
    struct Caso {
        char unidade, categoria, fevereiro;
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
    for (const Caso &c : casos) {
        FormulaTeste t;
        ContextoCalculo *x = t.ctx();
        x->stParam->unidade = 'M';
        x->stParam->calcula_proporcional_fevereiro = 'S';
        x->stFun->categoria = 'M';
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

}  // namespace
