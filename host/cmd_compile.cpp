// trivena compile FILE [--tipo 1|2|4]: compiles a formula file through the library and
// prints the result text, the five queue texts and the four dependency lists.
// trivena compile --store DB (--evento N | --ocorrencia N | --forma N) [--tipo T] FILE:
// compiles and, when the formula is sound, stores its compiled form in the formula table of
// its kind (FORMULAS_CALC, FORMULAS_OCORR or FORMAS_ALT), as the desktop host does.
#include "comandos.h"
#include "formulas_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char kUso[] =
    "usage: trivena compile FILE [--tipo 1|2|4]\n"
    "       trivena compile --store DB (--evento N | --ocorrencia N | --forma N) [--tipo 1|2|4] "
    "FILE\n";

struct Opcoes {
    const char *arquivo = nullptr;
    const char *banco = nullptr;
    int tipo = 0;
    bool temItem = false;  // the item stored: its kind and code
    ItemFormula item = ITEM_EVENTO;
    int codigo = 0;
};

bool LeNumero(const char *s, int *v) {
    char *fim = nullptr;
    long n = std::strtol(s, &fim, 10);
    if (!*s || *fim || n < -2147483647L - 1 || n > 2147483647L) return false;
    *v = static_cast<int>(n);
    return true;
}

bool DefineItem(Opcoes *o, const char *opcao, const char *valor) {
    if (o->temItem || !valor || !LeNumero(valor, &o->codigo)) return false;
    o->temItem = true;
    o->item = !std::strcmp(opcao, "--evento")       ? ITEM_EVENTO
              : !std::strcmp(opcao, "--ocorrencia") ? ITEM_OCORRENCIA
                                                    : ITEM_FORMA_ALT;
    if (!o->tipo) o->tipo = TipoFormulaDoItem(o->item);
    return true;
}

bool LeOpcoes(int argc, char **argv, Opcoes *o) {
    for (int i = 0; i < argc; ++i) {
        const char *a = argv[i];
        const char *valor = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!std::strcmp(a, "--tipo")) {
            if (!valor || !LeNumero(valor, &o->tipo)) return false;
            ++i;
        } else if (!std::strcmp(a, "--store")) {
            if (!valor) return false;
            o->banco = valor;
            ++i;
        } else if (!std::strcmp(a, "--evento") || !std::strcmp(a, "--ocorrencia") ||
                   !std::strcmp(a, "--forma")) {
            if (!DefineItem(o, a, valor)) return false;
            ++i;
        } else if (!o->arquivo && a[0] != '-') {
            o->arquivo = a;
        } else {
            return false;
        }
    }
    if (!o->arquivo || (o->banco != nullptr) != o->temItem) return false;
    if (!o->tipo) o->tipo = 1;
    return true;
}

bool LeArquivo(const char *nome, std::string *texto) {
    std::ifstream f(nome, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    *texto = s.str();
    return true;
}

void Mostra(const FormaCompilada &f) {
    std::printf("%s\n", f.resultado.c_str());
    for (int i = 0; i < 5; ++i) std::printf("%s: %s\n", kColunasFilas[i], f.filas[i].c_str());
    for (int i = 0; i < 4; ++i) std::printf("%s: %s\n", kColunasListas[i], f.listas[i].c_str());
}

bool Grava(const Opcoes &o, const FormaCompilada &f, std::string *erro) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(o.banco, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        *erro = db ? sqlite3_errmsg(db) : "cannot open the database";
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    bool ok = GravaFormula(db, o.item, o.codigo, f, erro);
    sqlite3_close(db);
    return ok;
}

}  // namespace

int ComandoCompile(int argc, char **argv) {
    Opcoes o;
    if (!LeOpcoes(argc, argv, &o)) {
        std::fputs(kUso, stderr);
        return 2;
    }
    std::string fonte;
    if (!LeArquivo(o.arquivo, &fonte)) {
        std::fprintf(stderr, "trivena compile: cannot read %s\n", o.arquivo);
        return 1;
    }
    FormaCompilada f = CompilaFormula(fonte, o.tipo);
    Mostra(f);
    if (!o.banco) return f.ok() ? 0 : 1;
    if (!f.ok()) {
        std::fprintf(stderr, "trivena compile: the formula has errors; nothing stored\n");
        return 1;
    }
    std::string erro;
    if (!Grava(o, f, &erro)) {
        std::fprintf(stderr, "trivena compile: %s\n", erro.c_str());
        return 1;
    }
    std::printf("stored in %s, %s = %d\n", TabelaDoItem(o.item), ChaveDoItem(o.item), o.codigo);
    return 0;
}
