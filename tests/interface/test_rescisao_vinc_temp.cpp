// The automatic termination of a temporary contract through Calculo: a monthly payroll whose
// parameters leave out the employees whose temporary contract ends in the competence, and
// which, when its caller enables it, terminates such a contract with a nested termination run
// in its own transaction; the earlier termination of that month is replaced; a failure leaves
// the database as it was.
#include "apoio_exportacoes.h"
#include "common/estado_processo.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Employee 1 (salary 3000, link 2 whose termination reason is 5) holds a temporary contract
// that ends on 2024-03-20; employee 2 (salary 2000) is a plain one. The month's salary is paid
// by worked days; a termination of reason 5 also pays the 13th salary of the months of the
// year (event 61).
void MontaContratos(BancoTeste &banco) {
    InsereFolhaBasica(banco, 0);
    FuncionarioTeste f;
    f.salario = 3000.0;
    f.vinculo = 2;
    InsereFuncionario(banco, f);
    f.codigo = 2;
    f.nome = "EFETIVO";
    f.salario = 2000.0;
    f.vinculo = 1;
    InsereFuncionario(banco, f);
    banco.Executa(
        "UPDATE PARAMETROS_FOLHA SET RESCISAO_VINC_TEMP = 'S';"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (5, '1');"
        "UPDATE VINCULOS SET I_MOTIVOS_RESC = 5 WHERE I_VINCULOS = 2;"
        "UPDATE HIST_CARGOS SET I_ATOS = 9 WHERE I_FUNCIONARIOS = 1;"
        "INSERT INTO FUNCIONARIOS_VINCTEMP (I_ENTIDADES, I_FUNCIONARIOS, DT_FIM_VINCULO, I_ATOS,"
        " JORNADA_SEM_INTEG, JORNADA_TRAB_SABADO, QTD_DSR_DIR_AFAST, MESES_MOV_FINANC,"
        " PROCESSAMENTO_RESCISAO) VALUES (1, 1, '2024-03-20', 7, 'S', NULL, 2, NULL, 0)");
    InsereEventoComFormula(banco, 1, 'P',
                           "VLRREF = DIASTRAB; VLRCALC = CALCPROP(SALCONTR, DIASTRAB);");
    InsereEventoComFormula(banco, 61, 'P', "VLRREF = MESPROC; VLRCALC = SALCONTR / 12 * MESPROC;",
                           0);
    banco.Executa("INSERT INTO EVEN_CALCRES VALUES (1, 5, 61)");
}

const std::initializer_list<const char *> kTabelas = {"PROCESSAMENTOS",
                                                      "DADOS_CALC",
                                                      "MOVIMENTOS",
                                                      "BASES_CALC",
                                                      "RESCISOES",
                                                      "RESCISOES_PROC",
                                                      "RESCISOES_AUTONOMO",
                                                      "MOVIMENTOS_RESC_HOMOLOGNET",
                                                      "BASES_CALC_RESC_HOMOLOGNET"};

class RescisaoVincTemp : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        MontaContratos(banco);
        args.conexao = banco.conexao();
        args.loteProc = 0;
        args.rescVincTemp = 1;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    double Numero(const std::string &sql) { return banco.Numero(sql); }
    std::string Texto(const std::string &sql) { return banco.Texto(sql); }
    std::string Retrato() { return RetratoTabelas(banco.arquivo(), kTabelas); }
    // An employee's movements of March's monthly processing: event, reference, value.
    std::string Movimentos(int funcionario, const char *tabela = "MOVIMENTOS") {
        return Texto(std::string("SELECT IFNULL(GROUP_CONCAT(I_EVENTOS || ' ' || VLR_INF || ' ' ||"
                                 " VLR_CALC, ', '), '') FROM (SELECT * FROM ") +
                     tabela +
                     " WHERE I_TIPOS_PROC = 11 AND I_COMPETENCIAS = '2024-03-01'"
                     " AND I_PROCESSAMENTOS = 1 AND I_FUNCIONARIOS = " +
                     std::to_string(funcionario) + " ORDER BY I_EVENTOS)");
    }
    // The terminations of employee 1: number, reason, notice and termination dates, act, the
    // fixed flags and those the contract gives ('-' where the writer leaves a NULL: an 'N' or a
    // 0 of these columns), the cancellation and the HOMOLOGNET mark.
    std::string Rescisoes() {
        std::string colunas;
        for (const char *c : {"I_RESCISOES", "I_MOTIVOS_RESC", "DT_AVISO", "DT_RESCISAO", "I_ATOS",
                              "AVISO_IND", "FGTS_MESANT", "COMPL_MENSAL", "CALCPRINC", "MENSAL",
                              "JORNADA_SEM_INTEG", "JORNADA_TRAB_SABADO", "QTD_DSR_DIR_AFAST",
                              "MESES_MOV_FINANC", "DT_CANC_RESC", "PROCESSAMENTO_CALCULO"})
            colunas += std::string(colunas.empty() ? "" : " || '|' || ") + "IFNULL(" + c + ", '-')";
        return Texto("SELECT IFNULL(GROUP_CONCAT(" + colunas +
                     ", ', '), '') FROM (SELECT * FROM RESCISOES WHERE I_FUNCIONARIOS = 1 ORDER BY"
                     " I_RESCISOES)");
    }

    BancoTeste banco;
    ArgsCalculo args;
};

