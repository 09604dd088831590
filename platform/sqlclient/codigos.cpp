// SQLite result codes and messages mapped onto the original client's negative codes, so that
// callers can tell a lock, a duplicate key, a missing table or column and a syntax error apart.
#include "sqlclient/codigos.h"

#include "sqlclient/sqlclient.h"

#include <sqlite3.h>
#include <cstring>

int ClassificaErroSqlite(int rc, const char *msg, int *numero) {
    if (!msg) msg = "";
    *numero = rc;
    if (std::strncmp(msg, "RAISERROR executed: ", 20) == 0) {
        *numero = kNumeroRaiserror;
        return SQLE_RAISERROR;
    }
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SQLE_LOCKED;
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN: return SQLE_CANNOT_OPEN_DB;
        case SQLITE_CONSTRAINT:
            switch (rc) {
                case SQLITE_CONSTRAINT_PRIMARYKEY: return SQLE_PRIMARY_KEY_NOT_UNIQUE;
                case SQLITE_CONSTRAINT_UNIQUE: return SQLE_INDEX_NOT_UNIQUE;
                case SQLITE_CONSTRAINT_NOTNULL: return SQLE_COLUMN_CANNOT_BE_NULL;
                case SQLITE_CONSTRAINT_FOREIGNKEY: return SQLE_INVALID_FOREIGN_KEY;
                case SQLITE_CONSTRAINT_CHECK: return SQLE_CHECK_CONSTRAINT;
                default: return SQLE_ERROR;
            }
        case SQLITE_ERROR:
            if (std::strstr(msg, "no such table")) return SQLE_TABLE_NOT_FOUND;
            if (std::strstr(msg, "no such column")) return SQLE_COLUMN_NOT_FOUND;
            if (std::strstr(msg, "no such function")) return SQLE_PROCEDURE_NOT_FOUND;
            if (std::strstr(msg, "wrong number of arguments")) return SQLE_WRONG_PARAMETER_COUNT;
            if (std::strstr(msg, "syntax error") || std::strstr(msg, "incomplete input") ||
                std::strstr(msg, "unrecognized token"))
                return SQLE_SYNTAX_ERROR;
            return SQLE_ERROR;
        default: return SQLE_ERROR;
    }
}
