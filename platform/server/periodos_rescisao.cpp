// Routines of the vacation periods at a termination: the vested periods, those whose
// acquisition ended with days still to be paid (DBF_GETFERIASVENC), the proportional period,
// the one still being acquired (DBF_GETFERIASPROP), a part of an entry of their lists
// (DBF_GETPERIODO), and the days an hour-bank entry stands for (DBF_GETDIASFALTAS).
//
// A list of periods is the text of its entries, each "start,end,days;" with the dates as
// YYYYMMDD: for a vested period the days still to be paid, for the proportional one its
// whole days earned.
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <string>

namespace {

// What the routines answer by their first argument.
enum TipoRespostaPeriodos {
    RESPOSTA_NUMERO = 1,      // the count of vested periods, or the proportional days
    RESPOSTA_LISTA = 2,       // the list of the vested periods
    RESPOSTA_LISTA_PROP = 4,  // the list of the proportional period
};

// The parts of an entry DBF_GETPERIODO answers.
enum ParteEntrada { PARTE_INICIO = 1, PARTE_FIM = 2, PARTE_DIAS = 3 };

// What DBF_GETPERIODO answers for an entry the list does not have.
const char kSemData[] = "19000101";
const char kSemDias[] = "0";

// The days of a launch in hours: the hours of the employee's day, from the monthly hours of
// the salary history in force (the day's own hours for one paid by the day). Without them, a
// month of 220 hours.
constexpr double kHorasMesPadrao = 220.0;
constexpr double kDiasMesHoras = 30.0;

// ?1 entity, ?2 employee, ?3 the day: the periods acquired by the day and not cancelled by
// then, with the days still to be paid of each.
const char *const kPeriodosVencidos =
    "SELECT p.DT_AQUIS_INI, p.DT_AQUIS_FIN,"
    " DBF_GETSALDOFERIAS(p.I_ENTIDADES, p.I_FUNCIONARIOS, p.I_PERIODOS, 'P', ?3)"
    " FROM PERIODOS p WHERE p.I_ENTIDADES = ?1 AND p.I_FUNCIONARIOS = ?2"
    " AND p.DT_AQUIS_FIN <= ?3 AND (p.DT_CANCELAMENTO IS NULL OR p.DT_CANCELAMENTO > ?3)"
    " ORDER BY p.DT_AQUIS_INI, p.I_PERIODOS";

// The period being acquired on the day (the latest begun, when two are), or else the day
// after the end of the last one acquired by then, and the admission.
const char *const kPeriodoEmCurso =
    "SELECT p.DT_AQUIS_INI, p.DT_AQUIS_FIN FROM PERIODOS p"
    " WHERE p.I_ENTIDADES = ?1 AND p.I_FUNCIONARIOS = ?2 AND p.DT_AQUIS_INI <= ?3"
    " AND p.DT_AQUIS_FIN > ?3 AND (p.DT_CANCELAMENTO IS NULL OR p.DT_CANCELAMENTO > ?3)"
    " ORDER BY p.DT_AQUIS_INI DESC LIMIT 1";
const char *const kSemPeriodoEmCurso =
    "SELECT f.DT_ADMISSAO, (SELECT MAX(p.DT_AQUIS_FIN) FROM PERIODOS p"
    " WHERE p.I_ENTIDADES = ?1 AND p.I_FUNCIONARIOS = ?2 AND p.DT_AQUIS_FIN <= ?3"
    " AND (p.DT_CANCELAMENTO IS NULL OR p.DT_CANCELAMENTO > ?3))"
    " FROM FUNCIONARIOS f WHERE f.I_ENTIDADES = ?1 AND f.I_FUNCIONARIOS = ?2";
// The days of right and the months of acquisition of the configuration at the instant ?3.
const char *const kConfiguracao =
    "SELECT IFNULL(DBF_GETDIREITOFERIAS(?1, ?2, ?3), 30), IFNULL(DBF_GETMESESAQUIS(?1, ?2, ?3), "
    "12)";

// The monthly hours of the salary history and the pay category of the employment history in
// force at the instant ?3.
const char *const kHorasDoDia =
    "SELECT (SELECT s.HORAS_MES FROM HIST_SALARIAIS s WHERE s.I_ENTIDADES = ?1"
    " AND s.I_FUNCIONARIOS = ?2 AND s.DT_ALTERACOES <= ?3 ORDER BY s.DT_ALTERACOES DESC"
    " LIMIT 1), (SELECT h.CATEGORIA FROM HIST_FUNCIONARIOS h WHERE h.I_ENTIDADES = ?1"
    " AND h.I_FUNCIONARIOS = ?2 AND h.DT_ALTERACOES <= ?3 ORDER BY h.DT_ALTERACOES DESC"
    " LIMIT 1)";

long Dias(int data) {
    return DiasDesdeEpoca(data / 10000, data / 100 % 100, data % 100);
}

int DataDeDiasInt(long dias) {
    int a, m, d;
    DataDeDias(dias, &a, &m, &d);
    return a * 10000 + m * 100 + d;
}

void AcrescentaEntrada(std::string *lista, int ini, int fim, long dias) {
    *lista += std::to_string(ini);
    *lista += ',';
    *lista += std::to_string(fim);
    *lista += ',';
    *lista += std::to_string(dias);
    *lista += ';';
}

// Binds entity, employee and the day of a lookup (?1, ?2, ?3), the day as 'YYYY-MM-DD'.
void VinculaDia(ConsultaRotina &q, sqlite3_value **argv, const char (&dia)[11]) {
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_text(q.st(), 3, dia, 10, SQLITE_TRANSIENT);
}

// Makes the database's error the routine's result; -1 for the callers that answer it.
int ErroBanco(sqlite3_context *ctx) {
    sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
    return -1;
}

// DBF_GETFERIASVENC(kind, entity, employee, day, flag, termination): the periods whose
// acquisition ended by the day, not cancelled by then, with days still to be paid on it, in
// the order of their start: kind 1 their count, kind 2 their list. The flag and the
// termination number are accepted for the callers that pass them; the answer does not depend
// on them. NULL for another kind or a day that is no date.
void FnFeriasVencidas(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int tipo = sqlite3_value_int(argv[0]);
    int d = ArgData(argv[3]);
    if ((tipo != RESPOSTA_NUMERO && tipo != RESPOSTA_LISTA) || !d) {
        sqlite3_result_null(ctx);
        return;
    }
    char dia[11];
    TextoData(d, dia);
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kPeriodosVencidos);
    if (!q.ok()) {
        ErroBanco(ctx);
        return;
    }
    VinculaDia(q, argv + 1, dia);
    int qtd = 0;
    std::string lista;
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        long dias = static_cast<long>(sqlite3_column_double(q.st(), 2));
        if (dias <= 0) continue;
        ++qtd;
        AcrescentaEntrada(&lista, ArgData(sqlite3_column_value(q.st(), 0)),
                          ArgData(sqlite3_column_value(q.st(), 1)), dias);
    }
    if (rc != SQLITE_DONE) {
        ErroBanco(ctx);
        return;
    }
    if (tipo == RESPOSTA_NUMERO)
        sqlite3_result_int(ctx, qtd);
    else
        sqlite3_result_text(ctx, lista.c_str(), static_cast<int>(lista.size()), SQLITE_TRANSIENT);
}

