// Built-ins of salary progression: the new salary of a salary change, the salary of the
// employee's level and his progression along its classes and references, the progressive
// amount over a legal table, and a level's value and workload.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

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

// Levels of entity 1: 7 (workload 200, value 600 from January, 900 from 15 March; classes A
// 1 to 3 and B 1 and 2, with a version of class A from 15 March), 8 (class values that are
// coefficients of its value 2000), 9 (a workload of 150 in its version) and 10 (no workload).
class Niveis : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        for (int c : {10, 11, 12}) {
            FuncionarioTeste f;
            f.codigo = c;
            InsereFuncionario(banco, f);
        }
        banco.Executa(
            "INSERT INTO NIVEIS (I_ENTIDADES, I_NIVEIS, COEFICIENTE, CARGA_HOR) VALUES"
            " (1, 7, 'N', 200), (1, 8, 'S', NULL), (1, 9, 'N', 100), (1, 10, 'N', NULL);"
            "INSERT INTO HIST_NIVEIS (I_ENTIDADES, I_NIVEIS, DT_ALTERACOES, VALOR, CARGA_HOR)"
            " VALUES (1, 7, '2024-01-01 00:00:00.000', 600, NULL),"
            " (1, 7, '2024-03-15 00:00:00.000', 900, NULL),"
            " (1, 8, '2024-01-01 00:00:00.000', 2000, NULL),"
            " (1, 9, '2024-01-01 00:00:00.000', 600, 150),"
            " (1, 10, '2024-01-01 00:00:00.000', 500, 0);"
            "INSERT INTO CLAS_NIVEIS VALUES (1, 7, 'A', '1', 1, 1000), (1, 7, 'A', '2', 2, 1100),"
            " (1, 7, 'A', '3', 3, 1200), (1, 7, 'B', '1', 4, 1500), (1, 7, 'B', '2', 5, 1600);"
            "INSERT INTO HIST_CLAS_NIVEIS VALUES"
            " (1, 7, '2024-03-15 00:00:00.000', 'A', '1', 1, 1050),"
            " (1, 7, '2024-03-15 00:00:00.000', 'A', '2', 2, 1150),"
            " (1, 7, '2024-03-15 00:00:00.000', 'A', '3', 3, 1250),"
            " (1, 8, '2024-01-01 00:00:00.000', 'X', '1', 1, 1.0),"
            " (1, 8, '2024-01-01 00:00:00.000', 'X', '2', 2, 1.1);");
        Salario(10, 7, "A", "2", 1100);
        Salario(11, 7, "B", "2", 1600);
        Salario(12, 8, "X", "1", 2000);
        ASSERT_TRUE(banco.Conecta());
        Contexto(t);
        Contexto(altsal);
        altsal.ctx()->stAltSal = std::make_unique<DadosAltSalarial>();
        altsal.ctx()->stAltSal->dt_alteracao = 20240320;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    void Salario(int func, int nivel, const char *classe, const char *referencia, double valor) {
        const char *instante = "2024-02-01 00:00:00.000";
        InsereHistSalarial(banco, 1, func, instante, valor);
        banco.Executa("UPDATE HIST_SALARIAIS SET I_NIVEIS = " + std::to_string(nivel) +
                      ", I_CLAS_NIVEIS = '" + classe + "', I_REFERENCIAS = '" + referencia +
                      "' WHERE I_FUNCIONARIOS = " + std::to_string(func) +
                      " AND DT_ALTERACOES = '" + instante + "'");
    }
    static void Contexto(FormulaTeste &f) {
        f.ctx()->entidade = 1;
        f.Competencia(20240301);
    }
    // The employee of a salary change, as the salary-change run holds him before his formula.
    void Funcionario(int codigo, int nivel, const char *classe, const char *referencia,
                     double salario) {
        DadosFuncionario &f = *altsal.ctx()->stFun;
        f.i_funcionarios = f.i_pessoas = codigo;
        std::strcpy(f.nome, "D'AVILA");
        f.dt_admissao = f.dt_base = 20200102;
        f.hrsmes = 220.0;
        f.i_niveis = nivel;
        std::strcpy(f.i_clas_niveis, classe);
        std::strcpy(f.i_referencias, referencia);
        f.salc = salario;
        f.coeficiente = 'N';
        f.vlrclasniv = 0.0;
        HistSalarial h;
        h.i_funcionarios = codigo;
        altsal.ctx()->stHistSal.assign(1, h);
    }
    double Valor(FormulaTeste &f, const std::string &expressao) {
        EXPECT_EQ(1, f.Roda("VALOR R; R = " + expressao + ";")) << expressao;
        EXPECT_EQ(0, f.ctx()->qtdCursores) << expressao;
        return f.Valor("R");
    }

    BancoTeste banco;
    FormulaTeste t;                            // an event formula
    FormulaTeste altsal{TIPO_FORMULA_ALTSAL};  // a salary-change formula
};

