// Declarations of what the drivers and the calculation exports call and is not built yet, or
// is being built with a header of its own still to come. pendentes.cpp holds the stand-in of
// each; the code that does the work brings its own declaration and deletes the one here.
#ifndef TRIVENA_CALCULATION_PENDENTES_H
#define TRIVENA_CALCULATION_PENDENTES_H

struct ContextoCalculo;

// The averages and advantages of the provision event at posAtual of eveProv (its result rows
// in the provisions averages list), for the acquisition period codPeriodoProv (0: none).
double CalcMedVantProv(ContextoCalculo *ctx, int dini, int dfin, char leVariavel,
                       int codPeriodoProv);

#endif
