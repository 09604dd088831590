// A vacation through CalcFerias from end to end on a fixture database: the chain of month
// contexts (the purge and recomputation of the monthly payrolls, the vacation run of each
// month in processing order), the purge mode, a call that leaves the transaction to the host,
// and the calls that fail (bad records, a vacation the employee's data refuses, a failing
// virtual payroll or vacation run), which leave the database as it was.
#include "apoio_exportacoes.h"
#include "calculation/drivers/calculo_ferias.h"
#include "common/estado_processo.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kFiltro[] = "f.i_funcionarios = 1";

const std::initializer_list<const char *> kTabelasFerias = {
    "PROCESSAMENTOS", "PROCESSAMENTOS_LOTES", "DADOS_CALC",       "MOVIMENTOS", "BASES_CALC",
    "FERIAS",         "FERIAS_PROC",          "COMPENSACAO_HORAS"};

class FeriasCompleta : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        MontaFerias(banco);
        ferias = FeriasDeMarco();
        args.conexao = banco.conexao();
        args.filtroFunc = kFiltro;
        args.dtPagto = 20240318;
        args.dadfer = &ferias;
        args.silencioso = 1;
        mensal.conexao = banco.conexao();
        mensal.loteProc = 0;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    double Numero(const std::string &sql) { return banco.Numero(sql); }
    std::string Texto(const std::string &sql) { return banco.Texto(sql); }
    std::string Retrato() { return RetratoTabelas(banco.arquivo(), kTabelasFerias); }
    // The competences of the headers of a process type, in the order they were written.
    std::string Ordem(int tipoProc) {
        return Texto(
            "SELECT IFNULL(GROUP_CONCAT(I_COMPETENCIAS, ' '), '') FROM (SELECT I_COMPETENCIAS"
            " FROM DADOS_CALC WHERE I_TIPOS_PROC = " +
            std::to_string(tipoProc) + " ORDER BY rowid)");
    }

    BancoTeste banco;
    EntradaFerias ferias;
    ArgsCalculo args, mensal;
};

TEST(OrdemMesesFerias, AscendingWhenTheIncomeTaxGoesWithTheLastMonthElseDescending) {
    struct Caso {
        char irrfUltMes;
        int meses;
        const char *ordem;
    } casos[] = {{'S', 3, "012"}, {'N', 3, "210"}, {'N', 1, "0"}, {'S', 6, "012345"}};
    for (const Caso &k : casos) {
        EntradaFerias f{};
        f.irrf_ultmes_fer = k.irrfUltMes;
        f.meses_fer = k.meses;
        int ordem[6] = {};
        OrdemMesesFerias(f, ordem);
        std::string s;
        for (int i = 0; i < k.meses; ++i) s += std::to_string(ordem[i]);
        EXPECT_EQ(k.ordem, s) << k.irrfUltMes << k.meses;
    }
}

TEST(MesNaLicenca, TheMonthsBetweenTheFirstAndTheLastDayOfLeave) {
    EntradaFerias f = FeriasDeMarco();
    f.comp_fer[2] = 20240501;
    f.comp_fer[3] = 20240201;
    EXPECT_TRUE(MesNaLicenca(f, 0));
    EXPECT_TRUE(MesNaLicenca(f, 1));
    EXPECT_FALSE(MesNaLicenca(f, 2));
    EXPECT_FALSE(MesNaLicenca(f, 3));
    f.dt_gozo_ini = f.dt_gozo_fin = 19000101;  // paid, not enjoyed
    EXPECT_FALSE(MesNaLicenca(f, 0));
}

