// The employee selection of the employee loops: the statement built from the run's context,
// the host's filters and a condition of the caller, and the fetch of each of its rows into
// the context's employee record.
#ifndef TRIVENA_CALCULATION_SELECAO_FUNCIONARIOS_H
#define TRIVENA_CALCULATION_SELECAO_FUNCIONARIOS_H

#include <string>

struct ContextoCalculo;
class CursorSql;

// The selection text: 79 columns, one row per employee of the entity with the position,
// salary and employment history rows in force at the end of the period, ordered by
// pagapensao DESC, f.i_funcionarios. extra (NULL or empty: none) is the caller's condition;
// the host's filters (filtroFunc, filtroVar) go in as given. When the text outgrows the size
// its parts allow, "Problema na montagem do SQL!" is reported; the text is returned all the
// same.
std::string MontaSqlFuncionarios(ContextoCalculo *ctx, const char *extra);

// The size the selection's parts allow: a fixed part plus each filter and extra with its
// surroundings.
size_t TamanhoPrevistoSqlFuncionarios(const ContextoCalculo *ctx, const char *extra);

// What LeProximoFuncionario found.
enum LeituraFuncionario {
    LEITURA_LIDO = 1,   // a row was read
    LEITURA_FIM = 2,    // no more rows
    LEITURA_FALHA = 3,  // the fetch failed (reported)
};

// Fetches the next row of the selection into stFun (and its sickness-aid days into
// stDadosMes): a LeituraFuncionario.
int LeProximoFuncionario(ContextoCalculo *ctx, CursorSql *cursor);

// " AND EXISTS ( ... )": the employee has variables of the run's processing that pass the
// host's variables filter (shared by the selection and the employee count).
std::string CondicaoVariaveis(const ContextoCalculo *ctx);

#endif
