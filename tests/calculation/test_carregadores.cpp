// The per-employee loaders: the dependants' records on first use, and the termination run's
// vacation periods, months of service and bases.
#include "apoio_calculo.h"
#include "apoio_mes.h"
#include "calculation/dados_mes/carregadores.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "common/estado_processo.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(MesesRescisao, MonthsOfServiceInTwelfths) {
    struct Caso {
        int admissao, rescisao;
        char trabDiaResc;
        int competencia, esperado;
    } casos[] = {
        // the same day of the month two years on: the anniversary's fraction decides
        {20220310, 20240320, 'S', 20240301, 24},
        {20220305, 20240325, 'S', 20240301, 25},
        // the day before the termination is the last worked: the 14th does not count
        {20230101, 20240315, 'N', 20240301, 14},
        {20230101, 20240315, 'S', 20240301, 15},
        // months of different years and of the same year: 15 days make a month
        {20220120, 20240310, 'S', 20240301, 25},
        {20240210, 20240320, 'S', 20240301, 2},
        {20240216, 20240410, 'S', 20240401, 1},  // 14 days of a leap February
        {20240215, 20240410, 'S', 20240401, 2},
        {20230215, 20230410, 'S', 20230401, 1},  // 14 days of a common February
        // a stay inside one month counts it once, when it has 15 days
        {20240301, 20240320, 'S', 20240301, 1},
        {20240306, 20240320, 'S', 20240301, 1},
        {20240307, 20240320, 'S', 20240301, 0},
        {20240310, 20240320, 'S', 20240301, 0},
        {20240301, 20240315, 'N', 20240301, 0},
        {20240301, 0, 'S', 20240301, 0},  // no termination
    };
    for (const Caso &k : casos) {
        ContextoCalculo ctx;
        ctx.stFun = std::make_unique<DadosFuncionario>();
        ctx.stResc = std::make_unique<DadosRescisao>();
        ctx.stResc->dadres = std::make_unique<CopiaEntradaRescisao>();
        ctx.stFun->dt_admissao = k.admissao;
        ctx.competencia = k.competencia;
        CopiaEntradaRescisao *r = ctx.stResc->dadres.get();
        r->rescisao = k.rescisao ? 1 : 0;
        r->dt_rescisao = k.rescisao;
        r->trab_dia_resc = k.trabDiaResc;
        ctx.stResc->mesestrab = 99;
        CalcMesesRescisao(&ctx);
        EXPECT_EQ(k.esperado, ctx.stResc->mesestrab)
            << k.admissao << " to " << k.rescisao << " " << k.trabDiaResc;
    }
}

// Employee 10, admitted on 2021-03-01, of a database ready for the month runs.
class Carregadores : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMes(&banco);
        FuncionarioTeste f;
        f.codigo = 10;
        f.dtAdmissao = "2021-03-01";
        InsereFuncionario(banco, f);
        banco.Executa(
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1'), (2, '4');"
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (109, 9);");
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // A run of the competence with employee 10 read and his month prepared (whether he is
    // calculated or not).
    ContextoCalculo *Prepara(ContextoTeste &ct, const RunMes &run) {
        if (!banco.Conecta()) return nullptr;
        ContextoCalculo *ctx = PreparaRun(ct, run);
        if (!ctx || !LeFuncionario(ctx, 10)) return nullptr;
        CarregaDadosFuncionario(ctx);
        return ctx;
    }
    BancoTeste banco;
};

