// The connection string: "KEY=value;KEY=value". A value may be written between quotes (' or
// "), its quote doubled inside: DBF="a;b.db" names the file a;b.db. That is how a host passes a
// file name as a value, whatever characters it holds.
#ifndef TRIVENA_SQLCLIENT_CONEXAO_TEXTO_H
#define TRIVENA_SQLCLIENT_CONEXAO_TEXTO_H

#include <string>

struct ParametrosConexao {
    std::string arquivo;             // DBF=: the database file
    std::string usuario;             // UID=: the connection's user
    std::string usuarioSessao;       // USUARIO_SESSAO=: the user SetUserDB switches to
    bool arquivoEntreAspas = false;  // DBF= was written between quotes: a path as written
};

// Reads the keys the client uses; the others (a password among them) are skipped and never
// copied. 0 with a message that shows no part of the string when DBF= is missing.
int LeTextoConexao(const char *texto, ParametrosConexao *p, std::string *erro);

// The database file as a message may name it: the path when DBF= gave a plain one (written
// between quotes, or holding no '='); else (a value holding '=', as when the pairs were not
// separated by ';') a text that shows nothing of the connection string.
std::string ArquivoNaMensagem(const ParametrosConexao &p);

#endif
