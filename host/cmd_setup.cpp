// trivena setup DB [--entidade E] [--competencia YYYY-MM] [--tipo T] [--proc P]: prints what
// a payroll run of the database loads before calculating. The run's set-up is internal to the
// library, so the diagnostic program trivena-setup, built beside this host, does the work.
#include "comandos.h"
#include "diagnostico.h"

int ComandoSetup(int argc, char **argv) {
    return ExecutaDiagnostico("setup", "trivena-setup", argc, argv);
}
