// Server routines of the time clock: the forms of time (minutes, time texts, decimal hours)
// and the hours of an apuration day (overtime, missing hours, worked hours, hours by clock
// function, the journey an absence covers), its tolerances and the end of its night period.
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

// Employee 10 of entity 1. Schedule 1: 08:00-12:00 and 13:00-17:00 (a tolerance of 10 minutes
// registered for overtime); schedule 2, a night shift: 22:00-02:00 and 03:00-07:00. The night
// period of the parameters runs from 22:00 to 05:00.
// - Mon 2024-03-04, schedule 1: 07:30-12:00 (function 7, classification 2), 13:10-18:00;
// - Tue 03-05: 08:05-11:55, 13:00-17:00;
// - Wed 03-06: 08:00-12:00, 12:30-17:00 (half an hour of the break worked);
// - Thu 03-07: 08:00-12:00 only, on a leave of type 10 (class 6);
// - Fri 03-08, schedule 2: 22:00-02:00, 03:00-08:00 (the marks past midnight made on the 9th);
// - Sat 03-09 has no apuration row.
class RotinasPonto : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        InsereFuncionario(banco, f);
        // The journey is in minutes: 480 is 8 hours. Schedule 1 registers a tolerance for overtime
        // but none for missing hours, and schedule 2 registers neither, so the tolerance tests can
        // tell a registered value from an absent one. The leave starts and ends on the 7th, which
        // makes the 6th a day without absence.
        banco.Executa(
            "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER,"
            " CONTR_CARG_NIV, DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, DESCFAL_FERRESC,"
            " DESCFAL_13RESC, PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, LANCAR_FOLGA,"
            " RESCISAO_VINC_TEMP, HORA_INI_PER_NOTURNO, HORA_FIN_PER_NOTURNO) VALUES ('M', 'N',"
            " 'N', 'N', 'N', 'N', 'N', 'N', 'N', '1', '1', 'N', 'N', 'N', '22:00:00.000',"
            " '05:00:00.000');"
            "INSERT INTO HORARIOS_PONTO (I_ENTIDADES, I_HORARIOS_PONTO, CLASSIFICACAO,"
            " JORNADA_DIARIA, TOLERANCIA_EXTRA) VALUES (1, 1, 'N', 480, 10), (1, 2, 'N', 480,"
            " NULL);"
            "INSERT INTO MARCACOES_HORARIOS VALUES (1, 1, 1, '08:00:00.000'),"
            " (1, 1, 2, '12:00:00.000'), (1, 1, 3, '13:00:00.000'), (1, 1, 4, '17:00:00.000'),"
            " (1, 2, 1, '22:00:00.000'), (1, 2, 2, '02:00:00.000'), (1, 2, 3, '03:00:00.000'),"
            " (1, 2, 4, '07:00:00.000');"
            "INSERT INTO PERIODOS_TRAB VALUES (1, 1, '07:20:00.000');"
            "INSERT INTO DATAS_APURACOES (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO,"
            " I_PERIODOS_TRAB, I_HORARIOS_PONTO) VALUES (1, 10, '2024-03-04', 1, 1),"
            " (1, 10, '2024-03-05', 1, 1), (1, 10, '2024-03-06', 1, 1),"
            " (1, 10, '2024-03-07', 1, 1), (1, 10, '2024-03-08', 1, 2);"
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (10, 6);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
            " I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 10, '2024-03-07', 10, '2024-03-07');");
        // Monday departs from the schedule at three points: 30 minutes before 08:00, 10 minutes
        // late at 13:10 and an hour after 17:00. The day therefore has 1.5 hours of overtime and
        // 0.1667 missing, and neither offsets the other.
        Marcas("2024-03-04", {"07:30", "12:00", "13:10", "18:00"});
        // 5 minutes late plus 5 minutes early make 10 missing minutes, exactly the limit one of
        // the tolerance cases configures.
        Marcas("2024-03-05", {"08:05", "11:55", "13:00", "17:00"});
        Marcas("2024-03-06", {"08:00", "12:00", "12:30", "17:00"});
        // With two marks the day has one pair, so the schedule's second period is missing as a
        // whole and not as a late arrival.
        Marcas("2024-03-07", {"08:00", "12:00"});
        // The UPDATE needs Monday's marks already stored. It changes the opening mark of the first
        // pair alone, yet the tests expect the whole 4.5 hours of that pair under function 7 and
        // classification 2. Friday's last mark is 08:00 in HORA_APURACAO and 07:00 in HORA_APROX;
        // the hour of overtime expected after 07:00 can come only from the former.
        banco.Executa(
            "UPDATE APURACOES_MARC SET I_FUNCOES_RELOG = 7, CLASSIFICACAO = '2'"
            " WHERE DT_APURACAO = '2024-03-04' AND I_SEQUENCIAL = 1;"
            "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO, I_SEQUENCIAL,"
            " DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES"
            " (1, 10, '2024-03-08', 1, '2024-03-08', '22:00:00.000', '22:00:00.000'),"
            " (1, 10, '2024-03-08', 2, '2024-03-09', '02:00:00.000', '02:00:00.000'),"
            " (1, 10, '2024-03-08', 3, '2024-03-09', '03:00:00.000', '03:00:00.000'),"
            " (1, 10, '2024-03-08', 4, '2024-03-09', '08:00:00.000', '07:00:00.000');");
        // A fatal failure in SetUp makes gtest skip the test body, so no case runs without a
        // connection.
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    // gtest calls this before destroying the fixture, so the connection closes while banco still
    // exists.
    void TearDown() override { db_disconnect(&sqlca); }

    // Stores the marks of one day in the order given, as entry, exit, entry, exit, with the exact
    // and the approximate time equal. The date of the mark is the apuration day itself, so marks
    // made past midnight can't go through here; SetUp inserts Friday's directly.
    void Marcas(const std::string &dia, std::initializer_list<const char *> horas) {
        // Numbering restarts at 1 on each call, so a day's marks have to come in a single call; a
        // second one would repeat the sequence numbers.
        int seq = 0;
        for (const char *h : horas)
            banco.Executa(
                "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO,"
                " I_SEQUENCIAL, DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES (1, 10, '" +
                dia + "', " + std::to_string(++seq) + ", '" + dia + "', '" + h + ":00.000', '" + h +
                ":00.000')");
    }
    BancoTeste banco;
};

