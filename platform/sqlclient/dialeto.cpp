// Statement text rewrites: the owner prefix and procedure calls of the original dialect.
#include "sqlclient/dialeto.h"

#include <cctype>
#include <cstring>

namespace {

bool CharIdent(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
           (static_cast<unsigned char>(c) & 0x80);
}

bool IgualSemCaixa(const char *a, const char *b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Length of the literal, quoted name or comment starting at p, or 0 when p starts none.
size_t SaltoNaoCodigo(const char *p) {
    const char *q = p;
    if (*q == '\'' || *q == '"' || *q == '`' || *q == '[') {
        char fecha = *q == '[' ? ']' : *q;
        ++q;
        while (*q) {
            if (*q == fecha) {
                if (fecha != ']' && q[1] == fecha) {
                    q += 2;
                    continue;
                }
                ++q;
                break;
            }
            ++q;
        }
        return static_cast<size_t>(q - p);
    }
    if (q[0] == '-' && q[1] == '-') {
        while (*q && *q != '\n') ++q;
        return static_cast<size_t>(q - p);
    }
    if (q[0] == '/' && q[1] == '*') {
        q += 2;
        while (*q && !(q[0] == '*' && q[1] == '/')) ++q;
        if (*q) q += 2;
        return static_cast<size_t>(q - p);
    }
    return 0;
}

const char *PulaEspacos(const char *p) {
    for (;;) {
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        if ((p[0] == '-' && p[1] == '-') || (p[0] == '/' && p[1] == '*')) {
            p += SaltoNaoCodigo(p);
            continue;
        }
        return p;
    }
}

}  // namespace

std::string ReescreveDialeto(const char *sql) {
    std::string out;
    if (!sql) return out;
    out.reserve(std::strlen(sql));
    const char *p = PulaEspacos(sql);
    out.append(sql, static_cast<size_t>(p - sql));
    if (IgualSemCaixa(p, "call", 4) && !CharIdent(p[4])) {
        out += "SELECT";
        p += 4;
    }
    static const char kDono[] = "vizivari";
    const size_t tamDono = sizeof(kDono) - 1;
    while (*p) {
        size_t salto = SaltoNaoCodigo(p);
        if (salto) {
            out.append(p, salto);
            p += salto;
            continue;
        }
        bool inicioIdent = out.empty() || !CharIdent(out.back());
        if (inicioIdent && IgualSemCaixa(p, kDono, tamDono) && !CharIdent(p[tamDono])) {
            const char *q = p + tamDono;
            while (*q == ' ' || *q == '\t') ++q;
            if (*q == '.') {
                ++q;
                while (*q == ' ' || *q == '\t') ++q;
                p = q;
                continue;
            }
        }
        if (CharIdent(*p)) {  // copy a whole word, so a prefix is only found at a word start
            while (CharIdent(*p)) out += *p++;
            continue;
        }
        out += *p++;
    }
    return out;
}

int EhComandoDml(const char *sql) {
    const char *p = PulaEspacos(sql ? sql : "");
    static const char *const kDml[] = {"insert", "update", "delete", "replace"};
    for (const char *k : kDml) {
        size_t n = std::strlen(k);
        if (IgualSemCaixa(p, k, n) && !CharIdent(p[n])) return 1;
    }
    return 0;
}
