// trivena sql DB "TEXT" [--numero]: runs a statement of the host's own through the library,
// committing it; with --numero the statement is a query and its last row's first column is
// printed.
#include "Trivena9.h"
#include "comandos.h"
#include "sessao_host.h"

#include <cstdio>
#include <cstring>
#include <string>

int ComandoSql(int argc, char **argv) {
    bool numero = false;
    const char *arquivo = nullptr, *texto = nullptr;
    for (int i = 0; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--numero"))
            numero = true;
        else if (!arquivo)
            arquivo = argv[i];
        else if (!texto)
            texto = argv[i];
        else
            arquivo = nullptr, i = argc;  // too many arguments
    }
    if (!arquivo || !texto) {
        std::fprintf(stderr, "usage: trivena sql DB \"TEXT\" [--numero]\n");
        return 2;
    }
    InstalaMensagensTerminal();
    if (!AbreSessao(arquivo)) return 1;
    int status = 0;
    if (numero) {
        std::string copia = texto;
        double v = ExecutaSqlRetNumberDB(&copia[0]);
        const char *msg = GetMsgUltErro();
        if (msg && *msg) {
            MostraUltimoErro("sql");
            status = 1;
        } else {
            std::printf("%.15g\n", v);
        }
    } else if (!ExecutaSqlDB(texto)) {
        const char *msg = GetMsgUltErro();
        if (msg && *msg) {
            MostraUltimoErro("sql");
            status = 1;
        } else {
            std::printf("no row\n");
        }
        RollbackDB();
    } else if (CommitDB() == 0) {  // the client's code: 0 is success
        std::printf("ok\n");
    } else {
        MostraUltimoErro("commit");
        status = 1;
    }
    FechaSessao();
    return status;
}
