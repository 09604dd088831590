// The database session and the pass-through statements of the host.
#include "db/sessao.h"

#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/erro_sql.h"

int ConectaBanco(const char *conexao, int entidade, int sistema) {
    db_init(&sqlca);
    if (db_string_connect(&sqlca, conexao) < 0) {
        MostraErroSql();
        return 0;
    }
    if (!SqlExecuta("CALL DBP_CONN_GERA(:b_codEntidade, YEAR(TODAY()), :b_codSistema)",
                    {entidade, sistema}))
        return 0;
    if (!SqlExecuta("CALL PG_SETOPTION('Blocking', 'On')")) return 0;
    gConectado = 1;
    return 1;
}

int DesconectaBanco() {
    if (!gConectado) return 0;
    if (db_disconnect(&sqlca) < 0) MostraErroSql();
    if (!VerificaSqlOk(sqlca.sqlcode)) return 0;
    db_fini(&sqlca);
    gConectado = 0;
    return 1;
}

int ExecutaCommit() {
    return db_commit(&sqlca);
}

int ExecutaRollback() {
    return db_rollback(&sqlca);
}

int SetaUsuarioSessao() {
    if (db_define_usuario(&sqlca, nullptr) < 0) MostraErroSql();
    return VerificaSqlOk(sqlca.sqlcode);
}

int ExecutaSql(const char *sql) {
    if (!sql) {
        DefineMsgUltErro("Nenhum comando SQL informado.");
        return 0;
    }
    int codigo = db_execute(&sqlca, sql, nullptr, 0);
    if (codigo < 0) MostraErroSql();
    return VerificaSqlOk(sqlca.sqlcode);
}

double ExecutaSqlRetNumero(const char *sql) {
    if (!sql) return 0.0;
    double valor = 0.0, lido = 0.0;
    CursorSql cur("csrSqlRet", sql, {}, kSilencioso);
    while (cur.Proxima({&lido})) valor = lido;
    return valor;
}

int TestaConexao() {
    int um = 0;
    return SqlSeleciona("SELECT 1 FROM DUMMY", {}, {&um}) ? um : 0;
}

ReservaEscrita::ReservaEscrita() {
    if (db_transacoes_escrita(&sqlca, 1) < 0) {
        MostraErroSql();
        return;
    }
    ok_ = true;
}

ReservaEscrita::~ReservaEscrita() {
    // Keeps the code of the run's last call, which the caller may still test.
    SQLCA salvo = sqlca;
    db_transacoes_escrita(&sqlca, 0);
    sqlca = salvo;
}
