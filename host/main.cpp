// trivena: the command-line host of the payroll library. It does what the desktop host does:
// creates databases, compiles and stores formulas, runs the calculations and shows results.
#include "comandos.h"

#include <cstdio>
#include <cstring>

namespace {

struct Comando {
    const char *nome;
    int (*executa)(int, char **);
    const char *uso;
};

const Comando kComandos[] = {
    {"init", ComandoInit, "init DB                      creates a new database from the schema"},
    {"sql", ComandoSql, "sql DB \"TEXT\" [--numero]     runs a statement of the host's own"},
    {"compile", ComandoCompile,
     "compile FILE [--tipo T] [--store DB --evento|--ocorrencia|--forma N]  compiles a formula"},
    {"setup", ComandoSetup,
     "setup DB [--entidade E] [--competencia YYYY-MM] [--tipo T] [--proc P]  prints what a run "
     "loads"},
    {"calc", ComandoCalc,
     "calc DB --entidade E --competencia YYYY-MM --tipo T --proc P [--lote L] [--pagto YYYY-MM-DD] "
     "[--filtro SQL] [--simulado]  runs a payroll"},
    {"altsal", ComandoAltsal,
     "altsal DB --entidade E --data YYYY-MM-DD --forma F --motivo M [--ato A] [--valor V] "
     "[--filtro SQL]  runs a salary change"},
    {"demo", ComandoDemo,
     "demo DB [--funcionarios N] [--semente S] [--funcionario C]  generates a demo database, runs "
     "its monthly payroll, prints a payslip"},
    {"run-formula", ComandoRunFormula,
     "run-formula DB --entidade E --competencia YYYY-MM --funcionario N FILE [--evento C]  runs a "
     "formula for one employee"},
};

void Uso() {
    std::fprintf(stderr, "usage: trivena COMMAND ...\n\ncommands:\n");
    for (const Comando &c : kComandos) std::fprintf(stderr, "  %s\n", c.uso);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        Uso();
        return argc < 2 ? 2 : 0;
    }
    for (const Comando &c : kComandos)
        if (!std::strcmp(argv[1], c.nome)) return c.executa(argc - 2, argv + 2);
    std::fprintf(stderr, "trivena: unknown command '%s'\n\n", argv[1]);
    Uso();
    return 2;
}
