// The formula interpreter's statements: its creation and release, the loading of a decoded
// formula, and ExecutaFormula with SE / SENAO / FIMSE, PARA / FIMPARA, declarations,
// assignments, increments, calls, CANCELA and PORULTIMO.
#include "formula/interpretador/interpretador.h"

#include "calculation/contexto.h"
#include "common/estado_processo.h"
#include "common/numeros.h"
#include "formula/interpretador/valores_formula.h"
#include "formula/simbolos.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr size_t kInicialInteiros = 1024, kInicialValores = 1024, kInicialAlfas = 96;
constexpr size_t kMaxDeclarados = kTamTabelaSimbolos - kPrimeiroDeclarado;

// Grows a store by doubling until it holds index i.
template <class T>
void Garante(std::vector<T> *v, int i, size_t inicial) {
    if (i < 0 || static_cast<size_t>(i) < v->size()) return;
    size_t n = v->empty() ? inicial : v->size();
    while (n <= static_cast<size_t>(i)) n *= 2;
    v->resize(n);
}

// Zero of the declared variable's type (its declaration may never run).
void Zera(CamadaInterpretador &in, const ItemDeclaracao &d) {
    size_t i = static_cast<size_t>(d.indice);
    in.tipos_vars[i] = static_cast<signed char>(d.tipo);
    if (d.tipo == SIMB_VAR_INTEIRO)
        in.vars_inteiro[i] = 0;
    else if (d.tipo == SIMB_VAR_VALOR)
        in.vars_valor[i] = 0.0;
    else
        in.vars_alfa[i].bytes = 0, in.vars_alfa[i].t[0] = '\0';
}

void DestroiCamada(CamadaInterpretador *camada) {
    delete camada;
}

void MostraRecusa(const std::string &erro) {
    std::string texto = (gSilencioso ? "ERRO: " : "") + erro;
    DefineMsgUltErro(texto.c_str());
    MostraMensagem(gHwndParent, gMsgUltErro, "Advertência", kCaixaAviso);
}

class Execucao {
public:
    explicit Execucao(EstadoFormula *e)
        : e_(e), in_(*e->interp), p_(*e->interp->programa), ctx_(*e->interp->contexto) {}
    void Executa();

private:
    EstadoFormula *e_;
    CamadaInterpretador &in_;
    const ProgramaFormula &p_;
    ContextoCalculo &ctx_;
    size_t pc_ = 0;

    void Declara(const ComandoDecodificado &c);
    void Atribui(const ComandoDecodificado &c);
    void AtribuiAlfa(const ComandoDecodificado &c);
    void Incrementa(const ComandoDecodificado &c);
    void Cancela();
    bool PorUltimo(const ComandoDecodificado &c);
    void Chama(int no);
    void IniciaPara(const ComandoDecodificado &c);
    void FimPara(const ComandoDecodificado &c);
    bool TestaPara();
    int FimLaco(int no, LacoPara *l);
};

void Execucao::Declara(const ComandoDecodificado &c) {
    for (int k = 0; k < c.b; ++k) {
        const ItemDeclaracao &d = p_.declaracoes[static_cast<size_t>(c.a + k)];
        Zera(in_, d);
        if (d.expressao < 0) continue;
        Valor v;
        size_t i = static_cast<size_t>(d.indice);
        if (d.tipo == SIMB_VAR_ALFA) {
            AvaliaExpressao(in_, d.expressao, MODO_TEXTO, &v);
            std::memcpy(in_.vars_alfa[i].t, v.t, static_cast<size_t>(v.bytes) + 1);
            in_.vars_alfa[i].bytes = v.bytes;
        } else {
            AvaliaExpressao(in_, d.expressao, MODO_NUMERICO, &v);
            if (d.tipo == SIMB_VAR_INTEIRO)
                in_.vars_inteiro[i] = DoubleParaInt(v.n);
            else
                in_.vars_valor[i] = v.n;
        }
    }
}

