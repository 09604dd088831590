// Decimal rounding and truncation.
#include "common/numeros.h"

#include "common/datas.h"
#include "common/textos.h"
#include "server/arredondamento.h"
#include "server/calendario.h"

#include <cmath>
#include <string>

double TruncaDecimais(double valor, int casas) {
    if (valor == 0.0) return valor;
    if (!std::isfinite(valor)) return 0.0;
    if (casas < 0) casas = 0;
    if (casas > 12) casas = 12;
    std::string txt = FormataDecimal(valor, 12);
    size_t ponto = txt.find('.');
    if (ponto != std::string::npos) txt.resize(casas == 0 ? ponto : ponto + 1 + casas);
    double r = 0.0;
    LeDecimal(txt.c_str(), &r);
    return r;
}

double ArredondaBanco(double valor, int casas) {
    if (valor == 0.0) return valor;
    return ArredondaDecimal(valor, casas);  // the database's DBF_ROUND, in-process
}

// The database's DOW, in-process: 1 = Sunday to 7 = Saturday; 0 when data is no calendar date.
int RetornaDiaSemana(int data) {
    int a, m, d;
    return LeDataTexto(ConverteDataStr(data).c_str(), &a, &m, &d) ? DiaDaSemanaCivil(a, m, d) : 0;
}

int DoubleParaInt(double valor) {
    if (!std::isfinite(valor) || valor <= -2147483649.0 || valor >= 2147483648.0) return 0;
    return static_cast<int>(valor);
}

int MesmosCentavos(double a, double b) {
    return ArredondaBanco(a, 2) == ArredondaBanco(b, 2);
}