TEST_F(FeriasCompleta, EachMonthGetsItsVacationRunAndItsMonthlyPayrollAgain) {
    ASSERT_EQ(1, ChamaCalculo(mensal)) << GetMsgUltErro();
    ASSERT_EQ(1.0, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE I_TIPOS_PROC = 11"));
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    // Vacation runs and recomputations second month first (the income tax does not go with
    // the last month).
    EXPECT_EQ("2024-04-01 2024-03-01", Ordem(80));
    EXPECT_EQ("2024-04-01 2024-03-01", Ordem(11));
    // 12 days of March and 18 of April at 100 a day, each with its third.
    EXPECT_EQ(1200.0, Numero("SELECT VLR_CALC FROM MOVIMENTOS WHERE I_TIPOS_PROC = 80"
                             " AND I_COMPETENCIAS = '2024-03-01' AND I_EVENTOS = 50"));
    EXPECT_EQ(12.0, Numero("SELECT VLR_INF FROM MOVIMENTOS WHERE I_TIPOS_PROC = 80"
                           " AND I_COMPETENCIAS = '2024-03-01' AND I_EVENTOS = 50"));
    EXPECT_EQ(600.0, Numero("SELECT VLR_CALC FROM MOVIMENTOS WHERE I_TIPOS_PROC = 80"
                            " AND I_COMPETENCIAS = '2024-04-01' AND I_EVENTOS = 51"));
    EXPECT_EQ(2400.0, Numero("SELECT VLR_PROVENTOS FROM DADOS_CALC WHERE I_TIPOS_PROC = 80"
                             " AND I_COMPETENCIAS = '2024-04-01'"));
    // The vacation record, written once, and its link to each month's processing.
    EXPECT_EQ("1|1|1|1|2024-03-20|2024-04-18|N|1|P|N",
              Texto("SELECT I_ENTIDADES || '|' || I_FUNCIONARIOS || '|' || I_FERIAS || '|' ||"
                    " I_PERIODOS || '|' || DT_GOZO_INI || '|' || DT_GOZO_FIN || '|' ||"
                    " IRRF_ULTMES_FER || '|' || PAGTO_FERIAS || '|' || PAGTO1_3FERIAS || '|' ||"
                    " COLETIVA FROM FERIAS"));
    EXPECT_EQ("80 2024-03-01 1 1, 80 2024-04-01 1 2",
              Texto("SELECT GROUP_CONCAT(I_TIPOS_PROC || ' ' || I_COMPETENCIAS || ' ' ||"
                    " I_PROCESSAMENTOS || ' ' || MES_FERIAS, ', ') FROM (SELECT * FROM"
                    " FERIAS_PROC ORDER BY MES_FERIAS)"));
    EXPECT_EQ(2.0, Numero("SELECT COUNT(*) FROM PROCESSAMENTOS WHERE I_TIPOS_PROC = 80"
                          " AND SIMULADO = 'N' AND DT_PAGTO = '2024-03-18'"));
    // The monthly payrolls recomputed with the vacation in the database: 18 days worked in
    // March and 12 in April, at 100 a day.
    EXPECT_EQ(1800.0, Numero("SELECT VLR_CALC FROM MOVIMENTOS WHERE I_TIPOS_PROC = 11"
                             " AND I_COMPETENCIAS = '2024-03-01' AND I_EVENTOS = 1"));
    EXPECT_EQ(1200.0, Numero("SELECT VLR_CALC FROM MOVIMENTOS WHERE I_TIPOS_PROC = 11"
                             " AND I_COMPETENCIAS = '2024-04-01' AND I_EVENTOS = 1"));
    EXPECT_EQ(0, gConectado);
}

TEST_F(FeriasCompleta, CalculatingTheVacationAgainReplacesItsResultsExactly) {
    ASSERT_EQ(1, ChamaCalculo(mensal)) << GetMsgUltErro();
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    std::string primeira = Retrato();
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    EXPECT_EQ(primeira, Retrato());
    ferias.irrf_ultmes_fer = 'S';  // now the first month writes the record
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    ferias.irrf_ultmes_fer = 'N';
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    EXPECT_EQ(primeira, Retrato());
}

TEST_F(FeriasCompleta, WhenTheIncomeTaxGoesWithTheLastMonthTheFirstMonthComesFirst) {
    ferias.irrf_ultmes_fer = 'S';
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    EXPECT_EQ("2024-03-01 2024-04-01", Ordem(80));
    EXPECT_EQ("2024-03-01 2024-04-01", Ordem(11));
}

TEST_F(FeriasCompleta, APurgeModeCallNeitherDeletesNorRecomputesTheMonthlyPayrolls) {
    ASSERT_EQ(1, ChamaCalculo(mensal)) << GetMsgUltErro();
    std::string mensais = Texto(
        "SELECT GROUP_CONCAT(I_COMPETENCIAS || VLR_PROVENTOS) FROM"
        " DADOS_CALC WHERE I_TIPOS_PROC = 11");
    args.modoFerias = 0x100 | 1;  // only the lowest byte counts
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    EXPECT_EQ(mensais, Texto("SELECT GROUP_CONCAT(I_COMPETENCIAS || VLR_PROVENTOS) FROM"
                             " DADOS_CALC WHERE I_TIPOS_PROC = 11"));
    EXPECT_EQ("2024-04-01 2024-03-01", Ordem(80));
    args.modoFerias = 0x100;  // lowest byte 0: the recompute mode
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    EXPECT_EQ(2.0, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE I_TIPOS_PROC = 11"));
}

TEST_F(FeriasCompleta, AMonthOutsideTheLeaveGetsItsVacationRunAndTheRecordsFilterRun) {
    InsereFuncionario(banco, [] {
        FuncionarioTeste f;
        f.codigo = 2;
        f.nome = "OUTRO";
        return f;
    }());
    InsereEventoComFormula(banco, 52, 'P', "SE (MESPROC == 5); VLRCALC = 10; FIMSE;", 80);
    ferias.meses_fer = 3;
    ferias.comp_fer[2] = 20240501;  // paid with the vacation, no leave in May
    ferias.procFer[2] = 1;
    std::string filtroFerias = "f.i_funcionarios = 2";
    ferias.filtroFerias = &filtroFerias[0];
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    EXPECT_EQ("2024-05-01 2024-04-01 2024-03-01", Ordem(80));
    // May: only employee 2, through the record's filter; March and April: employee 1 in the
    // leave, then employee 2.
    EXPECT_EQ("2024-05-01/2 2024-04-01/1 2024-04-01/2 2024-03-01/1 2024-03-01/2",
              Texto("SELECT GROUP_CONCAT(I_COMPETENCIAS || '/' || I_FUNCIONARIOS, ' ') FROM"
                    " (SELECT * FROM DADOS_CALC WHERE I_TIPOS_PROC = 11 ORDER BY rowid)"));
}

TEST_F(FeriasCompleta, TheFirstRecomputationRunsWithTheSecondFilterBeforeTheVacation) {
    InsereFuncionario(banco, [] {
        FuncionarioTeste f;
        f.codigo = 2;
        f.nome = "OUTRO";
        return f;
    }());
    args.filtroFunc2 = "f.i_funcionarios = 2";
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    EXPECT_EQ("2024-04-01/2 2024-03-01/2 2024-04-01/1 2024-03-01/1",
              Texto("SELECT GROUP_CONCAT(I_COMPETENCIAS || '/' || I_FUNCIONARIOS, ' ') FROM"
                    " (SELECT * FROM DADOS_CALC WHERE I_TIPOS_PROC = 11 ORDER BY rowid)"));
}

TEST_F(FeriasCompleta, WithoutConectarTheWorkStaysUncommittedAndTheSessionOpen) {
    ASSERT_EQ(1, ConectaDB(banco.conexao().c_str(), 1, 300)) << GetMsgUltErro();
    args.conectar = 0;
    ASSERT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
    EXPECT_EQ(1, gConectado);
    EXPECT_EQ(0.0, Numero("SELECT COUNT(*) FROM DADOS_CALC"));  // another connection
    EXPECT_EQ(0, RollbackDB());                                 // the SQL code
    DisconectaDB();
    EXPECT_EQ(0.0, Numero("SELECT COUNT(*) FROM DADOS_CALC"));
}

// A call refused for its record leaves the session alone and says why.
TEST_F(FeriasCompleta, BadRecordsAreRefusedBeforeTheSessionIsOpened) {
    struct Caso {
        const char *nome;
        void (*muda)(EntradaFerias *f);
        const char *trecho;
    } casos[] = {
        {"no months", [](EntradaFerias *f) { f->meses_fer = 0; }, "meses das férias"},
        {"seven months", [](EntradaFerias *f) { f->meses_fer = 7; }, "meses das férias"},
        {"negative months", [](EntradaFerias *f) { f->meses_fer = -1; }, "meses das férias"},
        {"competence mid-month", [](EntradaFerias *f) { f->comp_fer[1] = 20240415; },
         "mês 2 das férias"},
        {"no processing", [](EntradaFerias *f) { f->procFer[0] = 0; }, "mês 1 das férias"},
        {"negative days", [](EntradaFerias *f) { f->diasGozoMes[1] = -3; }, "mês 2 das férias"},
        {"leave ends first", [](EntradaFerias *f) { f->dt_gozo_fin = 20240319; }, "gozo"},
        {"invalid day", [](EntradaFerias *f) { f->dt_gozo_ini = 20240230; }, "gozo"},
        {"no vacation", [](EntradaFerias *f) { f->ferias = 0; }, "férias"},
        {"no employee", [](EntradaFerias *f) { f->codfunc = 0; }, "funcionário"},
        {"payment form of two digits", [](EntradaFerias *f) { f->pagto_ferias = 10; },
         "Forma de pagamento"},
    };
    std::string antes = Retrato();
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        EntradaFerias f = FeriasDeMarco();
        k.muda(&f);
        args.dadfer = &f;
        EXPECT_EQ(0, ChamaCalcFerias(args));
        EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find(k.trecho))
            << GetMsgUltErro();
        EXPECT_EQ(0, gConectado);
    }
    args.dadfer = nullptr;
    EXPECT_EQ(0, ChamaCalcFerias(args));
    EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find("nulo"));
    args.dadfer = &ferias;
    args.filtroFunc2 = nullptr;
    EXPECT_EQ(0, ChamaCalcFerias(args));
    EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find("nulo"));
    EXPECT_EQ(antes, Retrato());
}

