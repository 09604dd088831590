// Dates as the library keeps them: int YYYYMMDD, 0 for no date, years 1900 to 2999, and
// February with 29 days in every year divisible by 4.
#ifndef TRIVENA_COMMON_DATAS_H
#define TRIVENA_COMMON_DATAS_H

#include <string>

// The date the tables and the host records give for no date ("1900-01-01").
constexpr int kDataNula = 19000101;
constexpr int kFevereiro = 2;

// Days of each month, index 1 to 12; entry 2 is set for the year at hand before each use.
extern int gDiasMes[13];

// Sets February of gDiasMes for ano and returns the length of month mes (0 when mes is out
// of 1..12).
int DiasDoMes(int ano, int mes);

int SeparaData(int data, int *ano, int *mes, int *dia);
int VerificaData(int data);
int VerificaDataYMD(int ano, int mes, int dia);
int MontaData(int ano, int mes, int dia);
int RetornaDia(int data);
int RetornaMes(int data);
int RetornaAno(int data);
int SomaDias(int data, int dias);
int SomaMeses(int data, int meses);
// The last day of the date's month.
int UltimoDiaMes(int data);
int ContaDias(int dataIni, int dataFim);
// "YYYY-MM-DD" of a valid date; "1800-01-01" for an invalid one (0 included).
std::string ConverteDataStr(int data);
// YYYYMMDD of a "YYYY-MM-DD" text, without validation; 0 for a NULL or short text.
int ConverteStrData(const char *texto);

#endif
