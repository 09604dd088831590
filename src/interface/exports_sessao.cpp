// Exports of the database session and of the host's own statements.
#include "common/estado_processo.h"
#include "db/sessao.h"

extern "C" {

T9_EXPORT int T9_STDCALL ConectaDB(const char *conexao, int entidade, int sistema) {
    ResetaUltErro(0);
    return ConectaBanco(conexao, entidade, sistema);
}

T9_EXPORT int T9_STDCALL DisconectaDB(void) {
    ResetaUltErro(0);
    return DesconectaBanco();
}

T9_EXPORT int T9_STDCALL CommitDB(void) {
    ResetaUltErro(0);
    return ExecutaCommit();
}

T9_EXPORT int T9_STDCALL RollbackDB(void) {
    ResetaUltErro(0);
    return ExecutaRollback();
}

T9_EXPORT int T9_STDCALL SetUserDB(void) {
    ResetaUltErro(0);
    return SetaUsuarioSessao();
}

T9_EXPORT int T9_STDCALL ExecutaSqlDB(const char *sql) {
    ResetaUltErro(0);
    return ExecutaSql(sql);
}

T9_EXPORT double T9_STDCALL ExecutaSqlRetNumberDB(char *sql) {
    ResetaUltErro(0);
    return ExecutaSqlRetNumero(sql);
}

}  // extern "C"
