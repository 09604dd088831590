// The apuration day of a date argument and the time texts of the time-clock built-ins.
#include "builtins/convencoes_ponto.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/horas.h"

#include <cstdio>

int DiaDoArgumento(const ContextoCalculo *ctx, int data) {
    return data == 0 ? ctx->dataApur : data;
}

std::string TextoDiaDoArgumento(const ContextoCalculo *ctx, int data) {
    return ConverteDataStr(DiaDoArgumento(ctx, data));
}

std::string TextoHoraPonto(int hora) {
    char txt[16];
    std::snprintf(txt, sizeof txt, "%02d:%02d:%02d.000", HoraDe(hora), MinutoDe(hora),
                  SegundoDe(hora));
    return txt;
}
