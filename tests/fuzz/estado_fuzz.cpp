// The only process-wide variable the compile exports use, defined here for the fuzz target,
// which links the compile side alone.
#include "common/estado_processo.h"

EstadoFormula *gStCompilacao = nullptr;
