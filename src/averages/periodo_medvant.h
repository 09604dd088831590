// The averages period of the averages event being calculated (eveCalc[posAtual]): its period
// code turned into a first and a last month and the number of months between them.
#ifndef TRIVENA_AVERAGES_PERIODO_MEDVANT_H
#define TRIVENA_AVERAGES_PERIODO_MEDVANT_H

struct ContextoCalculo;

// On entry *dini and *dfin hold the caller's period (read by the acquisition-period codes when
// the run carries no vacation); on return the first and last month of the averages period
// (both 0 with no period) and the number of months as the result. An event without an
// averages configuration gives 0 and leaves both dates as they were.
int CalcPeriodoMedVant(ContextoCalculo *ctx, int *dini, int *dfin);

#endif
