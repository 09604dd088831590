// Fixtures of the bases and finalising tests: a payroll database, a context of a
// run built on it and helpers that place events in the run list and rows in the tables.
#ifndef TRIVENA_TESTS_RESULTS_APOIO_BASES_H
#define TRIVENA_TESTS_RESULTS_APOIO_BASES_H

#include "apoio_testes.h"
#include "calculation/contexto.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

constexpr int kMaiorEventoTeste = 40;  // events 1..40 can be placed in the run list
constexpr int kFuncionarioTeste = 7;

// A database with base type 5 (PROVISAO 'S'), the library's session open on it and a context
// of entity 1, competence 2024-03, employee 7.
class FixtureBases : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A run of process type tipo and processing codProc (the earlier context is released and
    // the session's uncommitted work rolled back).
    void NovaExecucao(int tipo, int codProc = 1);
    // Places event codigo at the end of the run list with its values and kind; marked as
    // having a value when calc or inf is above 0.
    int PoeEvento(int codigo, double inf, double calc, char tipoPd = 'P', char compoeLiq = 'S');
    // Makes the event at the position of codigo the one being calculated.
    void Calcula(int codigo) { ctx->posAtual = ctx->posEve[codigo]; }
    // Rows of earlier processings.
    void Movimento(int tipo, int proc, int evento, double inf, double calc,
                   int func = kFuncionarioTeste, const char *cpt = "2024-03-01");
    void MovimentoPeriodo(int tipo, int proc, int evento, int periodo, double inf, double calc);
    void BaseGravada(int tipo, int proc, int base, int seq, int evento, double valor,
                     int periodo = 0, double valorPeriodo = 0.0);
    // A DADOS_CALC header of the employee (the employee's rows are created on first use).
    void Cabecalho(int tipo, int proc);

    // Runs fixture statements on the fixture's connection. The session's uncommitted work is
    // rolled back first, and its next transaction sees the fixture's rows.
    void Executa(const std::string &sql);
    // Rows of a one-column text query run in the library's session (which sees its own
    // uncommitted writes), in the query's order.
    std::vector<std::string> Linhas(const std::string &sql);
    // One number read in the library's session.
    double Valor(const std::string &sql);

    BancoTeste banco;
    std::unique_ptr<CapturaCaixas> caixas;
    std::unique_ptr<ContextoCalculo> dono;
    ContextoCalculo *ctx = nullptr;

private:
    bool funcionarioCriado_ = false;
};

#endif