TEST_F(Carregadores, DependantsAreLoadedWithTheirFields) {
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (100, 'A'), (101, 'B'), (102, 'C');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO, SEXO) VALUES"
        " (100, '2010-03-31', 'F'), (101, '1985-07-01', NULL), (102, '2012-01-01', 'M');"
        "INSERT INTO PESSOAS_FIS_OBITO VALUES (102, '2024-02-10');"
        "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU, DT_CASAMENTO) VALUES"
        " (10, 100, 1, NULL), (10, 101, 2, '2009-05-20'), (10, 102, 1, NULL);"
        "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES, DEP_IRRF,"
        " I_TIPOS_SALFAM, FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC, CURSO_TEC_SUP, DT_INICIO_CURSO,"
        " DT_FINAL_CURSO) VALUES (1, 10, 100, 'S', '1', 'S', 'N', 'S', 'S', '2024-02-01', NULL),"
        " (1, 10, 101, 'N', '5', 'N', 'S', 'N', NULL, NULL, '2023-12-15'),"
        " (1, 10, 102, 'S', '1', 'N', 'N', 'N', NULL, NULL, NULL)");
    ContextoTeste ct;
    ContextoCalculo *ctx = Prepara(ct, RunMes());
    ASSERT_TRUE(ctx) << gMsgUltErro;
    ASSERT_EQ(2, ctx->stDadosMes->numfildep);  // 102 died before the competence
    EXPECT_EQ(nullptr, ctx->stDep.get());      // loaded on first use only

    CarregaDependentes(ctx);
    ASSERT_NE(nullptr, ctx->stDep.get());
    EXPECT_EQ(2, ctx->stDadosMes->numfildep);
    const DadosDependente &a = ctx->stDep[0], &b = ctx->stDep[1];
    EXPECT_EQ(100, a.i_dependentes);
    EXPECT_EQ(1, a.grau);
    EXPECT_EQ(18000101, a.dt_casamento);
    EXPECT_EQ(20100331, a.dt_nascimento);
    EXPECT_EQ('S', a.dep_irrf);
    EXPECT_EQ(1, a.i_tipos_salfam);
    EXPECT_EQ('S', a.fundo_ass);
    EXPECT_EQ('N', a.fundo_prev);
    EXPECT_EQ('S', a.fundo_financ);
    EXPECT_EQ(14, a.idade_sf);  // on the month's last day, her birthday
    EXPECT_EQ(14, a.idade_ir);
    EXPECT_EQ('F', a.sexo);
    EXPECT_EQ('S', a.curso_tec_sup);
    EXPECT_EQ(20240201, a.dt_inicio_curso);
    EXPECT_EQ(28000101, a.dt_final_curso);  // a course not ended
    EXPECT_EQ(101, b.i_dependentes);
    EXPECT_EQ(2, b.grau);
    EXPECT_EQ(20090520, b.dt_casamento);
    EXPECT_EQ('N', b.dep_irrf);
    EXPECT_EQ(5, b.i_tipos_salfam);
    EXPECT_EQ(38, b.idade_sf);
    EXPECT_EQ(' ', b.sexo);  // not known
    EXPECT_EQ(' ', b.curso_tec_sup);
    EXPECT_EQ(18000101, b.dt_inicio_curso);
    EXPECT_EQ(20231215, b.dt_final_curso);
}

TEST_F(Carregadores, ACountThatDiffersFromTheRowsLeavesNoDependants) {
    // 102 is named for the contract but is another person's dependant: counted, not read
    banco.Executa(
        "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (99, 'OUTRO'), (100, 'A'), (101, 'B'),"
        " (102, 'C');"
        "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO) VALUES (99, NULL),"
        " (100, '2010-03-31'), (101, '2011-01-01'), (102, '2012-01-01');"
        "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (10, 100, 1),"
        " (10, 101, 1), (99, 102, 1);"
        "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS, I_DEPENDENTES) VALUES"
        " (1, 10, 100), (1, 10, 101), (1, 10, 102)");
    ContextoTeste ct;
    ContextoCalculo *ctx = Prepara(ct, RunMes());
    ASSERT_TRUE(ctx) << gMsgUltErro;
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    ASSERT_EQ(3, m->numfildep);
    CarregaDependentes(ctx);  // fewer rows
    EXPECT_EQ(0, m->numfildep);
    EXPECT_NE(nullptr, ctx->stDep.get());  // stays allocated
    struct Caso {
        int numfildep, depois;
    } casos[] = {
        {1, 0},  // more rows than records: the row beyond them counts
        {2, 2},
        {0, 0},  // nothing to load: the records stay null
    };
    for (const Caso &k : casos) {
        ctx->stDep.reset();
        m->numfildep = k.numfildep;
        CarregaDependentes(ctx);
        EXPECT_EQ(k.depois, m->numfildep) << k.numfildep;
        EXPECT_EQ(k.numfildep == 0, ctx->stDep == nullptr) << k.numfildep;
        if (ctx->stDep) {
            EXPECT_EQ(100, ctx->stDep[0].i_dependentes) << k.numfildep;
        }
    }
}

