// Date helpers over int YYYYMMDD.
#include "common/datas.h"

#include <cstdio>
#include <cstring>

int gDiasMes[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int DiasDoMes(int ano, int mes) {
    gDiasMes[2] = ano % 4 == 0 ? 29 : 28;
    return mes >= 1 && mes <= 12 ? gDiasMes[mes] : 0;
}

int VerificaDataYMD(int ano, int mes, int dia) {
    if (ano < 1900 || ano > 2999 || mes < 1 || mes > 12) return 0;
    return dia >= 1 && dia <= DiasDoMes(ano, mes) ? 1 : 0;
}

int SeparaData(int data, int *ano, int *mes, int *dia) {
    *ano = data / 10000;
    *mes = data / 100 % 100;
    *dia = data % 100;
    if (*mes == kFevereiro) DiasDoMes(*ano, kFevereiro);
    return VerificaDataYMD(*ano, *mes, *dia);
}

int VerificaData(int data) {
    int a, m, d;
    return SeparaData(data, &a, &m, &d);
}

int MontaData(int ano, int mes, int dia) {
    int ultimo = DiasDoMes(ano, mes);
    return ano * 10000 + mes * 100 + (dia < ultimo ? dia : ultimo);
}

int RetornaDia(int data) {
    return VerificaData(data) ? data % 100 : 0;
}
int RetornaMes(int data) {
    return VerificaData(data) ? data / 100 % 100 : 0;
}
int RetornaAno(int data) {
    return VerificaData(data) ? data / 10000 : 0;
}

namespace {

int DivPiso(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Day number of a valid date in the library's calendar (every fourth year a leap year).
long Serial(int a, int m, int d) {
    static const int kAntes[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    long dias = 365L * a + DivPiso(a + 3, 4);  // leap years among 0 .. a-1
    dias += kAntes[m] + (m > 2 && a % 4 == 0 ? 1 : 0);
    return dias + d;
}

int DeSerial(long s) {
    int a = static_cast<int>(s / 365.25);
    while (Serial(a, 1, 1) > s) --a;
    while (Serial(a + 1, 1, 1) <= s) ++a;
    int m = 1;
    while (m < 12 && Serial(a, m + 1, 1) <= s) ++m;
    int d = static_cast<int>(s - Serial(a, m, 1)) + 1;
    return a * 10000 + m * 100 + d;
}

}  // namespace

// Day by day through gDiasMes as the rule says; a valid date takes the equivalent shortcut
// of day numbers.
int SomaDias(int data, int dias) {
    int a = data / 10000, m = data / 100 % 100, d = data % 100;
    if (m < 1 || m > 12) return data;  // not a date: nothing to step through
    if (a >= 0 && d >= 1 && d <= DiasDoMes(a, m)) return DeSerial(Serial(a, m, d) + dias);
    for (; dias > 0; --dias) {
        if (++d > DiasDoMes(a, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++a;
            }
        }
    }
    for (; dias < 0; ++dias) {
        if (d >= 2) {
            --d;
        } else if (m == 1) {
            --a;
            m = 12;
            d = 31;
        } else {
            --m;
            d = DiasDoMes(a, m);
        }
    }
    return a * 10000 + m * 100 + d;
}

int SomaMeses(int data, int meses) {
    int a = data / 10000, m = data / 100 % 100, d = data % 100;
    for (int i = 0; i < meses; ++i) {
        if (++m > 12) {
            m = 1;
            ++a;
        }
    }
    if (m < 1 || m > 12) return data;
    return MontaData(a, m, d);
}

int UltimoDiaMes(int data) {
    return data / 100 * 100 + DiasDoMes(data / 10000, data / 100 % 100);
}

int ContaDias(int dataIni, int dataFim) {
    if (!VerificaData(dataIni) || !VerificaData(dataFim) || dataFim <= dataIni) return 0;
    return static_cast<int>(Serial(dataFim / 10000, dataFim / 100 % 100, dataFim % 100) -
                            Serial(dataIni / 10000, dataIni / 100 % 100, dataIni % 100));
}

std::string ConverteDataStr(int data) {
    int a, m, d;
    if (!SeparaData(data, &a, &m, &d)) return "1800-01-01";
    // Written digit by digit (a valid year has four), not formatted: it runs several times
    // per employee.
    char txt[] = "0000-00-00";
    for (int i = 3; i >= 0; --i, a /= 10) txt[i] = static_cast<char>('0' + a % 10);
    txt[5] = static_cast<char>('0' + m / 10);
    txt[6] = static_cast<char>('0' + m % 10);
    txt[8] = static_cast<char>('0' + d / 10);
    txt[9] = static_cast<char>('0' + d % 10);
    return txt;
}

int ConverteStrData(const char *texto) {
    if (!texto || std::strlen(texto) < 10) return 0;
    auto num = [&](int ini, int tam) {  // as atoi reads the field: leading digits only
        int v = 0;
        for (int i = ini; i < ini + tam && texto[i] >= '0' && texto[i] <= '9'; ++i)
            v = v * 10 + (texto[i] - '0');
        return v;
    };
    return num(0, 4) * 10000 + num(5, 2) * 100 + num(8, 2);
}
