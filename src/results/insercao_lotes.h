// INSERTs of several rows for the result writers: the rows of one statement go in in their
// order, so they take the rowids one statement a row would give them. The employee's key is
// named in every row and bound once (SQLite binds a repeated name once); each row's own values
// have names numbered by row. A writer keeps the texts of kLoteMaximo rows and of its halves
// down to one, and writes its rows by the largest that fit.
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

// The texts of 1, 2, 4, 8 and 16 rows: inicio ("INSERT INTO table (columns) VALUES "), then
// each row as "(" chave ", " its own names numbered by row ")".
TextosLote MontaTextosLote(const char *inicio, const char *chave,
                           std::initializer_list<const char *> proprios);

// The key every row names, in the order of chave: ":b_entidade, :b_tipoproc, :b_cptproc,
// :b_codproc, :b_codfunc", the run's and its employee's.
constexpr const char kChaveLote[] = ":b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, :b_codfunc";
void VinculaChaveLote(ContextoCalculo *ctx, std::vector<VarSql> *ent);

// grava(primeira, n) over the rows [0, total), n = 16, 8, 4, 2, 1 in turn, in order; 0 at
// the first that fails.
template <class Grava>
int GravaPorLotes(size_t total, Grava grava) {
    size_t i = 0;
    for (int n = kLoteMaximo; n >= 1; n /= 2)
        for (; total - i >= static_cast<size_t>(n); i += n)
            if (!grava(i, n)) return 0;
    return 1;
}

#endif