TEST_F(RescisaoVincTemp, WithoutTheCallersConsentTheContractIsOnlyLeftOutOfThePayroll) {
    args.rescVincTemp = 0;
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ("", Movimentos(1));
    EXPECT_EQ("1 30.0 2000.0", Movimentos(2));
    EXPECT_EQ("", Rescisoes());
}

TEST_F(RescisaoVincTemp, TheContractEndingInTheMonthIsTerminatedInTheMonthlyProcessing) {
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    // 20 days of March at 100 and 3/12 of the 13th salary, in the monthly processing; the
    // plain employee gets his month.
    EXPECT_EQ("1 20.0 2000.0, 61 3.0 750.0", Movimentos(1));
    EXPECT_EQ("1 30.0 2000.0", Movimentos(2));
    EXPECT_EQ(2750.0, Numero("SELECT VLR_PROVENTOS FROM DADOS_CALC WHERE I_FUNCIONARIOS = 1"));
    // Number 1 (he had none), the link's reason, the contract's end as notice and termination
    // date, the act of the admission's position row (one contract row only), the fixed
    // defaults and the contract's flags and counts (NULLs as 'N' and 0).
    EXPECT_EQ("1|5|2024-03-20|2024-03-20|9|N|S|N|S|S|S|-|2|-|-|0", Rescisoes());
    EXPECT_EQ("1|1|11|2024-03-01|1", Texto("SELECT I_FUNCIONARIOS || '|' || I_RESCISOES || '|' ||"
                                           " I_TIPOS_PROC || '|' || I_COMPETENCIAS || '|' ||"
                                           " I_PROCESSAMENTOS FROM RESCISOES_PROC"));
    // Calculated again, the month gives the same rows: the termination replaces itself.
    std::string primeira = Retrato();
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(primeira, Retrato());
}

