// The employee loop: passes, progress texts, cancel, commit and rollback by run mode, fetch
// and statement failures; and the savepoint of one employee's work.
#include "apoio_calculo.h"
#include "calculation/drivers/laco_funcionarios.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Progresso {
    std::vector<std::string> textos;
    std::string cancelarEm;  // writes "can" into the control when this text appears
    HWND controle = nullptr;
};

void AoMudar(HWND controle, const char *texto, void *usuario) {
    auto *p = static_cast<Progresso *>(usuario);
    p->textos.push_back(texto);
    if (!p->cancelarEm.empty() && p->cancelarEm == texto) {
        p->cancelarEm.clear();  // the user asks once
        T9DefineTexto(controle, "can");
    }
}

std::vector<std::string> gNotificados;
int T9_STDCALL AoNotificar(int codFunc, int atual, int total) {
    gNotificados.push_back(std::to_string(codFunc) + " " + std::to_string(atual) + "/" +
                           std::to_string(total));
    return 1;
}

class Laco : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        gNotificados.clear();
        InsereParametros(&banco);
        for (int cod : {1, 2, 3}) {
            FuncionarioTeste f;
            f.codigo = cod;
            if (cod == 3) {  // the second contract of the first one
                f.pessoa = 1;
                f.funcPrinc = 1;
            }
            InsereFuncionario(banco, f);
        }
        banco.Executa("CREATE TABLE MARCAS (ID INTEGER PRIMARY KEY)");
        ASSERT_TRUE(banco.Conecta());
        ASSERT_TRUE(CriaFolha(c));
        c->totalFunc = 3;
        // work of the session before the run, not committed yet
        ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (1)"));
    }
    void TearDown() override {
        if (controle) T9DestroiJanela(controle);
        ReiniciaEstadoProcesso();
    }

    void ComControle() {
        controle = T9CriaControleEdicao();
        gHwndProgresso = controle;
        progresso.controle = controle;
        T9DefineAoMudar(controle, AoMudar, &progresso);
    }
    // The session's work before the run: "committed", "pending" (still in the open
    // transaction) or "gone" (rolled back).
    std::string Marca() {
        bool vistaFora = banco.Numero("SELECT COUNT(*) FROM MARCAS") == 1;
        int dentro = 0;
        SqlSeleciona("SELECT COUNT(*) FROM MARCAS", {}, {&dentro});
        bool aberta = !sqlite3_get_autocommit(db_conexao_nativa());
        if (vistaFora && dentro) return "committed";
        if (dentro && aberta) return "pending";
        return dentro ? "?" : "gone";
    }
    // The employee codes the progress control showed, in order.
    std::vector<std::string> Codigos() {
        std::vector<std::string> c;
        for (const std::string &t : progresso.textos)
            if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0]))) c.push_back(t);
        return c;
    }

    BancoTeste banco;
    ContextoTeste c;
    HWND controle = nullptr;
    Progresso progresso;
};

TEST_F(Laco, ProgressTextsOfEachEmployeeInOrder) {
    ComControle();
    CallbackProgresso anterior = gCbProgresso;
    gCbProgresso = AoNotificar;
    EXPECT_EQ(1, CalcFuncionarios(c.get()));
    gCbProgresso = anterior;
    // the second contract first (first pass), then the others; then the closing texts
    const char *esperados[] = {"3",          "calc1 de 3", "tempodecor", "temporest",  "1",
                               "calc2 de 3", "tempodecor", "temporest",  "2",          "calc3 de 3",
                               "tempodecor", "temporest",  "2",          "calc3 de 3", "tempodecor",
                               "temporest",  "End"};
    ASSERT_EQ(std::size(esperados), progresso.textos.size());
    std::regex tempo("(tempodecor|temporest)[0-9]{2}:[0-9]{2}:[0-9]{2}");
    for (size_t i = 0; i < progresso.textos.size(); ++i) {
        const std::string &t = progresso.textos[i];
        if (t.rfind("tempo", 0) == 0) {
            EXPECT_TRUE(std::regex_match(t, tempo)) << t;
            EXPECT_EQ(0u, t.find(esperados[i])) << t;
        } else {
            EXPECT_EQ(esperados[i], t) << i;
        }
    }
    EXPECT_EQ(std::vector<std::string>({"3 1/3", "1 2/3", "2 3/3", "2 3/3"}), gNotificados);
    EXPECT_EQ("committed", Marca());
}

