// The employee selection read ahead: every row of a pass fetched and its cursor closed
// before the first employee is calculated, so that no statement of the loop runs beside the
// selection's open b-tree cursors. The rows, their order and their values are those the open
// cursor would have given: the selection is ordered on a computed column, so SQLite has
// evaluated and sorted every row before it returns the first one.
#ifndef TRIVENA_CALCULATION_SELECAO_ANTECIPADA_H
#define TRIVENA_CALCULATION_SELECAO_ANTECIPADA_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ContextoCalculo;

class SelecaoAntecipada {
public:
    // Opens the selection sql, fetches every row through LeProximoFuncionario and closes it;
    // the current employee is left as it was. A failure to open or to fetch is reported
    // when it happens; the rows fetched before it are kept.
    SelecaoAntecipada(ContextoCalculo *ctx, const std::string &sql);

    size_t linhas() const { return inicios_.size(); }
    // The employee code of row i, and whether its pagapensao is 1.
    int codigo(size_t i) const { return codigos_[i]; }
    bool pagaPensao(size_t i) const { return pagaPensao_[i] != 0; }
    // False when the selection did not open or a fetch failed after the rows kept.
    bool completa() const { return completa_; }
    // Makes row i the current employee: the employee record and the month data the fetch
    // fills, as the fetch of that row left them.
    void Carrega(ContextoCalculo *ctx, size_t i) const;

private:
    SelecaoAntecipada() = default;
    // Reads every row of sql, a failure reported when it happens unless silencioso. True
    // when it read them all.
    bool Le(ContextoCalculo *ctx, const std::string &sql, bool silencioso);
    // The rows read by the employee code put in the selection's order.
    void PoeNaOrdem();
    void Guarda(const void *linha, size_t tam);
    // The rows packed one after the other in blocks of a fixed size (no row straddles two),
    // so the store grows without ever copying what it holds; inicios_[i] is the block and
    // the offset of row i.
    std::vector<std::vector<unsigned char>> blocos_;
    std::vector<std::uint32_t> inicios_;
    std::vector<int> codigos_;
    std::vector<char> pagaPensao_;  // each row's pagapensao: 1 (true) or 0
    bool completa_ = false;
};

// The rows of the payroll's passes, kept for the provisions run that follows them in the same
// context (the monthly payroll's export makes it before the passes and the passes fill it).
// A row's values depend only on the selection's columns and joins (its text before the WHERE)
// and on the tables they read; the passes write none of those tables but through a nested
// termination run, which marks the rows unusable.
struct SelecaoFolha {
    std::string colunas;  // ColunasSqlFuncionarios as the passes built it
    std::vector<SelecaoAntecipada> passes;
    bool valida = true;  // false: a pass did not read all its rows or did not run, or a
                         // termination was written
};

// The rows of the selection with the caller's condition, in its order: the payroll's kept rows
// of the employees the codes' statement (MontaSqlCodigosFuncionarios) selects, those whose
// kept pagapensao is 1 first, each group in code order, when the context holds valid ones
// built on the same columns and joins and they hold every employee selected; else the
// selection read ahead anew (SelecaoAntecipada).
class SelecaoFiltrada {
public:
    SelecaoFiltrada(ContextoCalculo *ctx, const char *extra);

    size_t linhas() const { return escolhidas_.size(); }
    bool completa() const { return completa_; }
    // True when the rows are the payroll's kept ones.
    bool daFolha() const { return !propria_; }
    void Carrega(ContextoCalculo *ctx, size_t i) const {
        escolhidas_[i].first->Carrega(ctx, escolhidas_[i].second);
    }

private:
    bool EscolheDaFolha(ContextoCalculo *ctx, const SelecaoFolha &folha, const char *extra);
    std::unique_ptr<SelecaoAntecipada> propria_;
    std::vector<std::pair<const SelecaoAntecipada *, size_t>> escolhidas_;
    bool completa_ = false;
};

#endif