// A vacation that the employee's data refuses leaves the earlier monthly payroll in place.
TEST_F(FeriasCompleta, AVacationTheEmployeesDataRefusesChangesNothing) {
    struct Caso {
        const char *nome;
        const char *sql;
        void (*muda)(EntradaFerias *f);
        const char *trecho;
    } casos[] = {
        {"before the admission", "UPDATE FUNCIONARIOS SET DT_ADMISSAO = '2024-03-21'", nullptr,
         "antes da admissão"},
        {"after a termination",
         "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
         "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
         " DT_RESCISAO) VALUES (1, 1, 1, 1, '2024-03-10')",
         nullptr, "depois da rescisão"},
        {"overlapping another vacation",
         "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
         " DT_GOZO_FIN) VALUES (1, 1, 7, 1, '2024-04-15', '2024-04-25')",
         nullptr, "sobrepõem às férias 7"},
        {"an unknown employee", "", [](EntradaFerias *f) { f->codfunc = 9; },
         "Funcionário 9 não encontrado"},
        {"an unknown period", "", [](EntradaFerias *f) { f->periodo = 4; }, "Período aquisitivo 4"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        BancoTeste b;
        MontaFerias(b);
        if (*k.sql) b.Executa(k.sql);
        mensal.conexao = args.conexao = b.conexao();
        ASSERT_EQ(1, ChamaCalculo(mensal)) << GetMsgUltErro();
        std::string antes = RetratoTabelas(b.arquivo(), kTabelasFerias);
        EntradaFerias f = FeriasDeMarco();
        if (k.muda) k.muda(&f);
        args.dadfer = &f;
        EXPECT_EQ(0, ChamaCalcFerias(args));
        EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find(k.trecho))
            << GetMsgUltErro();
        EXPECT_EQ(antes, RetratoTabelas(b.arquivo(), kTabelasFerias));
        EXPECT_EQ(0, gConectado);
    }
    // The vacation being calculated again does not overlap itself, nor does one that is paid
    // and not enjoyed.
    args.conexao = banco.conexao();
    args.dadfer = &ferias;
    banco.Executa(
        "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
        " DT_GOZO_FIN) VALUES (1, 1, 1, 1, '2024-03-20', '2024-04-18'),"
        " (1, 1, 2, 1, '1900-01-01', '1900-01-01')");
    EXPECT_EQ(1, ChamaCalcFerias(args)) << GetMsgUltErro();
}

