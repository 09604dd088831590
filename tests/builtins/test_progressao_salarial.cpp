// Built-ins of salary progression: the new salary of a salary change.
#include "apoio_interpretador.h"

#include <gtest/gtest.h>

namespace {

TEST(Salarios, NovoSalSetsTheSalaryOfAnEmployeeWithoutLevel) {
    struct Caso {
        const char *formula;
        int nivel;
        double resultado, salario;
    } casos[] = {
        {"VALOR R; R = NOVOSAL(250.50);", 0, 250.50, 250.50},
        {"VALOR R; R = NOVOSAL(250.50);", 7, 0.0, 1000.0},  // an employee with a level
        {"VALOR R; R = NOVOSAL(0.004);", 0, 0.0, 1000.0},   // below a cent
        {"VALOR R; R = NOVOSAL(1234.565);", 0, 1234.57, 1234.57},
        {"VALOR N; VALOR R; N = 0 - 10; R = NOVOSAL(N);", 0, 0.0, 1000.0},
    };
    for (const Caso &c : casos) {
        FormulaTeste t(TIPO_FORMULA_ALTSAL);
        t.ctx()->stFun->salc = 1000.0;
        t.ctx()->stFun->i_niveis = c.nivel;
        ASSERT_EQ(1, t.Roda(c.formula)) << c.formula;
        EXPECT_EQ(c.resultado, t.Valor("R")) << c.formula << " level " << c.nivel;
        EXPECT_EQ(c.salario, t.ctx()->stFun->salc) << c.formula << " level " << c.nivel;
    }
}

}  // namespace
