// A monthly payroll through Calculo from end to end on a fixture database: the headers and
// movements it writes, a second run of the same processing that replaces them exactly, and
// runs that fail (a stale formula) or are cancelled, which leave the database as it was.
#include "apoio_exportacoes.h"
#include "common/estado_processo.h"
#include "formulas_host.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <string>

namespace {

// Every row of the tables a payroll run writes, in key order, as one text.
std::string Retrato(const std::string &arquivo) {
    return RetratoTabelas(arquivo,
                          {"PROCESSAMENTOS", "PROCESSAMENTOS_LOTES", "DADOS_CALC", "MOVIMENTOS",
                           "BASES_CALC", "MODALIDADES_GFIP", "PARAMETROS_FOLHA:ORDEM_CALC"});
}

// Three employees and three events, one of them without a value.
void MontaFolha(BancoTeste &banco) {
    InsereFolhaBasica(banco, 3);
    InsereEventoComFormula(banco, 1, 'P', "VLRCALC = 1000 + 500;");
    InsereEventoComFormula(banco, 2, 'D', "VLRREF = 2; VLRCALC = 150 * VLRREF;");
    InsereEventoComFormula(banco, 3, 'P', "VLRCALC = 0.004;");  // no value
}

class FolhaCompleta : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        MontaFolha(banco);
        args.conexao = banco.conexao();
        args.loteProc = 0;  // the run takes the competence's batch
    }
    void TearDown() override {
        if (controle) T9DestroiJanela(controle);
        ReiniciaEstadoProcesso();
    }
    double Numero(const std::string &sql) { return banco.Numero(sql); }

    BancoTeste banco;
    ArgsCalculo args;
    HWND controle = nullptr;
};

TEST_F(FolhaCompleta, AMonthlyRunWritesTheHeadersAndMovements) {
    CapturaCaixas caixas;
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_TRUE(caixas.caixas.empty());
    EXPECT_EQ(1.0, Numero("SELECT COUNT(*) FROM PROCESSAMENTOS WHERE I_ENTIDADES = 1 AND "
                          "I_TIPOS_PROC = 11 AND I_COMPETENCIAS = '2024-03-01' AND "
                          "I_PROCESSAMENTOS = 1 AND DT_PAGTO = '2024-04-05' AND SIMULADO = 'N'"));
    EXPECT_EQ(1.0,
              Numero("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES WHERE I_PROCESSAMENTOS_LOTES = 1"));
    EXPECT_EQ(3.0, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE VLR_PROVENTOS = 1500 AND "
                          "VLR_DESCONTOS = 300 AND I_PROCESSAMENTOS_LOTES = 1 AND "
                          "DT_PAGTO = '2024-04-05'"));
    EXPECT_EQ(6.0, Numero("SELECT COUNT(*) FROM MOVIMENTOS"));
    EXPECT_EQ(3.0, Numero("SELECT COUNT(*) FROM MOVIMENTOS WHERE I_EVENTOS = 2 AND VLR_INF = 2 "
                          "AND VLR_CALC = 300 AND TIPO_PD = 'D'"));
    EXPECT_EQ(0.0, Numero("SELECT COUNT(*) FROM MOVIMENTOS WHERE I_EVENTOS = 3"));
    EXPECT_EQ(0, gConectado);
}

TEST_F(FolhaCompleta, ASecondRunOfTheProcessingReplacesItsResultsExactly) {
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    std::string primeira = Retrato(banco.arquivo());
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(primeira, Retrato(banco.arquivo()));
    // The same with the batch given.
    args.loteProc = 1;
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(primeira, Retrato(banco.arquivo()));
}

TEST_F(FolhaCompleta, ARunWithAFailingFormulaLeavesTheDatabaseAsItWas) {
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    banco.Executa("UPDATE EVENTOS SET NOME = 'OUTRO' WHERE I_EVENTOS = 1");
    std::string antes = Retrato(banco.arquivo());
    EnvelheceFormula(banco, 2);
    CapturaCaixas caixas;
    EXPECT_EQ(0, ChamaCalculo(args));
    EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find("Compilar Fórmulas"));
    EXPECT_EQ(antes, Retrato(banco.arquivo()));
    EXPECT_EQ(0, gConectado);
}

// A statement that fails is not a statement that found no row: a table missing from the
// set-up (DUMMY, FORMULAS_CALC) or from an employee's data (VARIAVEIS) fails the run, which
// leaves the results of the earlier run as they were and says why.
TEST_F(FolhaCompleta, ARunWithAFailingStatementLeavesTheDatabaseAsItWas) {
    for (const char *tabela : {"DUMMY", "FORMULAS_CALC", "VARIAVEIS"}) {
        SCOPED_TRACE(tabela);
        BancoTeste b;
        MontaFolha(b);
        args.conexao = b.conexao();
        ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
        b.Executa(std::string("DROP TABLE ") + tabela);
        std::string antes = Retrato(b.arquivo());
        CapturaCaixas caixas;
        EXPECT_EQ(0, ChamaCalculo(args));
        EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find(tabela)) << GetMsgUltErro();
        EXPECT_EQ(antes, Retrato(b.arquivo()));
        EXPECT_EQ(3.0, b.Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE VLR_PROVENTOS = 1500"));
        EXPECT_EQ(0, gConectado);
    }
}

