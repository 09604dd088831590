// Support of the host's tests.
#include "apoio_host.h"

#include "gerador.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

struct Conexao {
    explicit Conexao(const std::string &arquivo) {
        sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
    }
    ~Conexao() { sqlite3_close(db); }
    sqlite3 *db = nullptr;
};

}  // namespace

BancoDemo::BancoDemo(int funcionarios) : arquivo_(pasta_.arquivo() + ".demo") {
    OpcoesGerador op;
    op.funcionarios = funcionarios;
    op.folha = true;
    ResumoGerador r;
    std::string erro;
    EXPECT_EQ(1, GeraBancoDemonstracao(arquivo_.c_str(), op, &r, &erro)) << erro;
}

BancoDemo::~BancoDemo() {
    vizinhos_.push_back(arquivo_);
    for (const std::string &v : vizinhos_)
        for (const char *suf : {"", "-wal", "-shm"}) std::remove((v + suf).c_str());
}

std::string BancoDemo::Vizinho(const std::string &nome) {
    vizinhos_.push_back(pasta_.arquivo() + "." + nome);
    return vizinhos_.back();
}

void BancoDemo::Executa(const std::string &sql) const {
    Conexao c(arquivo_);
    char *msg = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, &msg))
        << sql << ": " << (msg ? msg : "");
    sqlite3_free(msg);
}

double BancoDemo::Numero(const std::string &sql) const {
    Conexao c(arquivo_);
    sqlite3_stmt *st = nullptr;
    double v = -1;
    if (sqlite3_prepare_v2(c.db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_double(st, 0);
    else
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(c.db);
    sqlite3_finalize(st);
    return v;
}

int Ocorrencias(const std::string &texto, const std::string &trecho) {
    int n = 0;
    for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
}

HostEmExecucao::HostEmExecucao(const std::vector<std::string> &args) {
    int canal[2];
    if (pipe(canal) != 0) return;
    std::string programa = ProgramaHost();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(canal[1], STDERR_FILENO);
        int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, STDOUT_FILENO);
        close(canal[0]);
        std::vector<char *> argv{const_cast<char *>(programa.c_str())};
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(programa.c_str(), argv.data());
        _exit(127);
    }
    close(canal[1]);
    fd_ = canal[0];
}

HostEmExecucao::~HostEmExecucao() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
}

bool HostEmExecucao::AguardaErro(const std::string &trecho) {
    char buf[512];
    for (;;) {
        size_t p = erros_.find(trecho, lidos_);
        if (p != std::string::npos) {
            lidos_ = p + trecho.size();
            return true;
        }
        ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0) return false;
        erros_.append(buf, static_cast<size_t>(n));
    }
}

void HostEmExecucao::Sinaliza(int sinal) {
    kill(pid_, sinal);
}

int HostEmExecucao::Termina() {
    char buf[512];
    ssize_t n;
    while ((n = read(fd_, buf, sizeof buf)) > 0) erros_.append(buf, static_cast<size_t>(n));
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}
