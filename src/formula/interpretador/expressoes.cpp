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

namespace {

inline const ProgramaFormula &Prog(const EstadoFormula *e) {
    return *e->interp.programa;
}

void ParaNumero(Valor *v) {
    if (v->tipo == 2) {
        v->n = LeNumeroTexto(v->t);
        v->tipo = 1;
    }
}

void ParaTexto(Valor *v) {
    if (v->tipo == 1) {
        v->bytes = FormataNumeroTexto(v->n, v->t);
        v->n = ContaCaracteres(v->t, v->bytes);
        v->tipo = 2;
    }
}

void DefineTexto(Valor *v, const char *t, int bytes) {
    v->tipo = 2;
    v->bytes = CopiaTextoAlfa(t, bytes, v->t);
    v->n = ContaCaracteres(v->t, v->bytes);
}

// The kinds of the two sides of a sum-level operator made one, by mode.
void Unifica(Valor *a, Valor *b, int modo) {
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

double AvaliaNumerico(EstadoFormula *e, int indice);
void Avalia(EstadoFormula *e, int indice, int modo, Valor *v);

double Lado(EstadoFormula *e, int indice, int modo) {
    const NoExpressao &n = Prog(e).nos[indice];
    if (n.numerico) return AvaliaNumerico(e, indice);
    Valor v;
    Avalia(e, indice, modo, &v);
    ParaNumero(&v);
    return v.n;
}

const ChamadaDecodificada &Chamada(const EstadoFormula *e, const NoExpressao &n) {
    return Prog(e).chamadas[static_cast<size_t>(n.indice)];
}

// A subtree marked numeric: every leaf is a number and no operator makes a text.
double AvaliaNumerico(EstadoFormula *e, int indice) {
    const NoExpressao &n = Prog(e).nos[indice];
    CamadaInterpretador &in = e->interp;
    switch (n.tipo) {
        case NO_CONSTANTE: return n.num;
        case NO_DECL_INTEIRO: return in.vars_inteiro[static_cast<size_t>(n.indice)];
        case NO_DECL_VALOR: return in.vars_valor[static_cast<size_t>(n.indice)];
        case NO_SIS_INTEIRO: return LeSistemaInteiro(in.contexto, n.codigo, 1);
        case NO_SIS_VALOR: return LeSistemaValor(in.contexto, n.codigo, 1);
        case NO_VET_INTEIRO:
            return LeSistemaInteiro(in.contexto, n.codigo, AvaliaIndiceVetor(e, n.a));
        case NO_VET_VALOR: return LeSistemaValor(in.contexto, n.codigo, AvaliaIndiceVetor(e, n.a));
        case NO_FUNCAO_INTEIRO: return ExecutaFuncaoInteiro(e, Chamada(e, n));
        case NO_FUNCAO_VALOR: return ExecutaFuncaoValor(e, Chamada(e, n));
        case NO_NEGATIVO: return -AvaliaNumerico(e, n.a);
        default: break;
    }
    // NO_BINARIO: both sides are always evaluated (calls have effects).
    double a = AvaliaNumerico(e, n.a);
    double b = AvaliaNumerico(e, n.b);
    switch (n.op) {
        case TK_MAIS: return a + b;
        case TK_MENOS: return a - b;
        case TK_MULT: return a * b;
        case TK_DIV: return Divide(a, b);
        case TK_RESTO: return Resto(a, b);
        case TK_POT: return Potencia(a, b);
        case TK_E: return (a != 0.0 && b != 0.0) ? 1.0 : 0.0;
        case TK_OU: return (a != 0.0 || b != 0.0) ? 1.0 : 0.0;
        default: return ComparaNumeros(n.op, a, b);
    }
}

void Binario(EstadoFormula *e, const NoExpressao &n, int modo, Valor *a) {
    Valor b;
    Avalia(e, n.a, modo, a);
    switch (n.op) {
        case TK_MULT:
        case TK_DIV:
        case TK_RESTO:
        case TK_POT: {
            ParaNumero(a);
            b.n = n.op == TK_POT ? Lado(e, n.b, modo) : 0.0;
            if (n.op != TK_POT) {
                Avalia(e, n.b, modo, &b);
                ParaNumero(&b);
            }
            a->n = n.op == TK_MULT    ? a->n * b.n
                   : n.op == TK_DIV   ? Divide(a->n, b.n)
                   : n.op == TK_RESTO ? Resto(a->n, b.n)
                                      : Potencia(a->n, b.n);
            return;
        }
        case TK_E:
        case TK_OU: {
            Avalia(e, n.b, modo, &b);
            bool x = a->n != 0.0, y = b.n != 0.0;
            a->n = (n.op == TK_E ? (x && y) : (x || y)) ? 1.0 : 0.0;
            return;
        }
        default: break;
    }
    Avalia(e, n.b, modo, &b);
    Unifica(a, &b, modo);
    if (a->tipo == 1) {
        if (n.op == TK_MAIS)
            a->n += b.n;
        else if (n.op == TK_MENOS)
            a->n -= b.n;
        else
            a->n = ComparaNumeros(n.op, a->n, b.n);
        return;
    }
    if (n.op == TK_MAIS) {
        int livres = kMaxCaracteresAlfa - ContaCaracteres(a->t, a->bytes);
        int copia = CortaCaracteres(b.t, b.bytes, livres);
        std::memcpy(a->t + a->bytes, b.t, static_cast<size_t>(copia));
        a->bytes += copia;
        a->t[a->bytes] = '\0';
        a->n = ContaCaracteres(a->t, a->bytes);
    } else if (n.op != TK_MENOS) {  // "-" leaves a text as it is
        a->n = Compara(n.op, std::strcmp(a->t, b.t)) ? 1.0 : 0.0;
    }
}

void Avalia(EstadoFormula *e, int indice, int modo, Valor *v) {
    const NoExpressao &n = Prog(e).nos[indice];
    if (n.numerico) {
        v->n = AvaliaNumerico(e, indice);
        v->tipo = 1;
        return;
    }
    CamadaInterpretador &in = e->interp;
    switch (n.tipo) {
        case NO_TEXTO: {
            const std::string &t = Prog(e).textos[static_cast<size_t>(n.indice)];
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
            int i = n.tipo == NO_VET_ALFA ? AvaliaIndiceVetor(e, n.a) : 1;
            v->tipo = 2;
            v->bytes = LeSistemaAlfa(in.contexto, n.codigo, i, v->t);
            v->n = ContaCaracteres(v->t, v->bytes);
            return;
        }
        case NO_FUNCAO_ALFA: {
            const char *t = ExecutaFuncaoAlfa(e, Chamada(e, n));
            DefineTexto(v, t, static_cast<int>(std::strlen(t)));
            return;
        }
        case NO_NEGATIVO:
            v->n = -Lado(e, n.a, modo);
            v->tipo = 1;
            return;
        case NO_BINARIO: Binario(e, n, modo, v); return;
        default:  // numeric leaves are marked numeric
            v->n = AvaliaNumerico(e, indice);
            v->tipo = 1;
            return;
    }
}

}  // namespace

int AvaliaExpressao(EstadoFormula *estado, int no, int modo, Valor *valor) {
    Avalia(estado, no, modo, valor);
    if (modo == MODO_NUMERICO)
        ParaNumero(valor);
    else if (modo == MODO_TEXTO)
        ParaTexto(valor);
    else
        return DoubleParaInt(valor->n);
    return 1;
}

int AvaliaOperandoInteiro(EstadoFormula *estado, int no) {
    const NoExpressao &n = Prog(estado).nos[no];
    if (n.numerico) return DoubleParaInt(AvaliaNumerico(estado, no));
    Valor v;
    Avalia(estado, no, MODO_NUMERICO, &v);
    ParaNumero(&v);
    return DoubleParaInt(v.n);
}

int AvaliaIndiceVetor(EstadoFormula *estado, int no) {
    const NoExpressao &n = Prog(estado).nos[no];
    switch (n.tipo) {
        case NO_CONSTANTE: return static_cast<int>(n.num);
        case NO_DECL_INTEIRO: return estado->interp.vars_inteiro[static_cast<size_t>(n.indice)];
        case NO_SIS_INTEIRO: return LeSistemaInteiro(estado->interp.contexto, n.codigo, 1);
        case NO_VET_INTEIRO:
            return LeSistemaInteiro(estado->interp.contexto, n.codigo,
                                    AvaliaIndiceVetor(estado, n.a));
        case NO_FUNCAO_INTEIRO: return ExecutaFuncaoInteiro(estado, Chamada(estado, n));
        default: return 0;
    }
}

namespace {

// The declared slot of codigo when its current type is tipo, else -1.
int Declarada(const EstadoFormula *e, int codigo, int tipo) {
    if (codigo < kPrimeiroDeclarado) return -1;
    size_t i = static_cast<size_t>(codigo - kPrimeiroDeclarado);
    const CamadaInterpretador &in = e->interp;
    if (i >= in.tipos_vars.size() || in.tipos_vars[i] != tipo) return -1;
    return static_cast<int>(i);
}

int TipoSistema(int codigo) {
    return codigo >= 0 && codigo < kQtdSimbolosSistema ? SimboloSistema(codigo).tipo : 0;
}

}  // namespace

int RetornaVarInteiro(EstadoFormula *estado, int codigo, int indice) {
    if (codigo >= kPrimeiroDeclarado) {
        int i = Declarada(estado, codigo, SIMB_VAR_INTEIRO);
        return i < 0 ? 0 : estado->interp.vars_inteiro[static_cast<size_t>(i)];
    }
    int t = TipoSistema(codigo);
    return t == SIMB_VAR_INTEIRO || t == SIMB_VET_INTEIRO
               ? LeSistemaInteiro(estado->interp.contexto, codigo, indice)
               : 0;
}

double RetornaVarValor(EstadoFormula *estado, int codigo, int indice) {
    if (codigo >= kPrimeiroDeclarado) {
        int i = Declarada(estado, codigo, SIMB_VAR_VALOR);
        return i < 0 ? 0.0 : estado->interp.vars_valor[static_cast<size_t>(i)];
    }
    int t = TipoSistema(codigo);
    return t == SIMB_VAR_VALOR || t == SIMB_VET_VALOR
               ? LeSistemaValor(estado->interp.contexto, codigo, indice)
               : 0.0;
}

int RetornaVarAlfa(EstadoFormula *estado, int codigo, int indice, char *destino) {
    if (codigo >= kPrimeiroDeclarado) {
        int i = Declarada(estado, codigo, SIMB_VAR_ALFA);
        if (i < 0) {
            destino[0] = '\0';
            return 0;
        }
        const TextoAlfa &t = estado->interp.vars_alfa[static_cast<size_t>(i)];
        std::memcpy(destino, t.t, static_cast<size_t>(t.bytes) + 1);
        return t.bytes;
    }
    int t = TipoSistema(codigo);
    if (t == SIMB_VAR_ALFA || t == SIMB_VET_ALFA)
        return LeSistemaAlfa(estado->interp.contexto, codigo, indice, destino);
    destino[0] = '\0';
    return 0;
}

void SetaVarInteiro(EstadoFormula *estado, int codigo, int valor) {
    int i = Declarada(estado, codigo, SIMB_VAR_INTEIRO);
    if (i >= 0) estado->interp.vars_inteiro[static_cast<size_t>(i)] = valor;
}

void SetaVarValor(EstadoFormula *estado, int codigo, double valor) {
    if (codigo < kPrimeiroDeclarado) {
        if (estado->interp.contexto) GravaSistemaValor(estado->interp.contexto, codigo, valor);
        return;
    }
    int i = Declarada(estado, codigo, SIMB_VAR_VALOR);
    if (i >= 0) estado->interp.vars_valor[static_cast<size_t>(i)] = valor;
}

void SetaVarAlfa(EstadoFormula *estado, int codigo, const char *texto) {
    int i = Declarada(estado, codigo, SIMB_VAR_ALFA);
    if (i < 0) return;
    TextoAlfa &t = estado->interp.vars_alfa[static_cast<size_t>(i)];
    t.bytes = CopiaTextoAlfa(texto, static_cast<int>(std::strlen(texto)), t.t);
}
