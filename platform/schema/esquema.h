// The payroll database's schema, and the creation of a new database from it.
#ifndef TRIVENA_SCHEMA_ESQUEMA_H
#define TRIVENA_SCHEMA_ESQUEMA_H

#include <string>

// The DDL of every table, index and trigger, in creation order.
const char *TextoEsquema();

// Creates a new database file with the schema. Refuses an existing file; on failure nothing
// is left behind and *erro says why.
int CriaBancoDados(const char *arquivo, std::string *erro);

#endif
