// What every host command needs: the connection string of a database file, the session opened
// through the library, and the library's messages on the terminal, each said once.
#ifndef TRIVENA_HOST_SESSAO_HOST_H
#define TRIVENA_HOST_SESSAO_HOST_H

#include <string>

// The file goes in as a quoted value (its quotes doubled), so that no character of its name
// can add keys to the string.
std::string TextoConexao(const std::string &arquivo);
// Opens the library's session on the file for the command comando ("sql"); says why and
// returns false when it cannot.
bool AbreSessao(const char *comando, const std::string &arquivo, int entidade = 1);
void FechaSessao();

// The library's message boxes go to standard error as "[title] text", each text once (a text
// shown again is only counted), answered with their default button.
void InstalaMensagensTerminal();
// What the progress display asks of the messages: to end its line before one is written, and
// the answer of a yes/no question (true with *resposta set to answer it; the cancel after
// Ctrl-C). nullptr for none.
using AntesDaMensagem = void (*)();
using RespostaPergunta = bool (*)(unsigned tipo, int *resposta);
void DefineGanchosMensagens(AntesDaMensagem antes, RespostaPergunta responde);

// The messages of the library other than questions since ZeraAvisos: how many, and the first.
void ZeraAvisos();
int QuantosAvisos();
std::string PrimeiroAviso();

// A failure of the host command comando ("calc"): "trivena calc: texto" on standard error.
void ErroHost(const char *comando, const std::string &texto);
// A notice of the host: "trivena: texto" on standard error.
void AvisoHost(const std::string &texto);
// The library's last-error text as a failure of comando, unless a message box already showed
// it or the library left none.
void MostraUltimoErro(const char *comando);

#endif
