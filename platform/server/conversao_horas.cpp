// Conversions between the forms of time the time-clock tables keep: DBF_FORMATINTHORA (the
// minutes of a quantity as a time text), DBF_CONVERTTIMETONUMBER (a time text as decimal
// hours) and DBF_CONVERTNUMBERTOTIME (decimal hours as the minutes QTD_HORAS keeps). The three
// agree: an occurrence written with the last reads back, through the first two, as the hours
// it was written with, to the minute.
#include "server/arredondamento.h"
#include "server/horas_ponto.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kMinutosHora = 60;
constexpr long kSegundosMinuto = 60;
constexpr double kMaiorMinutos = 1e15;  // beyond it no integer form is given

// Reads the digits at *t into *v; false when there is none.
bool LeDigitos(const char *&t, long *v, int maximo) {
    int n = 0;
    long valor = 0;
    while (std::isdigit(static_cast<unsigned char>(*t)) && n < maximo) {
        valor = valor * 10 + (*t++ - '0');
        ++n;
    }
    *v = valor;
    return n > 0;
}

// DBF_FORMATINTHORA(minutes): "HH:MM", with more hour digits when needed and '-' before a
// negative quantity; NULL for NULL.
void FnFormatIntHora(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    long long minutos = sqlite3_value_int64(argv[0]);
    bool negativo = minutos < 0;
    unsigned long long absoluto = negativo ? 0ULL - static_cast<unsigned long long>(minutos)
                                           : static_cast<unsigned long long>(minutos);
    char txt[32];
    int n = std::snprintf(txt, sizeof txt, "%s%02llu:%02llu", negativo ? "-" : "",
                          absoluto / kMinutosHora, absoluto % kMinutosHora);
    sqlite3_result_text(ctx, txt, n, SQLITE_TRANSIENT);
}

// DBF_CONVERTTIMETONUMBER(time text): its decimal hours; NULL for NULL or a text that is no
// time.
void FnConvertTimeToNumber(sqlite3_context *ctx, int, sqlite3_value **argv) {
    long segundos = 0;
    const unsigned char *t = sqlite3_value_text(argv[0]);
    if (!t || !LeHoraTexto(reinterpret_cast<const char *>(t), &segundos)) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, static_cast<double>(segundos) / kSegundosHora);
}

// DBF_CONVERTNUMBERTOTIME(hours, flag): the minutes of the hours, rounded half away from zero
// (the flag, 'N' in every call of the library, changes nothing); NULL for NULL or a value
// without an integer form.
void FnConvertNumberToTime(sqlite3_context *ctx, int, sqlite3_value **argv) {
    double horas = sqlite3_value_double(argv[0]);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !std::isfinite(horas) ||
        std::fabs(horas * kMinutosHora) > kMaiorMinutos) {
        sqlite3_result_null(ctx);
        return;
    }
    double minutos = ArredondaDecimal(horas * kMinutosHora, 0);
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(minutos));
}

}  // namespace

bool LeHoraTexto(const char *t, long *segundos) {
    if (!t) return false;
    bool negativo = *t == '-';
    if (negativo) ++t;
    long h = 0, m = 0, s = 0, descarte = 0;
    if (!LeDigitos(t, &h, 9) || *t++ != ':' || !LeDigitos(t, &m, 2) || m >= kMinutosHora)
        return false;
    if (*t == ':') {
        ++t;
        if (!LeDigitos(t, &s, 2) || s >= kSegundosMinuto) return false;
    }
    if (*t == '.') {
        ++t;
        if (!LeDigitos(t, &descarte, 9)) return false;
    }
    if (*t != '\0') return false;
    long total = h * kSegundosHora + m * kSegundosMinuto + s;
    *segundos = negativo ? -total : total;
    return true;
}

void TextoHoraDia(long segundos, char (&txt)[13]) {
    long s = ((segundos % kSegundosDia) + kSegundosDia) % kSegundosDia;
    std::snprintf(txt, sizeof txt, "%02ld:%02ld:%02ld.000", s / kSegundosHora,
                  s % kSegundosHora / kSegundosMinuto, s % kSegundosMinuto);
}

void RegistraConversaoHoras(sqlite3 *db) {
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "DBF_FORMATINTHORA", 1, det, nullptr, FnFormatIntHora, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DBF_CONVERTTIMETONUMBER", 1, det, nullptr, FnConvertTimeToNumber,
                            nullptr, nullptr);
    sqlite3_create_function(db, "DBF_CONVERTNUMBERTOTIME", 2, det, nullptr, FnConvertNumberToTime,
                            nullptr, nullptr);
}
