// DBF_ROUND: rounding half away from zero on the value's 15-digit decimal form.
#include "server/arredondamento.h"

#include "server/rotinas.h"

#include <sqlite3.h>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

double ArredondaDecimal(double valor, int casas) {
    if (valor == 0.0 || !std::isfinite(valor)) return 0.0;
    if (casas > 15) casas = 15;
    if (casas < -15) casas = -15;

    // 15 significant digits: d.dddddddddddddde±x
    char txt[64];
    auto r = std::to_chars(txt, txt + sizeof txt, valor, std::chars_format::scientific, 14);
    *r.ptr = '\0';
    const bool negativo = txt[0] == '-';
    const char *p = txt + (negativo ? 1 : 0);
    char dig[16];
    int n = 0;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && n < 15) dig[n++] = *p;
    int exp10 = std::atoi(p + 1);  // place of the first digit: 10^exp10

    int manter = exp10 + casas + 1;  // digits whose place is at least 10^-casas
    if (manter >= n) manter = n;     // nothing to cut below 15 digits
    long long inteiro = 0;
    if (manter < 0) return 0.0;
    for (int i = 0; i < manter; ++i) inteiro = inteiro * 10 + (dig[i] - '0');
    if (manter < n && dig[manter] >= '5') ++inteiro;
    if (inteiro == 0) return 0.0;

    // inteiro x 10^(exp10 - manter + 1), read back from its decimal text
    std::string saida = negativo ? "-" : "";
    saida += std::to_string(inteiro);
    saida += 'e';
    saida += std::to_string(exp10 - manter + 1);
    double resultado = 0.0;
    std::from_chars(saida.data(), saida.data() + saida.size(), resultado);
    return resultado;
}

namespace {

void FnDbfRound(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    int casas = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    sqlite3_result_double(ctx, ArredondaDecimal(sqlite3_value_double(argv[0]), casas));
}

}  // namespace

void RegistraArredondamento(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_ROUND", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            FnDbfRound, nullptr, nullptr);
}
