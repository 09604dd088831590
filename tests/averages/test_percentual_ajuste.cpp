// Percentage averages computed alone (the run's own month, the averages rows of the same
// averages event, the refusals) and the rescaling of an averages event's nodes by SETMEDVANT.
#include "apoio_medias.h"
#include "averages/medias.h"
#include "db/comandos.h"

#include <gtest/gtest.h>

namespace {

// The shared run has one averages event of classification '4' and period code '5', composed of
// kAdicional alone. The months averaged are those handed to CalcPerMedPerc, not those of the
// period code: one test gets three months out of June 2023 to May 2024.
class Percentual : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMedias(banco);
        ASSERT_TRUE(banco.Conecta());
        CriaRunMedias(c);
        ConfigMedia m;
        m.classif = '4';
        m.periodo = '5';
        ComposicaoMedVant comp = Composto(kAdicional, '2', '1');
        comp.i_tipos_bases = 11;
        DefineMedia(c.get(), m, {comp});
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // The out values are preset to -1, which no average here can equal, so a test can tell a zero
    // written by CalcPerMedPerc from a value it left alone. Both dates are first days of months,
    // and the last month is included.
    double Perc(int dini, int dfin) {
        ref = parcial = -1.0;
        meses = -1;
        return CalcPerMedPerc(c.get(), kAdicional, dini, dfin, &ref, &parcial, &meses);
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoMedias c;
    double ref = 0.0, parcial = 0.0;
    int meses = 0;
};

TEST_F(Percentual, TheRunsOwnPercentageCountsUntilTheMonthIsStored) {
    PoeNaLista(c.get(), kAdicional, 10.0, 300.0);
    // January to June: February's 20 % and this run's 10 %
    EXPECT_EQ(15.0, Perc(20240101, 20240601));
    EXPECT_EQ(2, meses);
    // This row gives June a stored movement but no further percentage. The run's own 10 % then
    // stops counting, so the mean goes from (20 + 10) / 2 = 15 to 20 / 1 = 20.
    ASSERT_EQ(1, SqlExecuta("INSERT INTO MOVIMENTOS VALUES (1, 11, '2024-06-01', 1, 1, 11, 0,"
                            " 500, 'P', 'S', 1, 'N')"));
    EXPECT_EQ(20.0, Perc(20240101, 20240601));
    EXPECT_EQ(1, meses);
    EXPECT_EQ(20.0, ref);
    EXPECT_EQ(20.0, parcial);
}

TEST_F(Percentual, OnlyTheAveragesRowsOfTheSameAveragesEventHideAMovement) {
    // The averages event is a bound parameter, so the same February row can be stored first for
    // event 40 and then for kMedia, with nothing else different between the two.
    const char kLinha[] =
        "INSERT INTO MEDIASVANT_MOV (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS_MEDIAS, I_EVENTOS, VLR_CALC, "
        "ATUALIZAR_VALOR, VLR_INF) VALUES (1, 11, '2024-02-01', 1, 1, :media, 12, 1, '1', 0)";
    ASSERT_EQ(1, SqlExecuta(kLinha, {40}));
    // The percentages of the three months add up to 40, and 40 / 3 is 13.333...; the tolerance
    // accepts a result rounded to 13.33.
    EXPECT_NEAR(40.0 / 3, Perc(20230601, 20240501), 0.005);  // another averages event's row
    EXPECT_EQ(3, meses);
    ASSERT_EQ(1, SqlExecuta(kLinha, {kMedia}));
    // February leaves the divisor as well as the sum: (40 - 20) / 2 = 10.
    EXPECT_EQ(10.0, Perc(20230601, 20240501));  // its own: February left out
    EXPECT_EQ(2, meses);
}

TEST_F(Percentual, NoPercentageZeroesTheOutValuesAndARefusalLeavesThem) {
    EXPECT_EQ(0.0, Perc(20230101, 20230501));  // no percentage then
    EXPECT_EQ(0.0, ref);
    EXPECT_EQ(0.0, parcial);
    EXPECT_EQ(0, meses);
    // The range ends before it starts. The return value is 0.0 just as for an empty range, so only
    // the untouched out values tell a refusal from a real zero.
    EXPECT_EQ(0.0, Perc(20240501, 20240401));  // no month: refused
    EXPECT_EQ(-1.0, ref);
    EXPECT_EQ(-1, meses);
    // Preset by hand because this call bypasses Perc, which asks for kAdicional.
    ref = parcial = -1.0;
    EXPECT_EQ(0.0, CalcPerMedPerc(c.get(), kComissao, 20230601, 20240501, &ref, &parcial,
                                  &meses));  // not in the composition
    EXPECT_EQ(-1.0, ref);
}

// The nodes are built by hand instead of calculated, so the expected numbers depend only on
// AjustaMediasVantEvento, which takes the old value and then the new one.
class AjustaMedias : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMedias(banco);
        ASSERT_TRUE(banco.Conecta());
        CriaRunMedias(c);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // The averages event with nodes of the given values for the composing events 21, 22, ...;
    // with agrupa 'N' each is appended to the run list with its value.
    void Nos(char agrupa, const std::vector<double> &valores) {
        ConfigMedia m;
        m.agrupa = agrupa;
        std::vector<ComposicaoMedVant> comp;
        for (size_t i = 0; i < valores.size(); ++i) comp.push_back(Composto(21 + i));
        DefineMedia(c.get(), m, comp);
        // The event's value restarts at zero and grows with each node, so it equals their sum
        // before any rescaling: nodes of 10 and 20 give 30.
        c->vlrCalc[c->posAtual] = 0;
        for (size_t i = 0; i < valores.size(); ++i) {
            ResultadoMedVant r;
            r.eventoMedia = kMedia;
            r.evento = 21 + i;
            r.vlrCalc = valores[i];
            if (agrupa == 'N') {
                PoeNaLista(c.get(), r.evento, 0, valores[i]);
                // This cleared mark and the anexado flag set the appended events apart from event
                // 23, which two tests put in the list without either step.
                c->eveNaLista[r.evento] = 0;
                r.anexado = true;
            }
            c->stMedVant.push_back(r);
            c->vlrCalc[c->posAtual] += valores[i];
        }
        c->eveComValor[kMedia] = 1;
    }
    // Values come in node order, and nodes of other averages events are left out, so the expected
    // vectors depend on the order in which Nos pushed them.
    std::vector<double> Valores() {
        std::vector<double> v;
        for (const ResultadoMedVant &r : c->stMedVant)
            if (r.eventoMedia == kMedia) v.push_back(r.vlrCalc);
        return v;
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoMedias c;
};

TEST_F(AjustaMedias, RescaledNodesAddUpToTheNewValue) {
    Nos('S', {100.0, 100.0, 100.0});
    // Each node becomes 100 x 100 / 300 = 33.33, which adds up to 99.99. The missing 0.01 goes to
    // the first node.
    AjustaMediasVantEvento(c.get(), 300.0, 100.0);
    std::vector<double> v = Valores();
    ASSERT_EQ(3u, v.size());
    EXPECT_NEAR(33.34, v[0], 1e-9);
    EXPECT_EQ(33.33, v[1]);
    EXPECT_EQ(33.33, v[2]);

    c->stMedVant.clear();
    Nos('S', {10.0, 20.0});
    // The factor 45 / 30 = 1.5 gives exact cents, so no residue is left to place.
    AjustaMediasVantEvento(c.get(), 30.0, 45.0);
    EXPECT_EQ(std::vector<double>({15.0, 30.0}), Valores());
}

TEST_F(AjustaMedias, TheSameValueChangesNothing) {
    Nos('N', {10.0, 20.0});
    AjustaMediasVantEvento(c.get(), 30.0, 30.0);
    EXPECT_EQ(std::vector<double>({10.0, 20.0}), Valores());
    EXPECT_EQ(30.0, c->vlrCalc[c->posAtual]);
}

TEST_F(AjustaMedias, TheResidueStaysOnTheEventsOwnNode) {
    ResultadoMedVant outro;  // an earlier averages event composing the same event
    outro.eventoMedia = kOutraMedia;
    outro.evento = 21;
    outro.vlrCalc = 50.0;
    // Pushed before Nos so that it comes first in the list. A residue placed by composing event
    // alone would land here and turn 50.00 into 50.01.
    c->stMedVant.push_back(outro);
    Nos('S', {100.0, 100.0, 100.0});
    AjustaMediasVantEvento(c.get(), 300.0, 100.0);
    EXPECT_EQ(50.0, c->stMedVant[0].vlrCalc);
    EXPECT_NEAR(33.34, c->stMedVant[1].vlrCalc, 1e-9);
}

TEST_F(AjustaMedias, UngroupedRescalingReachesOnlyTheEventsItAppended) {
    Nos('N', {10.0, 20.0});
    int p23 = PoeNaLista(c.get(), 23, 0, 70.0);  // in the list on its own
    ResultadoMedVant proprio;
    proprio.eventoMedia = kMedia;
    proprio.evento = 23;
    proprio.vlrCalc = 5.0;
    c->stMedVant.push_back(proprio);
    // The nodes add up to 35, so each doubles. The factor comes from the arguments: the event's
    // own value is still 30, because the third node was pushed without adding to it. Event 23's
    // node doubles too, but its list value of 70 does not.
    AjustaMediasVantEvento(c.get(), 35.0, 70.0);
    EXPECT_EQ(std::vector<double>({20.0, 40.0, 10.0}), Valores());
    EXPECT_EQ(20.0, c->vlrCalc[c->posEve[21]]);
    EXPECT_EQ(40.0, c->vlrCalc[c->posEve[22]]);
    EXPECT_EQ(70.0, c->vlrCalc[p23]);
}

TEST_F(AjustaMedias, ClearingZeroesTheEventAndDropsItsNodes) {
    Nos('N', {10.0, 20.0});
    int p23 = PoeNaLista(c.get(), 23, 0, 70.0);
    // A new value of 0 removes the nodes and also resets the appended events' list values and
    // value marks. Event 23 has no node here and keeps its 70.
    AjustaMediasVantEvento(c.get(), 30.0, 0.0);
    EXPECT_TRUE(Valores().empty());
    EXPECT_EQ(0.0, c->vlrCalc[c->posAtual]);
    EXPECT_EQ(0, c->eveComValor[kMedia]);
    EXPECT_EQ(0.0, c->vlrCalc[c->posEve[21]]);
    EXPECT_EQ(0, c->eveComValor[21]);
    EXPECT_EQ(70.0, c->vlrCalc[p23]);

    c->stMedVant.clear();
    Nos('S', {10.0});
    // With an old value of 0 there is no ratio to scale by, so the new value of 10 is not stored
    // either and the event ends at 0.
    AjustaMediasVantEvento(c.get(), 0.0, 10.0);  // an old value of 0 is a clear too
    EXPECT_TRUE(Valores().empty());
    EXPECT_EQ(0.0, c->vlrCalc[c->posAtual]);
}

}  // namespace
