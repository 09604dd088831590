// The host's own connections to the database file.
#include "banco_host.h"

#include "sessao_host.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

namespace {

// How long the host waits for another connection's lock: the library's own wait.
constexpr auto kEsperaBloqueio = std::chrono::seconds(10);
constexpr auto kPausaBloqueio = std::chrono::milliseconds(50);

bool gAvisouEspera = false;

// SQLite's busy handler: says once per process that it waits, then waits up to the limit.
int EsperaBloqueio(void *inicio, int tentativas) {
    auto *t0 = static_cast<std::chrono::steady_clock::time_point *>(inicio);
    if (tentativas == 0) *t0 = std::chrono::steady_clock::now();
    if (!gAvisouEspera) {
        gAvisouEspera = true;
        AvisoHost("o banco de dados está bloqueado por outra conexão; aguardando...");
    }
    if (std::chrono::steady_clock::now() - *t0 > kEsperaBloqueio) return 0;
    std::this_thread::sleep_for(kPausaBloqueio);
    return 1;
}

std::chrono::steady_clock::time_point gInicioEspera;

}  // namespace

ConexaoHost::ConexaoHost(const std::string &arquivo, ModoConexao modo) {
    int flags = modo == CONEXAO_LEITURA ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(arquivo.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        struct stat st {};
        erro_ = stat(arquivo.c_str(), &st) != 0
                    ? "o arquivo do banco de dados não existe: " + arquivo
                    : "não é possível abrir " + arquivo + ": " +
                          (db_ ? sqlite3_errmsg(db_) : "sem memória");
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_handler(db_, EsperaBloqueio, &gInicioEspera);
    if (modo != CONEXAO_LEITURA) return;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db_, "ATTACH DATABASE ?1 AS vizivari", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, arquivo.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
    }
    sqlite3_finalize(st);
}

ConexaoHost::~ConexaoHost() {
    sqlite3_close(db_);
}

std::string ConexaoHost::erro() const {
    return !erro_.empty() ? erro_ : db_ ? sqlite3_errmsg(db_) : "";
}

ConsultaHost::ConsultaHost(const std::string &arquivo, const char *sql)
    : conexao_(arquivo, CONEXAO_LEITURA) {
    if (!conexao_.ok() || sqlite3_prepare_v2(conexao_.db(), sql, -1, &st_, nullptr) != SQLITE_OK)
        st_ = nullptr;
}

ConsultaHost::~ConsultaHost() {
    sqlite3_finalize(st_);
}

std::string ConsultaHost::erro() const {
    return conexao_.erro();
}

std::string TextoColuna(sqlite3_stmt *st, int coluna) {
    const unsigned char *t = sqlite3_column_text(st, coluna);
    return t ? reinterpret_cast<const char *>(t) : "";
}

int EntidadeExiste(const std::string &arquivo, int entidade) {
    ConsultaHost q(arquivo, "SELECT 1 FROM ENTIDADES WHERE I_ENTIDADES = ?1");
    if (!q.ok()) return -1;
    sqlite3_bind_int(q.st(), 1, entidade);
    int rc = sqlite3_step(q.st());
    return rc == SQLITE_ROW ? 1 : rc == SQLITE_DONE ? 0 : -1;
}

bool ConfereEntidade(const char *comando, const std::string &arquivo, int entidade) {
    if (EntidadeExiste(arquivo, entidade) != 0) return true;
    ErroHost(comando, "a entidade " + std::to_string(entidade) + " não existe em " + arquivo);
    return false;
}

bool AguardaBancoLivre(const std::string &arquivo, std::string *erro) {
    ConexaoHost c(arquivo, CONEXAO_ESCRITA);
    if (!c.ok()) return true;
    if (sqlite3_exec(c.db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        *erro = "o banco de dados continua bloqueado por outra conexão: " + c.erro();
        return false;
    }
    sqlite3_exec(c.db(), "ROLLBACK", nullptr, nullptr, nullptr);
    return true;
}
