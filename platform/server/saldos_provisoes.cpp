// The provisions module's routines: the balances of the 13th-salary and vacation provisions
// and of their charges (DBF_GETPROVISOES13, DBF_GETPROVISOES13ENCARGOS,
// DBF_GETPROVISOESFERIAS, DBF_GETPROVISOESFERIASENCARGOS), what payments wrote off of them
// (DBF_GETVALORBAIXAPROV13, DBF_GETVALORBAIXAPROVFERIAS), the vacation days a provision covers
// (DBF_GETSALDOFERIASPROV) and the class of an employee's latest absence
// (DBF_GETULTTIPOAFAST).
//
// A balance sums the rows of one employee, kind and part (or charge) whose competence lies
// between a start and a date (both included): the accruals and positive adjustments and
// settlements (TIPO_PROVISAO 1, 2 and 5) add, the negative adjustments, write-offs and negative
// settlements (3, 4 and 6) subtract; the payments and the opening balance (100 to 105) are
// what the provision paid, apart from it. The yearly 13th-salary difference (8, 9) is a
// record of its own and enters no balance. Every amount is read inside the calling
// transaction, so the rows a run has just written count.
#include "server/rotinas.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

// ?1 entity, ?2 employee, ?3 kind, ?4 part or charge, ?5 first and ?6 last competence,
// ?7 period (NULL: any), ?8 process type and ?9 processing (NULL: any), ?10 accruals counted
// (0 or 1), ?11 payments: 0 left out, 1 subtracted, -1 added (what was paid, positive), ?12
// the one kind of payment to count (NULL: each). The kinds are compared one by one: a list of
// three or more constants after IN builds a table at every run of the statement.
#define T9_SALDO(tabela, parte, valor)                                                            \
    "SELECT IFNULL(SUM(CASE WHEN TIPO_PROVISAO = 1 OR TIPO_PROVISAO = 2 OR TIPO_PROVISAO = 5 "    \
    "THEN ?10 * " valor                                                                           \
    " WHEN TIPO_PROVISAO = 3 OR TIPO_PROVISAO = 4 OR TIPO_PROVISAO = 6 THEN -?10 * " valor        \
    " WHEN TIPO_PROVISAO >= 100 AND (?12 IS NULL OR TIPO_PROVISAO = ?12) THEN -?11 * " valor      \
    " ELSE 0 END), 0) FROM " tabela                                                               \
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND TIPO_CALCULO = ?3 AND " parte            \
    " = ?4 AND I_COMPETENCIAS >= ?5 AND I_COMPETENCIAS <= ?6 AND (?7 IS NULL OR I_PERIODOS = ?7)" \
    " AND (?8 IS NULL OR I_TIPOS_PROC = ?8) AND (?9 IS NULL OR I_PROCESSAMENTOS = ?9)"
const char *const kSaldoValores = T9_SALDO("PROVISOES_VALORES", "SUBTIPO_CALCULO", "VLR_PROVISAO");
const char *const kSaldoEncargos = T9_SALDO("PROVISOES_ENCARGOS", "TIPO_BASE", "VLR_ENCARGO");
#undef T9_SALDO

// ?1 entity, ?2 employee, ?3 period, ?4 the day: the days of right, the acquisition months,
// the twelfths acquired by the day and the days paid, sold or deducted from the right by it.
const char *const kDiasProvisao =
    "SELECT IFNULL(P.NUM_DIAS_DIR, DBF_GETDIREITOFERIAS(P.I_ENTIDADES, P.I_FUNCIONARIOS,"
    " P.DT_AQUIS_INI || ' 23:59:59.999')),"
    " DBF_GETMESESAQUIS(P.I_ENTIDADES, P.I_FUNCIONARIOS, P.DT_AQUIS_INI || ' 23:59:59.999'),"
    " IFNULL(DBF_GETAVOSFER(P.I_ENTIDADES, P.I_FUNCIONARIOS, P.DT_AQUIS_INI, P.DT_AQUIS_FIN, ?4),"
    " 0),"
    " (SELECT IFNULL(SUM(F.NUM_DIAS), 0) FROM PERIODOS_FERIAS F WHERE F.I_ENTIDADES ="
    " P.I_ENTIDADES AND F.I_FUNCIONARIOS = P.I_FUNCIONARIOS AND F.I_PERIODOS = P.I_PERIODOS AND"
    " (F.TIPO = 2 OR F.TIPO = 3 OR F.TIPO = 4) AND F.DT_PERIODO <= ?4)"
    " FROM PERIODOS P WHERE P.I_ENTIDADES = ?1 AND P.I_FUNCIONARIOS = ?2 AND P.I_PERIODOS = ?3";

