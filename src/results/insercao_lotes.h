// INSERTs of several rows for the result writers: the rows of one statement go in in their
// order, so they take the rowids one statement a row would give them. The employee's key is
// named in every row and bound once (SQLite binds a repeated name once); each row's own values
// have names numbered by row. A writer keeps the texts of 1 to kLoteMaximo rows, and writes its
// rows kLoteMaximo at a time, the rest in one statement.
#ifndef TRIVENA_RESULTS_INSERCAO_LOTES_H
#define TRIVENA_RESULTS_INSERCAO_LOTES_H

#include "sqlclient/sqlclient.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

struct ContextoCalculo;

constexpr int kLoteMaximo = 16;

using TextosLote = std::array<std::string, kLoteMaximo + 1>;

// The texts of 1 to 16 rows: inicio ("INSERT INTO table (columns) VALUES "), then
// each row as "(" chave ", " its own names numbered by row ")".
TextosLote MontaTextosLote(const char *inicio, const char *chave,
                           std::initializer_list<const char *> proprios);

// The key every row names, in the order of chave: ":b_entidade, :b_tipoproc, :b_cptproc,
// :b_codproc, :b_codfunc", the run's and its employee's.
constexpr const char kChaveLote[] = ":b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, :b_codfunc";
void VinculaChaveLote(ContextoCalculo *ctx, std::vector<VarSql> *ent);

// grava(primeira, n) over the rows [0, total) in order, n = 16 while 16 are left, then the
// rest; 0 at the first that fails.
template <class Grava>
int GravaPorLotes(size_t total, Grava grava) {
    for (size_t i = 0; i < total;) {
        const size_t resto = total - i;
        const int n = resto < kLoteMaximo ? static_cast<int>(resto) : kLoteMaximo;
        if (!grava(i, n)) return 0;
        i += static_cast<size_t>(n);
    }
    return 1;
}

#endif
