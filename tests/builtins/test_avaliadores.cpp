// The built-in dispatch by table: every entry is a function keyword of its evaluator's result
// type, registered once; a keyword without an entry returns its type's default and pops its
// frame; the shared conventions of dates and ALFA results.
#include "apoio_interpretador.h"

#include "builtins/convencoes.h"
#include "builtins/familias.h"
#include "formula/interpretador/interpretador.h"
#include "formula/simbolos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// An argument written for a position of kind codigo.
std::string Argumento(int codigo) {
    // Kinds above 6 fold back onto 1 to 6, so 8 is written like 2 and 9 like 3. The result is
    // formula source text, which is why the string case carries its own quotes.
    switch ((codigo - 1) % 6 + 1) {
        case 1:
        case 2: return "1";
        case 3:
        case 4: return "1.5";
        default: return "\"S\"";
    }
}

// Chooses the formula type handed to FormulaTeste, so that a keyword marked for one particular use
// is run in a formula of the matching type.
int TipoFormulaDe(int uso) {
    return uso == USO_ALTSAL ? 2 : uso == USO_OCORR ? 4 : 1;
}

TEST(Avaliadores, EveryEntryIsAFunctionKeywordOfItsEvaluatorsTypeRegisteredOnce) {
    std::set<int> codigos;
    size_t qtd = 0;
    const TabelaFuncoes *familias = FamiliasFuncoes(&qtd);
    // Fatal, because an empty table would let the loops below pass without checking anything.
    ASSERT_GT(qtd, 0u);
    for (size_t f = 0; f < qtd; ++f) {
        ASSERT_GT(familias[f].qtd, 0u) << "family " << f;
        for (size_t i = 0; i < familias[f].qtd; ++i) {
            const EntradaFuncao &e = familias[f].entradas[i];
            // Must stop the test before the code is used as an index by SimboloSistema in the
            // following checks.
            ASSERT_TRUE(e.codigo >= 0 && e.codigo < kQtdSimbolosSistema) << e.codigo;
            const Avaliador &a = e.avaliador;
            // Counts the pointers that are set. Exactly one must be, since the type expected below
            // is derived from whichever is not null.
            int ponteiros = (a.inteiro != nullptr) + (a.valor != nullptr) + (a.alfa != nullptr);
            EXPECT_EQ(1, ponteiros) << SimboloSistema(e.codigo).nome;
            int tipo = a.inteiro ? SIMB_FUNCAO_INTEIRO
                       : a.valor ? SIMB_FUNCAO_VALOR
                                 : SIMB_FUNCAO_ALFA;
            EXPECT_EQ(tipo, SimboloSistema(e.codigo).tipo) << SimboloSistema(e.codigo).nome;
            // The set outlives both loops, so insert reports a duplicate even when the two entries
            // sit in different families.
            EXPECT_TRUE(codigos.insert(e.codigo).second) << SimboloSistema(e.codigo).nome;
            EXPECT_FALSE(BuscaAvaliador(e.codigo).Vazio()) << SimboloSistema(e.codigo).nome;
        }
    }
    // CANCELA and PORULTIMO are the interpreter's statements: as calls they compute nothing.
    EXPECT_TRUE(BuscaAvaliador(COD_CANCELA).Vazio());
    EXPECT_TRUE(BuscaAvaliador(COD_PORULTIMO).Vazio());
    // The codes just outside either end of the symbol table must yield an empty evaluator.
    EXPECT_TRUE(BuscaAvaliador(-1).Vazio());
    EXPECT_TRUE(BuscaAvaliador(kQtdSimbolosSistema).Vazio());
}

// The converse of the previous test: it walks the symbols instead of the entries, so an entry
// attached to a non-function keyword is caught here.
TEST(Avaliadores, OnlyFunctionKeywordsHaveAnEntry) {
    for (int c = 0; c < kQtdSimbolosSistema; ++c)
        EXPECT_TRUE(EhFuncao(SimboloSistema(c).tipo) || BuscaAvaliador(c).Vazio()) << c;
}

