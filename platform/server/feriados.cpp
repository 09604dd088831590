// The holiday calendar and the working days between two days (DBF_GETDIASUTEIS).
#include "server/feriados.h"

#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <algorithm>

namespace {

// The kinds of holiday (FERIADOS.I_TIPO_FERIADO).
constexpr char kFeriadoFixo = 'F';  // the same month and day every year

// ?1 and ?2 the span's first and last days.
const char *const kFeriadosPeriodo =
    "SELECT I_FERIADOS, I_TIPO_FERIADO FROM FERIADOS"
    " WHERE I_TIPO_FERIADO = 'F' OR (I_TIPO_FERIADO = 'M' AND I_FERIADOS BETWEEN ?1 AND ?2)";

constexpr int kDomingo = 1, kSabado = 7;

bool Sim(sqlite3_value *v) {
    const unsigned char *t = sqlite3_value_text(v);
    return t && (t[0] == 'S' || t[0] == 's');
}

// A fixed holiday of 29 February falls only in leap years.
bool DataCivil(int ano, int mes, int dia) {
    char txt[11];
    TextoData(ano * 10000 + mes * 100 + dia, txt);
    int a, m, d;
    return LeDataTexto(txt, &a, &m, &d) != 0;
}

long Dias(int data) {
    return DiasDesdeEpoca(data / 10000, data / 100 % 100, data % 100);
}

// DBF_GETDIASUTEIS(start, end, Saturday flag): the working days from start to end, both
// included: Monday to Friday, Saturdays too when the flag is 'S', less the holidays that fall
// on them. 0 when end is before start; NULL when either is no date.
void FnDiasUteis(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int ini = ArgData(argv[0]), fim = ArgData(argv[1]);
    if (!ini || !fim) {
        sqlite3_result_null(ctx);
        return;
    }
    long de = Dias(ini), ate = Dias(fim);
    FeriadosPeriodo feriados;
    if (ate >= de && !feriados.Carrega(sqlite3_context_db_handle(ctx), de, ate)) {
        sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
        return;
    }
    bool sabado = Sim(argv[2]);
    long total = 0;
    for (long dia = de; dia <= ate; ++dia)
        if (DiaUtil(dia, sabado, feriados)) ++total;
    sqlite3_result_int64(ctx, total);
}

}  // namespace

bool FeriadosPeriodo::Carrega(sqlite3 *db, long ini, long fim) {
    dias_.clear();
    int aIni, aFim, m, d;
    DataDeDias(ini, &aIni, &m, &d);
    DataDeDias(fim, &aFim, &m, &d);
    char txtIni[11], txtFim[11];
    TextoData(aIni * 10000 + 101, txtIni);  // the span's years, whole
    TextoData(aFim * 10000 + 1231, txtFim);
    ConsultaRotina q(db, kFeriadosPeriodo);
    if (!q.ok()) return false;
    sqlite3_bind_text(q.st(), 1, txtIni, 10, SQLITE_TRANSIENT);
    sqlite3_bind_text(q.st(), 2, txtFim, 10, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        const char *data = reinterpret_cast<const char *>(sqlite3_column_text(q.st(), 0));
        const unsigned char *tipo = sqlite3_column_text(q.st(), 1);
        int a, mm, dd;
        if (!LeDataTexto(data, &a, &mm, &dd)) continue;
        if (!tipo || tipo[0] != kFeriadoFixo) {
            dias_.push_back(DiasDesdeEpoca(a, mm, dd));
            continue;
        }
        for (int ano = aIni; ano <= aFim; ++ano)
            if (DataCivil(ano, mm, dd)) dias_.push_back(DiasDesdeEpoca(ano, mm, dd));
    }
    std::sort(dias_.begin(), dias_.end());
    return rc == SQLITE_DONE;
}

bool FeriadosPeriodo::Feriado(long dia) const {
    return std::binary_search(dias_.begin(), dias_.end(), dia);
}

bool DiaUtil(long dia, bool sabadoUtil, const FeriadosPeriodo &feriados) {
    int a, m, d;
    DataDeDias(dia, &a, &m, &d);
    int semana = DiaDaSemanaCivil(a, m, d);
    if (semana == kDomingo || (semana == kSabado && !sabadoUtil)) return false;
    return !feriados.Feriado(dia);
}

void RegistraDiasUteis(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETDIASUTEIS", 3, SQLITE_UTF8, nullptr, FnDiasUteis, nullptr,
                            nullptr);
}
