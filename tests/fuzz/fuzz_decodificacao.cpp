// Fuzz target of the stored-form decoder. The bytes are compiled as a formula text: a text
// that compiles ("Fórmula OK!") must decode, since what compiles must run. The same bytes are
// also read as five stored queue texts (cut at the byte 0x01), as a damaged or foreign stored
// form: decoding must end (AddressSanitizer watches every read). Every form the decoder accepts
// is checked to hold together as the interpreter walks it: every index in range, every operand
// made before the node that uses it, jumps inside the program, stores large enough.
#include "formula/compilador.h"
#include "formula/estado_formula.h"
#include "formula/forma_compilada.h"
#include "formula/interpretador/programa_formula.h"
#include "formula/simbolos.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// The decoder resolves each call's evaluator through the built-ins' table; the target links
// the formula side alone, so every keyword is without an entry here (decoding is the same).
Avaliador BuscaAvaliador(int) {
    return Avaliador();
}

namespace {

void Confere(bool condicao) {
    if (!condicao) std::abort();
}

struct Conferencia {
    const ProgramaFormula &p;

    bool No(int no, int antes) const {
        return no >= 0 && no < antes && no < static_cast<int>(p.nos.size());
    }
    bool Declarado(int indice, int tipo) const {
        return tipo >= SIMB_VAR_INTEIRO && tipo <= SIMB_VAR_ALFA && indice >= 0 &&
               indice <= p.maior_indice[tipo];
    }

    void Chamada(int indice, int antes) const {
        Confere(indice >= 0 && indice < static_cast<int>(p.chamadas.size()));
        const ChamadaDecodificada &c = p.chamadas[static_cast<size_t>(indice)];
        Confere(c.qtd_args >= 0 && c.qtd_args <= kMaxArgsChamada);
        Confere(c.qtd_operandos >= 0 && c.qtd_operandos <= c.qtd_args);
        Confere(c.primeiro_arg >= 0 &&
                c.primeiro_arg + c.qtd_operandos <= static_cast<int>(p.argumentos.size()));
        Confere(c.codigo >= 0 && c.codigo < kQtdSimbolosSistema &&
                SimboloSistema(c.codigo).tipo == c.tipo);
        for (int k = 0; k < c.qtd_operandos; ++k) {
            const ArgumentoDecodificado &a = p.argumentos[static_cast<size_t>(c.primeiro_arg + k)];
            switch (a.acao) {
                case ARG_INTEIRO_NO:
                case ARG_DECIMAL_NO:
                case ARG_TEXTO_INTEIRO:
                case ARG_TEXTO_VALOR:
                case ARG_TEXTO_ALFA: Confere(No(a.no, antes)); break;
                case ARG_TEXTO_FIXO:
                    Confere(a.texto >= 0 && a.texto < static_cast<int>(p.textos.size()));
                    break;
                default: Confere(a.acao <= ARG_TEXTO_ALFA); break;
            }
        }
    }

    // Every node's operands come before it, so evaluating one always ends.
    void Nos(std::vector<int> *alturas) const {
        for (int i = 0; i < static_cast<int>(p.nos.size()); ++i) {
            const NoExpressao &n = p.nos[static_cast<size_t>(i)];
            int filhos = 0;
            auto filho = [&](int no) {
                Confere(No(no, i));
                filhos = std::max(filhos, (*alturas)[static_cast<size_t>(no)]);
            };
            switch (n.tipo) {
                case NO_CONSTANTE: break;
                case NO_TEXTO:
                    Confere(n.indice >= 0 && n.indice < static_cast<int>(p.textos.size()));
                    break;
                case NO_DECL_INTEIRO:
                case NO_DECL_VALOR:
                case NO_DECL_ALFA:
                    Confere(Declarado(n.indice, n.tipo - NO_DECL_INTEIRO + SIMB_VAR_INTEIRO));
                    break;
                case NO_SIS_INTEIRO:
                case NO_SIS_VALOR:
                case NO_SIS_ALFA: Confere(n.codigo >= 0 && n.codigo < kQtdSimbolosSistema); break;
                case NO_VET_INTEIRO:
                case NO_VET_VALOR:
                case NO_VET_ALFA:
                    Confere(n.codigo >= 0 && n.codigo < kQtdSimbolosSistema);
                    filho(n.a);
                    break;
                case NO_FUNCAO_INTEIRO:
                case NO_FUNCAO_VALOR:
                case NO_FUNCAO_ALFA: Chamada(n.indice, i); break;
                case NO_BINARIO:
                    filho(n.a);
                    filho(n.b);
                    break;
                case NO_NEGATIVO: filho(n.a); break;
                case NO_CADEIA:
                    filho(n.a);
                    Confere(n.codigo >= 2 && n.indice >= 0 &&
                            n.indice + n.codigo <= static_cast<int>(p.elos.size()));
                    for (int k = 0; k < n.codigo; ++k)
                        filho(p.elos[static_cast<size_t>(n.indice + k)].no);
                    break;
                default: Confere(false);
            }
            alturas->push_back(filhos + 1);
            Confere(alturas->back() <= 1000);  // the evaluator's recursion stays bounded
        }
    }

