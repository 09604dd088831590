// The compile driver and the check of calls and subscripts.
#include "formula/compilador.h"

#include "formula/aninhamento.h"
#include "formula/erros_formula.h"
#include "formula/estado_formula.h"
#include "formula/forma_compilada.h"
#include "formula/gramatica.h"
#include "formula/lexico.h"
#include "formula/simbolos.h"

#include <vector>

const char kFormulaOk[] = "Fórmula OK!";

namespace {

// Call and subscript checks open at once beyond which a nested one is not descended into
// (calls already fail at 20 with error 24); keeps the check's recursion bounded.
constexpr int kMaxVerificacoes = 64;

constexpr int kDeclaracao = CLASSE_DECLARACAO;
constexpr int kLinhaFimComando = 8;

bool Gravavel(int c) {
    return c == COD_VLRREF || c == COD_VLRCALC || c == COD_VALORCALC || c == COD_VLROCOR;
}

bool Geradora(int c) {
    return c == COD_MONTABASE || c == COD_GERAVAR || c == COD_GERAPENSJUD || c == COD_GERAPENSMOR ||
           c == COD_MONTABASEPERFER;
}

bool EhOperandoArgumento(int t) {
    return t == TK_IDENT || t == TK_CONST_INTEIRO || t == TK_CONST_VALOR || t == TK_CONST_ALFA;
}

// Reads the next token, queues it and counts it.
void LeGravaConta(EstadoFormula &e) {
    LeToken(&e);
    GravaToken(&e);
    ContaDelimitadores(&e);
    AcompanhaAninhamento(&e);
}

// The argument list of a call or subscript: required, optional and repeating codes.
struct ListaArgs {
    const int *codigos = nullptr;
    int obrigatorios = 0, opcionais = 0, repetido = 0;
};

ListaArgs LeListaArgs(const int *args) {
    ListaArgs l;
    l.codigos = args;
    for (int i = 0; args && i < kMaxArgsLista && args[i]; ++i) {
        int a = args[i];
        if (a <= ARG_OPCIONAL)
            ++l.obrigatorios;
        else if (a <= ARG_REPETIDO)
            ++l.opcionais;
        else
            l.repetido = a;
    }
    return l;
}

bool AceitaArgumento(int base, int token, int tipo) {
    bool ident = token == TK_IDENT;
    switch (base) {
        case ARG_INTEIRO_CONST: return token == TK_CONST_INTEIRO;
        case ARG_INTEIRO:
            return token == TK_CONST_INTEIRO ||
                   (ident && (tipo == SIMB_VAR_INTEIRO || tipo == SIMB_VET_INTEIRO ||
                              tipo == SIMB_FUNCAO_INTEIRO));
        case ARG_VALOR_CONST: return token == TK_CONST_INTEIRO || token == TK_CONST_VALOR;
        case ARG_VALOR:
            return !(token == TK_CONST_ALFA ||
                     (ident && (tipo == SIMB_VAR_ALFA || tipo == SIMB_VET_ALFA ||
                                tipo == SIMB_FUNCAO_ALFA)));
        case ARG_ALFA_CONST:
            return token == TK_CONST_INTEIRO || token == TK_CONST_VALOR || token == TK_CONST_ALFA;
        default: return true;
    }
}

// Checks the argument at position p (from 0) against its code in the list.
void ChecaArgumento(EstadoFormula &e, const ListaArgs &l, int p, bool funcao, const char *nome,
                    int tipo) {
    int codigo;
    if (p < l.obrigatorios + l.opcionais)
        codigo = l.codigos[p];
    else if (l.repetido)
        codigo = l.repetido;
    else {
        GeraMsgErro(&e, ERRO_QTD_ARGUMENTOS, nome);
        return;
    }
    int base = BaseArgumento(codigo);
    if (AceitaArgumento(base, e.token, tipo)) return;
    if (!funcao && (base == ARG_INTEIRO_CONST || base == ARG_INTEIRO) && p < l.obrigatorios)
        GeraMsgErro(&e, ERRO_INDICE, nome);
    else
        GeraMsgErro(&e, ERRO_ARGUMENTO, nome, p + 1);
}

void AbreChamadaFuncao(EstadoFormula &e, int codigo) {
    if (!e.chamou_geradora && Geradora(codigo))
        e.chamou_geradora = 1;
    else if (e.chamou_geradora && codigo == COD_CANCELA)
        GeraMsgErro(&e, ERRO_CANCELA, "");
    if (++e.nivel_chamada > kMaxNivelChamada) GeraMsgErro(&e, ERRO_NIVEL_CHAMADAS, "");
    if (codigo == COD_PORULTIMO) e.chamou_porultimo = 1;
}

// The token after a call or a subscript stands where a token after an operand stands. One
// the operand's row (in primeira..ultima) does not expect, that a row of busca_ini..ultima
// begins with all the same, is error 3: a row search alone would read "X = ABSOLUTO(1) 2;"
// as an operand after an operand, which no run can read. Returns 0 after reporting it; a
// token no row begins with is left to the checks that follow, as before.
int SegueOperando(EstadoFormula &e, const LinhaGramatica *tab, int primeira, int busca_ini,
                  int ultima) {
    int operando = -1;
    for (int r = primeira; r <= ultima && operando < 0; ++r)
        if (tab[r].cabeca == CLASSE_OPERANDO) operando = r;
    if (operando < 0 || SegueNaLinha(tab[operando], e.token) || e.token == TK_PONTO_VIRG ||
        LinhaDoToken(busca_ini, ultima, tab, e.token) < 0)
        return 1;
    GeraMsgErro(&e, ERRO_SIMBOLO_INESPERADO, e.texto_token);
    return 0;
}

// The sub-parse of one call or subscript: its tokens up to the end of the sub-grammar.
int LeArgumentos(EstadoFormula &e, const LinhaGramatica *tab, int linhas, const ListaArgs &l,
                 bool funcao, const char *nome) {
    int qtd = 0;
    while (!e.fim_subexpr) {
        LeToken(&e);
        GravaToken(&e);
        if (e.token == TK_FIM) break;
        ContaDelimitadores(&e);
        AcompanhaAninhamento(&e);
        if (funcao && qtd > kMaxArgsChamada) GeraMsgErro(&e, ERRO_PARAMETROS, nome);
        if (!TokenEsperado(&e, e.token)) {
            GeraMsgErro(&e, ERRO_SIMBOLO_INESPERADO, e.texto_token);
            break;
        }
        if (EhOperandoArgumento(e.token)) {
            int tipo = e.token == TK_IDENT ? TipoSimb(&e, e.ult_ident) : SIMB_LIVRE;
            ChecaArgumento(e, l, qtd++, funcao, nome, tipo);
            bool aninhada = e.token == TK_IDENT && (EhFuncao(tipo) || EhVetor(tipo));
            if (aninhada && e.nivel_verificacao < kMaxVerificacoes) {
                VerificaChamada(&e, EhFuncao(tipo) ? kGramaticaChamada : kGramaticaIndice,
                                EhFuncao(tipo) ? kLinhasChamada : kLinhasIndice);
                e.fim_subexpr = 0;
                // The token after it is met here: past 20 arguments, error 25 as any other.
                if (funcao && qtd > kMaxArgsChamada) GeraMsgErro(&e, ERRO_PARAMETROS, nome);
                if (!SegueOperando(e, tab, 0, 0, linhas - 1)) break;
                AvancaGramatica(&e, 0, linhas - 1, tab);
                continue;
            }
        }
        AvancaGramatica(&e, 1, linhas - 1, tab);
    }
    return qtd;
}

// What the driver keeps for one compile.
struct Comando {
    int inicio = 1;                // the next token starts a statement
    int tipo = 0;                  // kind: its start token or class
    int primeira = 0, ultima = 0;  // its rows of the statement grammar
    int linha = 0;                 // current grammar row
    int inicializador = 0;         // inside a declaration initialiser or an ALFA assignment
    int alfa = 0;                  // an ALFA declaration or an ALFA target
};

// Open SE and PARA statements, innermost last; an SE carries whether its SENAO may come.
struct Bloco {
    char tipo;  // 'S' or 'P'
    char antes_senao;
};

struct Aninhamento {
    std::vector<Bloco> blocos;
    int qtd_se = 0, qtd_para = 0;
};

bool FaixaDoComando(int tipo, int *primeira, int *ultima) {
    switch (tipo) {
        case TK_IDENT: *primeira = 0, *ultima = 8; return true;
        case TK_SE: *primeira = 9, *ultima = 17; return true;
        case TK_SENAO: *primeira = 18, *ultima = 19; return true;
        case TK_FIMSE: *primeira = 20, *ultima = 21; return true;
        case TK_PARA: *primeira = 22, *ultima = 26; return true;
        case TK_FIMPARA: *primeira = 27, *ultima = 28; return true;
        case kDeclaracao: *primeira = 29, *ultima = 37; return true;
        default: *primeira = *ultima = 0; return false;
    }
}

void InstalaFimComando(EstadoFormula &e, Comando &c) {
    c.linha = kLinhaFimComando;
    InstalaLinha(&e, kGramaticaComando[kLinhaFimComando]);
}

// A statement whose first token (expected) is current.
void IniciaComando(EstadoFormula &e, Comando &c) {
    c.inicio = 0;
    c.inicializador = 0;
    c.alfa = e.token == TK_ALFA;
    bool declaracao = e.token == TK_INTEIRO || e.token == TK_VALOR || e.token == TK_ALFA;
    c.tipo = declaracao ? kDeclaracao : e.token;
    FaixaDoComando(c.tipo, &c.primeira, &c.ultima);
    if (e.token == TK_IDENT) {
        int cod = e.ult_ident;
        int tipo = TipoSimb(&e, cod);
        if (EhFuncao(tipo)) {
            VerificaChamada(&e, kGramaticaChamada, kLinhasChamada);
            InstalaFimComando(e, c);
            if (e.token != TK_PONTO_VIRG) GeraMsgErro(&e, ERRO_SIMBOLO_INESPERADO, e.texto_token);
            return;
        }
        if (cod < kPrimeiroDeclarado && !Gravavel(cod))
            GeraMsgErro(&e, ERRO_ATRIBUICAO, NomeSimb(&e, cod));
        if (EhVetor(tipo)) {
            VerificaChamada(&e, kGramaticaIndice, kLinhasIndice);
        } else if (tipo == SIMB_VAR_ALFA) {
            c.alfa = c.inicializador = 1;
            InstalaLinha(&e, kGramaticaAlfa[0]);
            c.linha = 1;
            return;
        }
    }
    c.linha = c.primeira;
    AvancaGramatica(&e, c.primeira, c.ultima, kGramaticaComando);
    c.linha = c.primeira + 1;
}

// In a declaration, a "," or ";" that ends an initialiser.
void FechaInicializador(EstadoFormula &e, Comando &c) {
    c.linha = c.alfa ? 0 : c.linha - 2;
    c.inicializador = 0;
}

void ProcuraLinha(EstadoFormula &e, const Comando &c) {
    if (c.alfa && c.inicializador)
        AvancaGramatica(&e, c.linha, kLinhasAlfa - 1, kGramaticaAlfa);
    else
        AvancaGramatica(&e, c.linha, c.ultima, kGramaticaComando);
}

// An expected token inside a statement.
void ContinuaComando(EstadoFormula &e, Comando &c) {
    bool declaracao = c.tipo == kDeclaracao;
    if (declaracao && e.token == TK_ATRIB) {
        c.linha = c.alfa ? 1 : c.linha + 2;
        c.inicializador = 1;
    } else if (declaracao && c.inicializador &&
               (e.token == TK_VIRGULA || e.token == TK_PONTO_VIRG)) {
        FechaInicializador(e, c);
    }
    if (e.token == TK_IDENT) {
        int cod = e.ult_ident;
        int tipo = TipoSimb(&e, cod);
        if (e.qtd_para > 0 && e.qtd_de == 0 && e.qtd_ate == 0) {
            if (cod < kPrimeiroDeclarado)
                GeraMsgErro(&e, ERRO_ATRIBUICAO, NomeSimb(&e, cod));
            else if (tipo != SIMB_VAR_INTEIRO)
                GeraMsgErro(&e, ERRO_CONTROLE_PARA, NomeSimb(&e, cod));
        }
        if (EhFuncao(tipo) || EhVetor(tipo)) {
            if (EhFuncao(tipo))
                VerificaChamada(&e, kGramaticaChamada, kLinhasChamada);
            else
                VerificaChamada(&e, kGramaticaIndice, kLinhasIndice);
            bool alfa = c.alfa && c.inicializador;
            if (!(alfa ? SegueOperando(e, kGramaticaAlfa, 0, c.linha, kLinhasAlfa - 1)
                       : SegueOperando(e, kGramaticaComando, c.primeira, c.linha, c.ultima)))
                return;
            if (declaracao && c.inicializador &&
                (e.token == TK_VIRGULA || e.token == TK_PONTO_VIRG)) {
                FechaInicializador(e, c);
                if (c.alfa && e.token == TK_VIRGULA)
                    GeraMsgErro(&e, ERRO_SIMBOLO_INESPERADO, e.texto_token);
            }
        }
    }
    ProcuraLinha(e, c);
}

// The end of a statement: balances and the PARA header checked, counters zeroed.
void FechaComando(EstadoFormula &e, Comando &c) {
    c.inicio = 1;
    if (e.saldo_par > 0)
        GeraMsgErro(&e, ERRO_FECHA_PAR, "");
    else if (e.saldo_par < 0)
        GeraMsgErro(&e, ERRO_ABRE_PAR, "");
    if (e.saldo_col > 0)
        GeraMsgErro(&e, ERRO_FECHA_COL, "");
    else if (e.saldo_col < 0)
        GeraMsgErro(&e, ERRO_ABRE_COL, "");
    if (e.qtd_para != 0 && !(e.qtd_para == 1 && e.qtd_de == 1 && e.qtd_ate == 1))
        GeraMsgErro(&e, ERRO_ESTRUTURA_PARA, "");
    e.saldo_par = e.saldo_col = e.nivel_chamada = e.qtd_para = e.qtd_de = e.qtd_ate = 0;
}

// SE, SENAO, FIMSE, PARA and FIMPARA open and close blocks, expected or not. A closing word
// must close the innermost open block, and the blocks open at once stay within the
// interpreter's frames.
void AtualizaBlocos(EstadoFormula &e, Aninhamento &a) {
    bool topo_se = !a.blocos.empty() && a.blocos.back().tipo == 'S';
    bool topo_para = !a.blocos.empty() && a.blocos.back().tipo == 'P';
    switch (e.token) {
        case TK_SE:
            if (a.qtd_se == kMaxNivelSe) GeraMsgErro(&e, ERRO_NIVEL_SE, "");
            a.blocos.push_back({'S', 1});
            ++a.qtd_se;
            break;
        case TK_SENAO:
            if (!topo_se || !a.blocos.back().antes_senao)
                GeraMsgErro(&e, ERRO_SENAO_INESPERADO, "");
            else
                a.blocos.back().antes_senao = 0;
            break;
        case TK_FIMSE:
            if (!topo_se) {
                GeraMsgErro(&e, ERRO_FIMSE_INESPERADO, "");
            } else {
                a.blocos.pop_back();
                --a.qtd_se;
            }
            break;
        case TK_PARA:
            if (a.qtd_para == kMaxNivelPara) GeraMsgErro(&e, ERRO_NIVEL_PARA, "");
            a.blocos.push_back({'P', 0});
            ++a.qtd_para;
            break;
        case TK_FIMPARA:
            if (!topo_para) {
                GeraMsgErro(&e, ERRO_ESTRUTURA_PARA, "");
            } else {
                a.blocos.pop_back();
                --a.qtd_para;
            }
            break;
        default: break;
    }
}

bool EsperaInicioComando(const EstadoFormula &e) {
    static const int kInicio[] = {TK_SE,      TK_SENAO, TK_FIMSE, TK_PARA, TK_FIMPARA,
                                  TK_INTEIRO, TK_VALOR, TK_ALFA,  TK_IDENT};
    for (int t : kInicio)
        if (!TokenEsperado(&e, t)) return false;
    return true;
}

}  // namespace

