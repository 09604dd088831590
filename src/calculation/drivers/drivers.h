// The employee drivers of the employee loop, one per kind of run: what a run does for one
// employee once the loop has read it into stFun. Each returns 1 (done, or the employee
// skipped) or 0 (a failure: the loop stops).
#ifndef TRIVENA_CALCULATION_DRIVERS_H
#define TRIVENA_CALCULATION_DRIVERS_H

struct ContextoCalculo;

// Event runs: the employee's month data, the purge of earlier results, the events'
// formulas and the save of the results.
int CalcEventosFuncionario(ContextoCalculo *ctx);
// Salary-change runs: the salary-change formula and the registration of the change.
int CalcAltSalarialFuncionario(ContextoCalculo *ctx);
// Time-clock runs: the occurrences of every day of the apuration period.
int CalcOcorrFuncionario(ContextoCalculo *ctx);

#endif
