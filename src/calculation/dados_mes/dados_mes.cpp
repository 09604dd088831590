// The leave counters of the month data by absence class.
#include "calculation/dados_mes/dados_mes.h"

int *ContadorAfast(DadosMesFuncionario *m, int classe) {
    switch (classe) {
        case 2: return &m->afasdirinteg;
        case 3:
        case 11: return &m->afasacidtrab;
        case 4: return &m->afasservmil;
        case 5: return &m->afaslicmat;
        case 6:
        case 12: return &m->afasauxdoenc;
        case 7: return &m->afaslicsvenc;
        case 9: return &m->diasaposent;
        case 10:
        case 13: return &m->afasacidtrabemp;
        case 14:
        case 15: return &m->afasauxdoencemp;
        case 16: return &m->afasprorroglicmat;
        case 17: return &m->afasaborto;
        case 18: return &m->afasadocaoate1;
        case 19: return &m->afasadocao1ate4;
        case 20: return &m->afasadocao4ate8;
        case 21: return &m->afasprorroglicmatlei11770;
        default: return nullptr;
    }
}

int SomaContadoresAfast(const DadosMesFuncionario *m) {
    int soma = 0;
    ParaCadaContadorAfast(m, [&](int dias) { soma += dias; });
    return soma;
}
