// The formula interpreter: created with its calculation context, it runs a decoded formula
// (programa_formula.h) for the current employee and item, writing the results into the
// context. The entry points of the run side and the calls of the built-in functions.
#ifndef TRIVENA_FORMULA_INTERPRETADOR_H
#define TRIVENA_FORMULA_INTERPRETADOR_H

#include "formula/estado_formula.h"
#include "formula/interpretador/camada_interpretador.h"
#include "formula/interpretador/programa_formula.h"

struct ContextoCalculo;

// A value while an expression is evaluated: a number, or a text that carries its length (or a
// comparison's 1.0 / 0.0) as its numeric side.
struct Valor {
    double n = 0.0;
    int tipo = VALOR_NUMERO;  // TipoValor
    int bytes = 0;
    char t[kBytesAlfa + 1];
};

// Starts the formula state as an interpreter of contexto's run (tipo_formula: its TipoFormula):
// the compile layer empty, the stores of declared variables at 1024, 1024 and 96 entries, the
// 20 argument frames. Returns estado.
EstadoFormula *CriaInterpretador(EstadoFormula *estado, ContextoCalculo *contexto,
                                 int tipo_formula);
// Releases the interpreter's layer (stores and frames), then the compile layer.
void LiberaInterpretador(EstadoFormula *estado);

// Makes programa the formula the next ExecutaFormula runs (the program stays its owner's),
// growing the declared-variable stores to its variables.
void CarregaPrograma(EstadoFormula *estado, const ProgramaFormula *programa);
// Runs the loaded formula from its start: 1 when it ran to its end or was ended by CANCELA or
// PORULTIMO; 0 when the form was refused when decoded (its message goes to the last-error text
// and to a warning box, in silent mode too) or no formula is loaded.
int ExecutaFormula(EstadoFormula *estado);

// The evaluation and the readers and writers work on the interpreter's layer; each has a form
// that takes the formula state (a built-in, a test) beside the one the walk calls.
//
// Evaluates the expression whose root node is no (of the loaded program) in the mode; in
// MODO_CONDICAO returns its numeric side cut to an int, otherwise 1.
int AvaliaExpressao(CamadaInterpretador &in, int no, int modo, Valor *valor);
// The value of an operand node (variable, vector element, call or constant) as an int: numbers
// cut towards zero, texts by their leading number.
int AvaliaOperandoInteiro(CamadaInterpretador &in, int no);
// An INTEIRO operand node (constant, variable, vector element or call): a subscript or slot.
int AvaliaIndiceVetor(CamadaInterpretador &in, int no);

// Readers by symbol code: declared codes read their store when the code's type is the
// reader's, system codes read the context; anything else gives 0, 0.0 or an empty text.
// indice is the subscript of a vector (1 for scalars).
int RetornaVarInteiro(CamadaInterpretador &in, int codigo, int indice);
double RetornaVarValor(CamadaInterpretador &in, int codigo, int indice);
// Writes the text into destino (kBytesAlfa + 1 bytes); returns its bytes.
int RetornaVarAlfa(CamadaInterpretador &in, int codigo, int indice, char *destino);
// Writers: declared variables of the writer's type; SetaVarValor also the writable system
// results VLRREF, VLRCALC, VLROCOR and VALORCALC (non-finite or negative values become 0.0,
// others are rounded to 2 decimals, to 6 in occurrence runs). Other codes are ignored.
void SetaVarInteiro(CamadaInterpretador &in, int codigo, int valor);
void SetaVarValor(CamadaInterpretador &in, int codigo, double valor);
void SetaVarAlfa(CamadaInterpretador &in, int codigo, const char *texto);

inline int AvaliaExpressao(EstadoFormula *estado, int no, int modo, Valor *valor) {
    return AvaliaExpressao(*estado->interp, no, modo, valor);
}
inline int AvaliaOperandoInteiro(EstadoFormula *estado, int no) {
    return AvaliaOperandoInteiro(*estado->interp, no);
}
inline int AvaliaIndiceVetor(EstadoFormula *estado, int no) {
    return AvaliaIndiceVetor(*estado->interp, no);
}
inline int RetornaVarInteiro(EstadoFormula *estado, int codigo, int indice) {
    return RetornaVarInteiro(*estado->interp, codigo, indice);
}
inline double RetornaVarValor(EstadoFormula *estado, int codigo, int indice) {
    return RetornaVarValor(*estado->interp, codigo, indice);
}
inline int RetornaVarAlfa(EstadoFormula *estado, int codigo, int indice, char *destino) {
    return RetornaVarAlfa(*estado->interp, codigo, indice, destino);
}
inline void SetaVarInteiro(EstadoFormula *estado, int codigo, int valor) {
    SetaVarInteiro(*estado->interp, codigo, valor);
}
inline void SetaVarValor(EstadoFormula *estado, int codigo, double valor) {
    SetaVarValor(*estado->interp, codigo, valor);
}
inline void SetaVarAlfa(EstadoFormula *estado, int codigo, const char *texto) {
    SetaVarAlfa(*estado->interp, codigo, texto);
}

// Argument frames of built-in calls: CarregaArgumentos pushes a frame for the call and fills
// it from the call's arguments (nested calls run meanwhile); LiberaArgumentos pops it.
ArgumentosChamada &CarregaArgumentos(EstadoFormula *estado, const ChamadaDecodificada &chamada);
void LiberaArgumentos(EstadoFormula *estado);

// A call of a built-in function with the conventions every built-in shares: the frame pushed
// and filled, the result preset to 0, 0.0 or the empty text, the call's resolved evaluator
// run when it has one, the frame popped on every way out. The text of ExecutaFuncaoAlfa has at
// most 100 characters and stays valid until the next call.
int ExecutaFuncaoInteiro(EstadoFormula *estado, const ChamadaDecodificada &chamada);
double ExecutaFuncaoValor(EstadoFormula *estado, const ChamadaDecodificada &chamada);
const char *ExecutaFuncaoAlfa(EstadoFormula *estado, const ChamadaDecodificada &chamada);

// The result of an ALFA function that ended normally: its text, or " " when it is empty.
const char *ResultadoAlfa(EstadoFormula *estado, const char *texto);

// The frame of one evaluator call: pushed and filled when built, popped on every way out.
class QuadroArgumentos {
public:
    QuadroArgumentos(EstadoFormula *estado, const ChamadaDecodificada &chamada)
        : estado_(estado), args_(CarregaArgumentos(estado, chamada)) {}
    ~QuadroArgumentos() { LiberaArgumentos(estado_); }
    QuadroArgumentos(const QuadroArgumentos &) = delete;
    QuadroArgumentos &operator=(const QuadroArgumentos &) = delete;
    const ArgumentosChamada &args() const { return args_; }

private:
    EstadoFormula *estado_;
    const ArgumentosChamada &args_;
};

#endif
