// DBF_GETAVOS13: the 13th-salary months (avos) an employee has earned in a year up to a day;
// DBF_GETAVOS13MESES: which months they are.
#include "server/avos_13_salario.h"
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>

#include <algorithm>
#include <bitset>
#include <vector>

namespace {

// A month of the year counts when 15 of its days or more were worked.
constexpr int kDiasMesAvos = 15;
// Sickness leaves (class 6): their first 15 days are paid by the employer and count as
// worked; the social security pays the rest.
constexpr int kClasseAuxDoenca = 6;
constexpr int kDiasPagosEmpregador = 15;

const char *const kAdmissao =
    "SELECT DT_ADMISSAO FROM FUNCIONARIOS WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2";
// The absences that touch [?3, ?4] whose days are not worked for the 13th salary: military
// service (4), sickness paid by the social security (6 after its first days, 12), unpaid
// leave (7), termination (8) and retirement (9). The classes are compared one by one: a list of
// three or more constants after IN builds a table at every run of the statement.
const char *const kAfastamentos =
    "SELECT t.CLASSIF, a.DT_AFASTAMENTO, a.DT_ULTIMO_DIA FROM AFASTAMENTOS a"
    " JOIN TIPOS_AFAST t ON t.I_TIPOS_AFAST = a.I_TIPOS_AFAST"
    " WHERE a.I_ENTIDADES = ?1 AND a.I_FUNCIONARIOS = ?2 AND a.DT_AFASTAMENTO <= ?4"
    " AND (a.DT_ULTIMO_DIA IS NULL OR a.DT_ULTIMO_DIA >= ?3) AND (t.CLASSIF = 4 OR t.CLASSIF = 6"
    " OR t.CLASSIF = 7 OR t.CLASSIF = 8 OR t.CLASSIF = 9 OR t.CLASSIF = 12)";

long Dias(int data) {
    return DiasDesdeEpoca(data / 10000, data / 100 % 100, data % 100);
}

int Coluna(sqlite3_stmt *st, int i) {
    return ArgData(sqlite3_column_value(st, i));
}

// Marks in ausente (one entry per day from ini) the days of the absences not worked; false
// when the read failed.
bool MarcaAusencias(sqlite3 *db, sqlite3_value **argv, int ini, int fim,
                    std::vector<char> *ausente) {
    ConsultaRotina q(db, kAfastamentos);
    if (!q.ok()) return false;
    VinculaChavePeriodo(q, argv, ini, fim);
    const long base = Dias(ini), ultimo = Dias(fim);
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        int de = Coluna(q.st(), 1), ate = Coluna(q.st(), 2);
        if (!de) continue;
        long a = Dias(de), b = ate ? Dias(ate) : ultimo;
        if (sqlite3_column_int(q.st(), 0) == kClasseAuxDoenca) a += kDiasPagosEmpregador;
        for (long d = std::max(a, base); d <= std::min(b, ultimo); ++d) (*ausente)[d - base] = 1;
    }
    return rc == SQLITE_DONE;
}

// The months of [ini, fim] (one year) with 15 days or more worked: bit k - 1 for month k. A day
// d is an absence when ausente is given and ausente[d - ini] is set.
unsigned MesesTrabalhados(int ini, int fim, const std::vector<char> *ausente) {
    unsigned meses = 0;
    const long primeiro = Dias(ini), ultimo = Dias(fim);
    int a = ini / 10000, m = ini / 100 % 100;
    for (long inicioMes = primeiro; inicioMes <= ultimo;) {
        const long proximo = DiasDesdeEpoca(m == 12 ? a + 1 : a, m == 12 ? 1 : m + 1, 1);
        const long fimMes = std::min(proximo - 1, ultimo);
        int trabalhados = 0;
        for (long dia = inicioMes; dia <= fimMes; ++dia)
            if (!ausente || !(*ausente)[dia - primeiro]) ++trabalhados;
        if (trabalhados >= kDiasMesAvos) meses |= 1u << (m - 1);
        inicioMes = proximo;
        if (++m > 12) {
            m = 1;
            ++a;
        }
    }
    return meses;
}

// The span the months are counted over: from January of fim's year or the admission.
int InicioAvos(int admissao, int fim) {
    return std::max(fim / 10000 * 10000 + 101, admissao);
}

// The months of the day's year, from January or the admission up to the day, with 15 days or
// more worked (entity, employee, day, termination 'S'/'N', disregard absences 'S'/'N'): bit
// k - 1 of *meses for month k. With 'N' as the last flag the days of the absences above are
// not worked. The termination flag says the day is a termination's; the count is the same
// either way. No month before the admission or for an employee not found. 0 when the day is
// no date, -1 when a read failed (the error is the result), 1 when *meses is set.
int MesesComAvo(sqlite3_context *ctx, sqlite3_value **argv, unsigned *meses) {
    *meses = 0;
    const int fim = ArgData(argv[2]);
    if (!fim) return 0;
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    int admissao = 0;
    {
        ConsultaRotina q(db, kAdmissao);
        if (!q.ok()) {
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            return -1;
        }
        sqlite3_bind_value(q.st(), 1, argv[0]);
        sqlite3_bind_value(q.st(), 2, argv[1]);
        if (sqlite3_step(q.st()) == SQLITE_ROW) admissao = Coluna(q.st(), 0);
    }
    const int ini = InicioAvos(admissao, fim);
    if (!admissao || fim < ini) return 1;
    if (ArgTexto(argv[4]) == "S") {
        *meses = MesesTrabalhados(ini, fim, nullptr);
        return 1;
    }
    std::vector<char> ausente(Dias(fim) - Dias(ini) + 1, 0);
    if (!MarcaAusencias(db, argv, ini, fim, &ausente)) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return -1;
    }
    *meses = MesesTrabalhados(ini, fim, &ausente);
    return 1;
}

// DBF_GETAVOS13(entity, employee, day, termination, disregard absences): how many months
// MesesComAvo gives; NULL when the day is no date.
void FnAvos13(sqlite3_context *ctx, int, sqlite3_value **argv) {
    unsigned meses = 0;
    const int r = MesesComAvo(ctx, argv, &meses);
    if (r == 0) sqlite3_result_null(ctx);
    if (r > 0) sqlite3_result_int(ctx, static_cast<int>(std::bitset<12>(meses).count()));
}

// DBF_GETAVOS13MESES(the same arguments): the months themselves, bit k - 1 for month k, so
// that one read answers the avos up to the day and those up to the end of any month before
// the day's; NULL when the day is no date.
void FnMesesAvos13(sqlite3_context *ctx, int, sqlite3_value **argv) {
    unsigned meses = 0;
    const int r = MesesComAvo(ctx, argv, &meses);
    if (r == 0) sqlite3_result_null(ctx);
    if (r > 0) sqlite3_result_int(ctx, static_cast<int>(meses));
}

}  // namespace

unsigned MesesAvos13SemAusencias(int admissao, int fim) {
    const int ini = InicioAvos(admissao, fim);
    return admissao && fim >= ini ? MesesTrabalhados(ini, fim, nullptr) : 0;
}

void RegistraRotinasAvos13(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETAVOS13", 5, SQLITE_UTF8, nullptr, FnAvos13, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_GETAVOS13MESES", 5, SQLITE_UTF8, nullptr, FnMesesAvos13,
                            nullptr, nullptr);
}
