// The base composition test.
#include "results/base_compoe.h"

#include "db/comandos.h"

namespace {

// Blanks around the list and around the code make only whole codes match.
const char kSqlBaseCompoe[] =
    "SELECT 1 FROM VIZIVARI.FORMULAS_CALC"
    " WHERE instr(' ' || BASES_COMPOE || ' ', ' ' || CAST(:b_tipo_base AS TEXT) || ' ') > 0"
    " AND I_EVENTOS = :b_evento";

}  // namespace

int VerificaBaseCompoe(ContextoCalculo *, int evento, int base) {
    if (base == 0) return 1;
    int achou = 0;
    return SqlSeleciona(kSqlBaseCompoe, {base, evento}, {&achou});
}
