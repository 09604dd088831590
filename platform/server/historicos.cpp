// History routines: the DT_ALTERACOES of the employment, salary and position history rows in
// force at an instant (DBF_GETDATAHISFUN, DBF_GETDATAHISSAL, DBF_GETDATAHISCAR) and the value
// of a salary level at an instant (DBF_GETVALORNIVEL). The row in force is the latest one not
// after the instant; a date alone stands for its midnight. NULL when there is none.
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// The statement of each routine, by user data: ?1 entity, ?2 employee or level, ?3 instant.
const char *const kConsultas[] = {
    "SELECT MAX(DT_ALTERACOES) FROM HIST_FUNCIONARIOS WHERE I_ENTIDADES = ?1 AND "
    "I_FUNCIONARIOS = ?2 AND DT_ALTERACOES <= strftime('%Y-%m-%d %H:%M:%f', ?3)",
    "SELECT MAX(DT_ALTERACOES) FROM HIST_SALARIAIS WHERE I_ENTIDADES = ?1 AND "
    "I_FUNCIONARIOS = ?2 AND DT_ALTERACOES <= strftime('%Y-%m-%d %H:%M:%f', ?3)",
    "SELECT MAX(DT_ALTERACOES) FROM HIST_CARGOS WHERE I_ENTIDADES = ?1 AND "
    "I_FUNCIONARIOS = ?2 AND DT_ALTERACOES <= strftime('%Y-%m-%d %H:%M:%f', ?3)",
    "SELECT VALOR FROM HIST_NIVEIS WHERE I_ENTIDADES = ?1 AND I_NIVEIS = ?2 AND "
    "DT_ALTERACOES <= strftime('%Y-%m-%d %H:%M:%f', ?3) ORDER BY DT_ALTERACOES DESC LIMIT 1",
};

void FnHistorico(sqlite3_context *ctx, int, sqlite3_value **argv) {
    long qual = reinterpret_cast<long>(sqlite3_user_data(ctx));
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kConsultas[qual]);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
        return;
    }
    for (int i = 0; i < 3; ++i) sqlite3_bind_value(q.st(), i + 1, argv[i]);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW) {
        sqlite3_result_value(ctx, sqlite3_column_value(q.st(), 0));
    } else if (rc == SQLITE_DONE) {
        sqlite3_result_null(ctx);
    } else {
        sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
    }
}

}  // namespace

void RegistraRotinasHistorico(sqlite3 *db) {
    const char *const nomes[] = {"DBF_GETDATAHISFUN", "DBF_GETDATAHISSAL", "DBF_GETDATAHISCAR",
                                 "DBF_GETVALORNIVEL"};
    for (long i = 0; i < 4; ++i)
        sqlite3_create_function(db, nomes[i], 3, SQLITE_UTF8, reinterpret_cast<void *>(i),
                                FnHistorico, nullptr, nullptr);
}