void VerificaChamada(EstadoFormula *estado, const LinhaGramatica *tabela, int linhas) {
    EstadoFormula &e = *estado;
    int codigo = e.ult_ident;
    bool funcao = EhFuncao(TipoSimb(&e, codigo));
    const char *nome = NomeSimb(&e, codigo);
    e.fim_subexpr = 0;
    InstalaLinha(&e, tabela[0]);
    const int *args = ArgsSimb(&e, codigo);
    ListaArgs l = LeListaArgs(args);
    if (funcao) AbreChamadaFuncao(e, codigo);
    ++e.nivel_verificacao;
    int qtd = LeArgumentos(e, tabela, linhas, l, funcao, nome);
    --e.nivel_verificacao;
    bool vazia = !args || !args[0];
    if (qtd < l.obrigatorios || (!l.repetido && qtd > l.obrigatorios + l.opcionais) ||
        (vazia && qtd > 0))
        GeraMsgErro(&e, ERRO_QTD_ARGUMENTOS, nome);
    if (funcao) --e.nivel_chamada;
    LeGravaConta(e);
}

const char *CompilaFormula(EstadoFormula *estado) {
    EstadoFormula &e = *estado;
    e.saldo_par = e.saldo_col = e.nivel_chamada = e.qtd_para = e.qtd_de = e.qtd_ate = 0;
    e.chamou_geradora = e.chamou_porultimo = 0;
    Comando c;
    Aninhamento a;
    static const int kInicio[] = {CLASSE_INICIO_COMANDO};
    SetaTokensEsperados(&e, kInicio, 1);
    for (;;) {
        LeToken(&e);
        GravaToken(&e);
        if (e.token == TK_FIM) break;
        ContaDelimitadores(&e);
        AcompanhaAninhamento(&e);
        if (!TokenEsperado(&e, e.token)) {
            GeraMsgErro(&e, ERRO_SIMBOLO_INESPERADO, e.texto_token);
            if (e.token == TK_PONTO_VIRG) InstalaFimComando(e, c);
        } else if (c.inicio) {
            IniciaComando(e, c);
        } else {
            ContinuaComando(e, c);
        }
        if (e.token == TK_PONTO_VIRG) FechaComando(e, c);
        AtualizaBlocos(e, a);
        if (e.token == TK_FIM) break;
    }
    if (a.qtd_se > 0) GeraMsgErro(&e, ERRO_FIMSE_ESPERADO, "");
    if (a.qtd_para > 0) GeraMsgErro(&e, ERRO_ESTRUTURA_PARA, "");
    if (!EsperaInicioComando(e)) GeraMsgErro(&e, ERRO_FIMSE_INESPERADO, "");
    e.resultado = e.tem_erro ? e.msg_erros : std::string(kFormulaOk);
    return e.resultado.c_str();
}
