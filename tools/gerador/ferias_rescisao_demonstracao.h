// The vacation and the termination of the demonstration: the events of a vacation payslip
// (the vacation pay with its one-third bonus, calculated in the vacation process type beside
// the social security, income tax and FGTS of the monthly payroll) and of a termination
// without cause (the indemnified notice, the proportional 13th salary, the vested and
// proportional vacation with their third, the FGTS fine), with their formulas compiled as the
// desktop host compiles them; and the two employees the demo calculates them for.
#ifndef TRIVENA_GERADOR_FERIAS_RESCISAO_DEMONSTRACAO_H
#define TRIVENA_GERADOR_FERIAS_RESCISAO_DEMONSTRACAO_H

#include <string>

struct sqlite3;
struct OpcoesGerador;

// The events, by code (after those of the monthly payroll).
enum EventoFeriasRescisaoDemo {
    EV_FERIAS = 50,
    EV_TERCO_FERIAS = 51,
    EV_AVISO_PREVIO = 60,
    EV_13_PROPORCIONAL = 61,
    EV_FERIAS_VENCIDAS = 62,
    EV_FERIAS_PROPORCIONAIS = 63,
    EV_TERCO_FERIAS_RESCISAO = 64,
    EV_MULTA_FGTS = 65,
};

// The reason of the demo's termination: a dismissal without cause.
constexpr int kMotivoDispensaSemJustaCausa = 2;

// What the generator wrote and chose for the demo.
struct FeriasRescisaoDemo {
    int eventos = 0;
    // The employee whose vacation is calculated, with the acquisition period written for him
    // (the last one completed before the competence).
    int funcionarioFerias = 0, periodo = 0, aquisIni = 0, aquisFim = 0;
    // The employee dismissed, with his last completed acquisition period and the one he is
    // acquiring written for him (neither enjoyed): the days of notice his years of service
    // give (30 and 3 a year, up to 90) and the balance of his FGTS account (8% of his salary
    // for each month).
    int funcionarioRescisao = 0, diasAviso = 0;
    double saldoFgts = 0.0;
};

// Writes the events and their formulas, the calculation lists of the vacation process type
// and of the termination reason, and chooses the two employees among those of op's entity
// that the monthly payroll of op's competence calculated: monthly-paid employees under the
// labour code, FGTS optants, admitted more than a year before, with no main contract, no
// vacation, absence or termination. false, with *erro, on a failure (or when the entity has no
// two such employees).
bool GeraFeriasRescisaoDemonstracao(sqlite3 *db, const OpcoesGerador &op, FeriasRescisaoDemo *d,
                                    std::string *erro);
// The same on the database file arquivo, in a transaction of its own.
bool GeraFeriasRescisaoDemonstracao(const char *arquivo, const OpcoesGerador &op,
                                    FeriasRescisaoDemo *d, std::string *erro);

#endif
