// The salary snapshot of one employee in a salary-change run: the values before and after the
// salary-change formula ran, kept in the context for the whole run.
#ifndef TRIVENA_CALCULATION_HIST_SALARIAL_H
#define TRIVENA_CALCULATION_HIST_SALARIAL_H

struct HistSalarial {
    int i_funcionarios = 0;
    int dt_alteracao = 0;  // date of the salary change
    int i_niveis_ant = 0;
    char i_clas_niveis_ant[10] = {};
    char i_referencias_ant[10] = {};
    double salario_ant = 0.0;
    int i_niveis = 0;
    char i_clas_niveis[10] = {};
    char i_referencias[10] = {};
    double salario = 0.0;
    double horas_mes = 0.0;  // monthly and weekly hours at the snapshot
    double horas_sem = 0.0;
    char controla_jornada_parc = 0;
};

#endif
