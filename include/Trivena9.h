/* Trivena9: payroll calculation library.
 *
 * The public interface of the library: the exported entry points, the host callback types
 * and the records a host passes in. Every export uses the standard Windows calling
 * convention on 32-bit Windows (T9_STDCALL). What each export returns is said beside it: most
 * return 1 for success and 0 for failure, but CommitDB and RollbackDB return the database
 * client's code (0 for success) and ExecutaSqlRetNumberDB a number. The text of the last
 * failure is read with GetMsgUltErro; the exports that reset it are named below.
 *
 * The header compiles as C99 and later and as C++.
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

#include <stddef.h>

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

/* Records the host passes by pointer to the vacation, termination and payroll runs. They are
 * packed, fields in this order; dates are int YYYYMMDD. Texts are the host's and are read
 * during the call only. */

/* The vacation to calculate, with the months it spans (at most 6). */
typedef struct EntradaFerias {
    int ferias;       /* I_FERIAS; 0 = no vacation */
    int periodo;      /* I_PERIODOS, the acquisition period */
    int ferias_progr; /* I_FERIAS_PROGR (0 = none) */
    int ato;          /* I_ATOS (0 = none) */
    int dt_aquis_ini;
    int dt_aquis_fin;
    int num_dias_gozo;
    int dt_gozo_ini;
    int dt_gozo_fin;
    int num_dias_abono;
    int comp_abono;
    int avos_ferias;
    int saldo_dias;
    char desc_faltas;
    int num_faltas;
    int num_dias_desc;
    int num_dias_dir;
    int desc_ferias;
    int pagto_ferias;
    char adiant_13sal; /* 'S' also calculates the 13th-salary advance events */
    char pag_nao_goza;
    int coletiva; /* 0 = 'N', else 'S' */
    char irrf_ultmes_fer;
    int meses_fer;      /* vacation months, 1 to 6 */
    int comp_fer[6];    /* competence of each month */
    int procFer[6];     /* processing number of each month's vacation run */
    int diasGozoMes[6]; /* days of leave in each month */
    int loteFer[6];     /* batch of each month's monthly payroll */
    char formapag13ferias;
    int num_dias_ferias_config;
    int num_faltas_apu;
    char *filtroFerias; /* employee filter of the last monthly recomputation */
    int codfunc;        /* I_FUNCIONARIOS */
} EntradaFerias;

/* The termination to calculate. */
typedef struct EntradaRescisao {
    int rescisao;   /* termination number; 0 = no termination */
    int motivoresc; /* termination reason */
    int motivoapos;
    int ato;
    int dt_aviso; /* notice date; 19000101 = none */
    int dt_rescisao;
    char aviso_ind;
    double vlr_saldo_fgts;
    char fgts_mesant;
    char compl_mensal; /* 'S': the informed items join the run list */
    char calc_princ;
    char verba_resc;
    char trab_dia_resc;
    char deb_adm_pub;
    char proc_adm;
    char mensal;
    char repor_vaga;
    char incapaz_trab;
    char aviso_desc;
    char novo_emprego;
    char jornada_sem_integ;
    char jornada_trab_sabado;
    int dias_aviso_ind;
    int dias_aviso_desc;
    int qtd_dsr_dir_afast;
    int meses_mov_financ;
    int dtRescisaoOrig; /* the termination date as the host gave it */
    char tipoRescisaoFunc;
    char *causa_afastamento;
    char *nexo_causal;
    int cumprimento; /* -1 = none */
    int tipo_aviso;
    int i_pessoas_empregador;
    char *observacao;
} EntradaRescisao;

/* A termination item informed by the host; an array of them ends with an item whose evento
 * is 0. */
typedef struct VerbaRescisao {
    int evento;      /* event code */
    double vlr_inf;  /* informed value */
    double vlr_calc; /* calculated value */
    char indicador1; /* the last three fields are carried for the host and copied, */
    char indicador2; /* never read by the library */
    int complemento;
} VerbaRescisao;

/* A previous payment the results refer to. */
typedef struct PagtoAnterior {
    char ehPagtoAnterior;
    char tipoPagamentoAnterior;
    char *descricao;
    char natureza;
    int dtEfeitoLegal;
    int dtAssinatura;
    int cptDevida;
} PagtoAnterior;
#pragma pack(pop)

