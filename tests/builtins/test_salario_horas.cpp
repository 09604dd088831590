// The salary and the monthly hours of a month from the salary history: pro rata over the
// changes inside it or in force at its end, over the contracts whose main contract the
// employee is, and the caches of the run's own month.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include "db/comandos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Employee 1 (admitted 2020): 3000 and 220 hours, 3600 and 200 hours from 16 February 2023,
// back to 3000 and 220 from March 2023, 3600 and 180 hours from 16 April 2024; main contract
// 3700 with no hours informed from 11 June 2024; main contract of 3 (1000, working) and 4 (500,
// terminated in February 2024). Employee 2 admitted on 10 April 2024 with 3000 and 220 hours;
// employee 5's history informs no hours. A monthly run of March 2024.
class SalarioHoras : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        for (int c : {1, 2, 3, 4, 5}) {
            FuncionarioTeste f;
            f.codigo = c;
            f.dtAdmissao = c == 2 ? "2024-04-10" : "2020-01-02";
            f.salario = c == 3 ? 1000.0 : c == 4 ? 500.0 : 3000.0;
            f.funcPrinc = c == 3 || c == 4 ? 1 : 0;
            f.horasMes = c == 5 ? 0.0 : 220.0;  // 0: the history informs no hours
            InsereFuncionario(banco, f);
        }
        banco.Executa(
            "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO, "
            "HORAS_MES) VALUES (1, 1, '2023-02-16 00:00:00.000', 3600, 200),"
            "(1, 1, '2023-03-01 00:00:00.000', 3000, 220),"
            "(1, 1, '2024-04-16 08:00:00.000', 3600, 180),"
            "(1, 1, '2024-06-11 00:00:00.000', 3700, NULL);"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC, "
            "DT_RESCISAO) VALUES (1, 4, 1, 1, '2024-02-20')");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        std::strcpy(c->cptProc, "2024-03-01");
        Funcionario(1, 20200102);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // A new current employee, with his caches empty.
    void Funcionario(int codigo, int admissao) {
        ContextoCalculo *c = t.ctx();
        c->stFun->i_funcionarios = codigo;
        c->stFun->dt_admissao = admissao;
        c->stFun->salc = 3123.0;  // the selection's salary of the run's month
        c->stFun->hrsmes = 219.0;
        DadosMesFuncionario &m = *c->stDadosMes;
        m.cacheSalario = m.cacheHorasMes = -1.0;
        m.chaveSalario = -1;
        LimpaConsultasFuncionario(&m.consultas);
    }
    double Valor(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("VALOR R = 77; R = " + chamada + ";")) << chamada;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << chamada;
        return t.Valor("R");
    }
    BancoTeste banco;
    FormulaTeste t;
};

TEST_F(SalarioHoras, TheMonthsSalaryAndHours) {
    struct Caso {
        const char *chamada;
        int funcionario;
        double esperado;
    } casos[] = {
        // 15 days of 3000 and 15 of 3600 in a 30-day month, either day count
        {"SALARIO(1, 202404)", 1, 1500.0 + 1800.0},
        {"SALARIO(0, 202404, 0, 2)", 1, 1500.0 + 1800.0},
        // February of 28 days: 30 days of the commercial month, or its own days
        {"SALARIO(1, 202302, 0, 2)", 1, 1500.0 + 1800.0},
        {"SALARIO(1, 202302)", 1, 1607.14 + 1671.43},  // 15 x 3000 / 28 + 13 x 3600 / 28
        {"SALARIO(1, 20230210)", 1, 1607.14 + 1671.43},
        {"SALARIO()", 1, 3000.0},  // no change in the run's month
        {"SALARIO(2, 202404)", 1, 3600.0},
        {"SALARIO(2, 202302)", 1, 3600.0},
        {"SALARIO(2)", 1, 3123.0},  // the selection's salary of the run's month
        {"SALARIO(2, 202403)", 1, 3123.0},
        // admitted in the month, his first row on the admission day: from the 1st, calendar days
        {"SALARIO(1, 202404, 0, 2)", 2, 3000.0},
        {"SALARIO(1, 202403)", 2, 0.0},  // no salary before or inside the month
        {"SALARIO(2, 202403)", 2, 3123.0},
        // refused
        {"SALARIO(3)", 1, 0.0},
        {"SALARIO(1, 0, 0, 3)", 1, 0.0},
        {"SALARIO(1, 202413)", 1, 0.0},
        // hours: 15 x 220 / 30 + 15 x 180 / 30
        {"HORASMES(1, 202404)", 1, 110.0 + 90.0},
        {"HORASMES()", 1, 220.0},
        {"HORASMES(1, 0)", 1, 220.0},
        {"HORASMES(2, 202404)", 1, 180.0},
        {"HORASMES(2, 202302)", 1, 200.0},
        {"HORASMES(2)", 1, 219.0},        // the selection's hours of the run's month
        {"HORASMES(0, 202404)", 1, 0.0},  // a written competence needs a mode
        {"HORASMES(3)", 1, 0.0},
        // the hours of an admission count from the admission day: 21 x 220 / 30
        {"HORASMES(1, 202404)", 2, 154.0},
        // a change that informs no hours leaves them as they were: 10 x 180 / 30 + 20 x 180 / 30
        {"HORASMES(1, 202406)", 1, 60.0 + 120.0},
        {"SALARIO(1, 202406)", 1, 1200.0 + 2466.67},
        {"HORASMES(2, 202406)", 1, 0.0},  // none in force at the end of June
        {"HORASMES(1, 202404)", 5, 0.0},
        {"HORASMES()", 5, 0.0},
    };
    for (const Caso &k : casos) {
        Funcionario(k.funcionario, k.funcionario == 2 ? 20240410 : 20200102);
        EXPECT_NEAR(k.esperado, Valor(k.chamada), 1e-9) << k.chamada << " of " << k.funcionario;
        EXPECT_EQ(0, t.ctx()->qtdCursores) << k.chamada;
    }
}

