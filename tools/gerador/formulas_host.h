// Formulas as the desktop host handles them: compiled through the library's Compilar, read
// back as the five queue texts and the dependency lists, and stored in the formula table of
// their kind. Shared by `trivena compile --store` and the generator of databases.
#ifndef TRIVENA_HOST_FORMULAS_HOST_H
#define TRIVENA_HOST_FORMULAS_HOST_H

#include <string>

struct sqlite3;

// The items that carry a formula, each with its table: FORMULAS_CALC (events),
// FORMULAS_OCORR (time-clock occurrences), FORMAS_ALT (salary-change methods).
enum ItemFormula { ITEM_EVENTO, ITEM_OCORRENCIA, ITEM_FORMA_ALT };

struct FormaCompilada {
    std::string resultado;  // "Fórmula OK!" or the compile report
    std::string filas[5];   // FILA_TOKENS .. FILA_VARIAVEIS
    std::string listas[4];  // BASES_COMPOE, BASES_USADAS, EVE_USADOS, OCOR_USADAS
    bool ok() const;
};

extern const char *const kColunasFilas[5];
extern const char *const kColunasListas[4];

// The formula kind (TipoFormula) an item's formulas are compiled as.
int TipoFormulaDoItem(ItemFormula item);
const char *TabelaDoItem(ItemFormula item);
const char *ChaveDoItem(ItemFormula item);

// Compiles the text as a formula of the kind tipo (1, 2 or 4) and reads its compiled form
// back; the library's compile is finished before it returns.
FormaCompilada CompilaFormula(const std::string &fonte, int tipo);

// Writes the item's row (its queues and the lists its table keeps) into db, replacing the
// one it had, and clears the stored calculation order of its kind (ORDEM_CALC for events,
// ORDEM_CALC_OCORR for occurrences), which no longer holds: the next run computes it again.
// Both or neither; false, with *erro, when a statement fails.
bool GravaFormula(sqlite3 *db, ItemFormula item, int codigo, const FormaCompilada &f,
                  std::string *erro);

// Compiles the text as a formula of the item's kind and stores it as GravaFormula does; false,
// with *erro, when it does not compile ("a fórmula do evento 7 não compila: " and the report)
// or cannot be stored.
bool CompilaEGravaFormula(sqlite3 *db, ItemFormula item, int codigo, const std::string &fonte,
                          std::string *erro);

#endif
