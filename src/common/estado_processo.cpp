// Process-wide state, the last-error text and the messages shown to the host.
#include "common/estado_processo.h"

#include "win/winapi_standin.h"

#include <cstring>

EstadoFormula *gStCompilacao = nullptr;
HJANELA gHwndParent = nullptr;
HJANELA gHwndProgresso = nullptr;
int gRescVincTemp = 0;
int gSilencioso = 0;
int gConectado = 0;
CallbackMensagem gCbMensagem = nullptr;
CallbackProgresso gCbProgresso = nullptr;
CallbackCancela gCbCancela = nullptr;
int gCancelado = 0;
char gMsgUltErro[kTamMsgUltErro] = {0};

void ResetaUltErro(int silencioso) {
    gMsgUltErro[0] = '\0';
    gSilencioso = silencioso;
}

void DefineMsgUltErro(const char *texto) {
    if (!texto) texto = "";
    size_t n = std::strlen(texto);
    if (n > kTamMsgUltErro - 1) {
        n = kTamMsgUltErro - 1;
        while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80) --n;
    }
    std::memmove(gMsgUltErro, texto, n);
    gMsgUltErro[n] = '\0';
}

void AvisaErro(const char *texto) {
    DefineMsgUltErro(texto);
    if (!gSilencioso) MostraMensagem(gHwndParent, gMsgUltErro, "Advertência", kCaixaAviso);
}

int MostraMensagem(HJANELA dono, const char *texto, const char *titulo, unsigned tipo) {
    if (gCbMensagem) {
        gCbMensagem(titulo ? titulo : "", texto ? texto : "");
        return kRespostaSim;
    }
    return MessageBoxA(static_cast<HWND>(dono), texto, titulo, tipo);
}
