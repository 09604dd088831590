// Routines of the employee's benefits and absences read by the payroll's built-ins: the
// transport vouchers of a line in a month (DBF_GETVALES), the days of registered absences of
// a reason (DBF_GETFALTAS), the absences an acquisition period discounts from the vacation
// (DBF_GETDESCFALTAS) and the numeric value of a characteristic (DBF_GETINFOADIC).
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <algorithm>
#include <string>

namespace {

// Vacation days the law takes away by the unjustified absences of the acquisition period:
// up to 5 none; 6 to 14, 6; 15 to 23, 12; 24 to 32, 18; more, the whole 30.
double DiasDescontadosFerias(double faltas) {
    if (faltas <= 5) return 0;
    if (faltas <= 14) return 6;
    if (faltas <= 23) return 12;
    if (faltas <= 32) return 18;
    return 30;
}

const char *const kQtdPorFaixa =
    "SELECT QTD_VALES FROM FAIXAS_VALTRANSP WHERE I_FAIXAS_VALTRANSP = ?1";

// The spans, inside [?3, ?4], of the employee's leaves (absence class above 1).
const char *const kAfastamentos =
    "SELECT a.DT_AFASTAMENTO, IFNULL(a.DT_ULTIMO_DIA, ?4) FROM AFASTAMENTOS a"
    " JOIN TIPOS_AFAST t ON t.I_TIPOS_AFAST = a.I_TIPOS_AFAST WHERE a.I_ENTIDADES = ?1"
    " AND a.I_FUNCIONARIOS = ?2 AND t.CLASSIF > 1 AND a.DT_AFASTAMENTO <= ?4"
    " AND (a.DT_ULTIMO_DIA IS NULL OR a.DT_ULTIMO_DIA >= ?3)";
// The days of registered absences inside [?3, ?4].
const char *const kFaltasDias =
    "SELECT DT_FALTA, DT_FALTA FROM FALTAS WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2"
    " AND DT_FALTA BETWEEN ?3 AND ?4";
// The vacation enjoyments inside [?3, ?4].
const char *const kGozos =
    "SELECT DT_GOZO_INI, DT_GOZO_FIN FROM FERIAS WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2"
    " AND DT_GOZO_INI <> '1900-01-01' AND DT_GOZO_INI <= ?4 AND DT_GOZO_FIN >= ?3";

// ?1 entity, ?2 employee, ?3 start, ?4 end, ?5 reason, ?6 justified (NULL any), ?7 paid ('S',
// 'N', other both), ?8 counts for vacation, ?9 counts for the 13th salary.
const char *const kFaltas =
    "SELECT IFNULL(SUM(f.QTD_DIAS), 0.0) FROM FALTAS f JOIN MOTIVOS_FALTAS m"
    " ON m.I_MOTIVOS_FALTAS = f.I_MOTIVOS_FALTAS WHERE f.I_ENTIDADES = ?1"
    " AND f.I_FUNCIONARIOS = ?2 AND f.DT_FALTA BETWEEN ?3 AND ?4 AND f.I_MOTIVOS_FALTAS = ?5"
    " AND (?6 IS NULL OR m.JUSTIFICADA = ?6) AND (?7 NOT IN ('S', 'N') OR f.PAGA = ?7)"
    " AND (IFNULL(?8, 0) < 1 OR f.DESC_FERIAS = 'S') AND (IFNULL(?9, 0) < 1 OR f.DESC_13 = 'S')";

// The unjustified absences counted against the vacation in the acquisition period in force on
// the day ?3 (the latest start when several are), and whether there is such a period.
const char *const kFaltasPeriodo =
    "SELECT (SELECT IFNULL(SUM(f.QTD_DIAS), 0) FROM FALTAS f JOIN MOTIVOS_FALTAS m"
    " ON m.I_MOTIVOS_FALTAS = f.I_MOTIVOS_FALTAS WHERE f.I_ENTIDADES = p.I_ENTIDADES"
    " AND f.I_FUNCIONARIOS = p.I_FUNCIONARIOS AND f.DT_FALTA BETWEEN p.DT_AQUIS_INI"
    " AND p.DT_AQUIS_FIN AND m.JUSTIFICADA = 'N' AND f.PAGA = 'N' AND f.DESC_FERIAS = 'S')"
    " FROM PERIODOS p WHERE p.I_ENTIDADES = ?1 AND p.I_FUNCIONARIOS = ?2"
    " AND p.DT_AQUIS_INI <= ?3 AND p.DT_AQUIS_FIN >= ?3"
    " AND (p.DT_CANCELAMENTO IS NULL OR p.DT_CANCELAMENTO > ?3)"
    " ORDER BY p.DT_AQUIS_INI DESC LIMIT 1";

// ?1 characteristic, ?2 entity, ?3 employee (?4 the instant of the history row).
const char *const kInfoFuncionario =
    "SELECT IFNULL(VALOR_DECIMAL, VALOR_NUMERICO) FROM FUNCIONARIOS_PROP_ADIC"
    " WHERE I_CARACTERISTICAS = ?1 AND I_ENTIDADES = ?2 AND I_FUNCIONARIOS = ?3";
const char *const kInfoHistorico =
    "SELECT IFNULL(VALOR_DECIMAL, VALOR_NUMERICO) FROM HIST_FUNCIONARIOS_PROP_ADIC"
    " WHERE I_CARACTERISTICAS = ?1 AND I_ENTIDADES = ?2 AND I_FUNCIONARIOS = ?3"
    " AND DT_ALTERACOES = (SELECT MAX(DT_ALTERACOES) FROM HIST_FUNCIONARIOS"
    " WHERE I_ENTIDADES = ?2 AND I_FUNCIONARIOS = ?3 AND DT_ALTERACOES <= ?4)";

long Dia(int data) {
    return DiasDesdeEpoca(data / 10000, data / 100 % 100, data % 100);
}

bool DiaUtil(long dia) {
    int a, m, d;
    DataDeDias(dia, &a, &m, &d);
    int semana = DiaDaSemanaCivil(a, m, d);  // 1 Sunday .. 7 Saturday
    return semana != 1 && semana != 7;
}

bool Sim(sqlite3_value *v) {
    return ArgTexto(v) == "S";
}

// Marks, in the window's days, those the statement's spans cover; false when it failed.
bool MarcaDias(sqlite3 *db, const char *sql, sqlite3_value **chave, const char *ini,
               const char *fim, long inicio, std::string *fora) {
    ConsultaRotina q(db, sql);
    if (!q.ok()) return false;
    sqlite3_bind_value(q.st(), 1, chave[0]);
    sqlite3_bind_value(q.st(), 2, chave[1]);
    sqlite3_bind_text(q.st(), 3, ini, 10, SQLITE_STATIC);
    sqlite3_bind_text(q.st(), 4, fim, 10, SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        long de = Dia(ArgData(sqlite3_column_value(q.st(), 0)));
        long ate = Dia(ArgData(sqlite3_column_value(q.st(), 1)));
        for (long d = std::max(de, inicio);
             d <= ate && d - inicio < static_cast<long>(fora->size()); ++d)
            (*fora)[d - inicio] = 1;
    }
    return rc == SQLITE_DONE;
}

// DBF_GETVALES(entity, employee, competence, start, end, informed, vouchers, fare band, days,
// absences mode, flag, consider vacation): the vouchers of one line in the competence month:
// the vouchers a day (informed 'S': the count given; else the fare band's) times the days of
// the line in the month: the days given when above 0, else its working days (Monday to
// Friday) less, with absences mode 2, those of the employee's leaves, with mode 3 also those
// of registered absences, and with consider vacation 'S' those of his enjoyed vacations. NULL
// when a date is no date.
void FnVales(sqlite3_context *ctx, int, sqlite3_value **argv) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    int cpt = ArgData(argv[2]), ini = ArgData(argv[3]), fim = ArgData(argv[4]);
    if (!cpt || !ini || !fim) {
        sqlite3_result_null(ctx);
        return;
    }
    int porDia = sqlite3_value_int(argv[6]);
    if (!Sim(argv[5])) {
        ConsultaRotina q(db, kQtdPorFaixa);
        if (!q.ok()) return ResultadoConsulta(ctx, q);
        sqlite3_bind_value(q.st(), 1, argv[7]);
        porDia = sqlite3_step(q.st()) == SQLITE_ROW ? sqlite3_column_int(q.st(), 0) : 0;
    }
    int dias = sqlite3_value_int(argv[8]);
    if (dias <= 0) {
        int a = cpt / 10000, m = cpt / 100 % 100;
        long primeiro = DiasDesdeEpoca(a, m, 1);
        long ultimo = (m == 12 ? DiasDesdeEpoca(a + 1, 1, 1) : DiasDesdeEpoca(a, m + 1, 1)) - 1;
        long de = std::max(primeiro, Dia(ini)), ate = std::min(ultimo, Dia(fim));
        dias = 0;
        if (ate >= de) {
            std::string fora(static_cast<size_t>(ate - de + 1), 0);
            char txtIni[11], txtFim[11];
            int ai, mi, di, af, mf, df;
            DataDeDias(de, &ai, &mi, &di);
            DataDeDias(ate, &af, &mf, &df);
            TextoData(ai * 10000 + mi * 100 + di, txtIni);
            TextoData(af * 10000 + mf * 100 + df, txtFim);
            int modo = sqlite3_value_int(argv[9]);
            bool ok = (modo < 2 || MarcaDias(db, kAfastamentos, argv, txtIni, txtFim, de, &fora)) &&
                      (modo < 3 || MarcaDias(db, kFaltasDias, argv, txtIni, txtFim, de, &fora)) &&
                      (!Sim(argv[11]) || MarcaDias(db, kGozos, argv, txtIni, txtFim, de, &fora));
            if (!ok) {
                sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
                return;
            }
            for (long d = de; d <= ate; ++d)
                if (DiaUtil(d) && !fora[d - de]) ++dias;
        }
    }
    sqlite3_result_int(ctx, dias * porDia);
}

