// The one piece of the library's process-wide state the compile exports use, for the fuzz
// target, which links the compile side alone.
#include "interface/estado_processo.h"

EstadoFormula *gStCompilacao = nullptr;
