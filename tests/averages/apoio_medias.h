// Fixtures of the averages tests: a payroll database whose employee 1 (admitted 2020-01-02,
// salary 3,000.00, 220 monthly hours) has twelve months of history before the competence
// June 2024, and a monthly-run context of that competence in which the tests put averages
// events and composing events.
//
// The history (process type 11, processing 1), by month from 2023-06 to 2024-05:
//   event 11 (commission, values):   100, -, 200, -, 300, -, 400, 150, -, 250, -, 350
//   event 10 (overtime, hours):       -, -, -, 10 h, -, -, 12 h, -, -, 9.5 h, -, -
//                                     (worth 150.00, 180.00 and 142.50)
//   event 12 (additional, per cent):  -, 10, -, -, 10, -, -, -, 20, -, -, -
//   event 13 (gratification):         -, -, -, -, -, 800, -, -, 700, -, 450, -
// and base 11 (INSS) of 3,000.00 in 2024-05 with its calculation header, base 1 of 30 days
// in every month but 2024-04 (15 days).
#ifndef TRIVENA_TESTS_AVERAGES_APOIO_MEDIAS_H
#define TRIVENA_TESTS_AVERAGES_APOIO_MEDIAS_H

#include "apoio_testes.h"
#include "calculation/contexto.h"

#include <memory>
#include <string>
#include <vector>

constexpr int kFunc = 1;
constexpr int kComissao = 11, kHorasExtras = 10, kAdicional = 12, kGratificacao = 13;
constexpr int kMedia = 50, kOutraMedia = 51;  // averages events

// The database above: entity 1, events 1 to 60, the legal values of 2023 and 2024, the
// employee and his history.
void InsereBaseMedias(BancoTeste &banco);
// One movement of employee 1.
void InsereMovimento(BancoTeste &banco, int tipo, const std::string &cpt, int proc, int evento,
                     double inf, double calc, char movResc = 'N');

class ContextoMedias {
public:
    ContextoMedias() : ctx_(std::make_unique<ContextoCalculo>()) {}
    ~ContextoMedias() { DestroiCalculo(ctx_.get()); }
    ContextoCalculo *get() { return ctx_.get(); }
    ContextoCalculo *operator->() { return ctx_.get(); }

private:
    std::unique_ptr<ContextoCalculo> ctx_;
};

// A run of entity 1 for the competence (YYYYMMDD), process type tipo, employee 1 current, the
// events 1 to 60 loaded as earnings with rate 150; nothing in the run list. Fails the test
// when the context cannot be built.
void CriaRunMedias(ContextoMedias &c, int competencia = 20240601, int tipo = TIPO_PROC_MENSAL);

struct ConfigMedia {
    int evento = kMedia;
    char classif = '2';
    char periodo = '8';
    char grupo = '1';
    char agrupa = 'S';
    char mesJaneiro = 'S';
    char buscarBase = '0';
    char mediaSobreMedia = 'N';
};
// A composition entry with the usual options: divide by the months of the period, sum.
ComposicaoMedVant Composto(int evento, char periodo = '1', char valor = '1', char prop = 'N');
// Gives the averages event its configuration and composition, puts it in the run list and
// makes it the event being calculated.
DadosEvento *DefineMedia(ContextoCalculo *ctx, const ConfigMedia &m,
                         const std::vector<ComposicaoMedVant> &composicao);
// Puts an event in the run list with its values; returns its position.
int PoeNaLista(ContextoCalculo *ctx, int evento, double vlrRef, double vlrCalc);
// Makes the event (already in the list) the one being calculated.
void Calcula(ContextoCalculo *ctx, int evento);

#endif
