// Results of the averages and advantages of the current employee: one node per averages
// event and composing event, with the base values of a percentual average; the sizes of the
// averages accumulator; and what the averages engine keeps in the context between calls.
#ifndef TRIVENA_AVERAGES_RESULTADO_MEDVANT_H
#define TRIVENA_AVERAGES_RESULTADO_MEDVANT_H

#include <map>
#include <string>
#include <utility>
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
    bool anexado = false;  // the composing event was appended to the run list by this node's
                           // averages event (agrupa 'N'), which alone may change its value
};

// What the averages engine keeps for the run: the divisors of the salary correction already
// read (the salary of a month for the employee funcSalario, the minimum wage and a level's
// value of a month, by YYYYMMDD) and the text of each averages event's read of its months.
struct CacheMedias {
    int funcSalario = 0;
    std::map<int, double> salarioMes;
    std::map<int, double> salarioMinimo;
    std::map<std::pair<int, int>, double> valorNivel;  // (level, month)
    int avisouSalarioMinimo = 0;            // the missing minimum wage was reported in this run
    std::map<int, std::string> textoMeses;  // by averages event
};

#endif
