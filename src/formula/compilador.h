// The compile driver: reads a formula text token by token, checks each token against the
// grammar tables and the language's rules, queues every token and collects every error.
#ifndef TRIVENA_FORMULA_COMPILADOR_H
#define TRIVENA_FORMULA_COMPILADOR_H

struct EstadoFormula;

extern const char kFormulaOk[];  // "Fórmula OK!"

// Compiles the text the state was started with (InicializaFormula). Returns "Fórmula OK!"
// when no error was found, else the report; the text belongs to the state (its field
// resultado) and lives until the state is started again or released.
const char *CompilaFormula(EstadoFormula *estado);

// Checks one call (call grammar) or one subscript (subscript grammar) whose identifier is
// the current token, with its arguments, recursively; leaves the token after it current.
void VerificaChamada(EstadoFormula *estado, const struct LinhaGramatica *tabela, int linhas);

#endif
