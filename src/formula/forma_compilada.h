// The compiled form of a formula: the token stream of its text split into five parallel
// queues (token codes and the four operand kinds), their stored texts, the reader of the
// stored texts and the read cursors.
//
// The k-th TK_CONST_INTEIRO of the token queue owns the k-th item of the integer queue, and
// likewise TK_CONST_VALOR / decimals, TK_CONST_ALFA / texts and TK_IDENT / symbol codes;
// operands are matched to tokens by order alone.
//
// Stored texts (fila 1 to 5):
//   1 FILA_TOKENS     "%d" items, one blank between them
//   2 FILA_INTEIROS   "%d" items, one blank between them
//   3 FILA_DECIMAIS   "%018.8lf" items (C locale), one blank between them
//   4 FILA_ALFANUMS   each text followed by a TAB, then "#" after the last TAB
//   5 FILA_VARIAVEIS  "%d" items, one blank between them
// An empty queue is the empty text (also for fila 4).
#ifndef TRIVENA_FORMULA_FORMA_COMPILADA_H
#define TRIVENA_FORMULA_FORMA_COMPILADA_H

#include <string>
#include <vector>

struct EstadoFormula;

// The five queues. A run loads each stored formula once into one of these and reuses it
// for every employee.
struct FilasFormula {
    std::vector<int> tokens;            // TipoToken codes
    std::vector<int> inteiros;          // values of the TK_CONST_INTEIRO tokens
    std::vector<double> decimais;       // values of the TK_CONST_VALOR tokens
    std::vector<std::string> alfanums;  // texts of the TK_CONST_ALFA tokens (UTF-8)
    std::vector<int> variaveis;         // symbol codes of the TK_IDENT tokens
};

enum FilaFormula {
    FILA_TOKENS = 1,
    FILA_INTEIROS = 2,
    FILA_DECIMAIS = 3,
    FILA_ALFANUMS = 4,
    FILA_VARIAVEIS = 5,
};

// Read positions in the five queues.
struct CursorFilas {
    int pos_tokens = 0;
    int pos_inteiros = 0;
    int pos_decimais = 0;
    int pos_alfanums = 0;
    int pos_variaveis = 0;
};

void LimpaFilas(FilasFormula *filas);

// Stored text of queue fila (1 to 5); the empty text for any other value.
std::string EscreveFilaTexto(const FilasFormula &filas, int fila);
// The same for the queues of a formula state (body of the export RetornaFila).
std::string RetornaFilaTexto(const EstadoFormula *estado, int fila);
// One decimal in the stored form: "%018.8lf" in the C locale.
std::string FormataDecimalFila(double valor);

// Empties the queues and refills them from the five stored texts (any may be NULL or
// empty). Items are separated by single blanks (the text queue by single TABs); two
// separators in a row make an empty item, which reads as 0 (an empty text in the text
// queue). Numbers are read in the C locale; an item that is not a number, or a number out of
// the 32-bit range or not finite, reads as 0. The texts are parsed whole: nothing is cut.
// A text queue still carrying its closing "#" yields one extra item "#" after the real ones.
// Returns 1.
int CarregaFilas(FilasFormula *filas, const char *tokens, const char *inteiros,
                 const char *decimais, const char *alfanums, const char *variaveis);
// The same into the queues of a formula state; also sets the read cursors to 0.
int CarregaFilas(EstadoFormula *estado, const char *tokens, const char *inteiros,
                 const char *decimais, const char *alfanums, const char *variaveis);

// Sets the five read cursors of the state to 0.
void ReiniciaLeitura(EstadoFormula *estado);

// Next token of the state's queues: TK_FIM_FILA (also set as the state's token) at the end
// of the token queue; otherwise the token, with its operand taken from the matching queue
// into the matching out argument (any out argument may be NULL). An operand queue that is
// already exhausted (a damaged form) yields 0, 0.0, an empty text or -1 and is not advanced.
int ProximoToken(EstadoFormula *estado, int *inteiro, double *decimal, std::string *texto,
                 int *simbolo);

// Appends the state's current token to its queues with its operand (every token but
// TK_FIM). Integer constants out of the 32-bit range and decimal constants that the stored
// form cannot hold exactly are reported as compile errors.
void GravaToken(EstadoFormula *estado);

#endif
