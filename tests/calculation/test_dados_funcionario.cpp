// The employee's month data before the formulas: the clearing of the per-employee areas,
// the organogram levels, the vacation and termination holders and the dependants' counts,
// on contexts built and set up as a run does.
#include "apoio_calculo.h"
#include "apoio_mes.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/dias_mes/dias_mes.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each test inserts the rows it needs, calls Prepara to connect, build the run's context and read
// employee 10, and then runs CarregaDadosFuncionario or CarregaOrganograma and inspects the
// holders. Many tests first plant wrong values in those holders, since the context is reused from
// one employee to the next and a field that is merely left alone would otherwise look right. Tests
// that need several runs connect once themselves and build a separate context for each case.
class DadosFuncionarioMes : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMes(&banco);
        InsereFuncionarios(banco, {10});
        // Reasons 1 and 2 differ in their mark so that a termination can be tried with either, and
        // reason 9 is deliberately absent. Leave type 106 is what the sick leave in the clearing
        // test refers to.
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (106, 6);"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
            "INSERT INTO MOTIVOS_APOS VALUES (1, 'S'), (2, 'N');");
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // A context of the run, set up, with employee 10 read by its selection.
    ContextoCalculo *Prepara(const RunMes &run = RunMes()) {
        // The connection is opened here, so a test must write its fixture rows before calling
        // Prepara. Null comes back if connecting, building the context or reading the employee
        // fails, and the tests then stop and print gMsgUltErro.
        if (!banco.Conecta()) return nullptr;
        ContextoCalculo *ctx = PreparaRun(c, run);
        if (!ctx || !LeFuncionario(ctx, 10)) return nullptr;
        return ctx;
    }
    BancoTeste banco;
    ContextoTeste c;
};

TEST_F(DadosFuncionarioMes, ClearsThePreviousEmployeesAreasAndCaches) {
    // The leave starts in January and has no last day, so it covers the whole competence. It
    // yields 31 days in the field filled by the employee fetch and 30 in the one filled by the
    // step under test.
    banco.Executa(
        "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
        " I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 10, '2024-01-01', 106, NULL)");
    // An averages event (30, composed by 5): its averages write the accumulator.
    InsereEvento(&banco, 5);
    InsereEvento(&banco, 30);
    GravaFormula(&banco, 5, "VLRCALC = 1;");
    GravaFormula(&banco, 30, "VLRCALC = 1;");
    banco.Executa(
        "INSERT INTO MEDIASVANT VALUES (30, 'N', '1', '1', '1', '1', '2', 'N', 'N');"
        "INSERT INTO MEDIASVANT_EVE VALUES (30, 5, 'A', 'B', NULL, NULL, '1');");
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    // Saved before the call because this value was set when the employee was read. Clearing it
    // along with the other month figures would lose it, as nothing in the step computes it again.
    const int isento = ctx->stDadosMes->afasauxdoencaisentoinss;  // from the employee fetch
    EXPECT_EQ(31, isento);
    // One cell far into the matrix and one at its start, so a clearing that covers only part of
    // the rows is noticed.
    ctx->basesCalc[100][300] = ctx->basesCalc[0][1] = 5.0;
    ctx->ultimaLinhaBases = 100;  // as SomaValorBase marks the period rows it writes
    *CelulaAcumulador(ctx, 7, 300, 29) = *CelulaAcumulador(ctx, 0, 0, 0) = 6.0;
    ctx->baseUsadaFunc[300] = 1;
    ctx->chaveMedVant[29] = 4;
    // The count is 30 because the key written above sits at index 29: entries 0 to 29 are in use,
    // and the clearing has to reach the last of them.
    ctx->qtdChavesMedVant = 30;
    ctx->stComposicaoBase.push_back(ComposicaoBase{});
    ctx->stMedVant.push_back(ResultadoMedVant{});
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    m->totalProv = m->totalDesc = m->compoemes = 9.0;
    // Caches and totals are cleared to different values. The totals and cacheBaseMesAnt go back to
    // 0, while these caches and the counters on the next line go back to -1, which a computed
    // result of 0 cannot be mistaken for.
    m->cacheHorasMes = m->cacheSalario = 220.0;
    m->chaveSalario = m->avos13Mes = m->avos13N = m->avos13S = m->mesesMat13 = 3;
    m->cacheBaseMesAnt[0] = m->cacheBaseMesAnt[1] = 100.0;
    // The fixture has no rows of organogram levels here, so nothing would overwrite this level; it
    // has to be zeroed explicitly.
    ctx->stFun->organ[5] = 7;
    ctx->stDep.reset(new DadosDependente[2]);

    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    EXPECT_EQ(0.0, ctx->basesCalc[100][300]);
    EXPECT_EQ(0.0, ctx->basesCalc[0][1]);
    EXPECT_EQ(0.0, ctx->acumMedVant[7][300][29]);
    EXPECT_EQ(0.0, ctx->acumMedVant[0][0][0]);
    EXPECT_EQ(0, ctx->baseUsadaFunc[300]);
    EXPECT_EQ(0, ctx->chaveMedVant[29]);
    EXPECT_EQ(0, ctx->qtdChavesMedVant);
    EXPECT_TRUE(ctx->stComposicaoBase.empty());
    EXPECT_TRUE(ctx->stMedVant.empty());
    EXPECT_EQ(0.0, m->totalProv);
    EXPECT_EQ(0.0, m->totalDesc);
    EXPECT_EQ(0.0, m->compoemes);
    EXPECT_EQ(-1.0, m->cacheHorasMes);
    EXPECT_EQ(-1.0, m->cacheSalario);
    for (int v : {m->chaveSalario, m->avos13Mes, m->avos13N, m->avos13S, m->mesesMat13})
        EXPECT_EQ(-1, v);
    EXPECT_EQ(0.0, m->cacheBaseMesAnt[0]);
    EXPECT_EQ(0.0, m->cacheBaseMesAnt[1]);
    EXPECT_EQ(0, ctx->stFun->organ[5]);  // no level left over from another employee
    EXPECT_EQ(nullptr, ctx->stDep.get());
    EXPECT_EQ(isento, m->afasauxdoencaisentoinss);  // not this step's to reset
    EXPECT_EQ(30, m->afasauxdoenc);
}

