// What the host's time-clock runs share (`trivena ocorr` and the demo): one employee's
// occurrence run with CalcOcorr on a session the host opens, with its progress, and the days
// it apurated with their occurrences.
#ifndef TRIVENA_HOST_OCORRENCIAS_HOST_H
#define TRIVENA_HOST_OCORRENCIAS_HOST_H

#include <string>

// The employee and the apuration days (YYYYMMDD) of a run.
struct PedidoOcorrencias {
    int entidade = 1, funcionario = 0, inicio = 0, fim = 0;
};

// Runs the occurrences under the command's name and prints how many days it apurated and
// the employee's occurrences of those days, each with its hours and origin ('A' written by
// the run, any other entered by hand), and how long it took. The process exit status.
int RodaOcorrenciasHost(const char *comando, const std::string &banco, const PedidoOcorrencias &p);

#endif
