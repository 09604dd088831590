// Test support implementation.
#include "apoio_testes.h"

#include "common/estado_processo.h"
#include "db/sessao.h"
#include "esquema.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

sqlite3 *Abre(const std::string &arquivo) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    return db;
}

int CapturaCaixa(HWND, const char *texto, const char *titulo, UINT tipo, void *usuario) {
    auto *c = static_cast<CapturaCaixas *>(usuario);
    c->caixas.push_back({titulo, texto, tipo});
    return c->resposta;
}

}  // namespace

BancoTeste::BancoTeste() {
    char modelo[] = "/tmp/trivena_testeXXXXXX";
    const char *p = mkdtemp(modelo);
    pasta_ = p ? p : "/tmp";
    arquivo_ = pasta_ + "/folha.db";
    std::string erro;
    if (!CriaBancoDados(arquivo_.c_str(), &erro)) ADD_FAILURE() << "schema: " << erro;
}

BancoTeste::~BancoTeste() {
    if (db_conectado()) db_disconnect(&sqlca);
    gConectado = 0;
    for (const char *suf : {"", "-wal", "-shm"}) unlink((arquivo_ + suf).c_str());
    rmdir(pasta_.c_str());
}

EscritorConcorrente::EscritorConcorrente(const std::string &arquivo) : db_(Abre(arquivo)) {}

EscritorConcorrente::~EscritorConcorrente() {
    if (fim_.joinable()) fim_.join();
    sqlite3_close_v2(db_);
}

bool EscritorConcorrente::Trava(const char *sql) {
    return sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void EscritorConcorrente::ConfirmaEmSeguida() {
    fim_ = std::thread([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    });
}

void EscritorConcorrente::Espera() {
    if (fim_.joinable()) fim_.join();
}

bool EscritorConcorrente::PodeEscrever() {
    sqlite3_busy_timeout(db_, 0);
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, 5000);
    return ok;
}

void BancoTeste::Executa(const std::string &sql) {
    sqlite3 *db = Abre(arquivo_);
    char *msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK)
        ADD_FAILURE() << "fixture: " << (msg ? msg : "?") << "\n" << sql;
    sqlite3_free(msg);
    sqlite3_close_v2(db);
}

double BancoTeste::Numero(const std::string &sql) {
    sqlite3 *db = Abre(arquivo_);
    sqlite3_stmt *st = nullptr;
    double v = 0.0;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_double(st, 0);
    else
        ADD_FAILURE() << "fixture query: " << sqlite3_errmsg(db) << "\n" << sql;
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return v;
}

std::string BancoTeste::Texto(const std::string &sql) {
    sqlite3 *db = Abre(arquivo_);
    sqlite3_stmt *st = nullptr;
    std::string v;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char *t = sqlite3_column_text(st, 0);
        v = t ? reinterpret_cast<const char *>(t) : "";
    } else {
        ADD_FAILURE() << "fixture query: " << sqlite3_errmsg(db) << "\n" << sql;
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return v;
}

bool BancoTeste::Conecta() {
    return ConectaBanco(conexao().c_str(), 1, 300) == 1;
}

CapturaCaixas::CapturaCaixas(int r) : resposta(r) {
    T9DefineCaixaMensagem(CapturaCaixa, this);
}

CapturaCaixas::~CapturaCaixas() {
    T9DefineCaixaMensagem(nullptr, nullptr);
}

void ReiniciaEstadoProcesso() {
    if (db_conectado()) db_disconnect(&sqlca);
    gConectado = 0;
    gHwndParent = gHwndProgresso = nullptr;
    gRescVincTemp = gSilencioso = gCancelado = 0;
    gCbMensagem = nullptr;
    gCbProgresso = nullptr;
    gCbCancela = nullptr;
    gMsgUltErro[0] = '\0';
}

std::string PastaFontes() {
    const char *pasta = std::getenv("TRIVENA_SOURCE_DIR");
    return pasta && *pasta ? pasta : TRIVENA_FONTES;
}

std::string NomeDoCaso(size_t indice, const std::string &texto) {
    static const struct {
        char c;
        const char *nome;
    } kOperadores[] = {{'+', "plus"}, {'-', "minus"}, {'*', "times"}, {'/', "over"},
                       {'%', "mod"},  {'^', "pow"},   {'=', "eq"},    {'<', "lt"},
                       {'>', "gt"},   {'#', "hash"},  {'!', "not"}};
    const size_t kMaximo = 60;
    std::string nome = std::to_string(indice) + "_";
    for (char c : texto) {
        if (nome.size() >= kMaximo) break;
        if (std::isalnum(static_cast<unsigned char>(c))) {
            nome += c;
            continue;
        }
        if (nome.back() != '_') nome += '_';
        for (const auto &o : kOperadores)
            if (o.c == c) nome = nome + o.nome + "_";
    }
    while (nome.back() == '_') nome.pop_back();
    return nome;
}

std::string ProgramaHost() {
    char caminho[4096];
    ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    if (n <= 0) return "";
    std::string s(caminho, static_cast<size_t>(n));
    s = s.substr(0, s.rfind('/'));  // build/tests
    s = s.substr(0, s.rfind('/'));  // build
    return access((s + "/trivena").c_str(), X_OK) == 0 ? s + "/trivena" : "";
}

int ExecutaHost(const std::string &args, std::string *saida, std::string *erros) {
    char modelo[] = "/tmp/trivena_errosXXXXXX";
    int fd = erros ? mkstemp(modelo) : -1;
    if (fd >= 0) close(fd);
    std::string destino = fd >= 0 ? modelo : "/dev/null";
    FILE *p = popen((ProgramaHost() + " " + args + " 2>" + destino).c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    saida->clear();
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) saida->append(buf, n);
    int st = pclose(p);
    if (fd >= 0) {
        std::ifstream f(destino, std::ios::binary);
        erros->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        std::remove(destino.c_str());
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::string TextoExpressaoSql(const std::string &expr) {
    std::string sql = "SELECT IFNULL(" + expr + ", 'nulo')", r;
    VarSql s{DT_TEXTO, &r, 0};
    int c = db_select_into(&sqlca, sql.c_str(), nullptr, 0, &s, 1);
    return c < 0 ? "erro" : c == 100 ? "sem linha" : r;
}
