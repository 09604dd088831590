// What the parts of `trivena demo` that calculate a payroll share: the run of Calculo for a
// processing with its progress, its summary and time, and the payslip they show.
#ifndef TRIVENA_HOST_DEMO_FOLHA_H
#define TRIVENA_HOST_DEMO_FOLHA_H

#include "resultados_host.h"

#include <initializer_list>
#include <string>

// Runs the payroll of processing p (batch 0: the month's first) paid on pagamento with its
// progress, for the employees of the host's filter (empty: all), and prints its summary and
// the time it took, with the employees per second when porSegundo. The process exit status;
// *r the summary when it ran.
int CalculaFolhaDemo(const std::string &banco, const ProcessamentoHost &p, int pagamento,
                     bool porSegundo, ResumoCalculo *r, const std::string &filtro = std::string());

// The employee whose payslip of the processing the demo shows: the first of those given (0:
// none) that has one in it, else, with oMaisEventos, the one with the most events; 0 when
// there is none to show, -1 (said under "demo") when the results cannot be read.
int FuncionarioDoHoleriteDemo(const std::string &banco, const ProcessamentoHost &p,
                              std::initializer_list<int> preferidos, bool oMaisEventos = true);

// Prints the payslip of that employee, nothing when there is none. The process exit status.
int MostraHoleriteDemo(const std::string &banco, const ProcessamentoHost &p,
                       std::initializer_list<int> preferidos, bool oMaisEventos = true);

#endif