// Employee 10's periods at a termination on 2024-06-20: the first enjoyed, 20 days of the
// second and 30 of the third to be paid, the fourth being acquired with 5 days used ahead.
class FeriasRescisao : public Carregadores {
protected:
    void SetUp() override {
        Carregadores::SetUp();
        FuncionarioTeste outro;
        outro.codigo = 11;
        InsereFuncionario(banco, outro);
        banco.Executa(
            // another employee's periods of the same days: never taken for employee 10's
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN) VALUES (1, 11, 7, '2023-03-01', '2024-02-29'),"
            " (1, 11, 8, '2024-03-01', '2025-02-28');"
            "INSERT INTO CONFIG_FERIAS (I_CONFIG_FERIAS, NUM_DIAS_FERIAS, MESES_AQUISICAO,"
            " MESES_CONCESSAO) VALUES (1, 30, 12, 11);"
            "INSERT INTO CARGOS_COMPL (I_ENTIDADES, I_CARGOS, I_CONFIG_FERIAS,"
            " I_CONFIG_FERIAS_SUBST) VALUES (1, 1, 1, 1);"
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN) VALUES (1, 10, 1, '2021-03-01', '2022-02-28'),"
            " (1, 10, 2, '2022-03-01', '2023-02-28'), (1, 10, 3, '2023-03-01', '2024-02-29'),"
            " (1, 10, 4, '2024-03-01', '2025-02-28');"
            // the right is credited when the period opens
            "INSERT INTO PERIODOS_FERIAS VALUES (1, 10, 1, 1, 1, '2021-03-01', 30),"
            " (1, 10, 1, 2, 2, '2022-07-10', 30), (1, 10, 2, 1, 1, '2022-03-01', 30),"
            " (1, 10, 2, 2, 2, '2023-08-10', 10), (1, 10, 3, 1, 1, '2023-03-01', 30),"
            " (1, 10, 3, 2, 5, '2024-04-01', 3), (1, 10, 4, 1, 1, '2024-03-01', 30),"
            " (1, 10, 4, 2, 2, '2024-05-10', 5);"
            "INSERT INTO SUSP_PERIODOS VALUES (1, 10, 3, '2023-06-01', '2023-06-10'),"
            " (1, 10, 3, '2024-06-15', NULL);"
            // absences owed: 2 days and 11 hours (1.5 days of 220 hours) against the second,
            // one day against the fourth; an entry of another kind
            "INSERT INTO COMPENSACAO_HORAS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPENSACAO_HORAS,"
            " I_PERIODOS, TIPO, DT_PERIODO, UNIDADE, QTD_LANCADA) VALUES"
            " (1, 10, 1, 2, 7, '2022-09-01', '1', 2), (1, 10, 2, 2, 7, '2022-10-01', '2', 11),"
            " (1, 10, 3, 4, 7, '2024-04-01', '1', 1), (1, 10, 4, 3, 8, '2024-04-01', '1', 9);"
            "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
            " DT_GOZO_FIN, PAGTO1_3FERIAS) VALUES (1, 10, 1, 1, '2022-07-10', '2022-08-08', 'P'),"
            " (1, 10, 2, 2, '2023-08-10', '2023-08-19', 'G'),"
            " (1, 10, 3, 2, '1900-01-01', '1900-01-01', 'A')");
    }
    // The termination's holders after its month is prepared.
    DadosRescisao *Rescinde(ContextoTeste &ct, int motivo = 1, int tipoProc = TIPO_PROC_MENSAL) {
        r_ = Rescisao(20240620, 'S');
        r_.motivoresc = motivo;
        RunMes run;
        run.competencia = 20240601;
        run.tipoProc = tipoProc;
        run.rescisao = &r_;
        ContextoCalculo *ctx = Prepara(ct, run);
        ctx_ = ctx;
        return ctx ? ctx->stResc.get() : nullptr;
    }
    EntradaRescisao r_{};
    ContextoCalculo *ctx_ = nullptr;
};

TEST_F(FeriasRescisao, VestedAndProportionalPeriods) {
    ContextoTeste ct;
    DadosRescisao *h = Rescinde(ct);
    ASSERT_TRUE(h) << gMsgUltErro;
    EXPECT_EQ(2, h->feriasvenc);
    EXPECT_EQ((std::vector<int>{20220301, 20230301, 0}), h->aquisinivenc);
    EXPECT_EQ((std::vector<int>{20230228, 20240229, 0}), h->aquisfinvenc);
    EXPECT_EQ((std::vector<int>{20, 30, 0}), h->diasfvenc);
    EXPECT_EQ((std::vector<int>{2, 3, 0}), h->codpervenc);
    // 10 days and the open suspension's 6 up to the last day worked
    EXPECT_EQ((std::vector<int>{0, 16, 0}), h->suspaquisvenc);
    EXPECT_EQ((std::vector<int>{4, 0, 0}), h->descfervenc);  // 3.5 rounded
    // the latest vacation of the period; a period without any: 'P'
    EXPECT_EQ((std::vector<char>{'A', 'P', 'P'}), h->pagto13feriasvenc);
    // 4 twelfths of 30 days, less the 5 days used ahead of the period being acquired
    EXPECT_DOUBLE_EQ(5.0, h->feriasprop);
    EXPECT_EQ(20240301, h->aquisiniprop);
    EXPECT_EQ(20250228, h->aquisfinprop);
    EXPECT_EQ(4, h->codperprop);
    EXPECT_EQ(1, h->descferprop);
    EXPECT_EQ(3, h->diasferhaver);  // 75 days to be paid, 72 to be enjoyed
    const DadosFerias *f = ctx_->stFerias.get();
    EXPECT_EQ(30, f->diasdirfer);
    EXPECT_EQ(12, f->mesesaquis);
    EXPECT_EQ(11, f->mesesconces);
}

