// The formula state: one compile of a formula text (symbol table with the declared variables,
// lexer, parser counters, error report, the five queues), and the base on which a
// calculation's interpreter is built. The 423 built-in symbols are not copied into a state:
// codes 0 to 422 resolve to the shared catalogue (simbolos.h), codes from 423 on to the rows
// of the variables the formula declares.
#ifndef TRIVENA_FORMULA_ESTADO_FORMULA_H
#define TRIVENA_FORMULA_ESTADO_FORMULA_H

#include "formula/aninhamento.h"
#include "formula/codigos_formula.h"
#include "formula/forma_compilada.h"

#include <bitset>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CamadaInterpretador;  // formula/interpretador/camada_interpretador.h

// A declared variable: the row of code 423 + its index.
struct SimboloDeclarado {
    std::string nome;
    int tipo = SIMB_LIVRE;  // TipoSimbolo (1, 2 or 3); SIMB_LIVRE for a free row
    int uso = 0;            // the formula's kind
};

struct EstadoFormula {
    EstadoFormula();
    ~EstadoFormula();
    EstadoFormula(const EstadoFormula &) = delete;
    EstadoFormula &operator=(const EstadoFormula &) = delete;

    // Current token.
    int token = TK_FIM;

    // Queues and their read cursors.
    FilasFormula filas;
    CursorFilas cursor;

    // Symbol table: rows from code 423 on (declared variables), with a name index that
    // keeps the first row of each name.
    std::vector<SimboloDeclarado> declarados;
    std::unordered_map<std::string, int> indice_declarados;
    int qtd_simbolos = kQtdSimbolosSistema;  // 423 plus the declared rows
    int maior_lista_args = 0;

    // Parser.
    int declarando = 0;          // 1 while the declaration pre-scan runs
    int chamou_geradora = 0;     // a generating function was called in this text
    int chamou_porultimo = 0;    // PORULTIMO was called in this text
    int fim_subexpr = 0;         // end of a call or subscript sub-parse reached
    int ult_ident = -1;          // symbol code of the last identifier looked up
    std::bitset<128> esperados;  // the expected-token set, by token code
    int saldo_par = 0, saldo_col = 0, nivel_chamada = 0, qtd_para = 0, qtd_de = 0, qtd_ate = 0;
    int nivel_verificacao = 0;         // call and subscript checks open (recursion guard)
    AninhamentoExpressao aninhamento;  // the statement's expression nesting (error 36)

    // Error report.
    std::string msg_erros;
    int tem_erro = 0;
    int linha_ult_erro = 0;
    int ult_erro = -1;
    std::string texto_ult_erro;

    // Lexer.
    std::string texto_token;        // text of the current token
    int num_ponto = 0;              // a decimal point was read in the current number
    int linha_fonte = 1;            // current source line, from 1
    std::string texto_fonte;        // copy of the formula text
    size_t pos_fonte = 0;           // index of the byte after the look-ahead
    unsigned char car_atual = ' ';  // the look-ahead character (0 at the end of the text)
    int em_alfa = 0;                // 1 inside a text constant
    int tipo_formula = 0;           // TipoFormula of the text compiled, or of the calculation

    // The result of the compile: "Fórmula OK!" or the report.
    std::string resultado;

    // The interpreter's layer (declared-variable stores, PARA frames, SE stack, argument
    // frames, the calculation context): created by CriaInterpretador with the deleter of its
    // own side, released by LiberaInterpretador or with the state; null in a state that only
    // compiles, which never sees the layer's definition.
    std::unique_ptr<CamadaInterpretador, void (*)(CamadaInterpretador *)> interp{nullptr, nullptr};
};

// Fills the compile layer for the text (may be NULL or empty) and the kind of formula:
// lexer at the start of the text, empty queues and report, no declared variable
// (qtd_simbolos 423). Returns estado.
EstadoFormula *InicializaFormula(EstadoFormula *estado, const char *texto, int tipo_formula);
// Releases what InicializaFormula and the compile filled: text copy, queues, report,
// declared rows.
void FinalizaFormula(EstadoFormula *estado);

// Writes a declared row at codigo (423 to 2047; the rows between become free) or, with
// codigo -1, appends it at qtd_simbolos. Returns the code, or -1 when the table is full or
// codigo is not a declared code.
int RegistraVariavel(EstadoFormula *estado, int uso, std::string_view nome, int codigo, int tipo);

// Symbol rows by code: the catalogue for 0..422, the declared rows from 423 on.
// A code outside the table, or a free row, has tipo SIMB_LIVRE, uso 0, name "" and no list.
int TipoSimb(const EstadoFormula *estado, int codigo);
int UsoSimb(const EstadoFormula *estado, int codigo);
const char *NomeSimb(const EstadoFormula *estado, int codigo);
// Zero-terminated argument list (functions, vectors); NULL for variables and free rows.
const int *ArgsSimb(const EstadoFormula *estado, int codigo);

// Code of a symbol by name: the catalogue first, then the declared rows in code order;
// -1 when none.
int BuscaSimbolo(const EstadoFormula *estado, std::string_view nome);

#endif