TEST(Avaliadores, AKeywordWithoutAnEntryReturnsItsDefaultAndPopsItsFrame) {
    // Counts the keywords actually exercised; the check after the loop fails if none was, as the
    // test would then prove nothing.
    int sem_entrada = 0;
    for (int c = 0; c < kQtdSimbolosSistema; ++c) {
        const Simbolo &s = SimboloSistema(c);
        if (!EhFuncao(s.tipo) || !BuscaAvaliador(c).Vazio()) continue;
        ++sem_entrada;
        std::string chamada = std::string(s.nome) + "(";
        // Stops at the first zero or optional kind, so the call carries just its required
        // arguments.
        for (int i = 0; i < kMaxArgsLista && s.args[i] && s.args[i] <= ARG_OPCIONAL; ++i)
            chamada += (i ? ", " : "") + Argumento(s.args[i]);
        chamada += ")";
        // R starts as 5 or "x", never as the default, so a result of 0 or empty text proves that
        // the call's value was assigned.
        std::string fonte = s.tipo == SIMB_FUNCAO_INTEIRO ? "INTEIRO R = 5; R = " + chamada + ";"
                            : s.tipo == SIMB_FUNCAO_VALOR ? "VALOR R = 5; R = " + chamada + ";"
                                                          : "ALFA R = \"x\"; R = " + chamada + ";";
        FormulaTeste f(TipoFormulaDe(s.uso));
        // Fatal, since reading R after a failed run would only add misleading failures.
        ASSERT_EQ(1, f.Roda(fonte)) << fonte;
        EXPECT_EQ(-1, f.estado()->interp->nivel_args) << fonte;
        if (s.tipo == SIMB_FUNCAO_INTEIRO)
            EXPECT_EQ(0, f.Inteiro("R")) << fonte;
        else if (s.tipo == SIMB_FUNCAO_VALOR)
            EXPECT_EQ(0.0, f.Valor("R")) << fonte;
        else
            EXPECT_EQ("", f.Alfa("R")) << fonte;
    }
    EXPECT_GT(sem_entrada, 0);
}

TEST(Avaliadores, PorUltimoInTheSecondPassReachesTheIntegerEvaluatorAndDoesNothing) {
    FormulaTeste f;
    f.ctx()->emPorUltimo = 1;
    // R going from 3 to 4 shows that execution continues past PORULTIMO, and the zero count below
    // shows that nothing was queued.
    ASSERT_EQ(1, f.Roda("INTEIRO R = 3; PORULTIMO(); R = R + 1;"));
    EXPECT_EQ(4, f.Inteiro("R"));
    EXPECT_EQ(0, f.ctx()->qtdPorUltimo);
    EXPECT_EQ(-1, f.estado()->interp->nivel_args);
}

// Six digits are read as YYYYMM and widened, with the leap year deciding between 29 and 28
// February; eight digits are already a full date and pass unchanged.
TEST(Avaliadores, ACompetenceArgumentWidensToTheFirstOrLastDayOfItsMonth) {
    EXPECT_EQ(20240201, AmpliaDataInicio(202402));
    EXPECT_EQ(20240229, AmpliaDataFim(202402));
    EXPECT_EQ(20230228, AmpliaDataFim(202302));
    EXPECT_EQ(20240315, AmpliaDataInicio(20240315));
    EXPECT_EQ(20240315, AmpliaDataFim(20240315));
}

TEST(Avaliadores, AnAlfaResultThatEndsEmptyIsABlank) {
    FormulaTeste f;
    EXPECT_STREQ(" ", ResultadoAlfa(f.estado(), ""));
    EXPECT_STREQ("abc", ResultadoAlfa(f.estado(), "abc"));
}

// Each field gets a different value, so two keys swapped while copying would show up.
TEST(Avaliadores, TheRunKeysComeFromTheContext) {
    FormulaTeste f;
    ContextoCalculo *c = f.ctx();
    c->entidade = 3;
    std::snprintf(c->cptProc, sizeof c->cptProc, "2024-03-01");
    c->tipoProc = 11;
    c->codProc = 2;
    c->stFun->i_funcionarios = 77;
    ChavesExecucao k = ChavesDe(c);
    EXPECT_EQ(3, k.entidade);
    EXPECT_STREQ("2024-03-01", k.cptProc);
    EXPECT_EQ(11, k.tipoProc);
    EXPECT_EQ(2, k.codProc);
    EXPECT_EQ(77, k.codFunc);
}

}  // namespace
