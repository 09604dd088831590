// What the built-ins read of the current employee and keep for the rest of his calculation,
// so that a formula (or several) asking again reads nothing: the salary history of the run's
// month (SALARIO and HORASMES). Emptied with the employee's other caches (LimpaDadosFuncionario).
#ifndef TRIVENA_CALCULATION_CONSULTAS_FUNCIONARIO_H
#define TRIVENA_CALCULATION_CONSULTAS_FUNCIONARIO_H

#include <vector>

// One row of the salary history: its instant 'YYYY-MM-DD HH:MM:SS.SSS', the salary and the
// monthly hours (0 when not informed).
struct AlteracaoSalarial {
    char dt[24] = {};
    double salario = 0.0;
    double horasMes = 0.0;
};

struct ConsultasFuncionario {
    // The rows of the run's month, from the one in force before it up to its last second.
    int histSalMesLido = 0;
    std::vector<AlteracaoSalarial> histSalMes;
};

// Empties the caches, keeping what they allocated for the next employee.
inline void LimpaConsultasFuncionario(ConsultasFuncionario *c) {
    c->histSalMesLido = 0;
    c->histSalMes.clear();
}

#endif
