/* A plain C host of the installed library: it includes only the public header, follows a
 * payroll run through the progress and cancel callbacks with no window (the library's
 * T9_PROGRESSO_SEM_JANELA) and cancels a second run from its cancel callback.
 *
 *   host_c DB    runs the monthly payroll of 2026-03 of entity 1 in DB (a demo database)
 *
 * Exit 0 when the run succeeded with a progress call per employee and the cancelled run
 * returned 0. It also compiles as C++. */
#include <Trivena9.h>

#include <stdio.h>
#include <string.h>

static int gChamadas = 0, gTotal = 0, gConsultas = 0, gCancelarApos = 0, gMensagens = 0;

static int T9_STDCALL AoProgresso(int codFunc, int atual, int total) {
    (void)codFunc;
    (void)atual;
    ++gChamadas;
    gTotal = total;
    return 0;
}

/* Asks to cancel once gCancelarApos employees went by (0: never). */
static void T9_STDCALL AoConsultar(DadosCancela d) {
    (void)d;
    ++gConsultas;
    if (gCancelarApos > 0 && gChamadas >= gCancelarApos) SetaCancelado(1);
}

/* With a message callback every question is answered yes: the cancel question too. */
static void T9_STDCALL AoMensagem(const char *titulo, const char *texto) {
    ++gMensagens;
    fprintf(stderr, "[%s] %s\n", titulo, texto);
}

static int Calcula(const char *conexao) {
    return Calculo(conexao, 0, "", "", 1, 20260301, 11, 1, 0, 20260406, 0, NULL,
                   T9_PROGRESSO_SEM_JANELA, 0, 1, NULL);
}

int main(int argc, char **argv) {
    char conexao[1024];
    if (argc != 2 || strchr(argv[1], '"')) {
        fprintf(stderr, "uso: host_c BANCO\n");
        return 2;
    }
    snprintf(conexao, sizeof conexao, "UID=host_c;DBF=\"%s\"", argv[1]);
    SetaCallback(AoMensagem, AoProgresso, AoConsultar);
    if (!Calcula(conexao)) {
        fprintf(stderr, "Calculo: %s\n", GetMsgUltErro());
        return 1;
    }
    printf("%d funcionários, %d chamadas de progresso, %d consultas de cancelamento\n", gTotal,
           gChamadas, gConsultas);
    if (gTotal <= 0 || gChamadas < gTotal || gConsultas < 2 * gTotal) return 1;

    gChamadas = gConsultas = 0;
    gCancelarApos = 3;
    if (Calcula(conexao)) {
        fprintf(stderr, "the cancelled run returned 1\n");
        return 1;
    }
    printf("cancelado após %d funcionários\n", gChamadas);
    return gMensagens > 0 && gChamadas >= 3 && gChamadas < gTotal ? 0 : 1;
}
