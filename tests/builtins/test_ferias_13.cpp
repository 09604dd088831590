// Built-ins of vacation and 13th-salary months: the 13th-salary avos, the vacation avos of an
// acquisition period and those a provision accrued, the months of maternity-type leave for
// the 13th salary, earlier vacations of the month and salary changes inside a vacation.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Caso {
    const char *chamada;
    int esperado;
};

class Ferias13 : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        for (int c : {10, 11, 12, 13, 14, 15}) {
            FuncionarioTeste f;
            f.codigo = c;
            f.dtAdmissao = "2000-01-03";
            InsereFuncionario(banco, f);
        }
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (105, 5), (107, 7),"
            " (118, 18), (119, 19);"
            // 10: maternity leave of 2002 (the law's span); 11: an adoption leave; 12 the same
            // without a benefit request; 13: an adoption leave, then a maternity leave of
            // 2024 (outside the span); 14: a leave that runs through June; 15: unpaid leave
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
            " I_TIPOS_AFAST, DT_ULTIMO_DIA, REQ_BENEF) VALUES"
            " (1, 10, '2002-02-10', 105, '2002-06-09', 'S'),"
            " (1, 11, '2024-02-10', 118, '2024-06-09', NULL),"
            " (1, 12, '2024-02-10', 119, '2024-06-09', 'N'),"
            " (1, 13, '2024-01-01', 118, '2024-03-31', 'S'),"
            " (1, 13, '2024-04-01', 105, '2024-05-31', 'S'),"
            " (1, 14, '2024-02-10', 118, '2024-08-31', 'S'),"
            " (1, 15, '2024-02-01', 107, '2024-02-29', NULL);"
            // the periods of 10 and 11 from 2024-01-02; 10's suspended 20 days in February
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-02', '2024-01-01'),"
            " (1, 10, 2, '2024-01-02', '2025-01-01'), (1, 11, 2, '2024-01-02', '2025-01-01'),"
            " (1, 12, 2, '2024-01-02', '2025-01-01');"
            // 12's suspended from March 1st, not ended
            "INSERT INTO SUSP_PERIODOS VALUES (1, 10, 2, '2024-02-10', '2024-02-29'),"
            " (1, 12, 2, '2024-03-01', NULL);"
            // 10's vacations: two earlier ones in March, the current one (3), a later one and
            // one not enjoyed; 11's, in March too
            "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
            " DT_GOZO_FIN) VALUES (1, 10, 1, 1, '2024-02-20', '2024-03-05'),"
            " (1, 10, 2, 1, '2024-03-10', '2024-03-12'), (1, 10, 3, 1, '2024-03-20', '2024-04-08'),"
            " (1, 10, 4, 1, '2024-03-25', '2024-03-28'), (1, 10, 5, 1, '1900-01-01', '1900-01-01'),"
            " (1, 11, 1, 2, '2024-03-04', '2024-03-13');"
            // 10's salary rose during vacation 2; 11's after his vacation
            "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO)"
            " VALUES (1, 10, '2024-03-11 08:00:00.000', 3500),"
            " (1, 11, '2024-03-15 00:00:00.000', 3500)");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        t.Competencia(20240301);
        Funcionario(10);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    void Funcionario(int codigo) {
        t.ctx()->stFun->i_funcionarios = codigo;
        t.ctx()->stFun->dt_admissao = 20000103;
        t.ctx()->stDadosMes->mesesMat13 = -1;  // a new employee's month
        t.ctx()->stDadosMes->avos13Mes = t.ctx()->stDadosMes->avos13N = -1;
        t.ctx()->stDadosMes->avos13S = -1;
    }
    void Rescisao(int dia, char trabalhado) {
        CopiaEntradaRescisao *r = t.ctx()->stResc->dadres.get();
        r->rescisao = dia ? 1 : 0;
        r->dt_rescisao = dia;
        r->trab_dia_resc = trabalhado;
    }
    int Roda(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("INTEIRO R = 77; R = " + chamada + ";")) << chamada;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << chamada;
        return t.Inteiro("R");
    }
    void Verifica(std::initializer_list<Caso> casos) {
        for (const Caso &k : casos) EXPECT_EQ(k.esperado, Roda(k.chamada)) << k.chamada;
    }
    BancoTeste banco;
    FormulaTeste t;
};

TEST_F(Ferias13, ThirteenthSalaryAvos) {
    Funcionario(15);  // unpaid leave all February
    Verifica({
        {"AVOS13(3)", 2},
        {"AVOS13(3, \"S\")", 3},  // absences disregarded
        {"AVOS13(3, \"N\")", 2},
        {"AVOS13(12)", 11},
        {"AVOS13(13)", 0},
        {"AVOS13(0)", 0},
    });
    EXPECT_EQ(12, t.ctx()->stDadosMes->avos13Mes);  // the last month asked, kept
}