// The proportional period on the day: the period being acquired, or the one that follows the
// last acquired (from the admission, without any), of the configuration's months. 1 with its
// start and end, 0 when it begins after the day, -1 when a lookup failed (the error is the
// result).
int PeriodoProporcional(sqlite3_context *ctx, sqlite3_value **argv, const char (&dia)[11],
                        int mesesAquis, int *ini, int *fim) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    {
        ConsultaRotina q(db, kPeriodoEmCurso);
        if (!q.ok()) return ErroBanco(ctx);
        VinculaDia(q, argv, dia);
        int rc = sqlite3_step(q.st());
        if (rc == SQLITE_ROW) {
            *ini = ArgData(sqlite3_column_value(q.st(), 0));
            *fim = ArgData(sqlite3_column_value(q.st(), 1));
            return *ini && *fim ? 1 : 0;
        }
        if (rc != SQLITE_DONE) return ErroBanco(ctx);
    }
    ConsultaRotina q(db, kSemPeriodoEmCurso);
    if (!q.ok()) return ErroBanco(ctx);
    VinculaDia(q, argv, dia);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_DONE) return 0;  // no such employee
    if (rc != SQLITE_ROW) return ErroBanco(ctx);
    int ultimoFim = ArgData(sqlite3_column_value(q.st(), 1));
    *ini =
        ultimoFim ? DataDeDiasInt(Dias(ultimoFim) + 1) : ArgData(sqlite3_column_value(q.st(), 0));
    if (!*ini || *ini > ArgData(argv[2])) return 0;
    *fim =
        DataDeDiasInt(SomaMesesCivil(*ini / 10000, *ini / 100 % 100, *ini % 100, mesesAquis) - 1);
    return 1;
}

