// Arguments of the host's commands and the files they name.
#include "argumentos_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int DiasDoMes(int ano, int mes) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes == 2 && ano % 4 == 0) return 29;  // the library's calendar rule
    return dias[mes - 1];
}

bool Separa(const char *texto, bool comDia, int *ano, int *mes, int *dia) {
    if (!texto) return false;
    char fim = 0;
    int n = comDia ? std::sscanf(texto, "%4d-%2d-%2d%c", ano, mes, dia, &fim)
                   : std::sscanf(texto, "%4d-%2d%c", ano, mes, &fim);
    if (n != (comDia ? 3 : 2)) return false;
    if (!comDia) *dia = 1;
    return *ano >= 1900 && *ano <= 2999 && *mes >= 1 && *mes <= 12 && *dia >= 1 &&
           *dia <= DiasDoMes(*ano, *mes);
}

// Why a file cannot be read, in the host's words for the usual causes.
std::string MotivoLeitura(int erro) {
    switch (erro) {
        case ENOENT: return "o arquivo não existe";
        case EACCES: return "sem permissão de leitura";
        case ENOTDIR: return "uma pasta do caminho não existe";
        case EISDIR: return "é uma pasta";
        default: return std::strerror(erro);
    }
}

}  // namespace

bool LeInteiro(const char *texto, int *valor) {
    if (!texto || !*texto) return false;
    char *fim = nullptr;
    errno = 0;
    long n = std::strtol(texto, &fim, 10);
    if (*fim || errno || n < -2147483647L - 1 || n > 2147483647L) return false;
    *valor = static_cast<int>(n);
    return true;
}

bool LeNumeroDecimal(const char *texto, double *valor) {
    if (!texto || !*texto) return false;
    char *fim = nullptr;
    double v = std::strtod(texto, &fim);
    if (*fim || !std::isfinite(v)) return false;
    *valor = v;
    return true;
}

bool LeCompetencia(const char *texto, int *data) {
    int a, m, d;
    if (!Separa(texto, false, &a, &m, &d)) return false;
    *data = a * 10000 + m * 100 + 1;
    return true;
}

bool LeData(const char *texto, int *data) {
    int a, m, d;
    if (!Separa(texto, true, &a, &m, &d)) return false;
    *data = a * 10000 + m * 100 + d;
    return true;
}

int UltimoDiaDoMes(int data) {
    int a = data / 10000, m = data / 100 % 100;
    return a * 10000 + m * 100 + DiasDoMes(a, m);
}

void FormataDataHost(int data, char (&txt)[11]) {
    unsigned a = static_cast<unsigned>(data / 10000 % 10000),
             m = static_cast<unsigned>(data / 100 % 100), d = static_cast<unsigned>(data % 100);
    std::snprintf(txt, sizeof txt, "%04u-%02u-%02u", a % 10000, m % 100, d % 100);
}

std::string FiltroFuncionario(int funcionario) {
    return "f.i_funcionarios = " + std::to_string(funcionario);
}

bool LeArquivoTexto(const std::string &nome, std::string *texto, std::string *erro) {
    int fd = open(nome.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *erro = "não é possível ler " + nome + ": " + MotivoLeitura(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *erro = "não é possível ler " + nome + ": " +
                (S_ISDIR(st.st_mode) ? "é uma pasta" : "não é um arquivo comum");
        close(fd);
        return false;
    }
    texto->clear();
    char buf[65536];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) texto->append(buf, static_cast<size_t>(n));
    if (n < 0) *erro = "não é possível ler " + nome + ": " + MotivoLeitura(errno);
    close(fd);
    return n == 0;
}
