// The vacation days an employee enjoys in a month (DBF_GETDIASFERIAS).
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <cstdio>

namespace {

// A monthly-paid employee's month has 30 days: the 31st of a month is not a vacation day.
constexpr int kDiasMesComercial = 30;

// ?1 entity, ?2 employee, ?3 the month's first day, ?4 its last; '1900-01-01' marks a
// vacation that is not enjoyed.
const char *const kGozosNoMes =
    "SELECT DT_GOZO_INI, DT_GOZO_FIN FROM FERIAS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_GOZO_INI <> '1900-01-01'"
    " AND DT_GOZO_INI <= ?4 AND DT_GOZO_FIN >= ?3 ORDER BY DT_GOZO_INI";
// The pay category of the employment history row in force at the end of the month (?3).
const char *const kCategoria =
    "SELECT CATEGORIA FROM HIST_FUNCIONARIOS WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2"
    " AND DT_ALTERACOES = (SELECT MAX(DT_ALTERACOES) FROM HIST_FUNCIONARIOS"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_ALTERACOES <= ?3)";

long DiaDoTexto(const unsigned char *t, long padrao) {
    int a, m, d;
    if (!t || !LeDataTexto(reinterpret_cast<const char *>(t), &a, &m, &d)) return padrao;
    return DiasDesdeEpoca(a, m, d);
}

// Days from ini to fim covered by the enjoyment periods of the statement (ordered by their
// start), each day once however the periods overlap; -1 when the statement failed.
long DiasCobertos(sqlite3_stmt *st, long ini, long fim) {
    long total = 0, cobertoAte = ini - 1;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        long de = DiaDoTexto(sqlite3_column_text(st, 0), fim + 1);
        long ate = DiaDoTexto(sqlite3_column_text(st, 1), ini - 1);
        if (de <= cobertoAte) de = cobertoAte + 1;
        if (ate > fim) ate = fim;
        if (ate >= de) {
            total += ate - de + 1;
            cobertoAte = ate;
        }
    }
    return rc == SQLITE_DONE ? total : -1;
}

// 1 when the employee is paid by the month (not by the day or hour) at the instant.
int Mensalista(sqlite3 *db, sqlite3_value **argv, const char *instante) {
    ConsultaRotina q(db, kCategoria);
    if (!q.ok()) return 1;
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_text(q.st(), 3, instante, 23, SQLITE_STATIC);
    if (sqlite3_step(q.st()) != SQLITE_ROW) return 1;
    const unsigned char *c = sqlite3_column_text(q.st(), 0);
    return !(c && (c[0] == 'D' || c[0] == 'H'));
}

// DBF_GETDIASFERIAS(entity, employee, day): the days of the day's month that the employee's
// vacations cover, each day once; for an employee paid by the month, at most 30 in a month
// of 31 days. NULL for a day that is no date.
void FnDiasFerias(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int d = ArgData(argv[2]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    int ano = d / 10000, mes = d / 100 % 100, a, m, dd;
    long ini = DiasDesdeEpoca(ano, mes, 1);
    long fim = DiasDesdeEpoca(mes == 12 ? ano + 1 : ano, mes == 12 ? 1 : mes + 1, 1) - 1;
    char txtIni[11], txtFim[11], instante[24];
    TextoData(ano * 10000 + mes * 100 + 1, txtIni);
    DataDeDias(fim, &a, &m, &dd);
    TextoData(a * 10000 + m * 100 + dd, txtFim);

    sqlite3 *db = sqlite3_context_db_handle(ctx);
    long dias;
    {
        ConsultaRotina q(db, kGozosNoMes);
        if (!q.ok()) {
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            return;
        }
        sqlite3_bind_value(q.st(), 1, argv[0]);
        sqlite3_bind_value(q.st(), 2, argv[1]);
        sqlite3_bind_text(q.st(), 3, txtIni, 10, SQLITE_STATIC);
        sqlite3_bind_text(q.st(), 4, txtFim, 10, SQLITE_STATIC);
        dias = DiasCobertos(q.st(), ini, fim);
    }
    if (dias < 0) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    if (dias > kDiasMesComercial && fim - ini + 1 > kDiasMesComercial) {
        snprintf(instante, sizeof instante, "%s 23:59:59.999", txtFim);
        if (Mensalista(db, argv, instante)) dias = kDiasMesComercial;
    }
    sqlite3_result_int(ctx, static_cast<int>(dias));
}

}  // namespace

void RegistraRotinasGozoFerias(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETDIASFERIAS", 3, SQLITE_UTF8, nullptr, FnDiasFerias, nullptr,
                            nullptr);
}
