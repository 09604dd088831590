// The built-ins of every family joined into one table indexed by symbol code, built once on
// the first lookup; the lookup the interpreter's decoder resolves each call site with.
#include "builtins/familias.h"

#include <iterator>
#include <vector>

namespace {

std::vector<Avaliador> Junta() {
    std::vector<Avaliador> tabela(kQtdSimbolosSistema);
    size_t qtd = 0;
    const TabelaFuncoes *familias = FamiliasFuncoes(&qtd);
    for (size_t f = 0; f < qtd; ++f)
        for (size_t i = 0; i < familias[f].qtd; ++i) {
            const EntradaFuncao &e = familias[f].entradas[i];
            if (e.codigo >= 0 && e.codigo < kQtdSimbolosSistema)
                tabela[static_cast<size_t>(e.codigo)] = e.avaliador;
        }
    return tabela;
}

}  // namespace

const TabelaFuncoes *FamiliasFuncoes(size_t *qtd) {
#define T9_LISTA_FAMILIA(getter) getter(),
    static const TabelaFuncoes familias[] = {T9_FAMILIAS_FUNCOES(T9_LISTA_FAMILIA)};
#undef T9_LISTA_FAMILIA
    *qtd = std::size(familias);
    return familias;
}

Avaliador BuscaAvaliador(int codigo) {
    static const std::vector<Avaliador> tabela = Junta();
    if (codigo < 0 || codigo >= kQtdSimbolosSistema) return Avaliador();
    return tabela[static_cast<size_t>(codigo)];
}
