// The code sets of the provisions tables, shared by the provisions run and by the formula
// keywords that read those tables: the kinds of provision, the parts of each kind, the kinds
// of movement, the charges with their bases and the provision classes of the events.
#ifndef TRIVENA_PROVISIONS_CODIGOS_PROVISAO_H
#define TRIVENA_PROVISIONS_CODIGOS_PROVISAO_H

#include "calculation/preparacao/evento.h"
#include "calculation/selecao/funcionario.h"

// TIPO_CALCULO of the provisions tables (and TIPO_PROVISAO of CONFIG_PROVISOES_EVENTOS).
enum TipoCalculoProv {
    CALC_PROV_FERIAS = 1,  // vacation: the rows carry the acquisition period
    CALC_PROV_13 = 2,      // 13th salary
};

// SUBTIPO_CALCULO of PROVISOES_VALORES and PROVISOES_VALORES_EVENTOS.
enum SubtipoCalculoProv {
    SUBTIPO_FER_SALARIO = 1,
    SUBTIPO_FER_MEDIAS = 2,
    SUBTIPO_FER_TERCO = 3,
    SUBTIPO_13_SALARIO = 4,
    SUBTIPO_13_MEDIAS = 5,
};

// TIPO_PROVISAO of the provisions tables: below 100 what the computations write, from 100 on
// what the write-offs write (7 is never written).
enum TipoProvisao {
    PROV_MENSAL = 1,  // the month's accrual, written with its base and its events
    PROV_AJUSTE_POS = 2,
    PROV_AJUSTE_NEG = 3,  // stored positive
    PROV_BAIXA = 4,
    PROV_QUITACAO_POS = 5,
    PROV_QUITACAO_NEG = 6,  // stored positive
    PROV_DIF13_POS = 8,
    PROV_DIF13_NEG = 9,  // stored negative
    PROV_PAGTO_FERIAS = 100,
    PROV_PAGTO_13 = 101,
    PROV_PAGTO_13_ADIANT = 102,
    PROV_PAGTO_FERIAS_103 = 103,
    PROV_PAGTO_FERIAS_104 = 104,
    PROV_SALDO_INICIAL_13 = 105,
};

// TIPO_BASE of the charge tables: one employer charge per base.
enum TipoBaseProv {
    ENC_PROV_INSS = 1,
    ENC_PROV_PREVEST = 2,
    ENC_PROV_PREVMUN = 3,
    ENC_PROV_ASSIST = 4,
    ENC_PROV_FGTS = 5,
    ENC_PROV_FFINANC = 6,
};
constexpr int kEncargosProv = 6;

// The calculation base of each charge on the 13th salary and on vacation: an averages event
// whose formula composes it enters the charge's base.
struct BasesEncargoProv {
    int base13;
    int baseFerias;
};
inline BasesEncargoProv BasesDoEncargo(int tipoBase) {
    switch (tipoBase) {
        case ENC_PROV_INSS: return {BS_INSS13, BS_INSS};
        case ENC_PROV_PREVEST: return {BS_PREVEST13, BS_PREVEST};
        case ENC_PROV_PREVMUN: return {BS_PREVMUN13, BS_PREVMUN};
        case ENC_PROV_ASSIST: return {BS_ASSIST13, BS_ASSIST};
        case ENC_PROV_FGTS: return {BS_FGTS13, BS_FGTS};
        case ENC_PROV_FFINANC: return {BS_FFINANC13, BS_FFINANC};
        default: return {0, 0};
    }
}
inline int BaseDoEncargo(int tipoBase, int tipoCalculo) {
    BasesEncargoProv b = BasesDoEncargo(tipoBase);
    return tipoCalculo == CALC_PROV_13 ? b.base13 : b.baseFerias;
}

// The employee's flag that makes the charge apply ('S').
inline char FlagDoEncargo(const DadosFuncionario &f, int tipoBase) {
    switch (tipoBase) {
        case ENC_PROV_INSS: return f.prev_federal;
        case ENC_PROV_PREVEST: return f.prev_estadual;
        case ENC_PROV_PREVMUN: return f.fundo_prev;
        case ENC_PROV_ASSIST: return f.fundo_ass;
        case ENC_PROV_FGTS: return f.optante_fgts;
        case ENC_PROV_FFINANC: return f.fundo_financ;
        default: return FLAG_NAO;
    }
}

// The rate of a charge; the guardianship counsellors' federal charge is the employer's own.
inline double TaxaEncargo(const DadosFuncionario &f, int k, double prevfed, double prevest,
                          double pmun, double assist, double fgts, double ffinanc, double inss) {
    switch (k) {
        case ENC_PROV_INSS: return f.conselheiro_tutelar != FLAG_NAO ? inss : prevfed;
        case ENC_PROV_PREVEST: return prevest;
        case ENC_PROV_PREVMUN: return pmun;
        case ENC_PROV_ASSIST: return assist;
        case ENC_PROV_FGTS: return fgts;
        default: return ffinanc;
    }
}

// CLASSIF_PROVISAO of EVENTOS (classif_provisao of the event record), the classes the
// provisions run gives a meaning.
enum ClassifProvisao {
    CLASSIF_PROV_13_SALARIO = 1,
    CLASSIF_PROV_13_MEDIAS = 2,
    CLASSIF_PROV_FER_SALARIO = 3,
    CLASSIF_PROV_FER_MEDIAS = 4,
    CLASSIF_PROV_FER_TERCO = 5,  // its lowest-coded active event gives the one-third rate
    CLASSIF_PROV_FER_SALARIO_104 = 8,
    CLASSIF_PROV_FER_MEDIAS_104 = 9,
    CLASSIF_PROV_FER_TERCO_104 = 10,
    CLASSIF_PROV_FER_103 = 11,
    CLASSIF_PROV_FER_103_OUTRO = 12,
};

// What VerificaProvAbertas leaves to compute for the employee.
enum ProvARecalcular {
    PROV_RECALC_FALHA = 0,  // a deletion failed
    PROV_RECALC_13 = 1,     // the 13th salary only (vacation is locked)
    PROV_RECALC_FERIAS = 2,
    PROV_RECALC_AMBOS = 3,
    PROV_RECALC_NENHUM = 4,
};
inline bool Recalcula13(int tipos) {
    return tipos == PROV_RECALC_13 || tipos == PROV_RECALC_AMBOS;
}
inline bool RecalculaFerias(int tipos) {
    return tipos == PROV_RECALC_FERIAS || tipos == PROV_RECALC_AMBOS;
}

// A provision amount counts when it lies above this (below its negative for the signed
// accruals).
constexpr double kLimiarProvisao = 0.005;

#endif
