// An open vacation acquisition period of the current employee, as the provisions read it.
#ifndef TRIVENA_PROVISIONS_PERIODO_AQUISITIVO_H
#define TRIVENA_PROVISIONS_PERIODO_AQUISITIVO_H

constexpr int kMaxPeriodosAquis = 99;  // slots of stPeriodos

struct PeriodoAquisitivo {
    int i_periodos = 0;
    int dt_aquis_ini = 0;
    int dt_aquis_fin = 0;
    int diasDir = 0;     // days of right
    int mesesAquis = 0;  // months of acquisition
    int dtCanc = 0;      // cancellation date; 19000101 when not cancelled
    int mes_ferias = 0;  // month of the period's latest vacation processed in the competence
    int qtdProc = 0;     // processings of that vacation, set only with mes_ferias
};

#endif
