// The evaluators of the built-in functions: the frame, the preset result and the selection by
// symbol code. A function without a case here computes nothing and returns the preset result:
// CANCELA and PORULTIMO (the interpreter acts on them as statements), codes of another result
// type, and the functions not built yet (funcoes_pendentes.cpp).
//
// A function is built by a case in the evaluator of its result type, calling a function of
// its family's own file, and by removing its entry from kFuncoesPendentes:
//     case 2:  // DATA(year, month, day)
//         resultado = FuncaoData(estado->interp.contexto, quadro.args());
//         break;
// The frame is already filled (arg_inteiros / arg_decimais / arg_alfanums by position) and is
// popped when the evaluator returns, also after an early refusal; an ALFA function that ends
// normally returns ResultadoAlfa(estado, texto).
#include "builtins/avaliadores.h"

#include "builtins/aritmetica.h"
#include "builtins/bases_eventos.h"
#include "builtins/salarios.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "formula/interpretador/valores_formula.h"

#include <cstring>

ChavesExecucao ChavesDe(const ContextoCalculo *ctx) {
    ChavesExecucao c;
    c.entidade = ctx->entidade;
    c.cptProc = ctx->cptProc;
    c.tipoProc = ctx->tipoProc;
    c.codProc = ctx->codProc;
    c.codFunc = ctx->stFun ? ctx->stFun->i_funcionarios : 0;
    return c;
}

int AmpliaDataInicio(int data) {
    return data < 10000000 ? data * 100 + 1 : data;
}

int AmpliaDataFim(int data) {
    if (data >= 10000000) return data;
    int ano = data / 100, mes = data % 100;
    int dias = DiasDoMes(ano, mes);
    return dias ? data * 100 + dias : data * 100 + 1;
}

const char *ResultadoAlfa(EstadoFormula *estado, const char *texto) {
    char *d = estado->interp.texto_funcao;
    if (!texto || !*texto) {
        d[0] = ' ';
        d[1] = '\0';
    } else if (texto != d) {
        CopiaTextoAlfa(texto, static_cast<int>(std::strlen(texto)), d);
    }
    return d;
}

int ExecutaFuncaoInteiro(EstadoFormula *estado, const ChamadaDecodificada &chamada) {
    QuadroArgumentos quadro(estado, chamada);
    int resultado = 0;
    ContextoCalculo *ctx = estado->interp.contexto;
    switch (chamada.codigo) {
        case 44:  // MONTABASE(value, base, ...)
            resultado = FuncaoMontaBase(ctx, quadro.args());
            break;
        default: break;  // not built, or handled by the interpreter
    }
    return resultado;
}

double ExecutaFuncaoValor(EstadoFormula *estado, const ChamadaDecodificada &chamada) {
    QuadroArgumentos quadro(estado, chamada);
    double resultado = 0.0;
    ContextoCalculo *ctx = estado->interp.contexto;
    const ArgumentosChamada &a = quadro.args();
    switch (chamada.codigo) {
        case 11:  // ARREDONDA(value, decimals)
            resultado = FuncaoArredonda(a.arg_decimais[0], a.arg_inteiros[1]);
            break;
        case 12:  // TRUNCA(value, decimals)
            resultado = FuncaoTrunca(a.arg_decimais[0], a.arg_inteiros[1]);
            break;
        case 43:  // VALORVAR(event, reading)
            resultado = FuncaoValorVar(ctx, a);
            break;
        case 45:  // VALORBASE(base, type, competence, contracts, keep apart, accumulate,
                  // processing)
            resultado = FuncaoValorBase(ctx, a);
            break;
        case 46:  // VALORREF(event, type, competence, contracts)
            resultado = FuncaoValorRef(ctx, a);
            break;
        case 47:  // VALORCAL(event, type, competence, contracts, earlier vacations)
            resultado = FuncaoValorCal(ctx, a);
            break;
        case 53:  // CALCPROP(a, b)
            resultado = FuncaoCalcProp(ctx, a.arg_decimais[0], a.arg_decimais[1]);
            break;
        case 184:  // NOVOSAL(new salary)
            resultado = FuncaoNovoSal(ctx, a.arg_decimais[0]);
            break;
        default: break;  // not built
    }
    return resultado;
}

const char *ExecutaFuncaoAlfa(EstadoFormula *estado, const ChamadaDecodificada &chamada) {
    QuadroArgumentos quadro(estado, chamada);
    char *resultado = estado->interp.texto_funcao;
    resultado[0] = '\0';  // an early refusal returns the empty text
    switch (chamada.codigo) {
        default: break;  // not built
    }
    return resultado;
}
