// The dependants of the employee: one field of the i-th dependant of the loaded records.
#include "apoio_interpretador.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Roda(FormulaTeste &t, const std::string &formula) {
    EXPECT_EQ(1, t.Roda("INTEIRO R = 77, I = 0; " + formula)) << formula;
    EXPECT_EQ(-1, t.estado()->interp->nivel_args) << formula;
    return t.Inteiro("R");
}

// Two dependants loaded for the employee, as the loader leaves them.
void DoisDependentes(ContextoCalculo *c) {
    c->stDadosMes->numfildep = 2;
    c->stDep = std::make_unique<DadosDependente[]>(2);
    DadosDependente &a = c->stDep[0], &b = c->stDep[1];
    a.i_dependentes = 101;
    a.grau = 1;
    a.dt_nascimento = 20150310;
    a.i_tipos_salfam = 1;
    a.idade_sf = 9;
    a.idade_ir = 8;
    b.i_dependentes = 102;
    b.grau = 3;
    b.dt_nascimento = 19800101;
    b.i_tipos_salfam = 5;
    b.idade_sf = 44;
    b.idade_ir = 44;
}

TEST(Dependentes, FieldsOfTheIthDependant) {
    struct Caso {
        const char *formula;
        int esperado;
    } casos[] = {
        {"R = CODDEP(1);", 101},
        {"R = CODDEP(2);", 102},
        {"R = TIPODEP(2);", 3},
        {"R = DTNASCDEP(1);", 20150310},
        {"R = TIPOSALFAM(1);", 1},
        {"R = TIPOSALFAM(2);", 5},
        {"R = IDADESF(1);", 9},
        {"R = IDADEIR(1);", 8},
        {"R = IDADEIR(2);", 44},
        {"R = CODDEP(0);", 0},
        {"I = NUMFILDEP + 1; R = CODDEP(I);", 0},  // beyond the count
        {"I = 1; I = 0 - I; R = TIPODEP(I);", 0},
        {"R = CODDEP(3);", 0},
        {"PARA I DE 1 ATE NUMFILDEP; R = R + IDADESF(I); FIMPARA;", 77 + 9 + 44},
    };
    for (const Caso &c : casos) {
        FormulaTeste t;
        DoisDependentes(t.ctx());
        EXPECT_EQ(c.esperado, Roda(t, c.formula)) << c.formula;
    }
}

TEST(Dependentes, WhatIsLoadedServesTheEmployeesLaterCalls) {
    FormulaTeste t;
    DoisDependentes(t.ctx());
    EXPECT_EQ(101, Roda(t, "R = CODDEP(1);"));
    t.ctx()->stDep[0].i_dependentes = 555;  // the records are not read again
    EXPECT_EQ(555, Roda(t, "R = CODDEP(1);"));
}

TEST(Dependentes, AnEmployeeWithoutDependantRecordsHasNone) {
    FormulaTeste t;
    t.ctx()->stDadosMes->numfildep = 3;  // counted, but no records were loaded
    EXPECT_EQ(0, Roda(t, "R = CODDEP(1);"));
    EXPECT_EQ(0, Roda(t, "R = IDADEIR(3);"));
    t.ctx()->stDadosMes->numfildep = 0;
    EXPECT_EQ(0, Roda(t, "R = DTNASCDEP(1);"));
}

}  // namespace
