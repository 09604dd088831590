// trivena compile ARQUIVO [--tipo 1|2|4]: compiles a formula file through the library and
// prints the result text, the five queue texts and the four dependency lists.
// trivena compile ARQUIVO --store BANCO (--evento N | --ocorrencia N | --forma N) [--tipo T]:
// compiles and, when the formula is sound, stores its compiled form in the formula table of
// its kind (FORMULAS_CALC, FORMULAS_OCORR or FORMAS_ALT), as the desktop host does. An event
// or an occurrence must exist (EVENTOS, OCORRENCIAS_PONTO); a salary-change method has no
// table of its own: its formula row is the method.
#include "argumentos_host.h"
#include "banco_host.h"
#include "comandos.h"
#include "formulas_host.h"
#include "sessao_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

const int kTiposFormula[] = {1, 2, 4, 0};

struct Opcoes {
    std::string arquivo, banco;
    int tipo = 0;
    int evento = 0, ocorrencia = 0, forma = 0;
};

struct Item {
    ItemFormula item;
    int codigo;
    const char *opcao;
};

// The item named on the line; false with none or more than one.
bool ItemDaLinha(const Opcoes &o, Item *item) {
    const Item itens[] = {{ITEM_EVENTO, o.evento, "--evento"},
                          {ITEM_OCORRENCIA, o.ocorrencia, "--ocorrencia"},
                          {ITEM_FORMA_ALT, o.forma, "--forma"}};
    int n = 0;
    for (const Item &i : itens)
        if (i.codigo) *item = i, ++n;
    return n == 1;
}

void Mostra(const FormaCompilada &f) {
    std::printf("%s\n", f.resultado.c_str());
    for (int i = 0; i < 5; ++i) std::printf("%s: %s\n", kColunasFilas[i], f.filas[i].c_str());
    for (int i = 0; i < 4; ++i) std::printf("%s: %s\n", kColunasListas[i], f.listas[i].c_str());
}

// The row the item's formula belongs to: the event or the occurrence; a method has none.
bool ItemExiste(sqlite3 *db, const Item &item, std::string *erro) {
    const char *sql = item.item == ITEM_EVENTO ? "SELECT 1 FROM EVENTOS WHERE I_EVENTOS = ?1"
                      : item.item == ITEM_OCORRENCIA
                          ? "SELECT 1 FROM OCORRENCIAS_PONTO WHERE I_OCORRENCIAS_PONTO = ?1"
                          : nullptr;
    if (!sql) return true;
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_int(st, 1, item.codigo);
        rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_ROW) return true;
    const char *nome = item.item == ITEM_EVENTO ? "o evento " : "a ocorrência ";
    *erro = rc == SQLITE_DONE
                ? nome + std::to_string(item.codigo) + " não existe no banco; nada foi gravado"
                : sqlite3_errmsg(db);
    return false;
}

int Executa(const CLI::App *app, const Opcoes &o) {
    Item item{ITEM_EVENTO, 0, ""};
    bool temItem = ItemDaLinha(o, &item);
    if (!o.banco.empty() && !temItem)
        return ErroDeUso(app, "--store exige uma (e só uma) de --evento, --ocorrencia, --forma");
    if (o.banco.empty() && (o.evento || o.ocorrencia || o.forma))
        return ErroDeUso(app, "--evento, --ocorrencia e --forma só valem com --store");
    std::string fonte, erro;
    if (!LeArquivoTexto(o.arquivo, &fonte, &erro)) {
        ErroHost("compile", erro);
        return 1;
    }
    // The item is checked before the formula is compiled: nothing is stored for one that does
    // not exist.
    std::unique_ptr<ConexaoHost> banco;
    if (temItem) {
        banco.reset(new ConexaoHost(o.banco, CONEXAO_ESCRITA));
        if (!banco->ok() || !ItemExiste(banco->db(), item, &erro)) {
            ErroHost("compile", banco->ok() ? erro : banco->erro());
            return 1;
        }
    }
    int tipo = o.tipo ? o.tipo : temItem ? TipoFormulaDoItem(item.item) : 1;
    FormaCompilada f = CompilaFormula(fonte, tipo);
    Mostra(f);
    if (!banco) return f.ok() ? 0 : 1;
    if (!f.ok()) {
        ErroHost("compile", "a fórmula tem erros; nada foi gravado");
        return 1;
    }
    if (!GravaFormula(banco->db(), item.item, item.codigo, f, &erro)) {
        ErroHost("compile", erro);
        return 1;
    }
    std::printf("gravada em %s, %s = %d\n", TabelaDoItem(item.item), ChaveDoItem(item.item),
                item.codigo);
    return 0;
}

}  // namespace

Comando DefineCompile(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app = AdicionaComando(raiz, "compile", "compila uma fórmula e, com --store, grava-a");
    OpcaoTexto(app, "ARQUIVO", "ARQUIVO", &o->arquivo, "o arquivo com o texto da fórmula")
        ->required();
    OpcaoEscolha(app, "--tipo", "T", &o->tipo, kTiposFormula,
                 "o tipo da fórmula: 1 evento, 2 alteração salarial, 4 ocorrência (o do item "
                 "gravado, ou 1)");
    OpcaoTexto(app, "--store", "BANCO", &o->banco,
               "grava a fórmula compilada no banco, para o item dado a seguir");
    OpcaoInteiro(app, "--evento", "N", &o->evento, 1, "o evento da fórmula (FORMULAS_CALC)");
    OpcaoInteiro(app, "--ocorrencia", "N", &o->ocorrencia, 1,
                 "a ocorrência de ponto da fórmula (FORMULAS_OCORR)");
    OpcaoInteiro(app, "--forma", "N", &o->forma, 1,
                 "a forma de alteração salarial da fórmula (FORMAS_ALT)");
    app->footer("Com --store, dê uma de --evento, --ocorrencia ou --forma.");
    return {app, [app, o]() { return Executa(app, *o); }};
}
