// What the time-clock built-in families share: the apuration day a date argument names and
// the time texts the statements take.
#ifndef TRIVENA_BUILTINS_CONVENCOES_PONTO_H
#define TRIVENA_BUILTINS_CONVENCOES_PONTO_H

#include <string>

struct ContextoCalculo;

// The day a date argument names: 0 (or an omitted argument) is the day being calculated,
// dataApur.
int DiaDoArgumento(const ContextoCalculo *ctx, int data);
// That day as "YYYY-MM-DD" ("1800-01-01" when it is no date).
std::string TextoDiaDoArgumento(const ContextoCalculo *ctx, int data);
// A packed time as "HH:MM:SS.000".
std::string TextoHoraPonto(int hora);

#endif
