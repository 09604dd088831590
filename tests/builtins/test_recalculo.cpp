// RECALC's refusals: the calls that answer 0.0 without building a nested context (the run's own
// process type and competence, a nested or virtual calling run, a competence that is no date,
// the process types 41 and 42), told from the calls that go on by what going on leaves behind
// in a context without a session: a failure, reported.
// The nested runs themselves are tested through Calculo (tests/interface/test_recalculo.cpp).
#include "apoio_interpretador.h"
#include "apoio_testes.h"

#include "common/estado_processo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A monthly run of March 2024 for employee 1, with no session open.
class RecalcRecusas : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        ContextoCalculo *c = t.ctx();
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        c->entidade = 1;
        t.Competencia(20240301);
        c->stFun->i_funcionarios = 1;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    double Roda(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("VALOR R = 9; R = " + chamada + ";")) << chamada;
        return t.Valor("R");
    }
    FormulaTeste t;
};

TEST_F(RecalcRecusas, RefusedCallsBuildNothing) {
    const char *kFalhou = "falhou e não entra no RECALC";  // a nested context was built
    const char *kSemBanco = "Não há conexão";              // the vacation processings were read
    struct Caso {
        const char *chamada;
        int modoExec;
        const char *trecho;  // what a call that is not refused leaves; nullptr: refused
    } casos[] = {
        {"RECALC(11, 202403)", MODO_EXEC_NORMAL, nullptr},        // the run's own
        {"RECALC(11, 20240317, 1)", MODO_EXEC_NORMAL, nullptr},   // a day of its month
        {"RECALC(41, 202402)", MODO_EXEC_NORMAL, nullptr},        //
        {"RECALC(42, 202402, 3, 5)", MODO_EXEC_NORMAL, nullptr},  //
        {"RECALC(11, 0)", MODO_EXEC_NORMAL, nullptr},             // no date
        {"RECALC(11, 202413)", MODO_EXEC_NORMAL, nullptr},        //
        {"RECALC(11, 202402)", MODO_EXEC_RECALC, nullptr},        // inside a nested run
        {"RECALC(11, 202402)", MODO_EXEC_FOLHA_VIRTUAL, nullptr},
        {"RECALC(11, 202402)", MODO_EXEC_NORMAL, kFalhou},
        {"RECALC(51, 20240301)", MODO_EXEC_NORMAL, kFalhou},  // another type of the competence
        {"RECALC(11, 202402)", MODO_EXEC_VINC_TEMP, kFalhou},
        {"RECALC(80, 202403)", MODO_EXEC_NORMAL, kSemBanco},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.chamada) + " " + std::to_string(k.modoExec));
        ResetaUltErro(0);
        CapturaCaixas caixas;
        t.ctx()->modoExec = k.modoExec;
        EXPECT_DOUBLE_EQ(0.0, Roda(k.chamada));
        std::string msg = GetMsgUltErro();
        if (!k.trecho) {
            EXPECT_EQ("", msg);
            EXPECT_TRUE(caixas.caixas.empty());
            continue;
        }
        EXPECT_NE(std::string::npos, msg.find(k.trecho)) << msg;
    }
    EXPECT_EQ(nullptr, gHwndProgresso);
}

// The progress control is hidden while the nested context is built and back afterwards, also
// when the nested run fails.
TEST_F(RecalcRecusas, TheProgressControlComesBackAfterAFailedNestedRun) {
    HWND controle = T9CriaControleEdicao();
    gHwndProgresso = controle;
    CapturaCaixas caixas;
    EXPECT_DOUBLE_EQ(0.0, Roda("RECALC(11, 202402)"));
    EXPECT_EQ(controle, gHwndProgresso);
    gHwndProgresso = nullptr;
    T9DestroiJanela(controle);
}

}  // namespace
