// Process-wide state shared by every entry point and subsystem: the last failure, the silent
// switch, the host's windows and callbacks, the cancel request; the message and progress
// primitives the library talks to the host with.
#ifndef TRIVENA_COMMON_ESTADO_PROCESSO_H
#define TRIVENA_COMMON_ESTADO_PROCESSO_H

#include "Trivena9.h"

struct EstadoFormula;

constexpr int kTamMsgUltErro = 2048;

extern EstadoFormula *gStCompilacao;
extern HJANELA gHwndParent;
extern HJANELA gHwndProgresso;
extern int gRescVincTemp;
extern int gSilencioso;
extern int gConectado;
extern CallbackMensagem gCbMensagem;
extern CallbackProgresso gCbProgresso;
extern CallbackCancela gCbCancela;
extern int gCancelado;
extern char gMsgUltErro[kTamMsgUltErro];

// Message box types the library uses.
constexpr unsigned kCaixaAviso = 0x30u;         // warning icon, OK
constexpr unsigned kCaixaPerguntaNao = 0x124u;  // yes/no, question icon, "no" as default
constexpr int kRespostaSim = 6;

void ResetaUltErro(int silencioso);
// Replaces the last-error text, cut at 2,047 bytes on a character boundary.
void DefineMsgUltErro(const char *texto);
// The last-error text, shown in a warning box unless the run is silent: how loaders report
// the failures that stop a run.
void AvisaErro(const char *texto);

int MostraMensagem(HJANELA dono, const char *texto, const char *titulo, unsigned tipo);
void NotificaProgresso(int codFunc, int atual, int total);
int LeTextoJanela(HJANELA hwnd, char *buf, int max);
void SetaTextoProgresso(const char *texto);
void SetaNumProgresso(int n);
// The cancel poll of the employee loops: reads the progress control and, on "can", asks the
// user; the seconds the question took are added to *segPausa. 1 when the user confirmed.
int VerificaCancelamento(int *segPausa);

// The progress control hidden for the life of a nested run (a run inside an employee of
// another): no progress texts and no cancel poll until it ends, when the control is back.
class ProgressoSuspenso {
public:
    ProgressoSuspenso() : salvo_(gHwndProgresso) { gHwndProgresso = nullptr; }
    ~ProgressoSuspenso() { gHwndProgresso = salvo_; }
    ProgressoSuspenso(const ProgressoSuspenso &) = delete;
    ProgressoSuspenso &operator=(const ProgressoSuspenso &) = delete;

private:
    HJANELA salvo_;
};

#endif
