// INTEIRO built-ins of formula variables, movements and calculation hooks: the composition of
// calculation bases (MONTABASE).
#include "builtins/familias.h"

#include "calculation/contexto.h"
#include "calculation/soma_base.h"
#include "common/numeros.h"

#include <algorithm>

namespace {

constexpr int kUltimaPosicaoBase = 19;  // MONTABASE reads its bases up to this position

// MONTABASE(value, base, ...): the value rounded to the cent, when above 0, added to each
// base of positions 1 up to the first 0 (at most 19) that lies in 1..300. Always 1.
int MontaBase(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    double valor = ArredondaBanco(a.arg_decimais[0], 2);
    if (!(valor > 0.0)) return 1;
    int ultima = std::min({kUltimaPosicaoBase, a.qtd_args - 1, kMaxArgsChamada - 1});
    for (int p = 1; p <= ultima && a.arg_inteiros[p] != 0; ++p)
        if (ExisteBase(a.arg_inteiros[p])) SomaValorBase(ctx, valor, a.arg_inteiros[p], 0);
    return 1;
}

const EntradaFuncao kFuncoes[] = {
    {COD_MONTABASE, MontaBase},
};

}  // namespace

TabelaFuncoes FuncoesVariaveisMovimentos() {
    return Tabela(kFuncoes);
}
