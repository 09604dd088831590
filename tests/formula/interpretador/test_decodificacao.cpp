// Decoding stored forms: every form the compiler produces decodes and runs; forms that are
// truncated, reordered, nested beyond the frames or from another keyword numbering are
// refused with a message, and running them fails with it instead of reading past the queues.
#include "apoio_interpretador.h"

#include "apoio_testes.h"
#include "common/estado_processo.h"
#include "formula/interpretador/interpretador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Repete(const std::string &s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

TEST(Decodificacao, EveryFormulaTheCompilerAcceptsDecodes) {
    const char *fontes[] = {
        "INTEIRO I, N; VALOR T; ALFA S = \"a\"; PARA I DE 1 ATE CODEVENTO[1]; SE (N > 1) E (S == "
        "\"a\"); "
        "T += TAXAEVE[CODEVE] * 2; SENAO; N++; FIMSE; FIMPARA; VLRCALC = T + ARREDONDA(VLRREF, 2);",
        "VALOR B = VALORBASE(11); SE (B > SALMINIMO); VLRCALC = B * 0.08; FIMSE;",
        "ALFA S; S = \"Dias: \" + DIASTRAB + \"-\" + NOMPESSOA; EXIBE(S, DIASTRAB, SALCONTR);",
        "INTEIRO D = DATA(ANOPROC, MESPROC, 1); VLRREF = DIFDIA(D, ADDMES(D, 1)); VLRCALC = "
        "SALCONTR / 30 * VLRREF;",
        "MONTABASE(VLRCALC, 11, 12, 0); PORULTIMO(); VLRCALC = PROVENTO - DESCONTO;",
        "SE (CATEGFUN == \"M\"); SE (DIASTRAB < 30); VLRCALC = SALCONTR * DIASTRAB / 30; SENAO; "
        "VLRCALC = SALCONTR; FIMSE; SENAO; VLRCALC = HRSMES * SALCONTR; FIMSE;",
        "INTEIRO I, J; PARA I DE 1 ATE 3; PARA J DE I ATE 3; VLRCALC += ORGANOGRAMA[2] + "
        "CODEVENTO[J]; FIMPARA; FIMPARA;",
        "VALOR X = -(2 + 3) ^ 2 % 7;",
        "VALOR X = 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1;",
        "VALOR V, X; V = 3; X = SEZERO(V[1], 2);",
        "VALOR V, X; X = SEZERO(V[VLRREF], 2, 3[1]); EXIBE(\"a\", V[1], CODEVENTO[1]);",
        "VALOR V, X; X = SEZERO(V], V[2) + SEZERO(ABSOLUTO(1)[2], DIASMES[1][2]);",
    };
    for (const char *fonte : fontes) {
        auto p = DecodificaFormula(CompilaFilas(fonte));
        EXPECT_EQ("", p->erro) << fonte;
        EXPECT_FALSE(p->comandos.empty()) << fonte;
    }
}

TEST(Decodificacao, JumpsSkipUntakenBranchesAndLoopBodiesWhole) {
    auto p =
        DecodificaFormula(CompilaFilas("INTEIRO I; SE (I); I = 1; I = 2; SENAO; I = 3; FIMSE; PARA "
                                       "I DE 1 ATE 0; I = 4; FIMPARA; I = 5;"));
    ASSERT_EQ("", p->erro);
    const auto &c = p->comandos;
    // 0 DECLARA, 1 SE, 2-3 assignments, 4 SENAO, 5 assignment, 6 FIMSE, 7 PARA, 8, 9 FIMPARA, 10.
    ASSERT_EQ(11u, c.size());
    EXPECT_EQ(CMD_SE, c[1].tipo);
    EXPECT_EQ(4, c[1].salto);
    EXPECT_EQ(6, c[4].salto);
    EXPECT_EQ(CMD_PARA, c[7].tipo);
    EXPECT_EQ(10, c[7].salto);
    EXPECT_EQ(7, c[9].salto);
}

