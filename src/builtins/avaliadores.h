// The three evaluators of the built-in functions, one per result type, and the conventions
// they share. The interpreter calls the evaluator of a function's TipoSimbolo with the decoded
// call; the evaluator fills the call's argument frame (QuadroArgumentos, popped on every way
// out), presets its result to 0, 0.0 or the empty text, selects the function by its symbol
// code and computes. A function reads argument i at index i of the frame's array of its kind:
// arg_inteiros for INTEIRO kinds, arg_decimais for VALOR kinds, arg_alfanums for ALFA kinds;
// an optional argument not given reads 0, 0.0 or the empty text.
#ifndef TRIVENA_BUILTINS_AVALIADORES_H
#define TRIVENA_BUILTINS_AVALIADORES_H

#include "formula/interpretador/interpretador.h"

struct ContextoCalculo;

int ExecutaFuncaoInteiro(EstadoFormula *estado, const ChamadaDecodificada &chamada);
double ExecutaFuncaoValor(EstadoFormula *estado, const ChamadaDecodificada &chamada);
// A text of at most 100 characters, valid until the next evaluator call.
const char *ExecutaFuncaoAlfa(EstadoFormula *estado, const ChamadaDecodificada &chamada);

// The run's keys an evaluator copies from the context on entry.
struct ChavesExecucao {
    int entidade = 0;
    const char *cptProc = "";  // competence "YYYY-MM-DD"
    int tipoProc = 0;
    int codProc = 0;
    int codFunc = 0;  // i_funcionarios of the current employee
};
ChavesExecucao ChavesDe(const ContextoCalculo *ctx);

// A date argument below 10,000,000 is a competence YYYYMM: as the start of a range (or a
// competence) it becomes YYYYMM01, as the end of a range the month's last day.
int AmpliaDataInicio(int data);
int AmpliaDataFim(int data);

// The result of an ALFA function that ended normally: its text, or " " when it is empty.
const char *ResultadoAlfa(EstadoFormula *estado, const char *texto);

// 1 when the function's computation is not built yet (the table of funcoes_pendentes.cpp).
int FuncaoPendente(int codigo);
int QtdFuncoesPendentes();

#endif
