// Exports that set and read the host's state: callbacks, owner window, cancel request and
// the last failure.
#include "common/estado_processo.h"

extern "C" {

T9_EXPORT void T9_STDCALL SetaCallback(CallbackMensagem cbMsg, CallbackProgresso cbProg,
                                       CallbackCancela cbCanc) {
    gCbMensagem = cbMsg;
    gCbProgresso = cbProg;
    gCbCancela = cbCanc;
}

T9_EXPORT void T9_STDCALL SetaParent(HJANELA hwnd) {
    gHwndParent = hwnd;
}

T9_EXPORT void T9_STDCALL SetaCancelado(int cancelado) {
    gCancelado = cancelado;
}

T9_EXPORT const char *T9_STDCALL GetMsgUltErro(void) {
    return gMsgUltErro;
}

}  // extern "C"
