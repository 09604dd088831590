// The reference month of an advantage by reference code, and the salary correction of a past
// value by correction code.
#include "apoio_medias.h"
#include "averages/medias.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ReferenciaVantagem : public ::testing::Test {
public:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMedias(banco);
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (3, 3), (9, 9);"
            "INSERT INTO MOVIMENTOS VALUES (1, 11, '2023-08-01', 1, 1, 20, 0, 90, 'P', 'S', 1,"
            " 'N');");
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // On the library's session, which sees its own work.
    void Afastado(const char *ini, const char *fim, int tipo = 3) {
        ASSERT_EQ(1, SqlExecuta("INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, "
                                "DT_AFASTAMENTO, I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 1, "
                                ":ini, :tipo, :fim)",
                                {ini, tipo, fim}));
    }
    BancoTeste banco;
    CapturaCaixas caixas;
};

struct Caso {
    const char *nome;
    char codigo;
    int evento;
    std::function<void(ReferenciaVantagem *, ContextoCalculo *)> prepara;
    int achou, cpt;
};

TEST_F(ReferenciaVantagem, EachReferenceCodeGivesItsMonth) {
    auto nada = [](ReferenciaVantagem *, ContextoCalculo *) {};
    const Caso casos[] = {
        {"code 1: the competence", '1', kGratificacao, nada, 1, 20240601},
        {"code 2: the month before the start with a day of work", '2', kGratificacao, nada, 1,
         20240501},
        {"code 2: a month wholly absent is passed over", '2', kGratificacao,
         [](ReferenciaVantagem *t, ContextoCalculo *) { t->Afastado("2024-05-01", "2024-05-31"); },
         1, 20240401},
        {"code 2: two months back", '2', kGratificacao,
         [](ReferenciaVantagem *t, ContextoCalculo *) { t->Afastado("2024-04-01", "2024-05-31"); },
         1, 20240301},
        {"code 2: a class that takes no day does not count", '2', kGratificacao,
         [](ReferenciaVantagem *t, ContextoCalculo *) {
             t->Afastado("2024-05-01", "2024-05-31", 9);
         },
         1, 20240501},
        {"code 2: admitted in the competence month keeps it", '2', kGratificacao,
         [](ReferenciaVantagem *, ContextoCalculo *c) { c->stFun->dt_admissao = 20240610; }, 1,
         20240601},
        {"code 3: the latest month of the year paid", '3', kGratificacao, nada, 1, 20240401},
        {"code 3: last paid in the year before: none", '3', 20, nada, 0, 0},
        {"code 4: the latest month paid", '4', 20, nada, 1, 20230801},
        {"code 4: paid in this monthly run", '4', kGratificacao,
         [](ReferenciaVantagem *, ContextoCalculo *c) { PoeNaLista(c, kGratificacao, 0, 0.01); }, 1,
         20240601},
        {"code 4: below a cent in this run reads the stored months", '4', kGratificacao,
         [](ReferenciaVantagem *, ContextoCalculo *c) { PoeNaLista(c, kGratificacao, 0, 0.004); },
         1, 20240401},
        {"code 4: a month before the admission becomes the admission month", '4', 20,
         [](ReferenciaVantagem *, ContextoCalculo *c) { c->stFun->dt_admissao = 20240315; }, 1,
         20240301},
        {"code 5: none", '5', kGratificacao, nada, 0, 0},
    };
    for (const Caso &caso : casos) {
        SqlExecuta("DELETE FROM AFASTAMENTOS");
        ContextoMedias c;
        CriaRunMedias(c);
        ConfigMedia m;
        m.classif = '1';
        m.periodo = caso.codigo;
        caso.prepara(this, c.get());
        DefineMedia(c.get(), m, {Composto(caso.evento)});
        int cpt = -1;
        EXPECT_EQ(caso.achou, BuscaCptRefVantagem(c.get(), caso.evento, &cpt, 'S')) << caso.nome;
        EXPECT_EQ(caso.cpt, cpt) << caso.nome;
    }
}

TEST_F(ReferenciaVantagem, NotAnAdvantageGivesNoMonthAndTheTwinAlwaysReadsTheMovements) {
    ContextoMedias c;
    CriaRunMedias(c);
    ConfigMedia m;
    m.classif = '2';
    m.periodo = '4';
    DefineMedia(c.get(), m, {Composto(kGratificacao)});
    int cpt = -1;
    EXPECT_EQ(0, BuscaCptRefVantagem(c.get(), kGratificacao, &cpt, 'S'));
    EXPECT_EQ(0, cpt);

    m.classif = '1';
    DefineMedia(c.get(), m, {Composto(kGratificacao)});
    PoeNaLista(c.get(), kGratificacao, 0, 600.0);
    c->stEveProv[kMedia] = std::make_unique<DadosEvento>(*c->stEve[kMedia]);
    c->eveProv[0] = kMedia;
    c->posAtual = 0;
    EXPECT_EQ(1, BuscaCptRefVantagemProv(c.get(), kGratificacao, &cpt, 'S'));
    EXPECT_EQ(20240401, cpt);
}

