// The session and the library's messages on the terminal.
#include "sessao_host.h"

#include "Trivena9.h"
#include "standin_host.h"

#include <cstdio>
#include <set>

namespace {

constexpr int kSistemaFolha = 300;  // the payroll system, as the desktop host connects

struct Mensagens {
    std::set<std::string> vistas;  // every text shown, so that none is shown twice
    int avisos = 0;
    std::string primeiro;
    AntesDaMensagem antes = nullptr;
    RespostaPergunta responde = nullptr;
} gMensagens;

bool EhPergunta(UINT tipo) {
    UINT botoes = tipo & 0x0Fu;
    return botoes == MB_YESNO || botoes == MB_YESNOCANCEL;
}

int CaixaTerminal(HWND, const char *texto, const char *titulo, UINT tipo, void *) {
    int resposta = 0;
    if (EhPergunta(tipo) && gMensagens.responde && gMensagens.responde(tipo, &resposta))
        return resposta;
    if (!EhPergunta(tipo) && gMensagens.avisos++ == 0) gMensagens.primeiro = texto;
    if (gMensagens.vistas.insert(texto).second) {
        if (gMensagens.antes) gMensagens.antes();
        std::fprintf(stderr, "[%s] %s\n", titulo, texto);
    }
    return T9RespostaPadrao(tipo);
}

}  // namespace

std::string TextoConexao(const std::string &arquivo) {
    std::string valor = "\"";
    for (char c : arquivo) valor += c == '"' ? "\"\"" : std::string(1, c);
    return "UID=trivena;DBF=" + valor + "\"";
}

bool AbreSessao(const char *comando, const std::string &arquivo, int entidade) {
    if (ConectaDB(TextoConexao(arquivo).c_str(), entidade, kSistemaFolha)) return true;
    MostraUltimoErro(comando);
    return false;
}

void FechaSessao() {
    DisconectaDB();
}

void InstalaMensagensTerminal() {
    T9DefineCaixaMensagem(CaixaTerminal, nullptr);
}

void DefineGanchosMensagens(AntesDaMensagem antes, RespostaPergunta responde) {
    gMensagens.antes = antes;
    gMensagens.responde = responde;
}

void ZeraAvisos() {
    gMensagens.avisos = 0;
    gMensagens.primeiro.clear();
}

int QuantosAvisos() {
    return gMensagens.avisos;
}

std::string PrimeiroAviso() {
    return gMensagens.primeiro;
}

void ErroHost(const char *comando, const std::string &texto) {
    if (gMensagens.antes) gMensagens.antes();
    std::fprintf(stderr, "trivena %s: %s\n", comando, texto.c_str());
}

void AvisoHost(const std::string &texto) {
    if (gMensagens.antes) gMensagens.antes();
    std::fprintf(stderr, "trivena: %s\n", texto.c_str());
}

void MostraUltimoErro(const char *comando) {
    const char *msg = GetMsgUltErro();
    if (msg && *msg && gMensagens.vistas.insert(msg).second) ErroHost(comando, msg);
}
