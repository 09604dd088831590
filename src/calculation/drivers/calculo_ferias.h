// The vacation calculation of one employee, whose leave may span up to six monthly
// competences: a chain of calculations, each in a context of its own, that purges the monthly
// payrolls of the months in the leave, optionally recomputes some of them, runs virtual
// monthly payrolls whose event and base values feed the vacation averages, runs the vacation
// of each month with those values, recomputes the monthly payrolls and runs the provisions.
// None of the contexts commits: the whole call is one unit of work.
#ifndef TRIVENA_CALCULATION_CALCULO_FERIAS_H
#define TRIVENA_CALCULATION_CALCULO_FERIAS_H

#include "Trivena9.h"

// The host's switches of a vacation calculation.
struct OpcoesFerias {
    int debug = 0;                 // not 0: the debug boxes
    const char *filtroFunc = "";   // the employee filter of every context
    const char *filtroFunc2 = "";  // the filter of the first recomputation (recompute mode)
    int entidade = 0;
    int dtPagto = 0;
    int conectar = 0;    // not 0: the call commits (or rolls back) its work at its end
    int simulado = 0;    // 1: a simulated run, without provisions
    int modoFerias = 0;  // lowest byte 0: recompute mode; any other value: purge mode
};

// The vacation months of the host's record, 1 to 6, and the processing order of their
// indexes: ascending when the income tax goes with the last month (irrf_ultmes_fer 'S'),
// descending otherwise.
bool MesesFeriasValidos(int mesesFer);
void OrdemMesesFerias(const EntradaFerias &dadfer, int *ordem);

// 1 when the competence of month m lies between the months of the first and the last day of
// leave, both included.
bool MesNaLicenca(const EntradaFerias &dadfer, int m);

// Checks the vacation against the employee's data (the employee and the acquisition period
// exist, the leave starts neither before the admission nor after a termination, and overlaps
// no other vacation of the employee) and runs the chain. Every step's work is undone when a
// later step fails, whoever owns the transaction; with conectar the call then commits on
// success and rolls back on failure. 1 or 0, with the first failure's text in the last-error
// text. The host's record must hold 1 to 6 months (MesesFeriasValidos).
int CalculaFerias(const OpcoesFerias &o, const EntradaFerias &dadfer);

#endif
