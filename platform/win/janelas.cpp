// Window stand-ins: windows that can be shown, edit controls holding a text, message boxes
// routed to a replaceable handler. They behave as the Win32 calls the library makes.
#include "standin_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

namespace {

struct Janela {
    bool controleEdicao = false;
    bool visivel = false;
    int atualizacoes = 0;
    std::string texto;
    size_t limite = 32767;  // the edit control's default text limit
    size_t selIni = 0, selFim = 0;
    T9AoMudarTexto aoMudar = nullptr;
    void *usuarioAoMudar = nullptr;
};

std::mutex gTrava;
std::unordered_set<Janela *> gJanelas;
T9CaixaMensagem gCaixa = nullptr;
void *gUsuarioCaixa = nullptr;

Janela *Valida(HWND hwnd) {
    std::lock_guard<std::mutex> g(gTrava);
    auto it = gJanelas.find(static_cast<Janela *>(hwnd));
    return it == gJanelas.end() ? nullptr : *it;
}

// Longest prefix of s of at most n bytes that does not split a UTF-8 sequence.
size_t CorteUtf8(const std::string &s, size_t n) {
    if (n >= s.size()) return s.size();
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return n;
}

void Notifica(Janela *j) {
    if (j->aoMudar) j->aoMudar(j, j->texto.c_str(), j->usuarioAoMudar);
}

HWND Cria(bool edicao) {
    auto *j = new Janela();
    j->controleEdicao = edicao;
    std::lock_guard<std::mutex> g(gTrava);
    gJanelas.insert(j);
    return j;
}

}  // namespace

extern "C" {

HWND T9CriaJanela(void) {
    return Cria(false);
}
HWND T9CriaControleEdicao(void) {
    return Cria(true);
}

void T9DestroiJanela(HWND hwnd) {
    std::lock_guard<std::mutex> g(gTrava);
    auto it = gJanelas.find(static_cast<Janela *>(hwnd));
    if (it == gJanelas.end()) return;
    delete *it;
    gJanelas.erase(it);
}

int T9LeTexto(HWND hwnd, char *buf, int max) {
    Janela *j = Valida(hwnd);
    if (!j) return 0;
    if (buf && max > 0) {
        size_t n = CorteUtf8(j->texto, static_cast<size_t>(max - 1));
        std::memcpy(buf, j->texto.data(), n);
        buf[n] = '\0';
    }
    return static_cast<int>(j->texto.size());
}

void T9DefineTexto(HWND hwnd, const char *texto) {
    Janela *j = Valida(hwnd);
    if (!j) return;
    std::string t = texto ? texto : "";
    j->texto = t.substr(0, CorteUtf8(t, j->limite));
    j->selIni = j->selFim = j->texto.size();
    Notifica(j);
}

int T9JanelaVisivel(HWND hwnd) {
    Janela *j = Valida(hwnd);
    return j && j->visivel ? 1 : 0;
}

int T9ContaAtualizacoes(HWND hwnd) {
    Janela *j = Valida(hwnd);
    return j ? j->atualizacoes : 0;
}

void T9DefineAoMudar(HWND control, T9AoMudarTexto fn, void *usuario) {
    Janela *j = Valida(control);
    if (!j) return;
    j->aoMudar = fn;
    j->usuarioAoMudar = usuario;
}

void T9DefineCaixaMensagem(T9CaixaMensagem fn, void *usuario) {
    std::lock_guard<std::mutex> g(gTrava);
    gCaixa = fn;
    gUsuarioCaixa = usuario;
}

int T9RespostaPadrao(UINT tipo) {
    UINT botoes = tipo & 0xFu;
    bool segundo = (tipo & 0xF00u) == MB_DEFBUTTON2;
    bool terceiro = (tipo & 0xF00u) == MB_DEFBUTTON3;
    switch (botoes) {
        case MB_OKCANCEL: return segundo ? IDCANCEL : IDOK;
        case 2u: return terceiro ? 5 : segundo ? 4 : 3;  // abort, retry, ignore
        case MB_YESNOCANCEL: return terceiro ? IDCANCEL : segundo ? IDNO : IDYES;
        case MB_YESNO: return segundo ? IDNO : IDYES;
        case 5u: return segundo ? IDCANCEL : 4;  // retry, cancel
        default: return IDOK;
    }
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    Janela *j = Valida(hwnd);
    if (!j || !j->controleEdicao) return 0;
    const size_t tam = j->texto.size();
    switch (msg) {
        case EM_SETSEL: {
            long ini = static_cast<long>(static_cast<intptr_t>(wparam));
            long fim = static_cast<long>(lparam);
            if (ini == -1) {  // remove the selection, keep the caret
                j->selIni = j->selFim;
                return 0;
            }
            size_t a = ini < 0 ? 0 : std::min(static_cast<size_t>(ini), tam);
            size_t b = fim < 0 ? tam : std::min(static_cast<size_t>(fim), tam);
            if (a > b) std::swap(a, b);
            j->selIni = a;
            j->selFim = b;
            return 0;
        }
        case EM_REPLACESEL: {
            const char *novo = reinterpret_cast<const char *>(lparam);
            std::string ins = novo ? novo : "";
            size_t resto = tam - (j->selFim - j->selIni);
            size_t cabe = j->limite > resto ? j->limite - resto : 0;
            ins.resize(CorteUtf8(ins, cabe));
            j->texto.replace(j->selIni, j->selFim - j->selIni, ins);
            j->selIni = j->selFim = j->selIni + ins.size();
            Notifica(j);
            return 0;
        }
        case EM_LIMITTEXT:
            j->limite = wparam == 0 ? 0x7FFFFFFE : static_cast<size_t>(wparam);
            return 0;
        default: return 0;
    }
}

int GetWindowTextA(HWND hwnd, char *buf, int max) {
    Janela *j = Valida(hwnd);
    if (!j || !buf || max <= 0) return 0;
    size_t n = CorteUtf8(j->texto, static_cast<size_t>(max - 1));
    std::memcpy(buf, j->texto.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

int GetWindowTextLengthA(HWND hwnd) {
    Janela *j = Valida(hwnd);
    return j ? static_cast<int>(j->texto.size()) : 0;
}

int ShowWindow(HWND hwnd, int cmd) {
    Janela *j = Valida(hwnd);
    if (!j) return 0;
    bool antes = j->visivel;
    j->visivel = cmd != SW_HIDE;
    return antes ? 1 : 0;
}

int UpdateWindow(HWND hwnd) {
    Janela *j = Valida(hwnd);
    if (!j) return 0;
    ++j->atualizacoes;
    return 1;
}

int MessageBoxA(HWND owner, const char *text, const char *caption, UINT type) {
    T9CaixaMensagem fn;
    void *usuario;
    {
        std::lock_guard<std::mutex> g(gTrava);
        fn = gCaixa;
        usuario = gUsuarioCaixa;
    }
    if (fn) return fn(owner, text ? text : "", caption ? caption : "", type, usuario);
    std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", text ? text : "");
    return T9RespostaPadrao(type);
}

void Sleep(unsigned int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // extern "C"
