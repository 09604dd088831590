// The commands of the command-line host, one file each. Each adds its command, with its
// options, to the host's application and returns what runs it once the line was read.
#ifndef TRIVENA_HOST_COMANDOS_H
#define TRIVENA_HOST_COMANDOS_H

#include "opcoes_host.h"

#include <functional>

struct Comando {
    CLI::App *app = nullptr;       // the command on the line: parsed() when it was chosen
    std::function<int()> executa;  // runs it; the process exit status
};

Comando DefineInit(CLI::App *raiz);
Comando DefineSql(CLI::App *raiz);
Comando DefineCompile(CLI::App *raiz);
Comando DefineSetup(CLI::App *raiz);
Comando DefineRunFormula(CLI::App *raiz);
Comando DefineCalc(CLI::App *raiz);
Comando DefinePayslip(CLI::App *raiz);
Comando DefineAltsal(CLI::App *raiz);
Comando DefineDemo(CLI::App *raiz);
Comando DefineFerias(CLI::App *raiz);
Comando DefineResc(CLI::App *raiz);
Comando DefineOcorr(CLI::App *raiz);

#endif
