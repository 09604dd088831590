// The provisions' events: the averages events of the 13th salary and of vacation, their
// order, their compositions with the composing events' lists, and the base types.
#include "apoio_calculo.h"
#include "calculation/preparacao/eventos_provisao.h"
#include "common/estado_processo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EventosProvisao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
        for (int c = 1; c <= 12; ++c) InsereEvento(&banco, c);
        // Averages events: 1 (13th salary, class 2), 2 (vacation, class 3), 3 (vacation,
        // class 1), 4 (group 3), 5 (the 13th-salary advance), 6 (deactivated); event 3 also
        // composes event 1. Composing events 7 to 10 (9 deactivated).
        banco.Executa(
            "UPDATE EVENTOS SET DESATIVADO = 'S' WHERE I_EVENTOS IN (6, 9);"
            "INSERT INTO MEDIASVANT (I_EVENTOS, AGRUPA, CLASSIF, PERIODO, GRUPO, MES_JANEIRO, "
            "BUSCAR_BASE, EH_13ADIANT, MEDIA_SOBRE_MEDIA) VALUES "
            "(1, 'S', '2', '1', '1', '0', NULL, 'N', 'N'), (2, 'S', '3', '1', '2', '0', '1', 'N', "
            "'N'), (3, 'S', '1', '1', '2', '0', '0', 'N', 'S'), (4, 'S', '2', '1', '3', '0', '0', "
            "'N', 'N'), (5, 'S', '2', '1', '1', '0', '0', 'S', 'N'), (6, 'S', '2', '1', '1', '0', "
            "'0', 'N', 'N');"
            "INSERT INTO MEDIASVANT_EVE (I_EVENTOS_MEDIAS, I_EVENTOS, PERIODO, VALOR, "
            "PROPORCIONAL, I_TIPOS_BASES, ATUALIZAR_VALOR) VALUES "
            "(1, 10, '1', '1', 'S', 11, '3'), (1, 7, '1', '1', NULL, NULL, '1'), "
            "(1, 9, '1', '1', 'S', NULL, '1'), (1, 3, '1', '1', 'S', NULL, '1'), "
            "(2, 8, '2', '1', 'N', 250, '1'), (4, 11, '1', '1', 'S', NULL, '1'), "
            "(6, 12, '1', '1', 'S', NULL, '1');"
            "INSERT INTO FORMULAS_CALC (I_EVENTOS, BASES_COMPOE, BASES_USADAS, EVE_USADOS) VALUES "
            "(1, '12 7', '', ''), (7, '', '1 11', '3'), (8, '', '35', '');");
        EXPECT_TRUE(banco.Conecta());
        EXPECT_TRUE(CriaFolha(c));
        EXPECT_EQ(1, CarregaParametrosFolha(c.get()));
        EXPECT_EQ(1, CarregaTabelasLegais(c.get()));
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    std::vector<int> Carregados() {
        return std::vector<int>(c->eveProv.begin(), c->eveProv.begin() + c->qtdEveProv);
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

}  // namespace

TEST_F(EventosProvisao, AveragesEventsByClassThenTheirComposingEventsByCode) {
    CarregaEventosProvisao(c.get());
    // 3 (class 1) and 1 (class 2) before 2 (class 3); then the composing events in the
    // same order of their averages event's class, by code: 7, 10 and 12 (of class-2 events; 3
    // is an averages event already; 12 composes the deactivated 6, whose configuration is of
    // group 1), then 8 (of the class-3 event 2). 4 of group 3, 5 of the advance, the
    // deactivated 6 and 9 and 11, which composes only 4, are out.
    EXPECT_EQ((std::vector<int>{3, 1, 2, 7, 10, 12, 8}), Carregados());
    for (int e : {4, 5, 6, 9, 11}) EXPECT_FALSE(c->stEveProv[e]) << e;
    const DadosEvento &m1 = *c->stEveProv[1];
    EXPECT_EQ(1, m1.medvant);
    EXPECT_EQ('1', m1.grupoMdv);
    EXPECT_EQ('2', m1.classifMdv);
    EXPECT_EQ('0', m1.buscar_base);  // NULL as the character zero
    EXPECT_DOUBLE_EQ(1.5, m1.taxa);
    EXPECT_EQ("EVENTO 1", m1.nome);
    EXPECT_EQ(1, c->stEveProv[3]->medvant);  // also composing 1: the averages record stays
    EXPECT_EQ(FLAG_SIM, c->stEveProv[3]->media_sobre_media);
    const DadosEvento &comp = *c->stEveProv[7];
    EXPECT_EQ(0, comp.medvant);
    EXPECT_EQ('0', comp.agrupa);
    EXPECT_EQ('1', comp.classifMdv);
    // The provisions table is its own: the run's event records are not touched.
    EXPECT_FALSE(c->stEve[1]);
}

TEST_F(EventosProvisao, CompositionsWithTheComposingEventsLists) {
    CarregaEventosProvisao(c.get());
    const auto &comp1 = c->stEveProv[1]->composicao;
    ASSERT_EQ(3u, comp1.size());  // 3, 7 and 10 by code; the deactivated 9 left out
    EXPECT_EQ(3, comp1[0].evento);
    EXPECT_EQ(7, comp1[1].evento);
    EXPECT_EQ(FLAG_SIM, comp1[1].proporcional);  // NULL as 'S'
    EXPECT_EQ(10, comp1[2].evento);
    EXPECT_EQ(11, comp1[2].i_tipos_bases);
    EXPECT_DOUBLE_EQ(1412.0, comp1[2].vlr_nivel);  // corrected by the minimum wage
    ASSERT_EQ(1u, c->stEveProv[2]->composicao.size());
    EXPECT_TRUE(c->stEveProv[7]->composicao.empty());
    // The composing events' lists, and the averages events' own (what their formula
    // composes); without a formula row the lists stay empty.
    EXPECT_EQ((std::vector<int>{1, 11}), c->stEveProv[7]->basesUsadas);
    EXPECT_EQ((std::vector<int>{3}), c->stEveProv[7]->eveUsados);
    EXPECT_EQ((std::vector<int>{35}), c->stEveProv[8]->basesUsadas);
    EXPECT_EQ((std::vector<int>{12, 7}), c->stEveProv[1]->basesCompoe);
    EXPECT_TRUE(c->stEveProv[10]->basesUsadas.empty());
    // The base types of every composition join the run's list once.
    c->stBaseConfigComposicaoMedVant = {{1}, {11}};
    CarregaEventosProvisao(c.get());
    std::vector<int> bases;
    for (const auto &b : c->stBaseConfigComposicaoMedVant) bases.push_back(b.base);
    EXPECT_EQ((std::vector<int>{1, 11, 250}), bases);
    EXPECT_EQ((std::vector<int>{3, 1, 2, 7, 10, 12, 8}), Carregados());  // loaded afresh
}

// A run that did not read the legal values takes the competence's minimum wage for the
// compositions corrected by it.
TEST_F(EventosProvisao, AProvisionsOnlyRunTakesTheMinimumWageOfTheCompetence) {
    c->stValLegais->vlr_sal_min = 0.0;
    CarregaEventosProvisao(c.get());
    EXPECT_DOUBLE_EQ(1412.0, c->stValLegais->vlr_sal_min);
    EXPECT_DOUBLE_EQ(1412.0, c->stEveProv[1]->composicao[2].vlr_nivel);
}
