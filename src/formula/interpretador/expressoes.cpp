// Expressions of the formula language over the decoded nodes: the five levels (sum and
// comparison, product and logic, power, sign, factor) with their value kinds and the three
// evaluation modes, vector subscripts, and the readers and writers of variables.
#include "formula/interpretador/interpretador.h"

#include "common/numeros.h"
#include "formula/interpretador/valores_formula.h"
#include "formula/interpretador/variaveis_sistema.h"
#include "formula/simbolos.h"

#include <cmath>
#include <cstring>

// Where the evaluator measured faster with them: the operators inlined into the one loop or
// node that applies them, the rarer chain paths kept out of the hot recursive functions.
#if defined(__GNUC__)
#define T9_SEMPRE_INLINE __attribute__((always_inline)) inline
#define T9_NUNCA_INLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define T9_SEMPRE_INLINE __forceinline
#define T9_NUNCA_INLINE __declspec(noinline)
#else
#define T9_SEMPRE_INLINE inline
#define T9_NUNCA_INLINE
#endif

namespace {

// The internal walk reads the interpreter's layer directly; the state is reached through it
// only for the calls of built-ins.
inline const ProgramaFormula &Prog(const CamadaInterpretador &in) {
    return *in.programa;
}

void ParaNumero(Valor *v) {
    if (v->tipo == VALOR_TEXTO) {
        v->n = LeNumeroTexto(v->t);
        v->tipo = VALOR_NUMERO;
    }
}

void ParaTexto(Valor *v) {
    if (v->tipo == VALOR_NUMERO) {
        v->bytes = FormataNumeroTexto(v->n, v->t);
        v->n = ContaCaracteres(v->t, v->bytes);
        v->tipo = VALOR_TEXTO;
    }
}

void DefineTexto(Valor *v, const char *t, int bytes) {
    v->tipo = VALOR_TEXTO;
    v->bytes = CopiaTextoAlfa(t, bytes, v->t);
    v->n = ContaCaracteres(v->t, v->bytes);
}

// The kinds of the two sides of a sum-level operator made one, by mode.
inline void Unifica(Valor *a, Valor *b, int modo) {
    if (modo == MODO_NUMERICO) {
        ParaNumero(a);
        ParaNumero(b);
    } else if (modo == MODO_TEXTO) {
        ParaTexto(a);
        ParaTexto(b);
    } else if (a->tipo != b->tipo) {
        ParaNumero(a);
        ParaNumero(b);
    }
}

bool Compara(int op, int c) {
    switch (op) {
        case TK_IGUAL: return c == 0;
        case TK_MENOR: return c < 0;
        case TK_MENOR_IGUAL: return c <= 0;
        case TK_DIFERENTE: return c != 0;
        case TK_MAIOR: return c > 0;
        default: return c >= 0;  // TK_MAIOR_IGUAL
    }
}

int Ordem(double a, double b) {
    return a < b ? -1 : a > b ? 1 : a == b ? 0 : 2;
}

// A comparison of two doubles; a NaN side makes every comparison but "<>" false.
double ComparaNumeros(int op, double a, double b) {
    int c = Ordem(a, b);
    if (c == 2) return op == TK_DIFERENTE ? 1.0 : 0.0;
    return Compara(op, c) ? 1.0 : 0.0;
}

double Potencia(double base, double expoente) {
    return expoente == 0.0 ? 1.0 : std::pow(base, expoente);
}

double Resto(double a, double b) {
    if (b == 0.0) return a;
    return a - b * DoubleParaInt(a / b);
}

double Divide(double a, double b) {
    return b == 0.0 ? a : a / b;
}

// A binary operator on two numbers.
T9_SEMPRE_INLINE double Opera(int op, double a, double b) {
    switch (op) {
        case TK_MAIS: return a + b;
        case TK_MENOS: return a - b;
        case TK_MULT: return a * b;
        case TK_DIV: return Divide(a, b);
        case TK_RESTO: return Resto(a, b);
        case TK_POT: return Potencia(a, b);
        case TK_E: return (a != 0.0 && b != 0.0) ? 1.0 : 0.0;
        case TK_OU: return (a != 0.0 || b != 0.0) ? 1.0 : 0.0;
        default: return ComparaNumeros(op, a, b);
    }
}

double AvaliaNumerico(CamadaInterpretador &in, int indice);
void Avalia(CamadaInterpretador &in, int indice, int modo, Valor *v);

double Lado(CamadaInterpretador &in, int indice, int modo) {
    const NoExpressao &n = Prog(in).nos[indice];
    if (n.numerico) return AvaliaNumerico(in, indice);
    Valor v;
    Avalia(in, indice, modo, &v);
    ParaNumero(&v);
    return v.n;
}

const ChamadaDecodificada &Chamada(const CamadaInterpretador &in, const NoExpressao &n) {
    return Prog(in).chamadas[static_cast<size_t>(n.indice)];
}

// An INTEIRO operand node (constant, variable, vector element or call): a subscript or slot.
int IndiceVetor(CamadaInterpretador &in, int indice) {
    const NoExpressao &n = Prog(in).nos[indice];
    switch (n.tipo) {
        case NO_CONSTANTE: return static_cast<int>(n.num);
        case NO_DECL_INTEIRO: return in.vars_inteiro[static_cast<size_t>(n.indice)];
        case NO_SIS_INTEIRO: return LeSistemaInteiro(in.contexto, n.codigo, 1);
        case NO_VET_INTEIRO: return LeSistemaInteiro(in.contexto, n.codigo, IndiceVetor(in, n.a));
        case NO_FUNCAO_INTEIRO: return ExecutaFuncaoInteiro(in.estado, Chamada(in, n));
        default: return 0;
    }
}

// A chain of a numeric subtree, folded left to right.
T9_NUNCA_INLINE double CadeiaNumerica(CamadaInterpretador &in, const NoExpressao &n) {
    double a = AvaliaNumerico(in, n.a);
    const ElosCadeia *e = &Prog(in).elos[static_cast<size_t>(n.indice)];
    for (int k = 0; k < n.codigo; ++k) a = Opera(e[k].op, a, AvaliaNumerico(in, e[k].no));
    return a;
}

// A subtree marked numeric: every leaf is a number and no operator makes a text.
double AvaliaNumerico(CamadaInterpretador &in, int indice) {
    const NoExpressao &n = Prog(in).nos[indice];
    switch (n.tipo) {
        case NO_CONSTANTE: return n.num;
        case NO_DECL_INTEIRO: return in.vars_inteiro[static_cast<size_t>(n.indice)];
        case NO_DECL_VALOR: return in.vars_valor[static_cast<size_t>(n.indice)];
        case NO_SIS_INTEIRO: return LeSistemaInteiro(in.contexto, n.codigo, 1);
        case NO_SIS_VALOR: return LeSistemaValor(in.contexto, n.codigo, 1);
        case NO_VET_INTEIRO: return LeSistemaInteiro(in.contexto, n.codigo, IndiceVetor(in, n.a));
        case NO_VET_VALOR: return LeSistemaValor(in.contexto, n.codigo, IndiceVetor(in, n.a));
        case NO_FUNCAO_INTEIRO: return ExecutaFuncaoInteiro(in.estado, Chamada(in, n));
        case NO_FUNCAO_VALOR: return ExecutaFuncaoValor(in.estado, Chamada(in, n));
        case NO_NEGATIVO: return -AvaliaNumerico(in, n.a);
        case NO_CADEIA: return CadeiaNumerica(in, n);
        default: break;
    }
    // NO_BINARIO: both sides are always evaluated (calls have effects), left first.
    double a = AvaliaNumerico(in, n.a);
    double b = AvaliaNumerico(in, n.b);
    return Opera(n.op, a, b);
}

// One operator applied to the value a with the operand node b, in the mode's kinds.
T9_SEMPRE_INLINE void Aplica(CamadaInterpretador &in, int op, int no_b, int modo, Valor *a) {
    Valor b;
    switch (op) {
        case TK_MULT:
        case TK_DIV:
        case TK_RESTO:
        case TK_POT: {
            ParaNumero(a);
            b.n = op == TK_POT ? Lado(in, no_b, modo) : 0.0;
            if (op != TK_POT) {
                Avalia(in, no_b, modo, &b);
                ParaNumero(&b);
            }
            a->n = op == TK_MULT    ? a->n * b.n
                   : op == TK_DIV   ? Divide(a->n, b.n)
                   : op == TK_RESTO ? Resto(a->n, b.n)
                                    : Potencia(a->n, b.n);
            return;
        }
        case TK_E:
        case TK_OU: {
            Avalia(in, no_b, modo, &b);
            bool x = a->n != 0.0, y = b.n != 0.0;
            a->n = (op == TK_E ? (x && y) : (x || y)) ? 1.0 : 0.0;
            return;
        }
        default: break;
    }
    Avalia(in, no_b, modo, &b);
    Unifica(a, &b, modo);
    if (a->tipo == VALOR_NUMERO) {
        if (op == TK_MAIS)
            a->n += b.n;
        else if (op == TK_MENOS)
            a->n -= b.n;
        else
            a->n = ComparaNumeros(op, a->n, b.n);
        return;
    }
    if (op == TK_MAIS) {
        int livres = kMaxCaracteresAlfa - ContaCaracteres(a->t, a->bytes);
        int copia = CortaCaracteres(b.t, b.bytes, livres);
        std::memcpy(a->t + a->bytes, b.t, static_cast<size_t>(copia));
        a->bytes += copia;
        a->t[a->bytes] = '\0';
        a->n = ContaCaracteres(a->t, a->bytes);
    } else if (op != TK_MENOS) {  // "-" leaves a text as it is
        a->n = Compara(op, std::strcmp(a->t, b.t)) ? 1.0 : 0.0;
    }
}

T9_NUNCA_INLINE void Binario(CamadaInterpretador &in, const NoExpressao &n, int modo, Valor *a) {
    Avalia(in, n.a, modo, a);
    Aplica(in, n.op, n.b, modo, a);
}

// A chain: its first operand, then each link applied in turn.
T9_NUNCA_INLINE void Cadeia(CamadaInterpretador &in, const NoExpressao &n, int modo, Valor *a) {
    Avalia(in, n.a, modo, a);
    const ElosCadeia *e = &Prog(in).elos[static_cast<size_t>(n.indice)];
    for (int k = 0; k < n.codigo; ++k) Aplica(in, e[k].op, e[k].no, modo, a);
}

void Avalia(CamadaInterpretador &in, int indice, int modo, Valor *v) {
    const NoExpressao &n = Prog(in).nos[indice];
    if (n.numerico) {
        v->n = AvaliaNumerico(in, indice);
        v->tipo = VALOR_NUMERO;
        return;
    }
    switch (n.tipo) {
        case NO_TEXTO: {
            const std::string &t = Prog(in).textos[static_cast<size_t>(n.indice)];
            DefineTexto(v, t.data(), static_cast<int>(t.size()));
            return;
        }
        case NO_DECL_ALFA: {
            const TextoAlfa &t = in.vars_alfa[static_cast<size_t>(n.indice)];
            DefineTexto(v, t.t, t.bytes);
            return;
        }
        case NO_SIS_ALFA:
        case NO_VET_ALFA: {
            int i = n.tipo == NO_VET_ALFA ? IndiceVetor(in, n.a) : 1;
            v->tipo = VALOR_TEXTO;
            v->bytes = LeSistemaAlfa(in.contexto, n.codigo, i, v->t);
            v->n = ContaCaracteres(v->t, v->bytes);
            return;
        }
        case NO_FUNCAO_ALFA: {
            const char *t = ExecutaFuncaoAlfa(in.estado, Chamada(in, n));
            DefineTexto(v, t, static_cast<int>(std::strlen(t)));
            return;
        }
        case NO_NEGATIVO:
            v->n = -Lado(in, n.a, modo);
            v->tipo = VALOR_NUMERO;
            return;
        case NO_BINARIO: Binario(in, n, modo, v); return;
        case NO_CADEIA: Cadeia(in, n, modo, v); return;
        default:  // numeric leaves are marked numeric
            v->n = AvaliaNumerico(in, indice);
            v->tipo = VALOR_NUMERO;
            return;
    }
}

}  // namespace

