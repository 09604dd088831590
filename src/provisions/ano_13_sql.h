// The statement text over the employee's 13th-salary year (:b_entidade, :b_codfunc, 1 January
// :b_inicioano to 31 December :b_fimano) that both the 13th-salary provision and the
// employee's situation ask: whether a provisions table has a 13th-salary row of his in the
// year.
#ifndef TRIVENA_PROVISIONS_ANO_13_SQL_H
#define TRIVENA_PROVISIONS_ANO_13_SQL_H

// EXISTS of a 13th-salary row of the table in the year, with the condition extra.
#define T9_LINHAS_13_DO_ANO(tabela, extra)                                                     \
    "EXISTS (SELECT 1 FROM VIZIVARI." tabela                                                   \
    " WHERE I_ENTIDADES = :b_entidade AND "                                                    \
    "I_FUNCIONARIOS = :b_codfunc AND TIPO_CALCULO = 2 AND I_COMPETENCIAS >= :b_inicioano AND " \
    "I_COMPETENCIAS <= :b_fimano" extra ")"

#endif
