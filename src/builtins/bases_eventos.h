// Built-ins that compose a calculation base and that read the values of events, bases and
// formula variables, of the run itself or of other processings (MONTABASE, VALORVAR,
// VALORREF, VALORCAL, VALORBASE).
#ifndef TRIVENA_BUILTINS_BASES_EVENTOS_H
#define TRIVENA_BUILTINS_BASES_EVENTOS_H

struct ArgumentosChamada;
struct ContextoCalculo;

// MONTABASE(value, base, ...): the value rounded to the cent, when above 0, added to each
// base of positions 1 up to the first 0 (at most 19) that lies in 1..300. Always 1.
int FuncaoMontaBase(ContextoCalculo *ctx, const ArgumentosChamada &a);

// VALORVAR(event, reading): the event's variable in the run list, vlrVarS for the reading
// 'S' (or an empty one) and vlrVarN for any other; 0.0 when the event is not in the list.
double FuncaoValorVar(ContextoCalculo *ctx, const ArgumentosChamada &a);

// VALORREF(event, type, competence, contracts) and VALORCAL(event, type, competence,
// contracts, earlier vacations): the informed or calculated value of an event, from the run's
// memory when the call names the run itself, else from the stored movements.
double FuncaoValorRef(ContextoCalculo *ctx, const ArgumentosChamada &a);
double FuncaoValorCal(ContextoCalculo *ctx, const ArgumentosChamada &a);

// VALORBASE(base, type, competence, contracts, keep apart, accumulate, processing): a
// calculation base of the run (marking it read by the event) or of the stored bases.
double FuncaoValorBase(ContextoCalculo *ctx, const ArgumentosChamada &a);

#endif
