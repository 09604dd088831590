// The demonstration's collective agreement, written into the salary history.
#include "complementar_demonstracao.h"

#include "apoio_gerador.h"
#include "gerador.h"

#include <sqlite3.h>

namespace {

// ?1 entity, ?2 the competence's first day, ?3 the agreement's instant, ?4 the union, ?5 the
// factor.
const char kReajuste[] =
    "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO,"
    " HORAS_MES, HORAS_SEM, I_NIVEIS, I_CLAS_NIVEIS, I_REFERENCIAS, CONTROLA_JORNADA_PARC)"
    " SELECT s.I_ENTIDADES, s.I_FUNCIONARIOS, ?3, ROUND(s.SALARIO * ?5, 2), s.HORAS_MES,"
    " s.HORAS_SEM, s.I_NIVEIS, s.I_CLAS_NIVEIS, s.I_REFERENCIAS, s.CONTROLA_JORNADA_PARC"
    " FROM FUNCIONARIOS f JOIN HIST_SALARIAIS s ON s.I_ENTIDADES = f.I_ENTIDADES"
    " AND s.I_FUNCIONARIOS = f.I_FUNCIONARIOS"
    " WHERE f.I_ENTIDADES = ?1 AND f.TIPO_FUNC = 'F' AND f.I_SINDICATOS = ?4"
    " AND f.DT_ADMISSAO < ?2"
    " AND s.DT_ALTERACOES = (SELECT MAX(x.DT_ALTERACOES) FROM HIST_SALARIAIS x"
    "  WHERE x.I_ENTIDADES = f.I_ENTIDADES AND x.I_FUNCIONARIOS = f.I_FUNCIONARIOS"
    "  AND x.DT_ALTERACOES <= ?3)"
    " AND NOT EXISTS (SELECT 1 FROM HIST_SALARIAIS y WHERE y.I_ENTIDADES = f.I_ENTIDADES"
    "  AND y.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND y.DT_ALTERACOES >= ?3)";

}  // namespace

bool GeraReajusteDemonstracao(sqlite3 *db, const OpcoesGerador &op, int *qtd, std::string *erro) {
    const int cpt = op.competencia / 100 * 100 + 1;
    const std::string inicio = gerador::TextoData(cpt);
    const std::string instante = gerador::Instante(cpt, kHoraReajuste);
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, kReajuste, -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_int(st, 1, op.entidade);
        sqlite3_bind_text(st, 2, inicio.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, instante.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, kSindicatoReajuste);
        sqlite3_bind_double(st, 5, kFatorReajuste);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (ok)
        *qtd = sqlite3_changes(db);
    else
        *erro = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return ok;
}

bool GeraReajusteDemonstracao(const char *arquivo, const OpcoesGerador &op, int *qtd,
                              std::string *erro) {
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(arquivo, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && GeraReajusteDemonstracao(db, op, qtd, erro);
    if (!ok && erro->empty()) *erro = sqlite3_errmsg(db);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok && erro->empty()) *erro = sqlite3_errmsg(db);
    sqlite3_close_v2(db);  // a transaction still open is rolled back
    return ok;
}
