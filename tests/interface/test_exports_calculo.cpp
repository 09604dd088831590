// The calculation exports: who opens and closes the session, the silent value each sets, the
// host's records and windows they touch, and the arguments they refuse before touching
// anything (the database and the session are then as they were).
#include "apoio_exportacoes.h"
#include "common/estado_processo.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class Exportacoes : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereFolhaBasica(banco, 3);
        InsereEventoComFormula(banco, 1, 'P', "VLRCALC = 100 + 50;");
        InsereFormaAlt(banco, 1, "VALORCALC = 10;");
        banco.Executa("INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (1)");
        banco.Executa("INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC) VALUES (1)");
        args.conexao = banco.conexao();
        rescisao.rescisao = 1;
        rescisao.motivoresc = 1;
        rescisao.dt_rescisao = 20240320;
        rescisao.dtRescisaoOrig = 0;
        args.dadres = &rescisao;
    }
    void TearDown() override {
        if (controle) T9DestroiJanela(controle);
        if (janela) T9DestroiJanela(janela);
        ReiniciaEstadoProcesso();
    }
    // A session the host opened, with one uncommitted row of its own when asked.
    void SessaoDoHost(bool comTrabalho = false) {
        ASSERT_EQ(1, ConectaDB(args.conexao.c_str(), 1, 300));
        if (comTrabalho) {
            ASSERT_EQ(1,
                      ExecutaSqlDB(
                          "INSERT INTO PROCESSAMENTOS_LOTES VALUES (1, '2024-03-01', 9, 'HOST')"));
        }
    }
    HWND NovoControle() {
        controle = T9CriaControleEdicao();
        T9DefineAoMudar(
            controle,
            [](HWND, const char *t, void *u) {
                static_cast<std::vector<std::string> *>(u)->push_back(t);
            },
            &textos);
        return controle;
    }

    BancoTeste banco;
    CapturaCaixas caixas;
    ArgsCalculo args;
    EntradaRescisao rescisao{};
    HWND controle = nullptr, janela = nullptr;
    std::vector<std::string> textos;
};

// Each export with a session the host opened and without one: its result, whether the session
// is open afterwards and the silent value it left.
TEST_F(Exportacoes, SessionHandlingOfEachExport) {
    struct Caso {
        const char *nome;
        std::function<int(ArgsCalculo &)> chama;
        bool sessaoDoHost;
        int resultado;  // -1: not checked here
        int conectadoDepois;
        int silenciosoDepois;
    };
    auto calculo = [](ArgsCalculo &a) { return ChamaCalculo(a); };
    auto provisao = [](ArgsCalculo &a) { return ChamaCalcProvisao(a); };
    auto resc = [](ArgsCalculo &a) { return ChamaCalcResc(a); };
    auto rescSemConectar = [](ArgsCalculo &a) {
        a.conectar = 0;
        return ChamaCalcResc(a);
    };
    auto rescSilenciosa = [](ArgsCalculo &a) {
        a.silencioso = 1;
        return ChamaCalcResc(a);
    };
    auto altsal = [](ArgsCalculo &a) { return ChamaAltSalarial(a); };
    auto ocorr = [](ArgsCalculo &a) { return ChamaCalcOcorr(a); };
    const Caso casos[] = {
        {"Calculo", calculo, true, 1, 0, 0},
        {"Calculo", calculo, false, 1, 0, 0},
        {"CalcProvisao", provisao, true, 1, 1, 0},
        {"CalcProvisao", provisao, false, 1, 0, 0},
        {"CalcResc conectar 1", resc, true, 1, 0, 0},
        {"CalcResc conectar 1", resc, false, 1, 0, 0},
        {"CalcResc conectar 0", rescSemConectar, true, 1, 1, 0},
        {"CalcResc conectar 0", rescSemConectar, false, 0, 0, 0},
        {"CalcResc silencioso", rescSilenciosa, true, 1, 0, 1},
        {"AltSalarial", altsal, true, -1, 0, 0},
        {"AltSalarial", altsal, false, -1, 0, 0},
        {"CalcOcorr", ocorr, true, 1, 1, 1},
        {"CalcOcorr", ocorr, false, 0, 0, 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.nome) + (k.sessaoDoHost ? ", host's session" : ", no session"));
        ArgsCalculo a = args;
        rescisao.dtRescisaoOrig = 0;
        if (k.sessaoDoHost) SessaoDoHost();
        gSilencioso = 1 - k.silenciosoDepois;  // the export sets it whatever it was
        int r = k.chama(a);
        if (k.resultado >= 0) {
            EXPECT_EQ(k.resultado, r) << GetMsgUltErro();
        }
        EXPECT_EQ(k.conectadoDepois, gConectado);
        EXPECT_EQ(k.silenciosoDepois, gSilencioso);
        if (gConectado) DisconectaDB();
    }
}