TEST(Decodificacao, BracketsAfterAScalarArgumentGiveTheirOperandsTheNextPositions) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("VALOR V, X; V = 3; X = SEZERO(V[1], 2);"));
    EXPECT_EQ(3.0, f.Valor("X"));  // SEZERO(3, 1, 2): the first argument that is not zero
    EXPECT_EQ(-1, f.estado()->interp->nivel_args);
    auto p = DecodificaFormula(CompilaFilas("VALOR V, X; X = SEZERO(V[1], 2);"));
    ASSERT_EQ("", p->erro);
    ASSERT_EQ(1u, p->chamadas.size());
    EXPECT_EQ(3, p->chamadas[0].qtd_operandos);  // V, 1 and 2
    const ArgumentoDecodificado *a = &p->argumentos[p->chamadas[0].primeiro_arg];
    EXPECT_EQ(ARG_DECIMAL_NO, a[0].acao);
    EXPECT_EQ(ARG_DECIMAL_FIXO, a[1].acao);
    EXPECT_EQ(1.0, a[1].num);
    EXPECT_EQ(2.0, a[2].num);
}

TEST(Decodificacao, AMillionTermSumDecodesAndRuns) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("VALOR X = 1" + Repete(" + 1", 1000000) + ";"));
    EXPECT_EQ(1000001.0, f.Valor("X"));
    ASSERT_EQ(
        1, f.Roda("VALOR X = 2" + Repete(" * 1", 200000) + " - 1" + Repete(" - 1", 99999) + ";"));
    EXPECT_EQ(-99998.0, f.Valor("X"));
    ASSERT_EQ(1, f.Roda("ALFA S = \"a\"" + Repete(" + \"b\"", 200000) + ";"));
    EXPECT_EQ("a" + std::string(99, 'b'), f.Alfa("S"));
}

TEST(Decodificacao, NestingAtTheCompilersLimitDecodesAndRuns) {
    FormulaTeste f;
    ASSERT_EQ(1, f.Roda("VALOR X = " + Repete("(", 255) + "2" + Repete(")", 255) + ";"));
    EXPECT_EQ(2.0, f.Valor("X"));
    ASSERT_EQ(1, f.Roda("VALOR X = 2" + Repete(" ^ 1", 255) + ";"));
    EXPECT_EQ(2.0, f.Valor("X"));
    ASSERT_EQ(1, f.Roda("VALOR X = " + Repete("(1 ^ ", 127) + "2" + Repete(")", 127) + ";"));
    EXPECT_EQ(1.0, f.Valor("X"));
    // Each level negates the one inside it: -(1 + x) + 1.
    ASSERT_EQ(1, f.Roda("VALOR X = " + Repete("(-(1 + ", 127) + "1" + Repete(") + 1)", 127) + ";"));
    EXPECT_EQ(-1.0, f.Valor("X"));
}

// The queues of the first n tokens of a compiled form, with the operands those tokens own.
FilasFormula Corta(const FilasFormula &f, size_t n) {
    FilasFormula c = f;
    c.tokens.resize(n);
    size_t ni = 0, nd = 0, na = 0, nv = 0;
    for (int t : c.tokens) {
        ni += t == TK_CONST_INTEIRO;
        nd += t == TK_CONST_VALOR;
        na += t == TK_CONST_ALFA;
        nv += t == TK_IDENT;
    }
    c.inteiros.resize(ni);
    c.decimais.resize(nd);
    c.alfanums.resize(na);
    c.variaveis.resize(nv);
    return c;
}

TEST(Decodificacao, AFormEndingAnywhereIsRefusedWithoutReadingPastItsEnd) {
    const char *fontes[] = {
        "VALOR X; X = ARREDONDA(VLRREF, 2);",
        "VALOR X; X = SEZERO(X[1], 2) + CODEVENTO[DIASMES[2]];",
        "INTEIRO I; PARA I DE 1 ATE CODEVENTO[2]; FIMPARA;",
        "MONTABASE(VLRCALC, 11, 12); SE (1 == 1) E (2 > 1); FIMSE;",
        "ALFA S; S = \"a\" + NOMPESSOA; INTEIRO D = DATA(ANOPROC, MESPROC, 1);",
    };
    for (const char *fonte : fontes) {
        const FilasFormula f = CompilaFilas(fonte);
        for (size_t n = 1; n < f.tokens.size(); ++n) {
            auto p = DecodificaFormula(Corta(f, n));
            // Cut inside a statement it is refused; after a ";", a form of whole statements.
            if (f.tokens[n - 1] != TK_PONTO_VIRG) {
                EXPECT_NE("", p->erro) << fonte << " at " << n;
            }
        }
        EXPECT_EQ("", DecodificaFormula(f)->erro) << fonte;
    }
}

// The queues of "INTEIRO I; PARA I DE 1 ATE 3; VLRCALC += I; FIMPARA;" with one change.
FilasFormula Laco() {
    return CompilaFilas("INTEIRO I; PARA I DE 1 ATE 3; VLRCALC += I; FIMPARA;");
}

