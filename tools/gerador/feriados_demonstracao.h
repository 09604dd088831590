// The holiday calendar of the demonstration database: Brazil's national holidays.
#ifndef TRIVENA_GERADOR_FERIADOS_DEMONSTRACAO_H
#define TRIVENA_GERADOR_FERIADOS_DEMONSTRACAO_H

#include <string>

struct sqlite3;

// Writes the national holidays the calendar lacks: the fixed ones once, and for each year
// from anoIni to anoFim the movable ones of Easter (Good Friday, and Carnival and Corpus
// Christi as optional days). false, with *erro, on a failure; the caller owns the transaction.
bool GeraFeriados(sqlite3 *db, int anoIni, int anoFim, std::string *erro);

#endif
