// Absence routines of an employee: the class of what holds the employee on a day
// (DBF_GETTIPOAFAST) and the day it began (DBF_GETDATAAFAST), and the sickness-aid days of a
// month that the social security pays (dbf_GetDiasIsentoINSSAfastAuxDoenca).
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// Classes of TIPOS_AFAST the routines answer or count.
constexpr int kClasseTrabalhando = 1;
constexpr int kClasseAuxDoenca = 6;
constexpr int kClasseAuxDoencaProrrogacao = 12;
// The employer pays the first 15 days of a sickness leave; the social security the rest.
constexpr int kDiasPagosEmpregador = 15;

// Each answers the class and the day it began. The latest termination in force is taken as
// the maximum of its day rather than by sorting the view: sorting a union opens a temporary
// table on every call, the maximum reads the two tables' indexes as they come.
const char *const kRescisaoVigente =
    "SELECT 8, MAX(DT_RESCISAO) FROM VW_RESCISOES WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2"
    " AND DT_RESCISAO <= ?3 AND (DT_CANC_RESC IS NULL OR DT_CANC_RESC > ?3)"
    " HAVING MAX(DT_RESCISAO) IS NOT NULL";
const char *const kAfastamentoVigente =
    "SELECT t.CLASSIF, a.DT_AFASTAMENTO FROM AFASTAMENTOS a"
    " JOIN TIPOS_AFAST t ON t.I_TIPOS_AFAST = a.I_TIPOS_AFAST"
    " WHERE a.I_ENTIDADES = ?1 AND a.I_FUNCIONARIOS = ?2 AND a.DT_AFASTAMENTO <= ?3"
    " AND (a.DT_ULTIMO_DIA IS NULL OR a.DT_ULTIMO_DIA >= ?3)"
    " ORDER BY a.DT_AFASTAMENTO DESC LIMIT 1";
const char *const kAuxDoencaNoMes =
    "SELECT a.DT_AFASTAMENTO, a.DT_ULTIMO_DIA FROM AFASTAMENTOS a"
    " JOIN TIPOS_AFAST t ON t.I_TIPOS_AFAST = a.I_TIPOS_AFAST"
    " WHERE a.I_ENTIDADES = ?1 AND a.I_FUNCIONARIOS = ?2 AND a.DT_AFASTAMENTO <= ?4"
    " AND (a.DT_ULTIMO_DIA IS NULL OR a.DT_ULTIMO_DIA >= ?3) AND t.CLASSIF IN (?5, ?6)";

// Runs a prepared lookup of ?1 entity, ?2 employee (arguments 1 and 2), ?3 day: 1 with
// *classe and inicio (the day it began) when it found a row, 0 when none, -1 when it failed
// (the error is already the result).
int Consulta(sqlite3_context *ctx, const char *sql, sqlite3_value **argv, const char *dia,
             int *classe, char (&inicio)[11]) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, sql);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return -1;
    }
    sqlite3_bind_value(q.st(), 1, argv[1]);
    sqlite3_bind_value(q.st(), 2, argv[2]);
    sqlite3_bind_text(q.st(), 3, dia, 10, SQLITE_STATIC);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW) {
        *classe = sqlite3_column_int(q.st(), 0);
        const unsigned char *t = sqlite3_column_text(q.st(), 1);
        int a, m, d;
        if (t && LeDataTexto(reinterpret_cast<const char *>(t), &a, &m, &d))
            TextoData(a * 10000 + m * 100 + d, inicio);
        else
            inicio[0] = '\0';
        return 1;
    }
    if (rc == SQLITE_DONE) return 0;
    sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    return -1;
}

// What holds the employee (arguments 1 and 2) on the day (argument 3): 8 while a termination
// holds (from its day to the day before its cancellation), else the class of the absence in
// force (the latest one begun), else 1 (working, inicio empty). 0 when the kind (argument 0)
// is not 1 or the day is no date, -1 when a lookup failed (the error is the result); 1 when
// *classe and inicio are set.
int SituacaoNoDia(sqlite3_context *ctx, sqlite3_value **argv, int *classe, char (&inicio)[11]) {
    int d = ArgData(argv[3]);
    if (sqlite3_value_int(argv[0]) != 1 || !d) return 0;
    char dia[11];
    TextoData(d, dia);
    int r = Consulta(ctx, kRescisaoVigente, argv, dia, classe, inicio);
    if (r == 0) r = Consulta(ctx, kAfastamentoVigente, argv, dia, classe, inicio);
    if (r < 0) return -1;
    if (r == 0) {
        *classe = kClasseTrabalhando;
        inicio[0] = '\0';
    }
    return 1;
}

