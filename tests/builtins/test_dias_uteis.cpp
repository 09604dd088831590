// Built-ins of working days and holidays, transfers and workplaces, over a holiday calendar
// and employee 10's transfers and workplaces, in a run of March 2024.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Fixed holidays (written in any year), Good Friday 2024 and the optional Carnival Tuesday.
const char kCalendario[] =
    "INSERT INTO FERIADOS (I_FERIADOS, I_TIPO_FERIADO, PONTO_FACULTATIVO) VALUES"
    " ('2000-01-01', 'F', 'N'), ('2000-04-21', 'F', 'N'), ('2000-05-01', 'F', 'N'),"
    " ('2000-12-25', 'F', 'N'), ('2024-03-29', 'M', 'N'), ('2024-02-13', 'N', 'S')";

class DiasUteis : public FuncoesBanco {
protected:
    explicit DiasUteis(int tipoFormula = TIPO_FORMULA_EVENTO) : FuncoesBanco(tipoFormula) {}
    void SetUp() override {
        FuncoesBanco::SetUp();
        InsereFuncionarios(banco, {10, 11});
        banco.Executa(kCalendario);
        banco.Executa(
            // 1 lent with burden 3 (none for a lent one), 2 lent with burden, 3 received with
            // burden and not returned, 4 after the competence; one of another employee
            "INSERT INTO TRANSFERENCIAS (I_ENTIDADES, I_FUNCIONARIOS, I_TRANSFERENCIAS, TIPO,"
            " DT_TRANSF, DT_DEVOLUCAO, ONUS_ESOCIAL) VALUES"
            " (1, 10, 1, 'C', '2023-12-01', '2023-12-05', 3),"
            " (1, 10, 2, 'C', '2024-01-10', '2024-01-20', 2),"
            " (1, 10, 3, 'R', '2024-02-01', NULL, 3), (1, 10, 4, 'C', '2024-04-05', NULL, 1),"
            " (1, 11, 1, 'C', '2024-03-01', '2024-03-31', 1);"
            // workplace 5 until March 10th and again from the 25th to the 28th; 6 from the 11th
            "INSERT INTO LOCAIS_MOV VALUES (1, 10, 5, '2024-01-01', '2024-03-10'),"
            " (1, 10, 6, '2024-03-11', NULL), (1, 10, 5, '2024-03-25', '2024-03-28'),"
            " (1, 11, 7, '2024-03-01', NULL)");
        Conecta();
        t.ctx()->stFun->i_funcionarios = 10;
    }
    // The cases' expressions may leave a flag empty (VAZIO).
    void Verifica(std::initializer_list<CasoInteiro> casos) {
        FuncoesBanco::Verifica(casos, kVazio);
    }
    int Roda(const std::string &chamada) { return t.InteiroDe(chamada, kVazio); }
    static constexpr char kVazio[] = "ALFA VAZIO; ";
};

TEST_F(DiasUteis, WorkingDaysOfAPeriod) {
    Verifica({
        // March 2024: 26 days from Monday to Saturday, less Good Friday
        {"DIASUTEIS(0, 0, VAZIO)", 25},  // a flag not given: Saturdays work
        {"DIASUTEIS(0, 0, \"N\")", 20},
        {"DIASUTEIS(20240301, 20240331, \"S\")", 25},
        // a competence as the end is its first day too
        {"DIASUTEIS(202403, 202403, \"S\")", 1},
        {"DIASUTEIS(202403, 20240310, \"N\")", 6},
        // a fixed holiday on a Sunday takes nothing; May Day does
        {"DIASUTEIS(20240401, 20240430, \"N\")", 22},
        {"DIASUTEIS(20240501, 20240531, \"N\")", 22},
        // an optional holiday is a working day
        {"DIASUTEIS(20240212, 20240216, \"N\")", 5},
        // fixed holidays of both years of the period
        {"DIASUTEIS(20241223, 20250103, \"N\")", 8},
        {"DIASUTEIS(20240331, 20240301, \"S\")", 0},
        {"DIASUTEIS(20240230, 0, \"S\")", 0},
        {"DIASUTEIS(0, 20241301, \"S\")", 0},
    });
}

TEST_F(DiasUteis, WorkingDaysOfTheThirtyDayMonth) {
    Verifica({
        // February runs into March: to the 2nd in a common year, the 1st in a leap year
        {"DIASUTEISCALC30(202102, \"N\")", 22},
        {"DIASUTEISCALC30(202002, \"N\")", 20},
        // a 31-day month ends on the 30th
        {"DIASUTEISCALC30(202405, \"N\")", 21},
        {"DIASUTEISCALC30(20240315, \"N\")", 10},
        {"DIASUTEISCALC30(202403, VAZIO)", 25},
        {"DIASUTEISCALC30(202413, \"S\")", 0},
    });
}

