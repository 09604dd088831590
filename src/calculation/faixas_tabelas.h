// The brackets of the legal tables in force at the run's competence, read once per run and
// kind of table by the legal-table lookups (tabelas_legais.h) and kept in the context.
#ifndef TRIVENA_CALCULATION_FAIXAS_TABELAS_H
#define TRIVENA_CALCULATION_FAIXAS_TABELAS_H

#include <map>
#include <string>
#include <vector>

// One bracket (CLASSES_TABS row): VLR_CAMPO1 to VLR_CAMPO3.
struct FaixaTabela {
    double vlr_campo[3] = {};
};

struct TabelasLegaisVigentes {
    std::string competencia;  // the competence text they were read for; "" = nothing read
    int i_tabelas = 0;        // the validity span in force then; 0 = none
    std::map<int, std::vector<FaixaTabela>> faixas;  // by I_TIPOS_TABS, in I_CLASSES_TABS order
};

#endif
