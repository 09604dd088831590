// The progress of a calculation as the host shows it: a stand-in edit control handed to the
// library, whose texts draw a terminal progress bar with elapsed and remaining time, and the
// cancel by Ctrl-C through the cancel protocol (the host writes "can" into the control and
// answers the library's question yes).
#ifndef TRIVENA_HOST_PROGRESSO_HOST_H
#define TRIVENA_HOST_PROGRESSO_HOST_H

#include "standin_host.h"

#include <functional>

class ProgressoTerminal {
public:
    // Creates the control, installs the Ctrl-C handler and the message boxes on the terminal.
    ProgressoTerminal();
    // Restores Ctrl-C and releases the control.
    ~ProgressoTerminal();
    ProgressoTerminal(const ProgressoTerminal &) = delete;
    ProgressoTerminal &operator=(const ProgressoTerminal &) = delete;

    HWND controle() const { return controle_; }
    // True when the user asked to cancel with Ctrl-C.
    bool cancelado() const;
    // Seconds since the control was created.
    double segundos() const;

private:
    HWND controle_ = nullptr;
    double inicio_ = 0.0;
};

// hh:mm:ss of a number of seconds.
void FormataTempo(double segundos, char (&txt)[16]);

// A calculation export run with the terminal progress bar.
struct ExecucaoComProgresso {
    int ok = 0;             // the export's result
    double segundos = 0.0;  // how long it ran
    char tempo[16] = {};    // the same as hh:mm:ss
};

// Runs executa with the progress control; when it fails, prints under nome that the user
// cancelled (nothing was written) or the library's last-error text, and the time it ran.
ExecucaoComProgresso RodaComProgresso(const char *nome, const std::function<int(HWND)> &executa);

#endif
