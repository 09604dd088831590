// Arguments of the host's calculation commands and the read-only queries of their summaries.
#include "argumentos_host.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

ConsultaHost::ConsultaHost(const char *arquivo, const char *sql) {
    if (sqlite3_open_v2(arquivo, &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return;
    sqlite3_busy_timeout(db_, 5000);
    if (sqlite3_prepare_v2(db_, sql, -1, &st_, nullptr) != SQLITE_OK) st_ = nullptr;
}

ConsultaHost::~ConsultaHost() {
    sqlite3_finalize(st_);
    sqlite3_close(db_);
}

std::string ConsultaHost::erro() const {
    return db_ ? sqlite3_errmsg(db_) : "cannot open the database";
}
