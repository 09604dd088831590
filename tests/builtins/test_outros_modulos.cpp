// VALOR built-ins over the other modules' data: retirement and pension amounts, bases of other
// employers, the compensation bank, travel allowances, course hours, the maternity share of
// a 13th-salary amount and the service tax on salary.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs formulas that call built-ins over other modules' tables and compares the value left in R
// with amounts worked out by hand. The fixture stores employees 10 to 17, connects and sets up a
// monthly calculation. A test then inserts its own rows, and its table pairs an expression with
// the expected value. The interpreter and the database are shared by all steps of a test, so an
// employee, competence or position that is changed stays changed for the expressions after it.
class OutrosModulos : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        for (int c : {10, 11, 12, 13, 14, 15, 16, 17}) {
            FuncionarioTeste f;
            f.codigo = c;
            f.sexo = 'F';
            InsereFuncionario(banco, f);
        }
        // A failed assertion here ends SetUp, and googletest then skips the test body, so no
        // formula runs without a connection. TearDown still resets the process state.
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        // March 2024 is the present for the tests that set no other competence: their April rows
        // check that later data stays out, and their earlier rows that older data is taken only
        // where it should be.
        t.Competencia(20240301);
        Funcionario(10);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    // Switches the employee by code alone; the person gets the same number. No other field is
    // reloaded, so sex, category and the rest stay as the previous step left them, and a case that
    // depends on them has to set them itself.
    void Funcionario(int codigo) {
        DadosFuncionario &f = *t.ctx()->stFun;
        f.i_funcionarios = codigo;
        f.i_pessoas = codigo;
    }
    // Wraps the expression in a small formula and reads R back. N is set to -5 so that an
    // expression can pass a negative argument by name. The check on the run's result is not fatal:
    // a formula that fails is reported with its text and the table goes on.
    double Valor(const std::string &expressao) {
        EXPECT_EQ(1, t.Roda("VALOR R; INTEIRO N; N = 0 - 5; R = " + expressao + ";")) << expressao;
        return t.Valor("R");
    }
    // One earning (1) and one discount (15), which is what gives the net amounts their sign: an
    // unfiltered sum adds event 1 and subtracts event 15.
    void Eventos() {
        banco.Executa(
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES,"
            " CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES"
            " (1, 'PROVENTOS', 'P', 0, 'S', 'N', 0, 0, 'N'), (15, 'DESCONTO', 'D', 0, 'S', 'N', 0,"
            " 0, 'N')");
    }

    // Members are destroyed in reverse order of declaration, so the interpreter in t goes before
    // the database.
    BancoTeste banco;
    FormulaTeste t;
};

struct Caso {
    const char *expressao;
    double esperado;
};

