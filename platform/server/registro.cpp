// Installs the server routines on a connection, and the toolkit the routines share.
#include "server/rotinas.h"

#include "server/calendario.h"

#include <sqlite3.h>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

// Statements the routines prepared, per connection; looked up by text without copying it.
using PorTexto = std::map<std::string, sqlite3_stmt *, std::less<>>;

std::map<sqlite3 *, PorTexto> &Preparados() {
    static std::map<sqlite3 *, PorTexto> m;
    return m;
}

}  // namespace

void RegistraRotinasServidor(sqlite3 *db, EstadoServidor *estado) {
    RegistraFuncoesDialeto(db);
    RegistraRotinasSessao(db, estado);
    RegistraArredondamento(db);
    RegistraRotinasHistorico(db);
    RegistraRotinasHistoricoFuncionario(db);
    RegistraRotinasAfastamento(db);
    RegistraDiasAfastamento(db);
    RegistraRotinasConfigFerias(db);
    RegistraRotinasPeriodosFerias(db);
    RegistraRotinasGozoFerias(db);
    RegistraRotinasDependentes(db);
    RegistraRotinasRegimeCaixa(db);
    RegistraRotinasAvos13(db);
    // the averages', the eSocial dependants', vouchers' and absences'
    RegistraRotinasValoresMedias(db);
    RegistraRotinasDependentesEsocial(db);
    RegistraRotinasValesFaltas(db);
    // the per-employee loaders'
    RegistraRotinasPeriodosRescisao(db);
    RegistraSituacaoAfastamento(db);
    RegistraIdadesDependentes(db);
    RegistraDiasUteis(db);
    RegistraClassesNiveis(db);
    RegistraAvosProvisao(db);
    // the time clock's
    RegistraConversaoHoras(db);
    RegistraRotinasPonto(db);
    // the other modules'
    RegistraBasesOutrasEmpresas(db);
    RegistraBancoHoras(db);
    RegistraProgressaoSalarial(db);
    // the provisions'
    RegistraRotinasProvisoes(db);
    RegistraMovimentosProvisoes(db);
}

void LiberaRotinasServidor(sqlite3 *db) {
    auto &m = Preparados();
    auto it = m.find(db);
    if (it == m.end()) return;
    for (auto &par : it->second) sqlite3_finalize(par.second);
    m.erase(it);
}

ConsultaRotina::ConsultaRotina(sqlite3 *db, const char *sql) {
    auto &porTexto = Preparados()[db];
    auto it = porTexto.find(sql);
    if (it != porTexto.end() && !sqlite3_stmt_busy(it->second)) {
        st_ = it->second;
        return;
    }
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return;
    }
    if (it == porTexto.end()) {
        porTexto.emplace(sql, st);
    } else {
        propria_ = true;  // the cached one is running further up: use a statement of our own
    }
    st_ = st;
}

ConsultaRotina::~ConsultaRotina() {
    if (!st_) return;
    if (propria_) {
        sqlite3_finalize(st_);
    } else {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
}

void ResultadoConsulta(sqlite3_context *ctx, const ConsultaRotina &q, const char *semLinha) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(q.st(), 0));
    else if (rc == SQLITE_DONE && semLinha)
        sqlite3_result_text(ctx, semLinha, -1, SQLITE_TRANSIENT);
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
}

void LevantaErroRotina(sqlite3_context *ctx, const char *objeto, int codigo,
                       std::initializer_list<std::string> parametros) {
    std::string msg = "RAISERROR executed: \t";
    msg += objeto ? objeto : "";
    msg += '\t';
    msg += std::to_string(codigo);
    for (const auto &p : parametros) {
        msg += '\t';
        msg += p;
    }
    msg += '\t';
    sqlite3_result_error(ctx, msg.c_str(), static_cast<int>(msg.size()));
}

int ArgData(sqlite3_value *v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 n = sqlite3_value_int64(v);
            return n > 0 && n < 100000000 ? static_cast<int>(n) : 0;
        }
        case SQLITE_TEXT: {
            int a, m, d;
            const char *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
            return LeDataTexto(t, &a, &m, &d) ? a * 10000 + m * 100 + d : 0;
        }
        default: return 0;
    }
}

std::string ArgTexto(sqlite3_value *v) {
    const unsigned char *t = sqlite3_value_text(v);
    return t ? std::string(reinterpret_cast<const char *>(t)) : std::string();
}

int ArgInstante(sqlite3_value *v, char (&txt)[24]) {
    static const char kMeiaNoite[] = " 00:00:00.000";
    char lido[11];
    const char *t;
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {  // YYYYMMDD
        TextoData(ArgData(v), lido);
        t = lido;
    } else {
        t = reinterpret_cast<const char *>(sqlite3_value_text(v));
    }
    int a, m, d;
    if (!t || !LeDataTexto(t, &a, &m, &d)) return 0;
    std::memcpy(txt, t, 10);
    std::memcpy(txt + 10, kMeiaNoite, sizeof kMeiaNoite);
    size_t n = std::strlen(t);
    if (n > 23) n = 23;
    for (size_t i = 10; i < n; ++i) txt[i] = t[i];
    if (txt[10] == 'T') txt[10] = ' ';
    return 1;
}

void TextoData(int data, char (&txt)[11]) {
    int a = data / 10000 % 10000, m = data / 100 % 100, d = data % 100;
    const int digitos[] = {a / 1000, a / 100 % 10, a / 10 % 10, a % 10, -1,
                           m / 10,   m % 10,       -1,          d / 10, d % 10};
    for (int i = 0; i < 10; ++i)
        txt[i] = digitos[i] < 0 ? '-' : static_cast<char>('0' + digitos[i]);
    txt[10] = '\0';
}

void ResultadoData(sqlite3_context *ctx, int data) {
    if (data <= 0) {
        sqlite3_result_null(ctx);
        return;
    }
    char txt[11];
    TextoData(data, txt);
    sqlite3_result_text(ctx, txt, 10, SQLITE_TRANSIENT);
}

bool VinculaChaveInstante(sqlite3_context *ctx, sqlite3_value **argv, ConsultaRotina &q) {
    char instante[24];
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        !ArgInstante(argv[2], instante)) {
        sqlite3_result_null(ctx);
        return false;
    }
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
        return false;
    }
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_text(q.st(), 3, instante, 23, SQLITE_TRANSIENT);
    return true;
}

void VinculaChaveDia(ConsultaRotina &q, sqlite3_value **chaves, int dia) {
    char txt[11];
    TextoData(dia, txt);
    sqlite3_bind_value(q.st(), 1, chaves[0]);
    sqlite3_bind_value(q.st(), 2, chaves[1]);
    sqlite3_bind_text(q.st(), 3, txt, 10, SQLITE_TRANSIENT);
}

void VinculaChavePeriodo(ConsultaRotina &q, sqlite3_value **argv, int ini, int fim) {
    VinculaChaveDia(q, argv, ini);
    char txt[11];
    TextoData(fim, txt);
    sqlite3_bind_text(q.st(), 4, txt, 10, SQLITE_TRANSIENT);
}
