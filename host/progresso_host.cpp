// Terminal progress bar and Ctrl-C cancel of the host's calculation commands.
#include "progresso_host.h"

#include "sessao_host.h"

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

volatile std::sig_atomic_t gPedidoCancelamento = 0;
void (*gSinalAnterior)(int) = SIG_DFL;

// What the progress texts told so far.
struct Estado {
    int total = 0, atual = 0, funcionario = 0;
    char decorrido[16] = "00:00:00", restante[16] = "--:--:--";
    bool desenhou = false, respondido = false;  // respondido: the cancel question was answered
    int pctDesenhado = -1;                      // what the bar last showed
    char decorridoDesenhado[16] = "";
} gEstado;

// A second Ctrl-C ends the process at once; the database discards the open transaction.
void AoInterromper(int) {
    if (gPedidoCancelamento) _exit(130);
    gPedidoCancelamento = 1;
}

double Agora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// Redraws the bar when what it shows changes: its percentage, the elapsed time, the end.
void Desenha() {
    const int largura = 30;
    int pct = gEstado.total > 0 ? gEstado.atual * 100 / gEstado.total : 0;
    if (pct == gEstado.pctDesenhado && gEstado.atual < gEstado.total &&
        !std::strcmp(gEstado.decorrido, gEstado.decorridoDesenhado))
        return;
    gEstado.pctDesenhado = pct;
    std::snprintf(gEstado.decorridoDesenhado, sizeof gEstado.decorridoDesenhado, "%s",
                  gEstado.decorrido);
    int feitos = gEstado.total > 0 ? gEstado.atual * largura / gEstado.total : 0;
    if (feitos > largura) feitos = largura;
    char barra[largura + 1];
    for (int i = 0; i < largura; ++i) barra[i] = i < feitos ? '#' : '-';
    barra[largura] = '\0';
    std::fprintf(stderr, "\r[%s] %3d%% %d/%d  employee %d  elapsed %s  remaining %s ", barra, pct,
                 gEstado.atual, gEstado.total, gEstado.funcionario, gEstado.decorrido,
                 gEstado.restante);
    std::fflush(stderr);
    gEstado.desenhou = true;
}

bool Prefixo(const char *texto, const char *p, const char **resto) {
    size_t n = std::strlen(p);
    if (std::strncmp(texto, p, n) != 0) return false;
    *resto = texto + n;
    return true;
}

// Each text the library writes into the control.
void AoMudar(HWND controle, const char *texto, void *) {
    if (!std::strcmp(texto, "can")) return;
    const char *resto = nullptr;
    int a = 0, b = 0;
    if (std::sscanf(texto, "calc%d de %d", &a, &b) == 2) {
        gEstado.atual = a;
        gEstado.total = b;
    } else if (Prefixo(texto, "tempodecor", &resto)) {
        std::snprintf(gEstado.decorrido, sizeof gEstado.decorrido, "%s", resto);
    } else if (Prefixo(texto, "temporest", &resto)) {
        std::snprintf(gEstado.restante, sizeof gEstado.restante, "%s", resto);
        Desenha();
    } else if (!std::strcmp(texto, "End")) {
        if (gEstado.desenhou) std::fputc('\n', stderr);
        gEstado.desenhou = false;
    } else if (!std::strcmp(texto, "Provi")) {
        std::fprintf(stderr, "\rprovisions...%60s\r", "");
    } else if (std::sscanf(texto, "%d", &a) == 1) {
        if (gEstado.atual == 0 && gEstado.total == 0 && gEstado.funcionario == 0)
            gEstado.total = a;  // the count, written once before the loop
        else
            gEstado.funcionario = a;
    }
    // A pending Ctrl-C is handed to the library at its next poll of the control (each text
    // replaces the last, so "can" is written again after each one until it is answered).
    if (gPedidoCancelamento && !gEstado.respondido) T9DefineTexto(controle, "can");
}

// Message boxes on the terminal; the cancel question is answered yes after a Ctrl-C.
int Caixa(HWND, const char *texto, const char *titulo, UINT tipo, void *) {
    if (gEstado.desenhou) std::fputc('\n', stderr);
    gEstado.desenhou = false;
    std::fprintf(stderr, "[%s] %s\n", titulo, texto);
    if (gPedidoCancelamento && (tipo & 0x0Fu) == MB_YESNO) {
        if (!gEstado.respondido) std::fprintf(stderr, "cancelled by the user\n");
        gEstado.respondido = true;
        return IDYES;
    }
    return T9RespostaPadrao(tipo);
}

}  // namespace

ProgressoTerminal::ProgressoTerminal() {
    gEstado = Estado{};
    gPedidoCancelamento = 0;
    controle_ = T9CriaControleEdicao();
    T9DefineAoMudar(controle_, AoMudar, nullptr);
    T9DefineCaixaMensagem(Caixa, nullptr);
    gSinalAnterior = std::signal(SIGINT, AoInterromper);
    inicio_ = Agora();
}

ProgressoTerminal::~ProgressoTerminal() {
    std::signal(SIGINT, gSinalAnterior == SIG_ERR ? SIG_DFL : gSinalAnterior);
    if (gEstado.desenhou) std::fputc('\n', stderr);
    T9DefineCaixaMensagem(nullptr, nullptr);
    T9DestroiJanela(controle_);
}

bool ProgressoTerminal::cancelado() const {
    return gPedidoCancelamento != 0;
}

double ProgressoTerminal::segundos() const {
    return Agora() - inicio_;
}

void FormataTempo(double segundos, char (&txt)[16]) {
    int s = segundos > 0 && segundos < 3600.0 * 9999 ? static_cast<int>(segundos + 0.5) : 0;
    std::snprintf(txt, sizeof txt, "%02d:%02d:%02d", s / 3600 % 10000, s / 60 % 60, s % 60);
}

ExecucaoComProgresso RodaComProgresso(const char *nome, const std::function<int(HWND)> &executa) {
    ExecucaoComProgresso r;
    bool cancelado;
    {
        ProgressoTerminal progresso;
        r.ok = executa(progresso.controle());
        r.segundos = progresso.segundos();
        cancelado = progresso.cancelado();
    }
    FormataTempo(r.segundos, r.tempo);
    if (!r.ok) {
        if (cancelado)
            std::fprintf(stderr, "%s: cancelled; nothing was written\n", nome);
        else
            MostraUltimoErro(nome);
        std::printf("failed after %s\n", r.tempo);
    }
    return r;
}