TEST_F(OutrosModulos, LatestRetirementOrPensionAmount) {
    Eventos();
    // The April row of 9999 lies after the March competence, and the 7777 belongs to a process of
    // subtype 1. Either one showing up in a result means that the wrong month or the wrong process
    // was chosen.
    banco.Executa(
        "INSERT INTO APOSENT_PENSOES (I_ENTIDADES, I_FUNCIONARIOS, TIPO_PROCESSOS, I_PROCESSOS,"
        " SUB_TIPO, INTEG_PROPORC, PERC_PROP) VALUES (1, 10, 'P', 1, '7', 'P', 50),"
        " (1, 10, 'P', 2, '1', 'I', NULL), (1, 10, 'A', 1, NULL, 'I', NULL);"
        "INSERT INTO CALC_APOS_PENS (I_ENTIDADES, I_FUNCIONARIOS, TIPO_PROCESSOS, I_PROCESSOS,"
        " I_COMPETENCIAS, I_EVENTOS, VLR_INF, VALOR) VALUES"
        " (1, 10, 'P', 1, '2024-01-01', 1, 10, 500), (1, 10, 'P', 1, '2024-02-01', 1, 20, 600),"
        " (1, 10, 'P', 1, '2024-02-01', 15, 5, 100), (1, 10, 'P', 1, '2024-04-01', 1, 0, 9999),"
        " (1, 10, 'P', 2, '2024-02-01', 1, 0, 7777), (1, 10, 'A', 1, '2024-03-01', 1, 30, 1000),"
        " (1, 10, 'A', 1, '2024-03-01', 15, 0, 1200)");
    // The second argument picks the column: 1 the informed value, 2 the calculated one. Informed
    // values net to 20 - 5 = 15 without the 50 % proportion. For process type A the March amounts
    // give 1000 - 1200 = -200, which comes out as 0, while asking for event 1 alone still gives
    // 1000.
    const Caso casos[] = {
        // the death pension (not the later process of another subtype), at February
        {"VENCAPOSPENS(\"P\", 2)", 250.00},     // (600 - 100) at 50 %
        {"VENCAPOSPENS(\"P\", 2, 1)", 300.00},  // 600 at 50 %
        {"VENCAPOSPENS(\"P\", 2, 15)", 50.00},  // the discount without sign
        {"VENCAPOSPENS(\"P\", 1)", 15.00},      // informed values: no proportion
        {"VENCAPOSPENS(\"P\", 1, 1)", 20.00},
        {"VENCAPOSPENS(\"A\", 2)", 0.0},  // a negative amount
        {"VENCAPOSPENS(\"A\", 2, 1)", 1000.00},
        {"VENCAPOSPENS(\"A\", 1, 1)", 30.00},
        {"VENCAPOSPENS(\"X\", 2)", 0.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Valor(c.expressao)) << c.expressao;
    // Employee 11 has no process at all, and that reads as zero instead of failing the formula.
    Funcionario(11);
    EXPECT_DOUBLE_EQ(0.0, Valor("VENCAPOSPENS(\"P\", 2)"));
}

TEST_F(OutrosModulos, BasesOfOtherEmployersOfTheCompetenceAsked) {
    banco.Executa(
        "INSERT INTO BASES_OUTRAS_EMPRESAS VALUES"
        " (10, '2024-03-01', 500, 11, 1, 2000, 180), (10, '2024-03-01', 600, 11, 1, 1500, 120),"
        " (10, '2024-03-01', 600, 52, 1, 700, 60), (10, '2024-02-01', 500, 11, 1, 1900, 170)");
    // The second argument chooses between the last two columns: 2000 + 1500 + 700 = 4200 or 180 +
    // 120 + 60 = 360. Process type 11 leaves out the 700, giving 3500, and employer 600 leaves
    // only 1500. The day in 20240315 is of no account, since the rows are stored on the first of
    // the month.
    const Caso casos[] = {
        {"BASESOUTREMPR(1, 1, 202403)", 4200.0},
        {"BASESOUTREMPR(1, 2, 202403)", 360.0},
        {"BASESOUTREMPR(1, 1, 20240315, 11)", 3500.0},
        {"BASESOUTREMPR(1, 1, 202403, 11, 600)", 1500.0},
        {"BASESOUTREMPR(1, 1, 202403, 0, 600)", 4200.0},  // an employer needs a process type
        {"BASESOUTREMPR(1, 1, 202402)", 1900.0},
        {"BASESOUTREMPR(1, 1, 0)", 0.0},  // no competence
        {"BASESOUTREMPR(1, 1, 202413)", 0.0},
        {"BASESOUTREMPR(2, 1, 202403)", 0.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Valor(c.expressao)) << c.expressao;
}

TEST_F(OutrosModulos, CompensationBankOfTheEmployee) {
    banco.Executa(
        "INSERT INTO BANCO_HORAS VALUES"
        " (1, 10, 1, '2024-03-05', 'C', 10, 50, NULL), (1, 10, 2, '2024-03-12', 'C', 4, 100,"
        " NULL), (1, 10, 3, '2024-03-20', 'D', 3, NULL, NULL), (1, 10, 4, '2024-01-10', 'C', 2,"
        " 50, NULL), (1, 11, 1, '2024-03-05', 'C', 2, 50, NULL), (1, 11, 2, '2024-03-06', 'D',"
        " 7, NULL, NULL)");
    // Kind 1 nets the month, 10 + 4 - 3 = 11, and "S" brings in January's 2 hours for 13. Kind 2
    // adds credits only, so 50 % gives 10, or 12 with January. Kind 3 is what debits exceed
    // credits by, here nothing. SALDOCOMPENS takes in January even without a flag: 16 credited, 3
    // debited, 13 left.
    const Caso casos[] = {
        {"ABONOCOMPENS(1)", 11.0},  // the month's entries
        {"ABONOCOMPENS(1, \"S\")", 13.0},
        {"ABONOCOMPENS(1, \"N\", 50)", 11.0},  // no percentage for kind 1
        {"ABONOCOMPENS(2, \"N\", 50)", 10.0},
        {"ABONOCOMPENS(2, \"S\", 50)", 12.0},
        {"ABONOCOMPENS(2)", 14.0},            // no percentage: any
        {"ABONOCOMPENS(2, \"N\", N)", 14.0},  // a negative percentage: none
        {"ABONOCOMPENS(3, \"S\", 50)", 0.0},
        {"SALDOCOMPENS()", 13.0},
        {"SALDOCOMPENS(1)", 16.0},
        {"SALDOCOMPENS(2)", 3.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Valor(c.expressao)) << c.expressao;
    // Employee 11 has 2 hours of credit against 7 of debit. Kind 3 gives the excess as a positive
    // 5, while the balance keeps its sign and gives -5.
    Funcionario(11);
    EXPECT_DOUBLE_EQ(5.0, Valor("ABONOCOMPENS(3)"));
    EXPECT_DOUBLE_EQ(-5.0, Valor("SALDOCOMPENS()"));
}

TEST_F(OutrosModulos, TravelAllowancesGrantedInTheRange) {
    banco.Executa(
        "INSERT INTO DIARIAS VALUES (1, 10, 1, '2024-03-05 10:00:00.000'),"
        " (1, 10, 2, '2024-03-31 23:00:00.000'), (1, 10, 3, '2024-04-01 08:00:00.000'),"
        " (1, 11, 1, '2024-03-05 10:00:00.000');"
        "INSERT INTO ITENS_DIARIAS VALUES (1, 10, 1, 1, 1, 2, 150), (1, 10, 1, 2, 2, 1, 300),"
        " (1, 10, 2, 1, 1, 3, 100), (1, 10, 3, 1, 1, 1, 999), (1, 11, 1, 1, 1, 9, 9)");
    // The third argument selects what is summed: 1 the quantities (2 + 1 + 3 = 6), 2 the unit
    // values (150 + 300 + 100 = 550), 3 or none their product. The allowance of 31 March at 23:00
    // counts in a range ending that day, so the end date has to cover the whole day. Ending on the
    // 30th drops its 3 units.
    const Caso casos[] = {
        {"DIARIAS(20240301, 20240331)", 900.0},  // 2 x 150 + 300 + 3 x 100
        {"DIARIAS(20240301, 20240331, 1)", 6.0},
        {"DIARIAS(20240301, 20240331, 2)", 550.0},
        {"DIARIAS(20240301, 20240331, 3, 1)", 600.0},
        {"DIARIAS(20240301, 20240331, 1, 2)", 1.0},
        {"DIARIAS(20240301, 20240330, 1)", 3.0},
        {"DIARIAS(20240301, 20240332, 1)", 6.0},  // dates bound as written
        {"DIARIAS(20240401, 20240430, 3)", 999.0},
        {"DIARIAS(20240201, 20240229)", 0.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Valor(c.expressao)) << c.expressao;
}

TEST_F(OutrosModulos, CourseHoursOfThePerson) {
    banco.Executa(
        "INSERT INTO CURSOS VALUES (1, 40, 'S'), (2, 20, 'N'), (3, 100, 'S');"
        "INSERT INTO PLANEJ_CURSOS VALUES (1, 7, 12);"
        "INSERT INTO CURSOS_PESSOAS VALUES (1, 10, 1, '2024-01-10', '2024-02-10', 5, NULL),"
        " (1, 10, 2, '2024-03-01', '2024-03-31', 6, NULL),"
        " (1, 10, 3, '2024-02-01', '2024-02-28', NULL, 7),"
        " (1, 11, 1, '2024-01-10', '2024-02-10', 5, NULL)");
    // A course counts in full when it touches the range, even by a single day: 10 February to 1
    // March meets the last day of course 1 and the first of course 2, 40 + 20 = 60. From 11 to 29
    // February only course 3 remains, which has no institution, hence 0. "X" asks for either flag,
    // and the fourth argument is the institution. Dates need all eight digits.
    const Caso casos[] = {
        {"HORASCURSO(20240101, 20241231)", 60.0},  // never the course without institution
        {"HORASCURSO(20240101, 20241231, \"S\")", 40.0},
        {"HORASCURSO(20240101, 20241231, \"N\")", 20.0},
        {"HORASCURSO(20240101, 20241231, \"X\", 6)", 20.0},
        {"HORASCURSO(20240101, 20241231, \"S\", 6)", 0.0},
        {"HORASCURSO(20240211, 20240229)", 0.0},
        {"HORASCURSO(20240210, 20240301)", 60.0},
        {"HORASCURSO(20240230, 20241231)", 0.0},  // an invalid date
        {"HORASCURSO(202401, 202412)", 0.0},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(c.esperado, Valor(c.expressao)) << c.expressao;
}

// The share is the amount divided by the months and by 30, times the leave days of the year, and
// never more than the amount. For 120 days, 900 / 12 / 30 x 120 = 300; over 3 months the same sum
// gives 1200 and is cut to 900. Category D divides by the 31 days of March instead. The 20 days of
// extension make 140 days and 350.
TEST_F(OutrosModulos, MaternityShareOfAThirteenthSalaryAmount) {
    banco.Executa(
        "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (50, 5), (51, 16), (80, 8);"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC) VALUES (1);"
        "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
        " DT_ULTIMO_DIA, REQ_BENEF, COMP_COMUNIC) VALUES"
        // 10: 120 days in 2024; 11: an extension of 20 days besides
        " (1, 10, '2024-05-01', 50, '2024-08-28', NULL, NULL),"
        " (1, 11, '2024-05-01', 50, '2024-08-28', NULL, NULL),"
        " (1, 11, '2024-08-29', 51, '2024-09-17', NULL, NULL),"
        // 12: 30 days, then a termination by leave
        " (1, 12, '2024-02-01', 50, '2024-03-01', NULL, NULL),"
        " (1, 12, '2024-04-10', 80, NULL, NULL, NULL),"
        // the old rule: 13 did not ask for the benefit, 14 did, 15 told the payroll late
        " (1, 13, '2001-01-01', 50, '2001-04-30', 'N', '2001-02-01'),"
        " (1, 14, '2001-01-01', 50, '2001-04-30', 'S', '2001-02-01'),"
        " (1, 15, '2001-01-01', 50, '2001-04-30', 'N', '2002-01-01'),"
        // 16: 120 days in 1998; 17: in 2003, under the old rule
        " (1, 16, '1998-05-01', 50, '1998-08-28', NULL, NULL),"
        " (1, 17, '2003-01-01', 50, '2003-04-30', 'N', '2003-01-15');"
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO) VALUES (1, 12, 1, 1, '2024-04-10')");
    // In a case, rescisao is the termination date as yyyymmdd, with 0 for none. The July pair
    // shows what trabDiaResc does: with 'N' the leave counts to 30 June, 61 days x 2.50 = 152.50,
    // and with 'S' the first of July is added, 62 days and 155. Employee 17 shows that the SEFIP
    // category matters too: 13 gives nothing in March 2003 and 300 in April, whereas category 1
    // already gives 300 in March.
    struct CasoMat {
        int funcionario, competencia;
        char sexo, categoria;
        int sefip;
        char prevFederal, fundoPrev;
        int rescisao;
        char trabDiaResc;
        const char *expressao;
        double esperado;
    } casos[] = {
        {10, 20240301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 300.0},
        {10, 20240301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 3)", 900.0},
        {10, 20240301, 'F', 'D', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)",
         120 * 900.0 / 31 / 12},
        {11, 20240301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 350.0},
        // refused
        {10, 20240301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(0.004, 12)", 0.0},
        {10, 20240301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 0)", 0.0},
        {10, 20240301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 13)", 0.0},
        {10, 20240301, 'M', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 0.0},
        {10, 20240301, 'F', 'M', 1, 'N', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 0.0},
        // the funds' kind asks the funds instead
        {10, 20240301, 'F', 'M', 1, 'N', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12, 1)", 0.0},
        {10, 20240301, 'F', 'M', 1, 'N', 'S', 0, 'S', "DEDUCAUXMAT13(900.00, 12, 1)", 300.0},
        {16, 19980901, 'F', 'M', 1, 'S', 'S', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 0.0},
        {16, 19980901, 'F', 'M', 1, 'S', 'S', 0, 'S', "DEDUCAUXMAT13(900.00, 12, 1)", 300.0},
        {17, 20030301, 'F', 'M', 13, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 0.0},
        {17, 20030401, 'F', 'M', 13, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 300.0},
        {17, 20030301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 300.0},
        // a termination: the window ends on its last worked day
        {10, 20240701, 'F', 'M', 1, 'S', 'N', 20240701, 'N', "DEDUCAUXMAT13(900.00, 12)", 152.5},
        {10, 20240701, 'F', 'M', 1, 'S', 'N', 20240701, 'S', "DEDUCAUXMAT13(900.00, 12)", 155.0},
        // a termination by leave takes every month
        {12, 20240401, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 900.0},
        {12, 20240401, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 4)", 900.0},
        // the old rule: only without a benefit request told in the year
        {13, 20010301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 300.0},
        {14, 20010301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 0.0},
        {15, 20010301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 0.0},
        {15, 20240301, 'F', 'M', 1, 'S', 'N', 0, 'S', "DEDUCAUXMAT13(900.00, 12)", 0.0},
    };
    // Every field that a case varies is written on each pass, because the context outlives the
    // pass. fundo_financ is held at 'N', so in the cases of the funds' kind only fundo_prev
    // decides.
    for (const CasoMat &c : casos) {
        Funcionario(c.funcionario);
        t.Competencia(c.competencia);
        DadosFuncionario &f = *t.ctx()->stFun;
        f.sexo = c.sexo;
        f.categoria = c.categoria;
        f.categoria_sefip = c.sefip;
        f.prev_federal = c.prevFederal;
        f.fundo_prev = c.fundoPrev;
        f.fundo_financ = 'N';
        // The termination is cleared as well as set: without the zero flag and date, the July
        // termination would still shorten the window of the cases after it.
        CopiaEntradaRescisao &r = *t.ctx()->stResc->dadres;
        r.rescisao = c.rescisao ? 1 : 0;
        r.dt_rescisao = c.rescisao;
        r.trab_dia_resc = c.trabDiaResc;
        EXPECT_DOUBLE_EQ(c.esperado, Valor(c.expressao))
            << c.funcionario << " " << c.competencia << " " << c.expressao;
    }
}

TEST_F(OutrosModulos, ServiceTaxOfTheSalaryChangesOfTheRange) {
    InsereHistSalarial(banco, 1, 10, "2024-03-10 08:00:00.000", 4000);
    InsereHistSalarial(banco, 1, 10, "2024-03-20 00:00:00.000", 5000);
    InsereHistSalarial(banco, 1, 10, "2024-03-25 00:00:00.000", 6000);
    InsereHistSalarial(banco, 1, 10, "2024-04-01 00:00:00.000", 7000);
    // The updates find their rows by salary, so the four salaries have to stay different. The 5000
    // change is given no rate of its own, and the 6000 one has a rate but is not marked for
    // deduction, so its 9 % must never show.
    banco.Executa(
        "UPDATE HIST_SALARIAIS SET DEDUZ_ISS = 'S', ALIQ_ISS = 5 WHERE SALARIO = 4000;"
        "UPDATE HIST_SALARIAIS SET DEDUZ_ISS = 'S' WHERE SALARIO = 5000;"
        "UPDATE HIST_SALARIAIS SET DEDUZ_ISS = 'N', ALIQ_ISS = 9 WHERE SALARIO = 6000;"
        "UPDATE HIST_SALARIAIS SET DEDUZ_ISS = 'S', ALIQ_ISS = 3 WHERE SALARIO = 7000");
    ContextoCalculo *c = t.ctx();
    c->stEve[1] = std::make_unique<DadosEvento>();
    c->stEve[1]->taxaEve = 2.0;  // the event's rate where the change has none
    // Without arguments the range is the competence month; a 0 start keeps its first day. April
    // adds 7000 at 3 % = 210, which makes 510 with March's 300. From the 15th only 5000 at 2 % =
    // 100 is left. The change of 10 March at 08:00 counts when the range ends that day, and not
    // when it ends on the 9th.
    const Caso casos[] = {
        {"CALCULARISS()", 300.0},  // 4000 at 5 % and 5000 at 2 %
        {"CALCULARISS(202403, 202404)", 510.0},
        {"CALCULARISS(20240315)", 100.0},
        {"CALCULARISS(0, 20240310)", 200.0},  // to the day's last instant
        {"CALCULARISS(0, 20240309)", 0.0},
        {"CALCULARISS(202404, 202404)", 210.0},
        {"CALCULARISS(202413)", 0.0},
        {"CALCULARISS(0, 20240230)", 0.0},
    };
    for (const Caso &k : casos) EXPECT_DOUBLE_EQ(k.esperado, Valor(k.expressao)) << k.expressao;
    // With no event to lend its 2 %, the 5000 change adds nothing, and only 4000 at 5 % = 200
    // remains.
    c->posAtual = 5;  // no event at the position: no rate of its own
    EXPECT_DOUBLE_EQ(200.0, Valor("CALCULARISS()"));
}

}  // namespace
