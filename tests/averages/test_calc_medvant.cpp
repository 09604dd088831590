// The averages and advantages of the fixture's employee with twelve months of history, worked
// out by hand for each period code, reference code and classification, and what the engine
// records: result nodes, the accumulator by group and key, the composing events appended to
// the run list.
#include "apoio_medias.h"
#include "averages/medias.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CalcMedVantTeste : public ::testing::Test {
public:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMedias(banco);
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (3, 3);"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, 'S');");
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // A statement on the library's session (which sees its own work); fails the test when it
    // fails.
    static void NaSessao(const char *sql) {
        ASSERT_EQ(1, SqlExecuta(sql)) << sql << ": " << gMsgUltErro;
    }
    const ResultadoMedVant *No(ContextoCalculo *ctx, int media, int evento) {
        for (const ResultadoMedVant &r : ctx->stMedVant)
            if (r.eventoMedia == media && r.evento == evento) return &r;
        return nullptr;
    }
    BancoTeste banco;
    CapturaCaixas caixas;
};

struct Caso {
    const char *nome;
    ConfigMedia media;
    ComposicaoMedVant composto;
    int dini, dfin;  // the keyword's arguments
    std::function<void(ContextoCalculo *)> prepara;
    double valor;      // the total (one composing event)
    double informado;  // the node's VLR_INF
};

ConfigMedia Media(char classif, char periodo, char grupo = '1', char buscarBase = '0') {
    ConfigMedia m;
    m.classif = classif;
    m.periodo = periodo;
    m.grupo = grupo;
    m.buscarBase = buscarBase;
    return m;
}

ComposicaoMedVant Percentual(char periodo, char valor) {
    ComposicaoMedVant c = Composto(kAdicional, periodo, valor);
    c.i_tipos_bases = 11;
    return c;
}