// "INTEIRO X; X = 2;" stored against an older numbering of the symbols: the formula fails.
void EnvelheceFormula(BancoTeste &banco, int evento) {
    banco.Executa(
        "UPDATE FORMULAS_CALC SET FILA_TOKENS = '10 84 78 84 77 85 78', "
        "FILA_INTEIROS = '2', FILA_DECIMAIS = '', FILA_ALFANUMS = '', "
        "FILA_VARIAVEIS = '400 400' WHERE I_EVENTOS = " +
        std::to_string(evento));
}

// A virtual monthly payroll whose formulas fail stops the call: the vacation is not computed
// from incomplete values (even in the purge mode, where no later recomputation would fail).
TEST_F(FeriasCompleta, AFailingVirtualPayrollFailsTheCall) {
    ASSERT_EQ(1, ChamaCalculo(mensal)) << GetMsgUltErro();
    EnvelheceFormula(banco, 1);
    std::string antes = Retrato();
    args.modoFerias = 1;
    EXPECT_EQ(0, ChamaCalcFerias(args));
    std::string msg = GetMsgUltErro();
    EXPECT_NE(std::string::npos, msg.find("folha mensal virtual de 04/2024")) << msg;
    EXPECT_NE(std::string::npos, msg.find("Compilar Fórmulas")) << msg;
    EXPECT_EQ(antes, Retrato());
}

