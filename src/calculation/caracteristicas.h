// The data types of the characteristics (additional data) a run's formulas read, kept for the
// run: the configuration of a kind of record does not change during it, and every employee's
// formulas ask for the same characteristics.
#ifndef TRIVENA_CALCULATION_CARACTERISTICAS_H
#define TRIVENA_CALCULATION_CARACTERISTICAS_H

#include <vector>

struct TipoCaracteristicaLido {
    int membro = 0;  // the kind of record (the keyword's row of its family)
    int item = 0;    // I_CARACTERISTICAS
    int tipo = 0;    // TIPO_DADO; 0 = not configured for that kind of record
};
using TiposCaracteristicasLidos = std::vector<TipoCaracteristicaLido>;

#endif
