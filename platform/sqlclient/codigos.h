// Translation of SQLite's failures into the original client's codes.
#ifndef TRIVENA_SQLCLIENT_CODIGOS_H
#define TRIVENA_SQLCLIENT_CODIGOS_H

// The negative code for an SQLite result (extended) and its message; *numero receives the
// failure's number (19000 for an error raised by a database routine).
int ClassificaErroSqlite(int rcEstendido, const char *mensagem, int *numero);

#endif
