// The events the provisions run computes its averages from: the averages events of groups
// '1' (13th salary) and '2' (vacation) and the events composing them, in a table of their own
// (stEveProv, with their codes in eveProv), each averages event with its composition and the
// dependency lists of its formula and of its composing events' formulas.
#ifndef TRIVENA_CALCULATION_EVENTOS_PROVISAO_H
#define TRIVENA_CALCULATION_EVENTOS_PROVISAO_H

struct ContextoCalculo;

// Builds stEveProv and eveProv (qtdEveProv codes: the averages events, those of class 3
// last, then the composing events, each by code), the compositions and the base types the
// compositions use (added to the run's list when it lacks them). A deactivated event, an
// averages event of another group or of the 13th-salary advance, and a composing event that
// is deactivated are left out. An event that is both an averages event and a composing one
// has one record, the averages one, and stands once in eveProv.
void CarregaEventosProvisao(ContextoCalculo *ctx);

// The dependency lists of the formula of a provisions record; 0 when the code has no record
// or the statement fails (the lists are then empty).
int CarregaBasesFormulaProv(ContextoCalculo *ctx, int evento);

#endif