TEST_F(Niveis, TheSalaryOfTheEmployeesLevel) {
    struct Caso {
        int nivel;
        const char *classe;
        char coeficiente;
        double vlrclasniv;
        char controla;
        double hrsmes, esperado;
    } casos[] = {
        {7, "@", 'N', 0.0, 'S', 100.0, 300.0},  // 600 x 100 / 200
        {7, "@", 'N', 0.0, 'N', 100.0, 600.0},
        {7, "", 'N', 750.0, 'N', 100.0, 600.0},   // no class
        {7, "A", 'S', 1.5, 'N', 100.0, 900.0},    // a coefficient of the level's value
        {7, "A", 'N', 750.0, 'N', 100.0, 750.0},  // the class's own value
        {7, "A", 'S', 1.5, 'S', 100.0, 450.0},
        {9, "@", 'N', 0.0, 'S', 99.995, 399.98},      // the workload of the level's version
        {10, "@", 'N', 0.0, 'S', 100.0, 50000.0},     // no workload: 1 hour
        {8, "X", 'S', 1.23456, 'N', 100.0, 2469.12},  // 2000 x 1.2346
    };
    altsal.Competencia(20240201);  // level 7 is worth 600 at the end of February
    for (const Caso &c : casos) {
        Funcionario(10, c.nivel, c.classe, "1", 1000.0);
        DadosFuncionario &f = *altsal.ctx()->stFun;
        f.coeficiente = c.coeficiente;
        f.vlrclasniv = c.vlrclasniv;
        f.hrsmes = c.hrsmes;
        altsal.ctx()->stParam->contr_carg_niv = c.controla;
        EXPECT_DOUBLE_EQ(c.esperado, Valor(altsal, "ATUALIZAFUNC(1)")) << c.nivel << c.classe;
        EXPECT_DOUBLE_EQ(c.esperado, f.salc) << c.nivel << c.classe;
    }
}

TEST_F(Niveis, WithoutALevelOrInAnotherModeNothingChanges) {
    Funcionario(10, 0, "@", "@", 1000.0);
    EXPECT_DOUBLE_EQ(0.0, Valor(altsal, "ATUALIZAFUNC(1)"));
    EXPECT_DOUBLE_EQ(1000.0, altsal.ctx()->stFun->salc);
    Funcionario(10, 7, "A", "2", 1100.0);
    EXPECT_DOUBLE_EQ(0.0, Valor(altsal, "ATUALIZAFUNC(3)"));
    EXPECT_DOUBLE_EQ(1100.0, altsal.ctx()->stFun->salc);
    altsal.ctx()->stAltSal.reset();  // no salary change held: not a salary-change run
    EXPECT_DOUBLE_EQ(0.0, Valor(altsal, "ATUALIZAFUNC(1)"));
    EXPECT_DOUBLE_EQ(1100.0, altsal.ctx()->stFun->salc);
}