// DBF_GETFALTAS(entity, employee, start, end, justified, reason, paid, counts for vacation,
// counts for 13th): the days of registered absences of the reason in the window; justified
// blank or NULL is any, paid 'X' (any but 'S' or 'N') is both. NULL when a date is no date.
void FnFaltas(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int ini = ArgData(argv[2]), fim = ArgData(argv[3]);
    if (!ini || !fim) {
        sqlite3_result_null(ctx);
        return;
    }
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kFaltas);
    if (!q.ok()) return ResultadoConsulta(ctx, q);
    char txtIni[11], txtFim[11];
    TextoData(ini, txtIni);
    TextoData(fim, txtFim);
    std::string justificada = ArgTexto(argv[4]);
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_text(q.st(), 3, txtIni, 10, SQLITE_STATIC);
    sqlite3_bind_text(q.st(), 4, txtFim, 10, SQLITE_STATIC);
    sqlite3_bind_value(q.st(), 5, argv[5]);
    if (justificada == "S" || justificada == "N")
        sqlite3_bind_text(q.st(), 6, justificada.c_str(), 1, SQLITE_TRANSIENT);
    sqlite3_bind_value(q.st(), 7, argv[6]);
    sqlite3_bind_value(q.st(), 8, argv[7]);
    sqlite3_bind_value(q.st(), 9, argv[8]);
    ResultadoConsulta(ctx, q);
}

