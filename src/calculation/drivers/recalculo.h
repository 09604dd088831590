// The nested recalculation of the current employee (the formula keyword RECALC): his payroll
// of another process type or competence calculated now, with the current formulas and data,
// in contexts of its own (mode MODO_EXEC_RECALC), which share the calling run's session and
// transaction, write nothing and never commit. The calling formula's state lives in the
// calling context's interpreter, which the nested runs never touch.
#ifndef TRIVENA_CALCULATION_RECALCULO_H
#define TRIVENA_CALCULATION_RECALCULO_H

struct ContextoCalculo;

// The employee's totals of the nested runs: earnings and deductions that enter the net pay.
struct TotaisRecalculo {
    double proventos = 0.0;
    double descontos = 0.0;
};

// The current employee of ctx recalculated in process type tipoProc and competence
// competencia (the first day of a month), counting only the events whose formula composes
// baseRecalc (0: every event of the net pay). The vacation type recalculates every vacation
// processing of the competence, each after the virtual monthly payrolls of its months, and
// adds them up. The progress control is hidden meanwhile. A nested run that fails is reported
// (a warning, and the last-error text) and adds nothing.
TotaisRecalculo RecalculaFuncionario(ContextoCalculo *ctx, int tipoProc, int competencia,
                                     int baseRecalc);

#endif
