// ALFA built-ins that answer 'S' or 'N' about the employee's history: the pensions he leaves,
// the salary changes of a reason, the 13th-salary payments of the year, whether the full 13th
// salary may still be calculated and the terminations of a range.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TestesHistorico : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        for (int c : {10, 11, 12, 13, 14, 60}) {
            FuncionarioTeste f;
            f.codigo = c;
            InsereFuncionario(banco, f);
        }
        // Beneficiaries 20 and 21 of employee 10 (21's pension ceased in February), 22 of 30
        // (admitted in April), 23 of 40 (died on 1 March), 24 of 50 (expires in March).
        struct Beneficiario {
            int codigo;
            const char *admissao;
            int instituidor;
            const char *vencto, *cessacao;
        } beneficiarios[] = {
            {20, "2024-01-01", 10, "NULL", "NULL"},
            {21, "2024-01-01", 10, "NULL", "'2024-02-15'"},
            {22, "2024-04-10", 30, "NULL", "NULL"},
            {23, "2024-01-01", 40, "NULL", "NULL"},
            {24, "2024-01-01", 50, "'2024-03-31'", "NULL"},
        };
        for (const Beneficiario &b : beneficiarios) {
            FuncionarioTeste f;
            f.codigo = b.codigo;
            f.tipoFunc = 'B';
            f.dtAdmissao = b.admissao;
            InsereFuncionario(banco, f);
            banco.Executa(
                "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_ENTIDADES_INST,"
                " I_INSTITUIDOR, DT_VENCTO, DT_CESSACAO) VALUES (1, " +
                std::to_string(b.codigo) + ", 1, " + std::to_string(b.instituidor) + ", " +
                b.vencto + ", " + b.cessacao + ")");
        }
        banco.Executa(
            "INSERT INTO PESSOAS_FIS_OBITO (I_PESSOAS, DT_OBITO) VALUES (23, '2024-03-01');"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, MOTIVO_RAIS) VALUES (1, '10'), (2, '11');");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        t.Competencia(20240301);
        Funcionario(10);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    // The current employee, a new one for the per-employee answers.
    void Funcionario(int codigo, int principal = 0) {
        t.ctx()->stFun->i_funcionarios = codigo;
        t.ctx()->stFun->func_princ = principal;
        t.ctx()->stDadosMes->permiteCalc13Integral = 0;
    }
    std::string Alfa(FormulaTeste &f, const std::string &expressao) {
        EXPECT_EQ(1, f.Roda("ALFA R, VAZIO; R = " + expressao + ";")) << expressao;
        return f.Alfa("R");
    }
    std::string Alfa(const std::string &expressao) { return Alfa(t, expressao); }
    void Movimento(int func, int tipo, const char *cpt, int proc, int classif) {
        banco.Executa("INSERT INTO MOVIMENTOS VALUES (1, " + std::to_string(tipo) + ", '" + cpt +
                      "', " + std::to_string(proc) + ", " + std::to_string(func) +
                      ", 5, 0, 100, 'P', 'S', " + std::to_string(classif) + ", 'N')");
    }
    void Rescisao(int func, int numero, const char *data, int motivo, const char *canc) {
        banco.Executa(
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
            " DT_RESCISAO, DT_CANC_RESC) VALUES (1, " +
            std::to_string(func) + ", " + std::to_string(numero) + ", " + std::to_string(motivo) +
            ", '" + data + "', " + canc + ")");
    }

    BancoTeste banco;
    FormulaTeste t;
};

struct Caso {
    int funcionario, principal;
    const char *expressao, *esperado;
};

TEST_F(TestesHistorico, PensionOfTheEmployeeOrOfHisMainContract) {
    const Caso casos[] = {
        {10, 0, "PAGAPENSAO()", "S"},
        {10, 0, "PAGAPENSAO(202402)", "S"},
        {30, 0, "PAGAPENSAO()", "N"},  // the beneficiary is admitted in April
        {30, 0, "PAGAPENSAO(202404)", "S"},
        {30, 0, "PAGAPENSAO(20240415)", "S"},
        {30, 0, "PAGAPENSAO(20240301)", "N"},
        {40, 0, "PAGAPENSAO()", "N"},  // the beneficiary died on the competence's first day
        {40, 0, "PAGAPENSAO(202402)", "S"},
        {50, 0, "PAGAPENSAO(202403)", "S"},
        {50, 0, "PAGAPENSAO(202404)", "N"},  // the pension expired
        {60, 10, "PAGAPENSAO(0, 1)", "S"},   // the main contract's
        {60, 10, "PAGAPENSAO()", "N"},
        {60, 0, "PAGAPENSAO(0, 1)", "N"},
        {10, 0, "PAGAPENSAO(202413)", "N"},
        {10, 0, "PAGAPENSAO(20240230)", "S"},  // a full date is its month's first day
        {99, 0, "PAGAPENSAO()", "N"},
    };
    for (const Caso &c : casos) {
        Funcionario(c.funcionario, c.principal);
        EXPECT_EQ(c.esperado, Alfa(c.expressao)) << c.funcionario << " " << c.expressao;
    }
}

