// Lookups of the built-ins over what lies outside the current run: the income-tax base of
// earlier vacations enjoyed in the month, the movements of the employee's other contracts
// month by month, and whether a termination for just cause exists; and the contracts whose
// main contract is the employee.
#ifndef TRIVENA_CALCULATION_OUTROS_PROCESSAMENTOS_H
#define TRIVENA_CALCULATION_OUTROS_PROCESSAMENTOS_H

#include <vector>

struct ContextoCalculo;

// The contracts whose employment history in force at the last instant of competencia's month
// names codFunc as their main contract (FUNC_PRINC), in code order; empty on a failed read.
std::vector<int> ContratosDoPrincipal(ContextoCalculo *ctx, int codFunc, int competencia);

// The income-tax base (base 35) of the employee's earlier vacations (of a vacation code below
// the run's) enjoyed in the competence month, when the run's vacation is taxed in it; with
// todosVinculos not 0, of the contracts whose main contract is the employee instead. 0.0 in a
// vacation run after the first processing without a vacation code.
double RetornaBaseIrrfFeriasMes(ContextoCalculo *ctx, int todosVinculos);

// The sum of the database's DBF_GETVALORMOV(evento, auxSql, ..., tipoProc (0: any), ...,
// retTipoPd) over the months from dataIni (the first step itself) to dataFim, for the
// employee or, with outrosVinculos not 0, for the contracts whose main contract he is. 0.0
// when a date is invalid or dataFim comes before dataIni.
double SomaValorMovOutrosVinculos(ContextoCalculo *ctx, int evento, int auxSql, int dataIni,
                                  int dataFim, int tipoProc, int outrosVinculos, int retTipoPd);

// 'S' when the employee has a termination from dataIniPer to dataFimPer of the reason asked
// (justaCausa 'S' for just cause, 'N' another, 'T' any) and the state asked at cptBase
// (sitResc 'R' cancelled by then, 'N' not cancelled by then, 'T' any); else 'N' (also for
// invalid dates or another flag).
char VerificaRescisaoJustaCausa(ContextoCalculo *ctx, int dataIniPer, int dataFimPer, char sitResc,
                                int cptBase, char justaCausa);

#endif