/* The records' layout is part of the interface: exactly these offsets on 32-bit builds; on
 * 64-bit builds every field after a pointer moves by 4 bytes per pointer. */
#if defined(__cplusplus)
#define T9_VERIFICA(c, m) static_assert(c, m)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define T9_VERIFICA(c, m) _Static_assert(c, m)
#else
/* C99: a type whose size is negative when the check fails. */
#define T9_JUNTA_(a, b) a##b
#define T9_JUNTA(a, b) T9_JUNTA_(a, b)
#define T9_VERIFICA(c, m) typedef char T9_JUNTA(t9_verifica_linha_, __LINE__)[(c) ? 1 : -1]
#endif
#if (defined(__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 4) || defined(_M_IX86)
T9_VERIFICA(sizeof(EntradaFerias) == 197, "EntradaFerias is 197 bytes");
T9_VERIFICA(offsetof(EntradaFerias, num_faltas) == 53, "EntradaFerias.num_faltas at 53");
T9_VERIFICA(offsetof(EntradaFerias, coletiva) == 75, "EntradaFerias.coletiva at 75");
T9_VERIFICA(offsetof(EntradaFerias, comp_fer) == 84, "EntradaFerias.comp_fer at 84");
T9_VERIFICA(offsetof(EntradaFerias, loteFer) == 156, "EntradaFerias.loteFer at 156");
T9_VERIFICA(offsetof(EntradaFerias, num_dias_ferias_config) == 181,
            "num_dias_ferias_config at 181");
T9_VERIFICA(offsetof(EntradaFerias, filtroFerias) == 189, "EntradaFerias.filtroFerias at 189");
T9_VERIFICA(offsetof(EntradaFerias, codfunc) == 193, "EntradaFerias.codfunc at 193");
T9_VERIFICA(sizeof(EntradaRescisao) == 92, "EntradaRescisao is 92 bytes");
T9_VERIFICA(offsetof(EntradaRescisao, vlr_saldo_fgts) == 25, "vlr_saldo_fgts at 25");
T9_VERIFICA(offsetof(EntradaRescisao, dias_aviso_ind) == 47, "dias_aviso_ind at 47");
T9_VERIFICA(offsetof(EntradaRescisao, tipoRescisaoFunc) == 67, "tipoRescisaoFunc at 67");
T9_VERIFICA(offsetof(EntradaRescisao, causa_afastamento) == 68, "causa_afastamento at 68");
T9_VERIFICA(offsetof(EntradaRescisao, cumprimento) == 76, "cumprimento at 76");
T9_VERIFICA(offsetof(EntradaRescisao, observacao) == 88, "observacao at 88");
T9_VERIFICA(sizeof(VerbaRescisao) == 26, "VerbaRescisao is 26 bytes");
T9_VERIFICA(offsetof(VerbaRescisao, vlr_calc) == 12, "VerbaRescisao.vlr_calc at 12");
T9_VERIFICA(offsetof(VerbaRescisao, complemento) == 22, "VerbaRescisao.complemento at 22");
T9_VERIFICA(sizeof(PagtoAnterior) == 19, "PagtoAnterior is 19 bytes");
T9_VERIFICA(offsetof(PagtoAnterior, natureza) == 6, "PagtoAnterior.natureza at 6");
T9_VERIFICA(offsetof(PagtoAnterior, cptDevida) == 15, "PagtoAnterior.cptDevida at 15");
#elif defined(__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 8
T9_VERIFICA(sizeof(EntradaFerias) == 201, "EntradaFerias is 201 bytes");
T9_VERIFICA(offsetof(EntradaFerias, codfunc) == 197, "EntradaFerias.codfunc at 197");
T9_VERIFICA(sizeof(EntradaRescisao) == 104, "EntradaRescisao is 104 bytes");
T9_VERIFICA(offsetof(EntradaRescisao, cumprimento) == 84, "cumprimento at 84");
T9_VERIFICA(offsetof(EntradaRescisao, observacao) == 96, "observacao at 96");
T9_VERIFICA(sizeof(VerbaRescisao) == 26, "VerbaRescisao is 26 bytes");
T9_VERIFICA(sizeof(PagtoAnterior) == 23, "PagtoAnterior is 23 bytes");
T9_VERIFICA(offsetof(PagtoAnterior, cptDevida) == 19, "PagtoAnterior.cptDevida at 19");
#endif
#undef T9_VERIFICA
#undef T9_JUNTA
#undef T9_JUNTA_

