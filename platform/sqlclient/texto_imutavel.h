// Whether a text lies where it cannot change: in a read-only segment of the program or library
// that holds this code (its constant texts and string literals), loaded for the life of the
// process (the shared library is never unloaded). The statement cache takes a text found at
// such an address for the one it cached there without comparing it again.
#ifndef TRIVENA_SQLCLIENT_TEXTO_IMUTAVEL_H
#define TRIVENA_SQLCLIENT_TEXTO_IMUTAVEL_H

bool TextoImutavel(const char *texto);

#endif