// Results are compared as text, so the form counts as well as the value: "90" is a whole number of
// minutes, "0.0" a decimal amount of hours, and "nulo" a null result, which is distinct from zero.
struct Caso {
    const char *expr, *esperado;
};

// The array arrives as a pointer and loses its length, which is why callers pass std::size along
// with it. EXPECT_EQ lets the remaining cases run after a mismatch, and the expression is printed
// to identify the one that failed.
void Confere(const Caso *casos, size_t n) {
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(casos[i].esperado, TextoExpressaoSql(casos[i].expr)) << casos[i].expr;
}

TEST_F(RotinasPonto, TheFormsOfTimeAgreeWithEachOther) {
    // Hours do not wrap at a day: 6005 minutes are 100 * 60 + 5, "100:05". The sign covers the
    // whole time, so "-01:30" is -1.5 and not -0.5, while 60 in the minutes is refused with null.
    // Decimal hours round to the nearest minute: 0.0083 * 60 = 0.498 gives 0 and 0.00834 * 60 =
    // 0.5004 gives 1. In the round trip 2.75 becomes 165, then "02:45", then 2.75 again.
    const Caso casos[] = {
        {"DBF_FORMATINTHORA(480)", "08:00"},
        {"DBF_FORMATINTHORA(0)", "00:00"},
        {"DBF_FORMATINTHORA(6005)", "100:05"},
        {"DBF_FORMATINTHORA(-90)", "-01:30"},
        {"DBF_FORMATINTHORA(NULL)", "nulo"},
        {"DBF_CONVERTTIMETONUMBER('08:30')", "8.5"},
        {"DBF_CONVERTTIMETONUMBER('07:20:00.000')", "7.33333333333333"},
        {"DBF_CONVERTTIMETONUMBER('100:05')", "100.083333333333"},
        {"DBF_CONVERTTIMETONUMBER('-01:30')", "-1.5"},
        {"DBF_CONVERTTIMETONUMBER('08:60')", "nulo"},
        {"DBF_CONVERTTIMETONUMBER('oito')", "nulo"},
        {"DBF_CONVERTTIMETONUMBER(NULL)", "nulo"},
        {"DBF_CONVERTNUMBERTOTIME(1.5, 'N')", "90"},
        {"DBF_CONVERTNUMBERTOTIME(0.333333, 'N')", "20"},
        {"DBF_CONVERTNUMBERTOTIME(0.0083, 'N')", "0"},  // under half a minute
        {"DBF_CONVERTNUMBERTOTIME(0.00834, 'N')", "1"},
        {"DBF_CONVERTNUMBERTOTIME(-0.5, 'N')", "-30"},
        {"DBF_CONVERTNUMBERTOTIME(NULL, 'N')", "nulo"},
        // an occurrence's hours read back as written, to the minute
        {"DBF_CONVERTTIMETONUMBER(DBF_FORMATINTHORA(DBF_CONVERTNUMBERTOTIME(2.75, 'N')))", "2.75"},
    };
    Confere(casos, std::size(casos));
}