TEST_F(DadosFuncionarioMes, OrganogramLevels) {
    // Each case becomes one configuration, numbered from 1 in table order. The code is cut from
    // left to right by the widths: "0102003" with 2, 2, 3 gives 01, 02 and 003, so 1, 2, 3; with
    // 3, 5 it gives 010 and the remaining 2003. In the case 2, -1, 2, 2 there are three rows, so
    // levels 1 to 3 are read: level 2 has no row and gives 0 without consuming digits, level 3
    // takes 02, and level 4 is never reached.
    struct Caso {
        const char *codigo;
        std::vector<int> larguras;  // NUM_DIGITOS of levels 1..n; -1: the level has no row,
                                    // -2: its NUM_DIGITOS is NULL
        std::vector<int> esperado;  // organ[0..]; the rest 0
    } casos[] = {
        {"0102003", {2, 2, 3}, {1, 2, 3}},
        {"0102003", {2, 2, 4}, {1, 2, 3}},  // past the end: blanks
        {"0102003", {3, 5}, {10, 2003}},
        // a missing level leaves the position; the count of rows (3) bounds the levels read
        {"0102003", {2, -1, 2, 2}, {1, 0, 2}},
        {"0102003", {2, -2, 2}, {1, 0, 2}},
        {"01", {2, 2, 2}, {1, 0, 0}},
        {"", {2, 2}, {}},
        {"0102", {}, {}},  // no levels configured
        {"1234567890123456",
         std::vector<int>(17, 1),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6}},  // at most 16 levels
        {"99999999999", {11}, {0}},                          // beyond an int
    };
    // The row of configuration 0 belongs to no case. It gives the statement a first tuple, so that
    // each later one can be appended with a leading comma.
    std::string sql = "INSERT INTO NIVEIS_ORGAN VALUES (0, 1, 1)";
    int config = 0;
    for (const Caso &k : casos) {
        ++config;
        for (size_t z = 0; z < k.larguras.size(); ++z) {
            // Skipping the row, rather than renumbering, leaves a gap in the level numbers,
            // because the level is always z + 1.
            if (k.larguras[z] == -1) continue;
            sql += ", (" + std::to_string(config) + ", " + std::to_string(z + 1) + ", " +
                   (k.larguras[z] == -2 ? std::string("NULL") : std::to_string(k.larguras[z])) +
                   ")";
        }
    }
    banco.Executa(sql);
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    // The counter restarts so that the second pass pairs each case with the configuration number
    // it was inserted under.
    config = 0;
    for (const Caso &k : casos) {
        ++config;
        DadosFuncionario *f = ctx->stFun.get();
        f->i_config_organ = config;
        std::snprintf(f->i_organogramas, sizeof f->i_organogramas, "%s", k.codigo);
        // 99 in each level beforehand proves that the zeros expected after the last level are
        // written by the routine and not left from earlier.
        for (int &n : f->organ) n = 99;
        CarregaOrganograma(ctx);
        std::vector<int> esperado = k.esperado;
        // The cases list only the leading levels; the rest of the 16 are expected to be 0.
        esperado.resize(16, 0);
        EXPECT_EQ(esperado, std::vector<int>(f->organ, f->organ + 16)) << k.codigo << " " << config;
    }
}

