// trivena run-formula BANCO ARQUIVO --entidade E --competencia AAAA-MM --funcionario N
// [--evento C] [--tipo T] [--proc P]: compiles a formula and runs it for one employee in the
// context of a payroll run of the database, printing the values it wrote; nothing is stored.
// The set-up and the interpreter are internal to the library, so the diagnostic program
// trivena-run-formula, built beside this host, does the work.
#include "diagnostico.h"

Comando DefineRunFormula(CLI::App *raiz) {
    return DefineDiagnostico(raiz, "run-formula", "trivena-run-formula",
                             "executa uma fórmula para um funcionário, sem gravar nada");
}
