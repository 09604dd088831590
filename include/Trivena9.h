/* Trivena9: payroll calculation library.
 *
 * The public interface of the library: the exported entry points, the host callback types
 * and the records a host passes in. Every export uses the standard Windows calling
 * convention on 32-bit Windows (T9_STDCALL) and returns 1 for success and 0 for failure
 * unless stated otherwise; the text of the last failure is read with GetMsgUltErro.
 */
#ifndef TRIVENA9_H
#define TRIVENA9_H

#if defined(_WIN32) && !defined(_WIN64)
#define T9_STDCALL __stdcall
#else
#define T9_STDCALL
#endif

#if defined(_WIN32)
#if defined(TRIVENA_BUILDING_LIBRARY)
#define T9_EXPORT __declspec(dllexport)
#else
#define T9_EXPORT __declspec(dllimport)
#endif
#else
#define T9_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A window handle of the host: a real window on Windows, a stand-in object elsewhere. */
typedef void *HJANELA;

#pragma pack(push, 1)
/* Passed by value to the cancel-poll callback: the pending request and the poll buffer
 * (10 bytes) that the host may fill with "can". */
typedef struct DadosCancela {
    char cancelado;
    char *texto;
} DadosCancela;
#pragma pack(pop)

typedef void(T9_STDCALL *CallbackMensagem)(const char *titulo, const char *texto);
typedef int(T9_STDCALL *CallbackProgresso)(int codFunc, int atual, int total);
typedef void(T9_STDCALL *CallbackCancela)(DadosCancela d);

/* Host state, callbacks and the last failure. */
T9_EXPORT void T9_STDCALL SetaCallback(CallbackMensagem cbMsg, CallbackProgresso cbProg,
                                       CallbackCancela cbCanc);
T9_EXPORT void T9_STDCALL SetaParent(HJANELA hwnd);
T9_EXPORT void T9_STDCALL SetaCancelado(int cancelado);
T9_EXPORT const char *T9_STDCALL GetMsgUltErro(void);

/* Database session and the host's own statements. The connection string has the form
 * "KEY=value;KEY=value"; DBF= names the database file. */
T9_EXPORT int T9_STDCALL ConectaDB(const char *conexao, int entidade, int sistema);
T9_EXPORT int T9_STDCALL DisconectaDB(void);
T9_EXPORT int T9_STDCALL CommitDB(void);
T9_EXPORT int T9_STDCALL RollbackDB(void);
T9_EXPORT int T9_STDCALL SetUserDB(void);
T9_EXPORT int T9_STDCALL ExecutaSqlDB(const char *sql);
T9_EXPORT double T9_STDCALL ExecutaSqlRetNumberDB(char *sql);

/* Formula compilation. Returned texts belong to the library and stay valid until the next
 * call of the same export or Finalizar. */
T9_EXPORT const char *T9_STDCALL Compilar(const char *fonte, int tipoFormula);
T9_EXPORT const char *T9_STDCALL RetornaFila(int fila);
T9_EXPORT const char *T9_STDCALL TokenOccurs(int lista);
T9_EXPORT void T9_STDCALL Finalizar(void);

#ifdef __cplusplus
}
#endif

#endif /* TRIVENA9_H */
