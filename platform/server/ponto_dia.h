// A time-clock day as the hour routines measure it: the expected periods of the day's
// schedule, the pairs of the day's marks and the night period around the day, each a span of
// seconds counted from the apuration day's midnight (a mark past midnight lies beyond a day's
// seconds, one of the day before below 0).
#ifndef TRIVENA_SERVER_PONTO_DIA_H
#define TRIVENA_SERVER_PONTO_DIA_H

#include <vector>

struct sqlite3_context;
struct sqlite3_value;

// The seconds from ini up to fim (fim not included).
struct Trecho {
    long ini = 0, fim = 0;
};
// Spans sorted by their start and apart from each other (Unidos makes them so).
using Trechos = std::vector<Trecho>;

Trechos Unidos(Trechos t);
Trechos Intersecao(const Trechos &a, const Trechos &b);
Trechos Diferenca(const Trechos &a, const Trechos &b);
long Duracao(const Trechos &t);

// A pair of marks of the day, entry and exit, with the entry mark's classification ('1' when
// it has none) and its clock function (0 when none).
struct ParMarcas {
    Trecho trecho;
    char classificacao = '1';
    int funcao = 0;
};

struct DiaPonto {
    bool temDia = false;            // the employee has the day's DATAS_APURACOES row
    int horario = 0;                // the day's schedule, 0 when it has none
    std::vector<Trecho> previstos;  // the schedule's periods (expected entry to exit), in order
    std::vector<ParMarcas> pares;   // the marks paired in their order; a last mark without its
                                    // exit, and a pair whose exit comes before its entry, count
                                    // for nothing
};

// Each reader answers false when a read failed, with the database's error set as the
// routine's result. A date is YYYYMMDD.
// The day of the employee (keys as the routine received them).
bool LeDiaPonto(sqlite3_context *ctx, sqlite3_value *entidade, sqlite3_value *funcionario, int dia,
                DiaPonto *d);
// The periods of a schedule of the entity.
bool LePrevistos(sqlite3_context *ctx, sqlite3_value *entidade, int horario, Trechos *previstos);

// The payroll parameters' night period: its start and end as seconds of a time of day; tem*
// false for a time the parameters leave empty.
struct PeriodoNoturno {
    bool temInicio = false, temFim = false;
    long inicio = 0, fim = 0;
};
bool LePeriodoNoturno(sqlite3_context *ctx, PeriodoNoturno *p);
// The end of the day's night period: the parameters' end, or the last exit of a journey (the
// schedule's first entry to its last exit, breaks included) that covers the whole night period
// from its start on the day and goes on past its end: the hours of that extension are night
// hours too. False when the parameters give no end.
bool FimNoturnoDoDia(const PeriodoNoturno &p, const Trechos &previstos, long *fim);
// The night spans around the day: from the night's start to fim (seconds of a time of day) on
// the day before, the day itself and the day after; none without a start.
Trechos Noites(const PeriodoNoturno &p, long fim);

// The breaks of a schedule: from each period's exit to the next period's entry.
Trechos Intervalos(const std::vector<Trecho> &previstos);

#endif
