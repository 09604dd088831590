// Hand-over of a virtual monthly payroll's values to the vacation calculation that runs it.
#ifndef TRIVENA_RESULTS_FERIAS_VIRTUAL_H
#define TRIVENA_RESULTS_FERIAS_VIRTUAL_H

struct ContextoCalculo;

// After an employee of a virtual monthly payroll: appends to the vacation driver's lists
// (stEveVirtual, stBaseVirtual) the values of this competence that the averages need: each
// composing event of an averages event that has a value, and each base the averages use
// (row 0 of basesCalc). A competence never gets two nodes of one event or of one base. A list
// the context was not given (null) is left alone. The result carries no meaning (1).
int GeraMediasVantFerias(ContextoCalculo *ctx);

#endif