// A vacation run that fails after the purge leaves the purged monthly payroll in place.
TEST_F(FeriasCompleta, AFailingVacationRunLeavesThePurgedPayrollsInPlace) {
    ASSERT_EQ(1, ChamaCalculo(mensal)) << GetMsgUltErro();
    EnvelheceFormula(banco, 51);
    std::string antes = Retrato();
    EXPECT_EQ(0, ChamaCalcFerias(args));
    EXPECT_NE(std::string::npos,
              std::string(GetMsgUltErro()).find("O cálculo das férias de 04/2024 falhou"))
        << GetMsgUltErro();
    EXPECT_EQ(antes, Retrato());
    EXPECT_EQ(1.0, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE I_TIPOS_PROC = 11"));
    // Without conectar the call undoes its own work before the host decides.
    ASSERT_EQ(1, ConectaDB(banco.conexao().c_str(), 1, 300));
    args.conectar = 0;
    EXPECT_EQ(0, ChamaCalcFerias(args));
    EXPECT_EQ(0, CommitDB());  // the SQL code
    DisconectaDB();
    EXPECT_EQ(antes, Retrato());
}

}  // namespace

namespace {

// Whichever step fails, the call leaves the database as it was: the recomputation with the
// second filter (step 3), a virtual payroll (4), a vacation run (5), the recomputation with the
// record's filter (6).
TEST_F(FeriasCompleta, AFailureAtAnyStepLeavesTheDatabaseAsItWas) {
    struct Caso {
        const char *nome;
        const char *filtro2, *filtroFerias;
        int eventoEnvelhecido;  // 0: none
        const char *trecho;
    } casos[] = {
        {"the first recomputation", "f.coluna_inexistente = 1", "", 0, "A folha mensal de"},
        {"a virtual payroll", "", "", 1, "A folha mensal virtual de 04/2024"},
        {"a vacation run", "", "", 50, "O cálculo das férias de 04/2024"},
        {"the last recomputation", "", "f.coluna_inexistente = 1", 0, "A folha mensal de 04/2024"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        BancoTeste b;
        MontaFerias(b);
        mensal.conexao = args.conexao = b.conexao();
        ASSERT_EQ(1, ChamaCalculo(mensal)) << GetMsgUltErro();
        if (k.eventoEnvelhecido) EnvelheceFormula(b, k.eventoEnvelhecido);
        std::string antes = RetratoTabelas(b.arquivo(), kTabelasFerias);
        std::string filtroFerias = k.filtroFerias;
        ferias.filtroFerias = filtroFerias.empty() ? nullptr : &filtroFerias[0];
        args.filtroFunc2 = k.filtro2;
        CapturaCaixas caixas;
        EXPECT_EQ(0, ChamaCalcFerias(args));
        EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find(k.trecho))
            << GetMsgUltErro();
        EXPECT_EQ(antes, RetratoTabelas(b.arquivo(), kTabelasFerias));
        EXPECT_EQ(0, gConectado);
    }
}

}  // namespace
