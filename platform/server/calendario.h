// Calendar arithmetic of the database's date functions (proleptic Gregorian calendar).
#ifndef TRIVENA_SERVER_CALENDARIO_H
#define TRIVENA_SERVER_CALENDARIO_H

// Days since 1970-01-01 of a civil date.
long DiasDesdeEpoca(int ano, int mes, int dia);
// The civil date of a day count since 1970-01-01.
void DataDeDias(long dias, int *ano, int *mes, int *dia);
// 1 = Sunday to 7 = Saturday.
int DiaDaSemanaCivil(int ano, int mes, int dia);
// Reads 'YYYY-MM-DD' (anything may follow); 1 when the parts are a calendar date.
int LeDataTexto(const char *texto, int *ano, int *mes, int *dia);

#endif
