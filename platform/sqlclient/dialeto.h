// The few rewrites the client applies to every statement text before SQLite prepares it.
#ifndef TRIVENA_SQLCLIENT_DIALETO_H
#define TRIVENA_SQLCLIENT_DIALETO_H

#include <string>

// Drops the owner prefix "vizivari." of table and routine names and turns "CALL proc(...)"
// into "SELECT proc(...)", outside string literals, quoted names and comments.
std::string ReescreveDialeto(const char *sql);

// 1 when the first keyword of the text is INSERT, UPDATE, DELETE or REPLACE.
int EhComandoDml(const char *sql);

#endif