TEST_F(DadosFuncionarioMes, AConfigurationsLevelsAreReadOnceForTheRunUnlessTheReadFailed) {
    banco.Executa("INSERT INTO NIVEIS_ORGAN VALUES (1, 1, 2), (1, 2, 2)");
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    DadosFuncionario *f = ctx->stFun.get();
    // Stands for moving to another employee: it changes the configuration and code in the same
    // context, loads the levels and returns the first three of them.
    auto niveis = [&](int config, const char *codigo) {
        f->i_config_organ = config;
        std::snprintf(f->i_organogramas, sizeof f->i_organogramas, "%s", codigo);
        CarregaOrganograma(ctx);
        return std::vector<int>(f->organ, f->organ + 3);
    };
    EXPECT_EQ(std::vector<int>({1, 2, 0}), niveis(1, "0102"));
    EXPECT_EQ(std::vector<int>({3, 4, 0}), niveis(1, "0304"));  // another employee, same levels
    EXPECT_EQ(std::vector<int>({0, 0, 0}), niveis(2, "0304"));  // a configuration without rows
    // There is one entry per configuration, not per employee: three calls used configurations 1
    // and 2. The one without rows is kept too, so an empty answer is not asked for again.
    EXPECT_EQ(2u, ctx->stDadosMes->configsOrgan.size());
    {
        CapturaCaixas caixas;  // the failed read's report
        // With the table out of reach, a correct answer for configuration 1 can only come from
        // what the run kept, while configuration 3, never read before, must fail and give zeros.
        ASSERT_EQ(1, SqlExecuta("ALTER TABLE NIVEIS_ORGAN RENAME TO NIVEIS_ORGAN_FORA"));
        EXPECT_EQ(std::vector<int>({5, 6, 0}), niveis(1, "0506"));  // kept: not read again
        EXPECT_EQ(std::vector<int>({0, 0, 0}), niveis(3, "0506"));
        EXPECT_FALSE(caixas.caixas.empty());
    }
    // Keeping the failed read would store configuration 3 as having no levels and give zeros to
    // its employees for the rest of the run, even if a later read could succeed.
    EXPECT_EQ(2u, ctx->stDadosMes->configsOrgan.size());  // the failed read is not kept
}

TEST_F(DadosFuncionarioMes, OrganogramOfTheEmployeeRead) {
    banco.Executa("INSERT INTO NIVEIS_ORGAN VALUES (1, 1, 2), (1, 2, 2)");  // the fixture's '0101'
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    // Goes through the whole loading step, to show that it calls the organogram part with the
    // configuration and code just read: '0101' with widths 2 and 2 gives 1 and 1.
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    EXPECT_EQ(1, ctx->stFun->organ[0]);
    EXPECT_EQ(1, ctx->stFun->organ[1]);
    EXPECT_EQ(0, ctx->stFun->organ[2]);
}

// A vacation of two months, March and April 2024, of the acquisition period 1.
EntradaFerias DuasMeses() {
    EntradaFerias f = Ferias(20240320, 20240418, 20240301, 20230102, 20240101);
    // The code matches the second row of FERIAS in the next test, so that the search for another
    // vacation has to skip this one.
    f.ferias = 2;
    // Declaring two months makes the second slot of the arrays meaningful, so its competence and
    // processing number are filled below.
    f.meses_fer = 2;
    f.comp_fer[1] = 20240401;
    f.procFer[1] = 1;
    return f;
}

TEST_F(DadosFuncionarioMes, VacationHolder) {
    // The suspensions of period 1 last 5 days (May 1 to 5) and 3 days (July 10 to 12), both ends
    // counted, which makes 8; the 10 days of period 2 must stay out. Of the three vacations, the
    // second is the one being calculated and the third belongs to period 2, so the first, paid
    // 'I', is the one found. The configuration is reached through the employee's position, and its
    // 20, 10 and 9 differ from the fallback figures 30, 12 and 12.
    banco.Executa(
        "INSERT INTO CONFIG_FERIAS (I_CONFIG_FERIAS, NUM_DIAS_FERIAS, MESES_AQUISICAO,"
        " MESES_CONCESSAO) VALUES (1, 20, 10, 9);"
        "INSERT INTO CARGOS_COMPL (I_ENTIDADES, I_CARGOS, I_CONFIG_FERIAS) VALUES (1, 1, 1);"
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI, DT_AQUIS_FIN)"
        " VALUES (1, 10, 1, '2023-01-02', '2024-01-01'), (1, 10, 2, '2024-01-02', '2025-01-01');"
        "INSERT INTO SUSP_PERIODOS VALUES (1, 10, 1, '2023-05-01', '2023-05-05'),"
        " (1, 10, 1, '2023-07-10', '2023-07-12'), (1, 10, 1, '2023-09-01', NULL),"
        " (1, 10, 2, '2024-02-01', '2024-02-10');"
        "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
        " DT_GOZO_FIN, PAGTO1_3FERIAS) VALUES (1, 10, 1, 1, '2024-01-10', '2024-01-19', 'I'),"
        " (1, 10, 2, 1, '2024-03-20', '2024-04-18', 'P'), (1, 10, 3, 2, '2024-06-01', "
        "'2024-06-10', 'A')");
    EntradaFerias f = DuasMeses();
    RunMes run;
    run.ferias = &f;
    ContextoCalculo *ctx = Prepara(run);
    ASSERT_TRUE(ctx) << gMsgUltErro;
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    const DadosFerias *h = ctx->stFerias.get();
    EXPECT_EQ(8, h->diasSusp);  // an open suspension does not count
    EXPECT_EQ(20, h->diasdirfer);
    EXPECT_EQ(10, h->mesesaquis);
    EXPECT_EQ(9, h->mesesconces);
    EXPECT_EQ('I', h->formapag13feriasant);  // the period's latest other vacation
    EXPECT_EQ('N', h->dadfer->fimAntesGozo);
}

