// Preparation of the current employee's month before the formulas run: the per-employee
// result areas cleared, the organogram levels, the vacation and termination holders, the
// dependants' counts and the month's days (worked, vacation, leave by class, transfers,
// certificates) in stDadosMes.
//
// The employee drivers (and the provisions run) call CarregaDadosFuncionario once per
// employee, after the employee row is in stFun; 0 means the employee is not calculated this
// month and nothing is written for him.
#ifndef TRIVENA_CALCULATION_DADOS_FUNCIONARIO_H
#define TRIVENA_CALCULATION_DADOS_FUNCIONARIO_H

struct ContextoCalculo;

// All the steps below, in their order; the result is CalcDiasMes's: 1 calculate the
// employee, 0 skip him.
int CarregaDadosFuncionario(ContextoCalculo *ctx);

// The steps, each callable on its own. The first, LimpaDadosFuncionario, clears the
// employee's areas of the context: it is declared with the per-employee reset (contexto.h).
// Splits the employee's organogram code into the level codes organ[0..15].
void CarregaOrganograma(ContextoCalculo *ctx);
// Completes the vacation holder (or resets it and its copy when the run has no vacation).
void CompletaDadosFerias(ContextoCalculo *ctx);
// Completes the termination holder (or resets it and its copy when the run has none).
void CompletaDadosRescisao(ContextoCalculo *ctx);
// Family-allowance and income-tax dependants, dependants alive, the pension flag (the
// previous employee's dependant records are released by LimpaDadosFuncionario).
void ContaDependentes(ContextoCalculo *ctx);
// The month's days, absences and worked days into stDadosMes; 1 when the employee is to be
// calculated, 0 when he must not be (a transfer received without burden outside a monthly
// run, an uncancelled termination, a termination or retirement inside the month).
int CalcDiasMes(ContextoCalculo *ctx);

#endif
