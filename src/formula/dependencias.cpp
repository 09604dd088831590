// Dependency lists of a compiled formula: which bases it composes and which bases, events
// and occurrences of the current calculation it reads by a constant code. The calculation
// order of a run is computed from them.
#include "formula/dependencias.h"

#include "formula/codigos_formula.h"
#include "formula/estado_formula.h"
#include "formula/simbolos.h"

#include <algorithm>

namespace {

constexpr int kMenorBase = 1;
constexpr int kMaiorBase = 300;

// The queues with, for each token, the index of its operand in its own queue (-1 for none).
struct Leitura {
    const FilasFormula &f;
    std::vector<int> operando;

    explicit Leitura(const FilasFormula &filas) : f(filas), operando(filas.tokens.size(), -1) {
        int ni = 0, nv = 0;
        for (size_t i = 0; i < f.tokens.size(); ++i) {
            if (f.tokens[i] == TK_CONST_INTEIRO)
                operando[i] = ni++;
            else if (f.tokens[i] == TK_IDENT)
                operando[i] = nv++;
        }
    }
    int Simbolo(size_t i) const {
        int k = operando[i];
        return k >= 0 && static_cast<size_t>(k) < f.variaveis.size()
                   ? f.variaveis[static_cast<size_t>(k)]
                   : -1;
    }
    // The value of the integer constant at i; false when i is not one.
    bool Inteiro(size_t i, int *v) const {
        int k = operando[i];
        if (f.tokens[i] != TK_CONST_INTEIRO || k < 0 || static_cast<size_t>(k) >= f.inteiros.size())
            return false;
        *v = f.inteiros[static_cast<size_t>(k)];
        return true;
    }
};

// The arguments of the call whose name is at position i: token ranges [inicio, fim) of the
// arguments of the call itself, following the nesting of parentheses.
struct Argumentos {
    std::vector<std::pair<size_t, size_t>> faixas;
    bool fechada = false;  // its ")" was found
};

Argumentos LeArgumentosChamada(const Leitura &l, size_t i) {
    Argumentos a;
    const std::vector<int> &t = l.f.tokens;
    if (i + 1 >= t.size() || t[i + 1] != TK_ABRE_PAR) return a;
    int nivel = 0;
    size_t inicio = i + 2;
    for (size_t j = i + 2; j < t.size(); ++j) {
        int tk = t[j];
        if (tk == TK_PONTO_VIRG) break;
        if (tk == TK_ABRE_PAR)
            ++nivel;
        else if (tk == TK_FECHA_PAR && nivel > 0)
            --nivel;
        else if (tk == TK_FECHA_PAR || (tk == TK_VIRGULA && nivel == 0)) {
            if (j > inicio || tk == TK_VIRGULA || !a.faixas.empty())
                a.faixas.push_back({inicio, j});
            inicio = j + 1;
            if (tk == TK_FECHA_PAR) {
                a.fechada = true;
                break;
            }
        }
    }
    return a;
}

// The value of an argument that is one integer constant.
bool ArgumentoConstante(const Leitura &l, const std::pair<size_t, size_t> &faixa, int *v) {
    return faixa.second == faixa.first + 1 && l.Inteiro(faixa.first, v);
}

void AcrescentaValor(std::string *s, int v) {
    if (!s->empty()) *s += ' ';
    *s += std::to_string(v);
}

// Bases composed: from the first base position, the constants 1..300, up to a constant 0
// and within the positions of a call frame; each value once.
void BasesCompoe(const Leitura &l, size_t i, size_t primeira, std::vector<int> *bases) {
    Argumentos a = LeArgumentosChamada(l, i);
    for (size_t p = primeira; p < a.faixas.size() && p < static_cast<size_t>(kMaxArgsChamada);
         ++p) {
        int v;
        if (!ArgumentoConstante(l, a.faixas[p], &v)) continue;
        if (v == 0) break;
        if (v >= kMenorBase && v <= kMaiorBase &&
            std::find(bases->begin(), bases->end(), v) == bases->end())
            bases->push_back(v);
    }
}

// A call of exactly n arguments (closed by its ")") whose last argument is an integer
// constant: its value.
bool UltimoConstante(const Leitura &l, size_t i, size_t n, int *v) {
    Argumentos a = LeArgumentosChamada(l, i);
    return a.fechada && a.faixas.size() == n && ArgumentoConstante(l, a.faixas[n - 1], v);
}

// The argument count, when the symbol at a call feeds lista: 1 (one constant), 2 (a
// constant as second and last argument), 0 when it does not.
size_t FormaDaLista(int lista, int codigo) {
    switch (lista) {
        case LISTA_BASES_USADAS:
            return codigo == COD_VALORBASE ? 1 : codigo == COD_VALORBASEPERFER ? 2 : 0;
        case LISTA_EVE_USADOS:
            return codigo == COD_VALORCAL || codigo == COD_VALORREF ? 1
                   : codigo == COD_VALORCALPERFER                   ? 2
                                                                    : 0;
        case LISTA_OCOR_USADAS: return codigo == COD_VALOROCOR ? 1 : 0;
        default: return 0;
    }
}

}  // namespace

std::string ListaDependencias(const FilasFormula &filas, int lista) {
    if (filas.tokens.empty() || lista < LISTA_BASES_COMPOE || lista > LISTA_OCOR_USADAS)
        return std::string();
    Leitura l(filas);
    std::vector<int> bases;
    std::string s;
    for (size_t i = 0; i < filas.tokens.size(); ++i) {
        if (filas.tokens[i] != TK_IDENT) continue;
        int codigo = l.Simbolo(i);
        if (lista == LISTA_BASES_COMPOE) {
            if (codigo == COD_MONTABASE)
                BasesCompoe(l, i, 1, &bases);
            else if (codigo == COD_MONTABASEPERFER)
                BasesCompoe(l, i, 2, &bases);
            continue;
        }
        int v;
        size_t n = FormaDaLista(lista, codigo);
        if (n && UltimoConstante(l, i, n, &v)) AcrescentaValor(&s, v);
    }
    for (int b : bases) AcrescentaValor(&s, b);
    return s;
}

std::string RetornaDependencias(const EstadoFormula *estado, int lista) {
    return ListaDependencias(estado->filas, lista);
}
