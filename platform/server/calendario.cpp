// Civil calendar arithmetic for the database's date functions.
#include "server/calendario.h"

#include <cctype>

long DiasDesdeEpoca(int ano, int mes, int dia) {
    // Howard Hinnant's days_from_civil
    long y = ano - (mes <= 2 ? 1 : 0);
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153L * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void DataDeDias(long z, int *ano, int *mes, int *dia) {
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = yoe + era * 400;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    long d = doy - (153 * mp + 2) / 5 + 1;
    long m = mp + (mp < 10 ? 3 : -9);
    *ano = static_cast<int>(y + (m <= 2 ? 1 : 0));
    *mes = static_cast<int>(m);
    *dia = static_cast<int>(d);
}

int DiaDaSemanaCivil(int ano, int mes, int dia) {
    long z = DiasDesdeEpoca(ano, mes, dia);  // 1970-01-01 was a Thursday (5)
    long w = (z % 7 + 7 + 4) % 7;            // 0 = Sunday
    return static_cast<int>(w) + 1;
}

int LeDataTexto(const char *t, int *ano, int *mes, int *dia) {
    if (!t) return 0;
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            if (t[i] != '-') return 0;
        } else if (!std::isdigit(static_cast<unsigned char>(t[i]))) {
            return 0;
        }
    }
    int a = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
    int m = (t[5] - '0') * 10 + (t[6] - '0');
    int d = (t[8] - '0') * 10 + (t[9] - '0');
    static const int kDias[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1 || d > kDias[m]) return 0;
    bool bissexto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    if (m == 2 && d == 29 && !bissexto) return 0;
    *ano = a;
    *mes = m;
    *dia = d;
    return 1;
}

namespace {

// A last fraction of a month of this many days or more counts as a month.
constexpr int kDiasFracaoMes = 15;

}  // namespace

long SomaMesesCivil(int ano, int mes, int dia, int n) {
    int total = ano * 12 + (mes - 1) + n;
    int a = total / 12, m = total % 12 + 1;
    long primeiro = DiasDesdeEpoca(a, m, 1);
    long proximo = DiasDesdeEpoca(m == 12 ? a + 1 : a, m == 12 ? 1 : m + 1, 1);
    long ultimo = proximo - primeiro;
    return primeiro + (dia < ultimo ? dia : ultimo) - 1;
}

int AvosAte(int a, int m, int d, long fim, int teto) {
    int meses = 0;
    while (meses < teto && SomaMesesCivil(a, m, d, meses + 1) - 1 <= fim) ++meses;
    if (meses < teto && fim - SomaMesesCivil(a, m, d, meses) + 1 >= kDiasFracaoMes) ++meses;
    return meses;
}
