// Helpers of the interpreter tests: a calculation context built in memory, formulas compiled
// from their text, decoded and run in it, the declared variables read back by name, what an
// expression gives, and the fixture of the built-ins that read a database.
#ifndef TRIVENA_TESTS_FORMULA_APOIO_INTERPRETADOR_H
#define TRIVENA_TESTS_FORMULA_APOIO_INTERPRETADOR_H

#include "calculation/contexto.h"
#include "formula/estado_formula.h"
#include "formula/interpretador/camada_interpretador.h"
#include "formula/interpretador/programa_formula.h"

#include "apoio_testes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

// The compiled queues of a formula text; fails the test when it does not compile.
FilasFormula CompilaFilas(const std::string &fonte, int tipo = 1);

class FormulaTeste {
public:
    // A context of the given kind with per-code arrays of tamEve entries, its records
    // allocated and its interpreter created; position 0 holds event 1 (occurrence 1).
    explicit FormulaTeste(int tipoFormula = TIPO_FORMULA_EVENTO, int tamEve = 64);
    ~FormulaTeste();
    FormulaTeste(const FormulaTeste &) = delete;
    FormulaTeste &operator=(const FormulaTeste &) = delete;

    ContextoCalculo *ctx() { return &ctx_; }
    EstadoFormula *estado() { return ctx_.stFormula.get(); }
    const ProgramaFormula &programa() const { return *programa_; }

    // Compiles, decodes, loads and runs the text; returns ExecutaFormula's result.
    int Roda(const std::string &fonte);
    // Decodes the queues as they are, loads and runs them.
    int RodaFilas(const FilasFormula &filas);
    // Runs the formula loaded last once more.
    int RodaDeNovo();

    // Declared variables of the formula run last, by name.
    int Inteiro(const std::string &nome);
    double Valor(const std::string &nome);
    std::string Alfa(const std::string &nome);
    int Codigo(const std::string &nome);

    // The run's competence YYYYMM01: competencia, anoProc, mesProc and cptProc.
    void Competencia(int cpt);
    // The termination of the run's employee: on the day given (0: none), that day worked or not.
    void Rescisao(int dia, char trabalhado);
    // The run: processing codProc of process type tipoProc of entity 1 in the competence.
    void Processamento(int tipoProc = TIPO_PROC_MENSAL, int codProc = 1, int cpt = 20240301);

    // What an expression gives in "R = expressao;", R declared first of the type (INTEIRO and
    // VALOR at 77, so an expression that leaves R alone shows), then antes (declarations and
    // statements of the case). The run must succeed and leave no call's arguments and no
    // cursor open.
    int InteiroDe(const std::string &expressao, const std::string &antes = "");
    double ValorDe(const std::string &expressao, const std::string &antes = "");
    std::string AlfaDe(const std::string &expressao, const std::string &antes = "");

private:
    ContextoCalculo ctx_;
    EstadoFormula compilacao_;
    std::shared_ptr<const ProgramaFormula> programa_;
};

// A case of a table of integer expressions.
struct CasoInteiro {
    const char *expressao;
    int esperado;
};

// The fixture of the built-ins that read a database: the fixture database, a formula context
// of the kind given, and the process-wide state cleared before and after each test.
class FuncoesBanco : public ::testing::Test {
protected:
    explicit FuncoesBanco(int tipoFormula = TIPO_FORMULA_EVENTO) : t(tipoFormula) {}
    void SetUp() override { ReiniciaEstadoProcesso(); }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // Opens the library's session on the database (the test fails when it cannot) and makes
    // the run the processing given (FormulaTeste::Processamento).
    void Conecta(int tipoProc = TIPO_PROC_MENSAL, int codProc = 1, int cpt = 20240301);
    // Each case's expression gives its integer (FormulaTeste::InteiroDe).
    void Verifica(std::initializer_list<CasoInteiro> casos, const std::string &antes = "");

    BancoTeste banco;
    FormulaTeste t;
};

#endif