// The month's earlier termination (a cancelled one, so the payroll still selects him) is
// deleted and the new one takes its number, from either table; without one in the month the
// next free number is used.
TEST_F(RescisaoVincTemp, TheMonthsEarlierTerminationIsReplacedUnderItsNumber) {
    struct Caso {
        const char *nome;
        const char *sql;
        const char *rescisoes;  // number|termination day|cancellation, in number order
        const char *vinculada;  // the number linked to the processing
    } casos[] = {
        {"one in the month",
         "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
         " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 1, 2, 5, '2022-01-10', '2022-02-01'),"
         " (1, 1, 4, 5, '2024-03-05', '2024-03-10')",
         "2|2022-01-10|2022-02-01, 4|2024-03-20|-", "4"},
        {"two in the month: the later number",
         "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
         " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 1, 4, 5, '2024-03-05', '2024-03-10'),"
         " (1, 1, 5, 5, '2024-03-12', '2024-03-14')",
         "4|2024-03-05|2024-03-10, 5|2024-03-20|-", "5"},
        {"an autonomous one in the month",
         "INSERT INTO RESCISOES_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
         " I_MOTIVOS_RESC, DT_RESCISAO, DT_CANC_RESC) VALUES (1, 1, 4, 5, '2024-03-02',"
         " '2024-03-03')",
         "4|2024-03-20|-", "4"},
        {"one in another month",
         "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
         " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 1, 2, 5, '2024-02-10', '2024-02-20')",
         "2|2024-02-10|2024-02-20, 3|2024-03-20|-", "3"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        BancoTeste b;
        MontaContratos(b);
        b.Executa(k.sql);
        args.conexao = b.conexao();
        ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
        EXPECT_EQ(k.rescisoes,
                  b.Texto("SELECT GROUP_CONCAT(I_RESCISOES || '|' || DT_RESCISAO || '|' ||"
                          " IFNULL(DT_CANC_RESC, '-'), ', ') FROM (SELECT * FROM RESCISOES"
                          " ORDER BY I_RESCISOES)"));
        EXPECT_EQ(0.0, b.Numero("SELECT COUNT(*) FROM RESCISOES_AUTONOMO"));
        EXPECT_EQ(k.vinculada, b.Texto("SELECT GROUP_CONCAT(I_RESCISOES) FROM RESCISOES_PROC"));
    }
}

// With two contract rows the act is the contract's own; with PROCESSAMENTO_RESCISAO 1 the
// termination is calculated to the competence's last day (a monthly-paid employee's
// termination there counts the whole month) and its results go to the HOMOLOGNET tables, while
// the record keeps the contract's end.
TEST_F(RescisaoVincTemp, TheContractsActAndItsHomolognetTarget) {
    banco.Executa(
        "INSERT INTO FUNCIONARIOS_VINCTEMP (I_ENTIDADES, I_FUNCIONARIOS, DT_FIM_VINCULO,"
        " PROCESSAMENTO_RESCISAO) VALUES (1, 1, '2023-12-31', 0);"
        "UPDATE FUNCIONARIOS_VINCTEMP SET PROCESSAMENTO_RESCISAO = 1 WHERE DT_FIM_VINCULO ="
        " '2024-03-20'");
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ("1|5|2024-03-20|2024-03-20|7|N|S|N|S|S|S|-|2|-|-|1", Rescisoes());
    EXPECT_EQ("", Movimentos(1));
    EXPECT_EQ("1 30.0 3000.0, 61 3.0 750.0", Movimentos(1, "MOVIMENTOS_RESC_HOMOLOGNET"));
}

// Terminated on the day before the competence (a termination of February cancelled only in
// March), the employee is neither calculated nor terminated again, and the run goes on.
TEST_F(RescisaoVincTemp, AnEmployeeTerminatedBeforeTheCompetenceIsLeftAlone) {
    banco.Executa(
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 1, 3, 5, '2024-02-15', '2024-03-05')");
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ("", Movimentos(1));
    EXPECT_EQ("1 30.0 2000.0", Movimentos(2));
    EXPECT_EQ("3|5|2024-02-15|2024-02-15", Texto("SELECT GROUP_CONCAT(I_RESCISOES || '|' ||"
                                                 " I_MOTIVOS_RESC || '|' || DT_RESCISAO || '|' ||"
                                                 " IFNULL(DT_AVISO, DT_RESCISAO)) FROM RESCISOES"));
}

std::vector<int> gProgresso;
int T9_STDCALL GuardaProgresso(int codFunc, int, int) {
    gProgresso.push_back(codFunc);
    return 0;
}

// The nested run shows no progress and polls no cancel: the host sees its two employees (and
// the closing report), and its control is left set after the call.
TEST_F(RescisaoVincTemp, TheNestedRunHidesTheProgressControl) {
    HWND controle = T9CriaControleEdicao();
    args.hwndProgresso = controle;
    gProgresso.clear();
    SetaCallback(nullptr, GuardaProgresso, nullptr);
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    SetaCallback(nullptr, nullptr, nullptr);
    EXPECT_EQ((std::vector<int>{1, 2, 2}), gProgresso);
    EXPECT_EQ(controle, gHwndProgresso);
    EXPECT_EQ("1 20.0 2000.0, 61 3.0 750.0", Movimentos(1));
    T9DestroiJanela(controle);
}

// "INTEIRO X; X = 2;" stored against an older numbering of the symbols: the formula fails.
void EnvelheceFormula(BancoTeste &banco, int evento) {
    banco.Executa(
        "UPDATE FORMULAS_CALC SET FILA_TOKENS = '10 84 78 84 77 85 78', "
        "FILA_INTEIROS = '2', FILA_DECIMAIS = '', FILA_ALFANUMS = '', "
        "FILA_VARIAVEIS = '400 400' WHERE I_EVENTOS = " +
        std::to_string(evento));
}

// A nested termination that fails fails the payroll, which rolls back: the earlier
// termination of the month and the earlier payroll stay as they were.
TEST_F(RescisaoVincTemp, AFailingTerminationLeavesTheDatabaseAsItWas) {
    struct Caso {
        const char *nome;
        void (*estraga)(BancoTeste &b);
        const char *trecho;
    } casos[] = {
        {"an unknown reason",
         [](BancoTeste &b) { b.Executa("UPDATE VINCULOS SET I_MOTIVOS_RESC = 77"); },
         "Motivo de rescisão 77"},
        {"a failing formula", [](BancoTeste &b) { EnvelheceFormula(b, 61); }, "Compilar"},
        {"a missing table", [](BancoTeste &b) { b.Executa("DROP TABLE RESCISOES_PROC"); },
         "RESCISOES_PROC"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        BancoTeste b;
        MontaContratos(b);
        args.conexao = b.conexao();
        args.rescVincTemp = 0;
        ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
        b.Executa(
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
            " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 1, 4, 5, '2024-03-05', '2024-03-10')");
        k.estraga(b);
        std::string antes = RetratoTabelas(b.arquivo(), {"DADOS_CALC", "MOVIMENTOS", "RESCISOES"});
        args.rescVincTemp = 1;
        CapturaCaixas caixas;
        EXPECT_EQ(0, ChamaCalculo(args));
        std::string msg = GetMsgUltErro();
        EXPECT_NE(std::string::npos, msg.find("rescisão automática do contrato temporário do"
                                              " funcionário 1, encerrado em 2024-03-20"))
            << msg;
        EXPECT_NE(std::string::npos, msg.find(k.trecho)) << msg;
        EXPECT_EQ(antes, RetratoTabelas(b.arquivo(), {"DADOS_CALC", "MOVIMENTOS", "RESCISOES"}));
    }
}

}  // namespace
