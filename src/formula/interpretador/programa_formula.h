// The decoded form of a compiled formula: its statements with the jump targets of SE, SENAO,
// FIMSE, PARA and FIMPARA worked out, its expressions as trees of nodes with every operand
// resolved (constants by value, variables and vectors by symbol code and kind, calls with the
// slot each argument fills). A run decodes each stored formula once and the interpreter walks
// the result for every employee: nothing is parsed, looked up by name or allocated then.
//
// Decoding follows the reading order of the token walk exactly (which token ends each
// expression, argument and statement), so the decoded form means what the token queue means.
// A form the walk would read past its queues or its frames (an operand queue shorter than its
// tokens, a code outside the symbol table, a statement that does not end at its ";", a FIMSE,
// SENAO or FIMPARA that closes nothing, deeper nesting than the frames hold) is refused here.
#ifndef TRIVENA_FORMULA_PROGRAMA_FORMULA_H
#define TRIVENA_FORMULA_PROGRAMA_FORMULA_H

#include "formula/codigos_formula.h"
#include "formula/forma_compilada.h"
#include "formula/interpretador/funcoes_embutidas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Bytes of a text value: 100 characters of UTF-8 at most.
constexpr int kBytesAlfa = 4 * kMaxCaracteresAlfa;

// Evaluation modes of an expression: what its value becomes (and, in the decoded form, which
// of its subtrees evaluate on doubles alone).
enum ModoAvaliacao { MODO_NUMERICO = 1, MODO_TEXTO = 2, MODO_CONDICAO = -1 };

// The kind of a value while an expression is evaluated.
enum TipoValor { VALOR_NUMERO = 1, VALOR_TEXTO = 2 };

enum TipoNo : uint8_t {
    NO_CONSTANTE,     // numeric constant: num
    NO_TEXTO,         // text constant: indice into textos
    NO_DECL_INTEIRO,  // declared variable: indice = code - 423
    NO_DECL_VALOR,
    NO_DECL_ALFA,
    NO_SIS_INTEIRO,  // system variable: codigo
    NO_SIS_VALOR,
    NO_SIS_ALFA,
    NO_VET_INTEIRO,  // system vector: codigo, a = the subscript node
    NO_VET_VALOR,
    NO_VET_ALFA,
    NO_FUNCAO_INTEIRO,  // call: indice into chamadas
    NO_FUNCAO_VALOR,
    NO_FUNCAO_ALFA,
    NO_BINARIO,   // op (a TipoToken), a and b
    NO_NEGATIVO,  // a
    NO_CADEIA,    // three or more operands of one level's operators, left to right: a is the
                  // first, indice the first of its codigo links in elos
};

struct NoExpressao {
    uint8_t tipo = NO_CONSTANTE;
    uint8_t op = 0;
    uint8_t numerico = 0;  // the subtree reads no text and its mode makes no text: pure doubles
    int a = -1, b = -1;
    int codigo = 0;  // symbol code (variables, vectors, calls)
    int indice = 0;  // declared-store index, text index or call index
    double num = 0.0;
};

// One link of a chain: the operator and the operand it applies to what the chain holds.
struct ElosCadeia {
    uint8_t op = 0;
    int no = -1;
};

// What an argument puts in its slot, decided by the argument kind of its position and the
// operand written there.
enum AcaoArgumento : uint8_t {
    ARG_NADA,           // the slot keeps its 0, 0.0 or empty text
    ARG_INTEIRO_FIXO,   // arg_inteiros[p] := inteiro
    ARG_INTEIRO_NO,     // arg_inteiros[p] := the INTEIRO operand no
    ARG_DECIMAL_FIXO,   // arg_decimais[p] := num
    ARG_DECIMAL_NO,     // arg_decimais[p] := the INTEIRO or VALOR operand no
    ARG_TEXTO_FIXO,     // arg_alfanums[p] := textos[texto]
    ARG_TEXTO_INTEIRO,  // arg_alfanums[p] := "%ld" of the INTEIRO operand no
    ARG_TEXTO_VALOR,    // arg_alfanums[p] := "%18.8lf" of the VALOR operand no
    ARG_TEXTO_ALFA,     // arg_alfanums[p] := the ALFA operand no
};

