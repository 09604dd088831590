// Fixtures of the calculation tests: a payroll database with its parameters and legal
// values, events with compiled formulas, and a context released at the end of the test.
#ifndef TRIVENA_TESTS_CALCULATION_APOIO_CALCULO_H
#define TRIVENA_TESTS_CALCULATION_APOIO_CALCULO_H

#include "apoio_testes.h"
#include "calculation/contexto.h"

#include <memory>
#include <string>

// The parameters row, one entity (1, its own main entity) and the legal values of 2024.
void InsereParametros(BancoTeste *banco);
// An event with the given provision group; the other columns take plain values.
void InsereEvento(BancoTeste *banco, int codigo, int grupo = 0, const char *nome = nullptr);
// Compiles the formula text (event kind) and stores its queues and lists in FORMULAS_CALC.
// Fails the test when the text does not compile.
void GravaFormula(BancoTeste *banco, int evento, const std::string &fonte);
// Compiles the formula text (time-clock kind) and stores its queues and OCOR_USADAS in
// FORMULAS_OCORR, replacing its row. Fails the test when the text does not compile.
void CompilaOcorrencia(BancoTeste *banco, int ocorrencia, const std::string &fonte);
// Stores the given texts as they are (tokens, integers, decimals, texts, symbols).
void GravaFilas(BancoTeste *banco, int evento, const std::string (&filas)[5],
                const std::string &basesCompoe = "", const std::string &basesUsadas = "",
                const std::string &eveUsados = "");
// A text as an SQL literal.
std::string Literal(const std::string &texto);

// A context on the heap, destroyed at the end of the test.
class ContextoTeste {
public:
    ContextoTeste() : ctx_(std::make_unique<ContextoCalculo>()) {}
    ~ContextoTeste() { DestroiCalculo(ctx_.get()); }
    ContextoCalculo *get() { return ctx_.get(); }
    ContextoCalculo *operator->() { return ctx_.get(); }

private:
    std::unique_ptr<ContextoCalculo> ctx_;
};

// A payroll context of the competence 2024-03 for entity 1, process type tipo.
ContextoCalculo *CriaFolha(ContextoTeste &c, int tipo = TIPO_PROC_MENSAL, int codProc = 1);

#endif
