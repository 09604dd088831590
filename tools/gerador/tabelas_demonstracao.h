// The legal values and legal tables of brackets the demonstration payroll reads, by year: those
// of 2024 (a January span and a February-to-December span, as the income tax changed in
// February 2024) and of 2026 (one span); a year between or after takes the latest of them
// before it, an earlier year those of 2024. The brackets' kinds are the
// TiposTabelaDemonstracao below.
#ifndef TRIVENA_GERADOR_TABELAS_DEMONSTRACAO_H
#define TRIVENA_GERADOR_TABELAS_DEMONSTRACAO_H

#include <string>

struct sqlite3;

// The kinds of legal tables (TIPOS_TABS) and what each bracket's three values are.
enum TiposTabelaDemonstracao {
    TAB_INSS = 1,             // upper limit, rate (%), 0
    TAB_IRRF = 2,             // upper limit of the calculation base, rate (%), amount to deduct
    TAB_REDUCAO_IRRF = 3,     // upper limit of the taxable income, A, K: the monthly reduction
                              // A - K x income (A 0: the whole tax), 2026 on
    TAB_SALARIO_FAMILIA = 4,  // upper limit of the pay, the quota per child, 0
};

// The validity spans of the year of competencia with their legal values and brackets, each
// unless a span overlapping it exists. false, with *erro, on a failure.
bool GravaTabelasLegais(sqlite3 *db, int competencia, std::string *erro);

#endif
