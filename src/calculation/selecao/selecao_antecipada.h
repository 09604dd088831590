// The employee selection read ahead: every row of a pass fetched and its cursor closed
// before the first employee is calculated, so that no statement of the loop runs beside the
// selection's open b-tree cursors. The rows, their order and their values are those the open
// cursor would have given: the selection is ordered on a computed column, so SQLite has
// evaluated and sorted every row before it returns the first one.
#ifndef TRIVENA_CALCULATION_SELECAO_ANTECIPADA_H
#define TRIVENA_CALCULATION_SELECAO_ANTECIPADA_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ContextoCalculo;

class SelecaoAntecipada {
public:
    // Opens the selection sql, fetches every row through LeProximoFuncionario and closes it;
    // the current employee is left as it was. A failure to open or to fetch is reported
    // when it happens; the rows fetched before it are kept.
    SelecaoAntecipada(ContextoCalculo *ctx, const std::string &sql);

    size_t linhas() const { return inicios_.size(); }
    // False when the selection did not open or a fetch failed after the rows kept.
    bool completa() const { return completa_; }
    // Makes row i the current employee: the employee record and the month data the fetch
    // fills, as the fetch of that row left them.
    void Carrega(ContextoCalculo *ctx, size_t i) const;

private:
    void Guarda(const void *linha, size_t tam);
    // The rows packed one after the other in blocks of a fixed size (no row straddles two),
    // so the store grows without ever copying what it holds; inicios_[i] is the block and
    // the offset of row i.
    std::vector<std::vector<unsigned char>> blocos_;
    std::vector<std::uint32_t> inicios_;
    bool completa_ = false;
};

#endif
