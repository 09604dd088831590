// Identifier lookup for the lexer and the declaration pre-scan: declared variables are
// registered as soon as their declaration word is read, so that the statement's parse (and
// every later one) finds them as symbols.
#include "formula/identificadores.h"

#include "formula/erros_formula.h"
#include "formula/estado_formula.h"
#include "formula/gramatica.h"
#include "formula/lexico.h"
#include "formula/simbolos.h"

namespace {

// A declaration word met by the pre-scan (the lexer gives it as an identifier there): a
// declaration is never written inside another, so the pre-scan stops at it and leaves it to
// its own pre-scan. This keeps the pre-scans from overlapping (each text is read at most
// twice). Where a name is due, the word is that name first (a reserved word: error 11).
bool PalavraDeclaracao(const EstadoFormula &e) {
    if (e.token != TK_IDENT) return false;
    int p = BuscaPalavraReservada(e.texto_token);
    return p == TK_INTEIRO || p == TK_VALOR || p == TK_ALFA;
}

int TipoDeclarado(int token) {
    return token == TK_INTEIRO ? SIMB_VAR_INTEIRO
           : token == TK_VALOR ? SIMB_VAR_VALOR
                               : SIMB_VAR_ALFA;
}

// Registers the name just read by the pre-scan, after its checks.
void RegistraNome(EstadoFormula &e, int tipo) {
    const std::string &nome = e.texto_token;
    if (BuscaPalavraReservada(nome)) {
        GeraMsgErro(&e, ERRO_NOME_INVALIDO, nome);
    } else {
        int c = BuscaSimbolo(&e, nome);
        if (c > kQtdSimbolosSistema - 1)
            GeraMsgErro(&e, ERRO_JA_DECLARADA, nome);
        else if (c >= 0)
            GeraMsgErro(&e, ERRO_RESERVADA_SISTEMA, nome);
    }
    if (RegistraVariavel(&e, e.tipo_formula, nome, -1, tipo) < 0)
        GeraMsgErro(&e, ERRO_DECLARADAS_LIMITE, nome);
}

// Tokens of an initialiser up to ";", the end of the text, or a "," outside parentheses;
// identifiers not in the table are error 7. The token that ends it stays current.
void PulaInicializador(EstadoFormula &e) {
    for (;;) {
        LeToken(&e);
        ContaDelimitadores(&e);
        if (e.token == TK_FIM || e.token == TK_PONTO_VIRG || PalavraDeclaracao(e)) return;
        if (e.token == TK_VIRGULA && e.saldo_par <= 0) return;
        if (e.token == TK_IDENT && BuscaSimbolo(&e, e.texto_token) < 0)
            GeraMsgErro(&e, ERRO_NAO_DECLARADA, e.texto_token);
    }
}

// The pre-scan of a declaration whose word was just read: each name, then "," or an
// initialiser, up to ";" or the end of the text. The lexer is put back where it was.
void PreVarreDeclaracao(EstadoFormula &e, int palavra) {
    std::string texto = e.texto_token;
    unsigned char car = e.car_atual;
    size_t pos = e.pos_fonte;
    int linha = e.linha_fonte;
    int tipo = TipoDeclarado(palavra);
    e.declarando = 1;
    for (;;) {
        LeToken(&e);
        if (e.token == TK_FIM || e.token == TK_PONTO_VIRG) break;
        if (PalavraDeclaracao(e)) {
            RegistraNome(e, tipo);
            break;
        }
        if (e.token == TK_IDENT) RegistraNome(e, tipo);
        LeToken(&e);
        if (e.token == TK_ATRIB) PulaInicializador(e);
        if (e.token == TK_FIM || e.token == TK_PONTO_VIRG || PalavraDeclaracao(e)) break;
    }
    e.texto_token = texto;
    e.car_atual = car;
    e.pos_fonte = pos;
    e.linha_fonte = linha;
    e.token = palavra;
    e.declarando = 0;
}

}  // namespace

int BuscaIdentificador(EstadoFormula *estado, const std::string &texto) {
    EstadoFormula &e = *estado;
    if (int palavra = BuscaPalavraReservada(texto)) {
        if (palavra == TK_INTEIRO || palavra == TK_VALOR || palavra == TK_ALFA)
            PreVarreDeclaracao(e, palavra);
        return palavra;
    }
    int c = BuscaSimbolo(&e, texto);
    if (c < 0) {
        GeraMsgErro(&e, ERRO_NAO_DECLARADA, texto);
        return TK_DESCONHECIDO;
    }
    e.ult_ident = c;
    if (!UsoAceito(UsoSimb(&e, c), e.tipo_formula)) GeraMsgErro(&e, ERRO_USO, NomeSimb(&e, c));
    if ((c == COD_PROVENTO || c == COD_DESCONTO) && !e.chamou_porultimo)
        GeraMsgErro(&e, ERRO_PORULTIMO, "");
    return TK_IDENT;
}
