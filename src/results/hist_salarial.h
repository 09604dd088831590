// The salary snapshot of one employee in a salary-change run (calculation/hist_salarial.h):
// taking it around the salary-change formula, and writing the changes into the salary history.
#ifndef TRIVENA_RESULTS_HIST_SALARIAL_H
#define TRIVENA_RESULTS_HIST_SALARIAL_H

struct ContextoCalculo;

// fase 1 (before the salary-change formula): appends the current employee's snapshot to
// stHistSal, 1. fase 0 (after it): when the formula changed the level, class, reference or
// salary (and left a salary of at least 0.01) the snapshot takes the new values and the
// result is 1; otherwise the snapshot is dropped and the result is 0. 0 also outside a
// salary-change run.
int RegistraAltSalarial(ContextoCalculo *ctx, int fase);

// GravaHistSalarial (gravacao.h) with the time of day given (packed, as RetornaHoraAtual
// gives it) instead of the current one.
int GravaHistSalarialHora(ContextoCalculo *ctx, int horaAtual);

#endif
