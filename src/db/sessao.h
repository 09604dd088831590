// The database session: connect, disconnect, commit, rollback, the session user, the host's
// own statements, the connection test and the success test.
#ifndef TRIVENA_DB_SESSAO_H
#define TRIVENA_DB_SESSAO_H

constexpr int kSistemaFolha = 300;  // the system code the payroll's runs connect with

int ConectaBanco(const char *conexao, int entidade, int sistema);
int DesconectaBanco();
int ExecutaCommit();
int ExecutaRollback();
int SetaUsuarioSessao();
int ExecutaSql(const char *sql);
double ExecutaSqlRetNumero(const char *sql);
int TestaConexao();

// 1 when the code is a success: not negative and not 100 (no row).
inline int VerificaSqlOk(int sqlcode) {
    return sqlcode >= 0 && sqlcode != 100 ? 1 : 0;
}

#endif
