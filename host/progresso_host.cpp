// Terminal progress and Ctrl-C cancel of the host's calculation commands.
#include "progresso_host.h"

#include "Trivena9.h"
#include "banco_host.h"
#include "opcoes_host.h"
#include "sessao_host.h"
#include "textos_host.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kLarguraPadrao = 80;  // when the terminal does not say its width
constexpr size_t kBarraMaxima = 30, kBarraMinima = 10;
constexpr double kIntervaloDesenho = 0.1;  // seconds between two redraws of the bar

volatile std::sig_atomic_t gPedidoCancelamento = 0;

// A second Ctrl-C ends the process at once; the database discards the open transaction.
void AoInterromper(int) {
    if (gPedidoCancelamento) {
        const char msg[] = "\ninterrompido: a transação aberta é descartada pelo banco\n";
        ssize_t n = write(STDERR_FILENO, msg, sizeof msg - 1);
        (void)n;
        _exit(kSaidaCancelado);
    }
    gPedidoCancelamento = 1;
}

double Agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The run being shown; the library's callbacks have no user pointer, so it is process-wide.
struct Estado {
    bool terminal = false;    // standard error is a terminal: the bar is redrawn in place
    bool desenhou = false;    // the bar is on the current line
    bool respondido = false;  // the cancel question was answered yes
    double inicio = 0.0, inicioLaco = -1.0, ultimoDesenho = -1.0;
    int decimoEscrito = 0;  // the last tenth written as a plain line
    QuadroProgresso quadro;
    std::set<int> funcionarios;
} gEstado;

size_t LarguraTerminal() {
    winsize w{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_col > 0) return w.ws_col;
    const char *colunas = std::getenv("COLUMNS");
    int n = colunas ? std::atoi(colunas) : 0;
    return n > 0 ? static_cast<size_t>(n) : kLarguraPadrao;
}

// Ends the bar's line, so that a message starts on a line of its own.
void EncerraLinha() {
    if (!gEstado.desenhou) return;
    std::fputc('\n', stderr);
    gEstado.desenhou = false;
}

void Desenha(bool forcar) {
    if (gEstado.respondido) return;  // cancelled: the rest is the loop winding down
    QuadroProgresso &q = gEstado.quadro;
    q.decorrido = Agora() - gEstado.inicioLaco;
    if (gEstado.terminal) {
        if (!forcar && q.decorrido - gEstado.ultimoDesenho < kIntervaloDesenho) return;
        gEstado.ultimoDesenho = q.decorrido;
        // The last column stays free: a line that fills it wraps on some terminals.
        std::fprintf(stderr, "\r%s\x1b[K", LinhaProgresso(q, LarguraTerminal() - 1).c_str());
        gEstado.desenhou = true;
    } else {
        int decimo = q.total > 0 ? q.feitos * 10 / q.total : 0;
        if (decimo <= gEstado.decimoEscrito || decimo > 10) return;
        gEstado.decimoEscrito = decimo;
        std::fprintf(stderr, "%s\n", LinhaSimples(q).c_str());
    }
    std::fflush(stderr);
}

// Called as each employee begins, and once more after the loop with the last employee and
// the total: then all are done.
int T9_STDCALL AoProgresso(int codFunc, int atual, int total) {
    QuadroProgresso &q = gEstado.quadro;
    bool fim = atual == total && codFunc == q.funcionario && q.atual > 0;
    if (gEstado.inicioLaco < 0) gEstado.inicioLaco = Agora();
    q.funcionario = codFunc;
    q.atual = atual;
    q.total = total;
    q.feitos = fim ? total : atual - 1;
    if (codFunc > 0) gEstado.funcionarios.insert(codFunc);
    Desenha(fim);
    return 0;
}

// Each text the library writes into the control. The numbers come through the callback; the
// texts mark the phases.
void AoMudar(HWND controle, const char *texto, void *) {
    if (!std::strcmp(texto, "can")) return;
    if (!std::strcmp(texto, "End")) {
        EncerraLinha();
    } else if (!std::strcmp(texto, "Provi") && gEstado.quadro.total == gEstado.quadro.atual) {
        EncerraLinha();
        std::fprintf(stderr, "provisões...\n");
        gEstado.quadro = QuadroProgresso{};
        gEstado.decimoEscrito = 0;
        gEstado.inicioLaco = -1.0;
    }
    // A pending Ctrl-C is handed to the library at its next poll of the control (each text
    // replaces the last, so "can" is written again after each one until it is answered).
    if (gPedidoCancelamento && !gEstado.respondido) T9DefineTexto(controle, "can");
}

// The cancel question after a Ctrl-C is answered yes; other questions get their default.
bool RespondePergunta(unsigned, int *resposta) {
    if (!gPedidoCancelamento) return false;
    gEstado.respondido = true;
    *resposta = IDYES;
    return true;
}

