// The dependants of the employee: one field of the i-th dependant of the loaded records, as a
// number or as a one-character flag.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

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

// The flags of the two dependants: the first attends a course from 10 March to 15 December
// 2024, the second none.
void FlagsDosDependentes(ContextoCalculo *c) {
    DoisDependentes(c);
    DadosDependente &a = c->stDep[0], &b = c->stDep[1];
    a.sexo = 'F';
    a.dep_irrf = 'S';
    a.fundo_ass = 'N';
    a.fundo_prev = 'S';
    a.fundo_financ = 'N';
    a.curso_tec_sup = 'S';
    a.dt_inicio_curso = 20240310;
    a.dt_final_curso = 20241215;
    b.sexo = 'M';
    b.dep_irrf = 'N';
    b.fundo_ass = 'S';
    b.fundo_prev = 'N';
    b.fundo_financ = 'S';
    b.curso_tec_sup = 'N';
}

TEST(Dependentes, FlagsOfTheIthDependant) {
    struct Caso {
        const char *formula, *esperado;
    } casos[] = {
        {"R = SEXODEP(1);", "F"},
        {"R = SEXODEP(2);", "M"},
        {"R = DEDUZIRRF(1);", "S"},
        {"R = DEDUZIRRF(2);", "N"},
        {"R = FUNDOASSIST(1);", "N"},
        {"R = FUNDOASSIST(2);", "S"},
        {"R = FUNDOPREVID(1);", "S"},
        {"R = FUNDOPREVID(2);", "N"},
        {"R = FUNDOFINANCDEP(1);", "N"},
        {"R = FUNDOFINANCDEP(2);", "S"},
        // out of range: a blank, not 'N'
        {"R = SEXODEP(0);", " "},
        {"R = SEXODEP(3);", " "},
        {"I = NUMFILDEP + 1; R = DEDUZIRRF(I);", " "},
        {"I = 1; I = 0 - I; R = FUNDOPREVID(I);", " "},
        // the course: the date counts from the first day of its month
        {"R = CURSOTECDEP(1);", "N"},  // March: the course starts on the 10th
        {"R = CURSOTECDEP(1, 20240331);", "N"},
        {"R = CURSOTECDEP(1, 202404);", "S"},
        {"R = CURSOTECDEP(1, 20240415);", "S"},
        {"R = CURSOTECDEP(1, 20241231);", "S"},  // 1 December, before its end
        {"R = CURSOTECDEP(1, 202501);", "N"},
        {"R = CURSOTECDEP(1, 202413);", "N"},  // an invalid date
        {"I = 202404; I = 0 - I; R = CURSOTECDEP(1, I);", "N"},
        {"R = CURSOTECDEP(2, 202404);", "N"},  // no course
        {"R = CURSOTECDEP(0, 202404);", " "},
        {"R = CURSOTECDEP(3, 202404);", " "},
    };
    for (const Caso &c : casos) {
        FormulaTeste t;
        FlagsDosDependentes(t.ctx());
        ASSERT_EQ(1, t.Roda(std::string("ALFA R; INTEIRO I; ") + c.formula)) << c.formula;
        EXPECT_EQ(c.esperado, t.Alfa("R")) << c.formula;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << c.formula;
    }
}

TEST(Dependentes, TheCourseDefaultsToTheRunsCompetence) {
    FormulaTeste t;
    FlagsDosDependentes(t.ctx());
    t.Competencia(20240501);
    ASSERT_EQ(1, t.Roda("ALFA R; R = CURSOTECDEP(1);"));
    EXPECT_EQ("S", t.Alfa("R"));
}

// The flags of a dependant loaded from the database on the first call for the employee.
TEST(Dependentes, TheFlagsOfTheLoadedDependants) {
    ReiniciaEstadoProcesso();
    BancoTeste banco;
    FuncionarioTeste f;
    f.codigo = 10;
    InsereFuncionario(banco, f);
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (11, 'FILHA');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO, SEXO) VALUES (11, '2004-05-01',"
        " 'F');"
        "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (10, 11, 1);"
        "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES, DEP_IRRF,"
        " FUNDO_PREV, CURSO_TEC_SUP, DT_INICIO_CURSO) VALUES (1, 10, 11, 'S', 'S', 'S',"
        " '2024-02-01')");
    ASSERT_TRUE(banco.Conecta());
    FormulaTeste t;
    ContextoCalculo *c = t.ctx();
    c->entidade = 1;
    t.Competencia(20240301);
    c->stFun->i_funcionarios = 10;
    c->stFun->i_pessoas = 10;
    c->stDadosMes->numfildep = 1;
    ASSERT_EQ(1, t.Roda("ALFA SX, IR, FP, CT, S2; SX = SEXODEP(1); IR = DEDUZIRRF(1);"
                        " FP = FUNDOPREVID(1); CT = CURSOTECDEP(1, 209912); S2 = SEXODEP(2);"));
    EXPECT_EQ("F", t.Alfa("SX"));
    EXPECT_EQ("S", t.Alfa("IR"));
    EXPECT_EQ("S", t.Alfa("FP"));
    EXPECT_EQ("S", t.Alfa("CT"));  // a course not ended
    EXPECT_EQ(" ", t.Alfa("S2"));
    EXPECT_EQ(0, c->qtdCursores);
    ReiniciaEstadoProcesso();
}

}  // namespace
