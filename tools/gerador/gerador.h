// Generator of realistic payroll databases, for demonstrations and benchmarks: an entity with
// its employees, their people, positions, levels and links, salary, position and employment
// histories over past years, and the month's admissions, terminations, absences, temporary
// contracts, traineeships and pensions. Plain SQL over the schema, deterministic for a seed,
// written in one transaction with prepared inserts.
#ifndef TRIVENA_GERADOR_H
#define TRIVENA_GERADOR_H

#include <string>

struct sqlite3;

struct OpcoesGerador {
    int entidade = 1;
    int funcionarios = 100;      // contracts of the entity (a few people hold two)
    int competencia = 20240301;  // the month the database is for: its first day, YYYYMM01
    int anosHistorico = 6;       // admissions and histories reach back this many years
    unsigned long long semente = 1;
    // The demonstration payroll too (folha_demonstracao.h): parameters, legal values, the
    // events with their compiled formulas, and the month's dependants, vacations and
    // variables.
    bool folha = false;
};

// What a generation wrote, counted by the generator itself.
struct ResumoGerador {
    int funcionarios = 0;
    int pessoas = 0;
    int historicos = 0;  // rows of the three histories
    int admitidosNoMes = 0;
    int rescindidos = 0;  // terminations in force at the end of the month
    int rescindidosNoMes = 0;
    int afastados = 0;  // absences that touch the month
    int temporarios = 0;
    int estagiarios = 0;
    int beneficiarios = 0;
    int segundosContratos = 0;  // contracts whose history names a main contract
    // The demonstration payroll's.
    int eventos = 0;
    int variaveis = 0;  // informed variables of the month
    int dependentes = 0;
    int feriasNoMes = 0;      // vacations enjoyed in the month
    int emprestimos = 0;      // loans with their installments
    int planosSaude = 0;      // employees with a health plan for them and a dependant
    int historicoMedias = 0;  // employees with twelve months of overtime and commissions
};

// Fills db, a database created from the schema, with the entity of op (the entity must not
// have employees yet; shared reference rows are inserted when missing), and with op.folha its
// demonstration payroll. One transaction: on failure nothing is left and *erro says why.
// 1 or 0.
int GeraFuncionarios(sqlite3 *db, const OpcoesGerador &op, ResumoGerador *resumo,
                     std::string *erro);

// Creates the file arquivo from the schema and fills it as GeraFuncionarios does.
int GeraBancoDemonstracao(const char *arquivo, const OpcoesGerador &op, ResumoGerador *resumo,
                          std::string *erro);

#endif
