// The processing header (PROCESSAMENTOS) and the calculation header of an employee
// (DADOS_CALC, written by GravaDadosCalc of gravacao.h), the processing batch of a monthly
// run, and the GFIP marker of an employee's calculation (MODALIDADES_GFIP).
#ifndef TRIVENA_RESULTS_CABECALHOS_H
#define TRIVENA_RESULTS_CABECALHOS_H

struct ContextoCalculo;

// Settles the run's processing header once per run: inserts it when missing, gives a header
// without a payment date the run's payment date, leaves one with a date alone; procGravado
// becomes 1. 1 or 0.
int GravaProcessamento(ContextoCalculo *ctx);

// The processing header of the run's processing when it is missing, with the run's payment
// date and previous payment (none when the run has no previous payment); an existing header
// is left as it is. The vacation and termination writers' header. procGravado is not touched.
// 1 or 0.
int InsereProcessamentoSeFaltar(ContextoCalculo *ctx);

// The batch a monthly run (process type 11) started with batch 0 works under: the lowest
// batch of the entity's competence, created as batch 1 when there is none, kept in loteProc
// for the rest of the run. Other runs and a batch already given are left as they are. Call
// it once before the employee loop of a run that writes, so that every employee's purge and
// header use the same batch. 1, or 0 when the batch can be neither found nor created (the
// failure is reported).
int ResolveLoteProcessamento(ContextoCalculo *ctx);

// Marks the current employee's calculation of process type tipoProc and processing codProc
// (the run's competence) for the GFIP when the employee contributes to the federal
// social-security regime or is a foreign FGTS optant of SEFIP category 3, and the process
// type is 11, 42 or 80; an existing marker is kept. 1, or 0 when a statement fails.
int GravaModalidadeGfip(ContextoCalculo *ctx, int tipoProc, int codProc);

#endif
