// Payroll throughput: employees per second of the monthly Calculo of the demonstration payroll
// (its generator, its 35 events and formulas) for 1,000, 5,000 and 20,000 employees unless
// told otherwise, a first run and a recalculation of the same processing, and the peak
// memory of the process that ran them; beside it, the bare-SQL baseline (/tmp/sqlbase, built
// from ../shared/bench/sqlbase.c) on the same number of employees, run just before and just
// after them (the mean of the two), and the ratio.
//
//   bench_folha [employees ...] [--baseline PATH] [--sem-baseline] [--perfil]
//   gcc -O2 -o /tmp/sqlbase ../shared/bench/sqlbase.c -lsqlite3
//
// Each size runs in a child process of its own, so its peak memory is its own. --perfil
// traces every statement of the two runs (which slows them) and prints the statements per
// calculated employee by kind, and those run most often.
#include "Trivena9.h"
#include "common/estado_processo.h"
#include "gerador.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

double Agora() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Medida {
    double primeira = 0.0, recalculo = 0.0;        // seconds, wall clock
    double cpuPrimeira = 0.0, cpuRecalculo = 0.0;  // seconds of processor (user + system)
    double picoMb = 0.0;
    int calculados = 0;
};

double Processador() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec +
           r.ru_stime.tv_usec / 1e6;
}

// The calculation headers the run left.
int Calculados(const std::string &arquivo) {
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    int n = -1;
    if (sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM DADOS_CALC", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return n;
}

// The statements of a run, counted from SQLite's trace of the library's connection: each
// statement the library runs, by its kind; apart from them, the statements that run inside
// another (those of the database routines and of the triggers).
struct Perfil {
    std::map<std::string, long> tipos;
    std::unordered_map<std::string, long> textos;
};

Perfil *gPerfil = nullptr;

std::string TipoComando(const char *sql) {
    while (*sql && (std::isspace(static_cast<unsigned char>(*sql)) || *sql == '(')) ++sql;
    std::string t;
    while (std::isalpha(static_cast<unsigned char>(*sql)))
        t += static_cast<char>(std::toupper(static_cast<unsigned char>(*sql++)));
    if (t == "WITH") return "SELECT";
    return t.empty() ? "?" : t;
}

int Rastreia(unsigned, void *, void *p, void *x) {
    if (!gPerfil) return 0;
    // SQLite gives a statement run inside another as "-- " and its text, and the start of a
    // trigger program as "-- TRIGGER name"
    const char *marca = static_cast<const char *>(x);
    if (!std::strncmp(marca, "-- TRIGGER ", 11)) return 0;
    if (!std::strncmp(marca, "-- ", 3)) {
        ++gPerfil->tipos["  " + TipoComando(marca + 3) + " inside another statement"];
        ++gPerfil->textos["(inside) " + std::string(marca + 3)];
        return 0;
    }
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(p));
    if (!sql) return 0;
    ++gPerfil->tipos[TipoComando(sql)];
    ++gPerfil->textos[sql];
    return 0;
}

// Installed on every connection the process opens: the library's among them.
int InstalaRastreio(sqlite3 *db, const char **, const sqlite3_api_routines *) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, Rastreia, nullptr);
    return SQLITE_OK;
}

// The text on one line, blanks run together, cut at max characters.
std::string UmaLinha(const std::string &texto, size_t max) {
    std::string t;
    for (char c : texto) {
        bool branco = std::isspace(static_cast<unsigned char>(c));
        if (branco && (t.empty() || t.back() == ' ')) continue;
        t += branco ? ' ' : c;
        if (t.size() >= max) break;
    }
    return t;
}

void MostraPerfil(const char *qual, const Perfil &p, int calculados) {
    std::printf("%s: statements per calculated employee (%d), by kind\n", qual, calculados);
    double proprios = 0.0;
    for (const auto &par : p.tipos) {
        double n = static_cast<double>(par.second) / calculados;
        if (par.first[0] != ' ') proprios += n;
        std::printf("  %-44s %8.2f\n", par.first.c_str(), n);
    }
    std::printf("  %-44s %8.2f\n", "all of the library's own", proprios);
    std::vector<std::pair<long, std::string>> mais;
    for (const auto &par : p.textos) mais.emplace_back(par.second, par.first);
    std::sort(mais.rbegin(), mais.rend());
    std::printf("  the statements run most often, per calculated employee:\n");
    for (size_t i = 0; i < mais.size() && i < 30; ++i)
        std::printf("  %8.2f  %s\n", static_cast<double>(mais[i].first) / calculados,
                    UmaLinha(mais[i].second, 110).c_str());
}

double RodaCalculo(const std::string &conexao, double *cpu, Perfil *perfil) {
    gPerfil = perfil;
    double c0 = Processador();
    double t0 = Agora();
    int ok = Calculo(conexao.c_str(), 0, "", "", 1, 20240301, 11, 1, 0, 20240405, 0, nullptr,
                     nullptr, 0, 1, nullptr);
    double t = Agora() - t0;
    *cpu = Processador() - c0;
    gPerfil = nullptr;
    if (!ok) {
        std::fprintf(stderr, "Calculo failed: %s\n", GetMsgUltErro());
        return -1.0;
    }
    return t;
}

