// The checks of a termination run against the database: the run's own (the termination
// reason and the informed items' events exist) once after the set-up, and the employee's (the
// termination is not before his admission, and he holds no other termination in force) before
// he is calculated. A refusal says why in the last-error text (shown unless the run is
// silent) and answers 0, so the run stops before it writes anything of the employee.
#ifndef TRIVENA_CALCULATION_VERIFICACAO_RESCISAO_H
#define TRIVENA_CALCULATION_VERIFICACAO_RESCISAO_H

struct ContextoCalculo;

// The termination reason is a known one and every informed item names a loaded event. 1
// when the run has no termination.
int VerificaRescisaoCalculo(ContextoCalculo *ctx);

// The current employee may be terminated on the host's date: not before his admission, and
// no termination of another number of his is in force (not cancelled). 1 when the run has no
// termination or does not write (nested and virtual runs).
int VerificaRescisaoFuncionario(ContextoCalculo *ctx);

#endif
