// The savepoint of one employee's work.
#include "calculation/ponto_salvamento.h"

#include "db/comandos.h"

PontoSalvamento::PontoSalvamento() { aberto_ = SqlExecuta("SAVEPOINT funcionario") == 1; }

PontoSalvamento::~PontoSalvamento() { Desfaz(); }

int PontoSalvamento::Confirma() {
    if (!aberto_) return 0;
    if (SqlExecuta("RELEASE funcionario") == 1) {
        aberto_ = false;
        return 1;
    }
    Desfaz();
    return 0;
}

void PontoSalvamento::Desfaz() {
    if (!aberto_) return;
    aberto_ = false;
    // Silent: the failure that led here is the one to report. The code of that failure is
    // kept for the caller.
    SQLCA salvo = sqlca;
    SqlExecuta("ROLLBACK TO funcionario", {}, kSilencioso);
    SqlExecuta("RELEASE funcionario", {}, kSilencioso);
    sqlca = salvo;
}
