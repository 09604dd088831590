// Routines of a salary level's versions: the version in force at an instant
// (DBF_GETDATAHISNIV), and the value and the promotion order of a class and reference in it
// (DBF_GETVALORCLASREF, DBF_GETORDEMCLASREF), from the level's current classes when the
// version does not have them.
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// ?1 entity, ?2 level, ?3 instant.
const char *const kVersaoNivel =
    "SELECT MAX(DT_ALTERACOES) FROM HIST_NIVEIS WHERE I_ENTIDADES = ?1 AND I_NIVEIS = ?2"
    " AND DT_ALTERACOES <= ?3";
// The value (user data 0) or the order (1) of class ?3 and reference ?4 in the version in
// force at ?5, else in the current classes.
const char *const kCampoClasse[] = {
    "SELECT IFNULL((SELECT h.VALOR FROM HIST_CLAS_NIVEIS h WHERE h.I_ENTIDADES = ?1"
    " AND h.I_NIVEIS = ?2 AND h.I_CLAS_NIVEIS = ?3 AND h.I_REFERENCIAS = ?4"
    " AND h.DT_ALTERACOES = (SELECT MAX(v.DT_ALTERACOES) FROM HIST_NIVEIS v"
    " WHERE v.I_ENTIDADES = ?1 AND v.I_NIVEIS = ?2 AND v.DT_ALTERACOES <= ?5)),"
    " (SELECT c.VALOR FROM CLAS_NIVEIS c WHERE c.I_ENTIDADES = ?1 AND c.I_NIVEIS = ?2"
    " AND c.I_CLAS_NIVEIS = ?3 AND c.I_REFERENCIAS = ?4))",
    "SELECT IFNULL((SELECT h.ORDEM FROM HIST_CLAS_NIVEIS h WHERE h.I_ENTIDADES = ?1"
    " AND h.I_NIVEIS = ?2 AND h.I_CLAS_NIVEIS = ?3 AND h.I_REFERENCIAS = ?4"
    " AND h.DT_ALTERACOES = (SELECT MAX(v.DT_ALTERACOES) FROM HIST_NIVEIS v"
    " WHERE v.I_ENTIDADES = ?1 AND v.I_NIVEIS = ?2 AND v.DT_ALTERACOES <= ?5)),"
    " (SELECT c.ORDEM FROM CLAS_NIVEIS c WHERE c.I_ENTIDADES = ?1 AND c.I_NIVEIS = ?2"
    " AND c.I_CLAS_NIVEIS = ?3 AND c.I_REFERENCIAS = ?4))",
};
const char *const kNomesCampo[] = {"DBF_GETVALORCLASREF", "DBF_GETORDEMCLASREF"};

// DBF_GETDATAHISNIV(entity, level, instant): the DT_ALTERACOES of the level's version in
// force at the instant (the latest not after it); NULL when there is none.
void FnVersaoNivel(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kVersaoNivel);
    if (!VinculaChaveInstante(ctx, argv, q)) return;
    ResultadoConsulta(ctx, q);
}

// (entity, level, class, reference, instant): the value or the order of the class and
// reference, in the level's version in force at the instant when it has them, else in the
// current classes; NULL when neither has them, or the instant holds no date.
void FnCampoClasse(sqlite3_context *ctx, int, sqlite3_value **argv) {
    long qual = reinterpret_cast<long>(sqlite3_user_data(ctx));
    char instante[24];
    if (!ArgInstante(argv[4], instante)) {
        sqlite3_result_null(ctx);
        return;
    }
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kCampoClasse[qual]);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
        return;
    }
    for (int i = 0; i < 4; ++i) sqlite3_bind_value(q.st(), i + 1, argv[i]);
    sqlite3_bind_text(q.st(), 5, instante, 23, SQLITE_TRANSIENT);
    ResultadoConsulta(ctx, q);
}

}  // namespace

void RegistraClassesNiveis(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETDATAHISNIV", 3, SQLITE_UTF8, nullptr, FnVersaoNivel,
                            nullptr, nullptr);
    for (long i = 0; i < 2; ++i)
        sqlite3_create_function(db, kNomesCampo[i], 5, SQLITE_UTF8, reinterpret_cast<void *>(i),
                                FnCampoClasse, nullptr, nullptr);
}
