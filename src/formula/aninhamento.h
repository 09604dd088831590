// The nesting of an expression as the compile sees it, token by token: the parentheses of
// expressions, the vector subscripts and the chained powers open at once. Decoding and
// evaluating a formula recurse through these (and through nothing else), so the compile
// refuses an expression nested deeper than kMaxNivelExpressao with error 36.
#ifndef TRIVENA_FORMULA_ANINHAMENTO_H
#define TRIVENA_FORMULA_ANINHAMENTO_H

#include <vector>

struct EstadoFormula;

// What is open at the current token of a statement.
struct AninhamentoExpressao {
    std::vector<char> aberturas;    // per open "(" or "[": 'E' expression, 'C' call, 'V' vector
                                    // subscript, 'S' brackets a call's operand carries
    std::vector<int> potencias{0};  // per open expression level, the statement's first: "^"
                                    // chained so far
    int nivel = 0;                  // expression parentheses + vector subscripts + powers
    int anterior = 0;               // the token queued before, and its symbol's kind
    int tipo_anterior = 0;
    int relatado = 0;  // error 36 reported for this statement
};

// Updates the nesting with the token just queued (the state's current token); reports error
// 36 once per statement when it goes beyond the limit; a ";" starts afresh.
void AcompanhaAninhamento(EstadoFormula *estado);

#endif
