// Run-wide records a run loads before any employee: the payroll parameters, the run options,
// the legal values of the competence and the absence types that count as absences; and their
// loaders, with the lookups that size a run (largest codes), find its processing batch and
// count its employees.
#ifndef TRIVENA_CALCULATION_PARAMETROS_H
#define TRIVENA_CALCULATION_PARAMETROS_H

#include "common/flag_sn.h"

#include <string>

struct ContextoCalculo;

// The payroll parameters (one row for the whole database), with the entity's provisions
// configuration.
struct ParametrosFolha {
    char unidade = 0;  // 'H' = the entity pays by hours
    char buscaprov_fer = 0;
    char buscadesc_fer = 0;
    char contr_carg_niv = 0;
    char desc_emp_resc = 0;
    char desc_promed_resc = 0;
    char salario_real = 0;
    char descfal_ferresc = 0;
    char descfal_13resc = 0;
    int pagto_1_3_ferias = 0;  // the digit's value
    int pagto_13salad = 0;
    char mostraMsg = FLAG_NAO;  // debug switch, set by the context's constructor
    char irrf_ultmes_fer = 0;
    char lancar_folga = 0;
    char rescisao_vinc_temp = 0;
    int hora_ini_per_noturno = 0;  // packed times
    int hora_fin_per_noturno = 0;
    int interjornada = 0;
    int i_motivos_altsal = 0;
    char calcula_proporcional_fevereiro = 0;
    int dt_inicial = 0;       // CONFIG_PROVISAO.DT_INICIAL of the entity (0 = none)
    char prov_pensmor13 = 0;  // CONFIG_PROVISAO.PROV_PENSMOR13 ('S' when none)
    int tolerancia_clt = 0;   // -1 = none
    int tolerancia_nao_clt = 0;
};

// Run options. Only atualizaDep is ever set (1 = dependants are updated from the eSocial
// data); the other switches are 0 in every run.
struct OpcoesCalculo {
    char multVinculos = 0;
    char atualizaDep = 0;
    char irrfRegimeCaixa = 0;
};

// Legal values of the competence.
struct ValoresLegais {
    double vlr_sal_min = 0.0;
    double vlr_dependente = 0.0;
    double vlr_min_irrf = 0.0;
    double vlr_piso_sal = 0.0;
    double vlr_min_prev_est = 0.0;
    double vlr_max_prev_est = 0.0;
    double vlr_sal_fam_est = 0.0;
    double vlr_sal_fam_apos = 0.0;
    double vlr_sal_fam_esp = 0.0;
    double vlr_teto_salarial = 0.0;
    double perc_sest_autonomo = 0.0;
    double perc_senat_autonomo = 0.0;
};

// An absence type that counts as an absence (class above 1).
struct TipoAfast {
    int i_tipos_afast = 0;
    int classif = 0;
};

// Largest event or occurrence code a run accepts: per-code arrays hold tamEve = largest + 1
// entries, so a larger code is refused rather than allocated.
constexpr int kMaiorCodigoAceito = 999999;

// The loaders. The four that stop a run (parameters, legal values, the two largest-code
// lookups) leave their message in the last-error text, show it unless the run is silent and
// return 0; the others keep their defaults on failure.
int CarregaParametrosFolha(ContextoCalculo *ctx);
void BuscaCodigoFpas(ContextoCalculo *ctx);
void CarregaParamEsocial(ContextoCalculo *ctx);
int CarregaTabelasLegais(ContextoCalculo *ctx);
void CarregaTiposAfast(ContextoCalculo *ctx);

// Largest event (occurrence) code + 1; 1 for an empty table, 0 when the query fails or the
// code is above kMaiorCodigoAceito.
int BuscaMaiorEvento(ContextoCalculo *ctx);
int BuscaMaiorOcorrencia(ContextoCalculo *ctx);

// The lowest batch of the run's entity and competence, inserting batch 1 "Mensal" (in the
// run's transaction) when there is none; 0 when it can be neither found nor inserted.
int BuscaLoteProcessamento(ContextoCalculo *ctx);
int InsereLoteMensal(ContextoCalculo *ctx);

// Counts the run's employees into totalFunc and writes the count to the progress control
// when there is one. Event runs always count (the employee selection depends on the count);
// the other kinds only for the progress control.
void ContaFuncionarios(ContextoCalculo *ctx);
// The counting statement ContaFuncionarios runs.
std::string MontaSqlContaFuncionarios(const ContextoCalculo *ctx);

#endif
