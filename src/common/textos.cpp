// Text helpers.
#include "common/textos.h"

#include <cctype>
#include <charconv>
#include <cstring>

std::string ConverteCharStr(char c) {
    return std::string(1, c);
}

void RetiraBrancosDireita(char *texto) {
    if (!texto) return;
    size_t n = std::strlen(texto);
    while (n > 0 && texto[n - 1] == ' ') --n;
    texto[n] = '\0';
}

void RetiraBrancosDireita(std::string *texto) {
    size_t n = texto->size();
    while (n > 0 && (*texto)[n - 1] == ' ') --n;
    texto->resize(n);
}

int PosicaoStr(const char *texto, const char *sub, int inicio) {
    if (!texto || !sub || !*sub) return 0;
    size_t tam = std::strlen(texto);
    size_t ini = inicio <= 1 ? 0 : static_cast<size_t>(inicio - 1);
    if (ini >= tam) return 0;
    const char *achado = std::strstr(texto + ini, sub);
    return achado ? static_cast<int>(achado - texto) + 1 : 0;
}

std::string SubStr(const char *texto, int inicio, int tam) {
    if (!texto) return std::string();
    size_t total = std::strlen(texto);
    size_t ini = inicio <= 1 ? 0 : static_cast<size_t>(inicio - 1);
    if (ini >= total) return std::string();
    size_t n = tam <= 0 ? total - ini : static_cast<size_t>(tam);
    return std::string(texto + ini, n < total - ini ? n : total - ini);
}

std::string SubstituiStr(const char *texto, int pos, int tam, const char *novo, unsigned limite) {
    if (!texto) return std::string();
    size_t total = std::strlen(texto);
    size_t tamNovo = novo ? std::strlen(novo) : 0;
    if (pos <= 0 || tamNovo == 0 || total + tamNovo > limite) return texto;
    size_t ini = static_cast<size_t>(pos - 1);
    if (ini > total) ini = total;
    size_t fim = tam <= 0 ? ini : ini + static_cast<size_t>(tam);
    if (fim > total) fim = total;
    std::string r(texto, ini);
    r += novo;
    r.append(texto + fim);
    return r;
}

std::string FormataDecimal(double valor, int casas) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, casas);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

int LeDecimal(const char *texto, double *valor) {
    if (!texto) return 0;
    const char *p = texto;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p == '+') ++p;
    const char *fim = p + std::strlen(p);
    while (fim > p && std::isspace(static_cast<unsigned char>(fim[-1]))) --fim;
    double v = 0.0;
    auto r = std::from_chars(p, fim, v);
    if (r.ec != std::errc() || r.ptr != fim || p == fim) return 0;
    *valor = v;
    return 1;
}
