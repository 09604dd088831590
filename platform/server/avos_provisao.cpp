// The twelfths of an acquisition period that the vacation provision has accrued by a day
// (DBF_CONTAAVOFERPROV).
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// ?1 entity, ?2 employee, ?3 the period's start, ?4 the day: the days the employee's period
// of that start was suspended from its start to the day (a suspension not ended, to the
// day). Two periods of the same start would both match: the highest number is taken.
const char *const kDiasSuspensos =
    "SELECT IFNULL(SUM(MAX(0, julianday(MIN(IFNULL(s.DT_FINAL, ?4), ?4))"
    " - julianday(MAX(s.DT_INICIAL, ?3)) + 1)), 0) FROM SUSP_PERIODOS s"
    " WHERE s.I_ENTIDADES = ?1 AND s.I_FUNCIONARIOS = ?2 AND s.I_PERIODOS ="
    " (SELECT p.I_PERIODOS FROM PERIODOS p WHERE p.I_ENTIDADES = ?1 AND p.I_FUNCIONARIOS = ?2"
    " AND p.DT_AQUIS_INI = ?3 ORDER BY p.I_PERIODOS DESC LIMIT 1)";

long Dias(int data) {
    return DiasDesdeEpoca(data / 10000, data / 100 % 100, data % 100);
}

// DBF_CONTAAVOFERPROV(entity, employee, start, end, day): the twelfths of the acquisition
// period from start to end accrued by the day, counted as DBF_GETAVOSFER counts them (whole
// months from the start, a last fraction of 15 days making one more, at most the period's
// months), the day moved back by the days the employee's period was suspended by then: a
// suspended period accrues nothing. 0 before the period begins; NULL when a date is missing
// or no date.
void FnAvosProvisao(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int ini = ArgData(argv[2]), fim = ArgData(argv[3]), dia = ArgData(argv[4]);
    if (!ini || !fim || !dia) {
        sqlite3_result_null(ctx);
        return;
    }
    long suspensos = 0;
    if (dia >= ini) {
        sqlite3 *db = sqlite3_context_db_handle(ctx);
        ConsultaRotina q(db, kDiasSuspensos);
        if (!q.ok()) {
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            return;
        }
        char txtIni[11], txtDia[11];
        TextoData(ini, txtIni);
        TextoData(dia, txtDia);
        sqlite3_bind_value(q.st(), 1, argv[0]);
        sqlite3_bind_value(q.st(), 2, argv[1]);
        sqlite3_bind_text(q.st(), 3, txtIni, 10, SQLITE_TRANSIENT);
        sqlite3_bind_text(q.st(), 4, txtDia, 10, SQLITE_TRANSIENT);
        if (sqlite3_step(q.st()) != SQLITE_ROW) {
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            return;
        }
        suspensos = static_cast<long>(sqlite3_column_double(q.st(), 0));
    }
    int a = ini / 10000, m = ini / 100 % 100, d = ini % 100;
    long fimPeriodo = Dias(fim), ate = Dias(dia) - suspensos;
    if (ate > fimPeriodo) ate = fimPeriodo;
    if (ate < Dias(ini) || fimPeriodo < Dias(ini)) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    int teto = AvosAte(a, m, d, fimPeriodo, 1200);  // the period's own length
    sqlite3_result_int(ctx, AvosAte(a, m, d, ate, teto));
}

}  // namespace

void RegistraAvosProvisao(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_CONTAAVOFERPROV", 5, SQLITE_UTF8, nullptr, FnAvosProvisao,
                            nullptr, nullptr);
}
