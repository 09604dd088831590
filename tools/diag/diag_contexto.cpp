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
    if (ConectaBanco(TextoConexao(banco).c_str(), entidade, kSistemaFolha)) return true;
    MostraUltimoErro(nome);
    return false;
}

void FechaSessaoDiagnostico() {
    ExecutaRollback();
    DesconectaBanco();
}

bool CriaContextoDiagnostico(const char *nome, ContextoCalculo *ctx, int entidade, int competencia,
                             int tipo, int proc) {
    OpcoesContexto o;
    o.entidade = entidade;
    o.competencia = competencia;
    o.tipoProc = tipo;
    o.codProc = proc;
    o.dtPagto = UltimoDiaDoMes(competencia);
    o.commitFunc = 0;
    o.simulado = SIMULADO_SIM;
    if (CriaCalculoFolha(ctx, o, nullptr)) return true;
    MostraUltimoErro(nome);
    return false;
}
