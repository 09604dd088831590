// DBP_INSERE_DEPENDENTES_ESOCIAL(person, reference date, calculation kind): the person's
// dependants alive and born on the reference date, as the calculation of that kind sends them
// to the eSocial, replace what an earlier calculation sent (DEPENDENTES_ESOCIAL). A date that
// is no date, a NULL person or a kind other than 'N', 'F' or 'R' is an error.
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

const char *const kApaga = "DELETE FROM DEPENDENTES_ESOCIAL WHERE I_PESSOAS = ?1";

// ?1 person, ?2 reference date, ?3 kind.
const char *const kInsere =
    "INSERT INTO DEPENDENTES_ESOCIAL (I_PESSOAS, I_DEPENDENTES, GRAU, DT_REFERENCIA, "
    "TIPO_CALCULO) SELECT d.I_PESSOAS, d.I_DEPENDENTES, d.GRAU, ?2, ?3 FROM DEPENDENTES d"
    " JOIN PESSOAS_FISICAS p ON p.I_PESSOAS = d.I_DEPENDENTES"
    " LEFT JOIN PESSOAS_FIS_OBITO o ON o.I_PESSOAS = p.I_PESSOAS"
    " WHERE d.I_PESSOAS = ?1 AND (o.DT_OBITO IS NULL OR o.DT_OBITO > ?2)"
    " AND (p.DT_NASCIMENTO IS NULL OR p.DT_NASCIMENTO <= ?2)";

bool Executa(sqlite3_context *ctx, const char *sql, sqlite3_value *pessoa, const char *data,
             const std::string &tipo) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, sql);
    if (q.ok()) {
        sqlite3_bind_value(q.st(), 1, pessoa);
        if (data) {
            sqlite3_bind_text(q.st(), 2, data, 10, SQLITE_TRANSIENT);
            sqlite3_bind_text(q.st(), 3, tipo.c_str(), 1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(q.st()) == SQLITE_DONE) return true;
    }
    sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    return false;
}

void FnInsereDependentesEsocial(sqlite3_context *ctx, int, sqlite3_value **argv) {
    const int data = ArgData(argv[1]);
    const std::string tipo = ArgTexto(argv[2]);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !data ||
        (tipo != "N" && tipo != "F" && tipo != "R")) {
        LevantaErroRotina(ctx, "DBP_INSERE_DEPENDENTES_ESOCIAL", 1,
                          {ArgTexto(argv[0]), ArgTexto(argv[1]), tipo});
        return;
    }
    char txt[11];
    TextoData(data, txt);
    if (!Executa(ctx, kApaga, argv[0], nullptr, tipo)) return;
    if (!Executa(ctx, kInsere, argv[0], txt, tipo)) return;
    sqlite3_result_null(ctx);
}

}  // namespace

void RegistraRotinasDependentesEsocial(sqlite3 *db) {
    sqlite3_create_function(db, "DBP_INSERE_DEPENDENTES_ESOCIAL", 3, SQLITE_UTF8, nullptr,
                            FnInsereDependentesEsocial, nullptr, nullptr);
}