    void Comandos() const {
        const int n = static_cast<int>(p.comandos.size());
        const int nos = static_cast<int>(p.nos.size());
        for (const ComandoDecodificado &c : p.comandos) {
            switch (c.tipo) {
                case CMD_SE:
                    Confere(No(c.a, nos));
                    Confere(c.salto > 0 && c.salto < n);
                    break;
                case CMD_SENAO: Confere(c.salto > 0 && c.salto < n); break;
                case CMD_FIMSE:
                case CMD_CANCELA: break;
                case CMD_PARA:
                    Confere(No(c.b, nos) && No(c.c, nos));
                    Confere(c.a == -1 || Declarado(c.a, SIMB_VAR_INTEIRO));
                    Confere(c.salto > 0 && c.salto <= n);
                    break;
                case CMD_FIMPARA:
                    Confere(c.salto >= 0 && c.salto < n &&
                            p.comandos[static_cast<size_t>(c.salto)].tipo == CMD_PARA);
                    break;
                case CMD_DECLARA:
                    Confere(c.a >= 0 && c.b >= 0 &&
                            c.a + c.b <= static_cast<int>(p.declaracoes.size()));
                    break;
                case CMD_PORULTIMO:
                case CMD_CHAMADA:
                    Confere(No(c.a, nos));
                    Confere(p.nos[static_cast<size_t>(c.a)].tipo >= NO_FUNCAO_INTEIRO &&
                            p.nos[static_cast<size_t>(c.a)].tipo <= NO_FUNCAO_ALFA);
                    break;
                case CMD_INCREMENTA: break;
                case CMD_ATRIBUI:
                case CMD_ATRIBUI_ALFA: Confere(No(c.a, nos)); break;
                default: Confere(false);
            }
        }
        for (const ItemDeclaracao &d : p.declaracoes) {
            Confere(Declarado(d.indice, d.tipo));
            Confere(d.expressao == -1 || No(d.expressao, nos));
        }
        for (const ItemDeclaracao &d : p.declarados) Confere(Declarado(d.indice, d.tipo));
    }
};

void ConfereAceita(const ProgramaFormula &p) {
    if (!p.erro.empty()) {
        Confere(p.comandos.empty() && p.nos.empty());
        return;
    }
    Conferencia c{p};
    std::vector<int> alturas;
    c.Nos(&alturas);
    c.Comandos();
}

void CompilaEDecodifica(const std::string &texto, int tipo) {
    EstadoFormula e;
    InicializaFormula(&e, texto.c_str(), tipo);
    const std::string resultado = CompilaFormula(&e);
    auto p = DecodificaFormula(e.filas, "do evento 1");
    if (resultado == kFormulaOk) Confere(p->erro.empty());
    ConfereAceita(*p);
}

// The bytes cut into five texts at the byte 0x01, as stored queue texts.
void DecodificaComoFilas(const std::string &texto) {
    std::string partes[5];
    size_t p = 0;
    for (int i = 0; i < 5; ++i) {
        size_t q = texto.find('\x01', p);
        partes[i] = texto.substr(p, q == std::string::npos ? std::string::npos : q - p);
        if (q == std::string::npos) break;
        p = q + 1;
    }
    FilasFormula f;
    CarregaFilas(&f, partes[0].c_str(), partes[1].c_str(), partes[2].c_str(), partes[3].c_str(),
                 partes[4].c_str());
    ConfereAceita(*DecodificaFormula(f));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
    if (tamanho == 0) return 0;
    static const int kTipos[4] = {1, 2, 4, 0};
    int tipo = kTipos[dados[0] & 3];
    std::string texto(reinterpret_cast<const char *>(dados + 1), tamanho - 1);
    CompilaEDecodifica(texto.c_str(), tipo);  // as a C text: up to the first NUL
    DecodificaComoFilas(texto);
    return 0;
}
