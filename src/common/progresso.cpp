// The progress protocol with the host: texts written into its edit control, the progress
// callback and the cancel poll.
#include "common/estado_processo.h"
#include "common/horas.h"

#include "win/winapi_standin.h"

#include <cstdio>
#include <cstring>

void NotificaProgresso(int codFunc, int atual, int total) {
    if (gCbProgresso) gCbProgresso(codFunc, atual, total);
}

int LeTextoJanela(HJANELA hwnd, char *buf, int max) {
    if (!gCbCancela) return GetWindowTextA(static_cast<HWND>(hwnd), buf, max);
    DadosCancela d;
    d.cancelado = gCancelado ? 1 : 0;
    d.texto = buf;
    gCancelado = 0;
    gCbCancela(d);
    if (gCancelado) {
        Sleep(10);
        if (buf && max > 0) {
            std::strncpy(buf, "can", static_cast<size_t>(max - 1));
            buf[max - 1] = '\0';
        }
        return 3;
    }
    return 0;
}

void SetaTextoProgresso(const char *texto) {
    HWND h = static_cast<HWND>(gHwndProgresso);
    int tam = GetWindowTextLengthA(h);
    SendMessageA(h, EM_SETSEL, 0, tam);
    SendMessageA(h, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(texto ? texto : ""));
}

void SetaNumProgresso(int n) {
    char txt[16];
    std::snprintf(txt, sizeof txt, "%d", n);
    SetaTextoProgresso(txt);
}

int VerificaCancelamento(int *segPausa) {
    char buf[10] = {0};
    LeTextoJanela(gHwndProgresso, buf, sizeof buf);
    buf[sizeof buf - 1] = '\0';
    if (std::strcmp(buf, "can") != 0) return 0;
    int antes = 0, depois = 0;
    RetornaHoraAtual(&antes);
    int resposta =
        MostraMensagem(gHwndProgresso, "Deseja cancelar o cálculo?", "cálculo", kCaixaPerguntaNao);
    RetornaHoraAtual(&depois);
    if (segPausa) *segPausa += CalcDifSegundos(antes, depois);
    return resposta == kRespostaSim ? 1 : 0;
}
