// One dependant of the current employee, loaded when a built-in first asks for dependants.
#ifndef TRIVENA_CALCULATION_DEPENDENTE_H
#define TRIVENA_CALCULATION_DEPENDENTE_H

struct DadosDependente {
    int i_dependentes = 0;
    int grau = 0;
    int dt_casamento = 0;
    int dt_nascimento = 0;
    char dep_irrf = 'N';
    int i_tipos_salfam = 5;
    char fundo_ass = 'N';
    char fundo_prev = 'N';
    char fundo_financ = 'N';
    int idade_sf = 0;
    int idade_ir = 0;
    char sexo = 'M';
    char curso_tec_sup = 'N';
    int dt_inicio_curso = 0;
    int dt_final_curso = 0;
};

#endif
