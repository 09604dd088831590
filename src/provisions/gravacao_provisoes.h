// The writers of the provisions tables for the current employee of the provisions run (the
// run's entity, competence, process type and processing, and stFun's employee), and the
// closing of his acquisition periods for provisions. Each writes what it is given, amounts
// and bases to the cent (the thresholds are the callers'), and returns 1, or 0 when a
// statement failed (reported); the caller then stops.
#ifndef TRIVENA_PROVISIONS_GRAVACAO_PROVISOES_H
#define TRIVENA_PROVISIONS_GRAVACAO_PROVISOES_H

struct ContextoCalculo;

// The base of an amount written without one (stored as NULL).
constexpr double kSemBaseProv = -0.01;

// The employee's PROVISOES row of the kind, with his charge flags, salary and rates; a row
// already there stays as it was and counts as written.
int GravaProvisao(ContextoCalculo *ctx, int tipoCalculo);
// One PROVISOES_VALORES row, the amount and the base to the cent. I_SEQUENCIAIS is 1 for the
// 13th salary and the period otherwise; a period 0 is stored as NULL, a base kSemBaseProv as
// NULL.
int GravaProvisaoValor(ContextoCalculo *ctx, int tipoCalculo, int subtipo, int tipoProvisao,
                       double valor, double base, int periodo);
// One PROVISOES_ENCARGOS row, with the same rules.
int GravaProvisaoEncargo(ContextoCalculo *ctx, int tipoCalculo, int tipoProvisao, int tipoBase,
                         double valor, double base, int periodo);
// The event detail of an accrual on salary: the processing's movements (their values as
// stored) of the events configured for the kind (CONFIG_PROVISOES_EVENTOS type 1 for the
// vacation parts 1 and 3, type 2 for the 13th-salary part 4), by event.
int GravaProvisaoValorEventos(ContextoCalculo *ctx, int tipoCalculo, int subtipo, int tipoProvisao,
                              int sequencia);
// The averages detail of an accrual: each row of the provisions averages list whose averages
// event is a provision event of the kind's group ('1' for the 13th salary, '2' for vacation),
// with the update mode, level and reference of an average of values.
int GravaProvisaoValorMedias(ContextoCalculo *ctx, int tipoCalculo, int subtipo, int tipoProvisao,
                             int sequencia);
// The event detail of a charge accrual: the salary events of the accrual's detail that
// compose the charge's base in the processing, then the averages rows whose averages event's
// formula composes the charge's base of the kind; an event met twice adds up.
int GravaProvisaoEncargoEventos(ContextoCalculo *ctx, int tipoCalculo, int tipoProvisao,
                                int tipoBase, int sequencia);
// Closes for provisions each loaded acquisition period whose right is settled by the
// competence (PERIODOS_CALCULO_FECHA and PERIODOS.CPT_FECHAPROV).
int FechaPeriodosProvisao(ContextoCalculo *ctx);

// Whether the provision event's formula composes the base (its loaded BASES_COMPOE).
bool EventoProvCompoeBase(const ContextoCalculo *ctx, int evento, int base);
// Whether the averages row's averages event is a provision event of the kind's group.
bool MediaDoTipo(const ContextoCalculo *ctx, int eventoMedia, int tipoCalculo);

#endif
