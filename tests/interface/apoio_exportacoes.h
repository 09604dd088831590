// Fixtures of the calculation exports' tests: a payroll database built as a host builds it
// (its formulas compiled through Compilar and stored as the host stores them), and calls of
// each export with plain arguments that a case may change one at a time.
#ifndef TRIVENA_TESTS_INTERFACE_APOIO_EXPORTACOES_H
#define TRIVENA_TESTS_INTERFACE_APOIO_EXPORTACOES_H

#include "Trivena9.h"
#include "apoio_testes.h"

#include <initializer_list>
#include <string>

// Parameters, entity 1 and the legal values of 2024; employees 1 to n (salaries 1000 + 100 x
// code).
void InsereFolhaBasica(BancoTeste &banco, int funcionarios);
// An event of entity 1, calculated in the process type given (the monthly payroll by
// default; 0: in none, as a termination event of EVEN_CALCRES), with its formula compiled and
// stored.
void InsereEventoComFormula(BancoTeste &banco, int codigo, char tipoPd, const std::string &fonte,
                            int tipoProc = 11);
// A time-clock occurrence calculated by entity 1 with its formula compiled and stored.
void InsereOcorrenciaComFormula(BancoTeste &banco, int codigo, const std::string &nome,
                                const std::string &fonte);
// A salary-change method with its formula compiled and stored.
void InsereFormaAlt(BancoTeste &banco, int forma, const std::string &fonte);

// Employee 1 (salary 3000, admitted 2020-01-02) with the acquisition period 1 of 2023, the
// monthly salary by worked days and the vacation pay with its third by vacation days.
void MontaFerias(BancoTeste &banco);
// His 30 days of leave from 2024-03-20 to 2024-04-18: 12 days in March, 18 in April, paid on
// the vacation's own date (pagto_ferias 1), processing 1 of each month, income tax not with
// the last month.
EntradaFerias FeriasDeMarco();

// The arguments of the calculation exports, with the defaults of a monthly run of March 2024.
struct ArgsCalculo {
    std::string conexao;
    int debug = 0;
    const char *filtroFunc = "";
    const char *filtroVar = "";
    int entidade = 1, competencia = 20240301, tipoProc = 11, codProc = 1, loteProc = 1;
    int dtPagto = 20240405, simulado = 0;
    HJANELA hwndMostra = nullptr, hwndProgresso = nullptr;
    int rescVincTemp = 0, modo = 1;
    PagtoAnterior *pagtoAnterior = nullptr;
    int somenteBases = 0;
    int conectar = 1, silencioso = 0, homolognet = 0;
    EntradaRescisao *dadres = nullptr;
    VerbaRescisao *verbas = nullptr;
    const char *filtroFunc2 = "";
    EntradaFerias *dadfer = nullptr;
    int modoFerias = 0;
    int dtAlteracao = 20240310, formaAlt = 1, motivoAltSal = 1, ato = 0;
    double valorCalc = 0.0;
    int codFunc = 1, dtIniApur = 20240301, dtFimApur = 20240331;
};

// Every row of the tables, sorted within each table, as one text: what a run left behind.
std::string RetratoTabelas(const std::string &arquivo, std::initializer_list<const char *> tabelas);

int ChamaCalculo(const ArgsCalculo &a);
int ChamaCalcProvisao(const ArgsCalculo &a);
int ChamaCalcFerias(const ArgsCalculo &a);
int ChamaCalcResc(const ArgsCalculo &a);
int ChamaAltSalarial(const ArgsCalculo &a);
int ChamaCalcOcorr(const ArgsCalculo &a);

#endif
