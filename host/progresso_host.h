// The progress of a calculation as the host shows it, and its cancel by Ctrl-C.
//
// The host hands the library a stand-in edit control and a progress callback. Per employee
// the callback gives the position and the total; the host measures the time itself, in
// fractional seconds, and draws a bar that fits the terminal's width, redrawn in place only
// when standard error is a terminal (otherwise a plain line at every 10 %). Ctrl-C asks the
// library to cancel through the cancel protocol (the host writes "can" into the control and
// answers the library's question yes): the run is rolled back. A second Ctrl-C ends the
// process at once; the database then discards the open transaction.
#ifndef TRIVENA_HOST_PROGRESSO_HOST_H
#define TRIVENA_HOST_PROGRESSO_HOST_H

#include "standin_host.h"

#include <functional>
#include <set>
#include <string>

// What the progress shows at one moment: the employee being calculated (its position and
// code), how many are done, and the seconds since the loop over them began.
struct QuadroProgresso {
    int atual = 0, total = 0, funcionario = 0, feitos = 0;
    double decorrido = 0.0;
};

// hh:mm:ss of a number of seconds, rounded; "--:--:--" for a negative one.
std::string FormataTempo(double segundos);
// The time left at the pace of those done so far; negative when it cannot be told (none done
// yet, or more done than counted).
double TempoRestante(const QuadroProgresso &q);
// The bar line in at most largura characters: the bar narrows, then the less needed parts go.
std::string LinhaProgresso(const QuadroProgresso &q, size_t largura);
// The plain line written at each tenth of the way when standard error is no terminal.
std::string LinhaSimples(const QuadroProgresso &q);

// A calculation export run with the progress on standard error.
struct ExecucaoComProgresso {
    int ok = 0;                  // the export's result
    bool cancelado = false;      // the user cancelled: the run was rolled back
    double segundos = 0.0;       // how long it ran
    std::set<int> funcionarios;  // the employees the run went through
    int status() const;          // the process exit status: 0, 1 or kSaidaCancelado
};

// Runs executa with the progress control, after waiting (saying so) for another connection's
// lock on the database file. Then says, under the command's name, that the user cancelled
// (rolled back), or the library's failure and the time it ran, and how many warnings the run
// showed and the first of them.
ExecucaoComProgresso RodaComProgresso(const char *comando, const std::string &banco,
                                      const std::function<int(HWND)> &executa);

#endif
