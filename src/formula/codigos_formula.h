// Code sets of the formula language: symbol kinds and uses, argument kinds of built-in
// functions, token codes, and the fixed sizes of the compiled form. The numeric values are
// stored in compiled formulas in the database and must never change.
#ifndef TRIVENA_FORMULA_CODIGOS_FORMULA_H
#define TRIVENA_FORMULA_CODIGOS_FORMULA_H

// Kind of a symbol (tipo_simb).
enum TipoSimbolo {
    SIMB_LIVRE = -1,       // free row
    SIMB_VAR_INTEIRO = 1,  // INTEIRO variable (system or declared)
    SIMB_VAR_VALOR = 2,    // VALOR variable
    SIMB_VAR_ALFA = 3,     // ALFA variable
    SIMB_VET_INTEIRO = 4,  // INTEIRO vector (one subscript)
    SIMB_VET_VALOR = 5,
    SIMB_VET_ALFA = 6,
    SIMB_FUNCAO_INTEIRO = 7,  // function returning an integer
    SIMB_FUNCAO_VALOR = 8,    // function returning a decimal
    SIMB_FUNCAO_ALFA = 9,     // function returning a text
};

// Kinds of formula allowed to use a symbol (uso_simb); a plain code, not a bit mask.
enum UsoSimbolo {
    USO_EVENTO = 1,
    USO_ALTSAL = 2,
    USO_EVENTO_ALTSAL = 3,
    USO_OCORR = 4,
    USO_EVENTO_OCORR = 5,
    USO_TODAS = 6,
};

// Argument kinds of a built-in function; + ARG_OPCIONAL makes a position optional,
// + ARG_REPETIDO a repeating tail (always last).
enum TipoArgumento {
    ARG_INTEIRO_CONST = 1,  // an integer constant only
    ARG_INTEIRO = 2,        // integer constant or INTEIRO variable, vector element, function
    ARG_VALOR_CONST = 3,    // integer or decimal constant
    ARG_VALOR = 4,          // any operand but a text constant or an ALFA one
    ARG_ALFA_CONST = 5,     // any constant
    ARG_ALFA = 6,           // any operand
    ARG_OPCIONAL = 6,
    ARG_REPETIDO = 12,
};

// The base kind (ARG_INTEIRO_CONST .. ARG_ALFA) of an argument code.
constexpr int BaseArgumento(int codigo) {
    return codigo > ARG_REPETIDO   ? codigo - ARG_REPETIDO
           : codigo > ARG_OPCIONAL ? codigo - ARG_OPCIONAL
                                   : codigo;
}

// Token codes (token; the items of the stored token queue).
enum TipoToken {
    TK_FIM_FILA = -2,      // end of the token queue (run time)
    TK_DESCONHECIDO = -1,  // identifier that is neither a reserved word nor a symbol
    TK_FIM = 0,            // end of the text (never queued)
    TK_SE = 1,
    TK_SENAO = 2,
    TK_FIMSE = 3,
    TK_E = 4,
    TK_OU = 5,
    TK_PARA = 6,
    TK_DE = 7,
    TK_ATE = 8,
    TK_FIMPARA = 9,
    TK_INTEIRO = 10,
    TK_VALOR = 11,
    TK_ALFA = 12,
    TK_ABRE_PAR = 63,
    TK_FECHA_PAR = 64,
    TK_MAIS = 65,
    TK_MENOS = 66,
    TK_MULT = 67,
    TK_DIV = 68,
    TK_IGUAL = 69,
    TK_MENOR = 70,
    TK_MENOR_IGUAL = 71,
    TK_DIFERENTE = 72,
    TK_MAIOR = 73,
    TK_MAIOR_IGUAL = 74,
    TK_ABRE_COL = 75,
    TK_FECHA_COL = 76,
    TK_ATRIB = 77,
    TK_PONTO_VIRG = 78,
    TK_VIRGULA = 79,
    TK_POT = 80,
    TK_RESTO = 81,
    TK_IDENT = 84,          // its symbol code goes to the symbol-code queue
    TK_CONST_INTEIRO = 85,  // integer queue
    TK_CONST_VALOR = 86,    // decimal queue
    TK_CONST_ALFA = 87,     // text queue
    TK_MAIS_ATRIB = 88,
    TK_MENOS_ATRIB = 89,
    TK_MULT_ATRIB = 90,
    TK_DIV_ATRIB = 91,
    TK_POT_ATRIB = 92,
    TK_RESTO_ATRIB = 93,
    TK_INCR = 94,
    TK_DECR = 95,
};

// Kinds of formula (TipoFormula): the uso a symbol must accept.
constexpr int kTipoFormulaEvento = 1;
constexpr int kTipoFormulaAltSal = 2;
constexpr int kTipoFormulaOcorr = 4;

constexpr int kQtdSimbolosSistema = 423;  // built-in keywords: codes 0 to 422
constexpr int kPrimeiroDeclarado = 423;   // declared variables take codes from here on
constexpr int kTamTabelaSimbolos = 2048;  // rows of the symbol table
constexpr int kMaxArgsLista = 9;          // argument codes kept per function
constexpr int kMaxCaracteresAlfa = 100;   // characters of a text constant or ALFA value
constexpr int kMaxCaracteresToken = 255;  // characters of an identifier or number
constexpr int kMaxArgsChamada = 20;       // argument positions of a call frame
constexpr int kMaxNivelChamada = 20;      // calls nested inside calls
constexpr int kMaxNivelPara = 20;         // PARA loops open at once
constexpr int kMaxNivelSe = 255;          // SE conditions open at once
constexpr int kMaxNivelExpressao = 255;   // parentheses, chained powers and vector subscripts
                                          // open at once inside an expression

#endif
