// Session routines: the connection's record (DBP_CONN_GERA), options (PG_SETOPTION) and the
// menu path of an action (FG_CAMINHOMENU).
#include "server/rotinas.h"

#include <sqlite3.h>
#include <cctype>
#include <string>

namespace {

// Waiting time for a lock while blocking is on.
constexpr int kEsperaBloqueioMs = 10000;

bool IgualSemCaixa(const std::string &a, const char *b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// DBP_CONN_GERA(entity, year, system): records who the session works for.
void FnConnGera(sqlite3_context *ctx, int, sqlite3_value **argv) {
    auto *estado = static_cast<EstadoServidor *>(sqlite3_user_data(ctx));
    estado->entidade = sqlite3_value_int(argv[0]);
    estado->ano = sqlite3_value_int(argv[1]);
    estado->sistema = sqlite3_value_int(argv[2]);
    sqlite3_result_null(ctx);
}

// PG_SETOPTION(option, value): 'Blocking' 'On' waits for locks, 'Off' fails at once; other
// options are accepted and have no effect here.
void FnSetOption(sqlite3_context *ctx, int, sqlite3_value **argv) {
    auto *estado = static_cast<EstadoServidor *>(sqlite3_user_data(ctx));
    std::string opcao = ArgTexto(argv[0]);
    std::string valor = ArgTexto(argv[1]);
    if (IgualSemCaixa(opcao, "Blocking")) {
        estado->esperaBloqueioMs = IgualSemCaixa(valor, "Off") ? 0 : kEsperaBloqueioMs;
        sqlite3_busy_timeout(sqlite3_context_db_handle(ctx), estado->esperaBloqueioMs);
    }
    sqlite3_result_null(ctx);
}

// FG_CAMINHOMENU(action, user, system, kind): the menu path of the screen that serves the
// action in the system, '' when the action is unknown.
void FnCaminhoMenu(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ConsultaRotina q(sqlite3_context_db_handle(ctx),
                     "SELECT CAMINHO FROM CAMINHOS_MENU WHERE I_SISTEMAS = ?1 AND ACAO = ?2");
    if (!q.ok()) {
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
        return;
    }
    sqlite3_bind_int(q.st(), 1, sqlite3_value_int(argv[2]));
    sqlite3_bind_value(q.st(), 2, argv[0]);
    if (sqlite3_step(q.st()) == SQLITE_ROW) {
        sqlite3_result_value(ctx, sqlite3_column_value(q.st(), 0));
    } else {
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    }
}

}  // namespace

void RegistraRotinasSessao(sqlite3 *db, EstadoServidor *estado) {
    sqlite3_create_function(db, "DBP_CONN_GERA", 3, SQLITE_UTF8, estado, FnConnGera, nullptr,
                            nullptr);
    sqlite3_create_function(db, "PG_SETOPTION", 2, SQLITE_UTF8, estado, FnSetOption, nullptr,
                            nullptr);
    sqlite3_create_function(db, "FG_CAMINHOMENU", 4, SQLITE_UTF8, estado, FnCaminhoMenu, nullptr,
                            nullptr);
}
