// The generator's dates and prepared inserts.
#include "apoio_gerador.h"

#include <sqlite3.h>
#include <cmath>
#include <cstdio>

namespace gerador {

long DiasDe(int data) {
    long y = data / 10000, m = data / 100 % 100, d = data % 100;
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

int DataDe(long z) {
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    long d = doy - (153 * mp + 2) / 5 + 1;
    long m = mp + (mp < 10 ? 3 : -9);
    long y = yoe + era * 400 + (m <= 2);
    return static_cast<int>(y * 10000 + m * 100 + d);
}

int SomaDias(int data, long dias) {
    return DataDe(DiasDe(data) + dias);
}

int DiasNoMes(int ano, int mes) {
    int prox = mes == 12 ? (ano + 1) * 10000 + 101 : ano * 10000 + (mes + 1) * 100 + 1;
    return static_cast<int>(DiasDe(prox) - DiasDe(ano * 10000 + mes * 100 + 1));
}

int SomaMeses(int data, int meses) {
    int n = data / 10000 * 12 + (data / 100 % 100 - 1) + meses;
    int a = n / 12, m = n % 12 + 1;
    int ultimo = DiasNoMes(a, m), d = data % 100;
    return a * 10000 + m * 100 + (d < ultimo ? d : ultimo);
}

int DiaEntre(Aleatorio &r, int de, int ate) {
    long a = DiasDe(de), b = DiasDe(ate);
    return b <= a ? de : DataDe(a + r.Entre(0, static_cast<int>(b - a)));
}

std::string TextoData(int data) {
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", data / 10000, data / 100 % 100, data % 100);
    return t;
}

std::string Instante(int data, const char *hora) {
    return TextoData(data) + " " + hora;
}

double Centavos(double valor) {
    return std::round(valor * 100.0) / 100.0;
}

bool NaTransacao(const char *arquivo, std::string *erro,
                 const std::function<bool(sqlite3 *db)> &grava) {
    sqlite3 *db = nullptr;
    bool ok =
        sqlite3_open_v2(arquivo, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA foreign_keys = ON; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) *erro = sqlite3_errmsg(db);
    ok = ok && grava(db);
    if (!ok && erro->empty()) *erro = sqlite3_errmsg(db);
    if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        *erro = sqlite3_errmsg(db);
        ok = false;
    }
    sqlite3_close_v2(db);  // a transaction still open is rolled back
    return ok;
}

Insercao::Insercao(sqlite3 *db, const char *sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) erro_ = sqlite3_errmsg(db);
}

Insercao::~Insercao() {
    sqlite3_finalize(st_);
}

bool Insercao::Executa(std::initializer_list<Valor> valores) {
    if (!st_) return false;
    int n = 1;
    for (const Valor &v : valores) {
        switch (v.tipo) {
            case Valor::kNulo: sqlite3_bind_null(st_, n); break;
            case Valor::kInteiro: sqlite3_bind_int64(st_, n, v.i); break;
            case Valor::kReal: sqlite3_bind_double(st_, n, v.d); break;
            case Valor::kTexto:
                sqlite3_bind_text(st_, n, v.t->data(), static_cast<int>(v.t->size()),
                                  SQLITE_STATIC);
                break;
        }
        ++n;
    }
    int rc = sqlite3_step(st_);
    sqlite3_reset(st_);
    if (rc != SQLITE_DONE) {
        erro_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

}  // namespace gerador