struct CasoRecusado {
    const char *nome;
    FilasFormula (*forma)();
};

class FormasRecusadas : public ::testing::TestWithParam<CasoRecusado> {};

TEST_P(FormasRecusadas, AreRefusedAndFailTheRunWithTheirMessage) {
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    FormulaTeste f;
    auto p = DecodificaFormula(GetParam().forma(), "do evento 7");
    EXPECT_NE(std::string::npos, p->erro.find("A fórmula compilada do evento 7 está danificada"))
        << p->erro;
    EXPECT_NE(std::string::npos, p->erro.find("Compilar Fórmulas")) << p->erro;
    EXPECT_TRUE(p->comandos.empty());
    EXPECT_EQ(0, f.RodaFilas(GetParam().forma()));
    EXPECT_EQ(0.0, f.ctx()->vlrCalc[0]);
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ("Advertência", caixas.caixas[0].titulo);
    EXPECT_NE(std::string::npos, std::string(gMsgUltErro).find("danificada"));
}

INSTANTIATE_TEST_SUITE_P(
    Decodificacao, FormasRecusadas,
    ::testing::Values(
        CasoRecusado{"TokensCut",
                     [] {
                         auto f = Laco();
                         f.tokens.resize(9);
                         return f;
                     }},
        CasoRecusado{"IntegerQueueShort",
                     [] {
                         auto f = Laco();
                         f.inteiros.pop_back();
                         return f;
                     }},
        CasoRecusado{"SymbolQueueLong",
                     [] {
                         auto f = Laco();
                         f.variaveis.push_back(423);
                         return f;
                     }},
        CasoRecusado{"TextQueueLong",
                     [] {
                         auto f = Laco();
                         f.alfanums.push_back("x");
                         return f;
                     }},
        CasoRecusado{"CodeOutsideTheTable",
                     [] {
                         auto f = Laco();
                         f.variaveis[2] = 2048;
                         return f;
                     }},
        CasoRecusado{"NegativeCode",
                     [] {
                         auto f = Laco();
                         f.variaveis[2] = -1;
                         return f;
                     }},
        CasoRecusado{"UndeclaredVariable",
                     [] {
                         auto f = Laco();
                         f.variaveis[3] = 500;
                         return f;
                     }},
        // The compiler refuses the next three; stored forms may still hold them.
        CasoRecusado{"FimParaBeforePara",
                     [] {
                         auto f = CompilaFilas("INTEIRO I; PARA I DE 1 ATE 2; FIMPARA;");
                         std::vector<int> t = {TK_FIMPARA, TK_PONTO_VIRG};
                         t.insert(t.end(), f.tokens.begin(), f.tokens.end() - 2);
                         f.tokens = t;
                         return f;
                     }},
        CasoRecusado{"CrossNesting",
                     [] {
                         auto f = CompilaFilas(
                             "INTEIRO I; PARA I DE 1 ATE 1000; SE (1 == 1); FIMSE; FIMPARA;");
                         std::swap(f.tokens[f.tokens.size() - 4], f.tokens[f.tokens.size() - 2]);
                         return f;
                     }},
        CasoRecusado{"SeWithoutFimSe",
                     [] {
                         auto f = CompilaFilas("SE (1 == 1); FIMSE;");
                         f.tokens.resize(f.tokens.size() - 2);
                         return f;
                     }},
        CasoRecusado{"TokensSwapped",
                     [] {
                         auto f = Laco();
                         std::swap(f.tokens[3], f.tokens[5]);
                         return f;
                     }},
        CasoRecusado{"StatementWithoutSemicolon",
                     [] {
                         auto f = Laco();
                         f.tokens.back() = TK_VIRGULA;
                         return f;
                     }},
        CasoRecusado{"FunctionCodeWhereAVariableStood",  // another keyword numbering
                     [] {
                         auto f = Laco();
                         f.variaveis[2] = 2;
                         return f;
                     }},
        CasoRecusado{"TooManyNestedLoops",
                     [] {
                         auto f = CompilaFilas("INTEIRO I;" + Repete(" PARA I DE 1 ATE 1;", 20) +
                                               Repete(" FIMPARA;", 20));
                         // One more loop around the twenty.
                         const int para[] = {TK_PARA,          TK_IDENT, TK_DE,
                                             TK_CONST_INTEIRO, TK_ATE,   TK_CONST_INTEIRO,
                                             TK_PONTO_VIRG};
                         f.tokens.insert(f.tokens.begin() + 3, std::begin(para), std::end(para));
                         f.tokens.push_back(TK_FIMPARA);
                         f.tokens.push_back(TK_PONTO_VIRG);
                         f.variaveis.push_back(423);
                         f.inteiros.push_back(1);
                         f.inteiros.push_back(1);
                         return f;
                     }},
        CasoRecusado{"TooManyNestedIfs",
                     [] {
                         auto f =
                             CompilaFilas(Repete("SE (1 == 1); ", 255) + Repete("FIMSE; ", 255));
                         // One more SE around the 255: SE (1 == 1) ; ... FIMSE ;
                         const int se[] = {TK_SE,        TK_ABRE_PAR,      TK_CONST_INTEIRO,
                                           TK_IGUAL,     TK_CONST_INTEIRO, TK_FECHA_PAR,
                                           TK_PONTO_VIRG};
                         f.tokens.insert(f.tokens.begin(), std::begin(se), std::end(se));
                         f.tokens.push_back(TK_FIMSE);
                         f.tokens.push_back(TK_PONTO_VIRG);
                         f.inteiros.push_back(1);
                         f.inteiros.push_back(1);
                         return f;
                     }},
        CasoRecusado{"AnExpressionTooDeepToEvaluate",  // the compiler refuses it
                     [] {
                         auto f = CompilaFilas("VALOR X = (1);");
                         f.tokens = {TK_VALOR, TK_IDENT, TK_ATRIB};
                         f.tokens.insert(f.tokens.end(), 300, TK_ABRE_PAR);
                         f.tokens.push_back(TK_CONST_INTEIRO);
                         f.tokens.insert(f.tokens.end(), 300, TK_FECHA_PAR);
                         f.tokens.push_back(TK_PONTO_VIRG);
                         return f;
                     }},
        CasoRecusado{"SubscriptsNestedTooDeep",
                     [] {
                         // INTEIRO X = CODEVENTO[CODEVENTO[ ... 1 ... ]];
                         FilasFormula f;
                         f.tokens = {TK_INTEIRO, TK_IDENT, TK_ATRIB};
                         f.variaveis = {423};
                         for (int i = 0; i < 300; ++i) {
                             f.tokens.insert(f.tokens.end(), {TK_IDENT, TK_ABRE_COL});
                             f.variaveis.push_back(191);
                         }
                         f.tokens.push_back(TK_CONST_INTEIRO);
                         f.inteiros = {1};
                         f.tokens.insert(f.tokens.end(), 300, TK_FECHA_COL);
                         f.tokens.push_back(TK_PONTO_VIRG);
                         return f;
                     }},
        CasoRecusado{"AlfaTooLong",
                     [] {
                         auto f = CompilaFilas("ALFA S = \"x\";");
                         f.alfanums[0] = std::string(101, 'a');
                         return f;
                     }}),
    [](const ::testing::TestParamInfo<CasoRecusado> &i) { return std::string(i.param.nome); });

