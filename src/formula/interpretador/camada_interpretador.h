// The interpreter's layer of the formula state: the loop frames, the SE stack, the stores of
// the declared variables, the argument frames of built-in calls and the calculation context
// the formula reads and writes. Everything is sized when the interpreter is created (or when
// a formula with more variables is loaded), never while a formula runs.
#ifndef TRIVENA_FORMULA_CAMADA_INTERPRETADOR_H
#define TRIVENA_FORMULA_CAMADA_INTERPRETADOR_H

#include "formula/codigos_formula.h"
#include "formula/interpretador/programa_formula.h"

#include <vector>

struct ContextoCalculo;
struct EstadoFormula;

// One open PARA loop.
struct LacoPara {
    int ini_comando = 0;   // the PARA statement; the body starts right after it
    int var_controle = 0;  // symbol code of the control variable
    int var_fim = 0;       // symbol code of the end bound when it is a scalar variable, else 0
    int indice_fim = 0;    // subscript of the end bound when it is a vector element
    int valor_fim = 0;     // the end value
};

// A text of at most 100 characters in a fixed slot.
struct TextoAlfa {
    int bytes = 0;
    char t[kBytesAlfa + 1] = {};
};

// The argument frame of one built-in call. The arrays are indexed by argument position; an
// array whose type the function's list does not use has n_* 0 and is not read.
struct ArgumentosChamada {
    int qtd_args = 0;
    int n_inteiros = 0;
    int n_decimais = 0;
    int n_alfanums = 0;
    int arg_inteiros[kMaxArgsChamada] = {};
    double arg_decimais[kMaxArgsChamada] = {};
    char arg_alfanums[kMaxArgsChamada][kBytesAlfa + 1] = {};
};

struct CamadaInterpretador {
    EstadoFormula *estado = nullptr;  // the state that owns this layer
    ContextoCalculo *contexto = nullptr;
    const ProgramaFormula *programa = nullptr;  // the formula loaded (owned by its record)

    LacoPara lacos[kMaxNivelPara];
    int nivel_laco = -1;
    int nivel_se = 0;
    unsigned char cond_se[kMaxNivelSe] = {};

    // Declared variables, by code - 423; tipos_vars holds each one's TipoSimbolo (0 = free).
    std::vector<int> vars_inteiro;
    std::vector<double> vars_valor;
    std::vector<TextoAlfa> vars_alfa;
    std::vector<signed char> tipos_vars;

    std::vector<ArgumentosChamada> pilha_args;  // kMaxNivelChamada frames
    int nivel_args = -1;

    char texto_funcao[kBytesAlfa + 1] = {};  // the last ALFA built-in result
    int terminou = 0;                        // CANCELA or PORULTIMO ended the formula
};

#endif