// DBF_GETTIPOAFAST(kind, entity, employee, day [, 'S']): for kind 1, the class of what holds
// the employee on the day (a timestamp counts by its date), as SituacaoNoDia says. NULL for
// another kind or a day that is no date. The fifth argument is accepted for the callers
// that pass it; the answer is the same.
void FnTipoAfast(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int classe = 0;
    char inicio[11];
    int r = SituacaoNoDia(ctx, argv, &classe, inicio);
    if (r == 0) sqlite3_result_null(ctx);
    if (r > 0) sqlite3_result_int(ctx, classe);
}

// DBF_GETDATAAFAST(kind, entity, employee, day [, 'S']): the day on which what holds the
// employee on that day began: the termination's day, or the start of the absence in force.
// NULL while he is working, for another kind than 1 and for a day that is no date.
void FnDataAfast(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int classe = 0;
    char inicio[11];
    int r = SituacaoNoDia(ctx, argv, &classe, inicio);
    if (r == 0 || (r > 0 && !inicio[0])) sqlite3_result_null(ctx);
    if (r > 0 && inicio[0]) sqlite3_result_text(ctx, inicio, 10, SQLITE_TRANSIENT);
}

// dbf_GetDiasIsentoINSSAfastAuxDoenca(entity, employee, process type, day): the days of the
// day's month covered by sickness-aid absences (classes 6 and 12) from their 16th day on,
// which the social security pays and the employer's contribution leaves out. The process
// type is accepted; the count is the same for every one. NULL for a day that is no date.
void FnDiasIsentoAuxDoenca(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int d = ArgData(argv[3]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    int ano = d / 10000, mes = d / 100 % 100;
    long iniMes = DiasDesdeEpoca(ano, mes, 1);
    long fimMes = DiasDesdeEpoca(mes == 12 ? ano + 1 : ano, mes == 12 ? 1 : mes + 1, 1) - 1;
    int a, m, dd;
    DataDeDias(fimMes, &a, &m, &dd);

    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, kAuxDoencaNoMes);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    VinculaChavePeriodo(q, argv, ano * 10000 + mes * 100 + 1, a * 10000 + m * 100 + dd);
    sqlite3_bind_int(q.st(), 5, kClasseAuxDoenca);
    sqlite3_bind_int(q.st(), 6, kClasseAuxDoencaProrrogacao);
    long total = 0;
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        const char *ini = reinterpret_cast<const char *>(sqlite3_column_text(q.st(), 0));
        const char *fim = reinterpret_cast<const char *>(sqlite3_column_text(q.st(), 1));
        if (!LeDataTexto(ini, &a, &m, &dd)) continue;
        long de = DiasDesdeEpoca(a, m, dd) + kDiasPagosEmpregador;
        long ate = fimMes;
        if (fim && LeDataTexto(fim, &a, &m, &dd)) ate = DiasDesdeEpoca(a, m, dd);
        if (de < iniMes) de = iniMes;
        if (ate > fimMes) ate = fimMes;
        if (ate >= de) total += ate - de + 1;
    }
    if (rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    sqlite3_result_int(ctx, static_cast<int>(total));
}

}  // namespace

void RegistraRotinasAfastamento(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETTIPOAFAST", 4, SQLITE_UTF8, nullptr, FnTipoAfast, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETTIPOAFAST", 5, SQLITE_UTF8, nullptr, FnTipoAfast, nullptr,
                            nullptr);
    for (int n : {4, 5})
        sqlite3_create_function(db, "DBF_GETDATAAFAST", n, SQLITE_UTF8, nullptr, FnDataAfast,
                                nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETDIASISENTOINSSAFASTAUXDOENCA", 4, SQLITE_UTF8, nullptr,
                            FnDiasIsentoAuxDoenca, nullptr, nullptr);
}
