// Times and quantities of time as the time-clock routines read and write them: a time text
// "H:MM[:SS[.fff]]" (a time of day, or a quantity of hours with as many hour digits as it
// needs), minutes as the integer form of a quantity (QTD_HORAS, JORNADA_DIARIA) and decimal
// hours (8.5 is 8 h 30 min).
#ifndef TRIVENA_SERVER_HORAS_PONTO_H
#define TRIVENA_SERVER_HORAS_PONTO_H

constexpr long kSegundosHora = 3600;
constexpr long kSegundosDia = 86400;

// The seconds of a time text, a '-' allowed first (milliseconds are dropped); false when the
// text is no time text (NULL, no digits, minutes or seconds beyond 59).
bool LeHoraTexto(const char *texto, long *segundos);
// 'HH:MM:SS.000' of the time of day of an instant in seconds (taken modulo a day).
void TextoHoraDia(long segundos, char (&txt)[13]);

#endif
