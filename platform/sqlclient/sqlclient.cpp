// The SQL client layer over SQLite: connection, implicit transactions, prepared-statement
// cache, one-row statements, named cursors and the original client's result codes.
#include "sqlclient/sqlclient.h"

#include "server/rotinas.h"
#include "sqlclient/alocador_sqlite.h"
#include "sqlclient/codigos.h"
#include "sqlclient/conexao_texto.h"
#include "sqlclient/dialeto.h"
#include "sqlclient/texto_imutavel.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

SQLCA sqlca;

namespace {

constexpr size_t kCapacidadeCache = 256;
constexpr int kEsperaPadraoMs = 10000;

// SQLite's memory statistics off, set when the program loads (before anything in the process
// opens a database, which is when SQLite still takes it): with them on, every allocation of
// every statement takes a global lock to count itself, a large share of a payroll run, and
// nothing here reads them (sqlite3_memory_used and a soft heap limit need them).
const int kSemEstatisticaMemoria = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
// And its allocations served from per-thread free lists (alocador_sqlite.h), also taken only
// before SQLite starts.
const int kAlocadorInstalado = InstalaAlocadorSqlite();

// What one input of a cached statement holds since it was last bound: a statement keeps its
// bindings from one use to the next, so an input given the same value again is left as it is.
// A text is known by its bytes (up to kTextoVinculado of them) and by where it lies when it
// was bound in place: such a binding is kept only for the same place, where the caller's text
// is alive during the call.
constexpr int kTextoVinculado = 32;
enum TipoVinculo { VINCULO_DESCONHECIDO = -1, VINCULO_NULO = -2 };  // besides a TipoVarSql
struct Vinculo {
    int tipo = VINCULO_DESCONHECIDO;
    bool copia = false;           // the text was copied by SQLite
    const void *local = nullptr;  // where a text bound in place lies
    long long inteiro = 0;        // an int, or a double's bits
    int tam = 0;                  // a text's bytes
    char texto[kTextoVinculado] = {};
};

struct Preparado {
    sqlite3_stmt *st = nullptr;
    bool dml = false;
    bool emUso = false;
    std::list<std::string>::iterator posicao;
    std::vector<Vinculo> vinculos;  // by input
};

// A statement in use: either an entry of the cache or one of its own (bound in full).
struct Comando {
    sqlite3_stmt *st = nullptr;
    bool dml = false;
    Preparado *cache = nullptr;
};

struct Cursor {
    Comando cmd;
    bool aberto = false;
};

struct CursorNomeado {
    std::string nome;
    Cursor cursor;
};

struct Sessao {
    sqlite3 *db = nullptr;
    EstadoServidor estado;
    std::string usuarioSessao = "admin";  // user taken by SET SESSION AUTHORIZATION
    // The cache's texts live in usoRecente (its nodes never move); the map's keys view them,
    // so a lookup by a caller's text copies nothing.
    std::unordered_map<std::string_view, Preparado> cache;
    std::list<std::string> usoRecente;    // most recent first
    std::vector<CursorNomeado> cursores;  // a few at a time: searched by name
    bool transacaoPerdida = false;
    std::string ultimaMensagem;
    bool escritaAoIniciar = false;   // implicit transactions begin with the write lock
    bool transacaoComTrava = false;  // the open transaction was begun so
    sqlite3_int64 mudancasAoIniciar = 0;
};

Sessao gSessao;

// The cache entries last found, by the address of the text they were asked with: callers pass
// their statements as constant texts, so the same address comes back and the lookup needs no
// hash of the text. An entry is taken only when the text at that address is still its
// statement's, so a buffer reused for another text never matches. Each address has two
// places, the latest first: a buffer that holds two texts by turns (two statements built at
// run time into the same storage) finds both. All are forgotten whenever the cache drops an
// entry. A constant text (texto_imutavel.h) at the address is the same text without looking.
struct Recente {
    const char *texto = nullptr;
    const char *chave = nullptr;  // the cache's own copy of the text
    Preparado *preparado = nullptr;
};
constexpr int kBitsRecentes = 9;
constexpr size_t kRecentes = size_t{1} << kBitsRecentes;
Recente gRecentes[kRecentes][2];

// The places of an address: the product's top bits, so that texts laid out next to each other
// fall apart.
Recente *RecentesDe(const char *sql) {
    const uint64_t a = reinterpret_cast<uintptr_t>(sql);
    return gRecentes[(a * 0x9E3779B97F4A7C15ull) >> (64 - kBitsRecentes)];
}

void EsqueceRecentes() {
    for (auto &par : gRecentes) par[0] = par[1] = Recente{};
}

bool ServeRecente(const Recente &r, const char *sql) {
    return r.texto == sql && (TextoImutavel(sql) || std::strcmp(r.chave, sql) == 0);
}

// The cache entry of the text, or NULL.
Preparado *BuscaNoCache(const char *sql) {
    Recente *r = RecentesDe(sql);
    if (ServeRecente(r[0], sql)) return r[0].preparado;
    if (ServeRecente(r[1], sql)) {
        std::swap(r[0], r[1]);
        return r[0].preparado;
    }
    auto it = gSessao.cache.find(std::string_view(sql));
    if (it == gSessao.cache.end()) return nullptr;
    r[1] = r[0];
    r[0] = Recente{sql, it->first.data(), &it->second};  // valid until the entry is erased
    return &it->second;
}

int Define(SQLCA *ca, int codigo, int numero, const std::string &mensagem) {
    ca->sqlcode = codigo;
    ca->sqlerrno = numero;
    if (codigo < 0) gSessao.ultimaMensagem = mensagem;
    return codigo;
}

int Sucesso(SQLCA *ca, int codigo = SQLE_NOERROR) {
    ca->sqlcode = codigo;
    ca->sqlerrno = 0;
    return codigo;
}

int FalhaSqlite(SQLCA *ca, int rc) {
    const char *msg = gSessao.db ? sqlite3_errmsg(gSessao.db) : sqlite3_errstr(rc);
    int numero = 0;
    int codigo = ClassificaErroSqlite(rc, msg, &numero);
    return Define(ca, codigo, numero, msg);
}

int NaoConectado(SQLCA *ca) {
    return Define(ca, SQLE_NOT_CONNECTED, SQLE_NOT_CONNECTED,
                  "Não há conexão com o banco de dados.");
}

// A failure that SQLite answered by rolling the whole transaction back: the work done so far
// is gone, so nothing may go on as if it were still there.
void VerificaTransacaoDesfeita(bool estavaEmTransacao) {
    if (estavaEmTransacao && sqlite3_get_autocommit(gSessao.db)) gSessao.transacaoPerdida = true;
}

int IniciaTransacao(SQLCA *ca) {
    if (gSessao.transacaoPerdida)
        return Define(ca, SQLE_ERROR, SQLE_ERROR,
                      "A transação foi desfeita pelo banco de dados depois de uma falha; "
                      "desfaça (rollback) antes de continuar.");
    if (!sqlite3_get_autocommit(gSessao.db)) return 0;
    const bool trava = gSessao.escritaAoIniciar;
    int rc =
        sqlite3_exec(gSessao.db, trava ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FalhaSqlite(ca, rc);
    gSessao.transacaoComTrava = trava;
    gSessao.mudancasAoIniciar = sqlite3_total_changes64(gSessao.db);
    return 0;
}

bool CursorAberto() {
    for (const CursorNomeado &c : gSessao.cursores)
        if (c.cursor.aberto) return true;
    return false;
}

// The cursor declared with the name, or NULL.
CursorNomeado *AchaCursor(const char *nome) {
    const char *n = nome ? nome : "";
    for (CursorNomeado &c : gSessao.cursores)
        if (c.nome == n) return &c;
    return nullptr;
}

void RemoveCursor(CursorNomeado *c) {
    if (c != &gSessao.cursores.back()) std::swap(*c, gSessao.cursores.back());
    gSessao.cursores.pop_back();
}

// Ends the open transaction when it holds no work: a statement in progress keeps it.
bool EncerraTransacaoSemTrabalho() {
    if (CursorAberto()) return false;
    return sqlite3_exec(gSessao.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A cached statement is only reset: its bindings stay, never read again, since every use binds
// all of its inputs before it steps (a statement whose inputs fail to bind is not stepped).
void Finaliza(Comando &c) {
    if (!c.st) return;
    if (c.cache) {
        sqlite3_reset(c.st);
        c.cache->emUso = false;
    } else {
        sqlite3_finalize(c.st);
    }
    c = Comando{};
}

// The record of a statement's bindings: only a cached statement keeps one.
std::vector<Vinculo> *VinculosDe(Comando &c) {
    return c.cache ? &c.cache->vinculos : nullptr;
}

void EvitaCacheCheio() {
    while (gSessao.cache.size() >= kCapacidadeCache) {
        auto it = gSessao.usoRecente.end();
        bool removido = false;
        while (it != gSessao.usoRecente.begin()) {
            --it;
            auto ent = gSessao.cache.find(std::string_view(*it));
            if (ent != gSessao.cache.end() && !ent->second.emUso) {
                sqlite3_finalize(ent->second.st);
                EsqueceRecentes();
                gSessao.cache.erase(ent);
                gSessao.usoRecente.erase(it);
                removido = true;
                break;
            }
        }
        if (!removido) return;
    }
}

// 1 when nothing but blanks, comments and semicolons follows a statement.
bool SoFimDeTexto(const char *p) {
    while (*p) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char *f = std::strstr(p + 2, "*/");
            if (!f) return true;
            p = f + 2;
        } else {
            return false;
        }
    }
    return true;
}

int Prepara(SQLCA *ca, const char *sql, Comando *c) {
    if (!gSessao.db) return NaoConectado(ca);
    if (!sql) return Define(ca, SQLE_SYNTAX_ERROR, SQLE_SYNTAX_ERROR, "Comando SQL vazio.");
    Preparado *achado = BuscaNoCache(sql);
    if (achado && !achado->emUso) {
        Preparado &p = *achado;
        p.emUso = true;
        gSessao.usoRecente.splice(gSessao.usoRecente.begin(), gSessao.usoRecente, p.posicao);
        *c = Comando{p.st, p.dml, &p};
        return 0;
    }
    std::string texto = ReescreveDialeto(sql);
    sqlite3_stmt *st = nullptr;
    const char *resto = nullptr;
    int rc = sqlite3_prepare_v3(gSessao.db, texto.c_str(), static_cast<int>(texto.size() + 1),
                                SQLITE_PREPARE_PERSISTENT, &st, &resto);
    if (rc != SQLITE_OK) return FalhaSqlite(ca, rc);
    if (!st) return Define(ca, SQLE_SYNTAX_ERROR, SQLE_SYNTAX_ERROR, "Comando SQL vazio.");
    if (resto && !SoFimDeTexto(resto)) {
        sqlite3_finalize(st);
        return Define(ca, SQLE_SYNTAX_ERROR, SQLE_SYNTAX_ERROR,
                      "Apenas um comando SQL pode ser executado por vez.");
    }
    bool dml = EhComandoDml(texto.c_str()) != 0;
    if (!achado) {
        EvitaCacheCheio();
        if (gSessao.cache.size() < kCapacidadeCache) {
            gSessao.usoRecente.push_front(sql);
            Preparado &p = gSessao.cache[std::string_view(gSessao.usoRecente.front())];
            p.st = st;
            p.dml = dml;
            p.emUso = true;
            p.posicao = gSessao.usoRecente.begin();
            *c = Comando{st, dml, &p};
            return 0;
        }
    }
    *c = Comando{st, dml, nullptr};
    return 0;
}

// The text an input binds, and its length; NULL for a number or NULL.
const char *TextoDe(const VarSql &v, int *tam) {
    if (!v.dado) return nullptr;
    switch (v.tipo) {
        case DT_STRING: {
            const char *t = static_cast<const char *>(v.dado);
            *tam = static_cast<int>(std::strlen(t));
            return t;
        }
        case DT_FIXCHAR: *tam = 1; return static_cast<const char *>(v.dado);
        case DT_TEXTO: {
            const auto *t = static_cast<const std::string *>(v.dado);
            *tam = static_cast<int>(t->size());
            return t->data();
        }
        default: return nullptr;
    }
}

// An int, or a double's bits (-0.0 and 0.0 apart).
long long NumeroDe(const VarSql &v) {
    if (v.tipo == DT_INT) return *static_cast<const int *>(v.dado);
    long long bits = 0;
    std::memcpy(&bits, v.dado, sizeof(double));
    return bits;
}

int TipoVinculoDe(const VarSql &v) {
    return v.dado ? static_cast<int>(v.tipo) : static_cast<int>(VINCULO_NULO);
}

// Whether the binding held is the one the input asks for. A number is told by its value, a
// NULL by its kind; a text by its bytes, and only when it is short enough to have been kept.
bool MesmoVinculo(const Vinculo &a, const VarSql &v, bool copia) {
    if (!v.dado) return a.tipo == VINCULO_NULO;
    if (a.tipo != static_cast<int>(v.tipo)) return false;
    if (v.tipo == DT_INT || v.tipo == DT_DOUBLE) return a.inteiro == NumeroDe(v);
    int tam = 0;
    const char *texto = TextoDe(v, &tam);
    if (a.tam != tam || tam > kTextoVinculado) return false;
    // a text bound in place is valid only where it lay; a cursor needs a copy of its own
    if (!a.copia && (copia || a.local != texto)) return false;
    return std::memcmp(a.texto, texto, static_cast<size_t>(tam)) == 0;
}

// Records the binding the input was given.
void GuardaVinculo(Vinculo *a, const VarSql &v, bool copia) {
    a->tipo = TipoVinculoDe(v);
    a->copia = copia;
    int tam = 0;
    const char *texto = TextoDe(v, &tam);
    a->local = texto;
    a->tam = tam;
    if (texto) {
        if (tam <= kTextoVinculado) std::memcpy(a->texto, texto, static_cast<size_t>(tam));
    } else if (v.dado) {
        a->inteiro = NumeroDe(v);
    }
}

int VinculaUm(sqlite3_stmt *st, int i, const VarSql &v, bool copia) {
    if (!v.dado) return sqlite3_bind_null(st, i);
    auto destino = copia ? SQLITE_TRANSIENT : SQLITE_STATIC;
    switch (v.tipo) {
        case DT_INT: return sqlite3_bind_int(st, i, *static_cast<const int *>(v.dado));
        case DT_DOUBLE: return sqlite3_bind_double(st, i, *static_cast<const double *>(v.dado));
        case DT_STRING:
            return sqlite3_bind_text(st, i, static_cast<const char *>(v.dado), -1, destino);
        case DT_FIXCHAR:
            return sqlite3_bind_text(st, i, static_cast<const char *>(v.dado), 1, destino);
        case DT_TEXTO: {
            const auto *s = static_cast<const std::string *>(v.dado);
            return sqlite3_bind_text(st, i, s->data(), static_cast<int>(s->size()), destino);
        }
    }
    return SQLITE_OK;
}

[[gnu::noinline, gnu::cold]] int FalhaQuantidadeEntradas(SQLCA *ca, int nent, int esperado) {
    return Define(ca, SQLE_HOSTVARS_MISMATCH, SQLE_HOSTVARS_MISMATCH,
                  "O número de variáveis de entrada (" + std::to_string(nent) +
                      ") difere do número pedido pelo comando (" + std::to_string(esperado) + ").");
}

// Binds the inputs. copia: texts are copied, for a cursor that runs after the call; otherwise
// they are bound where they lie (numbers are always copied), read only while the call steps:
// what stays bound after the reset that ends it is replaced before the next step. A cached
// statement (vinculos, one per input) binds only the inputs whose value changed.
int Vincula(SQLCA *ca, sqlite3_stmt *st, const VarSql *ent, int nent, bool copia,
            std::vector<Vinculo> *vinculos) {
    int esperado = sqlite3_bind_parameter_count(st);
    if (nent != esperado) return FalhaQuantidadeEntradas(ca, nent, esperado);
    if (!vinculos) {
        for (int i = 0; i < nent; ++i)
            if (int rc = VinculaUm(st, i + 1, ent[i], copia)) return FalhaSqlite(ca, rc);
        return 0;
    }
    if (vinculos->size() != static_cast<size_t>(nent)) vinculos->assign(nent, {});
    Vinculo *atuais = vinculos->data();
    for (int i = 0; i < nent; ++i) {
        Vinculo &atual = atuais[i];
        if (MesmoVinculo(atual, ent[i], copia)) continue;
        atual.tipo = VINCULO_DESCONHECIDO;  // until the binding succeeds
        if (int rc = VinculaUm(st, i + 1, ent[i], copia)) return FalhaSqlite(ca, rc);
        GuardaVinculo(&atual, ent[i], copia);
    }
    return 0;
}

size_t CorteUtf8(const char *s, size_t tam, size_t max) {
    if (tam <= max) return tam;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return n;
}

bool LeDouble(const char *txt, size_t tam, double *valor) {
    const char *p = txt, *fim = txt + tam;
    while (p < fim && std::isspace(static_cast<unsigned char>(*p))) ++p;
    while (fim > p && std::isspace(static_cast<unsigned char>(fim[-1]))) --fim;
    if (p < fim && *p == '+') ++p;
    if (p == fim) return false;
    auto r = std::from_chars(p, fim, *valor);
    return r.ec == std::errc() && r.ptr == fim;
}

// The failures of reading a column, kept out of the way of the read itself.
[[gnu::noinline, gnu::cold]] int FalhaColunaNula(SQLCA *ca, sqlite3_stmt *st, int i) {
    const char *nome = sqlite3_column_name(st, i);
    return Define(ca, SQLE_NO_INDICATOR, SQLE_NO_INDICATOR,
                  "Resultado NULL sem variável indicadora (coluna " + std::to_string(i + 1) + ": " +
                      (nome ? nome : "") + ").");
}

[[gnu::noinline, gnu::cold]] int FalhaForaDoInteiro(SQLCA *ca, int i) {
    return Define(ca, SQLE_OVERFLOW_ERROR, SQLE_OVERFLOW_ERROR,
                  "Valor fora do intervalo de um inteiro (coluna " + std::to_string(i + 1) + ").");
}

[[gnu::noinline, gnu::cold]] int FalhaConversaoNumero(SQLCA *ca, int i) {
    return Define(
        ca, SQLE_CONVERSION_ERROR, SQLE_CONVERSION_ERROR,
        "Não foi possível converter o texto da coluna " + std::to_string(i + 1) + " em número.");
}

// Reads column i into v: 0, SQLE_TRUNCATED or a failure code. The column is read through its
// value, taken once: the connection is used by one thread at a time (no mutex of its own), so
// the value needs none of the locking each sqlite3_column_ call goes through.
int LeColuna(SQLCA *ca, sqlite3_stmt *st, int i, const VarSql &v) {
    sqlite3_value *valor = sqlite3_column_value(st, i);
    int tipo = sqlite3_value_type(valor);
    if (tipo == SQLITE_NULL) return FalhaColunaNula(ca, st, i);
    if (!v.dado) return 0;
    switch (v.tipo) {
        case DT_INT:
        case DT_DOUBLE: {
            double d;
            if (tipo == SQLITE_INTEGER) {
                sqlite3_int64 n = sqlite3_value_int64(valor);
                if (v.tipo == DT_DOUBLE) {
                    *static_cast<double *>(v.dado) = static_cast<double>(n);
                    return 0;
                }
                if (n < INT32_MIN || n > INT32_MAX) return FalhaForaDoInteiro(ca, i);
                *static_cast<int *>(v.dado) = static_cast<int>(n);
                return 0;
            }
            if (tipo == SQLITE_FLOAT) {
                d = sqlite3_value_double(valor);
            } else {
                const char *t = reinterpret_cast<const char *>(sqlite3_value_text(valor));
                if (!LeDouble(t, static_cast<size_t>(sqlite3_value_bytes(valor)), &d))
                    return FalhaConversaoNumero(ca, i);
            }
            if (v.tipo == DT_DOUBLE) {
                *static_cast<double *>(v.dado) = d;
                return 0;
            }
            if (!std::isfinite(d) || d < -2147483648.0 || d >= 2147483648.0)
                return FalhaForaDoInteiro(ca, i);
            *static_cast<int *>(v.dado) = static_cast<int>(d);
            return 0;
        }
        case DT_TEXTO: {
            const char *t = reinterpret_cast<const char *>(sqlite3_value_text(valor));
            static_cast<std::string *>(v.dado)->assign(
                t ? t : "", static_cast<size_t>(sqlite3_value_bytes(valor)));
            return 0;
        }
        case DT_STRING:
        case DT_FIXCHAR: {
            const char *t = reinterpret_cast<const char *>(sqlite3_value_text(valor));
            size_t tam = static_cast<size_t>(sqlite3_value_bytes(valor));
            if (v.tipo == DT_FIXCHAR) {
                *static_cast<char *>(v.dado) = tam ? t[0] : ' ';
                return tam > 1 ? SQLE_TRUNCATED : 0;
            }
            if (v.tam <= 0) return tam ? SQLE_TRUNCATED : 0;
            size_t n = CorteUtf8(t, tam, static_cast<size_t>(v.tam - 1));
            std::memcpy(v.dado, t, n);
            static_cast<char *>(v.dado)[n] = '\0';
            return n < tam ? SQLE_TRUNCATED : 0;
        }
    }
    return 0;
}

[[gnu::noinline, gnu::cold]] int FalhaColunasDeMenos(SQLCA *ca) {
    return Define(ca, SQLE_HOSTVARS_MISMATCH, SQLE_HOSTVARS_MISMATCH,
                  "O comando devolve menos colunas que as variáveis de saída.");
}

int LeLinha(SQLCA *ca, sqlite3_stmt *st, const VarSql *sai, int nsai) {
    if (nsai > sqlite3_column_count(st)) return FalhaColunasDeMenos(ca);
    int aviso = 0;
    for (int i = 0; i < nsai; ++i) {
        int r = LeColuna(ca, st, i, sai[i]);
        if (r < 0) return r;
        if (r > 0) aviso = r;
    }
    return aviso;
}

void FechaTudo() {
    for (CursorNomeado &c : gSessao.cursores) Finaliza(c.cursor.cmd);
    gSessao.cursores.clear();
    for (auto &par : gSessao.cache) sqlite3_finalize(par.second.st);
    EsqueceRecentes();
    gSessao.cache.clear();
    gSessao.usoRecente.clear();
}

}  // namespace

int db_init(SQLCA *ca) {
    *ca = SQLCA{};
    return 1;
}

int db_fini(SQLCA *ca) {
    return 1;
}

int db_conectado() {
    return gSessao.db != nullptr;
}

int db_string_connect(SQLCA *ca, const char *conexao) {
    if (gSessao.db) db_disconnect(ca);
    gSessao = Sessao{};
    ParametrosConexao p;
    std::string erro;
    if (!LeTextoConexao(conexao, &p, &erro)) return Define(ca, SQLE_CANNOT_OPEN_DB, 0, erro);
    struct stat info;
    if (stat(p.arquivo.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return Define(ca, SQLE_CANNOT_OPEN_DB, 0,
                      "Arquivo do banco de dados não encontrado: " + ArquivoNaMensagem(p));
    sqlite3 *db = nullptr;
    // One connection used by one thread at a time: no mutex of its own is needed.
    int rc = sqlite3_open_v2(p.arquivo.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string motivo =
            rc == SQLITE_NOTADB ? "o arquivo não é um banco de dados" : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return Define(ca, SQLE_CANNOT_OPEN_DB, rc,
                      "Não foi possível abrir o banco de dados " + ArquivoNaMensagem(p) + ": " +
                          motivo + ".");
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kEsperaPadraoMs);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    // Temporary data in memory: the journal of a savepoint (one per employee of a run) would
    // otherwise go to a temporary file on disk, written for every page changed inside it.
    // What it holds: a copy of each page an employee's work changes (a few dozen pages),
    // emptied at every RELEASE; and the sort of a statement while it runs (the employee
    // selection's rows while they are read ahead: about 400 bytes each, freed when it closes).
    sqlite3_exec(db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
    gSessao.db = db;
    gSessao.estado.usuario = p.usuario;
    gSessao.estado.esperaBloqueioMs = kEsperaPadraoMs;
    if (!p.usuarioSessao.empty()) gSessao.usuarioSessao = p.usuarioSessao;
    RegistraRotinasServidor(db, &gSessao.estado);
    return Sucesso(ca);
}

int db_disconnect(SQLCA *ca) {
    if (!gSessao.db) return NaoConectado(ca);
    FechaTudo();
    if (!sqlite3_get_autocommit(gSessao.db))
        sqlite3_exec(gSessao.db, "ROLLBACK", nullptr, nullptr, nullptr);
    LiberaRotinasServidor(gSessao.db);
    int rc = sqlite3_close_v2(gSessao.db);
    gSessao.db = nullptr;
    gSessao.transacaoPerdida = false;
    if (rc != SQLITE_OK) return Define(ca, SQLE_ERROR, rc, sqlite3_errstr(rc));
    return Sucesso(ca);
}

int db_commit(SQLCA *ca) {
    if (!gSessao.db) return NaoConectado(ca);
    if (gSessao.transacaoPerdida)
        return Define(ca, SQLE_ERROR, SQLE_ERROR,
                      "A transação foi desfeita pelo banco de dados; nada foi gravado.");
    if (sqlite3_get_autocommit(gSessao.db)) return Sucesso(ca);
    int rc = sqlite3_exec(gSessao.db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        int codigo = FalhaSqlite(ca, rc);
        VerificaTransacaoDesfeita(true);
        return codigo;
    }
    return Sucesso(ca);
}

int db_rollback(SQLCA *ca) {
    if (!gSessao.db) return NaoConectado(ca);
    gSessao.transacaoPerdida = false;
    if (sqlite3_get_autocommit(gSessao.db)) return Sucesso(ca);
    int rc = sqlite3_exec(gSessao.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Sucesso(ca) : FalhaSqlite(ca, rc);
}

int db_transacoes_escrita(SQLCA *ca, int ligado) {
    if (!gSessao.db) return NaoConectado(ca);
    gSessao.escritaAoIniciar = ligado != 0;
    if (sqlite3_get_autocommit(gSessao.db)) return Sucesso(ca);  // the next statement begins it
    if (ligado) {
        if (sqlite3_txn_state(gSessao.db, nullptr) == SQLITE_TXN_WRITE) return Sucesso(ca);
        if (!EncerraTransacaoSemTrabalho()) return Sucesso(ca);  // goes on as a reader
        int r = IniciaTransacao(ca);
        return r < 0 ? r : Sucesso(ca);
    }
    if (gSessao.transacaoComTrava &&
        sqlite3_total_changes64(gSessao.db) == gSessao.mudancasAoIniciar)
        EncerraTransacaoSemTrabalho();
    return Sucesso(ca);
}

int db_select_into(SQLCA *ca, const char *sql, const VarSql *ent, int nent, const VarSql *sai,
                   int nsai) {
    Comando c;
    if (int r = Prepara(ca, sql, &c)) return r;
    int codigo = Vincula(ca, c.st, ent, nent, false, VinculosDe(c));
    if (codigo == 0) codigo = IniciaTransacao(ca);
    if (codigo == 0) {
        int rc = sqlite3_step(c.st);
        if (rc == SQLITE_ROW) {
            codigo = LeLinha(ca, c.st, sai, nsai);
            if (codigo >= 0) {
                rc = sqlite3_step(c.st);
                if (rc == SQLITE_ROW)
                    codigo = Define(ca, SQLE_TOO_MANY_RECORDS, SQLE_TOO_MANY_RECORDS,
                                    "O SELECT devolveu mais de uma linha.");
                else if (rc != SQLITE_DONE)
                    codigo = FalhaSqlite(ca, rc);
            }
        } else if (rc == SQLITE_DONE) {
            codigo = SQLE_NOTFOUND;
        } else {
            codigo = FalhaSqlite(ca, rc);
            VerificaTransacaoDesfeita(true);
        }
    }
    Finaliza(c);
    if (codigo >= 0) Sucesso(ca, codigo);
    return codigo;
}

int db_execute(SQLCA *ca, const char *sql, const VarSql *ent, int nent) {
    Comando c;
    if (int r = Prepara(ca, sql, &c)) return r;
    int codigo = Vincula(ca, c.st, ent, nent, false, VinculosDe(c));
    if (codigo == 0) codigo = IniciaTransacao(ca);
    if (codigo == 0) {
        int rc;
        while ((rc = sqlite3_step(c.st)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            codigo = FalhaSqlite(ca, rc);
            VerificaTransacaoDesfeita(true);
        } else if (c.dml) {
            ca->rowcount = sqlite3_changes(gSessao.db);
            codigo = ca->rowcount == 0 ? SQLE_NOTFOUND : 0;
        }
    }
    Finaliza(c);
    if (codigo >= 0) Sucesso(ca, codigo);
    return codigo;
}

int db_declare(SQLCA *ca, const char *cursor, const char *sql) {
    if (!gSessao.db) return NaoConectado(ca);
    std::string nome = cursor ? cursor : "";
    if (CursorNomeado *ja = AchaCursor(cursor)) {
        if (ja->cursor.aberto)
            return Define(ca, SQLE_CURSOR_ALREADY_OPEN, SQLE_CURSOR_ALREADY_OPEN,
                          "O cursor " + nome + " já está aberto.");
        Finaliza(ja->cursor.cmd);
        RemoveCursor(ja);
    }
    Comando c;
    if (int r = Prepara(ca, sql, &c)) return r;
    gSessao.cursores.push_back(CursorNomeado{std::move(nome), Cursor{c, false}});
    return Sucesso(ca);
}

int db_open(SQLCA *ca, const char *cursor, const VarSql *ent, int nent) {
    if (!gSessao.db) return NaoConectado(ca);
    CursorNomeado *achado = AchaCursor(cursor);
    if (!achado)
        return Define(ca, SQLE_CURSOR_NOT_DECLARED, SQLE_CURSOR_NOT_DECLARED,
                      std::string("O cursor não foi declarado: ") + (cursor ? cursor : ""));
    Cursor &cur = achado->cursor;
    if (cur.aberto)
        return Define(ca, SQLE_CURSOR_ALREADY_OPEN, SQLE_CURSOR_ALREADY_OPEN,
                      "O cursor " + achado->nome + " já está aberto.");
    sqlite3_reset(cur.cmd.st);
    if (int r = Vincula(ca, cur.cmd.st, ent, nent, true, VinculosDe(cur.cmd))) return r;
    if (int r = IniciaTransacao(ca)) return r;
    cur.aberto = true;
    ca->rowcount = 0;
    return Sucesso(ca);
}

namespace {

[[gnu::noinline, gnu::cold]] int FalhaCursorFechado(SQLCA *ca, const char *cursor) {
    return Define(ca, SQLE_CURSOR_NOT_OPEN, SQLE_CURSOR_NOT_OPEN,
                  std::string("O cursor não está aberto: ") + (cursor ? cursor : ""));
}

}  // namespace

int db_fetch(SQLCA *ca, const char *cursor, const VarSql *sai, int nsai) {
    if (!gSessao.db) return NaoConectado(ca);
    CursorNomeado *achado = AchaCursor(cursor);
    if (!achado || !achado->cursor.aberto) return FalhaCursorFechado(ca, cursor);
    sqlite3_stmt *st = achado->cursor.cmd.st;
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) return Sucesso(ca, SQLE_NOTFOUND);
    if (rc != SQLITE_ROW) {
        int codigo = FalhaSqlite(ca, rc);
        VerificaTransacaoDesfeita(true);
        return codigo;
    }
    int codigo = LeLinha(ca, st, sai, nsai);
    if (codigo >= 0) {
        ++ca->rowcount;
        Sucesso(ca, codigo);
    }
    return codigo;
}

int db_close(SQLCA *ca, const char *cursor) {
    if (!gSessao.db) return NaoConectado(ca);
    CursorNomeado *achado = AchaCursor(cursor);
    if (!achado || !achado->cursor.aberto) return FalhaCursorFechado(ca, cursor);
    sqlite3_reset(achado->cursor.cmd.st);
    achado->cursor.aberto = false;
    return Sucesso(ca);
}

int db_drop(SQLCA *ca, const char *cursor) {
    if (!gSessao.db) return NaoConectado(ca);
    CursorNomeado *achado = AchaCursor(cursor);
    if (!achado)
        return Define(ca, SQLE_CURSOR_NOT_DECLARED, SQLE_CURSOR_NOT_DECLARED,
                      std::string("O cursor não foi declarado: ") + (cursor ? cursor : ""));
    Finaliza(achado->cursor.cmd);
    RemoveCursor(achado);
    return Sucesso(ca);
}

void sqlerror_message(SQLCA *ca, char *buf, int max) {
    if (!buf || max <= 0) return;
    const std::string &m = gSessao.ultimaMensagem;
    size_t n = CorteUtf8(m.data(), m.size(), static_cast<size_t>(max - 1));
    std::memcpy(buf, m.data(), n);
    buf[n] = '\0';
}

int db_numero_ultimo_erro() {
    return sqlca.sqlcode < 0 ? sqlca.sqlerrno : 0;
}

int db_define_usuario(SQLCA *ca, const char *usuario) {
    if (!gSessao.db) return NaoConectado(ca);
    gSessao.estado.usuario = usuario ? usuario : gSessao.usuarioSessao;
    return Sucesso(ca);
}

const char *db_usuario_atual() {
    return gSessao.estado.usuario.c_str();
}

const char *db_usuario_sessao() {
    return gSessao.usuarioSessao.c_str();
}

sqlite3 *db_conexao_nativa() {
    return gSessao.db;
}
