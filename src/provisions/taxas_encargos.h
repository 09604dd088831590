// The employer-charge rates of the provisions, percentages (8.0 means 8 %).
#ifndef TRIVENA_PROVISIONS_TAXAS_ENCARGOS_H
#define TRIVENA_PROVISIONS_TAXAS_ENCARGOS_H

struct TaxasEncargosProv {
    double perc_prevfed = 0.0;
    double perc_assist = 0.0;
    double perc_pmun = 0.0;
    double perc_prevest = 0.0;
    double perc_fgts = 0.0;
    double perc_fgts13 = 0.0;
    double perc_ffinanc = 0.0;
    double perc_1_3_ferias = 0.0;  // set per employee
    double perc_inss = 0.0;
};

#endif