TEST_F(DadosFuncionarioMes, ACollectiveVacationTakesItsFlagFromTheConfiguration) {
    banco.Executa(
        "INSERT INTO CONFIG_FERIAS VALUES (1, 30, 12, 12, 'I', 'S');"
        "INSERT INTO CARGOS_COMPL (I_ENTIDADES, I_CARGOS, I_CONFIG_FERIAS) VALUES (1, 1, 1)");
    // The enjoyment starts on 2024-03-11. A period ending on 2024-09-30 is still open then, so the
    // flag 'S' of the configuration applies; one ending on 2024-03-10, the day before, is already
    // complete and gives 'N'.
    struct Caso {
        int aquisFin;
        char fimAntesGozo;
    } casos[] = {{20240930, 'S'}, {20240310, 'N'}};  // the period ends before the enjoyment
    ASSERT_TRUE(banco.Conecta());
    for (const Caso &k : casos) {
        EntradaFerias f = Ferias(20240311, 20240330, 20240301, 20231001, k.aquisFin);
        f.coletiva = 1;
        RunMes run;
        run.ferias = &f;
        // Each case needs its own context because the vacation record is copied when the context
        // is built. The connection is shared by the cases.
        ContextoTeste ct;
        ContextoCalculo *ctx = PreparaRun(ct, run);
        ASSERT_TRUE(ctx && LeFuncionario(ctx, 10)) << gMsgUltErro;
        EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
        EXPECT_EQ(k.fimAntesGozo, ctx->stFerias->dadfer->fimAntesGozo) << k.aquisFin;
        EXPECT_EQ(0, ctx->stDadosMes->diasfercol);  // the whole right is paid ('I')
    }
}

TEST_F(DadosFuncionarioMes, VacationFiguresWhenTheRoutinesFail) {
    // Without these two tables the figures cannot be read, and the holder must still end with
    // usable values: 30 days of right and 12 months each for acquisition and concession.
    banco.Executa(
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
        " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-02', '2024-01-01');"
        "DROP TABLE CONFIG_FERIAS_SUSP; DROP TABLE CONFIG_FERIAS");
    EntradaFerias f = DuasMeses();
    RunMes run;
    run.ferias = &f;
    ContextoCalculo *ctx = Prepara(run);
    ASSERT_TRUE(ctx) << gMsgUltErro;
    CapturaCaixas caixas;
    CarregaDadosFuncionario(ctx);
    EXPECT_EQ(30, ctx->stFerias->diasdirfer);
    EXPECT_EQ(12, ctx->stFerias->mesesaquis);
    EXPECT_EQ(12, ctx->stFerias->mesesconces);
    EXPECT_EQ('N', ctx->stFerias->formapag13feriasant);  // no other vacation
    EXPECT_FALSE(caixas.caixas.empty());                 // each failure is reported
}

TEST_F(DadosFuncionarioMes, OnlyTheFirstProcessedMonthWritesTheVacation) {
    banco.Executa(
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
        " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-02', '2024-01-01')");
    // In normal mode feriasGravada is 1 for just one of the two months: index 1 when
    // irrf_ultmes_fer is 'S', index 0 when it is 'N'. The last two cases take the months that
    // normal mode leaves at 0 and show that recalculation and the virtual payroll set it there as
    // well.
    struct Caso {
        char irrfUltMes;
        int mes, modo, gravada;
    } casos[] = {
        {'S', 0, MODO_EXEC_NORMAL, 0}, {'S', 1, MODO_EXEC_NORMAL, 1},
        {'N', 1, MODO_EXEC_NORMAL, 0}, {'N', 0, MODO_EXEC_NORMAL, 1},
        {'S', 0, MODO_EXEC_RECALC, 1}, {'N', 1, MODO_EXEC_FOLHA_VIRTUAL, 1},
    };
    ASSERT_TRUE(banco.Conecta());
    for (const Caso &k : casos) {
        EntradaFerias f = DuasMeses();
        f.irrf_ultmes_fer = k.irrfUltMes;
        RunMes run;
        run.ferias = &f;
        run.mesFerias = k.mes;
        run.modoExec = k.modo;
        ContextoTeste ct;
        ContextoCalculo *ctx = PreparaRun(ct, run);
        ASSERT_TRUE(ctx && LeFuncionario(ctx, 10)) << gMsgUltErro;
        CarregaDadosFuncionario(ctx);
        EXPECT_EQ(k.gravada, ctx->stFerias->feriasGravada)
            << k.irrfUltMes << " month " << k.mes << " mode " << k.modo;
    }
}