/* Host callbacks, set with SetaCallback. CallbackMensagem shows a message in place of a message
 * box; with it set every question of the library is answered yes. CallbackProgresso is called
 * once per employee of a run with a progress control (its result is ignored). CallbackCancela
 * polls for a cancel: d.cancelado is 1 when a SetaCancelado(1) was pending; calling
 * SetaCancelado(1) inside it (or writing "can" into d.texto, 10 bytes) asks to cancel. */
typedef void(T9_STDCALL *CallbackMensagem)(const char *titulo, const char *texto);
typedef int(T9_STDCALL *CallbackProgresso)(int codFunc, int atual, int total);
typedef void(T9_STDCALL *CallbackCancela)(DadosCancela d);

/* The progress control of a host that has no window (a console program, a service): a handle
 * that names no window. Passed as hwndProgresso it turns a run's progress on; the progress
 * texts written to it go nowhere, since window calls on a handle that names no window do
 * nothing, and the host follows the run through the callbacks: CallbackProgresso per employee
 * and CallbackCancela for the cancel poll. NULL turns the progress (and the cancel poll) off. */
#define T9_PROGRESSO_SEM_JANELA ((HJANELA)(size_t)1)

/* Host state, callbacks and the last failure. None of these returns a result or resets the
 * last-error text. SetaCallback keeps the three pointers as given (NULL unsets one);
 * SetaCancelado(1) made outside a cancel callback reaches the next poll and is then dropped. */
T9_EXPORT void T9_STDCALL SetaCallback(CallbackMensagem cbMsg, CallbackProgresso cbProg,
                                       CallbackCancela cbCanc);
T9_EXPORT void T9_STDCALL SetaParent(HJANELA hwnd);
T9_EXPORT void T9_STDCALL SetaCancelado(int cancelado);
/* The library's last-error text (empty when the last export that resets it did not fail). It
 * belongs to the library and changes with the next export that resets it: copy it. */
T9_EXPORT const char *T9_STDCALL GetMsgUltErro(void);

/* Database session and the host's own statements; each resets the last-error text. The
 * connection string has the form "KEY=value;KEY=value"; DBF= names the database file, which
 * must exist. A value may be quoted ('...' or "...", its quote doubled inside), and a file name
 * should be: DBF="a;b.db". Nothing commits by itself: a transaction begins with the first
 * statement after connecting, committing or rolling back. */
/* 1 connected, 0 failed (the text in GetMsgUltErro); it does not test for an open session. */
T9_EXPORT int T9_STDCALL ConectaDB(const char *conexao, int entidade, int sistema);
/* 1 disconnected; 0 when it failed or no session was open (then nothing is said). Work still
 * open is rolled back. */
T9_EXPORT int T9_STDCALL DisconectaDB(void);
/* The database client's code of the commit (or rollback), passed through: 0 for success, a
 * negative code for a failure. Not 1/0: test it against 0. Nothing is said on a failure. */
T9_EXPORT int T9_STDCALL CommitDB(void);
T9_EXPORT int T9_STDCALL RollbackDB(void);
/* 1 when the session user was switched, else 0 with the text in GetMsgUltErro. */
T9_EXPORT int T9_STDCALL SetUserDB(void);
/* Runs the host's statement as written. 1 when it ran; 0 when it failed (the text in
 * GetMsgUltErro) and also, with an empty GetMsgUltErro, when it found or changed no row. */
T9_EXPORT int T9_STDCALL ExecutaSqlDB(const char *sql);
/* Runs the host's query and returns the first column of its last row; 0.0 when it gives no
 * row and also when it fails: nothing is said then and GetMsgUltErro stays empty. */
T9_EXPORT double T9_STDCALL ExecutaSqlRetNumberDB(char *sql);

/* Formula compilation; these never touch the database or the last-error text. Returned texts
 * belong to the library and stay valid until the next call of the same export or Finalizar.
 * Compilar returns "Fórmula OK!" or the error report; RetornaFila (1 to 5) a queue and
 * TokenOccurs (1 to 4) a dependency list of the formula last compiled, an empty text when
 * there is none. Finalizar releases the compile state. */
