// A processing whose payment falls in the payment month of the current run and that the
// income-tax cash regime composed into it; and the run's answer of whether the income tax of
// a month is calculated by cash regime.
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

// Whether the income tax of a month goes by cash regime, as the database last answered it
// for the run (the answer does not change during a run).
struct RegimeCaixaLido {
    int mes = 0;      // first day of the month asked, YYYYMMDD; 0 = not asked yet
    int calcula = 0;  // 1 = by cash regime
};

#endif
