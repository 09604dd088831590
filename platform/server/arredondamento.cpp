// DBF_ROUND: rounding half away from zero on the value's decimal form.
#include "server/arredondamento.h"

#include "server/rotinas.h"

#include <sqlite3.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kDigitosSignificativos = 15;
constexpr int kMaxDecimaisForma = 10;
constexpr int kLimiteCasas = 15;

// A decimal form: its digits and the number of them before the decimal point (value =
// 0.digitos x 10^antesDoPonto).
struct FormaDecimal {
    std::string digitos;
    int antesDoPonto = 0;
    bool negativo = false;
};

// The place of the first of the 15 significant digits of a finite non-zero value:
// 10^expoente.
int ExpoenteDecimal(double valor) {
    char txt[64];
    auto r = std::to_chars(txt, txt + sizeof txt, valor, std::chars_format::scientific,
                           kDigitosSignificativos - 1);
    std::string t(txt, r.ptr);
    return std::stoi(t.substr(t.find('e') + 1));
}

// The value's decimal form with 15 significant digits and at most 10 decimals, whichever is
// coarser: a value that binary arithmetic left a few units of the last place off a decimal
// reads as that decimal.
FormaDecimal FormaDoValor(double valor) {
    FormaDecimal f;
    f.negativo = valor < 0;
    const double absoluto = std::fabs(valor);
    const int decimais =
        std::min(kMaxDecimaisForma, kDigitosSignificativos - 1 - ExpoenteDecimal(absoluto));
    char txt[64];
    std::to_chars_result r;
    if (decimais >= 0)
        r = std::to_chars(txt, txt + sizeof txt, absoluto, std::chars_format::fixed, decimais);
    else
        r = std::to_chars(txt, txt + sizeof txt, absoluto, std::chars_format::scientific,
                          kDigitosSignificativos - 1);
    std::string t(txt, r.ptr);
    size_t e = t.find('e');
    std::string mantissa = t.substr(0, e);
    size_t ponto = mantissa.find('.');
    f.antesDoPonto = static_cast<int>(ponto == std::string::npos ? mantissa.size() : ponto);
    if (ponto != std::string::npos) mantissa.erase(ponto, 1);
    f.digitos = mantissa;
    if (e != std::string::npos) f.antesDoPonto += std::stoi(t.substr(e + 1));
    return f;
}

double LeForma(bool negativo, const std::string &inteiro, int expoente) {
    std::string t = (negativo ? "-" : "") + inteiro + "e" + std::to_string(expoente);
    double v = 0.0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// Adds one unit to a text of decimal digits.
void SomaUm(std::string *digitos) {
    for (size_t i = digitos->size(); i-- > 0;) {
        if ((*digitos)[i] != '9') {
            ++(*digitos)[i];
            return;
        }
        (*digitos)[i] = '0';
    }
    digitos->insert(digitos->begin(), '1');
}

}  // namespace

double ArredondaDecimal(double valor, int casas) {
    if (valor == 0.0 || !std::isfinite(valor)) return 0.0;
    casas = std::max(-kLimiteCasas, std::min(kLimiteCasas, casas));
    const FormaDecimal f = FormaDoValor(valor);
    const int digitos = static_cast<int>(f.digitos.size());
    const int manter = f.antesDoPonto + casas;  // digits whose place is at least 10^-casas
    if (manter >= digitos)                      // nothing to cut
        return LeForma(f.negativo, f.digitos, f.antesDoPonto - digitos);
    if (manter < 0) return 0.0;
    std::string inteiro = f.digitos.substr(0, static_cast<size_t>(manter));
    if (inteiro.empty()) inteiro = "0";
    if (f.digitos[static_cast<size_t>(manter)] >= '5') SomaUm(&inteiro);
    if (inteiro.find_first_not_of('0') == std::string::npos) return 0.0;
    return LeForma(f.negativo, inteiro, -casas);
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
