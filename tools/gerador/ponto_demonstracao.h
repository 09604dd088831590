// The time clock of the demonstration: a working day's schedule (08:00 to 12:00 and 13:00 to
// 17:00) and one of weekly rest, the payroll parameters' daily tolerance of 10 minutes for
// links under the labour code, the occurrences of overtime, lateness, leaving early and
// absence with their formulas compiled as the desktop host compiles them, and a week of one
// employee's apuration days with his marks, from the Monday of the competence's second week:
// - Monday: 07:55-12:00, 13:00-17:05: 10 minutes of overtime, within the tolerance;
// - Tuesday: 08:00-12:00, 13:00-19:00: 2 hours of overtime;
// - Wednesday: 08:25-12:00, 13:00-17:00: 25 minutes late;
// - Thursday: 08:00-12:00, 13:00-15:30: leaves 1 hour 30 early;
// - Friday: no marks: the 8 hours of the journey missed;
// - Saturday, a rest day: 08:00-12:00: 4 hours of overtime;
// - Sunday, a rest day: no marks.
// Each occurrence feeds an event of the monthly payroll (OCORRENCIAS_PONTO.I_EVENTOS):
// overtime the overtime at 50% (in hours), lateness and leaving early the lateness (in
// hours), the periods missed the unjustified absences (in days of the journey). After the
// run, the month's occurrences go to the payroll as the variables of those events, as the
// desktop host enters them.
#ifndef TRIVENA_GERADOR_PONTO_DEMONSTRACAO_H
#define TRIVENA_GERADOR_PONTO_DEMONSTRACAO_H

#include <string>
#include <vector>

struct sqlite3;
struct OpcoesGerador;

enum OcorrenciaPontoDemo {
    OC_HORAS_EXTRAS = 1,
    OC_ATRASOS = 2,
    OC_SAIDAS_ANTECIPADAS = 3,
    OC_FALTAS = 4,
};

enum HorarioPontoDemo { HOR_EXPEDIENTE = 1, HOR_DESCANSO = 2 };

constexpr int kToleranciaPontoDemo = 10;  // minutes a day
constexpr int kDiasPontoDemo = 7;
constexpr int kJornadaPontoDemo = 480;  // minutes of the working day's journey
// The monthly payroll the occurrences go to: its process type and processing.
constexpr int kTipoProcPontoDemo = 11, kProcPontoDemo = 1;

// What the generator wrote: the occurrences, and the employee with the first and last day of
// his week.
struct PontoDemo {
    int ocorrencias = 0;
    int funcionario = 0, inicio = 0, fim = 0;
};

// One event of the payroll fed by the occurrences: the minutes of its occurrences in the
// month and the variable written, in hours (to the hundredth) or in days of the journey.
struct LancamentoPontoDemo {
    int evento = 0;
    std::string nome;
    int minutos = 0;
    double valor = 0.0;
    bool emDias = false;
};

// Writes the schedules, the tolerance, the occurrences with their formulas, their events and
// the entity's list of them, and the week of the first of op's employees who is a
// monthly-paid employee under the labour code admitted before the competence's month, with
// no main contract, not of the union of the collective agreement, with no absence, vacation
// or termination in the month and no variable of the occurrences' events in it (the monthly
// payroll recalculated with the time clock is then his alone). false, with *erro, on a
// failure (or when the entity has no such employee).
bool GeraPontoDemonstracao(sqlite3 *db, const OpcoesGerador &op, PontoDemo *d, std::string *erro);
// The same on the database file arquivo, in a transaction of its own.
bool GeraPontoDemonstracao(const char *arquivo, const OpcoesGerador &op, PontoDemo *d,
                           std::string *erro);

// Enters the employee's occurrences of the competence's month in the monthly payroll: for
// each event an occurrence feeds, the sum of their minutes as the variable of the event
// (VARIAVEIS of the month, process type 11, processing 1), in *l in event order. false, with
// *erro, on a failure.
bool LancaPontoNaFolhaDemonstracao(sqlite3 *db, const OpcoesGerador &op, const PontoDemo &d,
                                   std::vector<LancamentoPontoDemo> *l, std::string *erro);
// The same on the database file arquivo, in a transaction of its own.
bool LancaPontoNaFolhaDemonstracao(const char *arquivo, const OpcoesGerador &op, const PontoDemo &d,
                                   std::vector<LancamentoPontoDemo> *l, std::string *erro);

#endif