// ?1 entity, ?2 employee: the day of the latest termination not cancelled, and the class and
// day of the latest absence begun.
const char *const kUltimaRescisao =
    "SELECT MAX(DT_RESCISAO) FROM VW_RESCISOES WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2"
    " AND DT_CANC_RESC IS NULL";
const char *const kUltimoAfastamento =
    "SELECT t.CLASSIF, a.DT_AFASTAMENTO FROM AFASTAMENTOS a"
    " JOIN TIPOS_AFAST t ON t.I_TIPOS_AFAST = a.I_TIPOS_AFAST"
    " WHERE a.I_ENTIDADES = ?1 AND a.I_FUNCIONARIOS = ?2 ORDER BY a.DT_AFASTAMENTO DESC LIMIT 1";

constexpr int kClasseRescisao = 8;
constexpr int kBalancoBaixa = 7;  // the balance still to write off: net of the payments

enum { TIPO_CALCULO_FERIAS = 1, TIPO_CALCULO_13 = 2 };

// What one balance asks for.
struct Saldo {
    int tipoCalculo = 0;
    int inicio = 0, fim = 0;  // YYYYMMDD
    bool acumula = true;      // accruals count
    int pagamentos = 0;       // payments: 0 left out, 1 subtracted, -1 added
    int soPagamento = 0;      // the one kind of payment counted, 0 every one
};

bool Nulo(sqlite3_value *v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

void VinculaData(sqlite3_stmt *st, int indice, int data) {
    char txt[11];
    TextoData(data, txt);
    sqlite3_bind_text(st, indice, txt, 10, SQLITE_TRANSIENT);
}

// Runs the balance on the table: argv holds entity, employee and part or charge at
// entidade, entidade + 1 and parte; periodo, tipoProc, proc the optional filters (or null).
void Soma(sqlite3_context *ctx, const char *sql, const Saldo &s, sqlite3_value *entidade,
          sqlite3_value *funcionario, sqlite3_value *parte, sqlite3_value *periodo,
          sqlite3_value *tipoProc, sqlite3_value *proc) {
    if (Nulo(entidade) || Nulo(funcionario) || !s.inicio || !s.fim) {
        sqlite3_result_null(ctx);
        return;
    }
    if (s.fim < s.inicio) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, sql);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    sqlite3_stmt *st = q.st();
    sqlite3_bind_value(st, 1, entidade);
    sqlite3_bind_value(st, 2, funcionario);
    sqlite3_bind_int(st, 3, s.tipoCalculo);
    sqlite3_bind_value(st, 4, parte);
    VinculaData(st, 5, s.inicio);
    VinculaData(st, 6, s.fim);
    if (periodo) sqlite3_bind_value(st, 7, periodo);
    if (tipoProc) sqlite3_bind_value(st, 8, tipoProc);
    if (proc) sqlite3_bind_value(st, 9, proc);
    sqlite3_bind_int(st, 10, s.acumula ? 1 : 0);
    sqlite3_bind_int(st, 11, s.pagamentos);
    if (s.soPagamento) sqlite3_bind_int(st, 12, s.soPagamento);
    if (sqlite3_step(st) == SQLITE_ROW)
        sqlite3_result_double(ctx, sqlite3_column_double(st, 0));
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
}

// The span of a 13th-salary balance: from the start (not before 1 January of the year) to
// the date (not after 31 December).
void PeriodoDoAno(Saldo *s, sqlite3_value *data, sqlite3_value *inicio, sqlite3_value *ano) {
    int a = sqlite3_value_int(ano);
    s->inicio = std::max(ArgData(inicio), a * 10000 + 101);
    s->fim = std::min(ArgData(data), a * 10000 + 1231);
    if (!ArgData(data) || !ArgData(inicio) || a < 1) s->inicio = s->fim = 0;
}

