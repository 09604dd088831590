// Time-of-day helpers over packed times.
#include "common/horas.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

void RetornaHoraAtual(int *hora) {
    std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    *hora = EmpacotaHora(local.tm_hour, local.tm_min, local.tm_sec);
}

int CalcDifSegundos(int horaIni, int horaFim) {
    int ini = HoraDe(horaIni) * 3600 + MinutoDe(horaIni) * 60 + SegundoDe(horaIni);
    int fim = HoraDe(horaFim) * 3600 + MinutoDe(horaFim) * 60 + SegundoDe(horaFim);
    return fim > ini ? fim - ini : 0;
}

int SeparaHorasMinSeg(int segundos, int *h, int *m, int *s) {
    *h = segundos / 3600;
    int resto = segundos % 3600;
    *m = resto / 60;
    *s = resto % 60;
    return *s;
}

void ConverteStrHora(int *hora, char *texto) {
    if (!texto) return;
    size_t tam = std::strlen(texto);
    // the fields at 1-2, 4-5 and 7-8 are read as cut by terminators written at the 3rd, 6th,
    // 9th and 13th characters
    static const size_t kCortes[] = {2, 5, 8, 12};
    for (size_t c : kCortes)
        if (c < tam) texto[c] = '\0';
    int hh = tam > 0 ? std::atoi(texto) : 0;
    int mm = tam > 3 ? std::atoi(texto + 3) : 0;
    int ss = tam > 6 ? std::atoi(texto + 6) : 0;
    *hora = (*hora & 0x00FF0000) | EmpacotaHora(hh, mm, ss);
}

std::string ConverteHoraStr(int hora) {
    char txt[16];
    std::snprintf(txt, sizeof txt, "%02d:%02d:%02d", HoraDe(hora), MinutoDe(hora), SegundoDe(hora));
    return txt;
}

double ConverteHoraDecimal(int hora) {
    return HoraDe(hora) + MinutoDe(hora) / 60.0;
}
