// A termination through CalcResc from end to end on a fixture database: the termination
// record, the movements of its events and of the informed items, the bases, the link to the
// processing; the HOMOLOGNET target; a second run that replaces the first exactly; and the
// runs that fail or are refused, which leave the database as it was.
#include "apoio_exportacoes.h"
#include "common/estado_processo.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stores a small payroll whose figures can be worked out by hand, runs the termination over it and
// compares the rows left in the tables with those figures. MontaRescisao puts the events and their
// formulas in the database, RescisaoDeMarco gives the host's record, and the fixture joins both in
// args, which holds bare pointers to the record and to the list of informed items. Success is
// checked with SQL read back as text; replacement and refusal are checked by comparing table
// snapshots taken before and after a run. Tests that loop over cases build a database for each
// one, so they must point args at it and renew the record each time.
const char kFiltro[] = "f.i_funcionarios = 1";

// Employee 1 (salary 3000, admitted 2020-01-02) dismissed without cause (reason 2): the
// month's salary by worked days, and the termination's indemnified notice, 13th salary of the
// months of the year and FGTS fine (40% of the month's deposit and the balance, informative);
// event 64 comes only as an informed item.
void MontaRescisao(BancoTeste &banco) {
    // The events depend on each other through base 6: 1, 60 and 61 add to it with MONTABASE and 63
    // reads it with VALORBASE. A change to the salary or to one of those formulas therefore also
    // moves the expected value of event 63.
    InsereFolhaBasica(banco, 0);
    FuncionarioTeste f;
    f.salario = 3000.0;
    InsereFuncionario(banco, f);
    // Reason 2 is the one RescisaoDeMarco uses. Reason 7 must stay out of this table, because a
    // refusal case relies on it being unknown.
    banco.Executa(
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (2, '1');"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (3, '1')");
    InsereEventoComFormula(
        banco, 1, 'P',
        "VLRREF = DIASTRAB; VLRCALC = CALCPROP(SALCONTR, DIASTRAB); MONTABASE(VLRCALC, 6);");
    // Pays only when the record says the notice is indemnified (aviso_ind 'S'). The days come from
    // dias_aviso_ind: 3000 / 30 * 33 = 3300.
    InsereEventoComFormula(banco, 60, 'P',
                           "SE (AVISOINDEN == \"S\"); VLRREF = DIASAVISOINDEN;"
                           " VLRCALC = SALCONTR / 30 * DIASAVISOINDEN; MONTABASE(VLRCALC, 6);"
                           " FIMSE;",
                           0);
    // A twelfth of the salary for each month up to the one processed: in March, 3000 / 12 * 3 =
    // 750.
    InsereEventoComFormula(
        banco, 61, 'P',
        "VLRREF = MESPROC; VLRCALC = SALCONTR / 12 * MESPROC; MONTABASE(VLRCALC, 6);", 0);
    // SALDOFGTS is the balance the host gives in vlr_saldo_fgts. The formula needs base 6
    // complete, with what events 1, 60 and 61 add to it, or the fine comes out too low.
    InsereEventoComFormula(banco, 63, 'P',
                           "VALOR B; B = VALORBASE(6) * 0.08 + SALDOFGTS;"
                           " VLRREF = 40; VLRCALC = B * 0.4;",
                           0);
    // The formula would give 1, but the tests expect the informed 500, which shows that the host's
    // value is stored and not the formula's result.
    InsereEventoComFormula(banco, 64, 'P', "VLRCALC = 1;", 0);
    // The EVEN_CALCRES rows bring events 60, 61 and 63 into a termination for reason 2. Event 64
    // has no row, so it is absent from the results when the host does not inform it, as in the
    // last test. With COMPOE_LIQ 'N', the fine is stored as a movement but stays out of the
    // earnings total.
    banco.Executa(
        "UPDATE EVENTOS SET COMPOE_LIQ = 'N' WHERE I_EVENTOS = 63;"
        "INSERT INTO EVEN_CALCRES VALUES (1, 2, 60), (1, 2, 61), (1, 2, 63)");
}

