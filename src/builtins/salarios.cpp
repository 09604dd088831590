// Built-ins of salary changes and the salary scale.
#include "builtins/salarios.h"

#include "calculation/contexto.h"
#include "common/numeros.h"

double FuncaoNovoSal(ContextoCalculo *ctx, double novo) {
    DadosFuncionario *f = ctx ? ctx->stFun.get() : nullptr;
    if (!f) return 0.0;
    double s = ArredondaBanco(novo, 2);
    if (f->i_niveis != 0 || !(s >= 0.01)) return 0.0;
    f->salc = s;
    return s;
}
