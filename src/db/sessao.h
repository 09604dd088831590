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

// A calculation run's hold on the database while it lives: its transactions take the write
// lock when they begin, so the run waits (the session's busy timeout) for a database another
// run is writing instead of failing at its first write with "database is locked". The
// transaction open when it starts takes the lock at once unless it has written already (then
// it holds it); on destruction one it began that changed nothing is ended, so that the lock
// does not outlive the run.
class ReservaEscrita {
public:
    // Takes the lock of the open transaction; a failure (the lock not had in time) is
    // reported and ok() is false.
    ReservaEscrita();
    ~ReservaEscrita();
    ReservaEscrita(const ReservaEscrita &) = delete;
    ReservaEscrita &operator=(const ReservaEscrita &) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// 1 when the code is a success: not negative and not 100 (no row).
inline int VerificaSqlOk(int sqlcode) {
    return sqlcode >= 0 && sqlcode != 100 ? 1 : 0;
}

#endif
