// The hour-compensation bank of an employee: its balance (DBF_GETSALDOCOMPENSACAO) and the
// hours a payroll pays off or discounts from it (DBF_GETABONOCOMPENSACAO).
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <algorithm>

namespace {

// The credits and the debits of the entries not paid off. ?1 entity, ?2 employee.
const char *const kSaldo =
    "SELECT IFNULL(SUM(CASE WHEN TIPO = 'C' THEN QTD_HORAS ELSE 0 END), 0.0),"
    " IFNULL(SUM(CASE WHEN TIPO = 'D' THEN QTD_HORAS ELSE 0 END), 0.0) FROM BANCO_HORAS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND COMP_ABONO IS NULL";

// The credits (of the percentage ?6, any when NULL) and the debits a payroll of the month
// from ?3 to ?4 settles: the entries launched by the month's end (with ?5 other than 'S' only
// those of the month) that were open in it (not paid off, or paid off from that month on).
// ?1 entity, ?2 employee.
const char *const kAbono =
    "SELECT IFNULL(SUM(CASE WHEN TIPO = 'C' AND (?6 IS NULL OR PERC_HORA_EXTRA = ?6)"
    " THEN QTD_HORAS ELSE 0 END), 0.0),"
    " IFNULL(SUM(CASE WHEN TIPO = 'D' THEN QTD_HORAS ELSE 0 END), 0.0) FROM BANCO_HORAS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_LANCAMENTO <= ?4"
    " AND (?5 = 'S' OR DT_LANCAMENTO >= ?3) AND (COMP_ABONO IS NULL OR COMP_ABONO >= ?3)";

// What SALDOCOMPENS and ABONOCOMPENS ask for.
enum TipoSaldo { SALDO_CREDITOS = 1, SALDO_DEBITOS = 2 };
enum TipoAbono { ABONO_SALDO_CREDOR = 1, ABONO_CREDITOS_PERCENTUAL = 2, ABONO_SALDO_DEVEDOR = 3 };

// Steps q once into the credits and the debits; false with the routine's error set.
bool CreditosDebitos(sqlite3_context *ctx, const ConsultaRotina &q, double *cred, double *deb) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    if (!q.ok() || sqlite3_step(q.st()) != SQLITE_ROW) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return false;
    }
    *cred = sqlite3_column_double(q.st(), 0);
    *deb = sqlite3_column_double(q.st(), 1);
    return true;
}

// DBF_GETSALDOCOMPENSACAO(entity, employee, kind): the hours of the bank's entries not paid
// off: kind 1 the credits, 2 the debits, any other the credits less the debits.
void FnSaldo(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kSaldo);
    if (q.ok())
        for (int i = 0; i < 2; ++i) sqlite3_bind_value(q.st(), i + 1, argv[i]);
    double cred = 0.0, deb = 0.0;
    if (!CreditosDebitos(ctx, q, &cred, &deb)) return;
    const int tipo = sqlite3_value_int(argv[2]);
    sqlite3_result_double(ctx, tipo == SALDO_CREDITOS  ? cred
                               : tipo == SALDO_DEBITOS ? deb
                                                       : cred - deb);
}

// DBF_GETABONOCOMPENSACAO(kind, entity, employee, competence, all entries 'S'/'N', percentage
// or NULL): the hours the payroll of the competence's month settles from the bank: kind 1 the
// credit balance (credits less debits, when above 0), 2 the credits of the percentage (any
// when NULL), 3 the debit balance (debits less credits, when above 0); 0 for another kind.
// With all entries 'S' every open entry launched by the month's end counts, otherwise only
// the month's. NULL when the competence holds no date.
void FnAbono(sqlite3_context *ctx, int, sqlite3_value **argv) {
    const int cpt = ArgData(argv[3]);
    if (!cpt) {
        sqlite3_result_null(ctx);
        return;
    }
    const int tipo = sqlite3_value_int(argv[0]);
    if (tipo != ABONO_SALDO_CREDOR && tipo != ABONO_CREDITOS_PERCENTUAL &&
        tipo != ABONO_SALDO_DEVEDOR) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kAbono);
    if (q.ok()) {
        const int ano = cpt / 10000, mes = cpt / 100 % 100;
        int a, m, d;
        DataDeDias(SomaMesesCivil(ano, mes, 1, 1) - 1, &a, &m, &d);  // the month's last day
        char ini[11], fim[11];
        TextoData(ano * 10000 + mes * 100 + 1, ini);
        TextoData(a * 10000 + m * 100 + d, fim);
        sqlite3_bind_value(q.st(), 1, argv[1]);
        sqlite3_bind_value(q.st(), 2, argv[2]);
        sqlite3_bind_text(q.st(), 3, ini, 10, SQLITE_TRANSIENT);
        sqlite3_bind_text(q.st(), 4, fim, 10, SQLITE_TRANSIENT);
        sqlite3_bind_value(q.st(), 5, argv[4]);
        sqlite3_bind_value(q.st(), 6, argv[5]);
    }
    double cred = 0.0, deb = 0.0;
    if (!CreditosDebitos(ctx, q, &cred, &deb)) return;
    sqlite3_result_double(ctx, tipo == ABONO_CREDITOS_PERCENTUAL ? cred
                               : tipo == ABONO_SALDO_CREDOR      ? std::max(0.0, cred - deb)
                                                                 : std::max(0.0, deb - cred));
}

}  // namespace

void RegistraBancoHoras(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETSALDOCOMPENSACAO", 3, SQLITE_UTF8, nullptr, FnSaldo,
                            nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETABONOCOMPENSACAO", 6, SQLITE_UTF8, nullptr, FnAbono,
                            nullptr, nullptr);
}
