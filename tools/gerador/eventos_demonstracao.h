// The events of the demonstration payroll with their formulas in the payroll language: the
// earnings, deductions and informative events of a Brazilian monthly payroll of 2024.
#ifndef TRIVENA_GERADOR_EVENTOS_DEMONSTRACAO_H
#define TRIVENA_GERADOR_EVENTOS_DEMONSTRACAO_H

#include <string>
#include <vector>

struct sqlite3;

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

// The formulas the payroll of the month shares with that of the 13th salary, each over the
// bases it is given: the progressive social security of a base (composing the base of the
// income tax given), the own pension scheme's 14% of a base (likewise), the informative 8%
// FGTS of a base, and the tail of an income-tax formula (the table's tax on its BC less the
// monthly reduction over its RT, kept from R$ 10,00 on; see the definition).
std::string FormulaInss(int base, int baseIrrf);
std::string FormulaPrevidenciaPropria(int base, int baseIrrf);
std::string FormulaFgts(int base);
extern const char kImpostoPelaTabela[];

// In code order.
const std::vector<EventoDemo> &EventosDemonstracao();

// Writes the events the database lacks, each with its formula compiled and stored as the
// desktop host does (CompilaEGravaFormula), adding to *qtd the events written; and the events
// an entity calculates in a process type (EVENTOS_CALC), those it lacks. false, with *erro,
// on a failure.
bool GravaEventosDemonstracao(sqlite3 *db, const std::vector<EventoDemo> &eventos, int *qtd,
                              std::string *erro);
bool GravaEventosCalculo(sqlite3 *db, int entidade, int tipoProc, const std::vector<int> &eventos,
                         std::string *erro);

#endif
