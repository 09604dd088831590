// Purging an employee's earlier results before he is calculated again: the calculation
// header of the processing (its result rows go with it in the database), the HOMOLOGNET
// results of a termination, and the monthly and complementary payrolls a vacation replaces.
#ifndef TRIVENA_RESULTS_EXCLUSAO_RESULTADOS_H
#define TRIVENA_RESULTS_EXCLUSAO_RESULTADOS_H

struct ContextoCalculo;

// ExcluiDadosCalc for the current employee, as the employee driver calls it with the run's
// tipoProc, codProc and loteProc. When the run is a monthly one (type 11) whose batch is
// still 0, the batch is resolved first (ResolveLoteProcessamento), so the purge looks for
// the header the run writes. 1 or 0.
int ExcluiDadosCalcFunc(ContextoCalculo *ctx, int tipoProc, int codProc, int loteProc);

// Deletes the employee's header of the given process type and processing in the run's
// competence: for type 11 the one of the given batch, for the other types the one without a
// batch. In a HOMOLOGNET run the current employee's HOMOLOGNET bases and movements of the
// competence go first. codFunc 0 means the current employee. 1 also when there was nothing
// to delete; 0 when a statement failed.
int ExcluiDadosCalc(ContextoCalculo *ctx, int tipoProc, int codProc, int loteProc, int codFunc);

// Deletes the employee's monthly payroll (type 11, processing 1, any batch) of the run's
// competence. 1 or 0.
int ExcluiFolhaMensalFerias(ContextoCalculo *ctx, int codFunc);

// The purge of a vacation run: only while the run's options ask for the calculation of
// multiple contracts (multVinculos), deletes the monthly and complementary headers of the
// competence of the employee and of the person's other contracts under the federal regime
// (beneficiaries and headers linked to a termination excepted). Without the option, or
// without loaded options, nothing is deleted. 1 or 0.
int ExcluiFolhasPessoaFerias(ContextoCalculo *ctx, int codFunc);

#endif
