// The calls of built-in functions: a fixed stack of argument frames in the interpreter, each
// filled from the decoded arguments of one call (nested calls push their own frames while it
// is filled) and popped on every way out, and the call through the evaluator the decoder
// resolved.
#include "formula/interpretador/interpretador.h"

#include "formula/interpretador/valores_formula.h"

#include <cstring>

namespace {

void CopiaTexto(const std::string &t, char *destino) {
    CopiaTextoAlfa(t.data(), static_cast<int>(t.size()), destino);
}

void PreencheSlot(CamadaInterpretador &in, const ArgumentoDecodificado &a, int p,
                  ArgumentosChamada *f) {
    switch (a.acao) {
        case ARG_INTEIRO_FIXO: f->arg_inteiros[p] = a.inteiro; break;
        case ARG_INTEIRO_NO: f->arg_inteiros[p] = AvaliaIndiceVetor(in, a.no); break;
        case ARG_DECIMAL_FIXO: f->arg_decimais[p] = a.num; break;
        case ARG_DECIMAL_NO: {
            Valor v;
            AvaliaExpressao(in, a.no, MODO_NUMERICO, &v);
            f->arg_decimais[p] = v.n;
            break;
        }
        case ARG_TEXTO_FIXO:
            CopiaTexto(in.programa->textos[static_cast<size_t>(a.texto)], f->arg_alfanums[p]);
            break;
        case ARG_TEXTO_INTEIRO:
            FormataInteiroTexto(AvaliaIndiceVetor(in, a.no), f->arg_alfanums[p]);
            break;
        case ARG_TEXTO_VALOR: {
            Valor v;
            AvaliaExpressao(in, a.no, MODO_NUMERICO, &v);
            FormataDecimalTexto(v.n, f->arg_alfanums[p]);
            break;
        }
        case ARG_TEXTO_ALFA: {
            Valor v;
            AvaliaExpressao(in, a.no, MODO_TEXTO, &v);
            std::memcpy(f->arg_alfanums[p], v.t, static_cast<size_t>(v.bytes) + 1);
            break;
        }
        default: break;  // the slot keeps its default
    }
}

}  // namespace

ArgumentosChamada &CarregaArgumentos(EstadoFormula *estado, const ChamadaDecodificada &ch) {
    CamadaInterpretador &in = *estado->interp;
    // The decoder bounds the nesting of calls by the frames; should a frame still be missing,
    // the top one is reused rather than writing past the stack.
    ++in.nivel_args;
    int topo = in.nivel_args < kMaxNivelChamada ? in.nivel_args : kMaxNivelChamada - 1;
    ArgumentosChamada &f = in.pilha_args[static_cast<size_t>(topo)];
    f.qtd_args = ch.qtd_args;
    f.n_inteiros = ch.usa_inteiros ? ch.qtd_args : 0;
    f.n_decimais = ch.usa_decimais ? ch.qtd_args : 0;
    f.n_alfanums = ch.usa_alfanums ? ch.qtd_args : 0;
    for (int p = 0; p < ch.qtd_args; ++p) {
        f.arg_inteiros[p] = 0;
        f.arg_decimais[p] = 0.0;
        f.arg_alfanums[p][0] = '\0';
    }
    const ArgumentoDecodificado *args = in.programa->argumentos.data() + ch.primeiro_arg;
    for (int p = 0; p < ch.qtd_operandos; ++p) PreencheSlot(in, args[p], p, &f);
    return f;
}

void LiberaArgumentos(EstadoFormula *estado) {
    if (estado->interp->nivel_args >= 0) --estado->interp->nivel_args;
}

int ExecutaFuncaoInteiro(EstadoFormula *estado, const ChamadaDecodificada &chamada) {
    QuadroArgumentos quadro(estado, chamada);
    FuncaoInteiro f = chamada.avaliador.inteiro;
    return f ? f(estado->interp->contexto, estado, quadro.args()) : 0;
}

double ExecutaFuncaoValor(EstadoFormula *estado, const ChamadaDecodificada &chamada) {
    QuadroArgumentos quadro(estado, chamada);
    FuncaoValor f = chamada.avaliador.valor;
    return f ? f(estado->interp->contexto, estado, quadro.args()) : 0.0;
}

const char *ExecutaFuncaoAlfa(EstadoFormula *estado, const ChamadaDecodificada &chamada) {
    QuadroArgumentos quadro(estado, chamada);
    char *vazio = estado->interp->texto_funcao;
    FuncaoAlfa f = chamada.avaliador.alfa;
    const char *texto = f ? f(estado->interp->contexto, estado, quadro.args()) : nullptr;
    if (texto) return ResultadoAlfa(estado, texto);
    vazio[0] = '\0';  // no entry, or an early refusal: the empty text
    return vazio;
}

const char *ResultadoAlfa(EstadoFormula *estado, const char *texto) {
    char *d = estado->interp->texto_funcao;
    if (!texto || !*texto) {
        d[0] = ' ';
        d[1] = '\0';
    } else if (texto != d) {
        CopiaTextoAlfa(texto, static_cast<int>(std::strlen(texto)), d);
    }
    return d;
}
