// The compile error report: the numbered messages and the entries added under the
// throttle that keeps one report line per source line.
#ifndef TRIVENA_FORMULA_ERROS_FORMULA_H
#define TRIVENA_FORMULA_ERROS_FORMULA_H

#include <string_view>

struct EstadoFormula;

// Message numbers 0 to 28 are the language's own; from 29 on, the limits that keep a
// compiled form within what can be stored and run.
enum ErroFormula {
    ERRO_CARACTER_INVALIDO = 0,
    ERRO_FECHA_PAR = 1,
    ERRO_ABRE_PAR = 2,
    ERRO_SIMBOLO_INESPERADO = 3,
    ERRO_FIMSE_ESPERADO = 4,
    ERRO_FIMSE_INESPERADO = 5,
    ERRO_SENAO_INESPERADO = 6,
    ERRO_NAO_DECLARADA = 7,
    ERRO_FUNCAO_AQUI = 8,
    ERRO_ESTRUTURA_PARA = 9,
    ERRO_JA_DECLARADA = 10,
    ERRO_NOME_INVALIDO = 11,
    ERRO_RESERVADA_SISTEMA = 12,
    ERRO_ATRIBUICAO = 13,
    ERRO_FECHA_COL = 14,
    ERRO_ABRE_COL = 15,
    ERRO_ARGUMENTO = 16,
    ERRO_QTD_ARGUMENTOS = 17,
    ERRO_INDICE = 18,
    ERRO_FIM_COMENTARIO = 19,
    ERRO_CONTROLE_PARA = 20,
    ERRO_FIM_ALFA = 21,
    ERRO_ALFA_VAZIA = 22,
    ERRO_ALFA_LONGA = 23,
    ERRO_NIVEL_CHAMADAS = 24,
    ERRO_PARAMETROS = 25,
    ERRO_CANCELA = 26,
    ERRO_USO = 27,
    ERRO_PORULTIMO = 28,
    ERRO_TOKEN_LONGO = 29,
    ERRO_INTEIRO_LIMITE = 30,
    ERRO_DECIMAL_LIMITE = 31,
    ERRO_DECLARADAS_LIMITE = 32,
    ERRO_NIVEL_PARA = 33,
    ERRO_NIVEL_SE = 34,
    ERRO_TAB_ALFA = 35,
    ERRO_NIVEL_EXPRESSAO = 36,
};

constexpr int kQtdMensagensErro = 37;

// The message of a number ("%s" and, for 16, "%d" unformatted); "" for an unknown number.
const char *MensagemErro(int numero);

// Formats message numero with texto (and, for 16, argumento as the argument number) and
// adds "<message> - Linha núm.: %06d" to the report unless the throttle suppresses it: on
// the line of the last entry only errors 16, 17 and 18 are added, and only when their number
// or text differs from the last entry's; on another line every error is added but an error
// 23 right after an error 23. Entries are joined by CR LF.
void GeraMsgErro(EstadoFormula *estado, int numero, std::string_view texto, int argumento = 0);

#endif
