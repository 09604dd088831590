// RECALC through Calculo: a monthly payroll whose informative events ask what the employee's
// payroll of another month comes to, calculated now by a nested run (with the base filter and
// every totals kind), inside an expression whose other arguments come after it; the calling
// employee's results, the stored payroll of the other month and the progress the host sees
// stay as they would be without it, nothing of the nested run is written, and a nested run
// that fails is reported and counts 0.
#include "apoio_exportacoes.h"
#include "common/estado_processo.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The earnings and deductions of employee 1 (salary 3000, admitted 2020-01-02): the month's
// salary by worked days, composing base 5; a fixed 500; a deduction of a tenth of the salary.
void MontaFolha(BancoTeste &banco) {
    InsereFolhaBasica(banco, 0);
    FuncionarioTeste f;
    f.salario = 3000.0;
    InsereFuncionario(banco, f);
    InsereEventoComFormula(
        banco, 1, 'P',
        "VLRREF = DIASTRAB; VLRCALC = CALCPROP(SALCONTR, DIASTRAB); MONTABASE(VLRCALC, 5);");
    InsereEventoComFormula(banco, 2, 'P', "VLRCALC = 500;");
    InsereEventoComFormula(banco, 20, 'D', "VLRCALC = VALORCAL(1) * 0.1;");
}

// An informative event (outside the net pay) of the monthly payroll with the formula.
void Informativo(BancoTeste &banco, int codigo, const std::string &fonte) {
    InsereEventoComFormula(banco, codigo, 'P', fonte);
    banco.Executa("UPDATE EVENTOS SET COMPOE_LIQ = 'N' WHERE I_EVENTOS = " +
                  std::to_string(codigo));
}

const char kOutroMes[] = " WHERE I_COMPETENCIAS <> '2024-03-01'";

class Recalculo : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        MontaFolha(banco);
        args.conexao = banco.conexao();
        args.loteProc = 0;
        fevereiro.conexao = banco.conexao();
        fevereiro.loteProc = 0;
        fevereiro.competencia = 20240201;
        fevereiro.dtPagto = 20240305;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    double Numero(const std::string &sql) { return banco.Numero(sql); }
    // What a March run must leave alone: every row of another month.
    std::string Retrato() {
        const std::string t[] = {"DADOS_CALC", "MOVIMENTOS", "BASES_CALC", "PROCESSAMENTOS"};
        std::string s;
        for (const std::string &x : t) {
            std::string outro = x + kOutroMes;
            s += RetratoTabelas(banco.arquivo(), {outro.c_str()});
        }
        return s;
    }
    // March's value of an event of employee 1.
    double Marco(int evento) {
        return Numero(
            "SELECT IFNULL(SUM(VLR_CALC), -1) FROM MOVIMENTOS WHERE I_COMPETENCIAS = '2024-03-01'"
            " AND I_EVENTOS = " +
            std::to_string(evento));
    }

    BancoTeste banco;
    ArgsCalculo args, fevereiro;
};

