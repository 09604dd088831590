// The time-clock day being calculated in an occurrence run: its schedule and day totals.
#ifndef TRIVENA_CALCULATION_DIA_PONTO_H
#define TRIVENA_CALCULATION_DIA_PONTO_H

struct DadosDiaPonto {
    int i_turmas = 0;
    int i_periodos_trab = 0;
    int i_horarios_ponto = 0;
    char classificacao = 0;
    char status_apuracao = 0;  // 'F' = day closed
    char tipo = 0;
    int horas_dsr = 0;  // packed time
    double jornada_diaria = 0.0;
    double meia_jornada = 0.0;
    int hora_final_periodo_noturno = 0;  // packed time
    double tolerancia_hora_extra_registrada_dia = 0.0;
    double tolerancia_hora_falta_registrada_dia = 0.0;
    double total_hora_extra_dia = 0.0;
    double total_hora_falta_dia = 0.0;
    char usaToleranciaDiaria = 0;
};

#endif