TEST_F(Niveis, TheProgressionTakesOverTheNewLevelClassAndSalary) {
    struct Caso {
        int funcionario, nivel;
        const char *classe, *referencia;
        double salario;
        int data;
        const char *formula, *novaClasse, *novaReferencia;
        double novoSalario;
        char coeficiente;
        double vlrclasniv;
    } casos[] = {
        // the version of 15 March holds on the 20th
        {10, 7, "A", "2", 1100, 20240320, "ATUALIZAFUNC(2)", "A", "3", 1250, 'N', 1250},
        // on the 10th the current classes; the class value is read at the month's end
        {10, 7, "A", "2", 1100, 20240310, "ATUALIZAFUNC(2)", "A", "3", 1200, 'N', 1250},
        {10, 7, "A", "2", 1100, 20240310, "ATUALIZAFUNC(2, \"S\")", "B", "1", 1500, 'N', 1500},
        {12, 8, "X", "1", 2000, 20240320, "ATUALIZAFUNC(2, \"N\", \"N\")", "X", "2", 2200, 'S',
         1.1},
        // the last class and reference: no progression
        {11, 7, "B", "2", 1600, 20240320, "ATUALIZAFUNC(2, \"S\", \"S\")", "B", "2", 1600, 'N', 0},
    };
    for (const Caso &c : casos) {
        Funcionario(c.funcionario, c.nivel, c.classe, c.referencia, c.salario);
        altsal.ctx()->stAltSal->dt_alteracao = c.data;
        EXPECT_DOUBLE_EQ(0.0, Valor(altsal, c.formula)) << c.formula;
        const DadosFuncionario &f = *altsal.ctx()->stFun;
        const bool progrediu = c.vlrclasniv != 0.0;
        EXPECT_EQ(c.nivel, f.i_niveis) << c.formula;
        EXPECT_STREQ(c.novaClasse, f.i_clas_niveis) << c.formula;
        EXPECT_STREQ(c.novaReferencia, f.i_referencias) << c.formula;
        EXPECT_DOUBLE_EQ(c.novoSalario, f.salc) << c.formula;
        EXPECT_EQ(c.coeficiente, f.coeficiente) << c.formula;
        EXPECT_DOUBLE_EQ(c.vlrclasniv, f.vlrclasniv) << c.formula;
        // the snapshot of the run takes the day of the progression
        EXPECT_EQ(progrediu ? c.data : 0, altsal.ctx()->stHistSal.back().dt_alteracao) << c.formula;
    }
}

TEST_F(Niveis, ProgressiveAmountOverALegalTable) {
    banco.Executa(
        "INSERT INTO TABELAS VALUES (1, '2024-01-01', '2024-12-31', 1412, 189.59, 2259.2, 1500,"
        " 10, 7786.02, 62.04, 62.04, 62.04, 44008.52, NULL, NULL);"
        "INSERT INTO TIPOS_TABS VALUES (5, 5);"
        "INSERT INTO CLASSES_TABS VALUES (5, 1, 1, 1000, 0, 0), (5, 1, 2, 2000, 10, 0),"
        " (5, 1, 3, 3000, 20, 0)");
    struct Caso {
        const char *expressao;
        double esperado;
    } casos[] = {
        {"CALCPROGTAB(5, 2500)", 200.0},  // 500 at 20 % and 1000 at 10 %
        {"CALCPROGTAB(5, 3000)", 300.0},
        {"CALCPROGTAB(5, 5000)", 0.0},  // above every bracket
        {"CALCPROGTAB(5, 1000)", 0.0},
        {"CALCPROGTAB(5, 1500)", 50.0},
        {"CALCPROGTAB(5, 1234.567)", 23.45},  // each part cut to the cent
        {"CALCPROGTAB(5, 2000.004)", 100.0},
        {"CALCPROGTAB(5, 0)", 0.0},
        {"CALCPROGTAB(0, 2500)", 0.0},
        {"CALCPROGTAB(6, 2500)", 0.0},  // a kind without brackets
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Valor(t, c.expressao)) << c.expressao;
    t.Competencia(20250301);  // no table in force
    EXPECT_DOUBLE_EQ(0.0, Valor(t, "CALCPROGTAB(5, 2500)"));
}

TEST_F(Niveis, ValueAndWorkloadOfALevel) {
    struct Caso {
        int competencia;
        const char *expressao;
        double esperado;
    } casos[] = {
        {20240301, "VLRNIVEL(7)", 900.0},  // at the end of the competence month
        {20240201, "VLRNIVEL(7)", 600.0},
        {20231201, "VLRNIVEL(7)", 0.0},
        {20240301, "VLRNIVEL(7, \"A\", \"1\")", 1050.0},  // the version's
        {20240201, "VLRNIVEL(7, \"A\", \"1\")", 1000.0},  // the current classes'
        {20240301, "VLRNIVEL(7, \"B\", \"1\")", 1500.0},
        {20240301, "VLRNIVEL(7, \"C\", \"1\")", 0.0},
        {20240301, "VLRNIVEL(7, \"A\")", 0.0},
        {20240301, "VLRNIVEL(7, \"AAAAAAAAAAAAAAA\", \"1\")", 0.0},
        {20240301, "VLRNIVEL(99)", 0.0},
        {20240301, "CARGHRNIVEL(7)", 200.0},
        {20240301, "CARGHRNIVEL(8)", 0.0},
        {20240301, "CARGHRNIVEL(99)", 0.0},
    };
    for (const Caso &c : casos) {
        t.Competencia(c.competencia);
        EXPECT_DOUBLE_EQ(c.esperado, Valor(t, c.expressao)) << c.competencia << c.expressao;
    }
}

}  // namespace
