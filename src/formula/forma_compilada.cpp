// The five queues of a compiled formula: filling them while compiling, their stored texts,
// the reader of the stored texts and the read cursors.
#include "formula/forma_compilada.h"

#include "common/textos.h"
#include "formula/codigos_formula.h"
#include "formula/erros_formula.h"
#include "formula/estado_formula.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr int kLarguraDecimal = 18;
constexpr int kCasasDecimal = 8;

void AcrescentaInteiro(std::string *s, long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s->append(buf, r.ptr);
}

template <typename T>
std::string JuntaNumeros(const std::vector<T> &itens) {
    std::string s;
    s.reserve(itens.size() * 4);
    for (size_t i = 0; i < itens.size(); ++i) {
        if (i) s += ' ';
        AcrescentaInteiro(&s, itens[i]);
    }
    return s;
}

std::string JuntaDecimais(const std::vector<double> &itens) {
    std::string s;
    s.reserve(itens.size() * (kLarguraDecimal + 1));
    for (size_t i = 0; i < itens.size(); ++i) {
        if (i) s += ' ';
        s += FormataDecimalFila(itens[i]);
    }
    return s;
}

std::string JuntaTextos(const std::vector<std::string> &itens) {
    if (itens.empty()) return std::string();
    std::string s;
    for (const std::string &t : itens) {
        s += t;
        s += '\t';
    }
    s += '#';
    return s;
}

bool EhEspaco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// An integer item as strtol reads it: leading blanks, a sign, digits. Not a number, or out of
// the 32-bit range: 0.
int LeItemInteiro(const char *p, const char *fim) {
    while (p < fim && EhEspaco(*p)) ++p;
    bool negativo = false;
    if (p < fim && (*p == '+' || *p == '-')) negativo = *p++ == '-';
    long long v = 0;
    for (; p < fim && *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (negativo) v = -v;
    return v < INT_MIN || v > INT_MAX ? 0 : static_cast<int>(v);
}

// A decimal item in the C locale; not a number, or not finite: 0.
double LeItemDecimal(const char *p, const char *fim) {
    while (p < fim && EhEspaco(*p)) ++p;
    if (p < fim && *p == '+') ++p;
    double v = 0.0;
    auto r = std::from_chars(p, fim, v);
    if (r.ec != std::errc() || !std::isfinite(v)) return 0.0;
    return v;
}

// Calls fn(start, end) for each item of texto separated by sep.
template <typename Fn>
void PercorreItens(const char *texto, char sep, Fn fn) {
    if (!texto || !*texto) return;
    const char *inicio = texto, *p = texto;
    for (;; ++p) {
        if (*p == sep || !*p) {
            fn(inicio, p);
            if (!*p) return;
            inicio = p + 1;
        }
    }
}

void LeInteiros(std::vector<int> *destino, const char *texto) {
    PercorreItens(texto, ' ', [destino](const char *a, const char *b) {
        destino->push_back(LeItemInteiro(a, b));
    });
}

// The stored form holds a decimal constant when its written form reads back as the same value.
bool DecimalArmazenavel(double v) {
    std::string s = FormataDecimalFila(v);
    double lido = LeItemDecimal(s.data(), s.data() + s.size());
    return std::isfinite(v) && lido == v;
}

void GravaInteiro(EstadoFormula &e) {
    const std::string &t = e.texto_token;
    long long v = 0;
    bool fora = false;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > INT_MAX) {
            fora = true;
            break;
        }
    }
    if (fora) GeraMsgErro(&e, ERRO_INTEIRO_LIMITE, t);
    e.filas.inteiros.push_back(fora ? 0 : static_cast<int>(v));
}

void GravaDecimal(EstadoFormula &e) {
    const std::string &t = e.texto_token;
    double v = LeItemDecimal(t.data(), t.data() + t.size());
    if (!DecimalArmazenavel(v)) {
        GeraMsgErro(&e, ERRO_DECIMAL_LIMITE, t);
        v = 0.0;
    }
    e.filas.decimais.push_back(v);
}

}  // namespace

void LimpaFilas(FilasFormula *filas) {
    filas->tokens.clear();
    filas->inteiros.clear();
    filas->decimais.clear();
    filas->alfanums.clear();
    filas->variaveis.clear();
}

