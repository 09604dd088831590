// Text helpers over zero-terminated texts, and the decimal forms of numbers written and read
// independently of the process locale.
#ifndef TRIVENA_COMMON_TEXTOS_H
#define TRIVENA_COMMON_TEXTOS_H

#include <string>

std::string ConverteCharStr(char c);
void RetiraBrancosDireita(char *texto);
void RetiraBrancosDireita(std::string *texto);
// 1-based position of the first sub starting at or after inicio (0 counts as 1); 0 if none.
int PosicaoStr(const char *texto, const char *sub, int inicio);
// tam characters from 1-based position inicio (tam <= 0: to the end), never past the end.
std::string SubStr(const char *texto, int inicio, int tam);
// texto with its tam characters at pos replaced by novo; texto unchanged when pos is 0, novo
// is empty or strlen(texto) + strlen(novo) exceeds limite.
std::string SubstituiStr(const char *texto, int pos, int tam, const char *novo, unsigned limite);

// printf-style "%.*f" in the C locale, whatever the process locale.
std::string FormataDecimal(double valor, int casas);
// Reads a decimal written with a point; 0 when the text is not a number.
int LeDecimal(const char *texto, double *valor);

#endif
