// The demonstration payroll of a generated entity: the payroll parameters and the legal
// values, the events of a Brazilian monthly payroll with their formulas (compiled through the
// library and stored as the desktop host stores them), and the month of each employee:
// dependants, vacations and informed variables (overtime, night hours, commissions, absences,
// advances, transport vouchers, alimony), and what it charges and averages besides
// (beneficios_demonstracao.h: loans, a health plan, the history of variable pay).
#ifndef TRIVENA_GERADOR_FOLHA_DEMONSTRACAO_H
#define TRIVENA_GERADOR_FOLHA_DEMONSTRACAO_H

#include <string>

struct sqlite3;
struct OpcoesGerador;
struct ResumoGerador;

// The events of the demonstration payroll, by code.
enum EventoDemonstracao {
    EV_SALARIO = 1,
    EV_BOLSA_ESTAGIO = 2,
    EV_PROVENTOS_PENSAO = 3,
    EV_SERVICOS_AUTONOMO = 4,
    EV_HORAS_EXTRAS_50 = 5,
    EV_HORAS_EXTRAS_100 = 6,
    EV_ADICIONAL_NOTURNO = 7,
    EV_DSR = 8,
    EV_INSALUBRIDADE = 9,
    EV_PERICULOSIDADE = 10,
    EV_GRATIFICACAO_FUNCAO = 11,
    EV_ANUENIO = 12,
    EV_SALARIO_FAMILIA = 13,
    EV_COMISSOES = 14,
    EV_PREMIO = 15,
    EV_SALARIO_MATERNIDADE = 16,
    EV_FALTAS = 20,
    EV_DSR_FALTAS = 21,
    EV_ATRASOS = 22,
    EV_INSS = 23,
    EV_INSS_AUTONOMO = 24,
    EV_PREVIDENCIA_PROPRIA = 25,
    EV_IRRF = 26,
    EV_VALE_TRANSPORTE = 27,
    EV_CONTRIBUICAO_SINDICAL = 28,
    EV_MENSALIDADE_SINDICAL = 29,
    EV_PLANO_SAUDE = 30,
    EV_PLANO_ODONTOLOGICO = 31,
    EV_ADIANTAMENTO = 32,
    EV_EMPRESTIMO = 33,
    EV_PENSAO_ALIMENTICIA = 34,
    EV_SEGURO_VIDA = 35,
    EV_VALE_ALIMENTACAO = 36,
    EV_COPARTICIPACAO_SAUDE = 37,
    EV_FGTS = 38,
    EV_LIQUIDO_MENSAL = 39,
    EV_MEDIA_VARIAVEIS = 40,
};

// Writes the demonstration payroll of op's entity over the employees the generator wrote for
// it: the parameters, legal values and reference rows the database lacks, the events with
// their formulas, and the month's dependants, vacations and variables of the employees.
// Deterministic for op's seed. false, with *erro, on a failure (a formula that does not
// compile included); the caller owns the transaction.
bool GeraFolhaDemonstracao(sqlite3 *db, const OpcoesGerador &op, ResumoGerador *resumo,
                           std::string *erro);

#endif
