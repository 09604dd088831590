// The built-in dispatch: every function of the catalogue is either built or listed as not
// built; a function not built returns its evaluator's default and pops its frame; the shared
// conventions of dates and ALFA results.
#include "apoio_interpretador.h"

#include "builtins/avaliadores.h"
#include "formula/simbolos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An argument written for a position of kind codigo.
std::string Argumento(int codigo) {
    switch ((codigo - 1) % 6 + 1) {
        case 1:
        case 2: return "1";
        case 3:
        case 4: return "1.5";
        default: return "\"S\"";
    }
}

int TipoFormulaDe(int uso) {
    return uso == USO_ALTSAL ? 2 : uso == USO_OCORR ? 4 : 1;
}

TEST(Avaliadores, ThePendingTableListsFunctionsOnly) {
    int pendentes = 0;
    for (int c = -5; c < kTamTabelaSimbolos; ++c) {
        if (!FuncaoPendente(c)) continue;
        ++pendentes;
        ASSERT_TRUE(c >= 0 && c < kQtdSimbolosSistema && EhFuncao(SimboloSistema(c).tipo)) << c;
    }
    EXPECT_EQ(pendentes, QtdFuncoesPendentes());  // each code once
    // CANCELA and PORULTIMO are the interpreter's: as calls they compute nothing.
    EXPECT_FALSE(FuncaoPendente(COD_CANCELA));
    EXPECT_FALSE(FuncaoPendente(COD_PORULTIMO));
}

TEST(Avaliadores, AFunctionNotBuiltReturnsItsDefaultAndPopsItsFrame) {
    for (int c = 0; c < kQtdSimbolosSistema; ++c) {
        const Simbolo &s = SimboloSistema(c);
        if (!EhFuncao(s.tipo) || !FuncaoPendente(c)) continue;
        std::string chamada = std::string(s.nome) + "(";
        for (int i = 0; i < kMaxArgsLista && s.args[i] && s.args[i] <= ARG_OPCIONAL; ++i)
            chamada += (i ? ", " : "") + Argumento(s.args[i]);
        chamada += ")";
        std::string fonte = s.tipo == SIMB_FUNCAO_INTEIRO ? "INTEIRO R = 5; R = " + chamada + ";"
                            : s.tipo == SIMB_FUNCAO_VALOR ? "VALOR R = 5; R = " + chamada + ";"
                                                          : "ALFA R = \"x\"; R = " + chamada + ";";
        FormulaTeste f(TipoFormulaDe(s.uso));
        ASSERT_EQ(1, f.Roda(fonte)) << fonte;
        EXPECT_EQ(-1, f.estado()->interp.nivel_args) << fonte;
        if (s.tipo == SIMB_FUNCAO_INTEIRO)
            EXPECT_EQ(0, f.Inteiro("R")) << fonte;
        else if (s.tipo == SIMB_FUNCAO_VALOR)
            EXPECT_EQ(0.0, f.Valor("R")) << fonte;
        else
            EXPECT_EQ("", f.Alfa("R")) << fonte;
    }
}

TEST(Avaliadores, PorUltimoInTheSecondPassReachesTheIntegerEvaluatorAndDoesNothing) {
    FormulaTeste f;
    f.ctx()->emPorUltimo = 1;
    ASSERT_EQ(1, f.Roda("INTEIRO R = 3; PORULTIMO(); R = R + 1;"));
    EXPECT_EQ(4, f.Inteiro("R"));
    EXPECT_EQ(0, f.ctx()->qtdPorUltimo);
    EXPECT_EQ(-1, f.estado()->interp.nivel_args);
}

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
