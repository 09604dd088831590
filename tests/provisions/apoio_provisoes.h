// Fixtures of the provisions tests: an entity whose provisions start in January 2024 with its
// charge rates, the events of a small payroll (the salary, an additional configured for both
// provisions, the one-third bonus composing the INSS and FGTS bases, the FGTS events), one
// employee with two acquisition periods, the payroll of a month written as the payroll run
// writes it, and the provisions run through its export.
#ifndef TRIVENA_TESTS_PROVISIONS_APOIO_PROVISOES_H
#define TRIVENA_TESTS_PROVISIONS_APOIO_PROVISOES_H

#include "apoio_testes.h"

#include <string>
#include <vector>

// The events of the fixture.
enum EventoTeste {
    EV_TESTE_SALARIO = 1,
    EV_TESTE_ADICIONAL = 2,       // configured for both provisions
    EV_TESTE_TERCO = 5,           // provision class 5, its formula composes bases 6 and 11
    EV_TESTE_13 = 21,             // the 13th salary paid (class 21, provision class 1)
    EV_TESTE_ADIANT_13 = 22,      // its advance (class 22, provision class 1)
    EV_TESTE_DESC_ADIANT = 23,    // the advance deducted (class 23)
    EV_TESTE_INSS13 = 9,          // the employee's INSS of the 13th salary (class 9)
    EV_TESTE_FGTS = 38,           // class 2, rate 8
    EV_TESTE_FGTS13 = 39,         // class 3, rate 8
    EV_TESTE_FERIAS = 40,         // vacation paid, provision class 3
    EV_TESTE_TERCO_FERIAS = 41,   // its one-third, provision class 5
    EV_TESTE_MEDIAS_FERIAS = 42,  // vacation averages paid, provision class 4
};

constexpr int kFuncionarioTeste = 1;

// Parameters, entity 1 and its rates (INSS 20 + third parties 5.8 + accident 2 x FAP 1),
// the legal values of 2024, the provisions start 2024-01-01, the events, and employee 1
// (salary 3,000.00, admitted 2023-07-10) with the periods 1 (2023-07-10 to 2024-07-09) and 2
// (2024-07-10 to 2025-07-09), each credited with 30 days.
void InsereCenarioProvisoes(BancoTeste &banco);

// A movement of a processing, with the charge bases it composes.
struct MovimentoTeste {
    int evento;
    double valor;
    char tipoPd = 'P';
    int classif = 1;
    std::vector<int> bases = {};
};
// The payroll of employee 1 in a processing (competence 'YYYY-MM-01'): its header, movements
// and base rows.
void InsereFolha(BancoTeste &banco, const std::string &cpt, int tipoProc, int proc,
                 const std::vector<MovimentoTeste> &movimentos);
// The monthly payroll of a month: the salary and the additional (300.00), both composing the
// INSS and FGTS bases.
void InsereFolhaMensal(BancoTeste &banco, const std::string &cpt, double salario);

// The monthly payrolls and their provisions from January 2024 to the month ultimoMes (the
// salary 3,000.00 up to April, 3,600.00 from the raise of 1 May on); each month's provisions
// must succeed.
void ProvisionaMeses(BancoTeste &banco, int ultimoMes);
// The raise of 1 May 2024 to 3,600.00.
void InsereAumentoMaio(BancoTeste &banco);

// CalcProvisao for entity 1 (YYYYMM01): its result; the last error in *erro when given.
int Provisiona(BancoTeste &banco, int competencia, int tipoProc = 11, int proc = 1,
               std::string *erro = nullptr);

// One amount of the provisions tables of employee 1, or -999 when the row is not there.
constexpr double kSemLinha = -999.0;
double ValorProv(BancoTeste &banco, const std::string &cpt, int tipoCalculo, int subtipo,
                 int tipoProvisao, int tipoProc = 11, int proc = 1, int seq = 1);
double EncargoProv(BancoTeste &banco, const std::string &cpt, int tipoCalculo, int tipoBase,
                   int tipoProvisao, int tipoProc = 11, int proc = 1, int seq = 1);
// Every row of the five provisions tables of employee 1, one line each, for comparisons.
std::string LinhasProvisoes(BancoTeste &banco);

#endif
