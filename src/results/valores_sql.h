// How the result writers hand their values to the statements: the host's texts checked and
// cut to their columns, NULL for an absent date, flag or text, "no row" accepted where a
// statement may touch none, and the instant at which the competence's history rows hold.
#ifndef TRIVENA_RESULTS_VALORES_SQL_H
#define TRIVENA_RESULTS_VALORES_SQL_H

#include "db/comandos.h"

#include <cstddef>
#include <string>

struct ContextoCalculo;

// A text of the host, at most maxCaracteres characters (UTF-8 characters, never cut inside
// one); "" for a NULL pointer.
std::string TextoHost(const char *texto, size_t maxCaracteres);
// 1 when the text is empty or only blanks.
bool EmBranco(const std::string &texto);

// The text as an input, or NULL when nulo. The text must outlive the statement's call.
inline Entrada TextoOuNulo(const std::string &texto, bool nulo) {
    return nulo ? Entrada::Nulo() : Entrada(texto);
}
// A flag as an input, NULL when it is blank or the zero character.
inline Entrada CaractereOuNulo(char c) {
    return c == ' ' || c == '\0' ? Entrada::Nulo() : Entrada::Caractere(c);
}
// A code as an input, NULL when it is 0 (no code).
inline Entrada CodigoOuNulo(int codigo) {
    return codigo == 0 ? Entrada::Nulo() : Entrada(codigo);
}
// A flag of a host's record as an input; a zero byte (a field the host left zeroed) is the
// column's default.
inline Entrada FlagOuPadrao(char c, char padrao) {
    return Entrada::Caractere(c ? c : padrao);
}
// 1 when the date stands for no date: 1900-01-01, 0 or any invalid date.
bool DataAusente(int data);

// The result of a DELETE or UPDATE that may touch no row: 1 also for "no row" (100).
inline int OkOuSemLinha(int resultado) {
    return resultado || sqlca.sqlcode == SQLE_NOTFOUND ? 1 : 0;
}

// The last second of the run's competence month, "YYYY-MM-DD 23:59:59.000".
std::string FimCompetencia(const ContextoCalculo *ctx);

#endif
