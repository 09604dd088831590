// The built-in functions as the interpreter sees them: one evaluator type per result type, the
// evaluator a keyword resolves to, and the lookup by symbol code. The lookup is defined by the
// built-ins' joined table (builtins/tabela_funcoes.cpp), linked in with the library; the
// interpreter knows nothing else of the built-ins.
//
// An evaluator receives the run's context, the formula state and the call's frame, already
// filled (argument i at index i of arg_inteiros, arg_decimais or arg_alfanums by its kind; an
// optional argument not given reads 0, 0.0 or the empty text), and returns its result. The
// frame is popped by the caller on every way out.
#ifndef TRIVENA_FORMULA_FUNCOES_EMBUTIDAS_H
#define TRIVENA_FORMULA_FUNCOES_EMBUTIDAS_H

struct ArgumentosChamada;
struct ContextoCalculo;
struct EstadoFormula;

using FuncaoInteiro = int (*)(ContextoCalculo *ctx, EstadoFormula *estado,
                              const ArgumentosChamada &a);
using FuncaoValor = double (*)(ContextoCalculo *ctx, EstadoFormula *estado,
                               const ArgumentosChamada &a);
// The text of a normal end (an empty one becomes " "), which must outlive the call: a
// literal, a slot of the frame or a buffer of the context; nullptr for an early refusal, which
// gives the empty text.
using FuncaoAlfa = const char *(*)(ContextoCalculo *ctx, EstadoFormula *estado,
                                   const ArgumentosChamada &a);

// The evaluator of one keyword: the one pointer of its result type; all null when the keyword
// has no entry (it computes nothing and returns 0, 0.0 or the empty text).
struct Avaliador {
    FuncaoInteiro inteiro = nullptr;
    FuncaoValor valor = nullptr;
    FuncaoAlfa alfa = nullptr;

    constexpr Avaliador() = default;
    constexpr Avaliador(FuncaoInteiro f) : inteiro(f) {}  // NOLINT: a table row converts
    constexpr Avaliador(FuncaoValor f) : valor(f) {}      // NOLINT
    constexpr Avaliador(FuncaoAlfa f) : alfa(f) {}        // NOLINT
    bool Vazio() const { return !inteiro && !valor && !alfa; }
};

// One row of a family's table: {COD_ARREDONDA, Arredonda}.
struct EntradaFuncao {
    int codigo;  // CodigoSimbolo of the keyword
    Avaliador avaliador;
};

// The evaluator registered for the code; empty for a code without an entry or outside the
// catalogue.
Avaliador BuscaAvaliador(int codigo);

#endif
