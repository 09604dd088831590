// Records of the calculation bases: one contribution of an event to a base (the employee's
// base composition and the termination bases), and the event and base values a virtual
// monthly payroll hands to the vacation calculation.
#ifndef TRIVENA_CALCULATION_COMPOSICAO_BASE_H
#define TRIVENA_CALCULATION_COMPOSICAO_BASE_H

// One contribution to a base, in the order the events added them.
struct ComposicaoBase {
    int i_tipos_bases = 0;  // base code, 1 to 300
    int i_eventos = 0;      // event whose formula contributed
    double vlr_base = 0.0;  // contribution with its sign
    int i_periodos = 0;     // vacation period, 0 for the run's own base row
};

// An event value of one virtual month.
struct ValorEventoVirtual {
    int competencia = 0;  // YYYYMMDD
    int evento = 0;
    double vlrRef = 0.0;
    double vlrCalc = 0.0;
};

// A base value of one virtual month (row 0 of the bases).
struct ValorBaseVirtual {
    int cpt = 0;
    int base = 0;
    double vlrBase = 0.0;
};

#endif