TEST_F(CalcMedVantTeste, TheTwelveMonthsAveragedByEachRule) {
    auto nada = [](ContextoCalculo *) {};
    auto naFolha = [](int evento, double ref, double calc) {
        return [=](ContextoCalculo *c) { PoeNaLista(c, evento, ref, calc); };
    };
    const Caso casos[] = {
        // values of the commission: 1,750.00 in 7 of the 12 months before June 2024
        {"code 8, sum over the period's months", Media('2', '8'), Composto(kComissao, '1', '1'), 0,
         0, nada, 145.83, 0.0},
        {"code 8, sum over the months with a value", Media('2', '8'), Composto(kComissao, '2', '1'),
         0, 0, nada, 250.0, 0.0},
        {"code 8, the highest month over the period: 7 x 400 / 12", Media('2', '8'),
         Composto(kComissao, '1', '2'), 0, 0, nada, 233.33, 0.0},
        {"code 8, the highest month", Media('2', '8'), Composto(kComissao, '2', '2'), 0, 0, nada,
         400.0, 0.0},
        {"code 8, the latest month", Media('2', '8'), Composto(kComissao, '2', '3'), 0, 0, nada,
         350.0, 0.0},
        {"code 8, the latest month over the period: 7 x 350 / 12", Media('2', '8'),
         Composto(kComissao, '1', '3'), 0, 0, nada, 204.17, 0.0},
        {"code 6, January to May: 750 / 5", Media('2', '6'), Composto(kComissao, '1', '1'), 0, 0,
         nada, 150.0, 0.0},
        {"code 6 over the months with a value: 750 / 3", Media('2', '6'),
         Composto(kComissao, '2', '1'), 0, 0, nada, 250.0, 0.0},
        {"code 5 takes this run's value of June: 1,250 / 6", Media('2', '5'),
         Composto(kComissao, '1', '1'), 0, 0, naFolha(kComissao, 0, 500.0), 208.33, 0.0},
        {"code 5, four months with a value: 1,250 / 4", Media('2', '5'),
         Composto(kComissao, '2', '1'), 0, 0, naFolha(kComissao, 0, 500.0), 312.5, 0.0},
        {"code 5 without a value in this run: 750 / 6", Media('2', '5'),
         Composto(kComissao, '1', '1'), 0, 0, nada, 125.0, 0.0},
        {"code 9, the caller's acquisition period August to January: 1,050 / 6", Media('2', '9'),
         Composto(kComissao, '1', '1'), 20230810, 20240209, nada, 175.0, 0.0},
        {"code 7 without a vacation is code 9", Media('2', '7'), Composto(kComissao, '1', '1'),
         20230810, 20240209, nada, 175.0, 0.0},
        {"group 7 takes the caller's months: October to December, 700 / 3", Media('2', '4', '7'),
         Composto(kComissao, '1', '1'), 20231001, 20231231, nada, 233.33, 0.0},
        {"a period of no month gives nothing", Media('2', '6'), Composto(kComissao, '1', '1'), 0, 0,
         [](ContextoCalculo *c) { c->competencia = 20240101; }, 0.0, 0.0},
        // hours of overtime: 31.5 in 3 months, salary 3,000.00, 220 hours, rate 150
        {"hours over the months with a value: 10.5 h", Media('3', '8'),
         Composto(kHorasExtras, '2', '1'), 0, 0, nada, 214.77, 10.5},
        {"hours over the period: 2.625 h", Media('3', '8'), Composto(kHorasExtras, '1', '1'), 0, 0,
         nada, 53.69, 2.625},
        {"hours, the highest month: 12 h", Media('3', '8'), Composto(kHorasExtras, '2', '2'), 0, 0,
         nada, 245.45, 12.0},
        {"hours, the latest month: 9.5 h", Media('3', '8'), Composto(kHorasExtras, '2', '3'), 0, 0,
         nada, 194.32, 9.5},
        {"hours without monthly hours take the whole salary", Media('3', '8'),
         Composto(kHorasExtras, '2', '1'), 0, 0, [](ContextoCalculo *c) { c->stFun->hrsmes = 0.0; },
         47250.0, 10.5},
        // percentages of the additional: 10, 10 and 20 in 3 months, on base 11 of May (3,000.00)
        {"percentage over the months with one: 13.33 % of 3,000.00", Media('4', '8', '1', '2'),
         Percentual('2', '1'), 0, 0, nada, 399.9, 40.0 / 3},
        {"percentage over the period: 3.33 %", Media('4', '8', '1', '2'), Percentual('1', '1'), 0,
         0, nada, 99.9, 40.0 / 12},
        {"the highest percentage: 20 %", Media('4', '8', '1', '2'), Percentual('2', '2'), 0, 0,
         nada, 600.0, 20.0},
        {"the highest percentage over the period: a quarter of 20 %", Media('4', '8', '1', '2'),
         Percentual('1', '2'), 0, 0, nada, 150.0, 5.0},
        {"the latest percentage: 20 %", Media('4', '8', '1', '2'), Percentual('2', '3'), 0, 0, nada,
         600.0, 20.0},
        {"the latest month with the base before the competence, group 4", Media('4', '8', '4', '3'),
         Percentual('2', '1'), 0, 0, nada, 399.9, 40.0 / 3},
        {"group 1 looks before the period's end: no base in April", Media('4', '8', '1', '3'),
         Percentual('2', '1'), 0, 0, nada, 0.0, 0.0},
        {"the competence's own base is not stored yet", Media('4', '8', '1', '1'),
         Percentual('2', '1'), 0, 0, nada, 0.0, 0.0},
        // advantages of the gratification: 800 in 2023-11, 700 in 2024-02, 450 in 2024-04
        {"reference 1: this run's value", Media('1', '1'), Composto(kGratificacao), 0, 0,
         naFolha(kGratificacao, 0, 600.0), 600.0, 0.0},
        {"reference 4: the latest month paid", Media('1', '4'), Composto(kGratificacao), 0, 0, nada,
         450.0, 0.0},
        {"reference 4, proportional: April had 15 days", Media('1', '4'),
         Composto(kGratificacao, '1', '1', 'S'), 0, 0, nada, 900.0, 0.0},
        {"reference 3: the latest month of the year paid", Media('1', '3'), Composto(kGratificacao),
         0, 0, nada, 450.0, 0.0},
        {"reference 2: May, when it was not paid", Media('1', '2'), Composto(kGratificacao), 0, 0,
         nada, 0.0, 0.0},
        {"reference 2: May wholly absent, April", Media('1', '2'), Composto(kGratificacao), 0, 0,
         [](ContextoCalculo *) {
             NaSessao(
                 "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, "
                 "I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 1, '2024-05-01', 3, '2024-05-31')");
         },
         450.0, 0.0},
        {"an advantage of 0.004 is not recorded", Media('1', '1'), Composto(kGratificacao), 0, 0,
         naFolha(kGratificacao, 0, 0.004), 0.0, 0.0},
        {"an advantage of 0.006 is", Media('1', '1'), Composto(kGratificacao), 0, 0,
         naFolha(kGratificacao, 0, 0.006), 0.006, 0.0},
    };
    for (const Caso &caso : casos) {
        SqlExecuta("DELETE FROM AFASTAMENTOS");
        ContextoMedias c;
        CriaRunMedias(c);
        caso.prepara(c.get());
        DefineMedia(c.get(), caso.media, {caso.composto});
        double v = CalcMedVant(c.get(), caso.dini, caso.dfin, 'S', 0);
        EXPECT_NEAR(caso.valor, v, 1e-9) << caso.nome;
        const ResultadoMedVant *no = No(c.get(), kMedia, caso.composto.evento);
        if (caso.valor == 0.0) {
            EXPECT_EQ(nullptr, no) << caso.nome;
            continue;
        }
        ASSERT_NE(nullptr, no) << caso.nome;
        EXPECT_NEAR(caso.valor, no->vlrCalc, 1e-9) << caso.nome;
        EXPECT_NEAR(caso.informado, no->vlrRef, 1e-9) << caso.nome;
    }
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(CalcMedVantTeste, APercentageNodeKeepsItsOptionsAndBases) {
    ContextoMedias c;
    CriaRunMedias(c);
    ComposicaoMedVant comp = Percentual('2', '1');
    comp.proporcional = 'S';
    DefineMedia(c.get(), Media('4', '8', '1', '2'), {comp});
    EXPECT_NEAR(399.9, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    const ResultadoMedVant *no = No(c.get(), kMedia, kAdicional);
    ASSERT_NE(nullptr, no);
    EXPECT_EQ('8', no->perMedia);
    EXPECT_EQ('2', no->periodo);
    EXPECT_EQ('1', no->valor);
    EXPECT_EQ('S', no->proporcional);
    EXPECT_EQ('2', no->buscaBase);
    EXPECT_EQ(3, no->numMeses);
    EXPECT_EQ(13.33, no->vlrParcial);
    EXPECT_EQ(11, no->tipoBase);
    EXPECT_EQ('1', no->atualizarValor);
    ASSERT_EQ(1u, no->bases.size());
    EXPECT_EQ(11, no->bases[0].tipoProcBase);
    EXPECT_EQ(20240501, no->bases[0].cptProcBase);
    EXPECT_EQ(1, no->bases[0].codProcBase);
    EXPECT_EQ(3000.0, no->bases[0].vlrBase);
}

TEST_F(CalcMedVantTeste, ValuesAreCorrectedBySalaryMonthByMonth) {
    InsereHistSalarial(banco, 1, 1, "2023-01-01 00:00:00.000", 2000.0);
    InsereHistSalarial(banco, 1, 1, "2024-01-01 00:00:00.000", 3000.0);
    ASSERT_TRUE(banco.Conecta());  // a session that sees the rows
    ContextoMedias c;
    CriaRunMedias(c);
    ComposicaoMedVant comp = Composto(kComissao, '1', '1');
    comp.atualizar_valor = '2';
    DefineMedia(c.get(), Media('2', '8'), {comp});
    // 2023 at 3,000 / 2,000: 150 + 300 + 450 + 600; 2024 as paid: 150 + 250 + 350
    EXPECT_NEAR(187.5, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    const ResultadoMedVant *no = No(c.get(), kMedia, kComissao);
    ASSERT_NE(nullptr, no);
    EXPECT_EQ('2', no->atualizarValor);
    EXPECT_EQ(3000.0, no->vlrRefAtualizar);
    EXPECT_EQ('\0', no->perMedia);
}

TEST_F(CalcMedVantTeste, MovementsTakenByAnAverageCountOnlyAsTheirTermination) {
    // December's commission was taken by an averages row of its own processing
    NaSessao(
        "INSERT INTO MEDIASVANT_MOV (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS_MEDIAS, I_EVENTOS, VLR_CALC, "
        "ATUALIZAR_VALOR, VLR_INF) VALUES (1, 11, '2023-12-01', 1, 1, 40, 11, 400, '1', 0)");
    ContextoMedias c;
    CriaRunMedias(c);
    DefineMedia(c.get(), Media('2', '8'), {Composto(kComissao, '2', '1')});
    EXPECT_NEAR(1350.0 / 6, CalcMedVant(c.get(), 0, 0, 'S', 0), 0.005);
    // a termination's processing readmits its non-termination movements
    NaSessao(
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC, "
        "DT_RESCISAO) VALUES (1, 1, 1, 1, '2023-12-20')");
    NaSessao(
        "INSERT INTO RESCISOES_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_TIPOS_PROC, "
        "I_COMPETENCIAS, I_PROCESSAMENTOS) VALUES (1, 1, 1, 11, '2023-12-01', 1)");
    c->stMedVant.clear();
    EXPECT_NEAR(250.0, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
}

TEST_F(CalcMedVantTeste, EarlierVacationAveragesCountWhenAskedFor) {
    // a vacation of January 2024 paid 90.00 of an average of group 2 for the commission
    NaSessao(
        "INSERT INTO MEDIASVANT (I_EVENTOS, AGRUPA, CLASSIF, PERIODO, GRUPO, MES_JANEIRO, "
        "EH_13ADIANT, MEDIA_SOBRE_MEDIA) VALUES (40, 'S', '2', '9', '2', 'S', 'N', 'N')");
    NaSessao(
        "INSERT INTO MEDIASVANT_MOV (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS_MEDIAS, I_EVENTOS, VLR_CALC, "
        "ATUALIZAR_VALOR, VLR_INF) VALUES (1, 80, '2024-01-01', 1, 1, 40, 11, 90, '1', 0)");
    ContextoMedias c;
    CriaRunMedias(c);
    ConfigMedia m = Media('2', '8');
    DefineMedia(c.get(), m, {Composto(kComissao, '1', '1')});
    EXPECT_NEAR(145.83, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    m.mediaSobreMedia = 'S';
    DefineMedia(c.get(), m, {Composto(kComissao, '1', '1')});
    c->stMedVant.clear();
    EXPECT_NEAR(153.33, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);  // 1,840 / 12
}

TEST_F(CalcMedVantTeste, AVacationLeavesOutItsEnjoymentAndTakesItsVirtualMonths) {
    ContextoMedias c;
    CriaRunMedias(c, 20240601, TIPO_PROC_FERIAS);
    CopiaEntradaFerias &f = *c->stFerias->dadfer;
    f.ferias = 1;
    f.dt_aquis_ini = 20230601;
    f.dt_aquis_fin = 20240531;
    f.dt_gozo_ini = 20240310;  // March and April are the enjoyment's months
    f.dt_gozo_fin = 20240408;
    std::vector<ValorEventoVirtual> virtuais = {{20240301, kComissao, 0, 80.0},
                                                {20240401, kComissao, 0, 20.0}};
    c->stEveVirtual = &virtuais;
    DefineMedia(c.get(), Media('2', '8', '2'), {Composto(kComissao, '2', '1')});
    // 100 + 200 + 300 + 400 + 150 + 350 stored, March's 250 left out, 80 + 20 virtual
    EXPECT_NEAR(1600.0 / 8, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    c->stEveVirtual = nullptr;
}

TEST_F(CalcMedVantTeste, HoursUseTheBasesEarlierAveragesOfTheGroupAndKeyAccumulated) {
    ContextoMedias c;
    CriaRunMedias(c);
    c->stEve[kGratificacao]->basesCompoe = {5};
    c->stEve[kHorasExtras]->basesUsadas = {5, 5};
    ConfigMedia vantagem = Media('1', '4');
    vantagem.evento = kOutraMedia;
    DefineMedia(c.get(), vantagem, {Composto(kGratificacao)});
    EXPECT_EQ(450.0, CalcMedVant(c.get(), 0, 0, 'S', 3));
    EXPECT_EQ(450.0, c->acumMedVant[1][5][0]);
    DefineMedia(c.get(), Media('3', '8'), {Composto(kHorasExtras, '2', '1')});
    // 3,450 / 220 x 10.5 x 1.5; the base counted once
    EXPECT_NEAR(246.99, CalcMedVant(c.get(), 0, 0, 'S', 3), 1e-9);
    // another key does not see it
    c->stMedVant.clear();
    EXPECT_NEAR(214.77, CalcMedVant(c.get(), 0, 0, 'S', 4), 1e-9);
}

TEST_F(CalcMedVantTeste, KeysTakeSlotsOfTheirOwnAndTheSlotsAreBounded) {
    ContextoMedias c;
    CriaRunMedias(c);
    c->stEve[kGratificacao]->basesCompoe = {5};
    DefineMedia(c.get(), Media('1', '4'), {Composto(kGratificacao)});
    EXPECT_EQ(450.0, CalcMedVant(c.get(), 0, 0, 'S', 0));
    EXPECT_EQ(450.0, CalcMedVant(c.get(), 0, 0, 'S', 7));  // key 0 then key 7: two slots
    EXPECT_EQ(450.0, CalcMedVant(c.get(), 0, 0, 'S', 0));
    EXPECT_EQ(900.0, c->acumMedVant[1][5][0]);
    EXPECT_EQ(450.0, c->acumMedVant[1][5][1]);
    EXPECT_EQ(7, c->chaveMedVant[1]);
    for (int k = 100; k < 128; ++k) CalcMedVant(c.get(), 0, 0, 'S', k);  // slots 2 to 29
    EXPECT_TRUE(caixas.caixas.empty());
    EXPECT_EQ(0.0, CalcMedVant(c.get(), 0, 0, 'S', 500));  // a 31st key
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ(450.0, CalcMedVant(c.get(), 0, 0, 'S', 127));  // a known key still works
    LimpaDadosFuncionario(c.get());  // the next employee starts with none of it
    EXPECT_EQ(0.0, c->acumMedVant[1][5][0]);
    EXPECT_EQ(0.0, c->acumMedVant[1][5][29]);
    EXPECT_EQ(0, c->chaveMedVant[1]);
    EXPECT_EQ(0, c->qtdChavesMedVant);
    EXPECT_EQ(450.0, CalcMedVant(c.get(), 0, 0, 'S', 500));  // the first slot again
    EXPECT_EQ(450.0, c->acumMedVant[1][5][0]);
    EXPECT_EQ(500, c->chaveMedVant[0]);
}

TEST_F(CalcMedVantTeste, AnInvalidGroupIsRefused) {
    ContextoMedias c;
    CriaRunMedias(c);
    ConfigMedia m = Media('1', '4', '8');
    DefineMedia(c.get(), m, {Composto(kGratificacao)});
    EXPECT_EQ(0.0, CalcMedVant(c.get(), 0, 0, 'S', 0));
    EXPECT_TRUE(c->stMedVant.empty());
    ASSERT_EQ(1u, caixas.caixas.size());
}

TEST_F(CalcMedVantTeste, UngroupedAveragesGiveTheirValuesToTheComposingEvents) {
    ContextoMedias c;
    CriaRunMedias(c);
    int pGrat = PoeNaLista(c.get(), kGratificacao, 0, 600.0);  // already in the list
    ConfigMedia m = Media('2', '8');
    m.agrupa = 'N';
    DefineMedia(c.get(), m, {Composto(kComissao, '2', '1'), Composto(kGratificacao, '2', '1')});
    const int antes = c->qtdEveCalc;
    c->movResc[c->posAtual] = 'S';
    // 250.00 and (800 + 700 + 450) / 3
    EXPECT_NEAR(250.0 + 650.0, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    ASSERT_EQ(antes + 1, c->qtdEveCalc);
    int p = c->qtdEveCalc - 1;
    EXPECT_EQ(kComissao, c->eveCalc[p]);
    EXPECT_EQ(p, c->posEve[kComissao]);
    EXPECT_EQ(0, c->eveNaLista[kComissao]);
    EXPECT_EQ(250.0, c->vlrCalc[p]);
    EXPECT_EQ('S', c->movResc[p]);
    EXPECT_EQ(1, c->eveComValor[kComissao]);
    EXPECT_EQ(600.0, c->vlrCalc[pGrat]);  // kept its own value
    EXPECT_TRUE(No(c.get(), kMedia, kComissao)->anexado);
    EXPECT_FALSE(No(c.get(), kMedia, kGratificacao)->anexado);

    // another averages event composing the commission finds it in the list
    m.evento = kOutraMedia;
    DefineMedia(c.get(), m, {Composto(kComissao, '2', '1')});
    EXPECT_NEAR(250.0, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    EXPECT_EQ(antes + 2, c->qtdEveCalc);  // only the second averages event itself
    EXPECT_FALSE(No(c.get(), kOutraMedia, kComissao)->anexado);
}

TEST_F(CalcMedVantTeste, TheRunListGrowsWhenItIsFull) {
    ContextoMedias c;
    CriaRunMedias(c);
    const int tam = c->tamEve;
    for (int e = 1; e < tam; ++e)
        if (e != kComissao) PoeNaLista(c.get(), e, 0, 0);
    ConfigMedia m = Media('2', '8');
    m.agrupa = 'N';
    DefineMedia(c.get(), m, {Composto(kComissao, '2', '1')});
    const int p = c->qtdEveCalc;
    for (auto *v : {&c->vlrRef, &c->vlrCalc, &c->vlrVarS, &c->vlrVarN}) v->resize(p);
    c->eveCalc.resize(p);
    c->movResc.resize(p);  // no room left
    EXPECT_NEAR(250.0, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    EXPECT_EQ(p + 1, c->qtdEveCalc);
    ASSERT_GT(c->eveCalc.size(), static_cast<size_t>(p));
    EXPECT_EQ(kComissao, c->eveCalc[p]);
    EXPECT_EQ(250.0, c->vlrCalc[p]);
    EXPECT_EQ(0.0, c->vlrVarS[p]);
}

TEST_F(CalcMedVantTeste, ASecondCallAddsToTheNode) {
    ContextoMedias c;
    CriaRunMedias(c);
    DefineMedia(c.get(), Media('2', '8'), {Composto(kComissao, '2', '1')});
    EXPECT_NEAR(250.0, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    EXPECT_NEAR(250.0, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9);
    ASSERT_EQ(1u, c->stMedVant.size());
    EXPECT_NEAR(500.0, c->stMedVant[0].vlrCalc, 1e-9);
}

// A run large enough reads once which employees have a movement of the composing events before
// the competence; one outside that set has nothing to read for a period before it. Every
// employee still gets his own average, whatever the order, and a period that reaches the
// competence is read for all (the run writes the competence's movements).
TEST_F(CalcMedVantTeste, TheRunsSetOfEmployeesWithPastMovementsAnswersEachEmployee) {
    FuncionarioTeste f;
    f.codigo = 9;
    InsereFuncionario(banco, f);
    ContextoMedias c;
    CriaRunMedias(c);
    c->totalFunc = kMinimoFuncChaves;
    struct Caso {
        int codigo;
        char periodo;
        int dini, dfin;
        double valor;
    };
    const Caso casos[] = {
        {5, '8', 0, 0, 0.0},                   // none: the set is read now
        {1, '8', 0, 0, 145.83},                // the twelve months before June
        {9, '8', 0, 0, 0.0},                   // his movement is of the competence
        {9, '4', 20240601, 20240630, 500.0},   // ... which a period reaching it reads
        {1, '4', 20231001, 20231231, 233.33},  // the caller's months: October to December
        {5, '4', 20240601, 20240630, 0.0},
    };
    for (const Caso &k : casos) {
        if (&k == &casos[2]) {  // the run writes employee 9's movement after the set was read
            NaSessao(
                "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
                " I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (1, 11, '2024-06-01', 1, 9)");
            NaSessao(
                "INSERT INTO MOVIMENTOS VALUES (1, 11, '2024-06-01', 1, 9, 11, 0, 500.0, 'P', 'S',"
                " 1, 'N')");
        }
        c->stFun->i_funcionarios = k.codigo;
        c->stMedVant.clear();
        DefineMedia(c.get(), Media('2', k.periodo, k.periodo == '4' ? '7' : '1'),
                    {Composto(kComissao)});
        EXPECT_NEAR(k.valor, CalcMedVant(c.get(), k.dini, k.dfin, 'S', 0), 1e-9)
            << k.codigo << " " << k.periodo;
    }
    ASSERT_EQ(1u, c->cacheMedias.movimentosAntes.size());
    EXPECT_EQ(ChavesTabela::GUARDADA, c->cacheMedias.movimentosAntes.begin()->second.chaves.estado);
    EXPECT_TRUE(caixas.caixas.empty());
}

// Where the employee's read of his months would fail, the run's set that stands in for it
// fails too and is not kept: each employee reads, and the failure is reported as it always was.
TEST_F(CalcMedVantTeste, WhereTheMonthsReadFailsTheRunsSetIsNotKeptAndTheFailureReported) {
    struct Caso {
        const char *tabela;       // taken away for the case
        bool mesesComValor;       // the composing event averages over the months with a value
        bool conjuntoMovimentos;  // the set that must not be kept: movements' (else averages')
    };
    const Caso casos[] = {
        {"MEDIASVANT_MOV", false, true},
        {"RESCISOES_PROC", true, false},
    };
    for (const Caso &k : casos) {
        NaSessao((std::string("ALTER TABLE ") + k.tabela + " RENAME TO FORA").c_str());
        caixas.caixas.clear();
        ContextoMedias c;
        CriaRunMedias(c);
        c->totalFunc = kMinimoFuncChaves;
        if (k.conjuntoMovimentos) c->stFun->i_funcionarios = 5;  // no movement
        DefineMedia(c.get(), Media('2', '8'),
                    {k.mesesComValor ? Composto(kComissao, '2', '1') : Composto(kComissao)});
        EXPECT_NEAR(0.0, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9) << k.tabela;
        EXPECT_FALSE(caixas.caixas.empty()) << k.tabela;
        if (k.conjuntoMovimentos) {
            ASSERT_EQ(1u, c->cacheMedias.movimentosAntes.size()) << k.tabela;
            EXPECT_EQ(ChavesTabela::FORA,
                      c->cacheMedias.movimentosAntes.begin()->second.chaves.estado);
        } else {
            EXPECT_EQ(ChavesTabela::FORA, c->cacheMedias.mediasAntes.estado) << k.tabela;
        }
        NaSessao((std::string("ALTER TABLE FORA RENAME TO ") + k.tabela).c_str());
    }
}

// A run large enough reads once which employees have an averages row before the competence;
// the others' movements before it cannot have been taken by one, and are read without asking.
// Each employee gets what the full read gives: a movement an averages row took is left out.
TEST_F(CalcMedVantTeste, TheRunsSetOfEmployeesWithPastAveragesRowsAnswersEachEmployee) {
    struct Caso {
        const char *nome;
        bool tomado;  // December's commission taken by an averages row
        double valor;
    };
    const Caso casos[] = {
        {"no averages row: the six months with a value", false, 250.0},
        {"December taken: five months", true, 1350.0 / 6},
    };
    for (const Caso &k : casos) {
        if (k.tomado)
            NaSessao(
                "INSERT INTO MEDIASVANT_MOV (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
                "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS_MEDIAS, I_EVENTOS, VLR_CALC, "
                "ATUALIZAR_VALOR, VLR_INF) VALUES (1, 11, '2023-12-01', 1, 1, 40, 11, 400, '1', "
                "0)");
        ContextoMedias c;
        CriaRunMedias(c);
        c->totalFunc = kMinimoFuncChaves;
        DefineMedia(c.get(), Media('2', '8'), {Composto(kComissao, '2', '1')});
        EXPECT_NEAR(k.valor, CalcMedVant(c.get(), 0, 0, 'S', 0), 0.005) << k.nome;
        EXPECT_EQ(ChavesTabela::GUARDADA, c->cacheMedias.mediasAntes.estado) << k.nome;
    }
    EXPECT_TRUE(caixas.caixas.empty());
}

}  // namespace