// DBF_GETPROVISOES13(entity, employee, mode, part, date, start, year [, process type,
// processing, flag]): the 13th-salary provision balance of the part (4 salary, 5 averages) of
// the year's competences from the start to the date; mode 7 the balance still to write off
// (less the payments and the opening balance). The process type and processing (NULL: any)
// narrow it to a processing; the flag is accepted, the balance does not depend on it. NULL
// for a NULL key or a date that is none.
void FnProvisoes13(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    Saldo s;
    s.tipoCalculo = TIPO_CALCULO_13;
    s.pagamentos = sqlite3_value_int(argv[2]) == kBalancoBaixa ? 1 : 0;
    PeriodoDoAno(&s, argv[4], argv[5], argv[6]);
    Soma(ctx, kSaldoValores, s, argv[0], argv[1], argv[3], nullptr, argc > 7 ? argv[7] : nullptr,
         argc > 8 ? argv[8] : nullptr);
}

// DBF_GETPROVISOES13ENCARGOS(entity, employee, mode, charge, date, start, year [, process
// type, processing, net, flag]): the same for the charge of TIPO_BASE charge; net 1 (as mode
// 7) subtracts what the charge paid.
void FnProvisoes13Encargos(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    Saldo s;
    s.tipoCalculo = TIPO_CALCULO_13;
    bool liquido = sqlite3_value_int(argv[2]) == kBalancoBaixa ||
                   (argc > 9 && sqlite3_value_int(argv[9]) == 1);
    s.pagamentos = liquido ? 1 : 0;
    PeriodoDoAno(&s, argv[4], argv[5], argv[6]);
    Soma(ctx, kSaldoEncargos, s, argv[0], argv[1], argv[3], nullptr, argc > 7 ? argv[7] : nullptr,
         argc > 8 ? argv[8] : nullptr);
}

// DBF_GETVALORBAIXAPROV13(part, kind of payment, entity, employee, date, start, year): what
// the payments of that TIPO_PROVISAO wrote off of the part in the year, from the start to the
// date.
void FnValorBaixa13(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Saldo s;
    s.tipoCalculo = TIPO_CALCULO_13;
    s.acumula = false;
    s.pagamentos = -1;
    s.soPagamento = sqlite3_value_int(argv[1]);
    PeriodoDoAno(&s, argv[4], argv[5], argv[6]);
    Soma(ctx, kSaldoValores, s, argv[2], argv[3], argv[0], nullptr, nullptr, nullptr);
}

// DBF_GETPROVISOESFERIAS(entity, employee, mode, part, date, start, period): the vacation
// provision balance of the acquisition period and part (1 salary, 2 averages, 3 one-third)
// from the start to the date; mode 7 less what its payments wrote off.
void FnProvisoesFerias(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Saldo s;
    s.tipoCalculo = TIPO_CALCULO_FERIAS;
    s.pagamentos = sqlite3_value_int(argv[2]) == kBalancoBaixa ? 1 : 0;
    s.inicio = ArgData(argv[5]);
    s.fim = ArgData(argv[4]);
    Soma(ctx, kSaldoValores, s, argv[0], argv[1], argv[3], argv[6], nullptr, nullptr);
}

// DBF_GETPROVISOESFERIASENCARGOS(entity, employee, mode, charge, date, start, period,
// process type, processing, payments, accruals): the vacation charge of the period from the
// start to the date: its accruals when the last switch is 1, less its payments when the one
// before it is 1 (so (0, 1) is what was provisioned, (1, 0) minus what was paid, (1, 1) the
// balance net of the payments). The process type and processing (NULL: any) narrow it.
void FnProvisoesFeriasEncargos(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Saldo s;
    s.tipoCalculo = TIPO_CALCULO_FERIAS;
    s.pagamentos = sqlite3_value_int(argv[9]) == 1 ? 1 : 0;
    s.acumula = sqlite3_value_int(argv[10]) == 1;
    s.inicio = ArgData(argv[5]);
    s.fim = ArgData(argv[4]);
    Soma(ctx, kSaldoEncargos, s, argv[0], argv[1], argv[3], argv[6], argv[7], argv[8]);
}

// DBF_GETVALORBAIXAPROVFERIAS(part, kind of payment, entity, employee, date, start, period):
// what the payments (kind 0: each of 100, 103 and 104; else that TIPO_PROVISAO) wrote off of
// the period's part from the start to the date, positive.
void FnValorBaixaFerias(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Saldo s;
    s.tipoCalculo = TIPO_CALCULO_FERIAS;
    s.acumula = false;
    s.pagamentos = -1;
    s.soPagamento = sqlite3_value_int(argv[1]);
    s.inicio = ArgData(argv[5]);
    s.fim = ArgData(argv[4]);
    Soma(ctx, kSaldoValores, s, argv[2], argv[3], argv[0], argv[6], nullptr, nullptr);
}

