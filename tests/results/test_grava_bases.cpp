// The calculation bases writer.
#include "apoio_bases.h"
#include "results/gravacao.h"

#include <cstdio>
#include <functional>

namespace {

class GravaBases : public FixtureBases {
protected:
    void SetUp() override {
        FixtureBases::SetUp();
        for (int e : {3, 4, 5, 6, 7, 8, 9}) PoeEvento(e, 0, 10);
    }
    void NovaExecucao(int tipo, int codProc = 1) {
        FixtureBases::NovaExecucao(tipo, codProc);
        for (int e : {3, 4, 5, 6, 7, 8, 9}) PoeEvento(e, 0, 10);
    }
    // A contribution of the composition, added to the run's base as SomaValorBase does.
    void Compoe(int base, int evento, double valor, int periodo = 0) {
        ctx->stComposicaoBase.push_back({base, evento, valor, periodo});
        ctx->basesCalc[0][base] += valor;
        ctx->baseUsadaFunc[base] = 1;
    }
    // The base rows of the run (or of another table), "base/sequence/event/value".
    std::vector<std::string> Bases(const char *tabela = "BASES_CALC") {
        return Linhas(std::string("SELECT I_TIPOS_BASES || '/' || I_SEQUENCIAIS || '/' || "
                                  "IFNULL(I_EVENTOS, '-') || '/' || printf('%.2f', VLR_BASE) "
                                  "FROM ") +
                      tabela + " WHERE I_TIPOS_PROC = " + std::to_string(ctx->tipoProc) +
                      " AND I_PROCESSAMENTOS = " + std::to_string(ctx->codProc) +
                      " ORDER BY I_TIPOS_BASES, I_SEQUENCIAIS");
    }
    std::vector<std::string> Periodos() {
        return Linhas(
            "SELECT I_TIPOS_BASES || '/' || I_SEQUENCIAIS || '/' || I_PERIODOS || '/' "
            "|| printf('%.2f', VLR_BASE) FROM BASES_CALC_PERIODOS_FERIAS WHERE "
            "I_TIPOS_PROC = " +
            std::to_string(ctx->tipoProc) + " AND I_PROCESSAMENTOS = " +
            std::to_string(ctx->codProc) + " ORDER BY I_TIPOS_BASES, I_SEQUENCIAIS, I_PERIODOS");
    }
    using Textos = std::vector<std::string>;
};

// Which bases are written: the run total, the exceptions of base 300, process type 90 and
// the forced bases 6 and 11, bases read by an event or used by the averages, and the rules
// of the employee's flags and of the related bases.
TEST_F(GravaBases, WhichBasesAreWritten) {
    struct Caso {
        const char *nome;
        int base;
        double total;  // the run's base
        bool usada;    // read by an event that produced a value
        bool escrita;
        std::function<void()> prepara;
    };
    auto nada = [] {};
    const Caso casos[] = {
        {"total of half a cent", 5, 0.005, true, false, nada},
        {"negative total", 5, -100.0, true, false, nada},
        {"another base, not read", 5, 100.0, false, false, nada},
        {"another base, read", 5, 100.0, true, true, nada},
        {"another base in process type 90", 5, 0.0, false, true,
         [this] { NovaExecucao(TIPO_PROC_PROVISAO); }},
        {"another base the averages use", 5, 100.0, false, true,
         [this] { ctx->stBaseConfigComposicaoMedVant.push_back({5}); }},
        {"base 1 of an employee", 1, 100.0, false, true, nada},
        {"base 1 of a beneficiary", 1, 100.0, false, false,
         [this] { ctx->stFun->tipo_func = 'B'; }},
        {"base 8 always", 8, 100.0, false, true, nada},
        {"base 17 without the fund", 17, 100.0, false, false, nada},
        {"base 17 with the fund", 17, 100.0, false, true, [this] { ctx->stFun->fundo_prev = 'S'; }},
        {"base 17 read by an event", 17, 100.0, true, true, nada},
        {"base 201 without the fund", 201, 100.0, false, false, nada},
        {"base 12 of the federal regime", 12, 100.0, false, true, nada},
        {"base 12 outside the federal regime", 12, 100.0, false, false,
         [this] { ctx->stFun->prev_federal = 'N'; }},
        {"base 28 follows base 11", 28, 100.0, false, true,
         [this] { ctx->basesCalc[0][11] = 0.01; }},
        {"base 28 whatever base 12 holds", 28, 100.0, false, false,
         [this] { ctx->basesCalc[0][12] = 500.0; }},
        {"base 26 follows base 11", 26, 100.0, false, true,
         [this] { ctx->basesCalc[0][11] = 10.0; }},
        {"base 27 follows base 12", 27, 100.0, false, true,
         [this] { ctx->basesCalc[0][12] = 10.0; }},
        {"base 21 follows bases 8 and 35", 21, 100.0, false, true,
         [this] { ctx->basesCalc[0][8] = 0.005, ctx->basesCalc[0][35] = 0.005; }},
        {"base 23 without bases 8 and 35", 23, 100.0, false, false, nada},
        {"base 24 follows base 9", 24, 100.0, false, true, [this] { ctx->basesCalc[0][9] = 1.0; }},
        {"base 25 follows base 10", 25, 100.0, false, true,
         [this] { ctx->basesCalc[0][10] = 1.0; }},
        {"base 33 always", 33, 100.0, false, true, nada},
        {"base 41 never", 41, 100.0, false, false, nada},
        {"base 300 without value, read", 300, 0.0, true, true, nada},
        {"base 300 without value, not read", 300, 0.0, false, false, nada},
        {"base 6 forced by class 93", 6, 0.0, true, true, [this] { ctx->gravaBase6 = 1; }},
        {"base 6 without value", 6, 0.0, true, false, nada},
        {"base 11 forced by class 62 with the month's vacation base", 11, 0.0, false, true,
         [this] {
             BaseGravada(80, 1, 11, 1, 3, 50.0);
             ctx->gravaBase11 = 1;
         }},
        {"base 11 forced by class 62 without vacation base", 11, 0.0, false, false,
         [this] { ctx->gravaBase11 = 1; }},
        {"base 11 not forced", 11, 0.0, false, false,
         [this] { BaseGravada(80, 1, 11, 1, 3, 50.0); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        NovaExecucao(TIPO_PROC_MENSAL);
        Executa("DELETE FROM BASES_CALC");
        c.prepara();
        ctx->stComposicaoBase.push_back({c.base, 3, 10.0, 0});
        ctx->basesCalc[0][c.base] = c.total;
        ctx->baseUsadaFunc[c.base] = c.usada;
        ASSERT_EQ(1, GravaBasesCalc(ctx));
        Textos esperado;
        if (c.escrita) esperado.push_back(std::to_string(c.base) + "/1/3/10.00");
        EXPECT_EQ(esperado, Bases());
    }
}

TEST_F(GravaBases, SequenceNumbersPerBaseSharedWithTheTerminationBases) {
    Compoe(5, 3, 100.0);
    Compoe(5, 4, -0.004);  // filtered before it takes a number
    Compoe(5, 6, 50.0);
    Compoe(7, 8, 12.0);
    ctx->stResc->dadres->rescisao = 1;
    ctx->stResc->dadres->compl_mensal = 'S';
    // Termination bases as read from the database; codes outside 1..300 are never written.
    ctx->stBaseResc = {{5, 9, 20.0, 0}, {5, 9, 0.009, 0}, {41, 9, 3.0, 0}, {5, 0, 4.0, 0},
                       {0, 9, 6.0, 0},  {301, 9, 6.0, 0}, {-3, 9, 6.0, 0}};
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_EQ((Textos{"5/1/9/20.00", "5/2/-/4.00", "5/3/3/100.00", "5/4/6/50.00", "7/1/8/12.00",
                      "41/1/9/3.00"}),
              Bases());
}

// More rows of one base than one statement takes (16 + 2 + 1): each with its sequence number
// and value, in their order of writing.
TEST_F(GravaBases, ManyRowsOfABaseKeepTheirSequenceAndOrderOfWriting) {
    Textos esperadas;
    for (int i = 1; i <= 19; ++i) {
        Compoe(5, 3 + i % 7, i * 1.5);
        char linha[40];
        std::snprintf(linha, sizeof linha, "5/%d/%d/%.2f", i, 3 + i % 7, i * 1.5);
        esperadas.push_back(linha);
    }
    Compoe(7, 8, 12.0);
    esperadas.push_back("7/1/8/12.00");
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_EQ(esperadas,
              Linhas("SELECT I_TIPOS_BASES || '/' || I_SEQUENCIAIS || '/' || I_EVENTOS || '/' || "
                     "printf('%.2f', VLR_BASE) FROM BASES_CALC ORDER BY rowid"));
}

// The monthly payroll's rows of several bases go in together: in base order, each base's
// sequence numbers from 1, the rowids in that order, and each row with its own base's flag.
TEST_F(GravaBases, RowsOfSeveralBasesKeepTheirBaseSequenceAndOrderOfWriting) {
    Executa("INSERT INTO TIPOS_BASES (I_TIPOS_BASES, PROVISAO) VALUES (8, 'xy'), (9, NULL)");
    NovaExecucao(TIPO_PROC_MENSAL);
    Textos esperadas;
    const int bases[] = {5, 8, 9, 10, 33};
    for (int b : bases)
        for (int i = 1; i <= 4; ++i) {
            Compoe(b, 3 + (b + i) % 7, b * 10.0 + i);
            char linha[48];
            std::snprintf(linha, sizeof linha, "%d/%d/%d/%.2f/%s", b, i, 3 + (b + i) % 7,
                          b * 10.0 + i,
                          b == 8   ? "xy"
                          : b == 5 ? "S"
                                   : "-");
            esperadas.push_back(linha);
        }
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_EQ(esperadas,
              Linhas("SELECT I_TIPOS_BASES || '/' || I_SEQUENCIAIS || '/' || I_EVENTOS || '/' || "
                     "printf('%.2f', VLR_BASE) || '/' || IFNULL(PROVISAO, '-') FROM BASES_CALC "
                     "ORDER BY rowid"));
}

// A refused row among the rows of several bases: the bases before its base are written, its
// base and the later ones are not, whichever statement of several rows held it.
TEST_F(GravaBases, ARefusedRowAmongSeveralBasesStopsAtItsBase) {
    struct Caso {
        const char *nome;
        std::vector<std::pair<int, int>> bases;  // base, rows
        Textos escritas;                         // base/rows written
    };
    const Caso casos[] = {
        {"in the first statement", {{5, 1}, {7, 1}, {8, 1}, {9, 1}}, {"5/1", "7/1"}},
        {"in a later statement", {{5, 4}, {8, 1}, {9, 2}}, {"5/4"}},
        {"the first base", {{8, 2}, {9, 2}}, {}},
        {"after a base of many rows", {{5, 17}, {7, 3}, {8, 1}}, {"5/17", "7/3"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        NovaExecucao(TIPO_PROC_MENSAL);
        Executa(
            "DELETE FROM BASES_CALC; DROP TRIGGER IF EXISTS RECUSA;"
            "CREATE TRIGGER RECUSA BEFORE INSERT ON BASES_CALC WHEN NEW.I_TIPOS_BASES = 8 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END;");
        for (const auto &b : c.bases)
            for (int i = 0; i < b.second; ++i) Compoe(b.first, 3 + i % 7, 10.0 + i);
        caixas->caixas.clear();
        EXPECT_EQ(0, GravaBasesCalc(ctx));
        EXPECT_EQ(1u, caixas->caixas.size());  // reported once
        EXPECT_EQ(c.escritas, Linhas("SELECT I_TIPOS_BASES || '/' || COUNT(*) FROM BASES_CALC "
                                     "GROUP BY I_TIPOS_BASES ORDER BY MIN(rowid)"));
    }
}

// Another statement of the walk runs after the rows of the bases before its own: a refused
// vacation-period row of base 8 leaves base 5 written.
TEST_F(GravaBases, AStatementOfTheWalkRunsAfterTheRowsOfTheBasesBeforeIt) {
    Executa(
        "CREATE TRIGGER RECUSA_PERIODO BEFORE INSERT ON BASES_CALC_PERIODOS_FERIAS "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    Compoe(5, 3, 100.0);
    Compoe(8, 4, 40.0, 2);
    Compoe(9, 6, 30.0);
    caixas->caixas.clear();
    EXPECT_EQ(0, GravaBasesCalc(ctx));
    EXPECT_EQ(1u, caixas->caixas.size());
    EXPECT_EQ((Textos{"5/1/3/100.00"}), Bases());
}

// The walk goes from base to base of either source, given in any order, past bases that write
// nothing, and still reaches base 300 without a row of it: its GFIP marker runs after the rows
// of every base before it, so a refused marker leaves them all written.
TEST_F(GravaBases, TheWalkWritesEachSourcesBasesInOrderAndReachesBase300) {
    for (bool recusa : {false, true}) {
        SCOPED_TRACE(recusa ? "the marker refused" : "the marker written");
        NovaExecucao(TIPO_PROC_MENSAL);
        Executa("DELETE FROM MODALIDADES_GFIP; DELETE FROM DADOS_CALC; DELETE FROM BASES_CALC");
        if (recusa)
            Executa(
                "CREATE TRIGGER RECUSA_GFIP BEFORE INSERT ON MODALIDADES_GFIP "
                "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
        Cabecalho(51, 1);
        Compoe(33, 3, 30.0);
        Compoe(5, 4, 50.0);
        Compoe(250, 5, 25.0);
        ctx->baseUsadaFunc[250] = 0;  // neither read nor written by a rule
        Compoe(8, 6, 80.0);
        Compoe(5, 8, 5.0);
        ctx->stResc->dadres->rescisao = 1;
        ctx->stResc->dadres->compl_mensal = 'S';
        ctx->stBaseResc = {{120, 9, 3.0, 0}, {8, 9, 2.0, 0}};
        caixas->caixas.clear();
        EXPECT_EQ(recusa ? 0 : 1, GravaBasesCalc(ctx));
        EXPECT_EQ(recusa ? 1u : 0u, caixas->caixas.size());
        EXPECT_EQ((Textos{"5/1/4/50.00", "5/2/8/5.00", "8/1/9/2.00", "8/2/6/80.00", "33/1/3/30.00",
                          "120/1/9/3.00"}),
                  Linhas("SELECT I_TIPOS_BASES || '/' || I_SEQUENCIAIS || '/' || I_EVENTOS || "
                         "'/' || printf('%.2f', VLR_BASE) FROM BASES_CALC ORDER BY rowid"));
        EXPECT_EQ(recusa ? Textos{} : Textos{"11/1"},
                  Linhas("SELECT I_TIPOS_PROC || '/' || I_PROCESSAMENTOS FROM MODALIDADES_GFIP"));
    }
}

TEST_F(GravaBases, TerminationBasesOnlyWhenTheTerminationComplementsTheMonthlyPayroll) {
    ctx->stResc->dadres->rescisao = 1;
    ctx->stResc->dadres->compl_mensal = 'N';
    ctx->stBaseResc = {{41, 9, 3.0, 0}};
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_TRUE(Bases().empty());
}

TEST_F(GravaBases, VacationPeriodRowsAndTheBaseTypesProvision) {
    Compoe(5, 3, 100.0, 2);
    Compoe(8, 4, 40.0, 0);
    Compoe(8, 6, 0.004, 3);  // negligible: nothing
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_EQ((Textos{"5/1/3/100.00", "8/1/4/40.00"}), Bases());
    EXPECT_EQ((Textos{"5/1/2/100.00"}), Periodos());
    EXPECT_EQ((Textos{"5:S", "8:-"}),
              Linhas("SELECT I_TIPOS_BASES || ':' || IFNULL(PROVISAO, '-') FROM BASES_CALC "
                     "ORDER BY I_TIPOS_BASES"));
}

// The base types' flags are copied as they are stored (any text, NULL, no row). A failed read
// of them fails the writer before its first row, and is tried again at its next call.
TEST_F(GravaBases, TheBaseTypesFlagsAsStoredAndAFailedReadOfThem) {
    Executa("INSERT INTO TIPOS_BASES (I_TIPOS_BASES, PROVISAO) VALUES (8, 'xy'), (9, NULL)");
    NovaExecucao(TIPO_PROC_MENSAL);
    Compoe(5, 3, 100.0);
    Compoe(8, 4, 40.0);
    Compoe(9, 6, 30.0);
    Compoe(10, 7, 20.0);
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_EQ((Textos{"5:S", "8:xy", "9:-", "10:-"}),
              Linhas("SELECT I_TIPOS_BASES || ':' || IFNULL(PROVISAO, '-') FROM BASES_CALC "
                     "ORDER BY I_TIPOS_BASES"));

    NovaExecucao(TIPO_PROC_MENSAL);
    Executa("ALTER TABLE TIPOS_BASES RENAME TO TIPOS_BASES_X");
    Compoe(5, 3, 100.0);
    caixas->caixas.clear();
    EXPECT_EQ(0, GravaBasesCalc(ctx));
    EXPECT_FALSE(caixas->caixas.empty());  // reported
    EXPECT_TRUE(Bases().empty());
    Executa("ALTER TABLE TIPOS_BASES_X RENAME TO TIPOS_BASES");
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_EQ((Textos{"5:S"}),
              Linhas("SELECT I_TIPOS_BASES || ':' || IFNULL(PROVISAO, '-') FROM BASES_CALC"));
}

TEST_F(GravaBases, AVacationRunWritesEveryRowForItsPeriod) {
    NovaExecucao(TIPO_PROC_FERIAS);
    ctx->stFerias->dadfer->ferias = 1;
    ctx->stFerias->dadfer->periodo = 4;
    Compoe(5, 3, 100.0, 0);
    Compoe(5, 4, 30.0, 2);
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_EQ((Textos{"5/1/4/100.00", "5/2/4/30.00"}), Periodos());
}

// Complementary payroll 2: the monthly payroll and complementary 1 hold part of some pairs of
// base and event; each pair loses that amount once, however many rows it has.
TEST_F(GravaBases, ComplementaryPayrollDeductsEachBaseAndEventOnce) {
    BaseGravada(11, 1, 5, 1, 3, 60.0);
    BaseGravada(42, 1, 5, 1, 3, 40.0);
    BaseGravada(11, 1, 5, 2, 4, 100.0);
    BaseGravada(11, 1, 5, 3, 7, 40.0, 2, 40.0);
    BaseGravada(11, 1, 5, 4, 8, 30.0);
    BaseGravada(42, 3, 5, 1, 5, 999.0);  // nor do later processings'
    BaseGravada(11, 1, 6, 1, 5, 999.0);  // nor other bases
    NovaExecucao(TIPO_PROC_COMPLEMENTAR, 2);
    Compoe(5, 3, 100.0);  // paid in full: takes number 1, writes nothing
    Compoe(5, 4, 30.0);   // two rows of event 4 hold 120, 100 of it paid before
    Compoe(5, 4, 90.0);
    Compoe(5, 5, 50.0);     // nothing paid before
    Compoe(5, 7, 50.0, 2);  // event 7 on two periods, 40 paid before on period 2
    Compoe(5, 7, 30.0, 3);
    Compoe(5, 8, 10.0);  // less than was paid: the difference, once
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_EQ((Textos{"5/3/4/20.00", "5/4/5/50.00", "5/5/7/10.00", "5/6/7/30.00", "5/7/8/-20.00"}),
              Bases());
    EXPECT_EQ((Textos{"5/5/2/10.00", "5/6/3/30.00"}), Periodos());
}

TEST_F(GravaBases, DayBasedPayrollTurnsBase1IntoHours) {
    struct Caso {
        char categoria;
        int ano, mes;
        double dias, esperado;
    } casos[] = {
        {'M', 2024, 3, 30.0, 220.0},
        {'M', 2024, 2, 15.0, 110.0},   // monthly employees count 30 days
        {'H', 2024, 3, 15.0, 106.45},  // 15 x 220 / 31
        {'D', 2024, 2, 29.0, 220.0},
        {'D', 2023, 2, 14.0, 110.0},
    };
    for (const Caso &c : casos) {
        NovaExecucao(TIPO_PROC_MENSAL);
        ctx->stParam->unidade = 'D';
        ctx->stFun->categoria = c.categoria;
        ctx->anoProc = c.ano;
        ctx->mesProc = c.mes;
        ctx->basesCalc[0][1] = c.dias;
        ASSERT_EQ(1, GravaBasesCalc(ctx));
        EXPECT_DOUBLE_EQ(c.esperado, ctx->basesCalc[0][1]) << c.categoria << " " << c.ano;
    }
}

TEST_F(GravaBases, HomolognetRowsWithoutPeriodRowsAndTheMonthsVacationBasesOnce) {
    BaseGravada(80, 1, 5, 1, 3, 300.0);
    BaseGravada(80, 2, 35, 1, 4, 70.0);
    Executa(
        "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, "
        "VLR_BASE) VALUES (1, 80, '2024-03-01', 1, 8, 5, 1, 3, 999)");  // another employee
    ctx->homolognet = 1;
    Compoe(5, 3, 100.0, 2);
    Compoe(11, 4, 40.0);
    ASSERT_EQ(1, GravaBasesCalc(ctx));
    EXPECT_TRUE(Bases().empty());
    EXPECT_TRUE(Periodos().empty());
    EXPECT_EQ((Textos{"5/1/3/100.00", "11/1/4/40.00"}), Bases("BASES_CALC_RESC_HOMOLOGNET"));
    EXPECT_EQ((Textos{"80/1/5/300.00", "80/2/35/70.00"}),
              Linhas("SELECT I_TIPOS_PROC || '/' || I_PROCESSAMENTOS || '/' || I_TIPOS_BASES || "
                     "'/' || printf('%.2f', VLR_BASE) FROM BASES_CALC_RESC_HOMOLOGNET WHERE "
                     "I_TIPOS_PROC = 80 ORDER BY 1"));
    EXPECT_EQ(0.0, Valor("SELECT COUNT(*) FROM MODALIDADES_GFIP"));
}

// A failed insert stops the walk and fails the writer; in the homolognet mode the copy of the
// vacation bases still runs and never turns the failure into a success.
TEST_F(GravaBases, AFailureStopsTheWalkAndTheCopyNeverHidesIt) {
    for (int hn : {0, 1}) {
        SCOPED_TRACE(hn ? "homolognet" : "ordinary");
        NovaExecucao(TIPO_PROC_MENSAL);
        Executa(
            "DELETE FROM BASES_CALC;"
            "DROP TRIGGER IF EXISTS RECUSA; DROP TRIGGER IF EXISTS RECUSA_HN;"
            "CREATE TRIGGER RECUSA BEFORE INSERT ON BASES_CALC WHEN NEW.I_TIPOS_BASES = 8 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END;"
            "CREATE TRIGGER RECUSA_HN BEFORE INSERT ON BASES_CALC_RESC_HOMOLOGNET "
            "WHEN NEW.I_TIPOS_BASES = 8 AND NEW.I_TIPOS_PROC <> 80 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END;");
        BaseGravada(80, 1, 35, 1, 4, 70.0);
        ctx->homolognet = hn;
        Compoe(5, 3, 100.0);
        Compoe(8, 4, 40.0);
        Compoe(9, 6, 30.0);
        caixas->caixas.clear();
        EXPECT_EQ(0, GravaBasesCalc(ctx));
        EXPECT_FALSE(caixas->caixas.empty());  // reported
        const char *tabela = hn ? "BASES_CALC_RESC_HOMOLOGNET" : "BASES_CALC";
        EXPECT_EQ((Textos{"5/1/3/100.00"}), Bases(tabela));  // base 9 is not reached
        EXPECT_EQ(hn ? 1.0 : 0.0,
                  Valor("SELECT COUNT(*) FROM BASES_CALC_RESC_HOMOLOGNET WHERE I_TIPOS_PROC = 80"));
    }
}

TEST_F(GravaBases, AFailedCopyFailsTheWriter) {
    Executa(
        "CREATE TRIGGER RECUSA_COPIA BEFORE INSERT ON BASES_CALC_RESC_HOMOLOGNET "
        "WHEN NEW.I_TIPOS_PROC = 80 BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    BaseGravada(80, 1, 35, 1, 4, 70.0);
    ctx->homolognet = 1;
    Compoe(5, 3, 100.0);
    EXPECT_EQ(0, GravaBasesCalc(ctx));
}

// The GFIP markers the bases ask for: a written row of bases 6, 7, 11 or 12 (not in the
// homolognet mode), and base 300 without a value for the 13th salary of an FGTS optant.
TEST_F(GravaBases, GfipMarkersOfTheBases) {
    struct Caso {
        const char *nome;
        int tipo, proc;
        std::function<void()> prepara;
        Textos marcas;
    };
    const Caso casos[] = {
        {"base 11 written", 11, 1, [this] { Compoe(11, 3, 100.0); }, {"11/1"}},
        {"base 7 written in a complementary payroll",
         42,
         2,
         [this] { Compoe(7, 3, 100.0); },
         {"42/2"}},
        {"a termination row of base 6",
         42,
         2,
         [this] {
             ctx->stResc->dadres->rescisao = 1;
             ctx->stResc->dadres->compl_mensal = 'S';
             ctx->stBaseResc = {{6, 3, 10.0, 0}};
         },
         {"42/2"}},
        {"base 5 asks for none", 11, 1, [this] { Compoe(5, 3, 100.0); }, {}},
        {"base 11 fully deducted writes no row and no marker",
         42,
         2,
         [this] {
             BaseGravada(11, 1, 11, 1, 3, 100.0);
             Compoe(11, 3, 100.0);
         },
         {}},
        {"base 11 in the homolognet mode",
         11,
         1,
         [this] {
             ctx->homolognet = 1;
             Compoe(11, 3, 100.0);
         },
         {}},
        {"monthly payroll of an employee with a 13th salary",
         11,
         1,
         [this] { Cabecalho(51, 1); },
         {"11/1"}},
        {"monthly payroll of an employee with a 13th salary of type 52",
         11,
         1,
         [this] { Cabecalho(52, 1); },
         {"11/1"}},
        {"monthly payroll with a 13th salary and base 11 written",
         11,
         1,
         [this] {
             Cabecalho(51, 1);
             Compoe(11, 3, 100.0);
         },
         {"11/1"}},
        {"monthly payroll with a 13th salary of another processing",
         11,
         1,
         [this] { Cabecalho(51, 2); },
         {}},
        {"monthly payroll without a 13th salary", 11, 1, [] {}, {}},
        {"monthly payroll of an employee who is not an FGTS optant",
         11,
         1,
         [this] {
             Cabecalho(52, 1);
             ctx->stFun->optante_fgts = 'N';
         },
         {}},
        {"13th salary with an unmarked monthly payroll",
         52,
         1,
         [this] { Cabecalho(11, 1); },
         {"11/1"}},
        {"13th salary without a monthly payroll", 51, 1, [] {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        NovaExecucao(c.tipo, c.proc);
        Executa("DELETE FROM MODALIDADES_GFIP; DELETE FROM DADOS_CALC; DELETE FROM BASES_CALC");
        c.prepara();
        ASSERT_EQ(1, GravaBasesCalc(ctx));
        EXPECT_EQ(c.marcas, Linhas("SELECT I_TIPOS_PROC || '/' || I_PROCESSAMENTOS "
                                   "FROM MODALIDADES_GFIP ORDER BY 1"));
    }
}

}  // namespace
