// The grammar of the formula language as tables of rows (a head token or token class and
// up to six follow codes) and the expected-token set the compiler checks each token against.
#ifndef TRIVENA_FORMULA_GRAMATICA_H
#define TRIVENA_FORMULA_GRAMATICA_H

struct EstadoFormula;

// Token classes used in the tables.
enum ClasseToken {
    CLASSE_FIM_SUBEXPR = 800,  // no token; installing it ends a call or subscript sub-parse
    CLASSE_OPERANDO = 1000,    // integer and decimal constants, identifiers
    CLASSE_RELACIONAL = 1001,
    CLASSE_ARITMETICO = 1002,
    CLASSE_INICIO_COMANDO = 1003,  // SE SENAO FIMSE PARA FIMPARA, declarations, identifier
    CLASSE_DECLARACAO = 1004,      // INTEIRO VALOR ALFA
    CLASSE_ATRIBUICAO = 1005,
};

struct LinhaGramatica {
    int cabeca;
    int seguintes[6];
};

// Statement grammar (38 rows), ALFA grammar (6), subscript grammar (4), call grammar (8).
extern const LinhaGramatica kGramaticaComando[38];
extern const LinhaGramatica kGramaticaAlfa[6];
extern const LinhaGramatica kGramaticaIndice[4];
extern const LinhaGramatica kGramaticaChamada[8];
constexpr int kLinhasAlfa = 6;
constexpr int kLinhasIndice = 4;
constexpr int kLinhasChamada = 8;

// 1 when the token is the code itself or a member of the class.
int TokenDaClasse(int codigo, int token);
// Rebuilds the expected set from the follow codes (0 ends the list early).
void SetaTokensEsperados(EstadoFormula *estado, const int *seguintes, int qtd);
int TokenEsperado(const EstadoFormula *estado, int token);
// Installs the follows of the first row of primeira..ultima whose head matches the current
// token; the row installed, or -1 (the expected set unchanged).
int AvancaGramatica(EstadoFormula *estado, int primeira, int ultima, const LinhaGramatica *tabela);
// Installs the follows of one row.
void InstalaLinha(EstadoFormula *estado, const LinhaGramatica &linha);
// 1 when the token is among the row's follows.
int SegueNaLinha(const LinhaGramatica &linha, int token);
// The first row of primeira..ultima whose head matches the token, or -1.
int LinhaDoToken(int primeira, int ultima, const LinhaGramatica *tabela, int token);
// Per-statement counters for the current token: parentheses, brackets, PARA, DE and ATE
// (DE after ATE, or ATE before any DE, is error 9).
void ContaDelimitadores(EstadoFormula *estado);

#endif
