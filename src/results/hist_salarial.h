// The salary snapshot of one employee in a salary-change run (the values before and after
// the salary-change formula ran), and the writing of the changes into the salary history.
#ifndef TRIVENA_RESULTS_HIST_SALARIAL_H
#define TRIVENA_RESULTS_HIST_SALARIAL_H

struct ContextoCalculo;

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

// fase 1 (before the salary-change formula): appends the current employee's snapshot to
// stHistSal, 1. fase 0 (after it): when the formula changed the level, class, reference or
// salary (and left a salary of at least 0.01) the snapshot takes the new values and the
// result is 1; otherwise the snapshot is dropped and the result is 0. 0 also outside a
// salary-change run.
int RegistraAltSalarial(ContextoCalculo *ctx, int fase);

// GravaHistSalarial (gravacao.h) with the time of day given (packed, as RetornaHoraAtual
// gives it) instead of the current one.
int GravaHistSalarialHora(ContextoCalculo *ctx, int horaAtual);

#endif
