// INTEIRO built-ins of the employee's dependants: one field of the i-th dependant (counted
// from 1) of the records the dependants' loader fills on the first call for the employee.
#include "builtins/familias.h"

#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"

namespace {

// The i-th dependant of the employee, loading them on first use; null when there is none.
const DadosDependente *Dependente(ContextoCalculo *ctx, int i) {
    if (!ctx->stDep) CarregaDependentes(ctx);
    if (!ctx->stDep || i < 1 || i > ctx->stDadosMes->numfildep) return nullptr;
    return &ctx->stDep[static_cast<size_t>(i - 1)];
}

template <int DadosDependente::*campo>
int Campo(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const DadosDependente *d = Dependente(ctx, a.arg_inteiros[0]);
    return d ? d->*campo : 0;
}

// CODDEP, TIPODEP, DTNASCDEP, TIPOSALFAM, IDADESF and IDADEIR(i): the dependant's code,
// kinship degree, birth date, family-allowance type and ages for the family allowance and
// the income tax; 0 for an i outside 1..NUMFILDEP.
const EntradaFuncao kFuncoes[] = {
    {COD_CODDEP, Campo<&DadosDependente::i_dependentes>},
    {COD_TIPODEP, Campo<&DadosDependente::grau>},
    {COD_DTNASCDEP, Campo<&DadosDependente::dt_nascimento>},
    {COD_TIPOSALFAM, Campo<&DadosDependente::i_tipos_salfam>},
    {COD_IDADESF, Campo<&DadosDependente::idade_sf>},
    {COD_IDADEIR, Campo<&DadosDependente::idade_ir>},
};

}  // namespace

TabelaFuncoes FuncoesDependentes() {
    return Tabela(kFuncoes);
}
