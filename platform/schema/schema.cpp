// Creation of a database from the embedded schema.
#include "esquema.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <cstdio>

extern const char *const kTextoEsquema;

const char *TextoEsquema() {
    return kTextoEsquema;
}

int CriaBancoDados(const char *arquivo, std::string *erro) {
    if (!arquivo || !*arquivo) {
        *erro = "nenhum arquivo informado";
        return 0;
    }
    struct stat info;
    if (stat(arquivo, &info) == 0) {
        *erro = std::string("o arquivo já existe: ") + arquivo;
        return 0;
    }
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(arquivo, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char *msg = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) {
        sqlite3_free(msg);
        msg = nullptr;
        rc = sqlite3_exec(db, "BEGIN", nullptr, nullptr, &msg);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kTextoEsquema, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        *erro = msg ? msg : (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_free(msg);
        sqlite3_close_v2(db);
        std::remove(arquivo);
        std::remove((std::string(arquivo) + "-wal").c_str());
        std::remove((std::string(arquivo) + "-shm").c_str());
        return 0;
    }
    sqlite3_close_v2(db);
    return 1;
}
