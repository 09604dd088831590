// The ages of an employee's dependant on a day: for the family allowance (DBF_GETIDADEFILHO)
// and for the income tax (DBF_GETIDADEDEP), both in years completed on the day.
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// ?1 the dependant's person.
const char *const kNascimento = "SELECT DT_NASCIMENTO FROM PESSOAS_FISICAS WHERE I_PESSOAS = ?1";
// ?1 entity, ?2 employee, ?3 the dependant's person: named for the contract.
const char *const kNascimentoDependente =
    "SELECT p.DT_NASCIMENTO FROM DEPENDENTES_FUNC df"
    " JOIN PESSOAS_FISICAS p ON p.I_PESSOAS = df.I_DEPENDENTES"
    " WHERE df.I_ENTIDADES = ?1 AND df.I_FUNCIONARIOS = ?2 AND df.I_DEPENDENTES = ?3";

// Years completed on the day by one born on nascimento (both YYYYMMDD); 0 before the birth.
int AnosCompletos(int nascimento, int dia) {
    int anos = dia / 10000 - nascimento / 10000;
    if (dia % 10000 < nascimento % 10000) --anos;
    return anos > 0 ? anos : 0;
}

// Answers the age on the day of the birth date the prepared statement finds: NULL when it
// finds none, or none known, or the day is no date.
void ResultadoIdade(sqlite3_context *ctx, ConsultaRotina &q, int dia) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    int rc = sqlite3_step(q.st());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    int nascimento = rc == SQLITE_ROW ? ArgData(sqlite3_column_value(q.st(), 0)) : 0;
    if (!nascimento || !dia)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int(ctx, AnosCompletos(nascimento, dia));
}

// DBF_GETIDADEFILHO(day, family-allowance group, dependant): the age of the dependant (his
// person code) on the day. The call passes the dependant of the row it reads (the group alone
// names nobody); the group is accepted for the callers that pass it.
void FnIdadeFilho(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kNascimento);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
        return;
    }
    sqlite3_bind_value(q.st(), 1, argv[2]);
    ResultadoIdade(ctx, q, ArgData(argv[0]));
}

// DBF_GETIDADEDEP(entity, employee, dependant, day): the age on the day of a dependant named
// for the contract; NULL for one who is not.
void FnIdadeDependente(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kNascimentoDependente);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
        return;
    }
    for (int i = 0; i < 3; ++i) sqlite3_bind_value(q.st(), i + 1, argv[i]);
    ResultadoIdade(ctx, q, ArgData(argv[3]));
}

}  // namespace

void RegistraIdadesDependentes(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETIDADEFILHO", 3, SQLITE_UTF8, nullptr, FnIdadeFilho, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETIDADEDEP", 4, SQLITE_UTF8, nullptr, FnIdadeDependente,
                            nullptr, nullptr);
}
