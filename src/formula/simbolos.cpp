// Lookup in the keyword catalogue and the reserved words, through hash indexes built once
// per process.
#include "formula/simbolos.h"

#include <cstdint>
#include <cstring>

namespace {

const char *const kReservadas[12] = {"SE", "SENAO", "FIMSE",   "E",       "OU",    "PARA",
                                     "DE", "ATE",   "FIMPARA", "INTEIRO", "VALOR", "ALFA"};

uint32_t Espalha(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Open addressing over a power-of-two table; each slot holds value + 1 (0 = empty).
template <int kTam>
struct IndiceNomes {
    const char *nomes[kTam] = {};
    int valores[kTam] = {};

    void Insere(const char *nome, int valor) {
        uint32_t i = Espalha(nome) & (kTam - 1);
        while (valores[i]) i = (i + 1) & (kTam - 1);
        nomes[i] = nome;
        valores[i] = valor + 1;
    }
    int Busca(std::string_view nome) const {
        uint32_t i = Espalha(nome) & (kTam - 1);
        while (valores[i]) {
            if (nome == nomes[i]) return valores[i] - 1;
            i = (i + 1) & (kTam - 1);
        }
        return -1;
    }
};

const IndiceNomes<1024> &IndiceCatalogo() {
    static const IndiceNomes<1024> indice = [] {
        IndiceNomes<1024> t;
        const Simbolo *cat = CatalogoSimbolos();
        for (int c = 0; c < kQtdSimbolosSistema; ++c) t.Insere(cat[c].nome, c);
        return t;
    }();
    return indice;
}

const IndiceNomes<32> &IndiceReservadas() {
    static const IndiceNomes<32> indice = [] {
        IndiceNomes<32> t;
        for (int i = 0; i < 12; ++i) t.Insere(kReservadas[i], i + 1);
        return t;
    }();
    return indice;
}

int ComprimentoLista(const int *args) {
    int n = 0;
    while (n < kMaxArgsLista && args[n]) ++n;
    return n + 1;
}

}  // namespace

const Simbolo &SimboloSistema(int codigo) {
    return CatalogoSimbolos()[codigo];
}

int BuscaSimboloSistema(std::string_view nome) {
    return IndiceCatalogo().Busca(nome);
}

int BuscaPalavraReservada(std::string_view nome) {
    int t = IndiceReservadas().Busca(nome);
    return t < 0 ? 0 : t;
}

const char *PalavraReservada(int token) {
    return token >= 1 && token <= 12 ? kReservadas[token - 1] : "";
}

int UsoAceito(int uso, int tipo_formula) {
    switch (tipo_formula) {
        case kTipoFormulaEvento:
            return uso == USO_EVENTO || uso == USO_EVENTO_ALTSAL || uso == USO_EVENTO_OCORR ||
                   uso == USO_TODAS;
        case kTipoFormulaAltSal:
            return uso == USO_ALTSAL || uso == USO_EVENTO_ALTSAL || uso == USO_TODAS;
        case kTipoFormulaOcorr:
            return uso == USO_OCORR || uso == USO_EVENTO_OCORR || uso == USO_TODAS;
        default: return 1;
    }
}

int MaiorListaArgs() {
    static const int maior = [] {
        int m = 0;
        const Simbolo *cat = CatalogoSimbolos();
        for (int c = 0; c < kQtdSimbolosSistema; ++c)
            if (EhFuncao(cat[c].tipo) && ComprimentoLista(cat[c].args) > m)
                m = ComprimentoLista(cat[c].args);
        return m;
    }();
    return maior;
}
