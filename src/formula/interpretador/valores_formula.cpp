// The value conversions of the formula language, written without the C library's locale.
#include "formula/interpretador/valores_formula.h"

#include "common/numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool Continuacao(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

int ContaCaracteres(const char *texto, int bytes) {
    int n = 0;
    for (int i = 0; i < bytes; ++i) n += !Continuacao(static_cast<unsigned char>(texto[i]));
    return n;
}

int CortaCaracteres(const char *texto, int bytes, int max_caracteres) {
    if (max_caracteres <= 0) return 0;
    int n = 0;
    for (int i = 0; i < bytes; ++i) {
        if (!Continuacao(static_cast<unsigned char>(texto[i])) && n++ == max_caracteres) return i;
    }
    return bytes;
}

int FormataInteiroTexto(int valor, char *destino) {
    auto r = std::to_chars(destino, destino + kBytesAlfa, valor);
    *r.ptr = '\0';
    return static_cast<int>(r.ptr - destino);
}

int FormataDecimalTexto(double valor, char *destino) {
    char buf[512];
    int n;
    if (std::isfinite(valor) && std::fabs(valor) < 1e300) {
        auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, 8);
        n = r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : 0;
    } else {
        const char *t = std::isnan(valor)   ? (std::signbit(valor) ? "-nan" : "nan")
                        : std::isinf(valor) ? (valor < 0 ? "-inf" : "inf")
                                            : "0.00000000";
        n = static_cast<int>(std::strlen(t));
        std::memcpy(buf, t, static_cast<size_t>(n));
    }
    int brancos = n < 18 ? 18 - n : 0;
    std::memset(destino, ' ', static_cast<size_t>(brancos));
    int copia = n + brancos > kMaxCaracteresAlfa ? kMaxCaracteresAlfa - brancos : n;
    std::memcpy(destino + brancos, buf, static_cast<size_t>(copia));
    destino[brancos + copia] = '\0';
    return brancos + copia;
}

int FormataNumeroTexto(double valor, char *destino) {
    int inteiro = DoubleParaInt(valor);
    if (static_cast<double>(inteiro) == valor) return FormataInteiroTexto(inteiro, destino);
    return FormataDecimalTexto(valor, destino);
}

int CopiaTextoAlfa(const char *texto, int bytes, char *destino) {
    int n = CortaCaracteres(texto, bytes, kMaxCaracteresAlfa);
    if (n > kBytesAlfa) n = kBytesAlfa;
    std::memmove(destino, texto, static_cast<size_t>(n));
    destino[n] = '\0';
    return n;
}

double LeNumeroTexto(const char *texto) {
    const char *p = texto;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-') negativo = *p++ == '-';
    // The longest prefix of the form digits [. digits] [e [sign] digits].
    const char *inicio = p;
    while (*p >= '0' && *p <= '9') ++p;
    bool digitos = p > inicio;
    if (*p == '.') {
        const char *d = ++p;
        while (*p >= '0' && *p <= '9') ++p;
        digitos = digitos || p > d;
    }
    if (!digitos) return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char *e = p + 1;
        if (*e == '+' || *e == '-') ++e;
        if (*e >= '0' && *e <= '9') {
            p = e;
            while (*p >= '0' && *p <= '9') ++p;
        }
    }
    double v = 0.0;
    auto r = std::from_chars(inicio, p, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the double range: as atof, 0 for a negative exponent, else an infinity.
        const char *e = std::find_if(inicio, p, [](char c) { return c == 'e' || c == 'E'; });
        v = e != p && e[1] == '-' ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        v = 0.0;
    }
    return negativo ? -v : v;
}
