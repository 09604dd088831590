// trivena setup BANCO --competencia AAAA-MM [--entidade E] [--tipo T] [--proc P]: prints what a
// payroll run of the database loads before calculating. The run's set-up is internal to the
// library, so the diagnostic program trivena-setup, built beside this host, does the work.
#include "diagnostico.h"

Comando DefineSetup(CLI::App *raiz) {
    return DefineDiagnostico(raiz, "setup", "trivena-setup",
                             "mostra o que um cálculo carrega antes de calcular");
}
