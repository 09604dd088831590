// The GFIP marker of an employee's processing (MODALIDADES_GFIP), asked for by the bases
// writer.
#ifndef TRIVENA_RESULTS_MODALIDADE_GFIP_H
#define TRIVENA_RESULTS_MODALIDADE_GFIP_H

struct ContextoCalculo;

// Marks the current employee's processing of tipoProc and codProc in the run's competence
// for the GFIP when the employee is insured by the federal regime (or a foreign FGTS optant of
// SEFIP category 3), once. 1 or 0.
int GravaModalidadeGfip(ContextoCalculo *ctx, int tipoProc, int codProc);

#endif