TEST_F(Exportacoes, CalcOcorrWithoutASessionFailsWithoutAMessageOfItsOwn) {
    EXPECT_EQ(0, ChamaCalcOcorr(args));
    EXPECT_STREQ("", GetMsgUltErro());
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(Exportacoes, CalcOcorrLeavesTheHostsSessionOpenAcrossCalls) {
    ASSERT_EQ(1, ConectaDB(args.conexao.c_str(), 1, 300));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(1, ChamaCalcOcorr(args)) << GetMsgUltErro();
    EXPECT_EQ(1, gConectado);
    EXPECT_STREQ("", GetMsgUltErro());
}

TEST_F(Exportacoes, CalcRescCopiesTheTerminationDateIntoTheHostsRecordEvenWhenItFails) {
    args.conectar = 0;  // no session: the run cannot go on
    EXPECT_EQ(0, ChamaCalcResc(args));
    EXPECT_EQ(20240320, rescisao.dtRescisaoOrig);
    EXPECT_NE(std::string(GetMsgUltErro()).find("conexão"), std::string::npos) << GetMsgUltErro();
}

TEST_F(Exportacoes, CalculoClosesTheHostsSessionAndItsUncommittedWorkIsNotKept) {
    args.filtroFunc = "f.i_funcionarios = 999";  // nobody: the run neither commits nor rolls back
    SessaoDoHost(true);
    EXPECT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(0, gConectado);
    EXPECT_EQ(0.0,
              banco.Numero("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES WHERE DESCRICAO = 'HOST'"));
}

TEST_F(Exportacoes, TheProgressControlAndTheHostsWindow) {
    args.hwndProgresso = NovoControle();
    janela = T9CriaJanela();
    args.hwndMostra = janela;
    EXPECT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(controle, gHwndProgresso);  // left set after the call
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ("3", textos.front());  // the count, before the loop
    EXPECT_EQ("End", textos.back());
    EXPECT_TRUE(T9JanelaVisivel(janela));
}

TEST_F(Exportacoes, ProvisionsOnlyRunsNoEmployeeLoop) {
    args.hwndProgresso = NovoControle();
    args.modo = 3;
    EXPECT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    for (const std::string &t : textos) EXPECT_EQ(std::string::npos, t.find("calc")) << t;
}

TEST_F(Exportacoes, AWindowIsNotShownWhenNoEmployeeIsSelected) {
    janela = T9CriaJanela();
    args.hwndMostra = janela;
    args.filtroFunc = "f.i_funcionarios = 999";
    EXPECT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_FALSE(T9JanelaVisivel(janela));
}

// Arguments out of range: result 0, a clear text, and neither the session nor the database
// touched (the host's session stays open with its uncommitted row).
TEST_F(Exportacoes, ArgumentsOutOfRangeAreRefusedBeforeAnythingIsTouched) {
    struct Caso {
        const char *descricao;
        const char *trecho;  // part of the last-error text
        std::function<int(ArgsCalculo &)> chama;
    };
    auto calculo = [](std::function<void(ArgsCalculo &)> muda) {
        return [muda](ArgsCalculo &a) {
            muda(a);
            return ChamaCalculo(a);
        };
    };
    const Caso casos[] = {
        {"competence not a first day", "Competência",
         calculo([](ArgsCalculo &a) { a.competencia = 20240315; })},
        {"month 13", "Competência", calculo([](ArgsCalculo &a) { a.competencia = 20241301; })},
        {"competence 0", "Competência", calculo([](ArgsCalculo &a) { a.competencia = 0; })},
        {"unknown process type", "Tipo de processamento",
         calculo([](ArgsCalculo &a) { a.tipoProc = 12; })},
        {"negative entity", "entidade", calculo([](ArgsCalculo &a) { a.entidade = -1; })},
        {"processing 0", "processamento", calculo([](ArgsCalculo &a) { a.codProc = 0; })},
        {"negative batch", "lote", calculo([](ArgsCalculo &a) { a.loteProc = -2; })},
        {"payment date 0", "Data de pagamento", calculo([](ArgsCalculo &a) { a.dtPagto = 0; })},
        {"payment on 30 February", "Data de pagamento",
         calculo([](ArgsCalculo &a) { a.dtPagto = 20240230; })},
        {"NULL employee filter", "Filtro de funcionários",
         calculo([](ArgsCalculo &a) { a.filtroFunc = nullptr; })},
        {"NULL variables filter", "Filtro de variáveis",
         calculo([](ArgsCalculo &a) { a.filtroVar = nullptr; })},
        {"provisions mode 4", "Modo de provisão", calculo([](ArgsCalculo &a) { a.modo = 4; })},
        {"CalcProvisao, negative processing", "processamento",
         [](ArgsCalculo &a) {
             a.codProc = -1;
             return ChamaCalcProvisao(a);
         }},
        {"CalcProvisao, NULL filter", "Filtro de variáveis",
         [](ArgsCalculo &a) {
             a.filtroVar = nullptr;
             return ChamaCalcProvisao(a);
         }},
        {"CalcResc, NULL termination record", "Dados da rescisão",
         [](ArgsCalculo &a) {
             a.dadres = nullptr;
             return ChamaCalcResc(a);
         }},
        {"CalcResc, month 13", "Competência",
         [](ArgsCalculo &a) {
             a.competencia = 20241301;
             return ChamaCalcResc(a);
         }},
        {"AltSalarial, change on 31 April", "alteração salarial",
         [](ArgsCalculo &a) {
             a.dtAlteracao = 20240431;
             return ChamaAltSalarial(a);
         }},
        {"AltSalarial, method 0", "forma de alteração",
         [](ArgsCalculo &a) {
             a.formaAlt = 0;
             return ChamaAltSalarial(a);
         }},
        {"AltSalarial, negative reason", "motivo",
         [](ArgsCalculo &a) {
             a.motivoAltSal = -3;
             return ChamaAltSalarial(a);
         }},
        {"AltSalarial, NULL filter", "Filtro de funcionários",
         [](ArgsCalculo &a) {
             a.filtroFunc = nullptr;
             return ChamaAltSalarial(a);
         }},
        {"AltSalarial, value not finite", "Valor de cálculo",
         [](ArgsCalculo &a) {
             a.valorCalc = std::nan("");
             return ChamaAltSalarial(a);
         }},
        {"CalcOcorr, negative employee", "funcionário",
         [](ArgsCalculo &a) {
             a.codFunc = -5;
             return ChamaCalcOcorr(a);
         }},
        {"CalcOcorr, period ends before it starts", "Período de apuração",
         [](ArgsCalculo &a) {
             a.dtIniApur = 20240331;
             a.dtFimApur = 20240301;
             return ChamaCalcOcorr(a);
         }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.descricao);
        SessaoDoHost(true);
        ArgsCalculo a = args;
        rescisao.dtRescisaoOrig = 0;
        caixas.caixas.clear();
        EXPECT_EQ(0, k.chama(a));
        std::string msg = GetMsgUltErro();
        // A box for the loud exports; CalcOcorr is silent.
        EXPECT_EQ(gSilencioso ? 0u : 1u, caixas.caixas.size());
        EXPECT_NE(std::string::npos, msg.find(k.trecho)) << msg;
        EXPECT_EQ(1, gConectado);
        EXPECT_EQ(0, rescisao.dtRescisaoOrig);
        double lotes = ExecutaSqlRetNumberDB(const_cast<char *>(
            "SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES WHERE DESCRICAO = 'HOST'"));
        EXPECT_EQ(1.0, lotes);  // the host's uncommitted row is still there
        EXPECT_EQ(0.0, banco.Numero("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES"));
        RollbackDB();
        DisconectaDB();
    }
}

// The largest event code (context), the legal values (set-up) and a history of the employee
// selection (loop, after the computed order was written in the run's transaction).
TEST_F(Exportacoes, ADatabaseMissingATableFailsWithItsTextAndKeepsTheDatabase) {
    for (const char *tabela : {"EVENTOS", "TABELAS", "HIST_SALARIAIS"}) {
        SCOPED_TRACE(tabela);
        BancoTeste b;
        InsereFolhaBasica(b, 2);
        InsereEventoComFormula(b, 1, 'P', "VLRCALC = 100 + 50;");
        b.Executa(std::string("DROP TABLE ") + tabela);
        args.conexao = b.conexao();
        args.loteProc = 0;  // the batch would be created by a run that goes on
        EXPECT_EQ(0, ChamaCalculo(args));
        EXPECT_FALSE(std::string(GetMsgUltErro()).empty());
        EXPECT_EQ(0, gConectado);
        EXPECT_EQ(std::string(""), b.Texto("SELECT IFNULL(ORDEM_CALC, '') FROM PARAMETROS_FOLHA"));
        EXPECT_EQ(0.0, b.Numero("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES"));
    }
}

TEST_F(Exportacoes, ALockedDatabaseFailsClearlyAndKeepsTheDatabase) {
    ASSERT_EQ(1, ConectaDB(args.conexao.c_str(), 1, 300));
    ASSERT_EQ(1, ExecutaSqlDB("CALL PG_SETOPTION('Blocking', 'Off')"));
    sqlite3 *outro = nullptr;
    ASSERT_EQ(SQLITE_OK,
              sqlite3_open_v2(banco.arquivo().c_str(), &outro, SQLITE_OPEN_READWRITE, nullptr));
    ASSERT_EQ(SQLITE_OK,
              sqlite3_exec(outro, "BEGIN IMMEDIATE; UPDATE PARAMETROS_FOLHA SET UNIDADE = 'M'",
                           nullptr, nullptr, nullptr));
    args.loteProc = 0;
    EXPECT_EQ(0, ChamaCalculo(args));
    EXPECT_FALSE(std::string(GetMsgUltErro()).empty());
    EXPECT_EQ(0, gConectado);
    sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(outro);
    EXPECT_EQ(0.0, banco.Numero("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES"));
    EXPECT_EQ(0.0, banco.Numero("SELECT COUNT(*) FROM DADOS_CALC"));
    EXPECT_EQ(std::string(""), banco.Texto("SELECT IFNULL(ORDEM_CALC, '') FROM PARAMETROS_FOLHA"));
}

// A run started while another connection is writing waits for that writing to end (the
// session's busy timeout) and then runs through, instead of failing at its first write.
TEST_F(Exportacoes, ARunWaitsForADatabaseAnotherRunIsWriting) {
    for (bool sessaoDoHost : {false, true}) {
        SCOPED_TRACE(sessaoDoHost ? "host's session" : "the export's session");
        if (sessaoDoHost) SessaoDoHost();
        EscritorConcorrente outro(banco.arquivo());
        ASSERT_TRUE(outro.Trava("UPDATE PARAMETROS_FOLHA SET UNIDADE = 'M'"));
        outro.ConfirmaEmSeguida();
        EXPECT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
        EXPECT_STREQ("", GetMsgUltErro());
        outro.Espera();
        EXPECT_EQ(3.0, banco.Numero("SELECT COUNT(*) FROM DADOS_CALC"));
        EXPECT_EQ(std::string("1"), banco.Texto("SELECT ORDEM_CALC FROM PARAMETROS_FOLHA"));
        banco.Executa("UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = NULL");
    }
}

}  // namespace