double Combina(int op, double c, double v) {
    switch (op) {
        case TK_MAIS_ATRIB: return c + v;
        case TK_MENOS_ATRIB: return c - v;
        case TK_MULT_ATRIB: return c * v;
        case TK_DIV_ATRIB: return v == 0.0 ? c : c / v;
        case TK_RESTO_ATRIB: return v == 0.0 ? c : c - v * DoubleParaInt(c / v);
        case TK_POT_ATRIB: return std::pow(c, v == 0.0 ? 1.0 : v);
        default: return v;  // "="
    }
}

void Execucao::Atribui(const ComandoDecodificado &c) {
    double atual = c.tipo_alvo == SIMB_VAR_INTEIRO ? RetornaVarInteiro(in_, c.codigo, 1)
                                                   : RetornaVarValor(in_, c.codigo, 1);
    Valor v;
    AvaliaExpressao(in_, c.a, MODO_NUMERICO, &v);
    double r = Combina(c.op, atual, v.n);
    if (c.tipo_alvo == SIMB_VAR_INTEIRO)
        SetaVarInteiro(in_, c.codigo, DoubleParaInt(r));
    else
        SetaVarValor(in_, c.codigo, r);
}

void Execucao::AtribuiAlfa(const ComandoDecodificado &c) {
    Valor v;
    AvaliaExpressao(in_, c.a, MODO_TEXTO, &v);
    SetaVarAlfa(in_, c.codigo, v.t);
}

void Execucao::Incrementa(const ComandoDecodificado &c) {
    if (c.tipo_alvo == SIMB_VAR_INTEIRO)
        SetaVarInteiro(
            in_, c.codigo,
            DoubleParaInt(static_cast<double>(RetornaVarInteiro(in_, c.codigo, 1)) + c.op));
    else
        SetaVarValor(in_, c.codigo, RetornaVarValor(in_, c.codigo, 1) + c.op);
}

void Execucao::Cancela() {
    int p = ctx_.posAtual;
    bool pos = p >= 0 && p < static_cast<int>(ctx_.vlrCalc.size());
    switch (ctx_.tipoFormula) {
        case TIPO_FORMULA_EVENTO:
            if (!pos) break;
            ctx_.vlrCalc[p] = 0.0;
            ctx_.vlrRef[p] = 0.0;
            if (ExisteCodigo(&ctx_, ctx_.eveCalc[p])) ctx_.eveComValor[ctx_.eveCalc[p]] = 0;
            break;
        case TIPO_FORMULA_ALTSAL: ctx_.stFun->salc = 0.0; break;
        case TIPO_FORMULA_OCORR:
            if (!pos) break;
            if (ExisteCodigo(&ctx_, ctx_.ocorCalc[p])) ctx_.ocorComValor[ctx_.ocorCalc[p]] = 0;
            ctx_.vlrOcor[p] = 0.0;
            break;
        default: break;
    }
}

// PORULTIMO: in the first pass the event is queued and the formula ends (true); in the second
// pass it is an ordinary call.
bool Execucao::PorUltimo(const ComandoDecodificado &c) {
    if (ctx_.emPorUltimo != 0) {
        Chama(c.a);
        return false;
    }
    int p = ctx_.posAtual;
    int evento = p >= 0 && p < static_cast<int>(ctx_.eveCalc.size()) ? ctx_.eveCalc[p] : 0;
    if (ctx_.qtdPorUltimo >= static_cast<int>(ctx_.porUltimo.size()))
        ctx_.porUltimo.resize(ctx_.porUltimo.empty() ? kCapacidadePorUltimo
                                                     : ctx_.porUltimo.size() * 2);
    ctx_.porUltimo[ctx_.qtdPorUltimo++] = evento;
    return true;
}

