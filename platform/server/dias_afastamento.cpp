// DBF_GETDIASAFAST: the days of an employee's absences of a class or type inside a window,
// as calendar days or as working days.
#include "server/calendario.h"
#include "server/feriados.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The absences that touch the window, by class (?5) and type (?6), each NULL for any.
const char *const kAfastamentosJanela =
    "SELECT a.DT_AFASTAMENTO, a.DT_ULTIMO_DIA FROM AFASTAMENTOS a"
    " JOIN TIPOS_AFAST t ON t.I_TIPOS_AFAST = a.I_TIPOS_AFAST"
    " WHERE a.I_ENTIDADES = ?1 AND a.I_FUNCIONARIOS = ?2 AND a.DT_AFASTAMENTO <= ?4"
    " AND (a.DT_ULTIMO_DIA IS NULL OR a.DT_ULTIMO_DIA >= ?3)"
    " AND (?5 IS NULL OR t.CLASSIF = ?5) AND (?6 IS NULL OR a.I_TIPOS_AFAST = ?6)"
    " ORDER BY a.DT_AFASTAMENTO";

long Dias(int data) {
    return DiasDesdeEpoca(data / 10000, data / 100 % 100, data % 100);
}

bool Sim(sqlite3_value *v) {
    std::string t = ArgTexto(v);
    return t == "S" || t == "s";
}

// The absence spans clipped to [ini, fim], each day counted once even where absences overlap:
// every day, or only the working days (DiaUtil: Monday to Friday, Saturday when it is a
// working day, not a holiday).
long ContaDias(std::vector<std::pair<long, long>> &trechos, bool uteis, bool sabadoUtil,
               const FeriadosPeriodo &feriados) {
    std::sort(trechos.begin(), trechos.end());
    long total = 0;
    long contadoAte = trechos.empty() ? 0 : trechos.front().first - 1;
    for (const auto &t : trechos) {
        long de = std::max(t.first, contadoAte + 1);
        for (long dia = de; dia <= t.second; ++dia)
            if (!uteis || DiaUtil(dia, sabadoUtil, feriados)) ++total;
        contadoAte = std::max(contadoAte, t.second);
    }
    return total;
}

// DBF_GETDIASAFAST(entity, employee, start, end, working days 'S'/'N', Saturday is a working
// day 'S'/'N', class or NULL [, type or NULL, flag, flag]): the days (as DBF_GETDIASUTEIS
// counts working days, holidays left out) of the employee's
// absences of that class and type from start to end (an absence not yet ended runs to the
// end). The last two flags are accepted; the count does not depend on them. NULL when start
// or end is no date; 0 when end is before start.
void FnDiasAfast(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    int ini = ArgData(argv[2]), fim = ArgData(argv[3]);
    if (!ini || !fim) {
        sqlite3_result_null(ctx);
        return;
    }
    if (fim < ini) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, kAfastamentosJanela);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    char txtIni[11], txtFim[11];
    TextoData(ini, txtIni);
    TextoData(fim, txtFim);
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_text(q.st(), 3, txtIni, 10, SQLITE_STATIC);
    sqlite3_bind_text(q.st(), 4, txtFim, 10, SQLITE_STATIC);
    sqlite3_bind_value(q.st(), 5, argv[6]);
    if (argc > 7) sqlite3_bind_value(q.st(), 6, argv[7]);
    long janelaIni = Dias(ini), janelaFim = Dias(fim);
    std::vector<std::pair<long, long>> trechos;
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        int de = ArgData(sqlite3_column_value(q.st(), 0));
        int ate = ArgData(sqlite3_column_value(q.st(), 1));
        if (!de) continue;
        long a = std::max(Dias(de), janelaIni);
        long b = ate ? std::min(Dias(ate), janelaFim) : janelaFim;
        if (b >= a) trechos.emplace_back(a, b);
    }
    bool uteis = Sim(argv[4]);
    FeriadosPeriodo feriados;
    if (rc != SQLITE_DONE || (uteis && !feriados.Carrega(db, janelaIni, janelaFim))) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    sqlite3_result_int(ctx, static_cast<int>(ContaDias(trechos, uteis, Sim(argv[5]), feriados)));
}

}  // namespace

void RegistraDiasAfastamento(sqlite3 *db) {
    for (int n : {7, 10})
        sqlite3_create_function(db, "DBF_GETDIASAFAST", n, SQLITE_UTF8, nullptr, FnDiasAfast,
                                nullptr, nullptr);
}