TEST_F(FolhaCompleta, ACancelledRunLeavesTheDatabaseAsItWas) {
    std::string antes = Retrato(banco.arquivo());
    controle = T9CriaControleEdicao();
    T9DefineAoMudar(
        controle,
        [](HWND h, const char *texto, void *) {
            // The poll right after the second employee's code reads the request.
            if (std::string(texto) == "2") T9DefineTexto(h, "can");
        },
        nullptr);
    args.hwndProgresso = controle;
    CapturaCaixas caixas(IDYES);  // the user confirms the cancel
    EXPECT_EQ(0, ChamaCalculo(args));
    ASSERT_FALSE(caixas.caixas.empty());
    EXPECT_EQ("Deseja cancelar o cálculo?", caixas.caixas[0].texto);
    EXPECT_EQ(antes, Retrato(banco.arquivo()));
}

// An event added after the order was stored gets its movements: a stored order that lacks it
// is computed again, and a formula stored through the host clears the order.
TEST_F(FolhaCompleta, AnEventAddedAfterTheOrderWasStoredIsCalculated) {
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ("1 2 3", banco.Texto("SELECT ORDEM_CALC FROM PARAMETROS_FOLHA"));
    InsereEventoComFormula(banco, 4, 'P', "VLRCALC = 40;");  // stored leaving the order as it was
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(3.0, Numero("SELECT COUNT(*) FROM MOVIMENTOS WHERE I_EVENTOS = 4 AND VLR_CALC = 40"));
    EXPECT_EQ("1 2 3 4", banco.Texto("SELECT ORDEM_CALC FROM PARAMETROS_FOLHA"));

    banco.Executa(
        "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES, "
        "CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO) "
        "VALUES (5, 'EVENTO 5', 'P', 0, 'S', 'N', 1, 0, 0, 'N');"
        "INSERT INTO EVENTOS_CALC VALUES (1, 11, 5)");
    sqlite3 *db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db));
    std::string erro;
    EXPECT_TRUE(GravaFormula(db, ITEM_EVENTO, 5, CompilaFormula("VLRCALC = 50;", 1), &erro))
        << erro;
    sqlite3_close_v2(db);
    EXPECT_EQ("", banco.Texto("SELECT IFNULL(ORDEM_CALC, '') FROM PARAMETROS_FOLHA"));
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(3.0, Numero("SELECT COUNT(*) FROM MOVIMENTOS WHERE I_EVENTOS = 5 AND VLR_CALC = 50"));
}

TEST_F(FolhaCompleta, ASimulatedRunMarksItsProcessing) {
    args.simulado = 1;
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(1.0, Numero("SELECT COUNT(*) FROM PROCESSAMENTOS WHERE SIMULADO = 'S'"));
}

}  // namespace

namespace {

TEST_F(FolhaCompleta, TheHostsCalcCommandRunsThePayrollAndSumsItUp) {
    if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
    std::string saida;
    std::string base = "calc " + banco.arquivo() + " --entidade 1 --competencia 2024-03 --proc 1";
    ASSERT_EQ(0, ExecutaHost(base + " --tipo 11 --pagto 2024-04-05", &saida));
    EXPECT_EQ(0u, saida.find("funcionários selecionados: 3\ncom resultados: 3\nproventos: 4500.00\n"
                             "descontos: 900.00\nlíquido: 3600.00\ntempo: "))
        << saida;
    EXPECT_EQ(3.0, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE DT_PAGTO = '2024-04-05'"));
    // Without --pagto the payment falls on the competence's last day.
    ASSERT_EQ(0, ExecutaHost(base + " --tipo 11", &saida));
    EXPECT_EQ(3.0, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE DT_PAGTO = '2024-03-31'"));
    // A run the library refuses fails with status 1; bad usage with 2 (the host's own tests
    // drive every command's paths).
    EXPECT_EQ(1, ExecutaHost(base + " --tipo 12", &saida));
    EXPECT_EQ(2, ExecutaHost(base + " --tipo", &saida));
    EXPECT_EQ(2, ExecutaHost("calc " + banco.arquivo() +
                                 " --entidade 1 --competencia 2024-13 "
                                 "--tipo 11 --proc 1",
                             &saida));
}

}  // namespace

namespace {

class AlteracaoSalarial : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereFolhaBasica(banco, 2);
        args.conexao = banco.conexao();
        args.motivoAltSal = 4;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    ArgsCalculo args;
};

// A method that changes nobody's salary leaves no history: the run fails (nothing to write)
// and rolls back.
TEST_F(AlteracaoSalarial, AMethodThatChangesNobodyWritesNoHistory) {
    InsereFormaAlt(banco, 1, "VALORCALC = 10;");
    CapturaCaixas caixas;
    EXPECT_EQ(0, ChamaAltSalarial(args));
    EXPECT_EQ(2.0, banco.Numero("SELECT COUNT(*) FROM HIST_SALARIAIS"));
    EXPECT_EQ(0, gConectado);
}

TEST_F(AlteracaoSalarial, ARunWritesTheSalaryHistoryOfTheEmployeesItChanged) {
    InsereFormaAlt(banco, 1, "NOVOSAL(2500);");
    CapturaCaixas caixas;
    ASSERT_EQ(1, ChamaAltSalarial(args)) << GetMsgUltErro();
    EXPECT_EQ(2.0, banco.Numero("SELECT COUNT(*) FROM HIST_SALARIAIS WHERE SALARIO = 2500 AND "
                                "I_MOTIVOS_ALTSAL = 4 AND DT_ALTERACOES LIKE '2024-03-10 %'"));
}

}  // namespace
