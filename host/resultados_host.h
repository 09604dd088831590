// What a calculation left in the database, read back by the host with sqlite3: the totals of
// a processing's calculation headers, and one employee's payslip (events with reference and
// value, earnings, deductions, net, informative events and bases).
#ifndef TRIVENA_HOST_RESULTADOS_HOST_H
#define TRIVENA_HOST_RESULTADOS_HOST_H

#include <string>

// The processing a host command ran: entity, competence (YYYYMM01), process type, processing
// and, for monthly runs, the batch (0: the lowest of the competence, which a run with batch 0
// takes).
struct ProcessamentoHost {
    int entidade = 0, competencia = 0, tipo = 0, proc = 0, lote = 0;
};

struct ResumoCalculo {
    int funcionarios = 0;
    double proventos = 0.0, descontos = 0.0;
};

// The totals of the processing's calculation headers.
bool LeResumoCalculo(const char *banco, const ProcessamentoHost &p, ResumoCalculo *r,
                     std::string *erro);

// The employee with the most movements in the processing (the lowest code among equals);
// 0 when the processing has none.
int FuncionarioComMaisEventos(const char *banco, const ProcessamentoHost &p);

// Prints the employee's payslip of the processing to standard output; false, with *erro,
// when it cannot be read or the employee has no calculation in it.
bool MostraHolerite(const char *banco, const ProcessamentoHost &p, int funcionario,
                    std::string *erro);

#endif