// DBF_GETFERIASPROP(kind, entity, employee, day, termination): the proportional vacation at
// the day: kind 1 its days (the twelfths earned by the day, a last fraction of 15 days
// counting one, times the configuration's days of right over the period's months), kind 4
// the list of its period. 0 (an empty list) when the period begins after the day. The
// termination number is accepted for the callers that pass it. NULL for another kind or a
// day that is no date.
void FnFeriasProporcionais(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int tipo = sqlite3_value_int(argv[0]);
    int d = ArgData(argv[3]);
    if ((tipo != RESPOSTA_NUMERO && tipo != RESPOSTA_LISTA_PROP) || !d) {
        sqlite3_result_null(ctx);
        return;
    }
    char dia[11];
    TextoData(d, dia);
    std::string fimDoDia = std::string(dia) + " 23:59:59.999";
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    int direito = 30, mesesAquis = 12;
    {
        ConsultaRotina q(db, kConfiguracao);
        if (!q.ok()) {
            ErroBanco(ctx);
            return;
        }
        sqlite3_bind_value(q.st(), 1, argv[1]);
        sqlite3_bind_value(q.st(), 2, argv[2]);
        sqlite3_bind_text(q.st(), 3, fimDoDia.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(q.st()) != SQLITE_ROW) {
            ErroBanco(ctx);
            return;
        }
        direito = sqlite3_column_int(q.st(), 0);
        mesesAquis = sqlite3_column_int(q.st(), 1);
    }
    int ini = 0, fim = 0;
    int r = PeriodoProporcional(ctx, argv + 1, dia, mesesAquis > 0 ? mesesAquis : 12, &ini, &fim);
    if (r < 0) return;
    double dias = 0.0;
    if (r > 0) {
        int a = ini / 10000, m = ini / 100 % 100, dd = ini % 100;
        long fimPeriodo = Dias(fim), ate = Dias(d) < fimPeriodo ? Dias(d) : fimPeriodo;
        int meses = AvosAte(a, m, dd, fimPeriodo, 1200);  // the period's own length
        int avos = ate < Dias(ini) ? 0 : AvosAte(a, m, dd, ate, meses);
        if (meses > 0) dias = static_cast<double>(avos) * direito / meses;
    }
    if (tipo == RESPOSTA_NUMERO) {
        sqlite3_result_double(ctx, dias);
        return;
    }
    std::string lista;
    if (r > 0) AcrescentaEntrada(&lista, ini, fim, static_cast<long>(dias));
    sqlite3_result_text(ctx, lista.c_str(), static_cast<int>(lista.size()), SQLITE_TRANSIENT);
}

