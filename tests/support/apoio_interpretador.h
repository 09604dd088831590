// Helpers of the interpreter tests: a calculation context built in memory (no database),
// formulas compiled from their text, decoded and run in it, and the declared variables read
// back by name.
#ifndef TRIVENA_TESTS_FORMULA_APOIO_INTERPRETADOR_H
#define TRIVENA_TESTS_FORMULA_APOIO_INTERPRETADOR_H

#include "calculation/contexto.h"
#include "formula/estado_formula.h"
#include "formula/interpretador/camada_interpretador.h"
#include "formula/interpretador/programa_formula.h"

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

private:
    ContextoCalculo ctx_;
    EstadoFormula compilacao_;
    std::shared_ptr<const ProgramaFormula> programa_;
};

#endif
