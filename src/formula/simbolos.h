// The keyword catalogue: the 423 built-in symbols at their fixed codes and the 12 reserved
// words. The catalogue is one immutable table shared by every formula state; names are
// found through a hash index built once per process.
#ifndef TRIVENA_FORMULA_SIMBOLOS_H
#define TRIVENA_FORMULA_SIMBOLOS_H

#include "formula/codigos_formula.h"
#include "formula/codigos_simbolos.h"

#include <cstddef>
#include <string_view>

// One row of the symbol table. For a function, args holds its TipoArgumento codes ending
// with 0 (a function without arguments has {0}); for a vector, {index code, 0} (1: the
// subscript must be an integer constant; 2: an integer constant or INTEIRO operand); for a
// variable, nothing (all 0).
struct Simbolo {
    const char *nome;
    int tipo;  // TipoSimbolo
    int uso;   // UsoSimbolo
    int args[kMaxArgsLista + 1];
};

// The catalogue, indexed by code 0 to 422.
const Simbolo *CatalogoSimbolos();
const Simbolo &SimboloSistema(int codigo);  // codigo in 0..422

// Code of a built-in symbol by its (upper-case) name; -1 when none has it.
int BuscaSimboloSistema(std::string_view nome);
// Token (TK_SE..TK_ALFA) of a reserved word; 0 when the text is not one.
int BuscaPalavraReservada(std::string_view nome);
// The reserved word of a token 1..12.
const char *PalavraReservada(int token);

// 1 when a symbol of this uso may be used in a formula of this kind: kind 1 accepts uso 1,
// 3, 5, 6; kind 2 accepts 2, 3, 6; kind 4 accepts 4, 5, 6; any other kind accepts all.
int UsoAceito(int uso, int tipo_formula);

// Length of the longest function argument list of the catalogue, terminator included.
int MaiorListaArgs();

inline bool EhFuncao(int tipo) {
    return tipo >= SIMB_FUNCAO_INTEIRO && tipo <= SIMB_FUNCAO_ALFA;
}
inline bool EhVetor(int tipo) {
    return tipo >= SIMB_VET_INTEIRO && tipo <= SIMB_VET_ALFA;
}
inline bool EhVariavel(int tipo) {
    return tipo >= SIMB_VAR_INTEIRO && tipo <= SIMB_VAR_ALFA;
}
// The type of the value a symbol of this kind gives: SIMB_VAR_INTEIRO, _VALOR or _ALFA for a
// variable, a vector element or a function result alike.
inline int TipoDoValor(int tipo) {
    return (tipo - SIMB_VAR_INTEIRO) % 3 + SIMB_VAR_INTEIRO;
}

#endif
