// Grammar tables of the formula language and the expected-token set.
#include "formula/gramatica.h"

#include "formula/codigos_formula.h"
#include "formula/erros_formula.h"
#include "formula/estado_formula.h"

#include <bitset>

const LinhaGramatica kGramaticaComando[38] = {
    // assignment: identifier (rows 0-8)
    {84, {1005, 94, 95}},
    {1005, {63, 1000, 65, 66}},
    {63, {63, 65, 66, 1000}},
    {1002, {1000, 63}},
    {64, {64, 1002, 78}},
    {1000, {64, 1002, 78}},
    {94, {78}},
    {95, {78}},
    {78, {1003}},
    // SE (rows 9-17)
    {1, {63}},
    {63, {63, 1000, 87}},
    {1000, {64, 1001}},
    {87, {64, 1001}},
    {64, {64, 1001, 78, 4, 5}},
    {4, {63}},
    {5, {63}},
    {1001, {1000, 87}},
    {78, {1003}},
    // SENAO (18-19), FIMSE (20-21)
    {2, {78}},
    {78, {1003}},
    {3, {78}},
    {78, {1003}},
    // PARA (22-26), FIMPARA (27-28)
    {6, {84}},
    {1000, {7, 8, 78}},
    {7, {1000}},
    {8, {1000}},
    {78, {1003}},
    {9, {78}},
    {78, {1003}},
    // declaration (29-37)
    {1004, {84}},
    {84, {79, 77, 78}},
    {79, {84}},
    {77, {63, 1000, 65, 66}},
    {63, {63, 65, 66, 1000}},
    {1002, {1000, 63}},
    {64, {64, 1002, 79, 78}},
    {1000, {64, 1002, 79, 78}},
    {78, {1003}},
};

const LinhaGramatica kGramaticaAlfa[6] = {
    {84, {77, 78}},   {77, {87, 1000}}, {87, {65, 78}},
    {65, {87, 1000}}, {1000, {65, 78}}, {78, {1003}},
};

const LinhaGramatica kGramaticaIndice[4] = {
    {84, {75}},
    {75, {1000}},
    {1000, {76}},
    {76, {800}},
};

const LinhaGramatica kGramaticaChamada[8] = {
    {84, {63}},  {63, {1000, 87, 64}}, {1000, {64, 79, 75, 76}}, {87, {64, 79}}, {79, {1000, 87}},
    {64, {800}}, {75, {1000}},         {76, {79, 64}},
};

namespace {

const int kOperando[] = {TK_CONST_INTEIRO, TK_CONST_VALOR, TK_IDENT};
const int kRelacional[] = {TK_IGUAL,     TK_MENOR, TK_MENOR_IGUAL,
                           TK_DIFERENTE, TK_MAIOR, TK_MAIOR_IGUAL};
const int kAritmetico[] = {TK_MAIS, TK_MULT, TK_MENOS, TK_DIV, TK_POT, TK_RESTO};
const int kInicioComando[] = {TK_SE,      TK_SENAO, TK_FIMSE, TK_PARA, TK_FIMPARA,
                              TK_INTEIRO, TK_VALOR, TK_ALFA,  TK_IDENT};
const int kDeclaracao[] = {TK_INTEIRO, TK_VALOR, TK_ALFA};
const int kAtribuicao[] = {TK_ATRIB,     TK_MAIS_ATRIB, TK_MENOS_ATRIB, TK_MULT_ATRIB,
                           TK_DIV_ATRIB, TK_POT_ATRIB,  TK_RESTO_ATRIB};

struct Membros {
    const int *tokens;
    int qtd;
};

Membros MembrosDaClasse(int classe) {
    switch (classe) {
        case CLASSE_OPERANDO: return {kOperando, 3};
        case CLASSE_RELACIONAL: return {kRelacional, 6};
        case CLASSE_ARITMETICO: return {kAritmetico, 6};
        case CLASSE_INICIO_COMANDO: return {kInicioComando, 9};
        case CLASSE_DECLARACAO: return {kDeclaracao, 3};
        case CLASSE_ATRIBUICAO: return {kAtribuicao, 7};
        default: return {nullptr, 0};
    }
}

using Conjunto = std::bitset<128>;

void Acrescenta(Conjunto *c, int token) {
    if (token >= 0 && token < static_cast<int>(c->size())) c->set(static_cast<size_t>(token));
}

// The tokens a follow code stands for: a class's members, or the token itself.
Conjunto TokensDoCodigo(int codigo) {
    Conjunto c;
    Membros m = MembrosDaClasse(codigo);
    if (!m.tokens) Acrescenta(&c, codigo);
    for (int k = 0; k < m.qtd; ++k) Acrescenta(&c, m.tokens[k]);
    return c;
}

const Conjunto &TokensDaClasse(int classe) {
    static const Conjunto classes[6] = {TokensDoCodigo(1000), TokensDoCodigo(1001),
                                        TokensDoCodigo(1002), TokensDoCodigo(1003),
                                        TokensDoCodigo(1004), TokensDoCodigo(1005)};
    return classes[classe - CLASSE_OPERANDO];
}

}  // namespace