// The run keeps the counts it read: a span asked again, by another employee or with the other
// Saturday flag, gives what a first read of it gives, beyond the spans kept as well.
TEST_F(DiasUteis, WorkingDaysAskedAgainInTheRun) {
    EXPECT_EQ(20, Roda("DIASUTEIS(0, 0, \"N\")"));
    t.ctx()->stFun->i_funcionarios = 11;
    EXPECT_EQ(20, Roda("DIASUTEIS(0, 0, \"N\")"));
    EXPECT_EQ(25, Roda("DIASUTEIS(0, 0, \"S\")"));
    EXPECT_EQ(21, Roda("DIASUTEISCALC30(202405, \"N\")"));
    EXPECT_EQ(21, Roda("DIASUTEIS(20240501, 20240530, \"N\")"));
    // 40 spans from New Year's Day: to January 2nd .. 31st, then to February 1st .. 10th.
    auto span = [](int n) {
        int fim = n <= 30 ? 20240101 + n : 20240200 + (n - 30);
        return "DIASUTEIS(20240101, " + std::to_string(fim) + ", \"N\")";
    };
    std::vector<int> primeira;
    for (int n = 1; n <= 40; ++n) primeira.push_back(Roda(span(n)));
    EXPECT_EQ(22, primeira[29]);  // all January: 23 weekdays less New Year's Day
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(primeira[n - 1], Roda(span(n)));
    }
}

TEST_F(DiasUteis, DaysOnTransfersUpToTheCompetencesEnd) {
    Verifica({
        // each transfer counted whole; the one not returned up to March 31st
        {"DIASTRANSF()", 76},
        {"DIASTRANSF(\"C\")", 16},
        {"DIASTRANSF(\"R\")", 60},
        {"DIASTRANSF(\"T\", 0, \"S\")", 71},
        {"DIASTRANSF(\"T\", 0, \"N\")", 5},  // a lent one of burden 3 has none
        {"DIASTRANSF(\"C\", 0, \"S\")", 11},
        // the last transfer up to the month's end
        {"DIASTRANSF(\"T\", 1)", 60},
        {"DIASTRANSF(\"C\", 1)", 0},
        {"DIASTRANSF(\"T\", 7)", 76},
        {"DIASTRANSF(\"X\")", 0},
    });
    t.Competencia(20240101);
    EXPECT_EQ(16, Roda("DIASTRANSF()"));
    t.ctx()->stFun->i_funcionarios = 12;
    EXPECT_EQ(0, Roda("DIASTRANSF()"));  // no transfers
}

TEST_F(DiasUteis, PresenceAndDaysInWorkplaces) {
    Verifica({
        {"LOCAISTRABFUNC(20240301, 20240331, 7, 6, 5)", 1},
        {"LOCAISTRABFUNC(20240301, 20240331, 7, 8)", 0},  // 7 is another employee's
        {"LOCAISTRABFUNC(20240401, 20240430, 5)", 0},
        {"LOCAISTRABFUNC(20240401, 20240430, 5, 6)", 1},  // still there
        {"LOCAISTRABFUNC(20240301, 20240331, 0, 6)", 0},  // the list ends at a 0
        {"LOCAISTRABFUNC(202403, 20240331, 5)", 0},       // no widening
        // March 1st to 10th and 25th to 28th
        {"DIASLOCAISTRABFUNC(20240301, 20240331, 5, \"N\")", 14},
        {"DIASLOCAISTRABFUNC(20240301, 20240331, 5, \"S\")", 12},
        {"DIASLOCAISTRABFUNC(20240301, 20240331, 5, \"S\", \"N\")", 10},
        // from the 11th, not ended: to the period's end, less Good Friday
        {"DIASLOCAISTRABFUNC(20240301, 20240331, 6, \"N\")", 21},
        {"DIASLOCAISTRABFUNC(20240301, 20240331, 6, \"S\", \"N\")", 14},
        {"DIASLOCAISTRABFUNC(20240301, 20240331, 8, \"N\")", 0},
        {"DIASLOCAISTRABFUNC(20240301, 20240230, 5, \"N\")", 0},
    });
}

class FeriadosSemana : public DiasUteis {
protected:
    FeriadosSemana() : DiasUteis(TIPO_FORMULA_OCORR) {}
};

TEST_F(FeriadosSemana, HolidaysOfTheWeekOfTheTimeClockDay) {
    struct Dia {
        int dataApur;
        const char *chamada;
        int esperado;
    } casos[] = {
        {20240327, "FERIADOSSEM()", 1},  // Good Friday
        {20240331, "FERIADOSSEM()", 1},  // a Sunday closes the week begun on Monday
        {20240401, "FERIADOSSEM()", 0},
        {20241226, "FERIADOSSEM()", 1},
        // a week across New Year finds January 1st, from either side
        {20241230, "FERIADOSSEM()", 1},
        {20250102, "FERIADOSSEM()", 1},
        {20251229, "FERIADOSSEM()", 1},
        // optional holidays only when asked
        {20240214, "FERIADOSSEM()", 1},
        {20240214, "FERIADOSSEM(\"S\")", 1},
        {20240214, "FERIADOSSEM(\"N\")", 0},
        {0, "FERIADOSSEM()", 0},
    };
    for (const Dia &k : casos) {
        t.ctx()->dataApur = k.dataApur;
        EXPECT_EQ(k.esperado, Roda(k.chamada)) << k.dataApur << " " << k.chamada;
    }
}

}  // namespace
