// What every host command needs: the connection string of a database file, the session
// opened through the library, and the library's last-error text.
#ifndef TRIVENA_HOST_SESSAO_HOST_H
#define TRIVENA_HOST_SESSAO_HOST_H

#include <string>

// The file goes in as a quoted value (its quotes doubled), so that no character of its name
// can add keys to the string.
std::string TextoConexao(const std::string &arquivo);
// Opens the library's session on the file; prints the last-error text and returns false
// when it cannot.
bool AbreSessao(const std::string &arquivo, int entidade = 1);
void FechaSessao();
// Prints "prefixo: " and the library's last-error text (or "failed" when it is empty).
void MostraUltimoErro(const char *prefixo);
// Message boxes and message callbacks go to standard error, answered with their default.
void InstalaMensagensTerminal();

#endif