TEST_F(SalarioHoras, ATerminationCountsCalendarDays) {
    t.ctx()->stResc->dadres->dt_rescisao = 20240420;
    EXPECT_DOUBLE_EQ(1500.0 + 1800.0, Valor("SALARIO(1, 202404, 0, 2)"));
    EXPECT_DOUBLE_EQ(1607.14 + 1671.43, Valor("SALARIO(1, 202302, 0, 2)"));
}

TEST_F(SalarioHoras, TheContractsOfTheMainContractNotTerminatedAtTheMonthsStart) {
    EXPECT_DOUBLE_EQ(1000.0, Valor("SALARIO(1, 0, 1)"));  // contract 4 left in February
    EXPECT_DOUBLE_EQ(1000.0, Valor("SALARIO(2, 0, 1)"));
    EXPECT_DOUBLE_EQ(1000.0, Valor("SALARIO(1, 202404, 1)"));
    Funcionario(3, 20200102);
    EXPECT_DOUBLE_EQ(0.0, Valor("SALARIO(1, 0, 1)"));  // no contract names 3
    EXPECT_EQ(0, t.ctx()->qtdCursores);
}

TEST_F(SalarioHoras, TheRunsMonthIsReadOnceAndItsProRataValuesCached) {
    DadosMesFuncionario &m = *t.ctx()->stDadosMes;
    EXPECT_DOUBLE_EQ(3000.0, Valor("SALARIO()"));
    EXPECT_EQ(1, m.consultas.histSalMesLido);
    EXPECT_DOUBLE_EQ(3000.0, m.cacheSalario);
    EXPECT_EQ(1, m.chaveSalario);
    // the history changes under the calculation: the run's month is not read again
    ASSERT_EQ(1, SqlExecuta("UPDATE HIST_SALARIAIS SET SALARIO = 9000, HORAS_MES = 100 "
                            "WHERE I_FUNCIONARIOS = 1"));
    EXPECT_DOUBLE_EQ(3000.0, Valor("SALARIO()"));
    EXPECT_DOUBLE_EQ(3000.0, Valor("SALARIO(1, 0, 0, 2)"));  // computed again, another key
    EXPECT_EQ(2, m.chaveSalario);
    EXPECT_DOUBLE_EQ(220.0, Valor("HORASMES()"));
    EXPECT_DOUBLE_EQ(220.0, m.cacheHorasMes);
    // other months and the contracts are read as they are now, and leave the caches alone
    EXPECT_DOUBLE_EQ(9000.0, Valor("SALARIO(1, 202404)"));
    m.cacheSalario = -1.0;
    EXPECT_DOUBLE_EQ(1000.0, Valor("SALARIO(1, 0, 1)"));
    EXPECT_DOUBLE_EQ(-1.0, m.cacheSalario);
    EXPECT_DOUBLE_EQ(3000.0, Valor("SALARIO(1, 0, 0, 1)"));  // the cache empty: the rows kept
}

}  // namespace