TEST_F(RotinasPonto, OvertimeIsTheWorkedTimeOutsideTheJourney) {
    // After the day come three selectors, each with 0 for no restriction: the period (1 outside
    // the night, 2 within it), the pair of marks, and the breaks (1 inside them, 2 outside).
    // Monday's pairs give 0.5 and 1.0, and a third pair, which doesn't exist, gives 0.0. The time
    // that follows is the end of the night period: moving it from 07:00 to 08:00 turns Friday's
    // extra hour from day into night overtime. A day without apuration yields zero, but a null key
    // yields null.
    const Caso casos[] = {
        // 07:30-08:00 and 17:00-18:00
        {"DBF_HORASEXTRA(1, 10, '2024-03-04', 0, 0, 0, '05:00:00.000', 'N', 0, 0)", "1.5"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-04', 0, 1, 0, '05:00:00.000', 'N', 0, 0)", "0.5"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-04', 0, 2, 0, '05:00:00.000', 'N', 0, 0)", "1.0"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-04', 0, 3, 0, '05:00:00.000', 'N', 0, 0)", "0.0"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-04', 0, 0, 2, '05:00:00.000', 'N', 0, 0)", "1.5"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-04', 0, 0, 1, '05:00:00.000', 'N', 0, 0)", "0.0"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-05', 0, 0, 0, '05:00:00.000', 'N', 0, 0)", "0.0"},
        // the break worked: inside the breaks only
        {"DBF_HORASEXTRA(1, 10, '2024-03-06', 0, 0, 1, '05:00:00.000', 'N', 0, 0)", "0.5"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-06', 0, 0, 2, '05:00:00.000', 'N', 0, 0)", "0.0"},
        // the night shift's hour after 07:00: outside the night period extended to 07:00
        {"DBF_HORASEXTRA(1, 10, '2024-03-08', 0, 0, 0, '07:00:00.000', 'N', 0, 0)", "1.0"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-08', 2, 0, 0, '07:00:00.000', 'N', 0, 0)", "0.0"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-08', 1, 0, 0, '07:00:00.000', 'N', 0, 0)", "1.0"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-08', 2, 0, 0, '08:00:00.000', 'N', 0, 0)", "1.0"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-09', 0, 0, 0, '05:00:00.000', 'N', 0, 0)", "0.0"},
        {"DBF_HORASEXTRA(NULL, 10, '2024-03-04', 0, 0, 0, '05:00:00.000', 'N', 0, 0)", "nulo"},
        {"DBF_HORASEXTRA(1, 10, NULL, 0, 0, 0, '05:00:00.000', 'N', 0, 0)", "nulo"},
    };
    Confere(casos, std::size(casos));
}

