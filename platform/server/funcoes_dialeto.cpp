// Date functions of the original dialect that statements and the host's texts use.
#include "server/calendario.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <cstdio>
#include <ctime>

namespace {

void FnDow(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int d = ArgData(argv[0]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, DiaDaSemanaCivil(d / 10000, d / 100 % 100, d % 100));
}

// YEAR, MONTH and DAY share one body: user data says which part.
void FnParteData(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int d = ArgData(argv[0]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    long parte = reinterpret_cast<long>(sqlite3_user_data(ctx));
    int r = parte == 0 ? d / 10000 : parte == 1 ? d / 100 % 100 : d % 100;
    sqlite3_result_int(ctx, r);
}

void FnToday(sqlite3_context *ctx, int, sqlite3_value **) {
    std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    ResultadoData(ctx, (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday);
}

// YMD(year, month, day): months and days beyond their range carry over, as the original does.
void FnYmd(sqlite3_context *ctx, int, sqlite3_value **argv) {
    for (int i = 0; i < 3; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    long ano = sqlite3_value_int(argv[0]);
    long mes = sqlite3_value_int(argv[1]);
    long dia = sqlite3_value_int(argv[2]);
    long meses = ano * 12 + (mes - 1);
    ano = meses >= 0 ? meses / 12 : (meses - 11) / 12;
    mes = meses - ano * 12 + 1;
    long z = DiasDesdeEpoca(static_cast<int>(ano), static_cast<int>(mes), 1) + (dia - 1);
    int a, m, d;
    DataDeDias(z, &a, &m, &d);
    if (a < 1 || a > 9999) {
        sqlite3_result_null(ctx);
        return;
    }
    ResultadoData(ctx, a * 10000 + m * 100 + d);
}

}  // namespace

void RegistraFuncoesDialeto(sqlite3 *db) {
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "DOW", 1, det, nullptr, FnDow, nullptr, nullptr);
    sqlite3_create_function(db, "YEAR", 1, det, reinterpret_cast<void *>(0L), FnParteData, nullptr,
                            nullptr);
    sqlite3_create_function(db, "MONTH", 1, det, reinterpret_cast<void *>(1L), FnParteData, nullptr,
                            nullptr);
    sqlite3_create_function(db, "DAY", 1, det, reinterpret_cast<void *>(2L), FnParteData, nullptr,
                            nullptr);
    sqlite3_create_function(db, "TODAY", 0, SQLITE_UTF8, nullptr, FnToday, nullptr, nullptr);
    sqlite3_create_function(db, "YMD", 3, det, nullptr, FnYmd, nullptr, nullptr);
}