// February was paid with a salary of 3000; the salary is 3300 now, which the recalculation
// sees: 3300 + 500 of earnings and 330 of deductions, 3300 of them composing base 5.
TEST_F(Recalculo, AMonthlyPayrollOfAnotherMonthIsCalculatedNowWithEveryTotalsKind) {
    ASSERT_EQ(1, ChamaCalculo(fevereiro)) << GetMsgUltErro();
    ASSERT_EQ(3500.0, Numero("SELECT VLR_PROVENTOS FROM DADOS_CALC"));
    banco.Executa("UPDATE HIST_SALARIAIS SET SALARIO = 3300");
    struct Caso {
        int evento;
        const char *chamada;
        double esperado;
    } casos[] = {
        {31, "RECALC(11, 202402, 1)", 3800.0},
        {32, "RECALC(11, 20240215, 2)", 330.0},
        {33, "RECALC(11, 202402)", 3470.0},
        {34, "RECALC(11, 202402, 3)", 3470.0},
        {35, "RECALC(11, 202402, 0)", 3470.0},
        {36, "RECALC(11, 202402, 4)", 3470.0},
        {38, "RECALC(11, 202402, 1, 5)", 3300.0},
        {39, "RECALC(11, 202402, 2, 5)", 0.0},
        {40, "RECALC(11, 202402, 1, 7)", 0.0},
        {41, "RECALC(11, 202403, 1)", 0.0},  // the run's own
    };
    for (const Caso &k : casos)
        Informativo(banco, k.evento, std::string("VLRCALC = ") + k.chamada + ";");
    std::string antes = Retrato();
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    for (const Caso &k : casos) {
        double v = Marco(k.evento);
        EXPECT_DOUBLE_EQ(k.esperado == 0.0 ? -1.0 : k.esperado, v) << k.chamada;
    }
    // The calling employee's own results, and nothing of the nested runs written.
    EXPECT_EQ(3300.0, Marco(1));
    EXPECT_EQ(500.0, Marco(2));
    EXPECT_EQ(330.0, Marco(20));
    EXPECT_EQ("3800.0|330.0", banco.Texto("SELECT VLR_PROVENTOS || '|' || VLR_DESCONTOS FROM"
                                          " DADOS_CALC WHERE I_COMPETENCIAS = '2024-03-01'"));
    EXPECT_EQ(antes, Retrato());
    EXPECT_EQ(1.0, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE I_COMPETENCIAS = '2024-03-01'"));
}

// RECALC inside built-ins' frames, twice in one frame, with a declared variable as its base
// and arguments after it that read the calling run (DIASTRAB): the nested runs have an
// interpreter of their own, so the frames and the variables of the calling formula survive
// them.
TEST_F(Recalculo, TheCallingFormulasFramesAndVariablesSurviveTheNestedRuns) {
    Informativo(banco, 31,
                "INTEIRO K = 5; VALOR A = 7; VALOR B;"
                " B = ARREDONDA(CALCPROP(RECALC(11, 202402, 1, K), RECALC(11, 202402, 2)), 2);"
                " VLRCALC = B + A + K + DIASTRAB;");
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    // February's earnings composing base 5 (3000) times its deductions (300) over the month's
    // 30 days, then 7 + 5 + 30.
    EXPECT_DOUBLE_EQ(30042.0, Marco(31));
    EXPECT_EQ(3000.0, Marco(1));
}

std::vector<std::string> gTextos;
void GuardaTexto(HWND, const char *texto, void *) {
    std::string t = texto;
    if (t.rfind("tempo", 0) != 0) gTextos.push_back(t);  // the times vary
}

// The host's progress control shows the calling run's employee and nothing of the nested
// runs, and is left set after the call.
TEST_F(Recalculo, TheProgressControlShowsNothingOfTheNestedRuns) {
    std::vector<std::string> textos[2];
    for (int i = 0; i < 2; ++i) {
        if (i == 1) Informativo(banco, 31, "VLRCALC = RECALC(11, 202402, 1);");
        HWND controle = T9CriaControleEdicao();
        T9DefineAoMudar(controle, GuardaTexto, nullptr);
        args.hwndProgresso = controle;
        gTextos.clear();
        ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
        textos[i] = gTextos;
        EXPECT_EQ(controle, gHwndProgresso);
        T9DestroiJanela(controle);
    }
    EXPECT_EQ(3500.0, Marco(31));
    EXPECT_EQ(textos[0], textos[1]);
    EXPECT_FALSE(textos[1].empty());
}

// "INTEIRO X; X = 2;" stored against an older numbering of the symbols: the formula fails.
void EnvelheceFormula(BancoTeste &banco, int evento) {
    banco.Executa(
        "UPDATE FORMULAS_CALC SET FILA_TOKENS = '10 84 78 84 77 85 78', "
        "FILA_INTEIROS = '2', FILA_DECIMAIS = '', FILA_ALFANUMS = '', "
        "FILA_VARIAVEIS = '400 400' WHERE I_EVENTOS = " +
        std::to_string(evento));
}

// A nested run whose formula fails only there (an event of the 13th-salary advance) counts 0
// and is reported with its cause; the calling run goes on and writes nothing of it.
TEST_F(Recalculo, ANestedRunThatFailsCountsZeroAndIsReported) {
    InsereEventoComFormula(banco, 50, 'P', "VLRCALC = 1;", 51);
    EnvelheceFormula(banco, 50);
    Informativo(banco, 31, "VLRCALC = RECALC(51, 202403, 1) + 10;");
    std::string antes = Retrato();
    CapturaCaixas caixas;
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_EQ(10.0, Marco(31));
    std::string msg = GetMsgUltErro();
    EXPECT_NE(std::string::npos, msg.find("O recálculo do tipo de processamento 51 de 03/2024"
                                          " falhou e não entra no RECALC"))
        << msg;
    EXPECT_NE(std::string::npos, msg.find("Compilar Fórmulas")) << msg;
    bool avisou = false;
    for (const CaixaVista &c : caixas.caixas)
        avisou = avisou || c.texto.find("não entra no RECALC") != std::string::npos;
    EXPECT_TRUE(avisou);
    EXPECT_EQ(antes, Retrato());
}

}  // namespace