// DBF_GETSALDOFERIASPROV(entity, employee, period, day): the vacation days of the acquisition
// period the provision covers on the day: the right in proportion to the twelfths acquired
// by then (the period's right when they are all acquired), less the days paid, sold or
// deducted from it by then; never below 0. NULL for a period that is not there or a day that
// is none.
void FnSaldoFeriasProv(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int dia = ArgData(argv[3]);
    if (!dia || Nulo(argv[0]) || Nulo(argv[1]) || Nulo(argv[2])) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, kDiasProvisao);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    for (int i = 0; i < 3; ++i) sqlite3_bind_value(q.st(), i + 1, argv[i]);
    VinculaData(q.st(), 4, dia);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_DONE) {
        sqlite3_result_null(ctx);
        return;
    }
    if (rc != SQLITE_ROW) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    double direito = sqlite3_column_double(q.st(), 0);
    int meses = sqlite3_column_int(q.st(), 1);
    int avos = sqlite3_column_int(q.st(), 2);
    double debitos = sqlite3_column_double(q.st(), 3);
    double adquiridos = meses > 0 ? std::min(direito, direito * avos / meses) : 0.0;
    sqlite3_result_double(ctx, std::max(0.0, adquiridos - debitos));
}

// One lookup of entity and employee (?1, ?2): 1 with the row's columns, 0 no row, -1 failed
// (the error is the result).
int Consulta(sqlite3_context *ctx, const char *sql, sqlite3_value **argv, int *classe,
             char (&dia)[11]) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, sql);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return -1;
    }
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_DONE) return 0;
    if (rc != SQLITE_ROW) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return -1;
    }
    int ultima = sqlite3_column_count(q.st()) - 1;
    if (classe) *classe = sqlite3_column_int(q.st(), 0);
    const unsigned char *t = sqlite3_column_text(q.st(), ultima);
    dia[0] = '\0';
    if (t && std::strlen(reinterpret_cast<const char *>(t)) >= 10) {
        std::memcpy(dia, t, 10);
        dia[10] = '\0';
    }
    return dia[0] ? 1 : 0;
}

// DBF_GETULTTIPOAFAST(entity, employee): the class of the employee's latest absence, whenever
// it began: 8 when it is a termination not cancelled (a termination ends every absence begun
// the same day or before), else the latest begun absence's class; 0 when he has none.
void FnUltimoTipoAfast(sqlite3_context *ctx, int, sqlite3_value **argv) {
    char rescisao[11], afastamento[11];
    int classe = 0;
    int r = Consulta(ctx, kUltimaRescisao, argv, nullptr, rescisao);
    if (r < 0) return;
    int a = Consulta(ctx, kUltimoAfastamento, argv, &classe, afastamento);
    if (a < 0) return;
    if (r > 0 && (a == 0 || std::strcmp(rescisao, afastamento) >= 0))
        sqlite3_result_int(ctx, kClasseRescisao);
    else
        sqlite3_result_int(ctx, a > 0 ? classe : 0);
}

}  // namespace

void RegistraRotinasProvisoes(sqlite3 *db) {
    for (int n : {7, 10})
        sqlite3_create_function(db, "DBF_GETPROVISOES13", n, SQLITE_UTF8, nullptr, FnProvisoes13,
                                nullptr, nullptr);
    for (int n : {7, 11})
        sqlite3_create_function(db, "DBF_GETPROVISOES13ENCARGOS", n, SQLITE_UTF8, nullptr,
                                FnProvisoes13Encargos, nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETVALORBAIXAPROV13", 7, SQLITE_UTF8, nullptr, FnValorBaixa13,
                            nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETPROVISOESFERIAS", 7, SQLITE_UTF8, nullptr,
                            FnProvisoesFerias, nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETPROVISOESFERIASENCARGOS", 11, SQLITE_UTF8, nullptr,
                            FnProvisoesFeriasEncargos, nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETVALORBAIXAPROVFERIAS", 7, SQLITE_UTF8, nullptr,
                            FnValorBaixaFerias, nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETSALDOFERIASPROV", 4, SQLITE_UTF8, nullptr,
                            FnSaldoFeriasProv, nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETULTTIPOAFAST", 2, SQLITE_UTF8, nullptr, FnUltimoTipoAfast,
                            nullptr, nullptr);
}
