// Session handling shared by the host's commands.
#include "sessao_host.h"

#include "Trivena9.h"
#include "standin_host.h"

#include <cstdio>

std::string TextoConexao(const std::string &arquivo) {
    std::string valor = "\"";
    for (char c : arquivo) valor += c == '"' ? "\"\"" : std::string(1, c);
    return "UID=trivena;DBF=" + valor + "\"";
}

bool AbreSessao(const std::string &arquivo, int entidade) {
    if (!ConectaDB(TextoConexao(arquivo).c_str(), entidade, 300)) {
        MostraUltimoErro("connect");
        return false;
    }
    return true;
}

void FechaSessao() {
    DisconectaDB();
}

void MostraUltimoErro(const char *prefixo) {
    const char *msg = GetMsgUltErro();
    std::fprintf(stderr, "%s: %s\n", prefixo, msg && *msg ? msg : "failed");
}

namespace {

int CaixaTerminal(HWND, const char *texto, const char *titulo, UINT tipo, void *) {
    std::fprintf(stderr, "[%s] %s\n", titulo, texto);
    return T9RespostaPadrao(tipo);
}

}  // namespace

void InstalaMensagensTerminal() {
    T9DefineCaixaMensagem(CaixaTerminal, nullptr);
}
