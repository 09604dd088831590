// Routines of an acquisition period of vacation: its twelfths of right up to a day
// (DBF_GETAVOSFER), the balance of its ledger of vacation days (DBF_GETSALDOFERIAS) and the
// day it was cancelled (DBF_GETCANCPER).
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// Ledger entries of PERIODOS_FERIAS: 1 credits the right; 2, 3 and 4 are debits of both
// balances; 5 (enjoyed ahead, not yet paid) is a debit of the days still to enjoy only. The
// kinds are compared one by one (an IN list of three constants builds a table at every run).
const char *const kSaldo =
    "SELECT IFNULL(SUM(CASE WHEN TIPO = 1 THEN NUM_DIAS"
    " WHEN TIPO = 2 OR TIPO = 3 OR TIPO = 4 OR (TIPO = 5 AND ?4 = 'G') THEN -NUM_DIAS ELSE 0 END),"
    " 0)"
    " FROM PERIODOS_FERIAS WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND I_PERIODOS = ?3"
    " AND (?5 IS NULL OR DT_PERIODO <= ?5) AND (IFNULL(?6, 0) = 0 OR TIPO = ?6)";

const char *const kCancelamento =
    "SELECT DT_CANCELAMENTO FROM PERIODOS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND I_PERIODOS = ?3";

int LeDia(sqlite3_value *v, int *a, int *m, int *d) {
    int data = ArgData(v);
    if (!data) return 0;
    *a = data / 10000;
    *m = data / 100 % 100;
    *d = data % 100;
    return 1;
}

// DBF_GETAVOSFER(entity, employee, acquisition start, acquisition end, reference day): the
// twelfths of vacation right the acquisition period has earned up to the reference day (or
// up to its end, when that comes first); 0 before the period begins; NULL when a date is
// missing or no date. The employee is accepted for the callers that pass it.
void FnAvosFerias(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int ai, mi, di, af, mf, df, ar, mr, dr;
    if (!LeDia(argv[2], &ai, &mi, &di) || !LeDia(argv[3], &af, &mf, &df) ||
        !LeDia(argv[4], &ar, &mr, &dr)) {
        sqlite3_result_null(ctx);
        return;
    }
    long fimPeriodo = DiasDesdeEpoca(af, mf, df), ref = DiasDesdeEpoca(ar, mr, dr);
    long fim = ref < fimPeriodo ? ref : fimPeriodo;
    if (fim < DiasDesdeEpoca(ai, mi, di) || fimPeriodo < DiasDesdeEpoca(ai, mi, di)) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    int teto = AvosAte(ai, mi, di, fimPeriodo, 1200);  // the period's own length in months
    sqlite3_result_int(ctx, AvosAte(ai, mi, di, fim, teto));
}

// DBF_GETSALDOFERIAS(entity, employee, period, mode, day [, kind]): the balance of the
// period's ledger up to the day (NULL: every entry), in days: mode 'P' the days still to be
// paid, 'G' the days still to be enjoyed. With a kind (not NULL or 0), only the entries of
// that TIPO count, with their sign. NULL for another mode or a day that is no date.
void FnSaldoFerias(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    std::string modo = ArgTexto(argv[3]);
    char dia[11] = {};
    bool temDia = sqlite3_value_type(argv[4]) != SQLITE_NULL;
    if ((modo != "P" && modo != "G") || (temDia && !ArgData(argv[4]))) {
        sqlite3_result_null(ctx);
        return;
    }
    if (temDia) TextoData(ArgData(argv[4]), dia);
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, kSaldo);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    for (int i = 0; i < 3; ++i) sqlite3_bind_value(q.st(), i + 1, argv[i]);
    sqlite3_bind_text(q.st(), 4, modo.c_str(), 1, SQLITE_TRANSIENT);
    if (temDia) sqlite3_bind_text(q.st(), 5, dia, 10, SQLITE_STATIC);
    if (argc > 5) sqlite3_bind_value(q.st(), 6, argv[5]);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW)
        sqlite3_result_double(ctx, sqlite3_column_double(q.st(), 0));
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
}

// DBF_GETCANCPER(entity, employee, period): the day the acquisition period was cancelled;
// NULL when it was not (or there is no such period).
void FnCancelamentoPeriodo(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kCancelamento);
    for (int i = 0; i < 3; ++i) sqlite3_bind_value(q.st(), i + 1, argv[i]);
    ResultadoConsulta(ctx, q);
}

}  // namespace

void RegistraRotinasPeriodosFerias(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETAVOSFER", 5, SQLITE_UTF8, nullptr, FnAvosFerias, nullptr,
                            nullptr);
    for (int n : {5, 6})
        sqlite3_create_function(db, "DBF_GETSALDOFERIAS", n, SQLITE_UTF8, nullptr, FnSaldoFerias,
                                nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETCANCPER", 3, SQLITE_UTF8, nullptr, FnCancelamentoPeriodo,
                            nullptr, nullptr);
}
