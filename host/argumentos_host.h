// What the host's commands share: reading their arguments (numbers, dates, competences) and
// the text files they name.
#ifndef TRIVENA_HOST_ARGUMENTOS_HOST_H
#define TRIVENA_HOST_ARGUMENTOS_HOST_H

#include <string>

// A whole int; false for NULL, empty, trailing text or out of range.
bool LeInteiro(const char *texto, int *valor);
bool LeNumeroDecimal(const char *texto, double *valor);
// 'YYYY-MM' into YYYYMM01; 'YYYY-MM-DD' into YYYYMMDD (a calendar date).
bool LeCompetencia(const char *texto, int *data);
bool LeData(const char *texto, int *data);
int UltimoDiaDoMes(int data);
// 'YYYY-MM-DD' of YYYYMMDD.
void FormataDataHost(int data, char (&txt)[11]);
// The employee filter of a run that selects one employee: "f.i_funcionarios = N".
std::string FiltroFuncionario(int funcionario);

// The whole content of a regular file that can be read; false, with *erro saying why (missing,
// a folder, no permission), otherwise.
bool LeArquivoTexto(const std::string &nome, std::string *texto, std::string *erro);

#endif
