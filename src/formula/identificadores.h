// Classification of identifiers for the lexer: reserved words, symbols with the checks of
// their use, and the pre-scan that registers declared variables before their statement is
// parsed.
#ifndef TRIVENA_FORMULA_IDENTIFICADORES_H
#define TRIVENA_FORMULA_IDENTIFICADORES_H

#include <string>

struct EstadoFormula;

// The token of an identifier: a reserved word's (1..12; for INTEIRO, VALOR and ALFA after
// the declaration pre-scan), TK_IDENT with ult_ident set for a symbol, TK_DESCONHECIDO with
// error 7 otherwise. A symbol the formula's kind may not use is error 27; PROVENTO or
// DESCONTO before any call of PORULTIMO is error 28.
int BuscaIdentificador(EstadoFormula *estado, const std::string &texto);

#endif
