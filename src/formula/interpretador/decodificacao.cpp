// Decoding a compiled formula into the form the interpreter walks: the token queue read in
// the interpreter's own order (statements, expressions by their five levels, subscripts and
// call arguments by their kinds) once, with every check that keeps a run inside its queues
// and frames.
#include "formula/interpretador/programa_formula.h"

#include "formula/interpretador/valores_formula.h"
#include "formula/simbolos.h"

#include <algorithm>
#include <cstdio>

const char kMsgRecompilar[] =
    "Acesse o menu Utilitários >> Fórmulas >> Compilar Fórmulas e execute a rotina de "
    "compilação dos eventos!";

namespace {

// Nesting the decoder accepts: the expression itself and the parentheses, chained powers and
// vector subscripts the compiler lets open inside it. Decoding and evaluating recurse through
// these alone: a chain of one level's operators is read and evaluated in a loop, however long.
constexpr int kMaxProfundidade = kMaxNivelExpressao + 1;
constexpr int kMaxAltura = 1000;  // height of an expression tree (evaluation recursion)

// One token with its operand.
struct TokenLido {
    int token = TK_FIM_FILA;
    int inteiro = 0;  // integer constant, or symbol code
    double decimal = 0.0;
    int texto = -1;  // index of the text constant
};

struct Aberto {
    int tipo;     // TK_SE or TK_PARA
    int comando;  // the SE (or its last SENAO) or the PARA
};

class Decodificador {
public:
    Decodificador(const FilasFormula &f, ProgramaFormula *p) : filas_(f), prog_(*p) {}

    bool Executa();
    const std::string &Erro() const { return erro_; }
    bool Recompilar() const { return recompilar_; }

private:
    const FilasFormula &filas_;
    ProgramaFormula &prog_;
    std::vector<TokenLido> toks_;
    std::vector<signed char> tipos_decl_;  // by code - 423
    std::vector<Aberto> abertos_;
    std::vector<int> alturas_;  // height of each node's tree
    int atual_ = -1;
    int nivel_chamada_ = 0;
    int profundidade_ = 0;
    int nivel_se_ = 0, nivel_para_ = 0;
    std::string erro_;
    bool recompilar_ = false;

    bool Falha(const char *texto) {
        if (erro_.empty()) {
            char pos[48];
            std::snprintf(pos, sizeof pos, " (item %d da fila de tokens)", atual_ + 1);
            erro_ = std::string(texto) + pos;
        }
        return false;
    }
    int Tok() const {
        return atual_ >= 0 && atual_ < static_cast<int>(toks_.size()) ? toks_[atual_].token
                                                                      : TK_FIM_FILA;
    }
    // The current token with its operand; past either end of the queue, the end of the queue
    // (a form that ends inside a statement is refused, never read past its end).
    const TokenLido &Lido() const {
        static const TokenLido kFim;
        return atual_ >= 0 && atual_ < static_cast<int>(toks_.size()) ? toks_[atual_] : kFim;
    }
    int Proximo() {
        if (atual_ < static_cast<int>(toks_.size())) ++atual_;
        return Tok();
    }
    bool Espera(int token, const char *falta) { return Proximo() == token || Falha(falta); }

    bool LeTokens();
    int TipoCodigo(int codigo) const;
    bool DeclaraVariavel(int codigo, int tipo);

    int Altura(int no) const { return no >= 0 ? alturas_[static_cast<size_t>(no)] : 0; }
    // A node, refused when its tree gets deeper than evaluating it may recurse; filhos is the
    // height of the operands it holds beside a and b (a chain's links).
    int NovoNo(const NoExpressao &n, int filhos = 0) {
        int p = 1 + std::max({Altura(n.a), Altura(n.b), filhos});
        if (p > kMaxAltura) {
            Falha("expressão aninhada demais");
            p = kMaxAltura;
        }
        alturas_.push_back(p);
        prog_.nos.push_back(n);
        return static_cast<int>(prog_.nos.size()) - 1;
    }
    int NovoTexto(std::string t) {
        prog_.textos.push_back(std::move(t));
        return static_cast<int>(prog_.textos.size()) - 1;
    }
    int NovoComando(const ComandoDecodificado &c) {
        prog_.comandos.push_back(c);
        return static_cast<int>(prog_.comandos.size()) - 1;
    }