// Dismissed on 2024-03-20, the day worked, with 33 days of indemnified notice.
EntradaRescisao RescisaoDeMarco() {
    // Value-initialised, so fields not set below start at zero, among them dtRescisaoOrig, which
    // the run fills in.
    EntradaRescisao r{};
    r.rescisao = 1;
    r.motivoresc = 2;
    // Must match both a row of MOTIVOS_RESC and the reason in the EVEN_CALCRES rows; with another
    // reason, events 60, 61 and 63 would have no row to bring them in.
    r.dt_aviso = 20240320;
    // The 20th gives event 1 its 20 days: 3000 / 30 * 20 = 2000.
    r.dt_rescisao = 20240320;
    r.aviso_ind = 'S';
    r.vlr_saldo_fgts = 1234.5;
    r.fgts_mesant = 'N';
    r.compl_mensal = 'S';
    r.calc_princ = 'S';
    r.verba_resc = 'S';
    r.trab_dia_resc = 'S';
    r.deb_adm_pub = r.proc_adm = r.mensal = r.repor_vaga = 'N';
    r.incapaz_trab = '0';
    r.aviso_desc = 'N';
    r.novo_emprego = r.jornada_sem_integ = r.jornada_trab_sabado = 'N';
    r.dias_aviso_ind = 33;
    r.cumprimento = -1;
    return r;
}

// Holds the tables of both targets, so a snapshot also shows a write that went to the wrong one.
// The list is initialised directly from braces at namespace scope, which keeps its backing array
// alive for as long as the variable.
const std::initializer_list<const char *> kTabelasRescisao = {"PROCESSAMENTOS",
                                                              "PROCESSAMENTOS_LOTES",
                                                              "DADOS_CALC",
                                                              "MOVIMENTOS",
                                                              "BASES_CALC",
                                                              "RESCISOES",
                                                              "RESCISOES_PROC",
                                                              "RESCISOES_AUTONOMO",
                                                              "RESCISOES_PROC_AUTONOMO",
                                                              "MOVIMENTOS_RESC_HOMOLOGNET",
                                                              "BASES_CALC_RESC_HOMOLOGNET"};

