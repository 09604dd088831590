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

// The selection text up to its WHERE: the 79 columns and the joins, which alone make a row's
// values (one row per employee: the history rows joined are those in force).
std::string ColunasSqlFuncionarios(const ContextoCalculo *ctx);

// The employee codes of the selection's conditions (the host's filters and extra included),
// ordered by the code, without computing the columns. With a host filter, which may name any
// of its tables, the joins stay and the codes are those MontaSqlFuncionarios(ctx, extra)
// selects. Without one, FUNCIONARIOS is read alone (extra names its columns, qualified by f,
// and its own subqueries) and the joins' conditions are left out: every employee the
// selection selects, and besides those it leaves out only for the joins (no history row in
// force at the end of the period, a missing person, position or bond), none of whom a read of
// the selection can have kept.
std::string MontaSqlCodigosFuncionarios(const ContextoCalculo *ctx, const char *extra);

// A text of MontaSqlFuncionarios ordered by the employee code alone (the second key of its
// order, unique in the entity: no sort of the rows' columns), "" when sql does not end with
// the selection's order. Its rows with pagapensao 1 first, each group in the order read, are
// those of sql in sql's order.
std::string SqlFuncionariosPorCodigo(const std::string &sql);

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
// stDadosMes), and its pagapensao into *pagaPensao unless NULL: a LeituraFuncionario.
int LeProximoFuncionario(ContextoCalculo *ctx, CursorSql *cursor, int *pagaPensao = nullptr);

// The DT_ALTERACOES of the row of a history table in force at an instant (an SQL expression)
// for an entity and an employee (SQL expressions of the outer rows): the latest one not after
// the instant, NULL when there is none or a key is NULL. This is what the history routines
// (DBF_GETDATAHISFUN, DBF_GETDATAHISSAL, DBF_GETDATAHISCAR) answer, written as a correlated
// subquery with the alias given: one seek on the table's key per row, without a routine call
// (shared by the selection and the employee count).
std::string DataEmVigor(const char *tabela, const std::string &alias, const std::string &entidade,
                        const std::string &funcionario, const std::string &instante);

// " AND EXISTS ( ... )": the employee has variables of the run's processing that pass the
// host's variables filter (shared by the selection and the employee count).
std::string CondicaoVariaveis(const ContextoCalculo *ctx);

#endif
