// Compiling formulas through the library and storing their compiled form, as the desktop host
// does.
#include "formulas_host.h"

#include "Trivena9.h"

#include <sqlite3.h>

const char *const kColunasFilas[5] = {"FILA_TOKENS", "FILA_INTEIROS", "FILA_DECIMAIS",
                                      "FILA_ALFANUMS", "FILA_VARIAVEIS"};
const char *const kColunasListas[4] = {"BASES_COMPOE", "BASES_USADAS", "EVE_USADOS", "OCOR_USADAS"};

namespace {

const char kFormulaOk[] = "Fórmula OK!";

// The dependency lists each table keeps, by their index in kColunasListas.
struct ListasDoItem {
    int primeira, quantas;
};

ListasDoItem Listas(ItemFormula item) {
    switch (item) {
        case ITEM_EVENTO: return {0, 3};
        case ITEM_OCORRENCIA: return {3, 1};
        default: return {0, 0};
    }
}

// INSERT ... ON CONFLICT DO UPDATE of the item's row: the key, the queues, the lists.
std::string TextoGravacao(ItemFormula item) {
    std::string colunas = ChaveDoItem(item), valores = "?1", atualiza;
    int n = 2;
    auto coluna = [&](const char *nome) {
        colunas += std::string(", ") + nome;
        valores += ", ?" + std::to_string(n++);
        atualiza += std::string(atualiza.empty() ? "" : ", ") + nome + " = excluded." + nome;
    };
    for (const char *c : kColunasFilas) coluna(c);
    ListasDoItem l = Listas(item);
    for (int i = 0; i < l.quantas; ++i) coluna(kColunasListas[l.primeira + i]);
    return std::string("INSERT INTO ") + TabelaDoItem(item) + " (" + colunas + ") VALUES (" +
           valores + ") ON CONFLICT (" + ChaveDoItem(item) + ") DO UPDATE SET " + atualiza;
}

// The stored calculation order that a new formula of the item's kind makes stale: the run
// then computes the order again from the formulas, as when none is stored. NULL for the
// salary-change methods, which have no order.
const char *LimpezaDaOrdem(ItemFormula item) {
    switch (item) {
        case ITEM_EVENTO: return "UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = NULL";
        case ITEM_OCORRENCIA: return "UPDATE PARAMETROS_FOLHA SET ORDEM_CALC_OCORR = NULL";
        default: return nullptr;
    }
}

bool InsereFormula(sqlite3 *db, ItemFormula item, int codigo, const FormaCompilada &f) {
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, TextoGravacao(item).c_str(), -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        int n = 1;
        sqlite3_bind_int(st, n++, codigo);
        for (const std::string &t : f.filas)
            sqlite3_bind_text(st, n++, t.c_str(), static_cast<int>(t.size()), SQLITE_STATIC);
        ListasDoItem l = Listas(item);
        for (int i = 0; i < l.quantas; ++i) {
            const std::string &t = f.listas[l.primeira + i];
            sqlite3_bind_text(st, n++, t.c_str(), static_cast<int>(t.size()), SQLITE_STATIC);
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    return ok;
}

// How a compile failure names the item: "do evento 7".
std::string NomeDoItem(ItemFormula item, int codigo) {
    const char *nome = item == ITEM_EVENTO       ? "do evento "
                       : item == ITEM_OCORRENCIA ? "da ocorrência "
                                                 : "da forma de alteração ";
    return nome + std::to_string(codigo);
}

bool Exec(sqlite3 *db, const char *sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

bool FormaCompilada::ok() const {
    return resultado == kFormulaOk;
}

int TipoFormulaDoItem(ItemFormula item) {
    return item == ITEM_EVENTO ? 1 : item == ITEM_OCORRENCIA ? 4 : 2;
}

const char *TabelaDoItem(ItemFormula item) {
    return item == ITEM_EVENTO       ? "FORMULAS_CALC"
           : item == ITEM_OCORRENCIA ? "FORMULAS_OCORR"
                                     : "FORMAS_ALT";
}

const char *ChaveDoItem(ItemFormula item) {
    return item == ITEM_EVENTO       ? "I_EVENTOS"
           : item == ITEM_OCORRENCIA ? "I_OCORRENCIAS_PONTO"
                                     : "I_FORMAS_ALT";
}

FormaCompilada CompilaFormula(const std::string &fonte, int tipo) {
    FormaCompilada f;
    f.resultado = Compilar(fonte.c_str(), tipo);
    for (int i = 0; i < 5; ++i) f.filas[i] = RetornaFila(i + 1);
    for (int i = 0; i < 4; ++i) f.listas[i] = TokenOccurs(i + 1);
    Finalizar();
    return f;
}

bool GravaFormula(sqlite3 *db, ItemFormula item, int codigo, const FormaCompilada &f,
                  std::string *erro) {
    // The row and the cleared order go in together, inside whatever transaction is open.
    if (!Exec(db, "SAVEPOINT grava_formula")) {
        *erro = sqlite3_errmsg(db);
        return false;
    }
    const char *limpa = LimpezaDaOrdem(item);
    bool ok = InsereFormula(db, item, codigo, f) && (!limpa || Exec(db, limpa));
    if (!ok) {
        *erro = sqlite3_errmsg(db);
        Exec(db, "ROLLBACK TO grava_formula");
    }
    Exec(db, "RELEASE grava_formula");
    return ok;
}

bool CompilaEGravaFormula(sqlite3 *db, ItemFormula item, int codigo, const std::string &fonte,
                          std::string *erro) {
    FormaCompilada f = CompilaFormula(fonte, TipoFormulaDoItem(item));
    if (!f.ok()) {
        *erro = "a fórmula " + NomeDoItem(item, codigo) + " não compila: " + f.resultado;
        return false;
    }
    return GravaFormula(db, item, codigo, f, erro);
}