void Execucao::Chama(int no) {
    const NoExpressao &n = p_.nos[static_cast<size_t>(no)];
    const ChamadaDecodificada &ch = p_.chamadas[static_cast<size_t>(n.indice)];
    switch (ch.tipo) {
        case SIMB_FUNCAO_INTEIRO: ExecutaFuncaoInteiro(e_, ch); break;
        case SIMB_FUNCAO_VALOR: ExecutaFuncaoValor(e_, ch); break;
        default: ExecutaFuncaoAlfa(e_, ch); break;
    }
}

// The end bound of a loop as an int; a vector element keeps its subscript in the frame.
int Execucao::FimLaco(int no, LacoPara *l) {
    const NoExpressao &n = p_.nos[static_cast<size_t>(no)];
    if (n.tipo < NO_VET_INTEIRO || n.tipo > NO_VET_ALFA) return AvaliaOperandoInteiro(in_, no);
    l->indice_fim = AvaliaIndiceVetor(in_, n.a);
    if (n.tipo == NO_VET_INTEIRO) return RetornaVarInteiro(in_, n.codigo, l->indice_fim);
    if (n.tipo == NO_VET_VALOR) return DoubleParaInt(RetornaVarValor(in_, n.codigo, l->indice_fim));
    char texto[kBytesAlfa + 1];
    RetornaVarAlfa(in_, n.codigo, l->indice_fim, texto);
    return DoubleParaInt(LeNumeroTexto(texto));
}

bool Execucao::TestaPara() {
    LacoPara &l = in_.lacos[in_.nivel_laco];
    int controle = RetornaVarInteiro(in_, l.var_controle, 1);
    const ComandoDecodificado &c = p_.comandos[static_cast<size_t>(l.ini_comando)];
    if (l.var_fim != 0) l.valor_fim = AvaliaOperandoInteiro(in_, c.c);
    return l.valor_fim >= controle;
}

void Execucao::IniciaPara(const ComandoDecodificado &c) {
    if (c.a < 0 || in_.nivel_laco + 1 >= kMaxNivelPara) {  // not an INTEIRO control: no loop
        pc_ = static_cast<size_t>(c.salto);
        return;
    }
    LacoPara &l = in_.lacos[++in_.nivel_laco];
    l.ini_comando = static_cast<int>(pc_);
    l.var_controle = c.codigo;
    SetaVarInteiro(in_, c.codigo, AvaliaOperandoInteiro(in_, c.b));
    l.var_fim = c.op ? p_.nos[static_cast<size_t>(c.c)].codigo : 0;
    l.indice_fim = 0;
    l.valor_fim = FimLaco(c.c, &l);
    if (TestaPara()) {
        ++pc_;
    } else {
        --in_.nivel_laco;
        pc_ = static_cast<size_t>(c.salto);
    }
}

void Execucao::FimPara(const ComandoDecodificado &c) {
    if (in_.nivel_laco < 0) {  // the decoder pairs every FIMPARA with its PARA
        ++pc_;
        return;
    }
    LacoPara &l = in_.lacos[in_.nivel_laco];
    int controle = RetornaVarInteiro(in_, l.var_controle, 1);
    // A control variable at the largest integer ends its loop rather than wrapping around.
    bool roda = controle < INT_MAX;
    if (roda) {
        SetaVarInteiro(in_, l.var_controle, controle + 1);
        roda = TestaPara();
    }
    if (roda) {
        pc_ = static_cast<size_t>(l.ini_comando) + 1;
    } else {
        --in_.nivel_laco;
        ++pc_;
    }
}

