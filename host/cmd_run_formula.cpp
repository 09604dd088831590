// trivena run-formula DB --entidade E --competencia YYYY-MM --funcionario N FILE [--evento C]
// [--tipo T] [--proc P]: compiles a formula and runs it for one employee in the context of a
// payroll run of the database, printing the values it wrote; nothing is stored. The set-up and
// the interpreter are internal to the library, so the diagnostic program trivena-run-formula,
// built beside this host, does the work.
#include "comandos.h"
#include "diagnostico.h"

int ComandoRunFormula(int argc, char **argv) {
    return ExecutaDiagnostico("run-formula", "trivena-run-formula", argc, argv);
}
