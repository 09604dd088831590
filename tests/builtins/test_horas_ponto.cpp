// VALOR built-ins of the time clock: the module's hours of a day, the journey of a day on
// leave, vacation or transfer, the weekly rest balance, occurrence hours, marks' hours and the
// rest between working days.
#include "apoio_ponto.h"

#include <cmath>

namespace {

struct Caso {
    const char *expr;
    double esperado;
};

class HorasPonto : public DiaPontoTeste {
protected:
    // Each result to the hundredth of an hour's precision the cases are written with.
    void Confere(std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) EXPECT_NEAR(c.esperado, Valor(c.expr), 5e-5) << c.expr;
    }
};

// Monday 2024-03-04: 08:10-12:00 and 13:00-17:30 against 08:00-12:00 and 13:00-17:00.
TEST_F(HorasPonto, TheModulesHoursOfTheApurationDay) {
    Confere({
        {"HORASEXTRA(0)", 0.5},
        {"HORASFALTA(0)", 1.0 / 6},
        {"HORASFALTA(1)", 1.0 / 6},
        {"HORASFALTA(2)", 0.0},
        {"HORASTRAB(0)", 3 + 5.0 / 6 + 4.5},
        {"HORASTRAB(0, 0, 2)", 4.5},
        {"HORASFUNCAO(0, 3)", 4.5},  // the pair whose entry has classification 3
        {"HORASFUNCAO(0, 0, 0, 7)", 3 + 5.0 / 6 + 4.5},
        {"HORASFUNCAO(0, 1, 0, 7)", 3 + 5.0 / 6},
        // Tuesday: 04:00-08:00 and 23:10-23:30, the night period ending at 05:00
        {"HORASEXTRA(0, 20240305)", 4 + 1.0 / 3},
        {"HORASEXTRA(2, 20240305)", 1 + 1.0 / 3},
        {"HORASTRAB(1, 20240305)", 3.0},
        {"HORASEXTRA(0, 20240309)", 0.0},  // no apuration day
    });
}

// The day record's totals and registered tolerance go with the apuration day only: a total of
// 6 minutes within a configured tolerance of 10 drops the apuration day's 30 minutes, while
// another day's total is worked out by the module.
TEST_F(HorasPonto, TheDayRecordsTotalsGoOnlyWithTheApurationDay) {
    ContextoCalculo *c = t.ctx();
    c->stParam->tolerancia_clt = 10;
    DadosDiaPonto &d = *c->stDiaPonto;
    d.usaToleranciaDiaria = 'S';
    d.total_hora_extra_dia = 0.1;
    d.total_hora_falta_dia = 0.1;
    d.tolerancia_hora_extra_registrada_dia = d.tolerancia_hora_falta_registrada_dia = -1.0;
    Confere({
        {"HORASEXTRA(0)", 0.0},
        {"HORASEXTRA(0, 20240304)", 0.0},
        {"HORASEXTRA(0, 20240305)", 4 + 1.0 / 3},
        {"HORASFALTA(0)", 0.0},
        {"HORASFALTA(0, 20240305)", 8.0},  // no hour of Tuesday's journey was worked
    });
    // without the tolerance the day's hours stand
    d.usaToleranciaDiaria = 'N';
    Confere({{"HORASEXTRA(0)", 0.5}});
    // a link outside the labour code has its own configured tolerance: none here, so the
    // apuration day's total is compared with nothing
    d.usaToleranciaDiaria = 'S';
    c->stFun->tipo_vinculo = 2;
    Confere({{"HORASEXTRA(0)", 0.5}});
}

TEST_F(HorasPonto, TheJourneyOfADayOnLeaveVacationOrTransfer) {
    t.ctx()->stDiaPonto->jornada_diaria = 7.5;  // the apuration day's, from its record
    Confere({
        {"HORASAFAST(1, 20240304, 6)", 7.5},
        {"HORASAFAST(1, 20240305, 6)", 8.0},        // another day: its schedule's journey
        {"HORASAFAST(2, 20240305, 11, 10)", 8.0},   // the second code holds
        {"HORASAFAST(1, 20240305, 5, 0, 6)", 0.0},  // the first 0 ends the codes
        {"HORASAFAST(1, 20240306, 6)", 0.0},
        {"HORASAFAST(1, 0, 6)", 0.0},  // 0 is no date here
        {"HORASFERIAS()", 0.0},
        {"HORASFERIAS(20240305)", 8.0},
        {"HORASFERIAS(20240306)", 5.0},
        {"HORASTRANSF(0, 20240305)", 8.0},
        {"HORASTRANSF(1, 20240305)", 8.0},  // with burden for the lender
        {"HORASTRANSF(2, 20240305)", 0.0},
        {"HORASTRANSF(0)", 0.0},
        {"HORASAUSENCIA(1, 20240304, \"N\", 6)", 8.0},
        {"HORASAUSENCIA(1, 20240304, \"S\", 6)", 1.0 / 6},  // the journey not worked
        {"HORASAUSENCIA(1, 20240304, \"N\", 5, 6)", 8.0},
        {"HORASAUSENCIA(1, 20240304, \"N\", 6, 6)", 16.0},  // summed over the codes
        {"HORASAUSENCIA(2, 20240304, \"N\", 10, 0, 10)", 8.0},
        {"HORASAUSENCIA(1, 0, \"N\", 6)", 0.0},
    });
}

