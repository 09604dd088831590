// History routines of an employee: the DT_ALTERACOES of the employment, salary and position
// history rows in force at an instant (DBF_GETDATAHISFUN, DBF_GETDATAHISSAL,
// DBF_GETDATAHISCAR), and the DT_OPCSAL of the salary option in force then
// (DBF_GETDATAHISOPCSAL). The row in force is the latest one not after the instant; NULL
// when there is none. They run once per employee and column of the employee selection: one
// index seek each, on a statement prepared once per connection.
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// ?1 entity, ?2 employee, ?3 instant, for each routine by its user data.
const char *const kConsultas[] = {
    "SELECT MAX(DT_ALTERACOES) FROM HIST_FUNCIONARIOS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_ALTERACOES <= ?3",
    "SELECT MAX(DT_ALTERACOES) FROM HIST_SALARIAIS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_ALTERACOES <= ?3",
    "SELECT MAX(DT_ALTERACOES) FROM HIST_CARGOS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_ALTERACOES <= ?3",
    // the options of the position history row in force at the instant
    "SELECT MAX(o.DT_OPCSAL) FROM HIST_CARGOS_OPCSAL o"
    " WHERE o.I_ENTIDADES = ?1 AND o.I_FUNCIONARIOS = ?2 AND o.DT_OPCSAL <= ?3"
    " AND o.DT_ALTERACOES = (SELECT MAX(hc.DT_ALTERACOES) FROM HIST_CARGOS hc"
    " WHERE hc.I_ENTIDADES = ?1 AND hc.I_FUNCIONARIOS = ?2 AND hc.DT_ALTERACOES <= ?3)",
};

const char *const kNomes[] = {"DBF_GETDATAHISFUN", "DBF_GETDATAHISSAL", "DBF_GETDATAHISCAR",
                              "DBF_GETDATAHISOPCSAL"};

void FnHistorico(sqlite3_context *ctx, int, sqlite3_value **argv) {
    long qual = reinterpret_cast<long>(sqlite3_user_data(ctx));
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, kConsultas[qual]);
    if (!VinculaChaveInstante(ctx, argv, q)) return;
    if (sqlite3_step(q.st()) == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(q.st(), 0));
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
}

}  // namespace

void RegistraRotinasHistoricoFuncionario(sqlite3 *db) {
    for (long i = 0; i < 4; ++i)
        sqlite3_create_function(db, kNomes[i], 3, SQLITE_UTF8, reinterpret_cast<void *>(i),
                                FnHistorico, nullptr, nullptr);
}