std::string FormataDecimalFila(double valor) {
    if (!std::isfinite(valor)) valor = 0.0;
    std::string s = FormataDecimal(valor, kCasasDecimal);
    if (s.size() < static_cast<size_t>(kLarguraDecimal))
        s.insert(s[0] == '-' ? 1 : 0, kLarguraDecimal - s.size(), '0');
    return s;
}

std::string EscreveFilaTexto(const FilasFormula &filas, int fila) {
    switch (fila) {
        case FILA_TOKENS: return JuntaNumeros(filas.tokens);
        case FILA_INTEIROS: return JuntaNumeros(filas.inteiros);
        case FILA_DECIMAIS: return JuntaDecimais(filas.decimais);
        case FILA_ALFANUMS: return JuntaTextos(filas.alfanums);
        case FILA_VARIAVEIS: return JuntaNumeros(filas.variaveis);
        default: return std::string();
    }
}

std::string RetornaFilaTexto(const EstadoFormula *estado, int fila) {
    return EscreveFilaTexto(estado->filas, fila);
}

int CarregaFilas(FilasFormula *filas, const char *tokens, const char *inteiros,
                 const char *decimais, const char *alfanums, const char *variaveis) {
    LimpaFilas(filas);
    LeInteiros(&filas->tokens, tokens);
    LeInteiros(&filas->inteiros, inteiros);
    PercorreItens(decimais, ' ', [filas](const char *a, const char *b) {
        filas->decimais.push_back(LeItemDecimal(a, b));
    });
    PercorreItens(alfanums, '\t',
                  [filas](const char *a, const char *b) { filas->alfanums.emplace_back(a, b); });
    LeInteiros(&filas->variaveis, variaveis);
    return 1;
}

int CarregaFilas(EstadoFormula *estado, const char *tokens, const char *inteiros,
                 const char *decimais, const char *alfanums, const char *variaveis) {
    CarregaFilas(&estado->filas, tokens, inteiros, decimais, alfanums, variaveis);
    ReiniciaLeitura(estado);
    return 1;
}

void ReiniciaLeitura(EstadoFormula *estado) {
    estado->cursor = CursorFilas();
}

int ProximoToken(EstadoFormula *estado, int *inteiro, double *decimal, std::string *texto,
                 int *simbolo) {
    FilasFormula &f = estado->filas;
    CursorFilas &c = estado->cursor;
    if (c.pos_tokens < 0 || static_cast<size_t>(c.pos_tokens) >= f.tokens.size()) {
        estado->token = TK_FIM_FILA;
        return TK_FIM_FILA;
    }
    int t = f.tokens[static_cast<size_t>(c.pos_tokens++)];
    estado->token = t;
    switch (t) {
        case TK_IDENT: {
            bool tem = static_cast<size_t>(c.pos_variaveis) < f.variaveis.size();
            if (simbolo) *simbolo = tem ? f.variaveis[static_cast<size_t>(c.pos_variaveis)] : -1;
            if (tem) ++c.pos_variaveis;
            break;
        }
        case TK_CONST_INTEIRO: {
            bool tem = static_cast<size_t>(c.pos_inteiros) < f.inteiros.size();
            if (inteiro) *inteiro = tem ? f.inteiros[static_cast<size_t>(c.pos_inteiros)] : 0;
            if (tem) ++c.pos_inteiros;
            break;
        }
        case TK_CONST_VALOR: {
            bool tem = static_cast<size_t>(c.pos_decimais) < f.decimais.size();
            if (decimal) *decimal = tem ? f.decimais[static_cast<size_t>(c.pos_decimais)] : 0.0;
            if (tem) ++c.pos_decimais;
            break;
        }
        case TK_CONST_ALFA: {
            bool tem = static_cast<size_t>(c.pos_alfanums) < f.alfanums.size();
            if (texto) {
                if (tem)
                    *texto = f.alfanums[static_cast<size_t>(c.pos_alfanums)];
                else
                    texto->clear();
            }
            if (tem) ++c.pos_alfanums;
            break;
        }
        default: break;
    }
    return t;
}

void GravaToken(EstadoFormula *estado) {
    EstadoFormula &e = *estado;
    if (e.token == TK_FIM) return;
    e.filas.tokens.push_back(e.token);
    switch (e.token) {
        case TK_CONST_INTEIRO: GravaInteiro(e); break;
        case TK_CONST_VALOR: GravaDecimal(e); break;
        case TK_CONST_ALFA: e.filas.alfanums.push_back(e.texto_token); break;
        case TK_IDENT: e.filas.variaveis.push_back(e.ult_ident); break;
        default: break;
    }
}