namespace {

// The vacation of March and April calculated by CalcFerias (12 days of March and 18 of April
// at 100 a day, each with its third), then a monthly payroll of March whose informative events
// ask RECALC what the vacation comes to: its record rebuilt from the database, the virtual
// monthly payrolls of its months, the vacation run of the processing.
class RecalculoFerias : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        MontaFerias(banco);
        ferias = FeriasDeMarco();
        ArgsCalculo a;
        a.conexao = banco.conexao();
        a.filtroFunc = "f.i_funcionarios = 1";
        a.dtPagto = 20240318;
        a.dadfer = &ferias;
        a.silencioso = 1;
        ASSERT_EQ(1, ChamaCalcFerias(a)) << GetMsgUltErro();
        args.conexao = banco.conexao();
        args.loteProc = 0;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    double Numero(const std::string &sql) { return banco.Numero(sql); }
    double Marco(int evento) {
        return Numero(
            "SELECT IFNULL(SUM(VLR_CALC), -1) FROM MOVIMENTOS WHERE I_COMPETENCIAS = '2024-03-01'"
            " AND I_TIPOS_PROC = 11 AND I_EVENTOS = " +
            std::to_string(evento));
    }
    // Every row but those of March's monthly payroll, which the run calculates again.
    std::string Retrato() {
        std::string s;
        for (const char *t : {"DADOS_CALC", "MOVIMENTOS", "BASES_CALC", "FERIAS_PROC"}) {
            std::string outro =
                std::string(t) + " WHERE NOT (I_COMPETENCIAS = '2024-03-01' AND I_TIPOS_PROC = 11)";
            s += RetratoTabelas(banco.arquivo(), {outro.c_str()});
        }
        return s + RetratoTabelas(banco.arquivo(), {"FERIAS", "PROCESSAMENTOS"});
    }

    BancoTeste banco;
    EntradaFerias ferias;
    ArgsCalculo args;
};

