// The averages period by period code, with the acquisition-period, admission and termination
// rules, and its provisions twin.
#include "apoio_medias.h"
#include "averages/medias.h"
#include "common/datas.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Only the database is shared here. Each test builds its own context, since the table of cases
// needs a fresh run, at its own competence, for each row.
class PeriodoMedVant : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMedias(banco);
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
};

// Fills the first vacation entry. The enjoyment lasts 30 days counting both ends, hence the 29
// added: from 1 June it runs to 30 June.
void Ferias(ContextoCalculo *ctx, int aquisIni, int aquisFin, int gozoIni, char fimAntesGozo) {
    CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    f.ferias = 1;
    f.dt_aquis_ini = aquisIni;
    f.dt_aquis_fin = aquisFin;
    f.dt_gozo_ini = gozoIni;
    f.dt_gozo_fin = SomaDias(gozoIni, 29);
    f.fimAntesGozo = fimAntesGozo;
}

// Fills the first termination entry. The day of the month and trabDia both matter to the cases:
// with 'N' and period code 8, a termination on 20 June gives thirteen months ending in June.
void Rescisao(ContextoCalculo *ctx, int data, char trabDia) {
    CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    r.rescisao = 1;
    r.dt_rescisao = data;
    r.trab_dia_resc = trabDia;
}

// The entry dates are what the caller passes in. The last three fields are the expected month
// count and the dates written back over them. The function prepara changes the context for that
// case alone.
struct Caso {
    const char *nome;
    int competencia;
    ConfigMedia media;
    int diniEntrada, dfinEntrada;
    std::function<void(ContextoCalculo *)> prepara;
    int meses, dini, dfin;
};

TEST_F(PeriodoMedVant, EachPeriodCodeGivesItsMonths) {
    // January defaults to 'S', under which the admission date is ignored, so the admission cases
    // must pass 'N'. With it the admission month needs 15 days: from 17 March there are 15 and
    // March counts, from 18 March there are 14 and the period starts in April.
    auto cfg = [](char periodo, char grupo = '1', char janeiro = 'S') {
        ConfigMedia m;
        m.periodo = periodo;
        m.grupo = grupo;
        m.mesJaneiro = janeiro;
        return m;
    };
    auto nada = [](ContextoCalculo *) {};
    // A period starting mid-month touches one month more than it is worth, so code 9 keeps only
    // the longer of the two partial end months. From 10 March 2023 to 9 March 2024 the ends have
    // 22 and 9 days, so the first March counts. From 20 March to 19 March they have 12 and 19, so
    // the last one does. From 20 April to 11 April both have 11, and the tie goes to the last.
    const Caso casos[] = {
        {"code 8 in June: the twelve months before", 20240601, cfg('8'), 0, 0, nada, 12, 20230601,
         20240501},
        {"code 6 in June: January to May", 20240601, cfg('6'), 0, 0, nada, 5, 20240101, 20240501},
        {"code 6 in January: no period", 20240101, cfg('6'), 0, 0, nada, 0, 0, 0},
        {"code 5 in June: January to June", 20240601, cfg('5'), 0, 0, nada, 6, 20240101, 20240601},
        {"code 5, admitted on 17 March, March has 15 days", 20240601, cfg('5', '1', 'N'), 0, 0,
         [](ContextoCalculo *c) { c->stFun->dt_admissao = 20240317; }, 4, 20240301, 20240601},
        {"code 5, admitted on 18 March: from April", 20240601, cfg('5', '1', 'N'), 0, 0,
         [](ContextoCalculo *c) { c->stFun->dt_admissao = 20240318; }, 3, 20240401, 20240601},
        {"code 5 with mes_janeiro S ignores the admission", 20240601, cfg('5'), 0, 0,
         [](ContextoCalculo *c) { c->stFun->dt_admissao = 20240318; }, 6, 20240101, 20240601},
        {"code 9 without a vacation: the caller's period, the longer partial month counts",
         20240601, cfg('9'), 20230310, 20240309, nada, 12, 20230301, 20240201},
        {"code 9, from the 20th: April to March", 20240601, cfg('9'), 20230320, 20240319, nada, 12,
         20230401, 20240301},
        {"code 9, a tie counts the last month", 20240601, cfg('9'), 20230420, 20240411, nada, 12,
         20230501, 20240401},
        {"code 9 from the first of a month", 20240601, cfg('9'), 20230301, 20240228, nada, 12,
         20230301, 20240201},
        {"code 9 with suspended days: the 15-day rule", 20240601, cfg('9'), 0, 0,
         [](ContextoCalculo *c) {
             // The caller's dates are zero in this case, so the acquisition period comes from this
             // vacation entry. By the 15-day rule March 2023, with 22 days, counts and March 2024,
             // with 9, does not.
             Ferias(c, 20230310, 20240309, 20240601, 'N');
             c->stFerias->diasSusp = 3;
         },
         12, 20230301, 20240201},
        {"code 9, the vested period's own suspended days in a termination", 20240601, cfg('9'),
         20230310, 20240320,
         [](ContextoCalculo *c) {
             Rescisao(c, 20240610, 'S');
             // The two arrays run in parallel. The second start date equals the caller's 10 March
             // 2023, so its 4 suspended days apply. Both end months are then judged on their own,
             // and with 22 and 20 days both count, which gives 13 months. The next case has the
             // same dates without suspended days and gives 12.
             c->stResc->aquisinivenc = {20220310, 20230310, 0};
             c->stResc->suspaquisvenc = {0, 4, 0};
         },
         13, 20230301, 20240301},
        {"code 9 without suspended days ends at the month before", 20240601, cfg('9'), 20230310,
         20240320, nada, 12, 20230301, 20240201},
        {"code 7 ending before the enjoyment: months of right up to it", 20240601, cfg('7'), 0, 0,
         [](ContextoCalculo *c) { Ferias(c, 20230310, 20240309, 20240115, 'S'); }, 10, 20230301,
         20231201},
        {"code 9 of group 5: months of right up to the competence", 20240601, cfg('9', '5'), 0, 0,
         [](ContextoCalculo *c) { Ferias(c, 20230810, 20240809, 20240701, 'N'); }, 10, 20230801,
         20240501},
        {"code 8 with a termination not on a worked day after the 15th: thirteen months", 20240601,
         cfg('8', '4'), 0, 0, [](ContextoCalculo *c) { Rescisao(c, 20240620, 'N'); }, 13, 20230601,
         20240601},
        {"code 5 with a termination not on a worked day before the 15th: from December", 20240601,
         cfg('5', '4'), 0, 0, [](ContextoCalculo *c) { Rescisao(c, 20240610, 'N'); }, 6, 20231231,
         20240501},
        {"code 5 with a termination on a worked day", 20240601, cfg('5', '4'), 0, 0,
         [](ContextoCalculo *c) { Rescisao(c, 20240620, 'S'); }, 6, 20240101, 20240601},
        {"code 8 of group 1 with a termination: from the month after, unshifted", 20240601,
         cfg('8', '1'), 0, 0, [](ContextoCalculo *c) { Rescisao(c, 20240620, 'N'); }, 12, 20230701,
         20240601},
        {"code 4 is no period", 20240601, cfg('4'), 5, 6, nada, 0, 0, 0},
    };
    for (const Caso &caso : casos) {
        // A new context for each case keeps a vacation, termination or admission date set by one
        // from reaching the next.
        ContextoMedias c;
        CriaRunMedias(c, caso.competencia);
        DefineMedia(c.get(), caso.media, {Composto(kComissao)});
        // Runs after the run and the averages event are set up, so the values a case changes are
        // the last ones written.
        caso.prepara(c.get());
        // The dates are read and overwritten through the pointers, so the calls work on copies and
        // the case keeps its input.
        int dini = caso.diniEntrada, dfin = caso.dfinEntrada;
        EXPECT_EQ(caso.meses, CalcPeriodoMedVant(c.get(), &dini, &dfin)) << caso.nome;
        EXPECT_EQ(caso.dini, dini) << caso.nome;
        EXPECT_EQ(caso.dfin, dfin) << caso.nome;
    }
}