TEST_F(Ferias13, VacationAvosOfAnAcquisitionPeriod) {
    Verifica({
        {"AVOSFER(0, 0)", 0},  // no vacation is being calculated
        {"AVOSFER(20240102, 0)", 0},
        {"AVOSFER(0, 20250101)", 0},
        {"AVOSFER(20230102, 20240101)", 12},           // up to the competence: the whole period
        {"AVOSFER(20240102, 20250101)", 2},            // January 2nd to March 1st
        {"AVOSFER(20240102, 20250101, 20240616)", 6},  // 15 days of June count
        {"AVOSFER(202401, 20250101)", 0},
        {"AVOSFER(20240102, 20250101, 20240631)", 0},
    });
    // a termination's last day worked: 15 days of March when its day was worked, 14 if not
    Rescisao(20240316, 'S');
    EXPECT_EQ(3, Roda("AVOSFER(20240102, 20250101)"));
    Rescisao(20240316, 'N');
    EXPECT_EQ(2, Roda("AVOSFER(20240102, 20250101)"));
    Rescisao(0, 'S');
    t.ctx()->stFerias->dadfer->ferias = 3;
    t.ctx()->stFerias->dadfer->avos_ferias = 7;
    EXPECT_EQ(7, Roda("AVOSFER(0, 0)"));
}

TEST_F(Ferias13, AvosTheProvisionAccrued) {
    Verifica({
        // to March 31st, less the 20 days the period was suspended: to March 11th
        {"CONTAAVOFERPROV(20240102, 20250101, 202403)", 2},
        {"CONTAAVOFERPROV(20240102, 20250101, 20240331)", 2},
        {"CONTAAVOFERPROV(20240102, 20250101, 20240201)", 1},  // before the suspension
        {"CONTAAVOFERPROV(20240102, 20250101, 202413)", 0},
        {"CONTAAVOFERPROV(0, 20250101, 202403)", 0},
    });
    Funcionario(11);  // the same days, never suspended
    EXPECT_EQ(3, Roda("CONTAAVOFERPROV(20240102, 20250101, 202403)"));
    // the routine itself: a suspension not ended runs to the day; NULL without a date
    for (const Caso &k : {Caso{"DBF_CONTAAVOFERPROV(1, 12, '2024-01-02', '2025-01-01', "
                               "'2024-03-31')",
                               2},
                          Caso{"DBF_CONTAAVOFERPROV(1, 12, '2024-01-02', '2025-01-01', "
                               "'2024-02-29')",
                               2},
                          Caso{"DBF_CONTAAVOFERPROV(1, 12, '2024-01-02', '2025-01-01', "
                               "'2023-12-31')",
                               0}})
        EXPECT_EQ(std::to_string(k.esperado), TextoExpressaoSql(k.chamada)) << k.chamada;
    EXPECT_EQ("nulo", TextoExpressaoSql("DBF_CONTAAVOFERPROV(1, 12, NULL, '2025-01-01', "
                                        "'2024-03-31')"));
}

TEST_F(Ferias13, MonthsOfMaternityTypeLeaveForTheThirteenthSalary) {
    struct Mes {
        int funcionario, competencia, rescisao;
        int esperado;
    } casos[] = {
        // February 10th to 28th (19 days, all absent), March, April, May; June has 9 days
        {10, 20020601, 0, 4},
        {10, 20020401, 0, 3},  // not after the run's month
        {11, 20240601, 0, 4},  // February 10th to 29th
        {12, 20240601, 0, 0},  // no benefit request
        // a maternity leave outside the law's span is left out, the adoption counts
        {13, 20240601, 0, 3},
        {14, 20240601, 0, 5},
        {14, 20240601, 20240610, 4},  // June ends on the termination: 10 days
        {15, 20240601, 0, 0},
    };
    for (const Mes &k : casos) {
        t.Competencia(k.competencia);
        Funcionario(k.funcionario);
        Rescisao(k.rescisao, 'S');
        EXPECT_EQ(k.esperado, Roda("MESESMAT13()"))
            << k.funcionario << " in " << k.competencia << " terminated " << k.rescisao;
        EXPECT_EQ(k.esperado, t.ctx()->stDadosMes->mesesMat13) << k.funcionario;
    }
    // the employee's stored count answers the next calls
    t.ctx()->stDadosMes->mesesMat13 = 9;
    EXPECT_EQ(9, Roda("MESESMAT13()"));
}

TEST_F(Ferias13, EarlierVacationsAndSalaryChangesInsideAVacation) {
    EXPECT_EQ(0, Roda("DIASFERIASANT()"));  // not a vacation run
    t.ctx()->stFerias->dadfer->ferias = 3;
    // March 1st to 5th of the first and the three days of the second
    EXPECT_EQ(8, Roda("DIASFERIASANT()"));
    t.ctx()->stFerias->dadfer->ferias = 1;
    EXPECT_EQ(0, Roda("DIASFERIASANT()"));
    EXPECT_EQ(0, Roda("ALTSALFER()"));  // the rise of March 11th, inside vacation 2
    Funcionario(11);
    EXPECT_EQ(1, Roda("ALTSALFER()"));
    Funcionario(12);
    EXPECT_EQ(1, Roda("ALTSALFER()"));  // no vacation in the month
}

}  // namespace
