// The command line of the host's commands.
#include "opcoes_host.h"

#include "argumentos_host.h"

#include <cstring>
#include <vector>

namespace {

bool LeValor(const OpcaoHost &o, const char *v) {
    switch (o.tipo) {
        case OP_INTEIRO: return LeInteiro(v, static_cast<int *>(o.destino));
        case OP_DECIMAL: return LeNumeroDecimal(v, static_cast<double *>(o.destino));
        case OP_DATA: return LeData(v, static_cast<int *>(o.destino));
        case OP_COMPETENCIA: return LeCompetencia(v, static_cast<int *>(o.destino));
        case OP_TEXTO: *static_cast<const char **>(o.destino) = v; return v != nullptr;
        case OP_SINALIZADOR: *static_cast<int *>(o.destino) = 1; return true;
    }
    return false;
}

}  // namespace

bool LeOpcoesHost(int argc, char **argv, const OpcaoHost *opcoes, int nOpcoes,
                  const char **posicionais, int nPosicionais) {
    std::vector<bool> vistas(static_cast<size_t>(nOpcoes), false);
    int lidos = 0;
    for (int i = 0; i < argc; ++i) {
        const char *a = argv[i];
        if (a[0] != '-') {
            if (lidos == nPosicionais) return false;
            posicionais[lidos++] = a;
            continue;
        }
        int k = 0;
        while (k < nOpcoes && std::strcmp(a, opcoes[k].nome) != 0) ++k;
        if (k == nOpcoes) return false;
        const char *v = nullptr;
        if (opcoes[k].tipo != OP_SINALIZADOR) v = ++i < argc ? argv[i] : nullptr;
        if (!LeValor(opcoes[k], v)) return false;
        vistas[static_cast<size_t>(k)] = true;
    }
    for (int k = 0; k < nOpcoes; ++k)
        if (opcoes[k].obrigatoria && !vistas[static_cast<size_t>(k)]) return false;
    return lidos == nPosicionais;
}