TEST(Decodificacao, ADeclaredCodeBelow423GivesTheRecompileMessage) {
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    FilasFormula f = CompilaFilas("INTEIRO I; I = 1;");
    f.variaveis[0] = 400;
    FormulaTeste t;
    EXPECT_EQ(0, t.RodaFilas(f));
    EXPECT_EQ(std::string(kMsgRecompilar), t.programa().erro);
    EXPECT_STREQ(
        "Acesse o menu Utilitários >> Fórmulas >> Compilar Fórmulas e execute a rotina de "
        "compilação dos eventos!",
        gMsgUltErro);
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ("Advertência", caixas.caixas[0].titulo);
    // Silent runs prefix the text, and the box is shown all the same.
    gSilencioso = 1;
    EXPECT_EQ(0, t.RodaDeNovo());
    EXPECT_EQ(0, std::string(gMsgUltErro).find("ERRO: Acesse o menu"));
    EXPECT_EQ(2u, caixas.caixas.size());
    ReiniciaEstadoProcesso();
}

TEST(Decodificacao, AStoredTextQueueWithItsClosingMarkDecodes) {
    FilasFormula f = CompilaFilas("ALFA S = \"ab\";");
    std::string textos = EscreveFilaTexto(f, FILA_ALFANUMS);
    FilasFormula lida;
    CarregaFilas(&lida, EscreveFilaTexto(f, FILA_TOKENS).c_str(), "", "", textos.c_str(),
                 EscreveFilaTexto(f, FILA_VARIAVEIS).c_str());
    FormulaTeste t;
    ASSERT_EQ(1, t.RodaFilas(lida)) << t.programa().erro;
}

}  // namespace

