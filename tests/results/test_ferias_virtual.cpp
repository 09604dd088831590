// Hand-over of a virtual monthly payroll's values to the vacation calculation.
#include "apoio_bases.h"
#include "results/ferias_virtual.h"

namespace {

class FeriasVirtual : public FixtureBases {
protected:
    // Averages events 10 (composed of 3 and 4) and 11 (of 3 and 5); bases 1, 5, 1 again, 9.
    void ConfiguraMedias() {
        for (int media : {10, 11}) {
            PoeEvento(media, 0.0, 0.0);
            ctx->stEveComposicaoMedVant.push_back(EventoMedVant{media});
        }
        ctx->stEve[10]->composicao = {ComposicaoMedVant{3}, ComposicaoMedVant{4}};
        ctx->stEve[11]->composicao = {ComposicaoMedVant{3}, ComposicaoMedVant{5}};
        for (int b : {1, 5, 1, 9, 301}) ctx->stBaseConfigComposicaoMedVant.push_back({b});
        ctx->stEveVirtual = &eventos;
        ctx->stBaseVirtual = &bases;
    }
    std::vector<ValorEventoVirtual> eventos;
    std::vector<ValorBaseVirtual> bases;
};

TEST_F(FeriasVirtual, EachEventAndBaseOncePerCompetence) {
    ConfiguraMedias();
    PoeEvento(3, 2.0, 300.0);
    PoeEvento(4, 0.0, 0.0);  // no value in the virtual run: not handed over
    PoeEvento(5, 0.0, 50.0);
    ctx->basesCalc[0][1] = 220.0;
    ctx->basesCalc[0][5] = 1234.5;
    EXPECT_EQ(1, GeraMediasVantFerias(ctx));

    ASSERT_EQ(2u, eventos.size());
    EXPECT_EQ(20240301, eventos[0].competencia);
    EXPECT_EQ(3, eventos[0].evento);
    EXPECT_DOUBLE_EQ(2.0, eventos[0].vlrRef);
    EXPECT_DOUBLE_EQ(300.0, eventos[0].vlrCalc);
    EXPECT_EQ(5, eventos[1].evento);
    // A base named twice is handed over once and the walk goes on with the next ones.
    ASSERT_EQ(3u, bases.size());
    EXPECT_EQ(1, bases[0].base);
    EXPECT_DOUBLE_EQ(220.0, bases[0].vlrBase);
    EXPECT_EQ(5, bases[1].base);
    EXPECT_DOUBLE_EQ(1234.5, bases[1].vlrBase);
    EXPECT_EQ(9, bases[2].base);
    EXPECT_EQ(20240301, bases[2].cpt);

    // A second employee of the same competence adds nothing.
    ctx->vlrCalc[ctx->posEve[3]] = 999.0;
    ctx->basesCalc[0][5] = 1.0;
    GeraMediasVantFerias(ctx);
    EXPECT_EQ(2u, eventos.size());
    EXPECT_EQ(3u, bases.size());
    EXPECT_DOUBLE_EQ(300.0, eventos[0].vlrCalc);
}

TEST_F(FeriasVirtual, TheNextMonthAppendsItsOwnValues) {
    ConfiguraMedias();
    PoeEvento(3, 0.0, 300.0);
    GeraMediasVantFerias(ctx);
    ctx->competencia = 20240401;
    ctx->vlrCalc[ctx->posEve[3]] = 310.0;
    GeraMediasVantFerias(ctx);
    ASSERT_EQ(2u, eventos.size());
    EXPECT_EQ(20240401, eventos[1].competencia);
    EXPECT_DOUBLE_EQ(310.0, eventos[1].vlrCalc);
    EXPECT_EQ(6u, bases.size());
}

TEST_F(FeriasVirtual, WithoutTheDriversListsNothingIsHandedOver) {
    ConfiguraMedias();
    PoeEvento(3, 0.0, 300.0);
    ctx->stEveVirtual = nullptr;
    ctx->stBaseVirtual = nullptr;
    EXPECT_EQ(1, GeraMediasVantFerias(ctx));
    EXPECT_TRUE(eventos.empty());
    EXPECT_TRUE(bases.empty());
}

}  // namespace
