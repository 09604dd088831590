// The binding of the system variables and vectors (codes below 423) to the calculation
// context: each code reads one field of the context or of a record it holds, straight from
// the field on every use. The writable results VLRREF, VLRCALC, VLROCOR and VALORCALC.
#ifndef TRIVENA_FORMULA_VARIAVEIS_SISTEMA_H
#define TRIVENA_FORMULA_VARIAVEIS_SISTEMA_H

struct ContextoCalculo;

// indice is the subscript of a vector (1 for scalars); a code the reader does not bind, or a
// subscript outside the vector's bounds, gives 0, 0.0 or an empty text.
int LeSistemaInteiro(ContextoCalculo *ctx, int codigo, int indice);
double LeSistemaValor(ContextoCalculo *ctx, int codigo, int indice);
// Writes a zero-terminated text of at most 100 characters into destino (kBytesAlfa + 1 bytes)
// and returns its bytes.
int LeSistemaAlfa(ContextoCalculo *ctx, int codigo, int indice, char *destino);

// Stores a result: not finite or negative becomes 0.0, otherwise rounded half away from zero
// to 6 decimals in occurrence runs and to 2 in the others. Codes other than the four writable
// ones, a position outside the run's arrays or a run without a salary change are ignored.
void GravaSistemaValor(ContextoCalculo *ctx, int codigo, double valor);

#endif
