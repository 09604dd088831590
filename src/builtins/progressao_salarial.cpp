// Built-ins of salary progression, the new salary and the salary levels.
#include "builtins/familias.h"

#include "calculation/contexto.h"
#include "common/numeros.h"

namespace {

// NOVOSAL(new salary): the salary of an employee without level, rounded to the cent; the
// salary set, or 0.0 when the employee has a level or the salary is below a cent.
double NovoSal(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    DadosFuncionario *f = ctx ? ctx->stFun.get() : nullptr;
    if (!f) return 0.0;
    double s = ArredondaBanco(a.arg_decimais[0], 2);
    if (f->i_niveis != 0 || !(s >= 0.01)) return 0.0;
    f->salc = s;
    return s;
}

const EntradaFuncao kFuncoes[] = {
    {COD_NOVOSAL, NovoSal},
};

}  // namespace

TabelaFuncoes FuncoesProgressaoSalarial() {
    return Tabela(kFuncoes);
}
