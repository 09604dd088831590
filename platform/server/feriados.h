// The holiday calendar of the database (FERIADOS) as the working-day counts read it, and the
// working days between two days (DBF_GETDIASUTEIS).
#ifndef TRIVENA_SERVER_FERIADOS_H
#define TRIVENA_SERVER_FERIADOS_H

#include <vector>

struct sqlite3;

// The holidays that take a working day away inside a span of days (day counts since
// 1970-01-01): each fixed holiday ('F') on its month and day in every year of the span, each
// movable one ('M') on its own date; optional ones ('N') take no working day away.
class FeriadosPeriodo {
public:
    // Reads the span's holidays; false when the read failed (the database's error stands).
    bool Carrega(sqlite3 *db, long ini, long fim);
    bool Feriado(long dia) const;

private:
    std::vector<long> dias_;  // sorted
};

// A working day: Monday to Friday, and Saturday when sabadoUtil, unless it is a holiday.
bool DiaUtil(long dia, bool sabadoUtil, const FeriadosPeriodo &feriados);

#endif
