// Dependency lists of a compiled formula, computed from its queues: the bases it composes,
// the bases, events and occurrences of the current calculation it reads by a constant code.
#ifndef TRIVENA_FORMULA_DEPENDENCIAS_H
#define TRIVENA_FORMULA_DEPENDENCIAS_H

#include "formula/forma_compilada.h"

#include <string>

struct EstadoFormula;

enum ListaDependencia {
    LISTA_BASES_COMPOE = 1,  // integer constants of the base positions of MONTABASE and
                             // MONTABASEPERFER, 1..300, up to a constant 0, each once
    LISTA_BASES_USADAS = 2,  // VALORBASE(k), VALORBASEPERFER(x, k)
    LISTA_EVE_USADOS = 3,    // VALORCAL(k), VALORREF(k), VALORCALPERFER(x, k)
    LISTA_OCOR_USADAS = 4,   // VALOROCOR(k)
};

// The list as its stored text: "%d" values separated by one blank; the empty text for a
// formula without tokens or for any other lista. Argument positions follow the nesting of
// calls: only constants that are a whole argument of the call itself count.
std::string ListaDependencias(const FilasFormula &filas, int lista);
// The same for the queues of a formula state (body of the export TokenOccurs).
std::string RetornaDependencias(const EstadoFormula *estado, int lista);

#endif