TEST_F(PeriodoMedVant, AnEventWithoutConfigurationLeavesTheDatesAndAnAdvantageHasNoPeriod) {
    ContextoMedias c;
    CriaRunMedias(c);
    PoeNaLista(c.get(), kMedia, 0, 0);
    // The event becomes the one calculated without passing through DefineMedia, so it has no
    // averages configuration.
    Calcula(c.get(), kMedia);
    int dini = 7, dfin = 8;
    EXPECT_EQ(0, CalcPeriodoMedVant(c.get(), &dini, &dfin));
    EXPECT_EQ(7, dini);
    EXPECT_EQ(8, dfin);
    ConfigMedia vantagem;
    vantagem.classif = '1';
    vantagem.periodo = '8';
    DefineMedia(c.get(), vantagem, {Composto(kComissao)});
    // The dates still hold 7 and 8, so the zeros below show that a configured event without a
    // period clears them, unlike the unconfigured one above.
    EXPECT_EQ(0, CalcPeriodoMedVant(c.get(), &dini, &dfin));
    EXPECT_EQ(0, dini);
    EXPECT_EQ(0, dfin);
}

TEST_F(PeriodoMedVant, TheProvisionsTwinKeepsTheCallersAcquisitionPeriod) {
    ContextoMedias c;
    CriaRunMedias(c);
    ConfigMedia m;
    m.periodo = '7';
    m.grupo = '5';
    DefineMedia(c.get(), m, {Composto(kComissao)});
    // The twin reads the provision event that eveProv holds at posAtual, so the configuration is
    // copied there and position 0 is made current.
    c->stEveProv[kMedia] = std::make_unique<DadosEvento>(*c->stEve[kMedia]);
    c->eveProv[0] = kMedia;
    c->posAtual = 0;
    // a vacation record, its cut at the enjoyment and the months of right are not the twin's
    Ferias(c.get(), 20220101, 20221231, 20230301, 'S');
    int dini = 20230310, dfin = 20240309;
    // The first March has 22 days and the last 9, so twelve months count from March 2023. Dates
    // taken from the vacation record would have fallen in 2022.
    EXPECT_EQ(12, CalcPeriodoMedVantProv(c.get(), &dini, &dfin));
    EXPECT_EQ(20230301, dini);
    EXPECT_EQ(20240201, dfin);
    c->stFerias->diasSusp = 2;  // the holder's suspended days count even so
    // Set again because the first call replaced both dates with months. The end moves to 20 March
    // so that the suspended days show: 22 and 20 days both reach 15, giving 13 months where the
    // longer-month rule would give 12.
    dini = 20230310, dfin = 20240320;
    EXPECT_EQ(13, CalcPeriodoMedVantProv(c.get(), &dini, &dfin));
    EXPECT_EQ(20230301, dini);
    EXPECT_EQ(20240301, dfin);
}

}  // namespace