TEST_F(ReferenciaVantagem, CodeTwoStartsAtTheVacationOrItsCashBonus) {
    ContextoMedias c;
    CriaRunMedias(c, 20240601, TIPO_PROC_FERIAS);
    CopiaEntradaFerias &f = *c->stFerias->dadfer;
    f.ferias = 1;
    f.num_dias_gozo = 20;
    f.dt_gozo_ini = 20240810;
    f.num_dias_abono = 10;
    f.comp_abono = 20240701;
    ConfigMedia m;
    m.classif = '1';
    m.periodo = '2';
    m.grupo = '3';
    DefineMedia(c.get(), m, {Composto(kGratificacao)});
    int cpt = 0;
    EXPECT_EQ(1, BuscaCptRefVantagem(c.get(), kGratificacao, &cpt, 'S'));
    EXPECT_EQ(20240601, cpt);  // the month before the cash bonus
    c->stEve[kMedia]->grupoMdv = '2';
    EXPECT_EQ(1, BuscaCptRefVantagem(c.get(), kGratificacao, &cpt, 'S'));
    EXPECT_EQ(20240701, cpt);  // the month before the enjoyment
}

class AtualizaValor : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMedias(banco);
        InsereHistSalarial(banco, 1, 1, "2023-01-01 00:00:00.000", 2000.0);
        InsereHistSalarial(banco, 1, 1, "2023-07-31 10:00:00.000", 2500.0);
        InsereHistSalarial(banco, 1, 1, "2024-01-01 00:00:00.000", 3000.0);
        banco.Executa(
            "INSERT INTO HIST_NIVEIS (I_ENTIDADES, I_NIVEIS, DT_ALTERACOES, VALOR) VALUES (1, 4, "
            "'2023-01-01 00:00:00.000', 1000),"
            " (1, 4, '2024-01-01 00:00:00.000', 1200)");
        ASSERT_TRUE(banco.Conecta());
        CriaRunMedias(c);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoMedias c;
};

TEST_F(AtualizaValor, EachCodeCorrectsByItsDivisorAtTheValuesMonth) {
    struct CasoValor {
        const char *nome;
        char codigo;
        double referencia;
        int competencia, nivel;
        double esperado, referenciaDepois;
    } casos[] = {
        {"code 1: unchanged", '1', 99.0, 20230601, 0, 150.0, 99.0},
        {"code 2: today's salary over the month's", '2', 0.0, 20230601, 0, 225.0, 3000.0},
        {"code 2: a change on the month's last day counts", '2', 0.0, 20230701, 0, 180.0, 3000.0},
        {"code 2: no salary history then: unchanged", '2', 0.0, 20190601, 0, 150.0, 3000.0},
        {"code 3: the minimum wage of today over that month's", '3', 1412.0, 20230601, 0,
         150.0 * 1412.0 / 1320.0, 1412.0},
        {"code 3: no legal table then: unchanged", '3', 1412.0, 20220601, 0, 150.0, 1412.0},
        {"code 4: the level's value of today over that month's", '4', 1200.0, 20230601, 4, 180.0,
         1200.0},
        {"code 4: the level has no value then: unchanged", '4', 1200.0, 20220601, 4, 150.0, 1200.0},
        {"an unknown code: unchanged", '7', 5.0, 20230601, 4, 150.0, 5.0},
    };
    for (const CasoValor &k : casos) {
        double ref = k.referencia;
        EXPECT_DOUBLE_EQ(k.esperado,
                         AtualizaValorMedia(c.get(), k.codigo, &ref, 150.0, k.competencia, k.nivel))
            << k.nome;
        EXPECT_EQ(k.referenciaDepois, ref) << k.nome;
    }
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(AtualizaValor, AMissingMinimumWageLeavesTheValueAndIsReportedOnce) {
    double ref = 0.0;
    EXPECT_EQ(150.0, AtualizaValorMedia(c.get(), '3', &ref, 150.0, 20230601, 0));
    EXPECT_EQ(70.0, AtualizaValorMedia(c.get(), '3', &ref, 70.0, 20230701, 0));
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_NE(std::string::npos, caixas.caixas[0].texto.find("salário mínimo"));
}

}  // namespace
