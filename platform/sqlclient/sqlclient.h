// The SQL client layer: an embedded-SQL style client over one SQLite connection per process.
//
// One communication area (sqlca) holds the code of the last call: 0 success, 100 no row (a
// one-row select with no row, a fetch past the end, an INSERT/UPDATE/DELETE that touched no
// row), 101 a text cut to its output, negative codes for failures. Transactions begin
// implicitly with the first statement after connect, commit or rollback; nothing commits
// unless db_commit is called. Statements are written in SQLite's SQL with :name host
// variables; a name used twice is one input, inputs follow the first occurrence of each name.
#ifndef TRIVENA_SQLCLIENT_H
#define TRIVENA_SQLCLIENT_H

#include <string>

struct sqlite3;

struct SQLCA {
    int sqlcode;    // code of the last call
    int sqlerrno;   // number of the last failure: 19000 for an error raised by a routine
    long rowcount;  // rows changed by the last INSERT/UPDATE/DELETE, rows fetched by a cursor
};

extern SQLCA sqlca;

// Codes in the original server's numbering.
enum CodigoSql {
    SQLE_NOERROR = 0,
    SQLE_NOTFOUND = 100,
    SQLE_TRUNCATED = 101,
    SQLE_CANNOT_OPEN_DB = -82,
    SQLE_NOT_CONNECTED = -101,
    SQLE_SYNTAX_ERROR = -131,
    SQLE_TABLE_NOT_FOUND = -141,
    SQLE_COLUMN_NOT_FOUND = -143,
    SQLE_WRONG_PARAMETER_COUNT = -154,
    SQLE_CONVERSION_ERROR = -157,
    SQLE_OVERFLOW_ERROR = -158,
    SQLE_CURSOR_NOT_DECLARED = -170,
    SQLE_CURSOR_ALREADY_OPEN = -172,
    SQLE_CURSOR_NOT_OPEN = -180,
    SQLE_NO_INDICATOR = -181,
    SQLE_TOO_MANY_RECORDS = -185,
    SQLE_HOSTVARS_MISMATCH = -188,
    SQLE_PRIMARY_KEY_NOT_UNIQUE = -193,
    SQLE_INVALID_FOREIGN_KEY = -194,
    SQLE_COLUMN_CANNOT_BE_NULL = -195,
    SQLE_INDEX_NOT_UNIQUE = -196,
    SQLE_CHECK_CONSTRAINT = -209,
    SQLE_LOCKED = -210,
    SQLE_PROCEDURE_NOT_FOUND = -265,
    SQLE_ERROR = -300,
    SQLE_RAISERROR = -631,
};

// The number the layer answers for an error raised by one of the database's routines.
constexpr int kNumeroRaiserror = 19000;

// DT_TEXTO is the layer's own: an output read whole into a std::string, never cut (for stored
// forms that a cut would corrupt); as an input, a std::string.
enum TipoVarSql { DT_INT, DT_DOUBLE, DT_STRING, DT_FIXCHAR, DT_TEXTO };

// One input or output variable of a statement. dado points at an int, a double, a text of
// capacity tam bytes (terminator included), a single character or a std::string. An input
// whose dado is NULL is bound as NULL.
struct VarSql {
    TipoVarSql tipo;
    void *dado;
    int tam;
};

int db_init(SQLCA *ca);
int db_fini(SQLCA *ca);
// Opens the database named by DBF= in a "KEY=value;..." string. Never creates a file; the
// string is neither kept nor shown.
int db_string_connect(SQLCA *ca, const char *conexao);
// Rolls back open work, closes every cursor and the connection.
int db_disconnect(SQLCA *ca);
int db_commit(SQLCA *ca);
int db_rollback(SQLCA *ca);
int db_conectado();

// A writer's transactions: with ligado 1 every implicit transaction begins with the write lock
// (BEGIN IMMEDIATE), waiting the busy timeout for another connection's writing to end; a
// lock asked for in the middle of a transaction that has read is never waited for, so the
// transaction open now, when it has only read, is ended and begun again with the lock (one
// with writes of its own holds it already). With ligado 0 transactions begin as readers
// again, and the open one, when it was begun with the lock and has changed nothing, is ended
// so that the lock is released.
int db_transacoes_escrita(SQLCA *ca, int ligado);

// One-row SELECT into outputs; or INSERT/UPDATE/DELETE/CALL and other statements.
int db_select_into(SQLCA *ca, const char *sql, const VarSql *ent, int nent, const VarSql *sai,
                   int nsai);
int db_execute(SQLCA *ca, const char *sql, const VarSql *ent, int nent);

// Named cursors: declare prepares the text, open binds its inputs, fetch reads the next row
// into the outputs (100 past the end), close ends the scan, drop releases the statement.
int db_declare(SQLCA *ca, const char *cursor, const char *sql);
int db_open(SQLCA *ca, const char *cursor, const VarSql *ent, int nent);
int db_fetch(SQLCA *ca, const char *cursor, const VarSql *sai, int nsai);
int db_close(SQLCA *ca, const char *cursor);
int db_drop(SQLCA *ca, const char *cursor);

// The text of the last failure, at most max-1 bytes and a terminator.
void sqlerror_message(SQLCA *ca, char *buf, int max);
// The number of the last failure (0 after a call that succeeded), as @@ERROR answers it.
int db_numero_ultimo_erro();

// The session user: recorded with the connection, read by statements that need it. The
// connection's own user comes from UID=; NULL switches to the session user, 'admin' unless the
// connection string names another with USUARIO_SESSAO=.
int db_define_usuario(SQLCA *ca, const char *usuario);
const char *db_usuario_atual();
const char *db_usuario_sessao();

// The connection itself, for the fixtures of tests; NULL when closed.
sqlite3 *db_conexao_nativa();

#endif