TEST_F(Laco, ARunWithoutAProgressControlShowsNothing) {
    CallbackProgresso anterior = gCbProgresso;
    gCbProgresso = AoNotificar;
    CapturaCaixas caixas;
    EXPECT_EQ(1, CalcFuncionarios(c.get()));
    gCbProgresso = anterior;
    EXPECT_TRUE(gNotificados.empty());
    EXPECT_TRUE(caixas.caixas.empty());
    EXPECT_EQ("committed", Marca());
    EXPECT_EQ(2, c->stFun->i_funcionarios);  // the last one read
}

TEST_F(Laco, CancelConfirmedRollsBackAndUnconfirmedGoesOn) {
    struct Caso {
        int resposta;
        int resultado;
        std::vector<std::string> codigos;
        const char *marca;
    } casos[] = {
        {kRespostaSim, 0, {"3", "1", "1"}, "gone"},  // stops at employee 1, then closes
        {7, 1, {"3", "1", "2", "2"}, "committed"},
    };
    for (const Caso &k : casos) {
        progresso = Progresso{};
        ComControle();
        progresso.cancelarEm = "1";
        CapturaCaixas caixas(k.resposta);
        EXPECT_EQ(k.resultado, CalcFuncionarios(c.get())) << k.resposta;
        EXPECT_EQ(k.codigos, Codigos()) << k.resposta;
        ASSERT_GE(caixas.caixas.size(), 1u);
        EXPECT_EQ("Deseja cancelar o cálculo?", caixas.caixas[0].texto);
        EXPECT_EQ("cálculo", caixas.caixas[0].titulo);
        EXPECT_EQ(kCaixaPerguntaNao, caixas.caixas[0].tipo);
        EXPECT_EQ("End", progresso.textos.back());
        EXPECT_EQ(k.marca, Marca()) << k.resposta;
        T9DestroiJanela(controle);
        controle = nullptr;
        db_rollback(&sqlca);
        banco.Executa("DELETE FROM MARCAS");
        ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (1)"));
    }
}

TEST_F(Laco, AMessageCallbackAnswersTheCancelQuestionYes) {
    ComControle();
    progresso.cancelarEm = "3";
    std::vector<std::string> mensagens;
    static std::vector<std::string> *gMsgs;
    gMsgs = &mensagens;
    gCbMensagem = [](const char *titulo, const char *texto) {
        gMsgs->push_back(std::string(titulo) + "|" + texto);
    };
    EXPECT_EQ(0, CalcFuncionarios(c.get()));
    EXPECT_EQ(std::vector<std::string>({"cálculo|Deseja cancelar o cálculo?"}), mensagens);
    gCbMensagem = nullptr;
    EXPECT_EQ(std::vector<std::string>({"3", "3"}), Codigos());
    EXPECT_EQ("gone", Marca());
}

TEST_F(Laco, CommitAndRollbackByRunMode) {
    struct Caso {
        int modo, commitFunc;
        const char *filtro;
        int resultado;
        const char *marca;
        int falha;
    } casos[] = {
        {MODO_EXEC_NORMAL, 1, "", 1, "committed", 0},
        {MODO_EXEC_NORMAL, 1, "1 = 0", 1, "pending",
         0},                                         // no employee: neither commit nor rollback
        {MODO_EXEC_NORMAL, 0, "", 1, "pending", 0},  // the host owns the transaction
        {MODO_EXEC_RECALC, 1, "", 1, "pending", 0},
        {MODO_EXEC_VINC_TEMP, 1, "", 1, "pending", 0},
        {MODO_EXEC_FOLHA_VIRTUAL, 1, "", 1, "pending", 0},
        // a failing statement: rollback in mode 0; modes 1 and 3 return 1 and flag it
        {MODO_EXEC_NORMAL, 1, "f.i_funcionarios = = 1", 0, "gone", 1},
        {MODO_EXEC_NORMAL, 0, "f.i_funcionarios = = 1", 0, "pending", 1},
        {MODO_EXEC_VINC_TEMP, 1, "f.i_funcionarios = = 1", 0, "pending", 1},
        {MODO_EXEC_RECALC, 1, "f.i_funcionarios = = 1", 1, "pending", 1},
        {MODO_EXEC_FOLHA_VIRTUAL, 1, "f.i_funcionarios = = 1", 1, "pending", 1},
    };
    gSilencioso = 1;
    for (const Caso &k : casos) {
        ContextoTeste ctx;
        OpcoesContexto o = OpcoesMarco2024();
        o.filtroFunc = k.filtro;
        o.modoExec = k.modo;
        o.commitFunc = k.commitFunc;
        ASSERT_TRUE(CriaCalculoFolha(ctx.get(), o, nullptr));
        EXPECT_EQ(k.resultado, CalcFuncionarios(ctx.get())) << k.modo << " " << k.filtro;
        EXPECT_EQ(k.marca, Marca()) << k.modo << " " << k.filtro;
        EXPECT_EQ(k.falha, ctx->falhaLaco) << k.modo << " " << k.filtro;
        EXPECT_EQ(0, ctx->qtdCursores);
        db_rollback(&sqlca);
        banco.Executa("DELETE FROM MARCAS");
        ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (1)"));
    }
}

