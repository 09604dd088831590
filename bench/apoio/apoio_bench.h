// Shared set-up of the benchmarks: a temporary folder holding one database file (removed with
// its journal files at the end), the demonstration database of a number of employees, the
// library's session on a file and the options of the monthly payroll they measure.
#ifndef TRIVENA_BENCH_APOIO_BENCH_H
#define TRIVENA_BENCH_APOIO_BENCH_H

#include "calculation/contexto.h"
#include "gerador.h"

#include <string>

// A temporary folder /tmp/<prefixo>XXXXXX and the name of its database file folha.db; the
// file, its journal files and the folder go on destruction.
class PastaBench {
public:
    explicit PastaBench(const char *prefixo);
    ~PastaBench();
    PastaBench(const PastaBench &) = delete;
    PastaBench &operator=(const PastaBench &) = delete;
    bool ok() const { return !pasta_.empty(); }
    const std::string &arquivo() const { return arquivo_; }

private:
    std::string pasta_, arquivo_;
};

// The demonstration database of the employees for March 2024 (seed 42); false, with the
// generator's message on standard error, when it fails.
bool GeraBancoBench(const std::string &arquivo, int funcionarios, ResumoGerador *resumo);

// The library's session on the file (entity 1, the payroll system), its message boxes
// silenced; false, with the last error on standard error, when it fails.
bool ConectaBench(const std::string &arquivo);

// The rows a run's owner writes before the first run: the payroll parameters, entity 1 and the
// legal values of 2024 (statements for sqlite3_exec).
extern const char kSqlDonoDaFolha[];

// The monthly payroll of March 2024 of entity 1, processing 1 of batch 1, paid on April 5th.
OpcoesContexto OpcoesFolhaBench();

#endif
