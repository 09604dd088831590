// DBF_GETBASESOUTREMPR: the bases a person's other employers declared for a competence, or
// what they withheld on them.
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// ?1 kind of base, ?2 return kind (1 the bases, 2 the withheld), ?3 person, ?4 competence,
// ?5 process type or NULL (any), ?6 employer or NULL (any).
const char *const kBasesOutrasEmpresas =
    "SELECT IFNULL(SUM(CASE WHEN ?2 = 1 THEN VLR_BASE ELSE VLR_DESCONTO END), 0.0)"
    " FROM BASES_OUTRAS_EMPRESAS WHERE I_PESSOAS = ?3 AND I_COMPETENCIAS = ?4 AND TIPO_BASE = ?1"
    " AND (?5 IS NULL OR I_TIPOS_PROC = ?5) AND (?6 IS NULL OR I_PESSOAS_JURIDICAS = ?6)";

enum RetornoBases { RET_BASES = 1, RET_DESCONTOS = 2 };

// DBF_GETBASESOUTREMPR(kind of base, return kind, person, competence, process type or NULL,
// employer or NULL, entity, calculation order): the sum of the bases (return kind 1) or of
// what was withheld on them (2) that the person's other employers declared for the
// competence's month, of that kind of base, process type and employer (NULL: any); 0 for
// another return kind; NULL when the competence holds no date. The entity and the calculation
// order are accepted; the sum does not depend on them.
void FnBasesOutrasEmpresas(sqlite3_context *ctx, int, sqlite3_value **argv) {
    const int cpt = ArgData(argv[3]);
    if (!cpt) {
        sqlite3_result_null(ctx);
        return;
    }
    const int retorno = sqlite3_value_int(argv[1]);
    if (retorno != RET_BASES && retorno != RET_DESCONTOS) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kBasesOutrasEmpresas);
    if (q.ok()) {
        char mes[11];
        TextoData(cpt / 100 * 100 + 1, mes);
        for (int i : {0, 1, 2, 4, 5}) sqlite3_bind_value(q.st(), i + 1, argv[i]);
        sqlite3_bind_text(q.st(), 4, mes, 10, SQLITE_TRANSIENT);
    }
    ResultadoConsulta(ctx, q);
}

}  // namespace

void RegistraBasesOutrasEmpresas(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETBASESOUTREMPR", 8, SQLITE_UTF8, nullptr,
                            FnBasesOutrasEmpresas, nullptr, nullptr);
}
