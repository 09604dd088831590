// A vacation-period movement of the current employee, recorded by the vacation built-ins:
// at most one per event and acquisition period.
#ifndef TRIVENA_CALCULATION_MOV_PERIODO_FERIAS_H
#define TRIVENA_CALCULATION_MOV_PERIODO_FERIAS_H

struct MovPeriodoFerias {
    int i_eventos = 0;
    int i_periodos = 0;
    double vlr_inf = 0.0;
    double vlr_calc = 0.0;
};

#endif