TEST_F(DadosFuncionarioMes, RunsWithoutVacationOrTerminationResetTheirHolders) {
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    DadosFerias *hf = ctx->stFerias.get();
    CopiaEntradaFerias *fe = hf->dadfer.get();
    // These values stand for what an earlier vacation left behind. A run without one must not let
    // them reach the formulas.
    hf->mesfer = hf->diasSusp = hf->diasdirfer = hf->mesesaquis = hf->mesesconces = 4;
    hf->feriasGravada = 1;
    fe->periodo = fe->saldo_dias = fe->comp_fer[5] = fe->codfunc = 8;
    fe->filtroFerias = "x";
    fe->pagto_ferias = 3;
    fe->fimAntesGozo = 'S';
    DadosRescisao *hr = ctx->stResc.get();
    CopiaEntradaRescisao *re = hr->dadres.get();
    // The termination holder is filled with values that differ from its defaults, so each
    // expectation below fails if the field is left alone.
    re->motivoresc = re->dt_rescisao = re->cumprimento = 5;
    re->trab_dia_resc = re->calc_princ = 'N';
    re->observacao = "longa observação";
    hr->mantemvinc = 'S';
    hr->feriasprop = 3.5;
    hr->mesestrab = 2;

    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    // The fields are summed to check them together: each was set to a positive value above, so a
    // leftover makes the total differ from 0.
    EXPECT_EQ(0, hf->mesfer + hf->diasSusp + hf->diasdirfer + hf->mesesaquis + hf->mesesconces +
                     hf->feriasGravada);
    EXPECT_EQ('N', hf->formapag13feriasant);
    EXPECT_EQ(0, fe->periodo + fe->saldo_dias + fe->comp_fer[5] + fe->codfunc);
    EXPECT_EQ("", fe->filtroFerias);
    // Not every default is zero. The payment option goes back to 1, the payment form to 'P' and
    // the flags to 'N', so clearing the whole record to zero bytes would break this state.
    EXPECT_EQ(1, fe->pagto_ferias);
    EXPECT_EQ('P', fe->formapag13ferias);
    for (char v : {fe->desc_faltas, fe->adiant_13sal, fe->pag_nao_goza, fe->irrf_ultmes_fer,
                   fe->fimAntesGozo})
        EXPECT_EQ('N', v);
    EXPECT_EQ(0, re->motivoresc + re->dt_rescisao);
    // Here the absence of a value is -1, since the field is not reset to 0 like the reason and the
    // date above.
    EXPECT_EQ(-1, re->cumprimento);
    EXPECT_EQ('S', re->trab_dia_resc);
    EXPECT_EQ('S', re->calc_princ);
    // This is the character '0', not a zero byte; the two differ for code that compares the field
    // as text.
    EXPECT_EQ('0', re->incapaz_trab);
    EXPECT_EQ('0', re->tipoRescisaoFunc);
    EXPECT_EQ('N', re->compl_mensal);
    EXPECT_EQ("", re->causa_afastamento);
    // The text defaults differ as well: the cause is empty, while this field and the observation
    // hold the text "0".
    EXPECT_EQ("0", re->nexo_causal);
    EXPECT_EQ("0", re->observacao);
    EXPECT_EQ('N', hr->mantemvinc);
    EXPECT_EQ(0.0, hr->feriasprop);
    EXPECT_EQ(0, hr->mesestrab);
}

TEST_F(DadosFuncionarioMes, RetirementReasonOfATermination) {
    // The mark comes from the retirement reason's row: reason 1 has 'S', reason 2 has 'N', and
    // reason 9 has no row, which counts as 'N'.
    struct Caso {
        int motivoApos;
        char mantem;
    } casos[] = {{1, 'S'}, {2, 'N'}, {9, 'N'}};
    ASSERT_TRUE(banco.Conecta());
    for (const Caso &k : casos) {
        EntradaRescisao r = Rescisao(20240320, 'S', k.motivoApos);
        RunMes run;
        run.rescisao = &r;
        ContextoTeste ct;
        ContextoCalculo *ctx = PreparaRun(ct, run);
        ASSERT_TRUE(ctx && LeFuncionario(ctx, 10)) << gMsgUltErro;
        EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
        EXPECT_EQ(k.mantem, ctx->stResc->mantemvinc) << k.motivoApos;
    }
}

