// Session and run context of the host's diagnostic programs.
#include "diag/diag_contexto.h"

#include "argumentos_host.h"
#include "common/estado_processo.h"
#include "db/sessao.h"
#include "sessao_host.h"

#include <cstdio>
#include <string>

bool AbreSessaoDiagnostico(const char *nome, const std::string &banco, int entidade) {
    InstalaMensagensTerminal();
    if (ConectaBanco(TextoConexao(banco).c_str(), entidade, 300)) return true;
    MostraUltimoErro(nome);
    return false;
}

void FechaSessaoDiagnostico() {
    ExecutaRollback();
    DesconectaBanco();
}

bool CriaContextoDiagnostico(const char *nome, ContextoCalculo *ctx, int entidade, int competencia,
                             int tipo, int proc) {
    if (CriaCalculoFolha(ctx, 0, "", "", entidade, competencia, tipo, proc, 0,
                         UltimoDiaDoMes(competencia), MODO_EXEC_NORMAL, 0, TIPO_FORMULA_EVENTO, 1,
                         0, nullptr))
        return true;
    MostraUltimoErro(nome);
    return false;
}
