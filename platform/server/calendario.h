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

// The day n months after a civil date (its day kept, or the month's last when the month has
// fewer), as a day count since 1970-01-01.
long SomaMesesCivil(int ano, int mes, int dia, int n);
// The twelfths earned from the day (ano, mes, dia) up to the day fim (a day count), at most
// teto: one per whole month, and one more for a last fraction of 15 days or more.
int AvosAte(int ano, int mes, int dia, long fim, int teto);

#endif