TEST_F(DadosFuncionarioMes, DependantsOfTheCompetence) {
    // The four dependants separate the dates and rules of the counts. 100 is counted wherever his
    // group and mark allow. 101 dies on March 20, so he counts on the first day but not at the
    // month's end. 102 died in February and is in none. 103 has no birth date, which keeps him out
    // of the allowance but not out of the income tax count or numfildep. That gives 3, 2 and 2.
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (100, 'A'), (101, 'B'), (102, 'C'),"
        " (103, 'D');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO) VALUES (100, '2015-06-01'),"
        " (101, '2016-01-01'), (102, '2017-01-01'), (103, NULL);"
        "INSERT INTO PESSOAS_FIS_OBITO VALUES (101, '2024-03-20'), (102, '2024-02-20');"
        "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (10, 100, 1),"
        " (10, 101, 1), (10, 102, 1), (10, 103, 1);"
        "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES, DEP_IRRF,"
        " I_TIPOS_SALFAM) VALUES (1, 10, 100, 'S', '1'), (1, 10, 101, 'S', '1'),"
        " (1, 10, 102, 'S', '1'), (1, 10, 103, 'S', '3');"
        "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_ENTIDADES_INST, I_INSTITUIDOR)"
        " VALUES (1, 10, 1, 7)");
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    const DadosMesFuncionario *m = ctx->stDadosMes.get();
    // 101 died after the competence's first day: he counts; 102 died before it.
    EXPECT_EQ(3, m->numfildep);
    EXPECT_EQ(2, m->depsalfam[0]);  // on the first day: 100 and 101
    EXPECT_EQ(0, m->depsalfam[1]);
    EXPECT_EQ(0, m->depsalfam[2]);  // 103 has no birth date: not counted where age matters
    EXPECT_EQ(0, m->depsalfam[3]);
    EXPECT_EQ(2, m->depirrf);  // at the month's end: 100 and 103
    // The 'S' comes from the beneficiary row naming an institutor, 7; a row with a null one does
    // not give it.
    EXPECT_EQ('S', m->recebepensao);
}

TEST_F(DadosFuncionarioMes, AGroupWithoutADependantAndNoIncomeTaxMarkCountZero) {
    // The dependant is in allowance group '2' and marked 'N' for income tax. Group n is counted at
    // index n - 1, so he appears at depsalfam[1]; numfildep ignores both the group and the mark
    // and still counts him.
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (100, 'A');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO) VALUES (100, '2015-06-01');"
        "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (10, 100, 1);"
        "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES, DEP_IRRF,"
        " I_TIPOS_SALFAM) VALUES (1, 10, 100, 'N', '2')");
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    for (int &g : m->depsalfam) g = 9;  // left by an earlier employee
    m->depirrf = 9;
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    EXPECT_EQ(0, m->depsalfam[0]);
    EXPECT_EQ(1, m->depsalfam[1]);
    EXPECT_EQ(0, m->depsalfam[2]);
    EXPECT_EQ(0, m->depsalfam[3]);
    EXPECT_EQ(0, m->depirrf);
    EXPECT_EQ(1, m->numfildep);
}

