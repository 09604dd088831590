// The only process-wide variable the compile exports use, defined here for the fuzz target,
// which links the compile side alone.
#include "interface/estado_processo.h"

EstadoFormula *gStCompilacao = nullptr;