int AvaliaExpressao(CamadaInterpretador &in, int no, int modo, Valor *valor) {
    Avalia(in, no, modo, valor);
    if (modo == MODO_NUMERICO)
        ParaNumero(valor);
    else if (modo == MODO_TEXTO)
        ParaTexto(valor);
    else
        return DoubleParaInt(valor->n);
    return 1;
}

int AvaliaOperandoInteiro(CamadaInterpretador &in, int no) {
    const NoExpressao &n = Prog(in).nos[no];
    if (n.numerico) return DoubleParaInt(AvaliaNumerico(in, no));
    Valor v;
    Avalia(in, no, MODO_NUMERICO, &v);
    ParaNumero(&v);
    return DoubleParaInt(v.n);
}

int AvaliaIndiceVetor(CamadaInterpretador &in, int no) {
    return IndiceVetor(in, no);
}

namespace {

// The declared slot of codigo when its current type is tipo, else -1.
int Declarada(const CamadaInterpretador &in, int codigo, int tipo) {
    if (codigo < kPrimeiroDeclarado) return -1;
    size_t i = static_cast<size_t>(codigo - kPrimeiroDeclarado);
    if (i >= in.tipos_vars.size() || in.tipos_vars[i] != tipo) return -1;
    return static_cast<int>(i);
}

int TipoSistema(int codigo) {
    return codigo >= 0 && codigo < kQtdSimbolosSistema ? SimboloSistema(codigo).tipo : 0;
}

}  // namespace

