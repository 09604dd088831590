// Vacation figures of an employee's configuration: the days of right (DBF_GETDIREITOFERIAS),
// the months of acquisition (DBF_GETMESESAQUIS) and of concession (DBF_GETMESESCONCESSAO).
// The configuration is the one of the position the employee holds at the instant: the
// position's own (CARGOS_COMPL.I_CONFIG_FERIAS) when he fills its vacancy (CONTA_VAGA 'S'),
// else the substitutes' one. Without a position or a configuration the law's 30 days and 12
// months hold.
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

const char *const kConfigNoInstante =
    "SELECT c.NUM_DIAS_FERIAS, c.MESES_AQUISICAO, c.MESES_CONCESSAO"
    " FROM HIST_CARGOS hc"
    " JOIN FUNCIONARIOS f ON f.I_ENTIDADES = hc.I_ENTIDADES AND f.I_FUNCIONARIOS = "
    "hc.I_FUNCIONARIOS"
    " JOIN CARGOS_COMPL cc ON cc.I_ENTIDADES = hc.I_ENTIDADES AND cc.I_CARGOS = hc.I_CARGOS"
    " JOIN CONFIG_FERIAS c ON c.I_CONFIG_FERIAS ="
    " CASE WHEN f.CONTA_VAGA = 'S' THEN cc.I_CONFIG_FERIAS ELSE cc.I_CONFIG_FERIAS_SUBST END"
    " WHERE hc.I_ENTIDADES = ?1 AND hc.I_FUNCIONARIOS = ?2 AND hc.DT_ALTERACOES ="
    " (SELECT MAX(DT_ALTERACOES) FROM HIST_CARGOS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_ALTERACOES <= ?3)";

// By the routine's user data: 0 days of right, 1 acquisition months, 2 concession months.
const char *const kNomes[] = {"DBF_GETDIREITOFERIAS", "DBF_GETMESESAQUIS", "DBF_GETMESESCONCESSAO"};
const int kPadroes[] = {30, 12, 12};

// (entity, employee, instant): the figure of the configuration in force; NULL for a NULL
// entity or employee or an instant that holds no date.
void FnFiguraFerias(sqlite3_context *ctx, int, sqlite3_value **argv) {
    long qual = reinterpret_cast<long>(sqlite3_user_data(ctx));
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, kConfigNoInstante);
    if (!VinculaChaveInstante(ctx, argv, q)) return;
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW)
        sqlite3_result_int(ctx, sqlite3_column_int(q.st(), static_cast<int>(qual)));
    else if (rc == SQLITE_DONE)
        sqlite3_result_int(ctx, kPadroes[qual]);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
}

}  // namespace

void RegistraRotinasConfigFerias(sqlite3 *db) {
    for (long i = 0; i < 3; ++i)
        sqlite3_create_function(db, kNomes[i], 3, SQLITE_UTF8, reinterpret_cast<void *>(i),
                                FnFiguraFerias, nullptr, nullptr);
}