void Execucao::Executa() {
    const size_t n = p_.comandos.size();
    while (pc_ < n) {
        const ComandoDecodificado &c = p_.comandos[pc_];
        switch (c.tipo) {
            case CMD_SE: {
                Valor v;
                int cond = AvaliaExpressao(in_, c.a, MODO_CONDICAO, &v) != 0;
                if (in_.nivel_se >= kMaxNivelSe) return;  // the decoder bounds the nesting
                in_.cond_se[in_.nivel_se++] = static_cast<unsigned char>(cond);
                pc_ = cond ? pc_ + 1 : static_cast<size_t>(c.salto);
                continue;
            }
            case CMD_SENAO:
                if (in_.nivel_se > 0) {
                    unsigned char &f = in_.cond_se[in_.nivel_se - 1];
                    f = !f;
                    if (!f) {
                        pc_ = static_cast<size_t>(c.salto);
                        continue;
                    }
                }
                break;
            case CMD_FIMSE:
                if (in_.nivel_se > 0) --in_.nivel_se;
                break;
            case CMD_PARA: IniciaPara(c); continue;
            case CMD_FIMPARA: FimPara(c); continue;
            case CMD_DECLARA: Declara(c); break;
            case CMD_ATRIBUI: Atribui(c); break;
            case CMD_ATRIBUI_ALFA: AtribuiAlfa(c); break;
            case CMD_INCREMENTA: Incrementa(c); break;
            case CMD_CHAMADA: Chama(c.a); break;
            case CMD_CANCELA:
                Cancela();
                in_.terminou = 1;
                return;
            case CMD_PORULTIMO:
                if (PorUltimo(c)) {
                    in_.terminou = 1;
                    return;
                }
                break;
            default: break;
        }
        ++pc_;
    }
}

}  // namespace

EstadoFormula *CriaInterpretador(EstadoFormula *estado, ContextoCalculo *contexto,
                                 int tipo_formula) {
    InicializaFormula(estado, "", tipo_formula);
    if (!estado->interp) estado->interp = {new CamadaInterpretador(), DestroiCamada};
    CamadaInterpretador &in = *estado->interp;
    in.estado = estado;
    in.contexto = contexto;
    in.programa = nullptr;
    in.vars_inteiro.assign(kInicialInteiros, 0);
    in.vars_valor.assign(kInicialValores, 0.0);
    in.vars_alfa.assign(kInicialAlfas, TextoAlfa());
    in.tipos_vars.assign(kMaxDeclarados, 0);
    in.pilha_args.assign(kMaxNivelChamada, ArgumentosChamada());
    in.nivel_args = in.nivel_laco = -1;
    in.nivel_se = 0;
    in.terminou = 0;
    return estado;
}

void LiberaInterpretador(EstadoFormula *estado) {
    estado->interp.reset();
    FinalizaFormula(estado);
}

void CarregaPrograma(EstadoFormula *estado, const ProgramaFormula *programa) {
    if (!estado->interp) return;
    CamadaInterpretador &in = *estado->interp;
    in.programa = programa;
    if (!programa) return;
    Garante(&in.vars_inteiro, programa->maior_indice[SIMB_VAR_INTEIRO], kInicialInteiros);
    Garante(&in.vars_valor, programa->maior_indice[SIMB_VAR_VALOR], kInicialValores);
    Garante(&in.vars_alfa, programa->maior_indice[SIMB_VAR_ALFA], kInicialAlfas);
    if (in.tipos_vars.size() < kMaxDeclarados) in.tipos_vars.resize(kMaxDeclarados, 0);
    if (in.pilha_args.size() < static_cast<size_t>(kMaxNivelChamada))
        in.pilha_args.resize(kMaxNivelChamada);
}

int ExecutaFormula(EstadoFormula *estado) {
    if (!estado->interp) return 0;
    CamadaInterpretador &in = *estado->interp;
    if (!in.programa || !in.contexto) return 0;
    if (!in.programa->erro.empty()) {
        MostraRecusa(in.programa->erro);
        return 0;
    }
    in.nivel_se = 0;
    std::memset(in.cond_se, 0, sizeof in.cond_se);
    in.nivel_args = -1;
    in.nivel_laco = -1;
    in.terminou = 0;
    // Every variable the formula declares starts as a zero of its type, also when its
    // declaration sits in a branch or loop that does not run.
    for (const ItemDeclaracao &d : in.programa->declarados) Zera(in, d);
    Execucao(estado).Executa();
    return 1;
}
