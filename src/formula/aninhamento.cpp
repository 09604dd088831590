// The nesting of the expression being compiled, followed token by token.
#include "formula/aninhamento.h"

#include "formula/erros_formula.h"
#include "formula/estado_formula.h"
#include "formula/simbolos.h"

namespace {

bool EhOperando(int t) {
    return t == TK_IDENT || t == TK_CONST_INTEIRO || t == TK_CONST_VALOR || t == TK_CONST_ALFA;
}

bool NivelDeExpressao(const AninhamentoExpressao &a) {
    return a.aberturas.empty() || a.aberturas.back() == 'E';
}

// Closes the innermost "(" (kinds 'E' and 'C'), with any bracket still open inside it.
void FechaParentese(AninhamentoExpressao &a) {
    while (!a.aberturas.empty()) {
        char k = a.aberturas.back();
        a.aberturas.pop_back();
        if (k == 'V') --a.nivel;
        if (k == 'E') {
            a.nivel -= 1 + a.potencias.back();
            a.potencias.pop_back();
        }
        if (k == 'E' || k == 'C') return;
    }
}

}  // namespace

void AcompanhaAninhamento(EstadoFormula *estado) {
    AninhamentoExpressao &a = estado->aninhamento;
    const int t = estado->token;
    const bool ident = a.anterior == TK_IDENT;
    switch (t) {
        case TK_ABRE_PAR:
            if (ident && EhFuncao(a.tipo_anterior)) {
                a.aberturas.push_back('C');
            } else {
                a.aberturas.push_back('E');
                a.potencias.push_back(0);
                ++a.nivel;
            }
            break;
        case TK_FECHA_PAR: FechaParentese(a); break;
        case TK_ABRE_COL:
            a.aberturas.push_back(ident && EhVetor(a.tipo_anterior) ? 'V' : 'S');
            if (a.aberturas.back() == 'V') ++a.nivel;
            break;
        case TK_FECHA_COL:
            if (!a.aberturas.empty() && (a.aberturas.back() == 'V' || a.aberturas.back() == 'S')) {
                if (a.aberturas.back() == 'V') --a.nivel;
                a.aberturas.pop_back();
            }
            break;
        case TK_POT:
            if (NivelDeExpressao(a)) ++a.potencias.back(), ++a.nivel;
            break;
        case TK_PONTO_VIRG: a = AninhamentoExpressao(); break;
        default:
            // Any other operator or word ends the powers chained at its level.
            if (!EhOperando(t) && NivelDeExpressao(a)) {
                a.nivel -= a.potencias.back();
                a.potencias.back() = 0;
            }
            break;
    }
    a.anterior = t;
    a.tipo_anterior = t == TK_IDENT ? TipoSimb(estado, estado->ult_ident) : 0;
    if (a.nivel > kMaxNivelExpressao && !a.relatado) {
        GeraMsgErro(estado, ERRO_NIVEL_EXPRESSAO, "");
        a.relatado = 1;
    }
}