// The control, the callbacks and Ctrl-C for the time of one run.
class ProgressoTerminal {
public:
    ProgressoTerminal() {
        gEstado = Estado{};
        gEstado.terminal = isatty(STDERR_FILENO) != 0;
        gEstado.inicio = Agora();
        gPedidoCancelamento = 0;
        controle_ = T9CriaControleEdicao();
        T9DefineAoMudar(controle_, AoMudar, nullptr);
        InstalaMensagensTerminal();
        DefineGanchosMensagens(EncerraLinha, RespondePergunta);
        SetaCallback(nullptr, AoProgresso, nullptr);
        anterior_ = std::signal(SIGINT, AoInterromper);
    }
    ~ProgressoTerminal() {
        std::signal(SIGINT, anterior_ == SIG_ERR ? SIG_DFL : anterior_);
        EncerraLinha();
        SetaCallback(nullptr, nullptr, nullptr);
        DefineGanchosMensagens(nullptr, nullptr);
        T9DestroiJanela(controle_);
    }
    ProgressoTerminal(const ProgressoTerminal &) = delete;
    ProgressoTerminal &operator=(const ProgressoTerminal &) = delete;
    HWND controle() const { return controle_; }

private:
    HWND controle_ = nullptr;
    void (*anterior_)(int) = SIG_DFL;
};

std::string Texto(const char *formato, int a, int b) {
    char txt[64];
    std::snprintf(txt, sizeof txt, formato, a, b);
    return txt;
}

// The closing lines of a run: cancelled, failed, and its warnings.
void Conclui(const char *comando, const ExecucaoComProgresso &r) {
    int avisos = QuantosAvisos();
    if (r.cancelado) {
        ErroHost(comando, "cancelado pelo usuário; o trabalho do cálculo foi desfeito (rollback)");
    } else if (!r.ok) {
        MostraUltimoErro(comando);
        ErroHost(comando, "falhou após " + FormataTempo(r.segundos));
    } else if (gPedidoCancelamento) {
        ErroHost(comando, "o cálculo terminou antes de atender ao Ctrl-C; os resultados ficam");
    }
    if (avisos > (r.ok ? 0 : 1))
        ErroHost(comando, std::to_string(avisos) + (avisos == 1 ? " aviso" : " avisos") +
                              " no cálculo; o primeiro: " + PrimeiroAviso());
}

}  // namespace

std::string FormataTempo(double segundos) {
    if (segundos < 0) return "--:--:--";
    long s = segundos < 3600.0 * 9999 ? static_cast<long>(segundos + 0.5) : 3600L * 9999;
    char txt[32];
    std::snprintf(txt, sizeof txt, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return txt;
}

double TempoRestante(const QuadroProgresso &q) {
    if (q.feitos <= 0 || q.feitos > q.total) return -1.0;
    return q.decorrido / q.feitos * (q.total - q.feitos);
}

std::string LinhaProgresso(const QuadroProgresso &q, size_t largura) {
    int pct = q.total > 0 ? q.feitos * 100 / q.total : 0;
    if (pct > 100) pct = 100;
    const std::string partes[] = {
        Texto(" %3d%% %d", pct, q.feitos) + "/" + std::to_string(q.total),
        "  funcionário " + std::to_string(q.funcionario),
        "  decorrido " + FormataTempo(q.decorrido),
        "  restante " + FormataTempo(TempoRestante(q)),
    };
    // Which parts are shown, from all of them to the percentage alone.
    const bool escolhas[][4] = {{true, true, true, true},
                                {true, false, true, true},
                                {true, false, false, true},
                                {true, false, false, false}};
    for (const auto &escolha : escolhas) {
        std::string resto;
        for (int i = 0; i < 4; ++i)
            if (escolha[i]) resto += partes[i];
        size_t n = ContaCaracteres(resto);
        if (n + 2 + kBarraMinima > largura) continue;
        size_t barra = std::min(kBarraMaxima, largura - n - 2);
        size_t feitos = q.total > 0 ? barra * static_cast<size_t>(pct) / 100 : 0;
        return "[" + std::string(feitos, '#') + std::string(barra - feitos, '-') + "]" + resto;
    }
    return CortaCaracteres(partes[0].substr(partes[0].find_first_not_of(' ')), largura);
}

std::string LinhaSimples(const QuadroProgresso &q) {
    int pct = q.total > 0 ? q.feitos * 100 / q.total : 0;
    return Texto("progresso: %3d%% (%d", pct, q.feitos) + " de " + std::to_string(q.total) +
           "), decorrido " + FormataTempo(q.decorrido) + ", restante " +
           FormataTempo(TempoRestante(q));
}

int ExecucaoComProgresso::status() const {
    return cancelado ? kSaidaCancelado : ok ? 0 : 1;
}

ExecucaoComProgresso RodaComProgresso(const char *comando, const std::string &banco,
                                      const std::function<int(HWND)> &executa) {
    ExecucaoComProgresso r;
    InstalaMensagensTerminal();
    std::string erro;
    if (!AguardaBancoLivre(banco, &erro)) {
        ErroHost(comando, erro);
        return r;
    }
    ZeraAvisos();
    {
        ProgressoTerminal progresso;
        r.ok = executa(progresso.controle());
        r.segundos = Agora() - gEstado.inicio;
        r.cancelado = !r.ok && gEstado.respondido;
        r.funcionarios = gEstado.funcionarios;
    }
    Conclui(comando, r);
    return r;
}
