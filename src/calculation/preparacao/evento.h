// The payroll events a run loads: one DadosEvento per event code with its classifications,
// rate, provision roles, averages configuration and composition, compiled formula and
// dependency lists; the run lists of averages events and of the base types their
// compositions use; and the code sets of events and bases.
#ifndef TRIVENA_CALCULATION_EVENTO_H
#define TRIVENA_CALCULATION_EVENTO_H

#include "common/flag_sn.h"
#include "formula/forma_compilada.h"

#include <memory>
#include <string>
#include <vector>

struct ProgramaFormula;

// TIPO_PD of an event.
enum TipoPD { PD_PROVENTO = 'P', PD_DESCONTO = 'D' };

// CLASSIF_EVENTO values that the calculation gives a meaning.
enum ClassifEvento {
    CLASSIF_EVE_FGTS = 2,
    CLASSIF_EVE_FGTS13 = 3,
    CLASSIF_EVE_INSS = 8,
    CLASSIF_EVE_INSS13 = 9,
    CLASSIF_EVE_PREVEST = 10,
    CLASSIF_EVE_PREVEST13 = 11,
    CLASSIF_EVE_ASSIST = 12,
    CLASSIF_EVE_ASSIST13 = 13,
    CLASSIF_EVE_PREVMUN = 14,
    CLASSIF_EVE_PREVMUN13 = 15,
    CLASSIF_EVE_13_SALARIO = 21,
    CLASSIF_EVE_FALTAS = 32,
    CLASSIF_EVE_FORCA_BS_INSS = 62,
    CLASSIF_EVE_FFINANC = 77,
    CLASSIF_EVE_FFINANC13 = 78,
    CLASSIF_EVE_TERCO_DIF = 86,  // 86 to 89, 91 and 92 (ClasseTercoDif)
    CLASSIF_EVE_FORCA_BS_FGTS = 93,
};

// The classes of CLASSIF_EVE_TERCO_DIF: the vacation one-third at the employee's own rate.
constexpr bool ClasseTercoDif(int classif) {
    return (classif >= 86 && classif <= 89) || classif == 91 || classif == 92;
}

// Calculation bases (I_TIPOS_BASES) 1 to 300; the ones the calculation knows by number.
enum TipoBaseCalc {
    BS_PAGPROP = 1,
    BS_FGTS = 6,
    BS_FGTS13 = 7,
    BS_INSS = 11,
    BS_INSS13 = 12,
    BS_PREVEST = 13,
    BS_PREVEST13 = 14,
    BS_ASSIST = 15,
    BS_ASSIST13 = 16,
    BS_PREVMUN = 17,
    BS_PREVMUN13 = 18,
    BS_IRRF = 35,
    BS_FFINANC = 201,
    BS_FFINANC13 = 202,
    BS_GFIP = 300,  // written also without a value: it carries the GFIP markers
};
constexpr int kMaxBase = 300;  // bases 1..kMaxBase; arrays by base have kMaxBase + 1 entries

// One composing event of an averages event.
struct ComposicaoMedVant {
    int evento = 0;
    char periodo = 0;
    char valor = 0;
    char proporcional = 0;
    int i_tipos_bases = 0;  // 0 or 1..300
    char atualizar_valor = 0;
    int cod_nivel = 0;       // level of the entity, 0 = none
    double vlr_nivel = 0.0;  // level value ('4'), minimum wage ('3'), else 0
};

// An averages event of group '2' or '3'.
struct EventoMedVant {
    int evento = 0;
};

// A base type the averages compositions use (base 1 first).
struct BaseConfigComposicaoMedVant {
    int base = 0;
};

struct DadosEvento {
    std::string nome;      // without trailing blanks
    char tipo_pd = 0;      // TipoPD
    double taxaEve = 0.0;  // working rate: TAXA at load, per employee later
    char compoe_liq = 0;   // 'S' = the value enters the totals
    char compoe_hmes = 0;
    int classif_evento = 0;  // ClassifEvento
    int grupo_provisao = 0;
    int classif_provisao = 0;
    double taxa = 0.0;  // TAXA as stored
    // Provision-role event codes (loaded as 0).
    int baixa = 0, prov = 0, ajupos = 0, ajuneg = 0, estorno = 0, distpos = 0, distneg = 0,
        abono = 0, ferprop = 0, fervenc = 0, fercol = 0, pmort13 = 0;
    int tprovfer = 0;  // 1: accrued by the vacation provision
    int tprov13 = 0;   // 2: accrued by the 13th-salary provision
    // Compiled formula: the queues fila_tokens .. fila_variaveis, their counts qtd_tokens ..
    // qtd_variaveis being the sizes of the vectors. Each text item is at most 100 characters.
    FilasFormula filas;
    std::shared_ptr<const ProgramaFormula> programa;  // the queues decoded for the interpreter
    // Dependency lists; their counts qtdBasesCompoe, qtdBasesUsadas, qtdEveUsados are the
    // sizes. Every entry is 0 or a valid code: bases 1..300, events 1..tamEve-1.
    std::vector<int> basesCompoe;
    std::vector<int> basesUsadas;
    std::vector<int> eveUsados;
    int medvant = 0;  // 1 = an averages configuration applies
    char agrupa = '0';
    char classifMdv = '1';
    char periodoMdv = '1';
    char grupoMdv = '1';
    char mes_janeiro = '0';
    char buscar_base = '0';  // the value '0' is the zero character
    char media_sobre_media = FLAG_NAO;
    std::vector<ComposicaoMedVant> composicao;  // the composition list (head composicao)
    int formulaCarregada = 0;                   // 1 = the five queues are loaded
};

#endif
