// Fuzz target of the formula compiler: any text is compiled through the compile exports, its
// five queue texts and four lists are read back, and the queue texts are read again with
// CarregaFilas, which must give back the very queues the compile made. The same bytes are
// also read as five stored queue texts, walked with the read cursor and their lists taken.
#include "Trivena9.h"
#include "common/estado_processo.h"
#include "filas_fuzz.h"
#include "formula/dependencias.h"
#include "formula/estado_formula.h"
#include "formula/forma_compilada.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Confere(bool condicao) {
    if (!condicao) std::abort();
}

// Well-formed UTF-8.
bool Utf8Valido(const std::string &s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80                 ? 1
                   : c >= 0xC2 && c <= 0xDF ? 2
                   : c >= 0xE0 && c <= 0xEF ? 3
                   : c >= 0xF0 && c <= 0xF4 ? 4
                                            : 0;
        if (!n || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        unsigned char d = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0x80;
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) ||
            (c == 0xF4 && d > 0x8F))
            return false;
        i += n;
    }
    return true;
}

void CompilaERele(const std::string &texto, int tipo) {
    const char *resultado = Compilar(texto.c_str(), tipo);
    Confere(resultado && *resultado);
    Confere(Utf8Valido(resultado));
    std::string filas[5];
    for (int i = 0; i < 5; ++i) filas[i] = RetornaFila(i + 1);
    Confere(Utf8Valido(filas[3]));
    Confere(!*RetornaFila(0) && !*RetornaFila(6));
    for (int i = 0; i <= 5; ++i) TokenOccurs(i);
    FilasFormula lidas;
    CarregaFilas(&lidas, filas[0].c_str(), filas[1].c_str(), filas[2].c_str(), filas[3].c_str(),
                 filas[4].c_str());
    const FilasFormula &originais = gStCompilacao->filas;
    Confere(lidas.tokens == originais.tokens);
    Confere(lidas.inteiros == originais.inteiros);
    Confere(lidas.decimais == originais.decimais);
    Confere(lidas.variaveis == originais.variaveis);
    std::vector<std::string> textos = originais.alfanums;
    if (!textos.empty()) textos.push_back("#");
    Confere(lidas.alfanums == textos);
    Finalizar();
}

// The bytes cut into five texts at the byte 0x01, as stored queue texts.
void LeComoFilas(const std::string &texto) {
    std::string partes[5];
    CortaEmFilas(texto, partes);
    EstadoFormula e;
    InicializaFormula(&e, "", 1);
    CarregaFilas(&e, partes[0].c_str(), partes[1].c_str(), partes[2].c_str(), partes[3].c_str(),
                 partes[4].c_str());
    int i = 0;
    double d = 0;
    std::string t;
    int s = 0;
    while (ProximoToken(&e, &i, &d, &t, &s) != TK_FIM_FILA) {
    }
    for (int lista = 1; lista <= 4; ++lista) ListaDependencias(e.filas, lista);
    for (int fila = 1; fila <= 5; ++fila) EscreveFilaTexto(e.filas, fila);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
    if (tamanho == 0) {
        CompilaERele(std::string(), 1);
        return 0;
    }
    static const int kTipos[4] = {1, 2, 4, 0};
    int tipo = kTipos[dados[0] & 3];
    std::string texto(reinterpret_cast<const char *>(dados + 1), tamanho - 1);
    CompilaERele(texto.c_str(), tipo);  // as a C text: up to the first NUL
    LeComoFilas(texto);
    return 0;
}
