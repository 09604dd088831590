// The automatic termination of a temporary contract that ends in the competence month of a
// monthly payroll: the month's earlier termination of the employee is replaced by a nested
// termination run (mode MODO_EXEC_VINC_TEMP) built from the contract's data, inside the
// monthly run's transaction.
#ifndef TRIVENA_CALCULATION_RESCISAO_VINC_TEMP_H
#define TRIVENA_CALCULATION_RESCISAO_VINC_TEMP_H

struct ContextoCalculo;

// Terminates the current employee of the monthly run ctx on the end of his temporary
// contract (dt_fim_vinculo). 1 when done, or when he is terminated already; 0 when the delete
// of the earlier termination or the nested run failed (the parent's employee then fails and
// its savepoint undoes the delete and whatever the nested run wrote), with what failed in the
// last-error text.
int GeraRescisaoVincTemp(ContextoCalculo *ctx);

#endif
