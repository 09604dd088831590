// The commands whose work is a diagnostic program of the library (built beside the host, linked
// with the library's core): the command hands its whole line, --help included, to the program,
// which reads it with the same option parser.
#ifndef TRIVENA_HOST_DIAGNOSTICO_H
#define TRIVENA_HOST_DIAGNOSTICO_H

#include "comandos.h"

// The command nome, run by the program programa from the host's own folder.
Comando DefineDiagnostico(CLI::App *raiz, const char *nome, const char *programa,
                          const char *descricao);

#endif