int TokenDaClasse(int codigo, int token) {
    if (codigo == token) return 1;
    if (codigo < CLASSE_OPERANDO || codigo > CLASSE_ATRIBUICAO || token < 0 || token >= 128)
        return 0;
    return TokensDaClasse(codigo).test(static_cast<size_t>(token));
}

void SetaTokensEsperados(EstadoFormula *estado, const int *seguintes, int qtd) {
    estado->esperados.reset();
    for (int i = 0; i < qtd && seguintes[i]; ++i) {
        int c = seguintes[i];
        if (c == CLASSE_FIM_SUBEXPR) {
            estado->fim_subexpr = 1;
            continue;
        }
        if (c >= CLASSE_OPERANDO && c <= CLASSE_ATRIBUICAO)
            estado->esperados |= TokensDaClasse(c);
        else
            Acrescenta(&estado->esperados, c);
    }
}

int TokenEsperado(const EstadoFormula *estado, int token) {
    return token >= 0 && token < static_cast<int>(estado->esperados.size()) &&
           estado->esperados.test(static_cast<size_t>(token));
}

void InstalaLinha(EstadoFormula *estado, const LinhaGramatica &linha) {
    SetaTokensEsperados(estado, linha.seguintes, 6);
}

int SegueNaLinha(const LinhaGramatica &linha, int token) {
    for (int c : linha.seguintes)
        if (c && c != CLASSE_FIM_SUBEXPR && TokenDaClasse(c, token)) return 1;
    return 0;
}

int LinhaDoToken(int primeira, int ultima, const LinhaGramatica *tabela, int token) {
    for (int r = primeira; r <= ultima; ++r)
        if (TokenDaClasse(tabela[r].cabeca, token)) return r;
    return -1;
}

int AvancaGramatica(EstadoFormula *estado, int primeira, int ultima, const LinhaGramatica *tabela) {
    int r = LinhaDoToken(primeira, ultima, tabela, estado->token);
    if (r >= 0) InstalaLinha(estado, tabela[r]);
    return r;
}

void ContaDelimitadores(EstadoFormula *estado) {
    EstadoFormula &e = *estado;
    switch (e.token) {
        case TK_ABRE_PAR: ++e.saldo_par; break;
        case TK_FECHA_PAR: --e.saldo_par; break;
        case TK_ABRE_COL: ++e.saldo_col; break;
        case TK_FECHA_COL: --e.saldo_col; break;
        case TK_PARA: ++e.qtd_para; break;
        case TK_DE:
            ++e.qtd_de;
            if (e.qtd_ate > 0) GeraMsgErro(estado, ERRO_ESTRUTURA_PARA, "");
            break;
        case TK_ATE:
            ++e.qtd_ate;
            if (e.qtd_de == 0) GeraMsgErro(estado, ERRO_ESTRUTURA_PARA, "");
            break;
        default: break;
    }
}
