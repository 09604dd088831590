// The connection string: "KEY=value;KEY=value". A value may be written between quotes (' or
// "), its quote doubled inside: DBF="a;b.db" names the file a;b.db. That is how a host passes a
// file name as a value, whatever characters it holds.
#ifndef TRIVENA_SQLCLIENT_CONEXAO_TEXTO_H
#define TRIVENA_SQLCLIENT_CONEXAO_TEXTO_H

#include <string>

struct ParametrosConexao {
    std::string arquivo;        // DBF=: the database file
    std::string usuario;        // UID=: the connection's user
    std::string usuarioSessao;  // USUARIO_SESSAO=: the user SetUserDB switches to
};

// Reads the keys the client uses; the others (a password among them) are skipped and never
// copied. 0 with a message that shows no part of the string when DBF= is missing.
int LeTextoConexao(const char *texto, ParametrosConexao *p, std::string *erro);

#endif