// DBF_GETPERIODO(list, index, part): of the list's entry at the index (from 1), its start (1)
// or end (2) as YYYYMMDD text, '19000101' when the list has no such entry, or its days (3),
// '0' then. NULL for a NULL list or another part.
void FnPeriodo(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int parte = sqlite3_value_int(argv[2]);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || parte < PARTE_INICIO || parte > PARTE_DIAS) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string lista = ArgTexto(argv[0]);
    long indice = sqlite3_value_int64(argv[1]);
    size_t pos = 0;
    for (long i = 1; i < indice && pos != std::string::npos; ++i) {
        pos = lista.find(';', pos);
        if (pos != std::string::npos) ++pos;
    }
    std::string entrada;
    if (indice >= 1 && pos != std::string::npos && pos < lista.size())
        entrada = lista.substr(pos, lista.find(';', pos) - pos);
    // the part: the text between its commas
    size_t ini = 0;
    for (int p = PARTE_INICIO; p < parte && ini != std::string::npos; ++p) {
        ini = entrada.find(',', ini);
        if (ini != std::string::npos) ++ini;
    }
    std::string valor;
    if (!entrada.empty() && ini != std::string::npos)
        valor = entrada.substr(ini, entrada.find(',', ini) - ini);
    while (!valor.empty() && valor.front() == ' ') valor.erase(0, 1);
    while (!valor.empty() && valor.back() == ' ') valor.pop_back();
    if (valor.empty()) valor = parte == PARTE_DIAS ? kSemDias : kSemData;
    sqlite3_result_text(ctx, valor.c_str(), static_cast<int>(valor.size()), SQLITE_TRANSIENT);
}

// DBF_GETDIASFALTAS(entity, employee, unit, quantity, instant): the days an hour-bank entry
// launched in the unit stands for: as launched in days (unit '1'); in hours ('2') divided by
// the hours of the employee's day at the instant (the monthly hours of his salary history
// over 30, or those hours themselves for one paid by the day; 220 a month without them).
// NULL for a NULL quantity.
void FnDiasFaltas(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[3]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    double qtd = sqlite3_value_double(argv[3]);
    if (ArgTexto(argv[2]) != "2") {
        sqlite3_result_double(ctx, qtd);
        return;
    }
    char instante[24];
    double horasMes = kHorasMesPadrao;
    bool diaria = false;
    if (ArgInstante(argv[4], instante)) {
        ConsultaRotina q(sqlite3_context_db_handle(ctx), kHorasDoDia);
        if (!q.ok()) {
            ErroBanco(ctx);
            return;
        }
        sqlite3_bind_value(q.st(), 1, argv[0]);
        sqlite3_bind_value(q.st(), 2, argv[1]);
        sqlite3_bind_text(q.st(), 3, instante, 23, SQLITE_TRANSIENT);
        if (sqlite3_step(q.st()) != SQLITE_ROW) {
            ErroBanco(ctx);
            return;
        }
        if (sqlite3_column_double(q.st(), 0) > 0) horasMes = sqlite3_column_double(q.st(), 0);
        const unsigned char *c = sqlite3_column_text(q.st(), 1);
        diaria = c && c[0] == 'D';
    }
    double horasDia = diaria ? horasMes : horasMes / kDiasMesHoras;
    sqlite3_result_double(ctx, qtd / horasDia);
}

}  // namespace

void RegistraRotinasPeriodosRescisao(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETFERIASVENC", 6, SQLITE_UTF8, nullptr, FnFeriasVencidas,
                            nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETFERIASPROP", 5, SQLITE_UTF8, nullptr, FnFeriasProporcionais,
                            nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETPERIODO", 3, SQLITE_UTF8, nullptr, FnPeriodo, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETDIASFALTAS", 5, SQLITE_UTF8, nullptr, FnDiasFaltas, nullptr,
                            nullptr);
}
