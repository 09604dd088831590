// What the host's diagnostic programs share: a session opened on the database file and the
// context of a monthly-style run of the processing they were asked about, whose work is
// rolled back at the end.
#ifndef TRIVENA_HOST_DIAG_CONTEXTO_H
#define TRIVENA_HOST_DIAG_CONTEXTO_H

#include "calculation/contexto.h"

#include <string>

// Opens the session with the terminal's message boxes; says the failure under nome ("setup").
bool AbreSessaoDiagnostico(const char *nome, const std::string &banco, int entidade);
// Rolls back whatever the diagnostic did and closes the session.
void FechaSessaoDiagnostico();
// Builds the context of an event run of the processing (payment on the competence's last
// day, no commit of its own); prints the failure under nome.
bool CriaContextoDiagnostico(const char *nome, ContextoCalculo *ctx, int entidade, int competencia,
                             int tipo, int proc);

#endif