T9_EXPORT const char *T9_STDCALL Compilar(const char *fonte, int tipoFormula);
T9_EXPORT const char *T9_STDCALL RetornaFila(int fila);
T9_EXPORT const char *T9_STDCALL TokenOccurs(int lista);
T9_EXPORT void T9_STDCALL Finalizar(void);

/* Calculations: each returns 1 for success and 0 for failure, with the text in GetMsgUltErro
 * (a cancel confirmed by the user is a failure: the run's work is rolled back). Dates are int
 * YYYYMMDD; a competence is the first day of its month. Filters are SQL conditions on the
 * employee selection (and on its variables), empty for none, never NULL. Calculo and
 * AltSalarial open the session when none is open and always close it; CalcProvisao closes
 * only a session it opened; CalcFerias and CalcResc open and close only with conectar;
 * CalcOcorr needs the host's open session and leaves it open. An argument out of range is
 * refused with result 0 and its text in GetMsgUltErro, before the session is touched.
 * hwndProgresso is the host's progress control, NULL for none (T9_PROGRESSO_SEM_JANELA without a
 * window). */
/* With simulado 1 or process type 41 no provisions run; with modo 3 only the provisions run,
 * and their result is the result. */
T9_EXPORT int T9_STDCALL Calculo(const char *conexao, int debug, const char *filtroFunc,
                                 const char *filtroVar, int entidade, int competencia, int tipoProc,
                                 int codProc, int loteProc, int dtPagto, int simulado,
                                 HJANELA hwndMostra, HJANELA hwndProgresso, int rescVincTemp,
                                 int modo, PagtoAnterior *pagtoAnterior);
T9_EXPORT int T9_STDCALL CalcProvisao(const char *conexao, int debug, const char *filtroFunc,
                                      const char *filtroVar, int entidade, int competencia,
                                      int tipoProc, int codProc, int loteProc, int dtPagto,
                                      int simulado, int somenteBases, HJANELA hwndMostra,
                                      HJANELA hwndProgresso);
/* One employee's vacation over the months of dadfer (1 to 6): the monthly payrolls of the
 * months in the leave are deleted and, unless the lowest byte of modoFerias asks for the purge
 * mode, recomputed with filtroFunc2 first and filtroFunc (and dadfer's filtroFerias) after the
 * vacation runs; the provisions follow unless simulado is 1. The whole call is one unit of
 * work: with conectar it commits on success and rolls back on failure, then closes the
 * session; without, the host decides, a failed call having undone its own work. */
T9_EXPORT int T9_STDCALL CalcFerias(const char *conexao, int debug, const char *filtroFunc,
                                    const char *filtroFunc2, int entidade, int dtPagto,
                                    int conectar, EntradaFerias *dadfer, int silencioso,
                                    int simulado, int modoFerias);
/* The host's dadres has its dtRescisaoOrig set to its dt_rescisao; verbas may be NULL. With
 * conectar 0 nothing is committed: the host decides with CommitDB or RollbackDB. */
T9_EXPORT int T9_STDCALL CalcResc(const char *conexao, int debug, const char *filtroFunc,
                                  int entidade, int competencia, int tipoProc, int codProc,
                                  int loteProc, int dtPagto, int conectar, EntradaRescisao *dadres,
                                  VerbaRescisao *verbas, int silencioso, int simulado,
                                  int homolognet, PagtoAnterior *pagtoAnterior);
T9_EXPORT int T9_STDCALL AltSalarial(const char *conexao, const char *filtroFunc, int entidade,
                                     int dtAlteracao, int formaAlt, int motivoAltSal, int ato,
                                     double valorCalc, HJANELA hwndMostra, HJANELA hwndProgresso);
/* The first and sixth arguments are not used. 0 without a message of its own when no session
 * is open. It runs silently: failures are only in GetMsgUltErro. */
T9_EXPORT int T9_STDCALL CalcOcorr(int, int entidade, int codFunc, int dtIniApur, int dtFimApur,
                                   int, HJANELA hwndProgresso);

#ifdef __cplusplus
}
#endif

#endif /* TRIVENA9_H */
