// trivena compile FILE [--tipo 1|2|4]: compiles a formula file through the library and
// prints the result text, the five queue texts and the four dependency lists.
// trivena compile --store DB (--evento N | --ocorrencia N | --forma N) [--tipo T] FILE:
// compiles and, when the formula is sound, stores its compiled form in the formula table of
// its kind (FORMULAS_CALC, FORMULAS_OCORR or FORMAS_ALT), as the desktop host does.
#include "Trivena9.h"
#include "comandos.h"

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
    "       trivena compile --store DB (--evento N | --ocorrencia N | --forma N) [--tipo 1|2|4] FILE\n";
const char kOk[] = "Fórmula OK!";
const char *const kFilas[5] = {"FILA_TOKENS", "FILA_INTEIROS", "FILA_DECIMAIS", "FILA_ALFANUMS",
                               "FILA_VARIAVEIS"};
const char *const kListas[4] = {"BASES_COMPOE", "BASES_USADAS", "EVE_USADOS", "OCOR_USADAS"};

struct Opcoes {
    const char *arquivo = nullptr;
    const char *banco = nullptr;
    int tipo = 0;
    const char *tabela = nullptr;  // formula table of the item stored
    const char *chave = nullptr;
    int codigo = 0;
    int listas = 0;  // dependency lists the table keeps: 0, 1 (OCOR_USADAS) or 3
};

bool LeNumero(const char *s, int *v) {
    char *fim = nullptr;
    long n = std::strtol(s, &fim, 10);
    if (!*s || *fim || n < -2147483647L - 1 || n > 2147483647L) return false;
    *v = static_cast<int>(n);
    return true;
}

bool DefineItem(Opcoes *o, const char *opcao, const char *valor) {
    if (o->tabela || !valor || !LeNumero(valor, &o->codigo)) return false;
    if (!std::strcmp(opcao, "--evento")) {
        o->tabela = "FORMULAS_CALC", o->chave = "I_EVENTOS", o->listas = 3;
        if (!o->tipo) o->tipo = 1;
    } else if (!std::strcmp(opcao, "--ocorrencia")) {
        o->tabela = "FORMULAS_OCORR", o->chave = "I_OCORRENCIAS_PONTO", o->listas = 1;
        if (!o->tipo) o->tipo = 4;
    } else {
        o->tabela = "FORMAS_ALT", o->chave = "I_FORMAS_ALT", o->listas = 0;
        if (!o->tipo) o->tipo = 2;
    }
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
        } else if (!std::strcmp(a, "--evento") || !std::strcmp(a, "--ocorrencia") || !std::strcmp(a, "--forma")) {
            if (!DefineItem(o, a, valor)) return false;
            ++i;
        } else if (!o->arquivo && a[0] != '-') {
            o->arquivo = a;
        } else {
            return false;
        }
    }
    if (!o->arquivo || (o->banco != nullptr) != (o->tabela != nullptr)) return false;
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

// The compiled form, read back through the library right after the compile.
struct FormaCompilada {
    std::string filas[5], listas[4];
};

FormaCompilada LeForma() {
    FormaCompilada f;
    for (int i = 0; i < 5; ++i) f.filas[i] = RetornaFila(i + 1);
    for (int i = 0; i < 4; ++i) f.listas[i] = TokenOccurs(i + 1);
    return f;
}

void Mostra(const std::string &resultado, const FormaCompilada &f) {
    std::printf("%s\n", resultado.c_str());
    for (int i = 0; i < 5; ++i) std::printf("%s: %s\n", kFilas[i], f.filas[i].c_str());
    for (int i = 0; i < 4; ++i) std::printf("%s: %s\n", kListas[i], f.listas[i].c_str());
}

// The statement that writes one item's row: the five queues and the lists the table keeps.
std::string TextoGravacao(const Opcoes &o) {
    std::string colunas = std::string(o.chave), valores = "?1", atualiza;
    int n = 2;
    auto coluna = [&](const char *nome) {
        colunas += std::string(", ") + nome;
        valores += ", ?" + std::to_string(n++);
        atualiza += std::string(atualiza.empty() ? "" : ", ") + nome + " = excluded." + nome;
    };
    for (const char *c : kFilas) coluna(c);
    if (o.listas == 3)
        for (int i = 0; i < 3; ++i) coluna(kListas[i]);
    if (o.listas == 1) coluna(kListas[3]);
    return std::string("INSERT INTO ") + o.tabela + " (" + colunas + ") VALUES (" + valores +
           ") ON CONFLICT (" + o.chave + ") DO UPDATE SET " + atualiza;
}

bool Grava(const Opcoes &o, const FormaCompilada &f, std::string *erro) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(o.banco, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        *erro = db ? sqlite3_errmsg(db) : "cannot open the database";
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, TextoGravacao(o).c_str(), -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        int n = 1;
        sqlite3_bind_int(st, n++, o.codigo);
        for (const std::string &t : f.filas) sqlite3_bind_text(st, n++, t.c_str(), -1, SQLITE_TRANSIENT);
        if (o.listas == 3)
            for (int i = 0; i < 3; ++i) sqlite3_bind_text(st, n++, f.listas[i].c_str(), -1, SQLITE_TRANSIENT);
        if (o.listas == 1) sqlite3_bind_text(st, n++, f.listas[3].c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (!ok) *erro = sqlite3_errmsg(db);
    sqlite3_finalize(st);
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
    std::string resultado = Compilar(fonte.c_str(), o.tipo);
    FormaCompilada f = LeForma();
    Finalizar();
    Mostra(resultado, f);
    bool compilou = resultado == kOk;
    if (!o.banco) return compilou ? 0 : 1;
    if (!compilou) {
        std::fprintf(stderr, "trivena compile: the formula has errors; nothing stored\n");
        return 1;
    }
    std::string erro;
    if (!Grava(o, f, &erro)) {
        std::fprintf(stderr, "trivena compile: %s\n", erro.c_str());
        return 1;
    }
    std::printf("stored in %s, %s = %d\n", o.tabela, o.chave, o.codigo);
    return 0;
}
