// What the built-in families share beside the call conventions of the interpreter: the run's
// keys a function copies from the context, the widening of a competence argument into a
// date, and the ALFA results kept in the formula state.
#ifndef TRIVENA_BUILTINS_CONVENCOES_H
#define TRIVENA_BUILTINS_CONVENCOES_H

#include <string>

struct ContextoCalculo;
struct EstadoFormula;

// The run's keys a function copies from the context on entry.
struct ChavesExecucao {
    int entidade = 0;
    const char *cptProc = "";  // competence "YYYY-MM-DD"
    int tipoProc = 0;
    int codProc = 0;
    int codFunc = 0;  // i_funcionarios of the current employee
};
ChavesExecucao ChavesDe(const ContextoCalculo *ctx);
// The code of the event being calculated (its position posAtual in the run list); 0 when the
// position holds none.
int EventoAtual(const ContextoCalculo *ctx);

// A date argument below 10,000,000 is a competence YYYYMM: as the start of a range (or a
// competence) it becomes YYYYMM01, as the end of a range the month's last day.
int AmpliaDataInicio(int data);
int AmpliaDataFim(int data);

// The first day of a competence argument's month: a value above 9,999,999 is a full date
// YYYYMMDD, any other a year and month YYYYMM. Not validated (a negative value gives 0).
int PrimeiroDiaCompetencia(int competencia);
// A flag argument is the first character of its text; padrao when it was not given (empty).
char FlagArgumento(const char *texto, char padrao);
// The last day of the competence month of the run.
int FimCompetencia(const ContextoCalculo *ctx);

// An ALFA result written into the formula state's result text (which outlives the call): a
// text, cut at the language's 100 characters, or one character.
const char *TextoResultado(EstadoFormula *estado, const std::string &texto);
const char *CaractereResultado(EstadoFormula *estado, char c);

#endif
