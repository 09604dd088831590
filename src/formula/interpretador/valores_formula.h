// The value conversions of the formula language: numbers written as texts ("%ld" for a whole
// number, "%18.8lf" otherwise), texts read as numbers (their leading number), and texts cut to
// the language's 100 characters. Locale-free, into caller buffers of kBytesAlfa + 1 bytes.
#ifndef TRIVENA_FORMULA_VALORES_FORMULA_H
#define TRIVENA_FORMULA_VALORES_FORMULA_H

#include "formula/interpretador/programa_formula.h"

// Characters of a UTF-8 text of bytes bytes.
int ContaCaracteres(const char *texto, int bytes);
// Bytes of the first max_caracteres characters of a UTF-8 text of bytes bytes.
int CortaCaracteres(const char *texto, int bytes, int max_caracteres);

// Each writes a zero-terminated text and returns its bytes.
int FormataInteiroTexto(int valor, char *destino);     // "%d"
int FormataDecimalTexto(double valor, char *destino);  // "%18.8lf", cut at 100 characters
// A number as a text value: "%ld" of its integer when it is whole (and an int), else "%18.8lf".
int FormataNumeroTexto(double valor, char *destino);
// Copies a text cut to 100 characters; returns the bytes copied.
int CopiaTextoAlfa(const char *texto, int bytes, char *destino);

// The leading decimal number of a text (blanks, a sign, digits, a point, an exponent), as the
// C library's atof reads one in the C locale; 0 when the text does not start with a number.
double LeNumeroTexto(const char *texto);

#endif
