// Dependant counts of an employee on a day: the family-allowance dependants of a group
// (DBF_GETDEPSALFAM) and the income-tax dependants (DBF_GETDEPIRRF). A dependant counts
// while alive (not dead on or before the day) and once born; one whose birth date is not
// known counts wherever his age does not matter.
#include "server/dependentes.h"
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// A family-allowance group without a TIPOS_SALFAM row takes the law's limit of 14 years.
const char *const kDepSalFam =
    "SELECT COUNT(*) FROM DEPENDENTES_FUNC df"
    " JOIN PESSOAS_FISICAS p ON p.I_PESSOAS = df.I_DEPENDENTES"
    " LEFT JOIN PESSOAS_FIS_OBITO o ON o.I_PESSOAS = p.I_PESSOAS"
    " LEFT JOIN TIPOS_SALFAM t ON t.I_TIPOS_SALFAM = df.I_TIPOS_SALFAM"
    " WHERE df.I_ENTIDADES = ?1 AND df.I_FUNCIONARIOS = ?2 AND df.I_TIPOS_SALFAM = ?4"
    " AND " T9_DEPENDENTE_NO_DIA("?3") " AND " T9_DEPENDENTE_NA_IDADE_SALFAM("?3");

const char *const kDepIrrf =
    "SELECT COUNT(*) FROM DEPENDENTES_FUNC df"
    " JOIN PESSOAS_FISICAS p ON p.I_PESSOAS = df.I_DEPENDENTES"
    " LEFT JOIN PESSOAS_FIS_OBITO o ON o.I_PESSOAS = p.I_PESSOAS"
    " WHERE df.I_ENTIDADES = ?1 AND df.I_FUNCIONARIOS = ?2 AND df.DEP_IRRF = 'S'"
    " AND " T9_DEPENDENTE_NO_DIA("?3");

// Binds entity, employee and the day (argument 2) of a count and answers it; NULL for a
// day that is no date.
void Conta(sqlite3_context *ctx, sqlite3_value **argv, const char *sql, const char *grupo) {
    int d = ArgData(argv[2]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    char dia[11];
    TextoData(d, dia);
    ConsultaRotina q(sqlite3_context_db_handle(ctx), sql);
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_text(q.st(), 3, dia, 10, SQLITE_STATIC);
    if (grupo) sqlite3_bind_text(q.st(), 4, grupo, -1, SQLITE_TRANSIENT);
    ResultadoConsulta(ctx, q);
}

// DBF_GETDEPSALFAM(entity, employee, day, group): the dependants of the family-allowance
// group ('1' to '4', as text or number) on the day, each while younger than the group's age
// limit (TIPOS_SALFAM.IDADE_LIMITE: NULL any age; a group without a row 14 years). One whose
// birth date is not known counts only in a group without a limit.
void FnDepSalFam(sqlite3_context *ctx, int, sqlite3_value **argv) {
    std::string grupo = ArgTexto(argv[3]);
    Conta(ctx, argv, kDepSalFam, grupo.c_str());
}

// DBF_GETDEPIRRF(entity, employee, day): the income-tax dependants (DEP_IRRF 'S') on the day.
void FnDepIrrf(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Conta(ctx, argv, kDepIrrf, nullptr);
}

}  // namespace

void RegistraRotinasDependentes(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETDEPSALFAM", 4, SQLITE_UTF8, nullptr, FnDepSalFam, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETDEPIRRF", 3, SQLITE_UTF8, nullptr, FnDepIrrf, nullptr,
                            nullptr);
}