TEST_F(RotinasPonto, MissingHoursAreTheJourneyNotWorked) {
    // The selector after the day picks the kind of absence: 1 for arriving late, 2 for leaving
    // early, 3 for a period with no work at all, 0 for all of them. On the 5th, 08:05 and 11:55
    // give 5 minutes each, 0.0833 hours, and 0.1667 together. The next selector is the period of
    // the schedule; the second was fully worked that day, hence 0.0. Results are rounded to 4
    // places because minutes rarely make exact decimals.
    const Caso casos[] = {
        {"ROUND(DBF_HORASFALTA(1, 10, '2024-03-04', 0, 0, 0, 'N', 0, 0), 4)", "0.1667"},
        {"ROUND(DBF_HORASFALTA(1, 10, '2024-03-04', 1, 0, 0, 'N', 0, 0), 4)", "0.1667"},
        {"DBF_HORASFALTA(1, 10, '2024-03-04', 2, 0, 0, 'N', 0, 0)", "0.0"},
        // late by 5 minutes and left 5 minutes early in the first period
        {"ROUND(DBF_HORASFALTA(1, 10, '2024-03-05', 0, 0, 0, 'N', 0, 0), 4)", "0.1667"},
        {"ROUND(DBF_HORASFALTA(1, 10, '2024-03-05', 1, 0, 0, 'N', 0, 0), 4)", "0.0833"},
        {"ROUND(DBF_HORASFALTA(1, 10, '2024-03-05', 2, 0, 0, 'N', 0, 0), 4)", "0.0833"},
        {"DBF_HORASFALTA(1, 10, '2024-03-05', 0, 2, 0, 'N', 0, 0)", "0.0"},
        {"DBF_HORASFALTA(1, 10, '2024-03-05', 3, 0, 0, 'N', 0, 0)", "0.0"},
        // the afternoon not worked at all
        {"DBF_HORASFALTA(1, 10, '2024-03-07', 0, 0, 0, 'N', 0, 0)", "4.0"},
        {"DBF_HORASFALTA(1, 10, '2024-03-07', 3, 0, 0, 'N', 0, 0)", "4.0"},
        {"DBF_HORASFALTA(1, 10, '2024-03-07', 1, 0, 0, 'N', 0, 0)", "0.0"},
        {"DBF_HORASFALTA(1, 10, '2024-03-08', 0, 0, 0, 'N', 0, 0)", "0.0"},
        {"DBF_HORASFALTA(1, 10, '2024-03-09', 0, 0, 0, 'N', 0, 0)", "0.0"},
    };
    Confere(casos, std::size(casos));
}