// The month's counts come from one read: in every competence they are what the routines
// answer for the day each count is asked on (the allowance groups on the first day, income
// tax on the last) and the dependants alive after the first day. The dependants sit on the
// edges: turning the age limit, dying or being born on a day counted, a group without a
// TIPOS_SALFAM row, one without a limit, no birth date.
TEST_F(DadosFuncionarioMes, TheMonthsDependantCountsAreWhatTheRoutinesAnswer) {
    // The dates are chosen against the days counted. With the limit of 14, 100 reaches it on March
    // 1, a first day, and 101 on April 30, a last day. 104 dies on March 31 and 107 on April 1,
    // the day he would be counted in April. 105 is born on April 10, inside the month. Group '2'
    // has no row of limits and group '4' has a null one.
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (100, 'A'), (101, 'B'), (102, 'C'),"
        " (103, 'D'), (104, 'E'), (105, 'F'), (106, 'G'), (107, 'H');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO) VALUES (100, '2010-03-01'),"
        " (101, '2010-04-30'), (102, NULL), (103, '1990-01-01'), (104, '2016-01-01'),"
        " (105, '2024-04-10'), (106, '2012-03-31'), (107, '2024-03-01');"
        "INSERT INTO PESSOAS_FIS_OBITO VALUES (104, '2024-03-31'), (107, '2024-04-01');"
        "INSERT INTO TIPOS_SALFAM VALUES ('1', 14), ('4', NULL), ('3', 21);"
        "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (10, 100, 1),"
        " (10, 101, 1), (10, 102, 1), (10, 103, 1), (10, 104, 1), (10, 105, 1), (10, 106, 1),"
        " (10, 107, 1);"
        "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES, DEP_IRRF,"
        " I_TIPOS_SALFAM) VALUES (1, 10, 100, 'S', '1'), (1, 10, 101, 'N', '1'),"
        " (1, 10, 102, 'S', '4'), (1, 10, 103, 'N', '4'), (1, 10, 104, 'S', '1'),"
        " (1, 10, 105, 'S', '2'), (1, 10, 106, 'S', '3'), (1, 10, 107, 'S', '2')");
    struct Caso {
        int competencia;
        int vivos;  // alive after the first day, by hand
    };
    // 104 and 107 die on 2024-03-31 and 2024-04-01; an unborn dependant counts here
    const Caso casos[] = {
        {20240201, 8}, {20240301, 8}, {20240401, 6}, {20240501, 6}, {20241201, 6}};
    ASSERT_TRUE(banco.Conecta());
    for (const Caso &k : casos) {
        RunMes run;
        run.competencia = k.competencia;
        ContextoTeste contexto;  // a run of its own for each competence
        ContextoCalculo *ctx = PreparaRun(contexto, run);
        ASSERT_TRUE(ctx && LeFuncionario(ctx, 10)) << k.competencia << gMsgUltErro;
        DadosMesFuncionario *m = ctx->stDadosMes.get();
        for (int &g : m->depsalfam) g = 9;  // left by an earlier employee
        m->depirrf = m->numfildep = 9;
        ASSERT_EQ(1, CarregaDadosFuncionario(ctx)) << k.competencia;
        // Eleven characters hold a date such as 2024-03-31 and its terminator.
        char fimMes[11];
        TextoFimMes(ctx, fimMes);
        for (int g = 0; g < 4; ++g) {
            // The groups are the characters '1' to '4', while the array counts from 0.
            const std::string grupo(1, static_cast<char>('1' + g));
            // The expected number is asked of the database routine instead of being written by
            // hand, so the combined read cannot drift from it unnoticed. The default of -1 matches
            // no count, so a routine that fails does not pass as zero dependants.
            EXPECT_EQ(SqlInteiro("SELECT DBF_GETDEPSALFAM(1, 10, :b_dia, :b_grupo)",
                                 {ctx->cptProc, grupo.c_str()}, -1),
                      m->depsalfam[g])
                << k.competencia << " group " << grupo;
        }
        // Income tax is asked for the last day of the month, not the first as the groups are. A
        // dependant who dies or is born within the month can therefore be in one count and not in
        // the other.
        EXPECT_EQ(SqlInteiro("SELECT DBF_GETDEPIRRF(1, 10, :b_dia)", {fimMes}, -1), m->depirrf)
            << k.competencia;
        EXPECT_EQ(k.vivos, m->numfildep) << k.competencia;
    }
}

// When the one read fails, each count is asked as before: the one that fails reports and
// counts 0, the others still count.
TEST_F(DadosFuncionarioMes, WhenTheDependantsReadFailsEachCountIsAsked) {
    // Renaming TIPOS_SALFAM breaks both the combined read and the allowance routine, which need
    // its age limits. The income tax count and numfildep do not depend on it, so they still give
    // 1, for the one dependant marked 'S', and 2.
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (100, 'A'), (101, 'B');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO) VALUES (100, '2015-06-01'),"
        " (101, '2016-01-01');"
        "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (10, 100, 1),"
        " (10, 101, 1);"
        "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES, DEP_IRRF,"
        " I_TIPOS_SALFAM) VALUES (1, 10, 100, 'S', '1'), (1, 10, 101, 'N', '2');"
        "ALTER TABLE TIPOS_SALFAM RENAME TO TIPOS_SALFAM_FORA");
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    for (int &g : m->depsalfam) g = 9;
    m->depirrf = m->numfildep = 9;
    // Emptied first, so that a message found after the call is known to come from it.
    gMsgUltErro[0] = '\0';
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    EXPECT_NE('\0', gMsgUltErro[0]);  // the allowance's routine reported its failure
    // A failed count must become 0 and not keep the 9 left before, or the employee would take over
    // another's dependants.
    for (int &g : m->depsalfam) EXPECT_EQ(0, g);
    EXPECT_EQ(1, m->depirrf);
    EXPECT_EQ(2, m->numfildep);
}

