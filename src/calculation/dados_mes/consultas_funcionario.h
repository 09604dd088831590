// What the built-ins read of the current employee and keep for the rest of his calculation,
// so that a formula (or several) asking again reads nothing: the salary history of the run's
// month (SALARIO and HORASMES) and his stored movements of the competence ranges the
// accumulations asked for (ACUMULA, MEDIA). Emptied with the employee's other caches
// (LimpaDadosFuncionario): what the employee's calculation writes is never among them.
#ifndef TRIVENA_CALCULATION_CONSULTAS_FUNCIONARIO_H
#define TRIVENA_CALCULATION_CONSULTAS_FUNCIONARIO_H

#include <vector>

// One row of the salary history: its instant 'YYYY-MM-DD HH:MM:SS.SSS', the salary and the
// monthly hours (-1 when not informed).
struct AlteracaoSalarial {
    char dt[24] = {};
    double salario = 0.0;
    double horasMes = 0.0;
};

// One stored movement: competence (YYYYMMDD), process type, processing, event, informed and
// calculated values.
struct MovimentoGravado {
    int competencia = 0, tipo = 0, processamento = 0, evento = 0;
    double inf = 0.0, calc = 0.0;
};

// The employee's movements of every competence from ini to fin (first days of months).
struct FaixaMovimentos {
    int ini = 0, fim = 0;
    std::vector<MovimentoGravado> linhas;
};

struct ConsultasFuncionario {
    // The rows of the run's month, from the one in force before it up to its last second.
    int histSalMesLido = 0;
    std::vector<AlteracaoSalarial> histSalMes;
    // The ranges read, each once.
    std::vector<FaixaMovimentos> movimentos;
};

// Empties the caches, keeping what they allocated for the next employee.
inline void LimpaConsultasFuncionario(ConsultasFuncionario *c) {
    c->histSalMesLido = 0;
    c->histSalMes.clear();
    c->movimentos.clear();
}

#endif
