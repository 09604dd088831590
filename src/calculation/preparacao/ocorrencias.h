// Loaders of a time-clock run's occurrences and of a salary-change run's method: the stored
// occurrence order, the occurrences with their compiled formulas, the occurrences the entity
// calculates (the occurrence run list), and the compiled formula of the salary-change method.
#ifndef TRIVENA_CALCULATION_OCORRENCIAS_H
#define TRIVENA_CALCULATION_OCORRENCIAS_H

struct ContextoCalculo;

// PARAMETROS_FOLHA.ORDEM_CALC_OCORR into ordemCalc (ordemAuto 0), or ordemAuto 1 when it is
// blank or cannot be read.
void CarregaOrdemCalcOcorr(ContextoCalculo *ctx);
// Builds stOcor and ocorFormula: every occurrence gets its record; with a computed order
// (ordemAuto 1) only those whose formula loads enter ocorFormula, otherwise all of them.
void CarregaOcorrencias(ContextoCalculo *ctx);
// Loads the occurrence's compiled formula and OCOR_USADAS from FORMULAS_OCORR. 0 for a code
// without a record, a missing row, an empty token text or an inconsistent form.
int CarregaFormulaOcorrencia(ContextoCalculo *ctx, int ocorrencia);
// Builds the occurrence run list ocorCalc from OCORRENCIAS_PONTO_CALC of the run's entity:
// each loaded occurrence once, and with a stored order only those whose formula loads.
void CarregaOcorrenciasCalc(ContextoCalculo *ctx);

// Loads the compiled formula of the run's salary-change method (FORMAS_ALT) into stAltSal.
// 0 when the run has no method record, the row is missing, its token text is empty or the
// form is inconsistent: the salary-change run cannot go on.
int CarregaFormaAlt(ContextoCalculo *ctx);

#endif