// In the child: the two runs on the generated database, written to the pipe.
void MedeFilho(const std::string &arquivo, int fd, bool comPerfil) {
    gSilencioso = 1;
    Medida m;
    Perfil perfis[2];
    if (comPerfil) sqlite3_auto_extension(reinterpret_cast<void (*)()>(InstalaRastreio));
    std::string conexao = "UID=bench;DBF=" + arquivo;
    m.primeira = RodaCalculo(conexao, &m.cpuPrimeira, comPerfil ? &perfis[0] : nullptr);
    m.recalculo = m.primeira < 0
                      ? -1.0
                      : RodaCalculo(conexao, &m.cpuRecalculo, comPerfil ? &perfis[1] : nullptr);
    m.calculados = Calculados(arquivo);
    if (comPerfil && m.calculados > 0) {
        MostraPerfil("first run", perfis[0], m.calculados);
        MostraPerfil("recalculation", perfis[1], m.calculados);
        std::fflush(stdout);
    }
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    m.picoMb = r.ru_maxrss / 1024.0;
    ssize_t w = write(fd, &m, sizeof m);
    _exit(w == static_cast<ssize_t>(sizeof m) && m.recalculo >= 0 ? 0 : 1);
}

bool Mede(const std::string &arquivo, Medida *m, bool comPerfil) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(stdout);  // the child writes to it too
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        MedeFilho(arquivo, fds[1], comPerfil);
    }
    close(fds[1]);
    ssize_t lidos = read(fds[0], m, sizeof *m);
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    return lidos == static_cast<ssize_t>(sizeof *m) && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// The baseline's two figures (employees per second, first run and recalculation).
bool Baseline(const std::string &programa, int n, const std::string &arquivo, double *primeira,
              double *recalculo) {
    if (access(programa.c_str(), X_OK) != 0) return false;
    std::string cmd = programa + " " + std::to_string(n) + " " + arquivo;
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char linha[256];
    int achados = 0;
    while (std::fgets(linha, sizeof linha, p)) {
        const char *igual = std::strrchr(linha, '=');
        if (!igual) continue;
        double v = std::atof(igual + 1);
        if (std::strstr(linha, "round 0")) *primeira = v, ++achados;
        if (std::strstr(linha, "round 1")) *recalculo = v, ++achados;
    }
    pclose(p);
    for (const char *suf : {"", "-wal", "-shm"}) std::remove((arquivo + suf).c_str());
    return achados == 2;
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<int> tamanhos;
    std::string baseline = "/tmp/sqlbase";
    bool perfil = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--baseline") && i + 1 < argc)
            baseline = argv[++i];
        else if (!std::strcmp(argv[i], "--sem-baseline"))
            baseline.clear();
        else if (!std::strcmp(argv[i], "--perfil"))
            perfil = true;
        else if (std::atoi(argv[i]) > 0)
            tamanhos.push_back(std::atoi(argv[i]));
    }
    if (tamanhos.empty()) tamanhos = {1000, 5000, 20000};
    char pasta[] = "/tmp/bench_folhaXXXXXX";
    if (!mkdtemp(pasta)) return 1;
    std::printf("%8s %10s | %8s %8s %8s | %8s %8s %8s | %7s | %9s %9s | %6s %6s\n", "employees",
                "calculated", "first s", "cpu s", "emp/s", "recalc s", "cpu s", "emp/s", "peak MB",
                "sql emp/s", "recalc", "ratio", "recalc");
    int falhas = 0;
    for (int n : tamanhos) {
        std::string arquivo = std::string(pasta) + "/folha" + std::to_string(n) + ".db";
        OpcoesGerador op;
        op.funcionarios = n;
        op.competencia = 20240301;
        op.folha = true;
        std::string erro;
        double g0 = Agora();
        if (!GeraBancoDemonstracao(arquivo.c_str(), op, nullptr, &erro)) {
            std::fprintf(stderr, "database of %d: %s\n", n, erro.c_str());
            ++falhas;
            continue;
        }
        double geracao = Agora() - g0;
        // The baseline just before and just after the two runs, each of its figures the mean
        // of the two: a shared machine's speed drifts from one minute to the next.
        const std::string base = std::string(pasta) + "/sqlbase.db";
        double a1 = 0.0, a2 = 0.0, b1 = 0.0, b2 = 0.0;
        bool antes = !baseline.empty() && Baseline(baseline, n, base, &a1, &a2);
        Medida m;
        if (!Mede(arquivo, &m, perfil)) {
            std::fprintf(stderr, "the run of %d failed\n", n);
            ++falhas;
            continue;
        }
        bool depois = !baseline.empty() && Baseline(baseline, n, base, &b1, &b2);
        bool temBase = antes || depois;
        if (antes && depois) {
            b1 = (a1 + b1) / 2.0;
            b2 = (a2 + b2) / 2.0;
        } else if (antes) {
            b1 = a1;
            b2 = a2;
        }
        double e1 = n / m.primeira, e2 = n / m.recalculo;
        std::printf("%8d %10d | %8.3f %8.3f %8.0f | %8.3f %8.3f %8.0f | %7.1f | ", n, m.calculados,
                    m.primeira, m.cpuPrimeira, e1, m.recalculo, m.cpuRecalculo, e2, m.picoMb);
        if (temBase)
            std::printf("%9.0f %9.0f | %6.3f %6.3f\n", b1, b2, e1 / b1, e2 / b2);
        else
            std::printf("%9s %9s | %6s %6s\n", "-", "-", "-", "-");
        std::printf("%8s (database generated in %.2f s)\n", "", geracao);
        std::fflush(stdout);
        for (const char *suf : {"", "-wal", "-shm"}) std::remove((arquivo + suf).c_str());
    }
    rmdir(pasta);
    return falhas ? 1 : 0;
}
