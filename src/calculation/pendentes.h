// Declarations of what the drivers and the calculation exports call and is not built yet, or
// is being built with a header of its own still to come. pendentes.cpp holds the stand-in of
// each; the code that does the work brings its own declaration and deletes the one here.
#ifndef TRIVENA_CALCULATION_PENDENTES_H
#define TRIVENA_CALCULATION_PENDENTES_H

struct ContextoCalculo;

// The provisions run of a processing (modo: the ModoProvisao of the caller).
int ExecutaProvisoes(ContextoCalculo *ctx, int competencia, int tipoProc, int codProc, int modo);

#endif
