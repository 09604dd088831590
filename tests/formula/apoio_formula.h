// Helpers of the formula tests: a compile through the exports with everything it hands back,
// and the lexer's tokens of a text.
#ifndef TRIVENA_TESTS_FORMULA_APOIO_FORMULA_H
#define TRIVENA_TESTS_FORMULA_APOIO_FORMULA_H

#include <ostream>
#include <string>
#include <vector>

struct Compilado {
    std::string resultado;
    std::string filas[5];   // FILA_TOKENS .. FILA_VARIAVEIS
    std::string listas[4];  // BASES_COMPOE .. OCOR_USADAS
};

// Compilar, then RetornaFila 1..5 and TokenOccurs 1..4, then Finalizar.
Compilado Compila(const std::string &texto, int tipo = 1);

// "Fórmula OK!" followed by nothing, for readability of expectations.
extern const char kOk[];

// The report entry of an error message on a line.
std::string Entrada(const std::string &mensagem, int linha);

struct TokenLido {
    int token;
    std::string texto;
    bool operator==(const TokenLido &o) const { return token == o.token && texto == o.texto; }
};

inline void PrintTo(const TokenLido &t, std::ostream *os) {
    *os << t.token << " '" << t.texto << "'";
}

// The tokens the lexer reads from the text up to TK_FIM, and the report it left.
std::vector<TokenLido> LeTokens(const std::string &texto, std::string *relatorio = nullptr,
                                int tipo = 1);

#endif
