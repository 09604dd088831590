// What a calculation left in the database, read back by the host on a connection of its own:
// the totals of the calculation headers of the employees a run went through, and the payslips
// of a processing (events with reference and value, earnings, deductions, net, informative
// events and bases). The texts are Portuguese, the columns aligned by characters.
#ifndef TRIVENA_HOST_RESULTADOS_HOST_H
#define TRIVENA_HOST_RESULTADOS_HOST_H

#include "opcoes_host.h"

#include <set>
#include <string>
#include <vector>

// The processing a host command ran: entity, competence (YYYYMM01), process type, processing
// and, for monthly runs, the batch (0: the lowest of the competence, which a run with batch 0
// takes).
struct ProcessamentoHost {
    int entidade = 0, competencia = 0, tipo = 0, proc = 0, lote = 0;
};

// The options that name it: --entidade, --competencia, --tipo, --proc (required) and --lote.
void OpcoesProcessamento(CLI::App *app, ProcessamentoHost *p);

// A run's summary: the employees it went through, those of them that have a calculation
// header of the processing now, and the totals of those headers.
struct ResumoCalculo {
    int selecionados = 0, comResultados = 0;
    double proventos = 0.0, descontos = 0.0;
};

// The summary of the run that went through funcionarios.
bool LeResumoCalculo(const std::string &banco, const ProcessamentoHost &p,
                     const std::set<int> &funcionarios, ResumoCalculo *r, std::string *erro);
// Prints it: employees selected and with results, earnings, deductions, net.
void MostraResumoCalculo(const ResumoCalculo &r);

// The employee with the most movements in the processing (the lowest code among equals);
// 0 when the processing has none.
int FuncionarioComMaisEventos(const std::string &banco, const ProcessamentoHost &p);

// The employees with a calculation header in the processing, in code order.
bool FuncionariosDoProcessamento(const std::string &banco, const ProcessamentoHost &p,
                                 std::vector<int> *funcionarios, std::string *erro);

// Prints the employee's payslip of the processing to standard output; false, with *erro,
// when it cannot be read or the employee has no calculation in it.
bool MostraHolerite(const std::string &banco, const ProcessamentoHost &p, int funcionario,
                    std::string *erro);

#endif