// DBF_GETDESCFALTAS(entity, employee, kind, instant): of the acquisition period in force on the
// instant's day, kind 1 the days of unjustified, unpaid absences that count against the
// vacation, kind 2 the vacation days they take away; 0 for another kind; NULL when no period is
// in force then.
void FnDescFaltas(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int dia = ArgData(argv[3]);
    if (!dia) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, kFaltasPeriodo);
    if (!q.ok()) return ResultadoConsulta(ctx, q);
    char txt[11];
    TextoData(dia, txt);
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_text(q.st(), 3, txt, 10, SQLITE_STATIC);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_DONE) return sqlite3_result_null(ctx);
    if (rc != SQLITE_ROW) return sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    double faltas = sqlite3_column_double(q.st(), 0);
    int tipo = sqlite3_value_int(argv[2]);
    sqlite3_result_double(ctx, tipo == 1 ? faltas : tipo == 2 ? DiasDescontadosFerias(faltas) : 0);
}

// DBF_GETINFOADIC(kind, entity, employee, characteristic, date, flag): the numeric value (the
// decimal, else the integer column) of an employee's characteristic, kind 1 of the employee,
// kind 2 of his employment history row in force at the end of the date; NULL when it has none
// or for another kind. The flag is accepted.
void FnInfoAdic(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int tipo = sqlite3_value_int(argv[0]);
    char instante[24];
    if ((tipo != 1 && tipo != 2) || (tipo == 2 && !ArgInstante(argv[4], instante))) {
        sqlite3_result_null(ctx);
        return;
    }
    ConsultaRotina q(sqlite3_context_db_handle(ctx), tipo == 1 ? kInfoFuncionario : kInfoHistorico);
    if (!q.ok()) return ResultadoConsulta(ctx, q);
    sqlite3_bind_value(q.st(), 1, argv[3]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_value(q.st(), 3, argv[2]);
    if (tipo == 2) {
        if (std::string(instante + 10) == " 00:00:00.000")
            std::string(" 23:59:59.999").copy(instante + 10, 13);  // a date: its end
        sqlite3_bind_text(q.st(), 4, instante, 23, SQLITE_TRANSIENT);
    }
    ResultadoConsulta(ctx, q);
}

}  // namespace

void RegistraRotinasValesFaltas(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETVALES", 12, SQLITE_UTF8, nullptr, FnVales, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETFALTAS", 9, SQLITE_UTF8, nullptr, FnFaltas, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETDESCFALTAS", 4, SQLITE_UTF8, nullptr, FnDescFaltas, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETINFOADIC", 6, SQLITE_UTF8, nullptr, FnInfoAdic, nullptr,
                            nullptr);
}
