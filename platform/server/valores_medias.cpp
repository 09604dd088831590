// Routines the averages call inside their statements: the informed value of a movement as
// the payroll used it (DBF_GETVALORINFREAL) and the value of a base in one processing
// (DBF_GETVALORBASE).
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// ?1 base, ?2 entity, ?3 employee, ?4 competence, ?5 process type, ?6 processing.
const char *const kValorBase =
    "SELECT SUM(VLR_BASE) FROM BASES_CALC WHERE I_ENTIDADES = ?2 AND I_FUNCIONARIOS = ?3 AND "
    "I_COMPETENCIAS = ?4 AND I_TIPOS_PROC = ?5 AND I_PROCESSAMENTOS = ?6 AND I_TIPOS_BASES = ?1";

// DBF_GETVALORINFREAL(entity, process type, competence, processing, employee, event, informed
// value): the informed value as the movement holds it (the payroll stores the value it used);
// NULL for a NULL value.
void FnValorInfReal(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[6]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, sqlite3_value_double(argv[6]));
}

// DBF_GETVALORBASE(base, entity, employee, competence, process type, processing): the sum of
// the base's rows in that processing; NULL when it has none.
void FnValorBase(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kValorBase);
    if (!q.ok()) {
        ResultadoConsulta(ctx, q);
        return;
    }
    int data = ArgData(argv[3]);  // a competence text or YYYYMMDD, matched as stored
    if (!data) {
        sqlite3_result_null(ctx);
        return;
    }
    for (int i = 0; i < 6; ++i) sqlite3_bind_value(q.st(), i + 1, argv[i]);
    char cpt[11];
    TextoData(data, cpt);
    sqlite3_bind_text(q.st(), 4, cpt, 10, SQLITE_TRANSIENT);
    ResultadoConsulta(ctx, q);
}

}  // namespace

void RegistraRotinasValoresMedias(sqlite3 *db) {
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "DBF_GETVALORINFREAL", 7, det, nullptr, FnValorInfReal, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETVALORBASE", 6, SQLITE_UTF8, nullptr, FnValorBase, nullptr,
                            nullptr);
}
