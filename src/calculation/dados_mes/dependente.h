// One dependant of the current employee, loaded when a built-in first asks for dependants.
#ifndef TRIVENA_CALCULATION_DEPENDENTE_H
#define TRIVENA_CALCULATION_DEPENDENTE_H

#include "common/flag_sn.h"

struct DadosDependente {
    int i_dependentes = 0;
    int grau = 0;
    int dt_casamento = 0;
    int dt_nascimento = 0;
    char dep_irrf = FLAG_NAO;
    int i_tipos_salfam = 5;
    char fundo_ass = FLAG_NAO;
    char fundo_prev = FLAG_NAO;
    char fundo_financ = FLAG_NAO;
    int idade_sf = 0;
    int idade_ir = 0;
    char sexo = 'M';
    char curso_tec_sup = FLAG_NAO;
    int dt_inicio_curso = 0;
    int dt_final_curso = 0;
};

#endif
