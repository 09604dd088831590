// The absence situation of an employee: the absence type in force on a day
// (DBF_GETSITUACAO) and the class of his latest absence (DBF_GETULTTIPOAFAST).
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// The situation of a day on which a termination holds: the employment ended, the day has no
// absence type of its own.
constexpr int kSituacaoRescindido = 9999;

// ?1 entity, ?2 employee, ?3 day.
const char *const kRescindidoNoDia =
    "SELECT 1 FROM VW_RESCISOES WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2"
    " AND DT_RESCISAO <= ?3 AND (DT_CANC_RESC IS NULL OR DT_CANC_RESC > ?3) LIMIT 1";
const char *const kTipoNoDia =
    "SELECT I_TIPOS_AFAST FROM AFASTAMENTOS WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2"
    " AND DT_AFASTAMENTO <= ?3 AND (DT_ULTIMO_DIA IS NULL OR DT_ULTIMO_DIA >= ?3)"
    " ORDER BY DT_AFASTAMENTO DESC LIMIT 1";
// ?1 entity, ?2 employee.
const char *const kUltimaClasse =
    "SELECT t.CLASSIF FROM AFASTAMENTOS a JOIN TIPOS_AFAST t ON t.I_TIPOS_AFAST = a.I_TIPOS_AFAST"
    " WHERE a.I_ENTIDADES = ?1 AND a.I_FUNCIONARIOS = ?2 ORDER BY a.DT_AFASTAMENTO DESC LIMIT 1";

// Steps a lookup of (entity, employee[, day]): 1 with its first column in *valor, 0 when it
// found no row, -1 when it failed (the error is then the routine's result).
int Consulta(sqlite3_context *ctx, const char *sql, sqlite3_value *entidade,
             sqlite3_value *funcionario, const char *dia, int *valor) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, sql);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return -1;
    }
    sqlite3_bind_value(q.st(), 1, entidade);
    sqlite3_bind_value(q.st(), 2, funcionario);
    if (dia) sqlite3_bind_text(q.st(), 3, dia, 10, SQLITE_TRANSIENT);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW) {
        *valor = sqlite3_column_int(q.st(), 0);
        return 1;
    }
    if (rc == SQLITE_DONE) return 0;
    sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    return -1;
}

// DBF_GETSITUACAO(kind, entity, employee, day): for kind 1, 9999 while a termination holds on
// the day (from its day to the day before its cancellation), else the absence type
// (I_TIPOS_AFAST) of the absence in force (the latest begun), else 0: working. NULL for
// another kind or a day that is no date.
void FnSituacao(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int d = ArgData(argv[3]);
    if (sqlite3_value_int(argv[0]) != 1 || !d) {
        sqlite3_result_null(ctx);
        return;
    }
    char dia[11];
    TextoData(d, dia);
    int valor = 0;
    int r = Consulta(ctx, kRescindidoNoDia, argv[1], argv[2], dia, &valor);
    if (r > 0) {
        sqlite3_result_int(ctx, kSituacaoRescindido);
        return;
    }
    if (r == 0) r = Consulta(ctx, kTipoNoDia, argv[1], argv[2], dia, &valor);
    if (r >= 0) sqlite3_result_int(ctx, r > 0 ? valor : 0);
}

// DBF_GETULTTIPOAFAST(entity, employee, flag): the class (TIPOS_AFAST.CLASSIF) of the
// employee's latest absence, whenever it began; 0 when he has none. The flag is accepted for
// the callers that pass it.
void FnUltimaClasse(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int classe = 0;
    int r = Consulta(ctx, kUltimaClasse, argv[0], argv[1], nullptr, &classe);
    if (r >= 0) sqlite3_result_int(ctx, r > 0 ? classe : 0);
}

}  // namespace

void RegistraSituacaoAfastamento(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETSITUACAO", 4, SQLITE_UTF8, nullptr, FnSituacao, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETULTTIPOAFAST", 3, SQLITE_UTF8, nullptr, FnUltimaClasse,
                            nullptr, nullptr);
}
