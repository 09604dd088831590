// A loan installment counted by a formula, discounted when the employee's results are saved.
#ifndef TRIVENA_CALCULATION_PARCELA_EMPRESTIMO_H
#define TRIVENA_CALCULATION_PARCELA_EMPRESTIMO_H

struct ParcelaEmprestimo {
    int i_emprestimos = 0;
    int i_emprestimos_parc = 0;
};

#endif
