// DBF_GETCALCULAIRRFREGIMECAIXA: whether the income tax of a month goes by cash regime; and
// DBF_GETVALORMOV: the calculated value of an employee's movements of a month, of an event or
// of an event classification.
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// ?1 the first day of the month asked.
const char *const kRegimeCaixa =
    "SELECT CALCULA_REGIME_CAIXA FROM PARAMETROS_IRRF_REGIME_CAIXA WHERE I_COMPETENCIAS <= ?1"
    " ORDER BY I_COMPETENCIAS DESC LIMIT 1";

// ?1 code, ?2 what the code is (1 an event, 2 an event classification), ?3 entity,
// ?4 employee, ?5 competence, ?6 process type or NULL (every type), ?7 processing or NULL
// (every processing), ?8 not 0: deductions subtract.
const char *const kValorMov =
    "SELECT IFNULL(SUM(CASE WHEN ?8 <> 0 AND TIPO_PD <> 'P' THEN -VLR_CALC ELSE VLR_CALC END),"
    " 0.0) FROM MOVIMENTOS WHERE I_ENTIDADES = ?3 AND I_FUNCIONARIOS = ?4 AND I_COMPETENCIAS = ?5"
    " AND (?6 IS NULL OR I_TIPOS_PROC = ?6) AND (?7 IS NULL OR I_PROCESSAMENTOS = ?7)"
    " AND ((?2 = 1 AND I_EVENTOS = ?1) OR (?2 = 2 AND CLASSIF_EVENTO = ?1))";

enum CodigoMov { MOV_POR_EVENTO = 1, MOV_POR_CLASSIFICACAO = 2 };

// The first day of the month of a date argument, as 'YYYY-MM-DD'; false when it holds no date.
bool PrimeiroDoMes(sqlite3_value *v, char (&txt)[11]) {
    int data = ArgData(v);
    if (!data) return false;
    TextoData(data / 100 * 100 + 1, txt);
    return true;
}

// DBF_GETCALCULAIRRFREGIMECAIXA(date): 'S' when the income tax of the date's month goes by
// cash regime, 'N' otherwise; NULL when the argument holds no date.
void FnRegimeCaixa(sqlite3_context *ctx, int, sqlite3_value **argv) {
    char mes[11];
    if (!PrimeiroDoMes(argv[0], mes)) {
        sqlite3_result_null(ctx);
        return;
    }
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kRegimeCaixa);
    if (!q.ok()) return ResultadoConsulta(ctx, q);
    sqlite3_bind_text(q.st(), 1, mes, 10, SQLITE_STATIC);
    ResultadoConsulta(ctx, q, "N");
}

// DBF_GETVALORMOV(code, kind, entity, employee, month, process type, processing [, flag,
// flag, sign]): the sum of VLR_CALC of the employee's movements of the date's month whose
// event (kind 1) or event classification (kind 2) is the code, of the process type and
// processing (NULL: any); with sign not 0 the deductions subtract. The two flags are
// accepted; the sum does not depend on them. 0 for another kind; NULL when the month holds
// no date.
void FnValorMov(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    char mes[11];
    if (!PrimeiroDoMes(argv[4], mes)) {
        sqlite3_result_null(ctx);
        return;
    }
    const int tipo = sqlite3_value_int(argv[1]);
    if (tipo != MOV_POR_EVENTO && tipo != MOV_POR_CLASSIFICACAO) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kValorMov);
    if (q.ok()) {
        for (int i : {0, 1, 2, 3, 5, 6}) sqlite3_bind_value(q.st(), i + 1, argv[i]);
        sqlite3_bind_text(q.st(), 5, mes, 10, SQLITE_STATIC);
        sqlite3_bind_int(q.st(), 8, argc > 9 ? sqlite3_value_int(argv[9]) : 0);
    }
    ResultadoConsulta(ctx, q);
}

}  // namespace

void RegistraRotinasRegimeCaixa(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETCALCULAIRRFREGIMECAIXA", 1, SQLITE_UTF8, nullptr,
                            FnRegimeCaixa, nullptr, nullptr);
    for (int n : {7, 10})
        sqlite3_create_function(db, "DBF_GETVALORMOV", n, SQLITE_UTF8, nullptr, FnValorMov, nullptr,
                                nullptr);
}