TEST_F(TestesHistorico, WithoutAMainContractThePensionIsNotLookedFor) {
    ReiniciaEstadoProcesso();  // a statement would fail and say so
    CapturaCaixas caixas;
    Funcionario(60, 0);
    EXPECT_EQ("N", Alfa("PAGAPENSAO(0, 1)"));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(TestesHistorico, SalaryChangeOfAReasonInAMonth) {
    InsereHistSalarial(banco, 1, 10, "2024-03-10 08:00:00.000", 3100);
    InsereHistSalarial(banco, 1, 10, "2024-02-29 23:59:59.999", 3050);
    InsereHistSalarial(banco, 1, 10, "2024-04-01 00:00:00.000", 3200);
    banco.Executa(
        "UPDATE HIST_SALARIAIS SET I_MOTIVOS_ALTSAL = CASE WHEN DT_ALTERACOES LIKE '2024-04%'"
        " THEN 5 ELSE 4 END WHERE DT_ALTERACOES >= '2024'");
    const Caso casos[] = {
        {10, 0, "EXISTEALTSAL(4)", "S"},           {10, 0, "EXISTEALTSAL(5)", "N"},
        {10, 0, "EXISTEALTSAL(4, 202402)", "S"},  // to the month's last instant
        {10, 0, "EXISTEALTSAL(4, 20240215)", "S"}, {10, 0, "EXISTEALTSAL(5, 202404)", "S"},
        {10, 0, "EXISTEALTSAL(4, 202404)", "N"},   {11, 0, "EXISTEALTSAL(4)", "N"},
        {10, 0, "EXISTEALTSAL(4, 202413)", ""},  // an invalid competence: the empty text
        {10, 0, "EXISTEALTSAL(4, 20240230)", ""},
    };
    FormulaTeste altsal(TIPO_FORMULA_ALTSAL);  // a keyword of salary-change formulas
    altsal.ctx()->entidade = 1;
    altsal.Competencia(20240301);
    for (const Caso &c : casos) {
        altsal.ctx()->stFun->i_funcionarios = c.funcionario;
        EXPECT_EQ(c.esperado, Alfa(altsal, c.expressao)) << c.funcionario << " " << c.expressao;
    }
}

TEST_F(TestesHistorico, ThirteenthSalaryPaymentsOfTheYear) {
    Movimento(10, 52, "2024-06-01", 1, 21);
    Movimento(10, 11, "2023-12-01", 1, 21);
    Movimento(10, 11, "2024-05-01", 1, 20);  // another class
    // In September the processing of a cancelled termination, in October of one that holds.
    Movimento(10, 11, "2024-09-01", 2, 21);
    Movimento(10, 11, "2024-10-01", 2, 21);
    Rescisao(10, 1, "2024-09-10", 2, "'2024-09-20'");
    Rescisao(10, 2, "2024-10-10", 2, "NULL");
    banco.Executa(
        "INSERT INTO RESCISOES_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_TIPOS_PROC,"
        " I_COMPETENCIAS, I_PROCESSAMENTOS) VALUES (1, 10, 1, 11, '2024-09-01', 2),"
        " (1, 10, 2, 11, '2024-10-01', 2)");
    const Caso casos[] = {
        {10, 0, "EXISTEPAG13INTEGRAL(202406, \"N\")", "S"},
        {10, 0, "EXISTEPAG13INTEGRAL(20240615, \"N\")", "S"},  // a full date: its month
        {10, 0, "EXISTEPAG13INTEGRAL(202405, \"N\")", "N"},
        {10, 0, "EXISTEPAG13INTEGRAL(202407, \"N\")", "N"},
        {10, 0, "EXISTEPAG13INTEGRAL(202406)", "S"},
        {10, 0, "EXISTEPAG13INTEGRAL(202405)", "N"},  // only the year's, not 2023's
        {10, 0, "EXISTEPAG13INTEGRAL(20240531, \"S\")", "N"},
        {10, 0, "EXISTEPAG13INTEGRAL(20240630, \"S\")", "S"},
        {10, 0, "EXISTEPAG13INTEGRAL(202412, \"X\")", "S"},
        {10, 0, "EXISTEPAG13INTEGRAL(202409, \"N\")", "N"},  // a cancelled termination's
        {10, 0, "EXISTEPAG13INTEGRAL(202410, \"N\")", "S"},
        {10, 0, "EXISTEPAG13INTEGRAL(202312, \"N\")", "S"},
        {10, 0, "EXISTEPAG13INTEGRAL(202301)", "N"},
        {10, 0, "EXISTEPAG13INTEGRAL(202413)", "N"},
        {10, 0, "EXISTEPAG13INTEGRAL(0)", "N"},
        {11, 0, "EXISTEPAG13INTEGRAL(202412)", "N"},
    };
    for (const Caso &c : casos) {
        Funcionario(c.funcionario);
        EXPECT_EQ(c.esperado, Alfa(c.expressao)) << c.funcionario << " " << c.expressao;
    }
}

TEST_F(TestesHistorico, FullThirteenthSalaryOnceNotPaidSinceTheLastTermination) {
    // 10: terminated in March, paid in March; 11: paid in March; 12: paid in a 13th-salary
    // process; 13: terminated in March, paid in May; 14: nothing; 60: terminated in March and
    // in June, paid in April.
    Rescisao(10, 1, "2024-03-15", 2, "NULL");
    Movimento(10, 11, "2024-03-01", 2, 21);
    Movimento(11, 11, "2024-03-01", 1, 21);
    Movimento(12, 52, "2024-12-01", 1, 21);
    Rescisao(13, 1, "2024-03-15", 2, "NULL");
    Movimento(13, 11, "2024-03-01", 2, 21);
    Movimento(13, 11, "2024-05-01", 1, 21);
    Rescisao(60, 1, "2024-03-15", 2, "NULL");
    Rescisao(60, 2, "2024-06-15", 2, "NULL");
    Movimento(60, 11, "2024-04-01", 1, 21);
    const Caso casos[] = {
        {10, 0, "PERMITECALC13INTEGRAL()", "S"}, {11, 0, "PERMITECALC13INTEGRAL()", "N"},
        {12, 0, "PERMITECALC13INTEGRAL()", "N"}, {13, 0, "PERMITECALC13INTEGRAL()", "N"},
        {14, 0, "PERMITECALC13INTEGRAL()", "S"}, {60, 0, "PERMITECALC13INTEGRAL()", "N"},
    };
    for (const Caso &c : casos) {
        Funcionario(c.funcionario);
        EXPECT_EQ(c.esperado, Alfa(c.expressao)) << c.funcionario;
        EXPECT_EQ(c.esperado[0], t.ctx()->stDadosMes->permiteCalc13Integral) << c.funcionario;
    }
    // The answer is the employee's: his later calls do not ask again.
    t.ctx()->stFun->i_funcionarios = 14;
    EXPECT_EQ("N", Alfa("PERMITECALC13INTEGRAL()"));
}

TEST_F(TestesHistorico, TerminationsOfARange) {
    Rescisao(10, 1, "2024-03-15", 1, "NULL");          // for just cause
    Rescisao(11, 1, "2024-02-29", 2, "'2024-03-20'");  // cancelled on 20 March
    const Caso casos[] = {
        {10, 0, "EXISTERESCISAO(202403, 202403)", "S"},
        {10, 0, "EXISTERESCISAO(202402, 202402)", "N"},
        {10, 0, "EXISTERESCISAO(20240301, 20240314)", "N"},
        {10, 0, "EXISTERESCISAO(202403, 202403, \"T\", 0, \"S\")", "S"},
        {10, 0, "EXISTERESCISAO(202403, 202403, VAZIO, 0, \"S\")", "S"},  // any situation
        {10, 0, "EXISTERESCISAO(202413, 202403)", "N"},
        {10, 0, "EXISTERESCISAO(202403, 20240230)", "N"},
        {11, 0, "EXISTERESCISAO(202402, 202402)", "S"},  // February ends on the 29th
        {11, 0, "EXISTERESCISAO(20240201, 20240228)", "N"},
        // cancelled by the base date: by default the last day of the run's month
        {11, 0, "EXISTERESCISAO(202402, 202402, \"R\")", "S"},
        {11, 0, "EXISTERESCISAO(202402, 202402, \"R\", 20240315)", "N"},
        {11, 0, "EXISTERESCISAO(202402, 202402, \"N\", 20240315)", "S"},
        {11, 0, "EXISTERESCISAO(202402, 202402, \"R\", 202402)", "N"},
        {11, 0, "EXISTERESCISAO(202402, 202402, \"R\", 202403)", "S"},
        {11, 0, "EXISTERESCISAO(202402, 202402, \"R\", 202413)", "N"},
    };
    for (const Caso &c : casos) {
        Funcionario(c.funcionario);
        EXPECT_EQ(c.esperado, Alfa(c.expressao)) << c.funcionario << " " << c.expressao;
    }
}

TEST_F(TestesHistorico, TheBaseDateOfAnOccurrenceRunIsItsApurationDay) {
    Rescisao(11, 1, "2024-02-29", 2, "'2024-03-20'");
    FormulaTeste o(TIPO_FORMULA_OCORR);
    o.ctx()->entidade = 1;
    o.Competencia(20240301);
    o.ctx()->stFun->i_funcionarios = 11;
    o.ctx()->dataApur = 20240310;
    EXPECT_EQ("N", Alfa(o, "EXISTERESCISAO(202402, 202402, \"R\")"));
    o.ctx()->dataApur = 20240325;
    EXPECT_EQ("S", Alfa(o, "EXISTERESCISAO(202402, 202402, \"R\")"));
}

}  // namespace
