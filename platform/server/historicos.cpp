// The value of a salary level at an instant (DBF_GETVALORNIVEL): that of the history row in
// force, the latest one not after the instant; a date alone stands for its midnight. NULL
// when there is none. (The employee's history routines are in historicos_funcionario.cpp.)
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// ?1 entity, ?2 level, ?3 instant.
const char *const kValorNivel =
    "SELECT VALOR FROM HIST_NIVEIS WHERE I_ENTIDADES = ?1 AND I_NIVEIS = ?2 AND "
    "DT_ALTERACOES <= strftime('%Y-%m-%d %H:%M:%f', ?3) ORDER BY DT_ALTERACOES DESC LIMIT 1";

void FnHistorico(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kValorNivel);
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
    sqlite3_create_function(db, "DBF_GETVALORNIVEL", 3, SQLITE_UTF8, nullptr, FnHistorico, nullptr,
                            nullptr);
}