TEST_F(RotinasPonto, TheDailyToleranceDropsADayTotalWithinIt) {
    // 'S' turns the tolerance on; the day's total, the registered tolerance and the configured one
    // follow. A null total or registered value is looked up, and -1 says none is registered. The
    // registered one prevails: on the 6th, 30 minutes exceed the schedule's 10 although 60 are
    // configured. The limit itself is still tolerated, as 30 against 30 gives 0.0. The comparison
    // uses the day's total even when one kind is asked for: a given total of 0.5 hours exceeds 10
    // minutes, so the 5 minutes late remain.
    const Caso casos[] = {
        // 10 minutes missing on the 5th: within a configured 10, beyond a configured 5
        {"DBF_HORASFALTA(1, 10, '2024-03-05', 0, 0, 0, 'S', NULL, NULL, 10)", "0.0"},
        {"ROUND(DBF_HORASFALTA(1, 10, '2024-03-05', 0, 0, 0, 'S', NULL, NULL, 5), 4)", "0.1667"},
        {"DBF_HORASFALTA(1, 10, '2024-03-05', 1, 0, 0, 'S', NULL, NULL, 10)", "0.0"},
        // the day's total and the registered tolerance as the caller gives them
        {"ROUND(DBF_HORASFALTA(1, 10, '2024-03-05', 1, 0, 0, 'S', 0.5, -1, 10), 4)", "0.0833"},
        {"DBF_HORASFALTA(1, 10, '2024-03-05', 0, 0, 0, 'S', 0.1, 20, 5)", "0.0"},
        {"ROUND(DBF_HORASFALTA(1, 10, '2024-03-05', 0, 0, 0, 'N', 0.1, 20, 5), 4)", "0.1667"},
        // half an hour of overtime beyond the 10 minutes registered for the schedule
        {"DBF_HORASEXTRA(1, 10, '2024-03-06', 0, 0, 0, '05:00:00.000', 'S', NULL, NULL, 60)",
         "0.5"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-06', 0, 0, 0, '05:00:00.000', 'S', NULL, 30, 60)", "0.0"},
        {"DBF_HORASEXTRA(1, 10, '2024-03-06', 0, 0, 0, '05:00:00.000', 'S', NULL, -1, 30)", "0.0"},
        // without the configured tolerance in the list: the registered one alone
        {"DBF_HORASEXTRA(1, 10, '2024-03-06', 0, 0, 0, '05:00:00.000', 'S', NULL, NULL)", "0.5"},
        {"DBF_HORASEXTRA_TOLERANCIA_DIARIA(1, 10, '2024-03-04', 0)", "10.0"},
        {"DBF_HORASFALTA_TOLERANCIA_DIARIA(1, 10, '2024-03-04', 0)", "nulo"},
        {"DBF_HORASEXTRA_TOLERANCIA_DIARIA(1, 10, '2024-03-08', 0)", "nulo"},
        {"DBF_HORASEXTRA_TOLERANCIA_DIARIA(1, 10, '2024-03-09', 0)", "nulo"},
    };
    Confere(casos, std::size(casos));
}

TEST_F(RotinasPonto, WorkedHoursByPairPeriodAndClockFunction) {
    // Monday's pairs last 4.5 and 4.8333 hours, 9.3333 in all. Friday has 4 + 5 hours, of which 8
    // are nocturnal if the night ends at 07:00 and 4 + 2 = 6 if it ends at 05:00. In
    // DBF_HORASFUNCAO the classification, function and pair filters combine, with '0' or 0 for no
    // filter. Monday's second pair, given no classification by the fixture, answers to '1'; asking
    // for '1' together with function 7 matches neither pair.
    const Caso casos[] = {
        {"ROUND(DBF_HORASTRAB(1, 10, '2024-03-04', 0, 0, '05:00:00.000'), 4)", "9.3333"},
        {"DBF_HORASTRAB(1, 10, '2024-03-04', 0, 1, '05:00:00.000')", "4.5"},
        {"DBF_HORASTRAB(1, 10, '2024-03-04', 2, 0, '05:00:00.000')", "0.0"},
        {"DBF_HORASTRAB(1, 10, '2024-03-08', 2, 0, '07:00:00.000')", "8.0"},
        {"DBF_HORASTRAB(1, 10, '2024-03-08', 1, 0, '07:00:00.000')", "1.0"},
        {"DBF_HORASTRAB(1, 10, '2024-03-08', 2, 0, '05:00:00.000')", "6.0"},
        {"DBF_HORASTRAB(1, 10, '2024-03-08', 0, 2, '05:00:00.000')", "5.0"},
        {"DBF_HORASTRAB(1, 10, '2024-03-09', 0, 0, '05:00:00.000')", "0.0"},
        {"DBF_HORASFUNCAO(1, 10, '2024-03-04', 0, '0', 7, 0)", "4.5"},
        {"DBF_HORASFUNCAO(1, 10, '2024-03-04', 0, '2', 0, 0)", "4.5"},
        {"ROUND(DBF_HORASFUNCAO(1, 10, '2024-03-04', 0, '1', 0, 0), 4)", "4.8333"},
        {"DBF_HORASFUNCAO(1, 10, '2024-03-04', 0, '1', 7, 0)", "0.0"},
        {"ROUND(DBF_HORASFUNCAO(1, 10, '2024-03-04', 0, '0', 0, 2), 4)", "4.8333"},
        // the night shift's own night period ends at 07:00
        {"DBF_HORASFUNCAO(1, 10, '2024-03-08', 2, '0', 0, 0)", "8.0"},
    };
    Confere(casos, std::size(casos));
}

TEST_F(RotinasPonto, AbsenceHoursAreTheJourneyTheAbsenceCovers) {
    // The first argument says what the code is compared with: 1 the class of the absence type, 2
    // the type itself, where 0 accepts any. The leave is of type 10 and class 6, so code 6 finds
    // it only under 1. 'S' deducts the morning worked: 8 - 4 = 4. The date may be a number or a
    // text, but 0 is no date and gives null.
    const Caso casos[] = {
        {"DBF_HORASAUSENCIA(1, 1, 10, 20240307, 6, 'N')", "8.0"},
        {"DBF_HORASAUSENCIA(1, 1, 10, 20240307, 6, 'S')", "4.0"},  // only the hours not worked
        {"DBF_HORASAUSENCIA(1, 1, 10, 20240307, 5, 'N')", "0.0"},
        {"DBF_HORASAUSENCIA(2, 1, 10, 20240307, 10, 'N')", "8.0"},
        {"DBF_HORASAUSENCIA(2, 1, 10, 20240307, 6, 'N')", "0.0"},
        {"DBF_HORASAUSENCIA(2, 1, 10, '2024-03-07', 0, 'N')", "8.0"},
        {"DBF_HORASAUSENCIA(1, 1, 10, 20240306, 6, 'N')", "0.0"},
        {"DBF_HORASAUSENCIA(1, 1, 10, 0, 6, 'N')", "nulo"},
    };
    Confere(casos, std::size(casos));
}

TEST_F(RotinasPonto, TheNightPeriodEndsLaterForAShiftThatCoversItAndGoesOn) {
    // Schedule 2 works from 22:00 to 07:00, so it covers the night period to 05:00 and carries it
    // on to 07:00. The last two arguments may be omitted, and the schedule then comes from the
    // day's apuration. With no apuration row, the end set in the parameters stands.
    const Caso casos[] = {
        {"DBF_HORAFINALPERIODONOTURNO(1, 10, '2024-03-08', 2, 1)", "07:00:00.000"},
        {"DBF_HORAFINALPERIODONOTURNO(1, 10, '2024-03-04', 1, 1)", "05:00:00.000"},
        {"DBF_HORAFINALPERIODONOTURNO(1, 10, '2024-03-04', 0, 0)", "05:00:00.000"},
        {"DBF_HORAFINALPERIODONOTURNO(1, 10, '2024-03-08')", "07:00:00.000"},
        {"DBF_HORAFINALPERIODONOTURNO(1, 10, '2024-03-09')", "05:00:00.000"},
        {"DBF_HORAFINALPERIODONOTURNO(1, 10, NULL)", "nulo"},
    };
    Confere(casos, std::size(casos));
    // This has to follow the cases above, which depend on the 05:00 it erases. Without that
    // parameter even the night shift has no end to extend, so the result is null and not 07:00.
    db_execute(&sqlca, "UPDATE PARAMETROS_FOLHA SET HORA_FIN_PER_NOTURNO = NULL", nullptr, 0);
    EXPECT_EQ("nulo", TextoExpressaoSql("DBF_HORAFINALPERIODONOTURNO(1, 10, '2024-03-08')"));
}

}  // namespace