TEST_F(HorasPonto, TheWeeklyRestBalanceAndOccurrenceHours) {
    ContextoCalculo *c = t.ctx();
    c->dataApur = 20240305;  // the week of Monday the 4th: work period 2 pays 8 hours
    Confere({
        {"SALDODSRSEM(1)", 8.0 - 1.5 - 0.5},
        {"SALDODSRSEM(1, 2)", 16.0 - 2.0},
        {"SALDODSRSEM(2)", 8.0},
    });
    c->dataApur = 20240310;  // a Sunday ends the week that began six days before
    Confere({{"SALDODSRSEM(1)", 6.0}});
    c->dataApur = 20240301;  // Thursday the 29th pays 07:20, less ten hours: nothing left
    Confere({{"SALDODSRSEM(2)", 0.0}, {"SALDODSRSEM(1)", 7 + 1.0 / 3}});
    c->dataApur = 20240306;
    c->ocorCalc[0] = 2;
    c->ocorCalc[1] = 1;
    c->qtdOcorCalc = 2;
    c->vlrOcor[1] = 2.25;
    Confere({
        {"VALOROCOR(1, 20240304)", 1.5},
        {"VALOROCOR(1, 20240311)", 1.0},
        {"VALOROCOR(1)", 2.25},  // nothing stored for the apuration day: the run's value
        {"VALOROCOR(1, 20240306)", 2.25},
        {"VALOROCOR(1, 20240307)", 0.0},
        {"VALOROCOR(2)", 0.0},
        {"VALOROCOR(64)", 0.0},  // beyond the run's codes
        {"VALOROCORPER(1, 20240301, 20240331)", 3.0},
        {"VALOROCORPER(1, 20240305, 20240310)", 0.5},
        {"VALOROCORPER(3, 20240301, 20240331)", 0.0},
        {"VALOROCORPER(1, 0, 20240331)", 0.0},
    });
}

TEST_F(HorasPonto, TheHourOfAMarkOfItsExpectedMarkAndOfAScheduleMark) {
    Confere({
        {"HORAMARC(1)", 8 + 1.0 / 6},
        {"HORAMARC(4)", 17.5},
        {"HORAMARC(1, 20240305)", 4.0},
        {"HORAMARC(5)", -0.01},  // no fifth mark
        {"HORAESPERADAMARC(4)", 17.0},
        {"HORAESPERADAMARC(5)", -0.01},
        {"MARCACOESHORARIOS(1, 2)", 12.0},
        {"MARCACOESHORARIOS(3, 3)", 10.25},
        {"MARCACOESHORARIOS(1, 9)", -0.01},
    });
}

TEST_F(HorasPonto, TheRestBetweenWorkingDaysSkipsRestDaysAndHolidays) {
    Confere({
        // Saturday 18:00 to Monday 08:10 over the Sunday of rest, less its day (to the
        // hundredth)
        {"HORASINTERJORNADA()", 14.17},
        {"HORASINTERJORNADA(20240305)", 10.5},  // Monday 17:30 to Tuesday 04:00
        {"HORASINTERJORNADA(20240302)", 15.0},  // Friday 17:00 to Saturday 08:00
        {"HORASINTERJORNADA(20240301)", 0.0},   // Thursday was a working day without marks
        {"HORASINTERJORNADA(20240306)", 0.0},   // no first mark
    });
    // Thursday the 29th a holiday: skipped, back to Wednesday's last mark at 18:00
    NaSessao(
        "INSERT INTO DATAS_APURACOES (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO, I_TURMAS,"
        " I_PERIODOS_TRAB, I_HORARIOS_PONTO) VALUES (1, 10, '2024-02-28', 1, 1, 1)");
    NaSessao(
        "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO, I_SEQUENCIAL,"
        " DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES (1, 10, '2024-02-28', 1, '2024-02-28',"
        " '18:00:00.000', '17:00:00.000')");
    Confere({{"HORASINTERJORNADA(20240301)", 0.0}});
    NaSessao("INSERT INTO FERIADOS (I_FERIADOS, I_TIPO_FERIADO) VALUES ('2024-02-29', 'M')");
    Confere({{"HORASINTERJORNADA(20240301)", 14.0}});
    // a fixed holiday stored in another year takes the Sunday of rest's place
    NaSessao("UPDATE HORARIOS_PONTO SET CLASSIFICACAO = 'N' WHERE I_HORARIOS_PONTO = 2");
    Confere({{"HORASINTERJORNADA()", 0.0}});
    NaSessao("INSERT INTO FERIADOS (I_FERIADOS, I_TIPO_FERIADO) VALUES ('1999-03-03', 'F')");
    Confere({{"HORASINTERJORNADA()", 14.17}});
}

}  // namespace
