// The provisions run: for every employee of one processing it writes off what the processing
// paid of the vacation and 13th-salary provisions and their employer charges, and accrues,
// adjusts, writes off and settles them again, in the context of the run that preceded it (or
// of a provisions-only run).
#ifndef TRIVENA_PROVISIONS_PROVISOES_H
#define TRIVENA_PROVISIONS_PROVISOES_H

struct ContextoCalculo;

// The provisions of the processing (competencia, tipoProc, codProc) for the context's entity;
// modo is a ModoProvisao. 1 when the run finished (also when it had nothing to do), 0 when a
// step failed or the user cancelled: the run's rows are then undone (rolled back when the
// context owns its transaction). Commits after its own loop, so a payroll committed before it
// stands whatever the provisions do.
int ExecutaProvisoes(ContextoCalculo *ctx, int competencia, int tipoProc, int codProc, int modo);

#endif
