// A processing whose payment falls in the payment month of the current run and that the
// income-tax cash regime composed into it.
#ifndef TRIVENA_CALCULATION_COMPOSICAO_IRRF_CAIXA_H
#define TRIVENA_CALCULATION_COMPOSICAO_IRRF_CAIXA_H

struct ComposicaoIrrfCaixa {
    int i_tipos_proc = 0;
    int competencia = 0;  // YYYYMMDD
    int i_processamentos = 0;
    int i_funcionarios = 0;
    char tipo = 0;   // 'B' found through a base, 'E' through an event
    int codigo = 0;  // the base or event code
};

#endif
