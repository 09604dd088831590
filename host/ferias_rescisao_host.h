// What the host's vacation and termination runs share (`trivena ferias`, `trivena resc` and
// the demo): the host records built from what the user asked, the termination's informed items
// read from a small key=value file, and one run of CalcFerias or CalcResc with its progress,
// its summary and its payslips, as `trivena calc` shows a payroll.
#ifndef TRIVENA_HOST_FERIAS_RESCISAO_HOST_H
#define TRIVENA_HOST_FERIAS_RESCISAO_HOST_H

#include "Trivena9.h"

#include <string>
#include <vector>

// One employee's vacation as the user asks for it. The months of the vacation are those of
// its leave (1 to 6), each calculated in processing proc.
struct PedidoFerias {
    int entidade = 1, funcionario = 0, ferias = 0, periodo = 0;
    int inicio = 0, fim = 0;  // first and last day of leave, YYYYMMDD
    int abono = 0;            // days sold (paid, not enjoyed), in the first month
    int diasDireito = 30;
    int proc = 1;
    int pagto = 0;  // the payment date; 0: the first day of leave
    bool irrfUltimoMes = false, pagoNaoGozado = false, adiant13 = false, coletiva = false;
    bool purga = false, simulado = false;
    std::string filtro2, filtroFerias;  // the recomputations' filters
};

// The host's record of the vacation: its months with their days of leave, and the
// acquisition period's days read from the database (0 when it has no such period: the
// library then says so). false, with *erro, when the leave spans more than six months.
bool MontaEntradaFerias(const std::string &banco, const PedidoFerias &p, EntradaFerias *f,
                        std::string *erro);

// One employee's termination as the user asks for it, in processing tipo/proc of the
// competence (the termination's month when 0).
struct PedidoRescisao {
    int entidade = 1, funcionario = 0, rescisao = 0, motivo = 0;
    int data = 0, aviso = 0;  // the termination and notice dates; aviso 0: no notice
    bool avisoIndenizado = false, trabalhouDia = true, homolognet = false, simulado = false;
    int diasAviso = 0;
    double saldoFgts = 0.0;
    int competencia = 0, tipo = 11, proc = 1;
    int pagto = 0;                      // the payment date; 0: the termination date
    std::vector<VerbaRescisao> verbas;  // informed items, without the ending one
};

EntradaRescisao MontaEntradaRescisao(const PedidoRescisao &p);

// The informed items of a termination from a text file: one item per line, "EVENTO=VALOR" or
// "EVENTO=VALOR;REFERÊNCIA" (a decimal point), blank lines and lines starting with '#'
// skipped. false, with *erro naming the line, for anything else.
bool LeVerbasRescisao(const std::string &arquivo, std::vector<VerbaRescisao> *verbas,
                      std::string *erro);

// Runs the vacation (the termination) under the command's name: the run with its closing
// progress line (the library shows no progress for them), then per month the summary and the
// employee's payslip. The process exit status.
int RodaFeriasHost(const char *comando, const std::string &banco, const PedidoFerias &p);
int RodaRescisaoHost(const char *comando, const std::string &banco, const PedidoRescisao &p);

#endif