    // Expressions: each leaves the token no level takes current.
    bool Expressao(int modo, int *no);
    bool Soma(int modo, int *no);
    bool Produto(int modo, int *no);
    bool Cadeia(bool (*doNivel)(int), bool (Decodificador::*operando)(int, int *), int modo,
                int *no);
    bool Potencia(int modo, int *no);
    bool Sinal(int modo, int *no);
    bool Fator(int modo, int *no);
    // Operands: each leaves the operand's last token current.
    bool Operando(int *no);
    bool Identificador(int *no);
    bool Indice(int *no);
    bool Chamada(int codigo, int tipo, int *indice);
    bool Argumento(int codigo_arg, ArgumentoDecodificado *arg);

    bool Comando();
    bool ComandoSe();
    bool ComandoSenao();
    bool ComandoFimSe();
    bool ComandoPara();
    bool ComandoFimPara();
    bool ComandoDeclara(int token);
    bool ComandoIdentificador();
    void MarcaNumericos(int no, int modo);
};

bool EhOperando(int t) {
    return t == TK_IDENT || t == TK_CONST_INTEIRO || t == TK_CONST_VALOR || t == TK_CONST_ALFA;
}

// Whether token t may follow antes among a call's arguments (the compiler's call grammar);
// antes is TK_IDENT after any operand but a text constant.
bool SegueNaChamada(int antes, int t) {
    switch (antes) {
        case TK_ABRE_PAR: return EhOperando(t) || t == TK_FECHA_PAR;
        case TK_VIRGULA: return EhOperando(t);
        case TK_ABRE_COL: return EhOperando(t) && t != TK_CONST_ALFA;
        case TK_IDENT:
            return t == TK_FECHA_PAR || t == TK_VIRGULA || t == TK_ABRE_COL || t == TK_FECHA_COL;
        default: return t == TK_FECHA_PAR || t == TK_VIRGULA;  // after a text or a "]"
    }
}

bool Decodificador::LeTokens() {
    size_t ni = 0, nd = 0, na = 0, nv = 0;
    for (int t : filas_.tokens) {
        ni += t == TK_CONST_INTEIRO;
        nd += t == TK_CONST_VALOR;
        na += t == TK_CONST_ALFA;
        nv += t == TK_IDENT;
    }
    // A text queue read with its closing "#" carries it as one more item.
    size_t textos = filas_.alfanums.size();
    if (textos == na + 1 && filas_.alfanums.back() == "#") --textos;
    if (ni != filas_.inteiros.size() || nd != filas_.decimais.size() || na != textos ||
        nv != filas_.variaveis.size()) {
        erro_ = "as filas de operandos não correspondem aos tokens";
        return false;
    }
    toks_.resize(filas_.tokens.size());
    size_t pi = 0, pd = 0, pa = 0, pv = 0;
    for (size_t i = 0; i < filas_.tokens.size(); ++i) {
        TokenLido &t = toks_[i];
        t.token = filas_.tokens[i];
        switch (t.token) {
            case TK_CONST_INTEIRO: t.inteiro = filas_.inteiros[pi++]; break;
            case TK_CONST_VALOR: t.decimal = filas_.decimais[pd++]; break;
            case TK_CONST_ALFA: {
                const std::string &s = filas_.alfanums[pa++];
                if (ContaCaracteres(s.data(), static_cast<int>(s.size())) > kMaxCaracteresAlfa) {
                    erro_ = "constante de texto com mais de 100 caracteres";
                    return false;
                }
                t.texto = NovoTexto(s);
                break;
            }
            case TK_IDENT:
                t.inteiro = filas_.variaveis[pv++];
                if (t.inteiro < 0 || t.inteiro >= kTamTabelaSimbolos) {
                    atual_ = static_cast<int>(i);
                    return Falha("código de símbolo fora da tabela");
                }
                break;
            default: break;
        }
    }
    return true;
}

int Decodificador::TipoCodigo(int codigo) const {
    if (codigo < kPrimeiroDeclarado) return SimboloSistema(codigo).tipo;
    size_t i = static_cast<size_t>(codigo - kPrimeiroDeclarado);
    return i < tipos_decl_.size() && tipos_decl_[i] ? static_cast<int>(tipos_decl_[i])
                                                    : static_cast<int>(SIMB_LIVRE);
}

bool Decodificador::DeclaraVariavel(int codigo, int tipo) {
    if (codigo < kPrimeiroDeclarado) {
        recompilar_ = true;
        return Falha(kMsgRecompilar);
    }
    size_t i = static_cast<size_t>(codigo - kPrimeiroDeclarado);
    if (i >= tipos_decl_.size()) tipos_decl_.resize(i + 1, 0);
    if (tipos_decl_[i] && tipos_decl_[i] != tipo) return Falha("variável declarada com dois tipos");
    if (!tipos_decl_[i]) {
        tipos_decl_[i] = static_cast<signed char>(tipo);
        prog_.declarados.push_back({static_cast<int>(i), tipo, -1});
        if (static_cast<int>(i) > prog_.maior_indice[tipo])
            prog_.maior_indice[tipo] = static_cast<int>(i);
    }
    return true;
}

// AvaliaExpressao: the first token is read, then the lowest level.
bool Decodificador::Expressao(int modo, int *no) {
    Proximo();
    if (!Soma(modo, no) || !erro_.empty()) return false;
    MarcaNumericos(*no, modo);
    return true;
}

bool EhOperadorSoma(int t) {
    return t == TK_MAIS || t == TK_MENOS || (t >= TK_IGUAL && t <= TK_MAIOR_IGUAL);
}
bool EhOperadorProduto(int t) {
    return t == TK_MULT || t == TK_DIV || t == TK_RESTO || t == TK_E || t == TK_OU;
}

bool Decodificador::Soma(int modo, int *no) {
    if (++profundidade_ > kMaxProfundidade) return Falha("expressão aninhada demais");
    if (!Produto(modo, no)) return false;
    if (!Cadeia(EhOperadorSoma, &Decodificador::Produto, modo, no)) return false;
    --profundidade_;
    return true;
}

bool Decodificador::Produto(int modo, int *no) {
    if (!Potencia(modo, no)) return false;
    return Cadeia(EhOperadorProduto, &Decodificador::Potencia, modo, no);
}

// The operators of one level after its first operand *no, left to right, each with the
// operand (of the level above) it applies: none leaves *no, one makes a binary node, more a
// chain node with its links in elos.
bool Decodificador::Cadeia(bool (*doNivel)(int), bool (Decodificador::*operando)(int, int *),
                           int modo, int *no) {
    std::vector<ElosCadeia> elos;  // a nested chain is read meanwhile: its links go first
    int filhos = 0;
    while (doNivel(Tok())) {
        ElosCadeia e;
        e.op = static_cast<uint8_t>(Tok());
        Proximo();
        if (!(this->*operando)(modo, &e.no)) return false;
        filhos = std::max(filhos, Altura(e.no));
        elos.push_back(e);
    }
    if (elos.empty()) return true;
    NoExpressao n;
    n.a = *no;
    if (elos.size() == 1) {
        n.tipo = NO_BINARIO;
        n.op = elos[0].op;
        n.b = elos[0].no;
    } else {
        n.tipo = NO_CADEIA;
        n.indice = static_cast<int>(prog_.elos.size());
        n.codigo = static_cast<int>(elos.size());
        prog_.elos.insert(prog_.elos.end(), elos.begin(), elos.end());
    }
    *no = NovoNo(n, filhos);
    return true;
}

bool Decodificador::Potencia(int modo, int *no) {
    if (!Sinal(modo, no)) return false;
    if (Tok() != TK_POT) return true;
    if (++profundidade_ > kMaxProfundidade) return Falha("expressão aninhada demais");
    NoExpressao n;
    n.tipo = NO_BINARIO;
    n.op = TK_POT;
    n.a = *no;
    Proximo();
    if (!Potencia(modo, &n.b)) return false;
    --profundidade_;
    *no = NovoNo(n);
    return true;
}

bool Decodificador::Sinal(int modo, int *no) {
    if (Tok() == TK_MAIS) {
        Proximo();
        return Fator(modo, no);
    }
    if (Tok() != TK_MENOS) return Fator(modo, no);
    Proximo();
    NoExpressao n;
    n.tipo = NO_NEGATIVO;
    if (!Fator(modo, &n.a)) return false;
    *no = NovoNo(n);
    return true;
}

bool Decodificador::Fator(int modo, int *no) {
    switch (Tok()) {
        case TK_ABRE_PAR:
            Proximo();
            if (!Soma(modo, no)) return false;
            if (Tok() != TK_FECHA_PAR) return Falha("falta ')' na expressão");
            Proximo();
            return true;
        case TK_IDENT:
        case TK_CONST_INTEIRO:
        case TK_CONST_VALOR:
        case TK_CONST_ALFA:
            if (!Operando(no)) return false;
            Proximo();
            return true;
        default: return Falha("operando esperado na expressão");
    }
}

bool Decodificador::Operando(int *no) {
    const TokenLido &t = Lido();
    NoExpressao n;
    switch (t.token) {
        case TK_IDENT: return Identificador(no);
        case TK_CONST_INTEIRO: n.num = t.inteiro; break;
        case TK_CONST_VALOR: n.num = t.decimal; break;
        case TK_CONST_ALFA:
            n.tipo = NO_TEXTO;
            n.indice = t.texto;
            break;
        default: return Falha("operando esperado");
    }
    *no = NovoNo(n);
    return true;
}

bool Decodificador::Identificador(int *no) {
    int codigo = Lido().inteiro;
    int tipo = TipoCodigo(codigo);
    NoExpressao n;
    n.codigo = codigo;
    if (tipo >= SIMB_VAR_INTEIRO && tipo <= SIMB_VAR_ALFA) {
        bool declarada = codigo >= kPrimeiroDeclarado;
        n.indice = codigo - kPrimeiroDeclarado;
        n.tipo = static_cast<uint8_t>((declarada ? NO_DECL_INTEIRO : NO_SIS_INTEIRO) + tipo - 1);
    } else if (EhVetor(tipo)) {
        n.tipo = static_cast<uint8_t>(NO_VET_INTEIRO + tipo - SIMB_VET_INTEIRO);
        if (!Espera(TK_ABRE_COL, "falta '[' no vetor")) return false;
        if (++profundidade_ > kMaxProfundidade) return Falha("expressão aninhada demais");
        Proximo();
        if (!Indice(&n.a)) return false;
        if (!Espera(TK_FECHA_COL, "falta ']' no vetor")) return false;
        --profundidade_;
    } else if (EhFuncao(tipo)) {
        n.tipo = static_cast<uint8_t>(NO_FUNCAO_INTEIRO + tipo - SIMB_FUNCAO_INTEIRO);
        if (!Chamada(codigo, tipo, &n.indice)) return false;
    } else {
        return Falha("variável não declarada");
    }
    *no = NovoNo(n);
    return true;
}

// AvaliaIndiceVetor: the subscript operand is the current token.
bool Decodificador::Indice(int *no) {
    NoExpressao n;
    switch (Tok()) {
        case TK_CONST_INTEIRO: n.num = Lido().inteiro; break;
        case TK_CONST_VALOR:
        case TK_CONST_ALFA: n.num = 1; break;
        case TK_IDENT: {
            int tipo = TipoCodigo(Lido().inteiro);
            if (tipo == SIMB_VAR_INTEIRO || tipo == SIMB_VET_INTEIRO || tipo == SIMB_FUNCAO_INTEIRO)
                return Identificador(no);
            if (tipo != SIMB_VAR_VALOR && tipo != SIMB_VAR_ALFA)
                return Falha("índice de vetor inválido");
            break;  // a VALOR or ALFA variable gives 0
        }
        default: return Falha("índice de vetor inválido");
    }
    *no = NovoNo(n);
    return true;
}

// CarregaArgumentos: the function's name is the current token; leaves its ")" current.
bool Decodificador::Chamada(int codigo, int tipo, int *indice) {
    if (++nivel_chamada_ > kMaxNivelChamada) return Falha("chamadas aninhadas demais");
    const int *lista = SimboloSistema(codigo).args;
    ChamadaDecodificada ch;
    ch.codigo = codigo;
    ch.tipo = tipo;
    ch.avaliador = BuscaAvaliador(codigo);
    int fixos = 0, repetido = 0;
    for (int i = 0; i < kMaxArgsLista && lista[i]; ++i) {
        int c = lista[i];
        int base = BaseArgumento(c);
        (base <= ARG_INTEIRO ? ch.usa_inteiros
         : base <= ARG_VALOR ? ch.usa_decimais
                             : ch.usa_alfanums) = 1;
        if (c > ARG_REPETIDO) {
            repetido = c;
            break;
        }
        ++fixos;
    }
    ch.qtd_args = repetido ? kMaxArgsChamada : fixos;
    if (!Espera(TK_ABRE_PAR, "falta '(' na chamada")) return false;
    // The arguments as the call grammar reads them: every operand (a nested call or a vector
    // element with all its tokens) fills the next position; after an operand come ")", ","
    // or the brackets the grammar lets an operand carry, whose operand fills the next position
    // too (SEZERO(V[1], 2) gives V, 1 and 2); after a text constant only ")" or ",".
    std::vector<ArgumentoDecodificado> args;
    int antes = TK_ABRE_PAR;  // the token before, or TK_IDENT for any operand but a text
    for (int t = Proximo(); t != TK_FECHA_PAR || antes == TK_VIRGULA || antes == TK_ABRE_COL;
         t = Proximo()) {
        if (!SegueNaChamada(antes, t)) return Falha("argumento esperado na chamada");
        if (!EhOperando(t)) {
            antes = t;
            continue;
        }
        int p = static_cast<int>(args.size());
        int c = p < fixos ? lista[p] : repetido;
        if (!c || p >= ch.qtd_args) return Falha("argumentos demais na chamada");
        ArgumentoDecodificado a;
        if (!Argumento(c, &a)) return false;
        args.push_back(a);
        antes = t == TK_CONST_ALFA ? TK_CONST_ALFA : TK_IDENT;
    }
    ch.primeiro_arg = static_cast<int>(prog_.argumentos.size());
    ch.qtd_operandos = static_cast<int>(args.size());
    prog_.argumentos.insert(prog_.argumentos.end(), args.begin(), args.end());
    prog_.chamadas.push_back(ch);
    *indice = static_cast<int>(prog_.chamadas.size()) - 1;
    --nivel_chamada_;
    return true;
}

// One argument by the base kind of its position; the operand is the current token.
bool Decodificador::Argumento(int codigo_arg, ArgumentoDecodificado *arg) {
    int base = BaseArgumento(codigo_arg);
    const TokenLido &t = Lido();
    if (t.token == TK_IDENT) {
        int tipo = TipoCodigo(t.inteiro);
        if (tipo == SIMB_LIVRE) return Falha("variável não declarada");
        int valor = TipoDoValor(tipo);
        bool aceita = (base == ARG_INTEIRO && valor == SIMB_VAR_INTEIRO) ||
                      (base == ARG_VALOR && valor != SIMB_VAR_ALFA) || base == ARG_ALFA;
        if (!aceita) {
            // The slot keeps its default; only a single-token operand can stand there.
            if (!EhVariavel(tipo)) return Falha("argumento de tipo inválido");
            arg->acao = ARG_NADA;
            return true;
        }
        if (!Identificador(&arg->no)) return false;
        if (base == ARG_INTEIRO)
            arg->acao = ARG_INTEIRO_NO;
        else if (base == ARG_VALOR)
            arg->acao = ARG_DECIMAL_NO;
        else
            arg->acao = valor == SIMB_VAR_INTEIRO ? ARG_TEXTO_INTEIRO
                        : valor == SIMB_VAR_VALOR ? ARG_TEXTO_VALOR
                                                  : ARG_TEXTO_ALFA;
        return true;
    }
    char buf[kBytesAlfa + 1];
    switch (t.token) {
        case TK_CONST_INTEIRO:
            if (base <= ARG_INTEIRO)
                arg->acao = ARG_INTEIRO_FIXO, arg->inteiro = t.inteiro;
            else if (base <= ARG_VALOR)
                arg->acao = ARG_DECIMAL_FIXO, arg->num = t.inteiro;
            else
                arg->acao = ARG_TEXTO_FIXO,
                arg->texto = NovoTexto(std::string(buf, FormataInteiroTexto(t.inteiro, buf)));
            return true;
        case TK_CONST_VALOR:
            if (base == ARG_VALOR_CONST || base == ARG_VALOR)
                arg->acao = ARG_DECIMAL_FIXO, arg->num = t.decimal;
            else if (base >= ARG_ALFA_CONST)
                arg->acao = ARG_TEXTO_FIXO,
                arg->texto = NovoTexto(std::string(buf, FormataDecimalTexto(t.decimal, buf)));
            return true;
        case TK_CONST_ALFA:
            if (base >= ARG_ALFA_CONST) arg->acao = ARG_TEXTO_FIXO, arg->texto = t.texto;
            return true;
        default: return Falha("argumento esperado na chamada");
    }
}

bool Decodificador::ComandoSe() {
    ComandoDecodificado c;
    c.tipo = CMD_SE;
    if (!Expressao(MODO_CONDICAO, &c.a)) return false;
    if (Tok() != TK_PONTO_VIRG) return Falha("falta ';' depois da condição");
    if (++nivel_se_ > kMaxNivelSe) return Falha("comandos SE aninhados demais");
    abertos_.push_back({TK_SE, NovoComando(c)});
    return true;
}

bool Decodificador::ComandoSenao() {
    if (!Espera(TK_PONTO_VIRG, "falta ';' depois de SENAO")) return false;
    if (abertos_.empty() || abertos_.back().tipo != TK_SE) return Falha("SENAO sem SE");
    ComandoDecodificado c;
    c.tipo = CMD_SENAO;
    int i = NovoComando(c);
    prog_.comandos[abertos_.back().comando].salto = i;
    abertos_.back().comando = i;
    return true;
}

bool Decodificador::ComandoFimSe() {
    if (!Espera(TK_PONTO_VIRG, "falta ';' depois de FIMSE")) return false;
    if (abertos_.empty() || abertos_.back().tipo != TK_SE) return Falha("FIMSE sem SE");
    ComandoDecodificado c;
    c.tipo = CMD_FIMSE;
    int i = NovoComando(c);
    prog_.comandos[abertos_.back().comando].salto = i;
    abertos_.pop_back();
    --nivel_se_;
    return true;
}

bool Decodificador::ComandoPara() {
    ComandoDecodificado c;
    c.tipo = CMD_PARA;
    if (!Espera(TK_IDENT, "falta a variável de controle do PARA")) return false;
    int controle = Lido().inteiro;
    int tipo = TipoCodigo(controle);
    if (tipo == SIMB_VAR_INTEIRO && controle < kPrimeiroDeclarado)
        return Falha("variável de controle do PARA não declarada na fórmula");
    if (tipo == SIMB_LIVRE) return Falha("variável não declarada");
    c.codigo = controle;
    c.a = tipo == SIMB_VAR_INTEIRO ? controle - kPrimeiroDeclarado : -1;
    if (!Espera(TK_DE, "falta DE no PARA")) return false;
    Proximo();
    if (!Operando(&c.b)) return false;
    if (!Espera(TK_ATE, "falta ATE no PARA")) return false;
    Proximo();
    if (!Operando(&c.c)) return false;
    uint8_t fim = prog_.nos[c.c].tipo;
    c.op = (fim >= NO_DECL_INTEIRO && fim <= NO_SIS_ALFA) ? 1 : 0;
    if (!Espera(TK_PONTO_VIRG, "falta ';' depois do PARA")) return false;
    if (++nivel_para_ > kMaxNivelPara) return Falha("comandos PARA aninhados demais");
    abertos_.push_back({TK_PARA, NovoComando(c)});
    return true;
}

bool Decodificador::ComandoFimPara() {
    if (!Espera(TK_PONTO_VIRG, "falta ';' depois de FIMPARA")) return false;
    if (abertos_.empty() || abertos_.back().tipo != TK_PARA) return Falha("FIMPARA sem PARA");
    ComandoDecodificado c;
    c.tipo = CMD_FIMPARA;
    c.salto = abertos_.back().comando;
    int i = NovoComando(c);
    prog_.comandos[c.salto].salto = i + 1;
    abertos_.pop_back();
    --nivel_para_;
    return true;
}

bool Decodificador::ComandoDeclara(int token) {
    int tipo = token == TK_INTEIRO ? SIMB_VAR_INTEIRO
               : token == TK_VALOR ? SIMB_VAR_VALOR
                                   : SIMB_VAR_ALFA;
    ComandoDecodificado c;
    c.tipo = CMD_DECLARA;
    c.a = static_cast<int>(prog_.declaracoes.size());
    for (;;) {
        if (!Espera(TK_IDENT, "falta o nome na declaração")) return false;
        int codigo = Lido().inteiro;
        if (!DeclaraVariavel(codigo, tipo)) return false;
        ItemDeclaracao item{codigo - kPrimeiroDeclarado, tipo, -1};
        int t = Proximo();
        if (t == TK_ATRIB) {
            if (!Expressao(tipo == SIMB_VAR_ALFA ? MODO_TEXTO : MODO_NUMERICO, &item.expressao))
                return false;
            t = Tok();
        }
        prog_.declaracoes.push_back(item);
        if (t == TK_PONTO_VIRG) break;
        if (t != TK_VIRGULA) return Falha("falta ',' ou ';' na declaração");
    }
    c.b = static_cast<int>(prog_.declaracoes.size()) - c.a;
    NovoComando(c);
    return true;
}

bool EhOperadorAtribuicao(int t) {
    return t == TK_ATRIB || (t >= TK_MAIS_ATRIB && t <= TK_RESTO_ATRIB);
}

bool Decodificador::ComandoIdentificador() {
    int codigo = Lido().inteiro;
    int tipo = TipoCodigo(codigo);
    ComandoDecodificado c;
    c.codigo = codigo;
    c.tipo_alvo = tipo;
    if (EhFuncao(tipo)) {
        int no = -1;
        if (!Identificador(&no)) return false;
        if (!Espera(TK_PONTO_VIRG, "falta ';' depois da chamada")) return false;
        c.tipo = codigo == COD_CANCELA     ? CMD_CANCELA
                 : codigo == COD_PORULTIMO ? CMD_PORULTIMO
                                           : CMD_CHAMADA;
        c.a = no;
        NovoComando(c);
        return true;
    }
    if (!EhVariavel(tipo))
        return Falha(tipo == SIMB_LIVRE ? "variável não declarada" : "comando inválido");
    int op = Proximo();
    if (op == TK_INCR || op == TK_DECR) {
        if (!Espera(TK_PONTO_VIRG, "falta ';' depois do incremento")) return false;
        if (tipo == SIMB_VAR_ALFA) return true;  // a text is left as it is
        c.tipo = CMD_INCREMENTA;
        c.op = op == TK_INCR ? 1 : -1;
        NovoComando(c);
        return true;
    }
    if (tipo == SIMB_VAR_ALFA) {
        // A text target takes any operator as "="; a target alone ("S;") does nothing.
        if (op == TK_PONTO_VIRG) return true;
        c.tipo = CMD_ATRIBUI_ALFA;
        if (!Expressao(MODO_TEXTO, &c.a)) return false;
    } else {
        if (!EhOperadorAtribuicao(op)) return Falha("operador de atribuição esperado");
        c.tipo = CMD_ATRIBUI;
        c.op = static_cast<int8_t>(op);
        if (!Expressao(MODO_NUMERICO, &c.a)) return false;
    }
    if (Tok() != TK_PONTO_VIRG) return Falha("falta ';' depois da atribuição");
    NovoComando(c);
    return true;
}

bool Decodificador::Comando() {
    switch (int t = Tok()) {
        case TK_SE: return ComandoSe();
        case TK_SENAO: return ComandoSenao();
        case TK_FIMSE: return ComandoFimSe();
        case TK_PARA: return ComandoPara();
        case TK_FIMPARA: return ComandoFimPara();
        case TK_INTEIRO:
        case TK_VALOR:
        case TK_ALFA: return ComandoDeclara(t);
        case TK_IDENT: return ComandoIdentificador();
        case TK_PONTO_VIRG: return true;
        default: return Falha("comando inválido");
    }
}

// Marks the subtrees that evaluate on doubles alone: no text operand, and in text mode no
// operator of the sum level (which would turn its numbers into texts).
void Decodificador::MarcaNumericos(int raiz, int modo) {
    struct Marca {
        ProgramaFormula &p;
        int modo;
        bool Visita(int i) {
            NoExpressao &n = p.nos[i];
            bool num = false;
            switch (n.tipo) {
                case NO_CONSTANTE:
                case NO_DECL_INTEIRO:
                case NO_DECL_VALOR:
                case NO_SIS_INTEIRO:
                case NO_SIS_VALOR:
                case NO_FUNCAO_INTEIRO:
                case NO_FUNCAO_VALOR: num = true; break;
                case NO_VET_INTEIRO:
                case NO_VET_VALOR: num = true; break;
                case NO_NEGATIVO: num = Visita(n.a); break;
                case NO_BINARIO: {
                    bool a = Visita(n.a), b = Visita(n.b);
                    bool soma = EhOperadorSoma(n.op);
                    num = a && b && !(soma && modo == MODO_TEXTO);
                    break;
                }
                case NO_CADEIA: {
                    bool todos = Visita(n.a);
                    const ElosCadeia *e = &p.elos[static_cast<size_t>(n.indice)];
                    for (int k = 0; k < n.codigo; ++k) todos = Visita(e[k].no) && todos;
                    num = todos && !(EhOperadorSoma(e[0].op) && modo == MODO_TEXTO);
                    break;
                }
                default: num = false; break;
            }
            n.numerico = num;
            return num;
        }
    } marca{prog_, modo};
    marca.Visita(raiz);
}

bool Decodificador::Executa() {
    if (!LeTokens()) return false;
    atual_ = -1;
    while (Proximo() != TK_FIM_FILA)
        if (!Comando() || !erro_.empty()) return false;
    if (!abertos_.empty()) {
        atual_ = static_cast<int>(toks_.size());
        return Falha(abertos_.back().tipo == TK_SE ? "SE sem FIMSE" : "PARA sem FIMPARA");
    }
    return true;
}

}  // namespace

std::shared_ptr<const ProgramaFormula> DecodificaFormula(const FilasFormula &filas,
                                                         const char *origem) {
    auto prog = std::make_shared<ProgramaFormula>();
    Decodificador d(filas, prog.get());
    if (!d.Executa()) {
        ProgramaFormula vazio;
        if (d.Recompilar()) {
            vazio.erro = kMsgRecompilar;
        } else {
            vazio.erro = "A fórmula compilada";
            if (origem && *origem) vazio.erro += std::string(" ") + origem;
            vazio.erro += " está danificada: " + d.Erro() + ". " + kMsgRecompilar;
        }
        *prog = std::move(vazio);
    }
    return prog;
}
