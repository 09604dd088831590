/* The window calls the library makes, as Win32 names them. On Windows they come from
 * <windows.h>; elsewhere this stand-in library provides them over its own window objects. */
#ifndef TRIVENA_WINAPI_STANDIN_H
#define TRIVENA_WINAPI_STANDIN_H

#if defined(_WIN32)
#include <windows.h>
#else
#include <stdint.h>

#define T9WIN_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef void *HWND;
typedef unsigned int UINT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;

#define EM_SETSEL 0x00B1
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5

#define SW_HIDE 0
#define SW_SHOW 5

#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONWARNING 0x00000030u
#define MB_ICONINFORMATION 0x00000040u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

T9WIN_API LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
T9WIN_API int GetWindowTextA(HWND hwnd, char *buf, int max);
T9WIN_API int GetWindowTextLengthA(HWND hwnd);
T9WIN_API int ShowWindow(HWND hwnd, int cmd);
T9WIN_API int UpdateWindow(HWND hwnd);
T9WIN_API int MessageBoxA(HWND owner, const char *text, const char *caption, UINT type);
T9WIN_API void Sleep(unsigned int ms);

#ifdef __cplusplus
}
#endif
#endif /* _WIN32 */
#endif
