// SQLite's memory allocator: free lists by size class, one set per thread.
#include "sqlclient/alocador_sqlite.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Each block is preceded by its header, which keeps the C library's 16-byte alignment.
struct Cabecalho {
    uint32_t classe;   // its size class, or kSemClasse
    uint32_t tamanho;  // the bytes it can hold
    uint64_t reservado;
};
static_assert(sizeof(Cabecalho) == 16, "the header keeps a block's 16-byte alignment");

// The size classes: every 16 bytes up to 1 KiB, every 256 bytes up to 16 KiB (a page of the
// page cache among them). Larger blocks have no class and go straight to the C library.
constexpr int kPassoPequeno = 16;
constexpr int kLimitePequeno = 1024;
constexpr int kPassoMedio = 256;
constexpr int kLimiteMedio = 16384;
constexpr int kClassesPequenas = kLimitePequeno / kPassoPequeno;
constexpr int kClasses = kClassesPequenas + (kLimiteMedio - kLimitePequeno) / kPassoMedio;
constexpr uint32_t kSemClasse = UINT32_MAX;

struct Livre {
    Livre *proximo;
};

// A thread's lists. Trivially destructible, so they stay usable while the thread ends (and,
// for the main thread, while the program's static objects are destroyed).
struct Listas {
    Livre *primeiro[kClasses];
    size_t guardado;  // bytes of the free blocks on the lists
    bool registrada;  // the thread's end will give them back
    bool encerrada;   // the thread is ending: blocks go straight back to the C library
};
thread_local Listas tListas;

// The thread's lists, looked up once per call: the compiler would otherwise look their address
// up again at each use, and in a shared library each look-up is a call into the loader (the
// empty asm makes the address a value it must keep).
inline Listas *ListasDaThread() {
    Listas *l = &tListas;
    asm("" : "+r"(l));
    return l;
}

int Classe(int n) {
    if (n <= kLimitePequeno) return n <= 0 ? 0 : (n + kPassoPequeno - 1) / kPassoPequeno - 1;
    if (n <= kLimiteMedio)
        return kClassesPequenas + (n - kLimitePequeno + kPassoMedio - 1) / kPassoMedio - 1;
    return -1;
}

int TamanhoDaClasse(int c) {
    return c < kClassesPequenas ? (c + 1) * kPassoPequeno
                                : kLimitePequeno + (c - kClassesPequenas + 1) * kPassoMedio;
}

Cabecalho *CabecalhoDe(void *p) {
    return static_cast<Cabecalho *>(p) - 1;
}

void Esvazia(Listas *l) {
    for (Livre *&primeiro : l->primeiro)
        while (Livre *b = primeiro) {
            primeiro = b->proximo;
            std::free(CabecalhoDe(b));
        }
    l->guardado = 0;
}

// Gives the thread's free blocks back when it ends.
struct Encerramento {
    bool ativo = false;
    ~Encerramento() {
        tListas.encerrada = true;
        Esvazia(&tListas);
    }
};
thread_local Encerramento tEncerramento;

[[gnu::noinline]] void Registra(Listas *l) {
    l->registrada = true;
    tEncerramento.ativo = true;
}

void *Novo(uint32_t classe, int tamanho) {
    auto *h = static_cast<Cabecalho *>(std::malloc(sizeof(Cabecalho) + tamanho));
    if (!h) return nullptr;
    h->classe = classe;
    h->tamanho = static_cast<uint32_t>(tamanho);
    return h + 1;
}

void *Aloca(int n) {
    int c = Classe(n);
    if (c < 0) return Novo(kSemClasse, n);
    Listas *l = ListasDaThread();
    if (Livre *b = l->primeiro[c]) {
        l->primeiro[c] = b->proximo;
        l->guardado -= TamanhoDaClasse(c);
        return b;
    }
    return Novo(static_cast<uint32_t>(c), TamanhoDaClasse(c));
}

void Libera(void *p) {
    if (!p) return;
    Cabecalho *h = CabecalhoDe(p);
    Listas *l = ListasDaThread();
    if (h->classe == kSemClasse || l->encerrada || l->guardado + h->tamanho > kGuardadoMaximo) {
        std::free(h);
        return;
    }
    if (__builtin_expect(!l->registrada, 0)) Registra(l);
    auto *b = static_cast<Livre *>(p);
    b->proximo = l->primeiro[h->classe];
    l->primeiro[h->classe] = b;
    l->guardado += h->tamanho;
}

void *Realoca(void *p, int n) {
    if (!p) return Aloca(n);
    Cabecalho *h = CabecalhoDe(p);
    int c = Classe(n);
    if (c >= 0 && static_cast<uint32_t>(c) == h->classe) return p;
    if (c < 0 && h->classe == kSemClasse) {
        auto *novo = static_cast<Cabecalho *>(std::realloc(h, sizeof(Cabecalho) + n));
        if (!novo) return nullptr;
        novo->tamanho = static_cast<uint32_t>(n);
        return novo + 1;
    }
    void *novo = Aloca(n);
    if (!novo) return nullptr;
    std::memcpy(novo, p, std::min<size_t>(h->tamanho, static_cast<size_t>(n)));
    Libera(p);
    return novo;
}

int Tamanho(void *p) {
    return p ? static_cast<int>(CabecalhoDe(p)->tamanho) : 0;
}

int Arredonda(int n) {
    int c = Classe(n);
    return c >= 0 ? TamanhoDaClasse(c) : (n + 7) & ~7;
}

int Inicia(void *) {
    return SQLITE_OK;
}
void Encerra(void *) {}

const sqlite3_mem_methods kMetodos = {Aloca,     Libera, Realoca, Tamanho,
                                      Arredonda, Inicia, Encerra, nullptr};

}  // namespace

const sqlite3_mem_methods &MetodosAlocadorSqlite() {
    return kMetodos;
}

int InstalaAlocadorSqlite() {
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &kMetodos);
}
