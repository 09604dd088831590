// Times of day packed into one int, lowest byte first: minute, hour, 0, second.
#ifndef TRIVENA_COMMON_HORAS_H
#define TRIVENA_COMMON_HORAS_H

#include <string>

inline int EmpacotaHora(int hora, int minuto, int segundo) {
    return (minuto & 0xFF) | ((hora & 0xFF) << 8) | ((segundo & 0xFF) << 24);
}
inline int HoraDe(int h) {
    return (h >> 8) & 0xFF;
}
inline int MinutoDe(int h) {
    return h & 0xFF;
}
inline int SegundoDe(int h) {
    return (h >> 24) & 0xFF;
}

void RetornaHoraAtual(int *hora);
int CalcDifSegundos(int horaIni, int horaFim);
int SeparaHorasMinSeg(int segundos, int *h, int *m, int *s);
// Reads "HH:MM:SS" (up to three more characters may follow) into hora: minute, hour and
// second bytes, the third byte kept. The text is cut in place at its 3rd, 6th, 9th and 13th
// characters, as far as it reaches.
void ConverteStrHora(int *hora, char *texto);
std::string ConverteHoraStr(int hora);
double ConverteHoraDecimal(int hora);

#endif
