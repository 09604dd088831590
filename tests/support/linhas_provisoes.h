// Rows of the provisions tables for the tests: INSERT statements of employee 10 of entity 1,
// processing 1.
#ifndef TRIVENA_TESTS_SUPPORT_LINHAS_PROVISOES_H
#define TRIVENA_TESTS_SUPPORT_LINHAS_PROVISOES_H

#include <string>

// A row of PROVISOES_VALORES (kind, competence, process type, part, kind of movement, amount,
// acquisition period: 0 none; it is also the sequence of a vacation row).
std::string LinhaValorProvisao(int tipoCalculo, const char *cpt, int tipoProc, int parte, int tipo,
                               double valor, int periodo = 0);
// A row of PROVISOES_ENCARGOS (the same, with the charge's base for the part).
std::string LinhaEncargoProvisao(int tipoCalculo, const char *cpt, int tipoProc, int base, int tipo,
                                 double valor, int periodo = 0);

#endif
