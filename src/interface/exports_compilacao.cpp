// Exports that compile a formula for the host and hand back its compiled form. The compile
// state lives from Compilar to Finalizar (or the next Compilar); every text returned belongs
// to it. These exports never touch the database, the last-error text or the silent switch.
#include "formula/compilador.h"
#include "formula/dependencias.h"
#include "formula/estado_formula.h"
#include "formula/forma_compilada.h"
#include "interface/estado_processo.h"

#include <new>

namespace {

void LiberaCompilacao() {
    delete gStCompilacao;
    gStCompilacao = nullptr;
}

}  // namespace

extern "C" {

// Out of memory is the only failure: the state is released and the empty text returned.
T9_EXPORT const char *T9_STDCALL Compilar(const char *fonte, int tipoFormula) {
    LiberaCompilacao();
    try {
        gStCompilacao = new EstadoFormula();
        InicializaFormula(gStCompilacao, fonte, tipoFormula);
        return CompilaFormula(gStCompilacao);
    } catch (const std::bad_alloc &) {
        LiberaCompilacao();
        return "";
    }
}

T9_EXPORT const char *T9_STDCALL RetornaFila(int fila) {
    if (!gStCompilacao) return "";
    try {
        gStCompilacao->texto_fila = RetornaFilaTexto(gStCompilacao, fila);
    } catch (const std::bad_alloc &) {
        gStCompilacao->texto_fila.clear();
    }
    return gStCompilacao->texto_fila.c_str();
}

T9_EXPORT const char *T9_STDCALL TokenOccurs(int lista) {
    if (!gStCompilacao) return "";
    try {
        gStCompilacao->texto_lista = RetornaDependencias(gStCompilacao, lista);
    } catch (const std::bad_alloc &) {
        gStCompilacao->texto_lista.clear();
    }
    return gStCompilacao->texto_lista.c_str();
}

T9_EXPORT void T9_STDCALL Finalizar(void) { LiberaCompilacao(); }

}  // extern "C"
