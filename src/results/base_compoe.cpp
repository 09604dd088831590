// The base-composition test over the stored dependency list of an event's formula.
#include "results/base_compoe.h"

#include "db/comandos.h"

namespace {

// Blanks around the list and the base make base 1 match neither 11 nor 21.
const char kSqlBaseCompoe[] =
    "SELECT 1 FROM VIZIVARI.FORMULAS_CALC WHERE instr(' ' || BASES_COMPOE || ' ', ' ' || "
    "CAST(:b_tipo_base AS TEXT) || ' ') > 0 AND I_EVENTOS = :b_evento";

}  // namespace

int VerificaBaseCompoe(ContextoCalculo *ctx, int evento, int base) {
    if (base == 0) return 1;
    int um = 0;
    return SqlSeleciona(kSqlBaseCompoe, {base, evento}, {&um}) ? 1 : 0;
}