// A run large enough reads the entity's employees with dependants and with a beneficiary row
// once, and an employee outside a set reads neither table: every employee still gets his own
// counts, not those an earlier one left.
TEST_F(DadosFuncionarioMes, TheRunsSetsOfEmployeesWithDependantsOrAPensionAnswerEachEmployee) {
    InsereFuncionarios(banco, {3, 11, 12, 70, 200});
    // The employees with dependants are 10, 12 and 70; those with a beneficiary row are 11, 12 and
    // 70. Employee 12 is the mixed case: two dependants in different groups, one of them marked
    // for income tax, and a beneficiary row that gives no pension.
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (100, 'A'), (101, 'B');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO) VALUES (100, '2015-06-01'),"
        " (101, '2016-01-01');"
        "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (10, 100, 1),"
        " (12, 101, 1), (70, 100, 1);"
        "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES, DEP_IRRF,"
        " I_TIPOS_SALFAM) VALUES (1, 10, 100, 'S', '1'), (1, 12, 100, 'N', '2'),"
        " (1, 12, 101, 'S', '1'), (1, 70, 100, 'S', '1');"
        "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_ENTIDADES_INST, I_INSTITUIDOR)"
        " VALUES (1, 11, 1, 7), (1, 12, 1, NULL), (1, 70, 1, 8)");
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    // Sets the run's size by hand to the smallest that uses the sets, so six employees are enough
    // to exercise them.
    ctx->totalFunc = kMinimoFuncChaves;
    struct Caso {
        int codigo;
        int numfildep, salfam1, salfam2, depirrf;
        char pensao;
    };
    // The codes are not in ascending order, so the answers cannot depend on walking the sets in
    // step with the employees. They cover codes below, between, on and above the ends of the sets.
    const Caso casos[] = {
        {10, 1, 1, 0, 1, 'N'},   // the lowest code with dependants
        {11, 0, 0, 0, 0, 'S'},   // a pension, no dependant
        {3, 0, 0, 0, 0, 'N'},    // below every code of both sets
        {12, 2, 1, 1, 1, 'N'},   // a beneficiary row without an institutor
        {200, 0, 0, 0, 0, 'N'},  // above every code of both sets
        {70, 1, 1, 0, 1, 'S'},   // the highest code of both
    };
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    for (const Caso &k : casos) {
        ASSERT_TRUE(LeFuncionario(ctx, k.codigo)) << k.codigo;
        for (int &g : m->depsalfam) g = 9;  // left by the earlier employee
        m->depirrf = m->numfildep = 9;
        // Starts from the opposite of what is expected, so an employee who is outside the set and
        // whose field is simply skipped fails the test.
        m->recebepensao = k.pensao == 'S' ? 'N' : 'S';
        EXPECT_EQ(1, CarregaDadosFuncionario(ctx)) << k.codigo;
        EXPECT_EQ(k.numfildep, m->numfildep) << k.codigo;
        EXPECT_EQ(k.salfam1, m->depsalfam[0]) << k.codigo;
        EXPECT_EQ(k.salfam2, m->depsalfam[1]) << k.codigo;
        EXPECT_EQ(0, m->depsalfam[2]) << k.codigo;
        EXPECT_EQ(k.depirrf, m->depirrf) << k.codigo;
        EXPECT_EQ(k.pensao, m->recebepensao) << k.codigo;
    }
    // Reading each employee's rows would give the same counts, so the state is checked to prove
    // that the sets were in fact loaded and kept.
    EXPECT_EQ(ChavesTabela::GUARDADA, m->comDependentes.estado);
    EXPECT_EQ(ChavesTabela::GUARDADA, m->beneficiarios.estado);
}

// A run too small for the sets reads each employee's rows.
TEST_F(DadosFuncionarioMes, ASmallRunKeepsNoSetOfEmployees) {
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    // One below the threshold, the largest run that still reads row by row.
    ctx->totalFunc = kMinimoFuncChaves - 1;
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    // The row is added between two loads of the same employee. A set kept from the first load
    // would still lack him and answer 'N', so the 'S' below shows that the table was read again.
    ASSERT_EQ(1, SqlExecuta("INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS,"
                            " I_ENTIDADES_INST, I_INSTITUIDOR) VALUES (1, 10, 1, 7)"));
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));  // read again: the new row is seen
    EXPECT_EQ('S', ctx->stDadosMes->recebepensao);
    EXPECT_EQ(ChavesTabela::FORA, ctx->stDadosMes->beneficiarios.estado);
}

TEST_F(DadosFuncionarioMes, WithoutDependantsOrPension) {
    // The beneficiary row exists but names no institutor, so finding a row is not enough to mark a
    // pension.
    banco.Executa(
        "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_ENTIDADES_INST, I_INSTITUIDOR)"
        " VALUES (1, 10, 1, NULL)");
    ContextoCalculo *ctx = Prepara();
    ASSERT_TRUE(ctx) << gMsgUltErro;
    // Values of a previous employee who had both. With nothing to count, the step still has to
    // write 0 and 'N' over them.
    ctx->stDadosMes->recebepensao = 'S';
    ctx->stDadosMes->depirrf = ctx->stDadosMes->numfildep = 4;
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    EXPECT_EQ(0, ctx->stDadosMes->numfildep);
    EXPECT_EQ(0, ctx->stDadosMes->depirrf);
    EXPECT_EQ('N', ctx->stDadosMes->recebepensao);
}

}  // namespace
