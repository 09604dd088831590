// The employee loop of every run but the provisions: the passes over the employee
// selection, progress and cancel per employee, the driver of the run's kind, and the commit
// or rollback of the run's transaction; and the fixed order in which one employee's results
// are written.
#ifndef TRIVENA_CALCULATION_LACO_FUNCIONARIOS_H
#define TRIVENA_CALCULATION_LACO_FUNCIONARIOS_H

struct ContextoCalculo;

// The loop. 1 or 0; a failure is also recorded in the context's falhaLaco, since runs of
// modes 1 and 3 return 1 whatever happened.
int CalcFuncionarios(ContextoCalculo *ctx);

// Runs a built context: the set-up, the processing batch in mode 0, then the loop. 1 or 0; a
// failed loop or formula counts as a failure in every mode, also in modes 1 and 3, whose loop
// answers 1 whatever happened: a caller must not take their values for complete ones.
int CalculaContexto(ContextoCalculo *ctx);

// Progress texts and the cancel poll for one employee (horaIni: the packed time the loop
// began). 1 go on, 0 the user confirmed the cancel. Does nothing without a progress control.
int AtualizaProgresso(ContextoCalculo *ctx, int codFunc, int atual, int horaIni);

// Writes the current employee's results, in their fixed order, stopping at the first writer
// that fails. 1 or 0.
int GravaResultadosFuncionario(ContextoCalculo *ctx);

#endif