TEST_F(RecalculoFerias, TheVacationOfTheCompetenceIsCalculatedAgainAsTheVacationRunDidIt) {
    ASSERT_EQ(1600.0, Numero("SELECT VLR_PROVENTOS FROM DADOS_CALC WHERE I_TIPOS_PROC = 80"
                             " AND I_COMPETENCIAS = '2024-03-01'"));
    struct Caso {
        int evento;
        const char *chamada;
        double esperado;  // -1: nothing written (0)
    } casos[] = {
        {31, "RECALC(80, 202403, 1)", 1600.0},  // 1200 + 400
        {32, "RECALC(80, 202404, 1)", 2400.0},  // 1800 + 600
        {33, "RECALC(80, 202403)", 1600.0},     // no deductions
        {34, "RECALC(80, 202402, 1)", -1.0},    // no vacation in February
    };
    for (const Caso &k : casos)
        Informativo(banco, k.evento, std::string("VLRCALC = ") + k.chamada + ";");
    std::string antes = Retrato();
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    for (const Caso &k : casos) EXPECT_DOUBLE_EQ(k.esperado, Marco(k.evento)) << k.chamada;
    EXPECT_EQ(1800.0, Marco(1));  // 18 days worked in March
    EXPECT_EQ(antes, Retrato());
}

// Two processings of the vacation in March: each is calculated again as itself (its own
// processing number, which event 52 pays), and their totals add up.
TEST_F(RecalculoFerias, EachProcessingOfTheVacationInTheMonthCountsAsItself) {
    InsereEventoComFormula(banco, 52, 'P', "VLRCALC = CODPROC;", 80);
    banco.Executa(
        "INSERT INTO PROCESSAMENTOS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
        " I_PROCESSAMENTOS, DT_PAGTO) VALUES (1, 80, '2024-03-01', 2, '2024-03-28');"
        "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS,"
        " I_FUNCIONARIOS, DT_PAGTO) VALUES (1, 80, '2024-03-01', 2, 1, '2024-03-28');"
        "INSERT INTO FERIAS_PROC VALUES (1, 1, 1, 80, '2024-03-01', 2, 1)");
    Informativo(banco, 31, "VLRCALC = RECALC(80, 202403, 1);");
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_DOUBLE_EQ(1601.0 + 1602.0, Marco(31));
}

// A processing whose month is not one of the vacation's months as the database gives them is
// reported and left out; the others count.
TEST_F(RecalculoFerias, AProcessingOutsideTheVacationsMonthsIsReportedAndLeftOut) {
    banco.Executa(
        "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS,"
        " I_FUNCIONARIOS, DT_PAGTO) VALUES (1, 80, '2024-03-01', 3, 1, '2024-03-28');"
        "INSERT INTO FERIAS_PROC VALUES (1, 1, 1, 80, '2024-03-01', 3, 5)");
    Informativo(banco, 31, "VLRCALC = RECALC(80, 202403, 1);");
    CapturaCaixas caixas;
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_DOUBLE_EQ(1600.0, Marco(31));
    std::string msg = GetMsgUltErro();
    EXPECT_NE(std::string::npos, msg.find("O mês das férias 1 de 03/2024 (processamento 3) não"
                                          " está entre os meses do seu gozo"))
        << msg;
}

// A virtual monthly payroll that fails (April's, whose variable brings in an event with a
// failing formula) leaves the vacation out: its averages would lack that month's values. The
// failure is reported with its cause and the calling run goes on.
TEST_F(RecalculoFerias, AVacationWhoseVirtualPayrollFailsCountsNothing) {
    InsereEventoComFormula(banco, 9, 'P', "VLRCALC = 1;", 0);
    EnvelheceFormula(banco, 9);
    banco.Executa(
        "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC,"
        " I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL) VALUES (1, 1, 9, 11, 1,"
        " '2024-04-01', '2024-04-30', 5)");
    Informativo(banco, 31, "VLRCALC = RECALC(80, 202403, 1) + 10;");
    CapturaCaixas caixas;
    ASSERT_EQ(1, ChamaCalculo(args)) << GetMsgUltErro();
    EXPECT_DOUBLE_EQ(10.0, Marco(31));
    std::string msg = GetMsgUltErro();
    EXPECT_NE(std::string::npos, msg.find("A folha mensal virtual de 04/2024 do recálculo das"
                                          " férias 1 falhou"))
        << msg;
    EXPECT_NE(std::string::npos, msg.find("Compilar Fórmulas")) << msg;
    EXPECT_EQ(1800.0, Marco(1));
}

}  // namespace