int RetornaVarInteiro(CamadaInterpretador &in, int codigo, int indice) {
    if (codigo >= kPrimeiroDeclarado) {
        int i = Declarada(in, codigo, SIMB_VAR_INTEIRO);
        return i < 0 ? 0 : in.vars_inteiro[static_cast<size_t>(i)];
    }
    int t = TipoSistema(codigo);
    return t == SIMB_VAR_INTEIRO || t == SIMB_VET_INTEIRO
               ? LeSistemaInteiro(in.contexto, codigo, indice)
               : 0;
}

double RetornaVarValor(CamadaInterpretador &in, int codigo, int indice) {
    if (codigo >= kPrimeiroDeclarado) {
        int i = Declarada(in, codigo, SIMB_VAR_VALOR);
        return i < 0 ? 0.0 : in.vars_valor[static_cast<size_t>(i)];
    }
    int t = TipoSistema(codigo);
    return t == SIMB_VAR_VALOR || t == SIMB_VET_VALOR ? LeSistemaValor(in.contexto, codigo, indice)
                                                      : 0.0;
}

int RetornaVarAlfa(CamadaInterpretador &in, int codigo, int indice, char *destino) {
    if (codigo >= kPrimeiroDeclarado) {
        int i = Declarada(in, codigo, SIMB_VAR_ALFA);
        if (i < 0) {
            destino[0] = '\0';
            return 0;
        }
        const TextoAlfa &t = in.vars_alfa[static_cast<size_t>(i)];
        std::memcpy(destino, t.t, static_cast<size_t>(t.bytes) + 1);
        return t.bytes;
    }
    int t = TipoSistema(codigo);
    if (t == SIMB_VAR_ALFA || t == SIMB_VET_ALFA)
        return LeSistemaAlfa(in.contexto, codigo, indice, destino);
    destino[0] = '\0';
    return 0;
}

void SetaVarInteiro(CamadaInterpretador &in, int codigo, int valor) {
    int i = Declarada(in, codigo, SIMB_VAR_INTEIRO);
    if (i >= 0) in.vars_inteiro[static_cast<size_t>(i)] = valor;
}

void SetaVarValor(CamadaInterpretador &in, int codigo, double valor) {
    if (codigo < kPrimeiroDeclarado) {
        if (in.contexto) GravaSistemaValor(in.contexto, codigo, valor);
        return;
    }
    int i = Declarada(in, codigo, SIMB_VAR_VALOR);
    if (i >= 0) in.vars_valor[static_cast<size_t>(i)] = valor;
}

void SetaVarAlfa(CamadaInterpretador &in, int codigo, const char *texto) {
    int i = Declarada(in, codigo, SIMB_VAR_ALFA);
    if (i < 0) return;
    TextoAlfa &t = in.vars_alfa[static_cast<size_t>(i)];
    t.bytes = CopiaTextoAlfa(texto, static_cast<int>(std::strlen(texto)), t.t);
}
