/* Host side of the window stand-ins: what a host (or a test) uses to make the windows it
 * hands to the library, to watch them and to answer message boxes. */
#ifndef TRIVENA_STANDIN_HOST_H
#define TRIVENA_STANDIN_HOST_H

#include "winapi_standin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Called after every change of an edit control's text, with the new text. */
typedef void (*T9AoMudarTexto)(HWND control, const char *texto, void *usuario);
/* Replaces the message box: returns the button pressed (IDOK, IDYES, IDNO...). */
typedef int (*T9CaixaMensagem)(HWND owner, const char *texto, const char *titulo, UINT tipo,
                               void *usuario);

T9WIN_API HWND T9CriaJanela(void);
T9WIN_API HWND T9CriaControleEdicao(void);
T9WIN_API void T9DestroiJanela(HWND hwnd);
/* Copies the control's text (at most max-1 bytes and a terminator); returns its length. */
T9WIN_API int T9LeTexto(HWND hwnd, char *buf, int max);
T9WIN_API void T9DefineTexto(HWND hwnd, const char *texto);
T9WIN_API int T9JanelaVisivel(HWND hwnd);
T9WIN_API int T9ContaAtualizacoes(HWND hwnd);
T9WIN_API void T9DefineAoMudar(HWND control, T9AoMudarTexto fn, void *usuario);
/* NULL restores the default: caption and text on standard error, the default button. */
T9WIN_API void T9DefineCaixaMensagem(T9CaixaMensagem fn, void *usuario);
/* The default answer of a message box of this type, as Win32 gives it with no user. */
T9WIN_API int T9RespostaPadrao(UINT tipo);

#ifdef __cplusplus
}
#endif
#endif
