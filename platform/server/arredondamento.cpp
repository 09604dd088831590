// DBF_ROUND: rounding half away from zero on the value's decimal form.
#include "server/arredondamento.h"

#include "server/rotinas.h"

#include <sqlite3.h>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kLimiteCasas = 15;
constexpr int kDigitosSignificativos = 15;
constexpr int kMaxDecimaisForma = 10;
// Below 10^5 the form with 10 decimals is the coarser (at most 15 significant digits); from
// there on 15 significant digits are.
constexpr double kLimiteFormaDecimais = 1e5;
constexpr double kPotencias10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPotencia = 22;
constexpr double kMaiorInteiroForma = 1e15;  // whole numbers below it have at most 15 digits

// The decimal form of a finite positive value: its digits (leading zeros included) and how
// many of them stand before the decimal point (value = 0.digitos x 10^antesDoPonto).
struct FormaDecimal {
    char digitos[48];
    int quantos = 0;
    int antesDoPonto = 0;
};

FormaDecimal FormaDoValor(double absoluto) {
    char txt[64];
    auto r = absoluto < kLimiteFormaDecimais
                 ? std::to_chars(txt, txt + sizeof txt, absoluto, std::chars_format::fixed,
                                 kMaxDecimaisForma)
                 : std::to_chars(txt, txt + sizeof txt, absoluto, std::chars_format::scientific,
                                 kDigitosSignificativos - 1);
    FormaDecimal f;
    int ponto = -1, expoente = 0;
    for (const char *p = txt; p < r.ptr; ++p) {
        if (*p >= '0' && *p <= '9') {
            f.digitos[f.quantos++] = *p;
        } else if (*p == '.') {
            ponto = f.quantos;
        } else if (*p == 'e') {
            const char *e = p + 1;
            if (e < r.ptr && *e == '+') ++e;
            std::from_chars(e, r.ptr, expoente);
            break;
        }
    }
    f.antesDoPonto = (ponto < 0 ? f.quantos : ponto) + expoente;
    return f;
}

// inteiro x 10^-escala, correctly rounded: inteiro has at most 16 digits, so it and a power
// of ten up to 10^22 are exact doubles and one division or product rounds once; beyond that
// the decimal text is read back.
double Escala(long long inteiro, int escala) {
    if (escala >= 0 && escala <= kMaxPotencia)
        return static_cast<double>(inteiro) / kPotencias10[escala];
    if (escala < 0 && -escala <= kMaxPotencia)
        return static_cast<double>(inteiro) * kPotencias10[-escala];
    char txt[48];
    char *fim = std::to_chars(txt, txt + sizeof txt - 8, inteiro).ptr;
    *fim++ = 'e';
    fim = std::to_chars(fim, txt + sizeof txt, -escala).ptr;
    double v = 0.0;
    std::from_chars(txt, fim, v);
    return v;
}

// Whether valor already has no more than casas decimals: it is the double nearest to a whole
// number k of 10^-casas, k of at most 15 digits. Its decimal form (10 decimals, or 15
// significant digits) is then k's digits followed by zeros, which the rounding keeps, and
// k / 10^casas is valor again: it is its own rounding, without writing it out.
bool JaArredondado(double valor, int casas) {
    if (casas < 0 || casas > kMaxDecimaisForma) return false;
    const double p = kPotencias10[casas];
    const double k = valor * p;
    return std::fabs(k) < kMaiorInteiroForma && k == std::nearbyint(k) && k / p == valor;
}

}  // namespace

double ArredondaDecimal(double valor, int casas) {
    if (valor == 0.0 || !std::isfinite(valor)) return 0.0;
    casas = std::max(-kLimiteCasas, std::min(kLimiteCasas, casas));
    if (JaArredondado(valor, casas)) return valor;
    const FormaDecimal f = FormaDoValor(std::fabs(valor));
    const int manter = f.antesDoPonto + casas;  // digits whose place is at least 10^-casas
    if (manter < 0) return 0.0;
    const int usados = std::min(manter, f.quantos);  // nothing to cut when all are kept
    long long inteiro = 0;
    for (int i = 0; i < usados; ++i) inteiro = inteiro * 10 + (f.digitos[i] - '0');
    if (usados < f.quantos && f.digitos[usados] >= '5') ++inteiro;  // half away from zero
    if (inteiro == 0) return 0.0;
    const double r = Escala(inteiro, usados - f.antesDoPonto);
    return valor < 0 ? -r : r;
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
