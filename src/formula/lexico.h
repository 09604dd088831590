// The lexer: turns the formula text held in the state into tokens, one at a time, with the
// text of each in texto_token. Letters are folded to upper case outside text constants;
// blanks and comments are skipped; lines are counted for the error report.
#ifndef TRIVENA_FORMULA_LEXICO_H
#define TRIVENA_FORMULA_LEXICO_H

struct EstadoFormula;

// Appends the look-ahead to texto_token, reads the next character into car_atual (0 at the
// end of the text), counts a line feed and folds a-z unless inside a text constant.
unsigned char LeCaracter(EstadoFormula *estado);
// Reads the next token into token and texto_token. Identifiers are classified by
// BuscaIdentificador (a reserved word, a symbol with its code in ult_ident, or unknown),
// except during the declaration pre-scan, which gets TK_IDENT without lookup.
void LeToken(EstadoFormula *estado);

#endif