TEST_F(FeriasRescisao, TheComplementaryProcessingTakesTheDaysTheTerminationRecorded) {
    banco.Executa("INSERT INTO PERIODOS_FERIAS VALUES (1, 10, 4, 3, 6, '2024-06-20', 8)");
    ContextoTeste ct;
    DadosRescisao *h = Rescinde(ct, 1, TIPO_PROC_COMPLEMENTAR);
    ASSERT_TRUE(h) << gMsgUltErro;
    EXPECT_DOUBLE_EQ(8.0, h->feriasprop);
    EXPECT_EQ(2, h->feriasvenc);
}

TEST_F(FeriasRescisao, ARetiredEmployeesDeathLeavesEveryFigureZero) {
    banco.Executa(
        "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST)"
        " VALUES (1, 10, '2024-06-01', 109)");
    {
        ContextoTeste ct;
        DadosRescisao *h = Rescinde(ct, 2);
        ASSERT_TRUE(h) << gMsgUltErro;
        EXPECT_EQ(
            0, h->feriasvenc + h->aquisiniprop + h->codperprop + h->descferprop + h->diasferhaver);
        EXPECT_EQ(0.0, h->feriasprop);
        EXPECT_TRUE(h->aquisinivenc.empty());
    }
    // a retired employee dismissed otherwise has his figures
    ContextoTeste ct;
    DadosRescisao *h = Rescinde(ct, 1);
    ASSERT_TRUE(h) << gMsgUltErro;
    EXPECT_EQ(2, h->feriasvenc);
}

TEST_F(FeriasRescisao, BasesOfTheProcessingUnlessThereIsNoComplementaryPayroll) {
    banco.Executa(
        "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS,"
        " I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, VLR_BASE) VALUES"
        " (1, 11, '2024-06-01', 1, 10, 35, 1, NULL, 500), (1, 11, '2024-06-01', 1, 10, 11, 2, 2,"
        " 200), (1, 11, '2024-06-01', 1, 10, 11, 1, 1, 1000), (1, 11, '2024-06-01', 2, 10, 11, 1,"
        " 1, 7), (1, 11, '2024-05-01', 1, 10, 11, 1, 1, 7), (1, 42, '2024-06-01', 1, 10, 11, 1,"
        " 1, 7);"
        "INSERT INTO BASES_CALC_PERIODOS_FERIAS VALUES (1, 11, '2024-06-01', 1, 10, 11, 2, 2, 80),"
        " (1, 11, '2024-06-01', 1, 10, 11, 2, 1, 120)");
    struct No {
        int base, evento;
        double valor;
        int periodo;
    };
    const std::vector<No> esperados = {
        {11, 1, 1000.0, 0}, {11, 2, 120.0, 1}, {11, 2, 80.0, 2}, {35, 0, 500.0, 0}};
    ContextoTeste ct;
    r_ = Rescisao(20240620, 'S');
    r_.compl_mensal = 'S';
    RunMes run;
    run.competencia = 20240601;
    run.rescisao = &r_;
    ContextoCalculo *ctx = Prepara(ct, run);
    ASSERT_TRUE(ctx) << gMsgUltErro;
    ASSERT_EQ(esperados.size(), ctx->stBaseResc.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        const ComposicaoBase &b = ctx->stBaseResc[i];
        EXPECT_EQ(esperados[i].base, b.i_tipos_bases) << i;
        EXPECT_EQ(esperados[i].evento, b.i_eventos) << i;
        EXPECT_DOUBLE_EQ(esperados[i].valor, b.vlr_base) << i;
        EXPECT_EQ(esperados[i].periodo, b.i_periodos) << i;
    }
    ctx->stResc->dadres->compl_mensal = 'N';
    CarregaBasesRescisao(ctx);
    EXPECT_TRUE(ctx->stBaseResc.empty());
}

TEST_F(FeriasRescisao, TheMonthsOfServiceOfTheTermination) {
    ContextoTeste ct;
    DadosRescisao *h = Rescinde(ct);
    ASSERT_TRUE(h) << gMsgUltErro;
    // March 2021 to May 2024 whole, and 20 days of June
    EXPECT_EQ(40, h->mesestrab);
}

}  // namespace
