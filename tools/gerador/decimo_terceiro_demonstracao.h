// The 13th salary of the demonstration: the events of its advance (process type 51, paid by
// the end of November) and of its payment (process type 52, in December), with their
// formulas compiled as the desktop host compiles them, and an adoption leave in the middle of
// the year whose months the social security pays, so that the 13th salary of one employee
// leaves them out.
//
// The 13th salary is 1/12 of the salary for each month of the year with 15 days or more of
// work (AVOS13 up to December: absences of the kinds that do not count take their days out),
// less the months of a maternity-type leave that the social security pays (MESESMAT13); a
// temporary contract that ends before December is paid with its termination, not here. The
// advance is half of it and composes the FGTS of the 13th salary of its month; the payment
// deducts what the advances of the year paid, and bears the social security and the income
// tax of the 13th salary, apart from those of the month, by the legal tables in force.
#ifndef TRIVENA_GERADOR_DECIMO_TERCEIRO_DEMONSTRACAO_H
#define TRIVENA_GERADOR_DECIMO_TERCEIRO_DEMONSTRACAO_H

#include <string>

struct sqlite3;
struct OpcoesGerador;

enum Evento13Demo {
    EV_13_ADIANTAMENTO = 70,
    EV_13_SALARIO = 71,
    EV_13_DESCONTO_ADIANTAMENTO = 72,
    EV_13_FGTS = 73,
    EV_13_INSS = 74,
    EV_13_PREVIDENCIA_PROPRIA = 75,
    EV_13_IRRF = 76,
};

// The bases of the 13th salary, apart from the month's: its FGTS, its income tax, its social
// security and its own pension scheme.
enum Base13Demo {
    BS_13_FGTS = 7,
    BS_13_IRRF = 9,
    BS_13_INSS = 12,
    BS_13_PREVIDENCIA_PROPRIA = 14,
};

constexpr int kTipoProcAdiant13 = 51, kTipoProc13Salario = 52;
constexpr int kMesAdiant13 = 11, kMes13Salario = 12;      // the competences in the year
constexpr int kDiaPagtoAdiant13 = 30;                     // by 30 November
constexpr int kDiaPagto13Salario = 18;                    // by 20 December: its Friday in 2026
constexpr int kTipoAfastLicencaAdocao = 8;                // of class 18, adoption up to a year
constexpr int kMesInicioLicenca = 6, kDiasLicenca = 120;  // from 1 June

// What the generator wrote: the events, and the employee on adoption leave with its days.
struct DecimoTerceiroDemo {
    int eventos = 0;
    int funcionarioLicenca = 0, inicioLicenca = 0, fimLicenca = 0;
};

// Writes the events and their formulas, the events the advance and the payment calculate,
// and the adoption leave, from 1 June of op's competence year for 120 days, of the last of
// op's employees who is a monthly-paid employee under the labour code, an FGTS optant,
// admitted before the year, with no main contract, absence, termination or temporary
// contract. false, with *erro, on a failure (or when the entity has no such employee).
bool GeraDecimoTerceiroDemonstracao(sqlite3 *db, const OpcoesGerador &op, DecimoTerceiroDemo *d,
                                    std::string *erro);
// The same on the database file arquivo, in a transaction of its own.
bool GeraDecimoTerceiroDemonstracao(const char *arquivo, const OpcoesGerador &op,
                                    DecimoTerceiroDemo *d, std::string *erro);

#endif