// Gives each test a fresh database and a complete set of arguments, of which the test changes only
// what it is about. Since args points at the members rescisao and verbas, assigning a new value to
// them reaches the next run without setting the pointers again.
class RescisaoCompleta : public ::testing::Test {
protected:
    void SetUp() override {
        // The exports keep state in process globals such as gConectado, so it is reset before and
        // after each test to keep one test from affecting the next.
        ReiniciaEstadoProcesso();
        MontaRescisao(banco);
        rescisao = RescisaoDeMarco();
        // Event 64 with reference 1 and value 500, read back as "64 1.0 500.0 N".
        verbas[0] = VerbaRescisao{64, 1.0, 500.0, 'N', 'N', 0};
        // args.verbas is a bare pointer and no count is set here, so a zeroed entry follows the
        // last item. Tests that change the list keep this entry.
        verbas[1] = VerbaRescisao{};
        args.conexao = banco.conexao();
        args.filtroFunc = kFiltro;
        args.loteProc = 0;
        args.dtPagto = 20240325;
        args.dadres = &rescisao;
        args.verbas = verbas;
        args.silencioso = 1;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    double Numero(const std::string &sql) { return banco.Numero(sql); }
    std::string Texto(const std::string &sql) { return banco.Texto(sql); }
    std::string Retrato() { return RetratoTabelas(banco.arquivo(), kTabelasRescisao); }
    // The movements of the employee's termination: event, reference, value, termination flag.
    std::string Movimentos(const char *tabela = "MOVIMENTOS") {
        // The inner SELECT sorts the rows so that the joined text has a fixed order. Without rows
        // GROUP_CONCAT gives NULL, which IFNULL turns into '', so an empty table compares equal to
        // "".
        return Texto(std::string("SELECT IFNULL(GROUP_CONCAT(I_EVENTOS || ' ' || VLR_INF || ' ' ||"
                                 " VLR_CALC || ' ' || MOV_RESC, ', '), '') FROM (SELECT * FROM ") +
                     tabela +
                     " WHERE I_TIPOS_PROC = 11 AND I_COMPETENCIAS = '2024-03-01'"
                     " AND I_FUNCIONARIOS = 1 ORDER BY I_EVENTOS)");
    }

    BancoTeste banco;
    EntradaRescisao rescisao;
    VerbaRescisao verbas[2];
    ArgsCalculo args;
};

TEST_F(RescisaoCompleta, ATerminationWritesItsRecordMovementsAndBases) {
    ASSERT_EQ(1, ChamaCalcResc(args)) << GetMsgUltErro();
    // The run writes back into the host's record, not only into the database.
    EXPECT_EQ(20240320, rescisao.dtRescisaoOrig);
    // 20 days of March at 100, 33 days of notice, 3/12 of the 13th salary, the informed item;
    // FGTS 8% of 6050 is 484, with the balance of 1234.50: 1718.50, whose 40% is 687.40.
    EXPECT_EQ("1 20.0 2000.0 N, 60 33.0 3300.0 S, 61 3.0 750.0 S, 63 40.0 687.4 S, 64 1.0 500.0 N",
              Movimentos());
    // 2000 + 3300 + 750 + 500; the fine of 687.40 is informative and not counted. Base 6 below is
    // 500 lower because event 64 does not compose it.
    EXPECT_EQ(6550.0, Numero("SELECT VLR_PROVENTOS FROM DADOS_CALC"));
    EXPECT_EQ(6050.0, Numero("SELECT SUM(VLR_BASE) FROM BASES_CALC WHERE I_TIPOS_BASES = 6"));
    // PROCESSAMENTO_CALCULO is 0 for a run into the normal tables and 1 for the HOMOLOGNET target,
    // as the next test checks.
    EXPECT_EQ("1|2|2024-03-20|2024-03-20|S|1234.5|S|S|0|0.0|J|0|N",
              Texto("SELECT I_RESCISOES || '|' || I_MOTIVOS_RESC || '|' || DT_AVISO || '|' ||"
                    " DT_RESCISAO || '|' || AVISO_IND || '|' || VLR_SALDO_FGTS || '|' ||"
                    " COMPL_MENSAL || '|' || CALCPRINC || '|' || FERIAS_VENC || '|' ||"
                    " FERIAS_PROP || '|' || TIPO_DECISAO || '|' || PROCESSAMENTO_CALCULO || '|'"
                    " || COMPLEMENTAR FROM RESCISOES"));
    EXPECT_EQ("1|1|1|11|2024-03-01|1|N", Texto("SELECT I_ENTIDADES || '|' || I_FUNCIONARIOS ||"
                                               " '|' || I_RESCISOES || '|' || I_TIPOS_PROC || '|'"
                                               " || I_COMPETENCIAS || '|' || I_PROCESSAMENTOS ||"
                                               " '|' || RECOLH_GRFC FROM RESCISOES_PROC"));
    EXPECT_EQ(1.0, Numero("SELECT COUNT(*) FROM PROCESSAMENTOS WHERE DT_PAGTO = '2024-03-25'"));
    EXPECT_EQ("", Movimentos("MOVIMENTOS_RESC_HOMOLOGNET"));
    EXPECT_EQ(0, gConectado);
}

TEST_F(RescisaoCompleta, TheHomolognetTargetWritesTheParallelTables) {
    // With 30 days instead of 20, event 1 gives 3000 and base 6 becomes 3000 + 3300 + 750 = 7050.
    // The fine follows: 7050 * 0.08 = 564, plus 1234.50 is 1798.50, and 40% of that is 719.40.
    args.homolognet = 1;
    ASSERT_EQ(1, ChamaCalcResc(args)) << GetMsgUltErro();
    // A monthly-paid employee's termination counts the whole month there.
    EXPECT_EQ("1 30.0 3000.0 N, 60 33.0 3300.0 S, 61 3.0 750.0 S, 63 40.0 719.4 S, 64 1.0 500.0 N",
              Movimentos("MOVIMENTOS_RESC_HOMOLOGNET"));
    EXPECT_EQ("", Movimentos());
    EXPECT_EQ(7050.0, Numero("SELECT SUM(VLR_BASE) FROM BASES_CALC_RESC_HOMOLOGNET"
                             " WHERE I_TIPOS_BASES = 6"));
    EXPECT_EQ("2024-03-20|1", Texto("SELECT DT_RESCISAO || '|' || PROCESSAMENTO_CALCULO FROM"
                                    " RESCISOES"));
}

TEST_F(RescisaoCompleta, CalculatingTheTerminationAgainReplacesItsResultsExactly) {
    // Both targets use the same database, so the HOMOLOGNET pass starts with the normal run's
    // results already stored. Each comparison is between two runs of the same target.
    for (int homolognet : {0, 1}) {
        SCOPED_TRACE(homolognet);
        args.homolognet = homolognet;
        ASSERT_EQ(1, ChamaCalcResc(args)) << GetMsgUltErro();
        std::string primeira = Retrato();
        ASSERT_EQ(1, ChamaCalcResc(args)) << GetMsgUltErro();
        EXPECT_EQ(primeira, Retrato());
    }
}

// "INTEIRO X; X = 2;" stored against an older numbering of the symbols: the formula fails.
void EnvelheceFormula(BancoTeste &banco, int evento) {
    // Changes only the stored formula, after the event was inserted, so the failure appears when a
    // run comes to use it.
    banco.Executa(
        "UPDATE FORMULAS_CALC SET FILA_TOKENS = '10 84 78 84 77 85 78', "
        "FILA_INTEIROS = '2', FILA_DECIMAIS = '', FILA_ALFANUMS = '', "
        "FILA_VARIAVEIS = '400 400' WHERE I_EVENTOS = " +
        std::to_string(evento));
}

TEST_F(RescisaoCompleta, AFailingRunLeavesTheEarlierTerminationAsItWas) {
    struct Caso {
        const char *nome;
        // A plain function pointer is enough because the lambdas capture nothing; what they change
        // comes in as the parameter.
        void (*estraga)(BancoTeste &banco);
        const char *trecho;
    } casos[] = {
        {"a failing formula", [](BancoTeste &b) { EnvelheceFormula(b, 61); }, "Compilar"},
        {"a counsellor flag that names no table",
         [](BancoTeste &b) { b.Executa("UPDATE FUNCIONARIOS SET CONSELHEIRO_TUTELAR = 'X'"); },
         "conselheiro tutelar"},
        {"a missing table", [](BancoTeste &b) { b.Executa("DROP TABLE RESCISOES_PROC"); },
         "RESCISOES_PROC"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        BancoTeste b;
        MontaRescisao(b);
        args.conexao = b.conexao();
        ASSERT_EQ(1, ChamaCalcResc(args)) << GetMsgUltErro();
        // Leaves out RESCISOES_PROC, which one case drops and which could not be read afterwards.
        // The listed tables are not touched by the sabotage itself, so a difference can only come
        // from the failed run.
        std::initializer_list<const char *> tabelas = {"PROCESSAMENTOS", "DADOS_CALC", "MOVIMENTOS",
                                                       "BASES_CALC", "RESCISOES"};
        std::string antes = RetratoTabelas(b.arquivo(), tabelas);
        k.estraga(b);
        rescisao.vlr_saldo_fgts = 99.0;  // what the failed run would have written
        EXPECT_EQ(0, ChamaCalcResc(args));
        EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find(k.trecho))
            << GetMsgUltErro();
        EXPECT_EQ(antes, RetratoTabelas(b.arquivo(), tabelas));
        EXPECT_EQ(0, gConectado);
        // The record is shared by the cases, so the 99.0 must be undone before the next case's
        // first run, which has to succeed.
        rescisao = RescisaoDeMarco();
    }
}

TEST_F(RescisaoCompleta, ATerminationTheDataRefusesChangesNothing) {
    // A case spoils the database through sql, the host's input through muda, or leaves either
    // unused with "" or nullptr. The invalid dates are a day that does not exist (20240231) and a
    // number too short to be a full date (2024).
    struct Caso {
        const char *nome;
        const char *sql;
        void (*muda)(EntradaRescisao *r, VerbaRescisao *v);
        const char *trecho;
    } casos[] = {
        {"a date before the admission", "",
         [](EntradaRescisao *r, VerbaRescisao *) { r->dt_rescisao = 20191231; },
         "anterior à sua admissão"},
        {"an employee already terminated",
         "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
         " DT_RESCISAO) VALUES (1, 1, 5, 2, '2024-02-10')",
         nullptr, "já está desligado pela rescisão 5, de 2024-02-10"},
        {"an autonomous termination in force",
         "INSERT INTO RESCISOES_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
         " I_MOTIVOS_RESC, DT_RESCISAO) VALUES (1, 1, 4, 2, '2024-01-10')",
         nullptr, "rescisão 4"},
        {"an item of an unknown event", "",
         [](EntradaRescisao *, VerbaRescisao *v) { v[0].evento = 999; }, "evento 999"},
        {"an item of a negative event", "",
         [](EntradaRescisao *, VerbaRescisao *v) { v[0].evento = -3; }, "evento -3"},
        {"an unknown reason", "", [](EntradaRescisao *r, VerbaRescisao *) { r->motivoresc = 7; },
         "Motivo de rescisão 7"},
        {"no termination number", "", [](EntradaRescisao *r, VerbaRescisao *) { r->rescisao = 0; },
         "rescisão"},
        {"an invalid termination date", "",
         [](EntradaRescisao *r, VerbaRescisao *) { r->dt_rescisao = 20240231; },
         "Data da rescisão"},
        {"an invalid notice date", "",
         [](EntradaRescisao *r, VerbaRescisao *) { r->dt_aviso = 2024; }, "Data do aviso"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        BancoTeste b;
        MontaRescisao(b);
        if (*k.sql) b.Executa(k.sql);
        // Taken after the case's SQL, so a termination inserted by the case belongs to the
        // expected state.
        std::string antes = RetratoTabelas(b.arquivo(), kTabelasRescisao);
        args.conexao = b.conexao();
        rescisao = RescisaoDeMarco();
        // A copy for each case, so an event number changed by one case does not reach the next.
        VerbaRescisao v[2] = {verbas[0], VerbaRescisao{}};
        if (k.muda) k.muda(&rescisao, v);
        args.verbas = v;
        EXPECT_EQ(0, ChamaCalcResc(args));
        EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find(k.trecho))
            << GetMsgUltErro();
        EXPECT_EQ(antes, RetratoTabelas(b.arquivo(), kTabelasRescisao));
        EXPECT_EQ(0, gConectado);
    }
    // A cancelled termination (a reinstatement) does not stand in the way.
    args.conexao = banco.conexao();
    // The loop left args.verbas pointing at an array that no longer exists, so it must point at
    // the member again before another run.
    args.verbas = verbas;
    rescisao = RescisaoDeMarco();
    // The same kind of row as in the refused case of termination 5, but with DT_CANC_RESC filled
    // in. It goes into the fixture's own database, which the loop did not use.
    banco.Executa(
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 1, 5, 2, '2022-02-10', '2022-05-01')");
    EXPECT_EQ(1, ChamaCalcResc(args)) << GetMsgUltErro();
}

}  // namespace