namespace {

// Damaged forms drawn at random from compiled ones: each either decodes and runs within its
// queues and frames, or is refused. Loops are left out so that a damaged form cannot run
// forever by resetting its own control variable.
TEST(Decodificacao, RandomlyDamagedFormsDecodeAndRunOrAreRefused) {
    const char *fontes[] = {
        "VALOR B = SALCONTR * 0.1, T; ALFA S = \"x\"; SE (B > 100) E (S == \"x\"); T = B / 3 ^ 2; "
        "SENAO; T = -B % 7; FIMSE; VLRCALC = T;",
        "INTEIRO D = DATA(ANOPROC, MESPROC, 1); ALFA N; N = NOMPESSOA + \"-\" + D; VLRREF = "
        "DIASMES[2] + CODEVENTO[1];",
        "VALOR X = ARREDONDA(SALCONTR, 2); EXIBE(\"a\", X, CODEVE); SE (CATEGFUN == \"M\"); "
        "CANCELA(); FIMSE; PORULTIMO();",
    };
    const int operadores[] = {TK_SE,
                              TK_SENAO,
                              TK_FIMSE,
                              TK_E,
                              TK_OU,
                              TK_ABRE_PAR,
                              TK_FECHA_PAR,
                              TK_MAIS,
                              TK_MENOS,
                              TK_MULT,
                              TK_DIV,
                              TK_IGUAL,
                              TK_ABRE_COL,
                              TK_FECHA_COL,
                              TK_ATRIB,
                              TK_PONTO_VIRG,
                              TK_VIRGULA,
                              TK_POT,
                              TK_IDENT,
                              TK_CONST_INTEIRO,
                              TK_CONST_VALOR,
                              TK_CONST_ALFA,
                              TK_INCR,
                              TK_INTEIRO,
                              TK_ALFA,
                              0,
                              999};
    unsigned semente = 7;
    auto aleatorio = [&semente](unsigned n) {
        semente = semente * 1103515245u + 12345u;
        return (semente >> 8) % n;
    };
    int decodificadas = 0;
    for (const char *fonte : fontes) {
        const FilasFormula original = CompilaFilas(fonte);
        for (int k = 0; k < 1500; ++k) {
            FilasFormula f = original;
            for (int m = 1 + static_cast<int>(aleatorio(3)); m > 0; --m) {
                switch (aleatorio(6)) {
                    case 0:
                        f.tokens[aleatorio(static_cast<unsigned>(f.tokens.size()))] =
                            operadores[aleatorio(std::size(operadores))];
                        break;
                    case 1:
                        f.tokens.erase(f.tokens.begin() +
                                       aleatorio(static_cast<unsigned>(f.tokens.size())));
                        break;
                    case 2:
                        if (!f.variaveis.empty())
                            f.variaveis[aleatorio(static_cast<unsigned>(f.variaveis.size()))] =
                                static_cast<int>(aleatorio(2100)) - 20;
                        break;
                    case 3:
                        if (!f.inteiros.empty())
                            f.inteiros[aleatorio(static_cast<unsigned>(f.inteiros.size()))] =
                                static_cast<int>(aleatorio(40)) - 5;
                        break;
                    case 4:
                        f.tokens.resize(aleatorio(static_cast<unsigned>(f.tokens.size()) + 1));
                        break;
                    default:
                        std::swap(f.tokens[aleatorio(static_cast<unsigned>(f.tokens.size()))],
                                  f.tokens[aleatorio(static_cast<unsigned>(f.tokens.size()))]);
                        break;
                }
                if (f.tokens.empty()) f.tokens.push_back(TK_PONTO_VIRG);
            }
            auto p = DecodificaFormula(f);
            bool laco = false;
            for (const ComandoDecodificado &c : p->comandos) laco = laco || c.tipo == CMD_PARA;
            if (!p->erro.empty() || laco) continue;
            ++decodificadas;
            FormulaTeste t;
            t.RodaFilas(f);
            EXPECT_EQ(-1, t.estado()->interp->nivel_args);
            EXPECT_GE(t.estado()->interp->nivel_se, 0);
            EXPECT_LE(t.estado()->interp->nivel_se, kMaxNivelSe);
        }
    }
    EXPECT_GT(decodificadas, 0);
}

}  // namespace
