// Health-plan expenses charged by a formula and medical-procedure authorization installments
// it discounted, marked when the employee's results are saved.
#ifndef TRIVENA_CALCULATION_PLANO_SAUDE_H
#define TRIVENA_CALCULATION_PLANO_SAUDE_H

struct DespPlanoSaude {
    int i_pessoas = 0;         // the health-plan provider
    int i_sequenciais = 0;     // the expense's sequence number
    char tipo = 0;             // TIPO_DESP_PLANO_SAUDE
    char dt_inicial[11] = {};  // "YYYY-MM-DD"
    int i_eventos = 0;         // the event whose formula charged it
};

struct ParcelaAutorizacao {
    int i_autorizacoes = 0;
    char cpt[11] = {};  // the installment's competence, "YYYY-MM-DD"
};

#endif
