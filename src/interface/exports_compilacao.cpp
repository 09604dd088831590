// Exports that compile a formula for the host and hand back its compiled form. The compile
// state lives from Compilar to Finalizar (or the next Compilar). Each export keeps the last
// text it returned, valid until its next call or Finalizar. These exports never touch the
// database, the last-error text or the silent switch.
#include "common/estado_processo.h"
#include "formula/compilador.h"
#include "formula/dependencias.h"
#include "formula/estado_formula.h"
#include "formula/forma_compilada.h"

#include <new>
#include <string>

namespace {

std::string gTextoCompilar, gTextoFila, gTextoLista;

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
        gTextoCompilar = CompilaFormula(gStCompilacao);
    } catch (const std::bad_alloc &) {
        LiberaCompilacao();
        gTextoCompilar.clear();
    }
    return gTextoCompilar.c_str();
}

T9_EXPORT const char *T9_STDCALL RetornaFila(int fila) {
    try {
        gTextoFila = gStCompilacao ? RetornaFilaTexto(gStCompilacao, fila) : std::string();
    } catch (const std::bad_alloc &) {
        gTextoFila.clear();
    }
    return gTextoFila.c_str();
}

T9_EXPORT const char *T9_STDCALL TokenOccurs(int lista) {
    try {
        gTextoLista = gStCompilacao ? RetornaDependencias(gStCompilacao, lista) : std::string();
    } catch (const std::bad_alloc &) {
        gTextoLista.clear();
    }
    return gTextoLista.c_str();
}

T9_EXPORT void T9_STDCALL Finalizar(void) {
    LiberaCompilacao();
    std::string().swap(gTextoCompilar);
    std::string().swap(gTextoFila);
    std::string().swap(gTextoLista);
}

}  // extern "C"
