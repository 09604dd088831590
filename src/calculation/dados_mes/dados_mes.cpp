// The leave counters of the month data by absence class.
#include "calculation/dados_mes/dados_mes.h"

int *ContadorAfast(DadosMesFuncionario *m, int classe) {
    switch (classe) {
        case AFAST_DIREITO_INTEGRAL: return &m->afasdirinteg;
        case AFAST_ACIDENTE_TRABALHO:
        case AFAST_ACIDENTE_TRABALHO_OUTRO: return &m->afasacidtrab;
        case AFAST_SERVICO_MILITAR: return &m->afasservmil;
        case AFAST_LICENCA_MATERNIDADE: return &m->afaslicmat;
        case AFAST_AUXILIO_DOENCA:
        case AFAST_AUXILIO_DOENCA_OUTRO: return &m->afasauxdoenc;
        case AFAST_LICENCA_SEM_VENC: return &m->afaslicsvenc;
        case AFAST_APOSENTADO: return &m->diasaposent;
        case AFAST_ACIDENTE_TRABALHO_EMP:
        case AFAST_ACIDENTE_TRABALHO_EMP_OUTRO: return &m->afasacidtrabemp;
        case AFAST_AUXILIO_DOENCA_EMP:
        case AFAST_AUXILIO_DOENCA_EMP_OUTRO: return &m->afasauxdoencemp;
        case AFAST_PRORROG_LICMAT: return &m->afasprorroglicmat;
        case AFAST_ABORTO: return &m->afasaborto;
        case AFAST_ADOCAO_ATE_1: return &m->afasadocaoate1;
        case AFAST_ADOCAO_1_A_4: return &m->afasadocao1ate4;
        case AFAST_ADOCAO_4_A_8: return &m->afasadocao4ate8;
        case AFAST_PRORROG_LICMAT_LEI11770: return &m->afasprorroglicmatlei11770;
        default: return nullptr;
    }
}

int SomaContadoresAfast(const DadosMesFuncionario *m) {
    int soma = 0;
    ParaCadaContadorAfast(m, [&](int dias) { soma += dias; });
    return soma;
}