namespace {

// A termination that complements the month's payroll keeps the bases that payroll gave an
// item the host informs (event 14, whose formula the termination does not run) and writes
// anew those of the events it calculates itself; calculated again, it replaces them exactly.
TEST_F(RescisaoCompleta, AnInformedItemKeepsTheBasesTheMonthlyPayrollGaveIt) {
    // Belongs to the monthly payroll like event 1, so that payroll runs its formula and stores 500
    // in base 6 before the termination exists.
    InsereEventoComFormula(banco, 14, 'P', "VLRCALC = 500; MONTABASE(VLRCALC, 6);");
    // the FGTS of the month reads base 6, so the monthly payroll stores it
    InsereEventoComFormula(banco, 15, 'P', "VLRCALC = VALORBASE(6) * 0.08;");
    ArgsCalculo mensal;
    mensal.conexao = banco.conexao();
    mensal.loteProc = 0;
    ASSERT_EQ(1, ChamaCalculo(mensal)) << GetMsgUltErro();
    // A full month of salary, 3000, plus the 500 of event 14.
    ASSERT_EQ(3500.0, Numero("SELECT SUM(VLR_BASE) FROM BASES_CALC WHERE I_TIPOS_BASES = 6"));
    // Takes the place of event 64, which is then absent from the movements. The value is the same
    // 500 the payroll calculated.
    verbas[0] = VerbaRescisao{14, 0.0, 500.0, 'N', 'N', 0};
    ASSERT_EQ(1, ChamaCalcResc(args)) << GetMsgUltErro();
    // Events 1, 60 and 61 composed anew (2000 + 3300 + 750), event 14's 500 kept.
    EXPECT_EQ("1 2000.0, 14 500.0, 60 3300.0, 61 750.0",
              Texto("SELECT GROUP_CONCAT(I_EVENTOS || ' ' || VLR_BASE, ', ') FROM (SELECT * FROM"
                    " BASES_CALC WHERE I_TIPOS_BASES = 6 ORDER BY I_EVENTOS)"));
    // Event 15 gives 484, which is 8% of 6050, and the fine is again 687.40. The formulas thus
    // read only what this run composed, while the stored rows of base 6 add up to 6550 with the
    // 500 kept for event 14.
    EXPECT_EQ(
        "1 20.0 2000.0 N, 14 0.0 500.0 N, 15 0.0 484.0 N, 60 33.0 3300.0 S, 61 3.0 750.0 S, "
        "63 40.0 687.4 S",
        Movimentos());
    std::string primeira = Retrato();
    // The second run finds event 14's base kept by the first one, and must neither lose it nor add
    // it twice.
    ASSERT_EQ(1, ChamaCalcResc(args)) << GetMsgUltErro();
    EXPECT_EQ(primeira, Retrato());
}

}  // namespace
