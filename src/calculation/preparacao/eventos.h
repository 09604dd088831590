// Loaders of a payroll run's events: the stored calculation order, the events with their
// averages configuration, compositions and compiled formulas, and the events this run
// calculates (the run list).
#ifndef TRIVENA_CALCULATION_EVENTOS_H
#define TRIVENA_CALCULATION_EVENTOS_H

struct ContextoCalculo;
struct DadosEvento;

// What CarregaFormulaEvento loads.
enum ModoCargaFormula {
    CARGA_FILAS = 1,   // the five queues
    CARGA_LISTAS = 2,  // the dependency lists
    CARGA_TUDO = 3,
};

// PARAMETROS_FOLHA.ORDEM_CALC into ordemCalc (ordemAuto 0), or ordemAuto 1 when it is blank.
// Codes outside the event range become 0 and an order longer than tamEve is cut, with a
// message.
void CarregaOrdemCalc(ContextoCalculo *ctx);
// Builds stEve, eveFormula, the events' compositions and the two averages run lists.
void CarregaEventos(ContextoCalculo *ctx);
// Loads the event's compiled formula from FORMULAS_CALC; 0 for an event without a record, a
// missing row or an empty token text, an inconsistent form, or a failed list statement.
int CarregaFormulaEvento(ContextoCalculo *ctx, int evento, int modo);
// The dependency lists of the event's formula (BASES_COMPOE, BASES_USADAS, EVE_USADOS of
// FORMULAS_CALC) into the record ev: emptied first; 0 when the statement fails or finds no
// row.
int CarregaListasEvento(ContextoCalculo *ctx, int evento, DadosEvento *ev);
// Builds the run list eveCalc / movResc of the run's process type or termination reason.
void CarregaEventosCalc(ContextoCalculo *ctx);

// Empties the event's queues and dependency lists (its eight counts become 0).
void LimpaFormulaEvento(DadosEvento *ev);

#endif
