// The events of the demonstration payroll with their formulas in the payroll language: the
// earnings, deductions and informative events of a Brazilian monthly payroll of 2024.
#ifndef TRIVENA_GERADOR_EVENTOS_DEMONSTRACAO_H
#define TRIVENA_GERADOR_EVENTOS_DEMONSTRACAO_H

#include <string>
#include <vector>

struct EventoDemo {
    int codigo;
    const char *nome;
    char tipoPd;     // 'P' earning, 'D' deduction
    char compoeLiq;  // 'N': informative, out of the totals
    int classif;     // CLASSIF_EVENTO
    std::string formula;
};

// The text a formula ends with when its value (VLRCALC) is an earning of pay: it composes the
// social security (11) or the own pension scheme (13), the FGTS (6) of its optants and the
// income tax (35).
extern const char kBasesRemuneracao[];

// In code order.
const std::vector<EventoDemo> &EventosDemonstracao();

#endif
