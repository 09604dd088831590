// VALOR built-ins of pension shares, legal tables and averages: the averages and advantages
// total of the event being calculated (CALCMEDVANT).
#include "builtins/familias.h"

#include "averages/medias.h"
#include "builtins/convencoes.h"

namespace {

// CALCMEDVANT(start, end, read variables, key): a start or end written as a year and month is
// the first day of that month (the end too); the flag is 'S' when not given; a key not above 0
// is no key.
double CalcMedVantFormula(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int dini = AmpliaDataInicio(a.arg_inteiros[0]);
    const int dfin = AmpliaDataInicio(a.arg_inteiros[1]);
    const char leVariavel = a.arg_alfanums[2][0] ? a.arg_alfanums[2][0] : 'S';
    const int chave = a.arg_inteiros[3] > 0 ? a.arg_inteiros[3] : 0;
    return CalcMedVant(ctx, dini, dfin, leVariavel, chave);
}

const EntradaFuncao kFuncoes[] = {
    {COD_CALCMEDVANT, CalcMedVantFormula},
};

}  // namespace

TabelaFuncoes FuncoesPensoesMedias() {
    return Tabela(kFuncoes);
}
