// Results of the averages and advantages of the current employee: one node per averages
// event and composing event, with the base values of a percentual average; and the sizes of
// the averages accumulator.
#ifndef TRIVENA_AVERAGES_RESULTADO_MEDVANT_H
#define TRIVENA_AVERAGES_RESULTADO_MEDVANT_H

#include <vector>

constexpr int kGruposMedVant = 8;   // averages groups 0 to 7 of acumMedVant
constexpr int kChavesMedVant = 30;  // key slots of acumMedVant and chaveMedVant

// One base value of a percentual average.
struct BaseMedVant {
    int tipoProcBase = 0;
    int cptProcBase = 0;  // YYYYMMDD
    int codProcBase = 0;
    double vlrBase = 0.0;
};

struct ResultadoMedVant {
    int eventoMedia = 0;  // the averages event
    int evento = 0;       // the composing event
    double vlrRef = 0.0;
    double vlrCalc = 0.0;
    char perMedia = 0;  // the five characters and the fields up to tipoBase: percentual only
    char periodo = 0;
    char valor = 0;
    char proporcional = 0;
    char buscaBase = 0;
    int numMeses = 0;
    double vlrParcial = 0.0;
    int tipoBase = 0;
    char atualizarValor = '1';  // average of values only, else '1'
    int nivel = 0;
    double vlrRefAtualizar = 0.0;
    std::vector<BaseMedVant> bases;  // the bases sub-list (percentual only)
};

#endif
