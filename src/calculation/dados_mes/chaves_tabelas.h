// The employees of the run's entity that have a row in a small table the run never writes,
// read once for the run: an employee outside it has no row there, so the statement that reads
// his rows can be left out. The set is a bitmap over the codes found, from the lowest one.
#ifndef TRIVENA_CALCULATION_CHAVES_TABELAS_H
#define TRIVENA_CALCULATION_CHAVES_TABELAS_H

#include <cstdint>
#include <vector>

struct ContextoCalculo;

// Below this many employees to process the per-employee reads are cheaper than the set.
constexpr int kMinimoFuncChaves = 32;
// The read stops past this many codes per employee to process (plus kMinimoFuncChaves): an
// entity much larger than the run is left to the per-employee reads, and the read's cost stays
// a few rows per employee.
constexpr int kChavesPorFuncionario = 4;
// The bitmap covers at most this many codes (128 KB); a wider span is not kept.
constexpr int kFaixaMaxChaves = 1 << 20;

struct ChavesTabela {
    enum Estado : char { NAO_LIDA, GUARDADA, FORA };  // FORA: not kept, read per employee
    Estado estado = NAO_LIDA;
    int base = 0;                // the lowest code found: bit 0
    std::vector<uint64_t> bits;  // bit (code - base) set: the employee has a row
};

// True when the employee certainly has no row: the set is kept (read now when it was not yet,
// by sqlChaves, which binds :b_entidade, the text given when one is, and :b_limite, and gives
// the employee codes in ascending order) and his code is not in it. False when he has a row or
// it is not known: the run is too small, the read failed (silently: the per-employee
// statement then reports as it always has) or found more codes than the limit, or their span
// is too wide.
bool SemLinhaNaTabela(ContextoCalculo *ctx, ChavesTabela *t, const char *sqlChaves, int codFunc,
                      const char *texto = nullptr);

#endif
