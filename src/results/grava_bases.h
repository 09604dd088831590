// The calculation bases writer of one employee's save.
#ifndef TRIVENA_RESULTS_GRAVA_BASES_H
#define TRIVENA_RESULTS_GRAVA_BASES_H

struct ContextoCalculo;

// Writes the employee's calculation bases (BASES_CALC, or BASES_CALC_RESC_HOMOLOGNET in the
// homolognet mode) with their vacation-period rows, one row per base and contributing event,
// numbered per base; marks the GFIP where the bases ask for it. 1 when every insert and marker
// succeeded, else 0 (the walk stops at the first failure).
int GravaBasesCalc(ContextoCalculo *ctx);

#endif