TEST_F(Laco, AHostFilterWithASyntaxErrorFailsTheRunWithTheSqlText) {
    ComControle();
    CapturaCaixas caixas;
    c->filtroFunc = "f.i_funcionarios = = 1";
    EXPECT_EQ(0, CalcFuncionarios(c.get()));
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "syntax error")) << gMsgUltErro;
    ASSERT_FALSE(caixas.caixas.empty());
    EXPECT_EQ("Advertência", caixas.caixas[0].titulo);
    EXPECT_TRUE(Codigos().size() == 1 && Codigos()[0] == "0");  // only the closing texts
    EXPECT_EQ("gone", Marca());
    EXPECT_EQ(0, c->qtdCursores);
}

TEST_F(Laco, AFetchFailureInTheFirstPassStillRunsTheSecond) {
    db_rollback(&sqlca);
    // a value the employee record cannot hold fails the fetch of the second contract
    banco.Executa(
        "UPDATE HIST_FUNCIONARIOS SET OCORRENCIA_SEFIP = 5000000000 WHERE I_FUNCIONARIOS = 3");
    ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (1)"));
    ComControle();
    CapturaCaixas caixas;
    EXPECT_EQ(0, CalcFuncionarios(c.get()));
    EXPECT_EQ(std::vector<std::string>({"1", "2", "2"}), Codigos());
    EXPECT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ("gone", Marca());
}

TEST_F(Laco, AFailedCommitIsReportedAndFailsTheRun) {
    db_rollback(&sqlca);
    banco.Executa(
        "CREATE TABLE PAI (ID INTEGER PRIMARY KEY);"
        "CREATE TABLE FILHO (ID INTEGER REFERENCES PAI (ID) DEFERRABLE INITIALLY DEFERRED)");
    // a deferred key checked only at the commit
    ASSERT_EQ(1, SqlExecuta("INSERT INTO FILHO VALUES (99)"));
    ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (1)"));
    CapturaCaixas caixas;
    EXPECT_EQ(0, CalcFuncionarios(c.get()));
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "FOREIGN KEY")) << gMsgUltErro;
    EXPECT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ("gone", Marca());
}

TEST_F(Laco, TheSavepointOfAnEmployeeUndoesOnlyItsOwnWork) {
    {
        PontoSalvamento externo;
        ASSERT_TRUE(externo.ok());
        ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (2)"));
        {
            PontoSalvamento interno;  // a nested run's employee
            ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (3)"));
            EXPECT_EQ(1, interno.Confirma());
        }
        {
            PontoSalvamento falho;  // undone when it goes out of scope unconfirmed
            ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (4)"));
        }
        EXPECT_EQ(1, externo.Confirma());
    }
    {
        PontoSalvamento desfeito;
        ASSERT_EQ(1, SqlExecuta("INSERT INTO MARCAS VALUES (5)"));
        desfeito.Desfaz();
    }
    int n = 0, soma = 0;
    SqlSeleciona("SELECT COUNT(*), SUM(ID) FROM MARCAS", {}, {&n, &soma});
    EXPECT_EQ(3, n);
    EXPECT_EQ(6, soma);  // 1, 2 and 3
    EXPECT_EQ("pending", Marca());
}

}  // namespace
