// The per-employee loaders that only some runs or formulas need: the dependants' records,
// loaded when a built-in first asks for them, and the termination run's figures, which
// CarregaDadosFuncionario loads in this order in a termination run: the vested and
// proportional vacation periods at the termination, the months of service in twelfths and
// the bases of the current processing.
#ifndef TRIVENA_CALCULATION_CARREGADORES_H
#define TRIVENA_CALCULATION_CARREGADORES_H

struct ContextoCalculo;

// The vacation figures of an employee when his configuration cannot be read: the law's 30
// days of right for 12 months of acquisition, granted within 12 months.
constexpr int kDiasDireitoFeriasPadrao = 30;
constexpr int kMesesFeriasPadrao = 12;

// Fills stDep with the employee's numfildep dependants alive at the competence. Nothing when
// numfildep is 0 (stDep stays null); when the rows read are more or fewer than numfildep,
// numfildep becomes 0 (the records stay allocated), so the dependant functions see none.
void CarregaDependentes(ContextoCalculo *ctx);

// The termination's vacation figures: the vested periods with their days, suspensions,
// absences and one-third payment form, the proportional period and days, the days still to
// enjoy, and the vacation configuration at the reference date. Zeros without a termination.
void CarregaFeriasRescisao(ContextoCalculo *ctx);
// mesestrab: the months of service counted in twelfths up to the last day worked.
void CalcMesesRescisao(ContextoCalculo *ctx);
// The bases of the run's processing of the employee (each share of a vacation period apart)
// into stBaseResc, unless the termination has no complementary monthly payroll.
void CarregaBasesRescisao(ContextoCalculo *ctx);

// The last day worked of the run's termination: its day when that day was worked
// (trab_dia_resc 'S'), else the day before; 0 when the run carries no termination.
int UltimoDiaTrabalhado(const ContextoCalculo *ctx);

#endif
