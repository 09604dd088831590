// The PROVISAO of every base type (TIPOS_BASES), which the bases writer copies into each base
// row: read once per run, at the run's first base row. The run's employee loop is one
// transaction, which holds the table as it was read, and nothing of a run writes it.
#ifndef TRIVENA_RESULTS_PROVISAO_BASES_H
#define TRIVENA_RESULTS_PROVISAO_BASES_H

#include <string>
#include <vector>

struct ProvisaoBases {
    bool lida = false;
    std::vector<std::string> valor;  // by base type; an empty text where nula
    std::vector<char> nula;          // 1: no row of the base type, or its PROVISAO is NULL
};

#endif