struct ArgumentoDecodificado {
    uint8_t acao = ARG_NADA;
    int no = -1;
    int inteiro = 0;
    int texto = -1;
    double num = 0.0;
};

// One call of a built-in function.
struct ChamadaDecodificada {
    int codigo = 0;    // symbol code of the function
    int tipo = 0;      // SIMB_FUNCAO_INTEIRO, _VALOR or _ALFA
    int qtd_args = 0;  // positions of the frame: fixed codes, or 20 with a repeating tail
    uint8_t usa_inteiros = 0, usa_decimais = 0, usa_alfanums = 0;  // arrays the list types
    int primeiro_arg = 0;                                          // first entry in argumentos
    int qtd_operandos = 0;                                         // arguments written in the call
    Avaliador avaliador;  // resolved once when decoded; empty when the keyword has no entry
};

enum TipoComando : uint8_t {
    CMD_SE,     // a: condition; salto: its first SENAO or its FIMSE
    CMD_SENAO,  // salto: the next SENAO or the FIMSE of the same SE
    CMD_FIMSE,
    CMD_PARA,     // a: control (declared index, -1 when not an INTEIRO: the loop never
                  // runs); b: start operand; c: end operand; op: 1 = the end is a scalar
                  // variable read again before every round; salto: after its FIMPARA
    CMD_FIMPARA,  // salto: its PARA
    CMD_DECLARA,  // a: first entry in declaracoes; b: how many
    CMD_CANCELA,
    CMD_PORULTIMO,     // a: the call (an ordinary call in the second pass)
    CMD_CHAMADA,       // a: the function node
    CMD_INCREMENTA,    // codigo: target; op: 1 = ++, -1 = --
    CMD_ATRIBUI,       // codigo: target; op: the assignment token; a: expression (numeric mode)
    CMD_ATRIBUI_ALFA,  // codigo: target; a: expression (text mode)
};

struct ComandoDecodificado {
    uint8_t tipo = CMD_SE;
    int8_t op = 0;
    int a = -1, b = -1, c = -1;
    int codigo = 0;
    int tipo_alvo = 0;  // TipoSimbolo of the target (assignments, increments)
    int salto = 0;
};

// One name of a declaration statement.
struct ItemDeclaracao {
    int indice = 0;      // code - 423
    int tipo = 0;        // SIMB_VAR_INTEIRO, _VALOR or _ALFA
    int expressao = -1;  // initialiser, -1 when none
};

struct ProgramaFormula {
    std::string erro;  // why the form was refused; empty when it runs
    std::vector<ComandoDecodificado> comandos;
    std::vector<NoExpressao> nos;
    std::vector<ElosCadeia> elos;  // the links of the chains, each chain's together
    std::vector<ChamadaDecodificada> chamadas;
    std::vector<ArgumentoDecodificado> argumentos;
    std::vector<ItemDeclaracao> declaracoes;
    std::vector<std::string> textos;         // text constants and constant argument texts
    std::vector<ItemDeclaracao> declarados;  // every declared variable once (its first type),
                                             // zeroed when the formula starts
    int maior_indice[4] = {-1, -1, -1, -1};  // highest declared index by type (1..3)
};

// The decoded form of the queues; never null. When the form is refused the program has no
// statement and erro says why, naming origem ("do evento 12") when it is given; a declared code
// below 423 gives the recompile message.
std::shared_ptr<const ProgramaFormula> DecodificaFormula(const FilasFormula &filas,
                                                         const char *origem = nullptr);

// The message of a form compiled against another keyword numbering.
extern const char kMsgRecompilar[];

#endif
