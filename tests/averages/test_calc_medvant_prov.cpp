// The provisions side of the averages engine over the averages fixture's employee: the events
// taken from the provision events, the acquisition period a code '7' takes, the stored
// movements alone, the termination averages only of a cancelled termination, the minimum wage
// of the provisions competence, slot 0 of the accumulator and the provisions list of nodes.
#include "apoio_medias.h"
#include "averages/medias.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <gtest/gtest.h>

namespace {

class CalcMedVantProvTeste : public ::testing::Test {
public:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseMedias(banco);
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    static void NaSessao(const char *sql) {
        ASSERT_EQ(1, SqlExecuta(sql)) << sql << ": " << gMsgUltErro;
    }
    // The run of the fixture with the events 1 to 60 also loaded as provision events.
    static void CriaRunProvisoes(ContextoMedias &c) {
        CriaRunMedias(c);
        for (int e = 1; e <= 60; ++e) {
            auto ev = std::make_unique<DadosEvento>();
            ev->tipo_pd = 'P';
            ev->taxaEve = 150.0;
            c->stEveProv[e] = std::move(ev);
        }
    }
    // Gives the provision event its averages configuration, puts it in eveProv and makes it
    // the one being calculated.
    static DadosEvento *DefineMediaProv(ContextoCalculo *ctx, const ConfigMedia &m,
                                        const std::vector<ComposicaoMedVant> &composicao) {
        DadosEvento *ev = ctx->stEveProv[m.evento].get();
        ev->medvant = 1;
        ev->classifMdv = m.classif;
        ev->periodoMdv = m.periodo;
        ev->grupoMdv = m.grupo;
        ev->agrupa = m.agrupa;
        ev->mes_janeiro = m.mesJaneiro;
        ev->buscar_base = m.buscarBase;
        ev->media_sobre_media = m.mediaSobreMedia;
        ev->composicao = composicao;
        int p = 0;
        while (p < ctx->qtdEveProv && ctx->eveProv[p] != m.evento) ++p;
        if (p == ctx->qtdEveProv) ctx->eveProv[ctx->qtdEveProv++] = m.evento;
        ctx->posAtual = p;
        return ev;
    }
    static void PoePeriodo(ContextoCalculo *ctx, int codigo, int ini, int fim) {
        auto p = std::make_unique<PeriodoAquisitivo>();
        p->i_periodos = codigo;
        p->dt_aquis_ini = ini;
        p->dt_aquis_fin = fim;
        p->dtCanc = 19000101;
        ctx->stPeriodos[ctx->qtdPeriodos++] = std::move(p);
    }
    static const ResultadoMedVant *No(const std::vector<ResultadoMedVant> &nos, int media,
                                      int evento) {
        for (const ResultadoMedVant &r : nos)
            if (r.eventoMedia == media && r.evento == evento) return &r;
        return nullptr;
    }
    BancoTeste banco;
    CapturaCaixas caixas;
};

ConfigMedia Media(char classif, char periodo, char grupo = '1') {
    ConfigMedia m;
    m.classif = classif;
    m.periodo = periodo;
    m.grupo = grupo;
    return m;
}

TEST_F(CalcMedVantProvTeste, NodesGoToTheProvisionsListAndTheRunIsNeitherReadNorGrown) {
    ContextoMedias c;
    CriaRunProvisoes(c);
    PoeNaLista(c.get(), kComissao, 0, 500.0);  // this run's June commission
    const int naLista = c->qtdEveCalc;
    ConfigMedia m = Media('2', '5');
    m.agrupa = 'N';
    DefineMediaProv(c.get(), m, {Composto(kComissao, '1', '1')});
    // January to June from the stored months only: 750 / 6 (the calculation's is 1,250 / 6)
    EXPECT_NEAR(125.0, CalcMedVantProv(c.get(), 0, 0, 'S', 0), 1e-9);
    EXPECT_TRUE(c->stMedVant.empty());
    EXPECT_EQ(naLista, c->qtdEveCalc);
    const ResultadoMedVant *no = No(c->stMedVantProv, kMedia, kComissao);
    ASSERT_NE(nullptr, no);
    EXPECT_NEAR(125.0, no->vlrCalc, 1e-9);
    EXPECT_FALSE(no->anexado);
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(CalcMedVantProvTeste, TheAcquisitionPeriodCodeGivesCodeSevenItsDates) {
    // the commission: 1,750.00 over June 2023 to May 2024, 1,050.00 over August to January
    struct Caso {
        const char *nome;
        char periodo;
        int codigo, dini, dfin;
        double valor;
    } casos[] = {
        {"code 7 of a period the employee has: June to May, 1,750 / 12", '7', 5, 20230810, 20240209,
         145.83},
        {"the period's dates without the caller's", '7', 5, 0, 0, 145.83},
        {"a period the employee does not have leaves the caller's dates: 1,050 / 6", '7', 99,
         20230810, 20240209, 175.0},
        {"no period code", '7', 0, 20230810, 20240209, 175.0},
        {"a negative code is none", '7', -5, 20230810, 20240209, 175.0},
        {"no period and no dates: nothing", '7', 99, 0, 0, 0.0},
        {"code 9 keeps the caller's dates", '9', 5, 20230810, 20240209, 175.0},
    };
    for (const Caso &caso : casos) {
        ContextoMedias c;
        CriaRunProvisoes(c);
        PoePeriodo(c.get(), 4, 20220601, 20230531);
        PoePeriodo(c.get(), 5, 20230601, 20240531);
        DefineMediaProv(c.get(), Media('2', caso.periodo, '2'), {Composto(kComissao, '1', '1')});
        EXPECT_NEAR(caso.valor, CalcMedVantProv(c.get(), caso.dini, caso.dfin, 'S', caso.codigo),
                    1e-9)
            << caso.nome;
    }
}

TEST_F(CalcMedVantProvTeste, GroupSevenHasNoRuleOnTheProvisionsSide) {
    ContextoMedias c;
    CriaRunProvisoes(c);
    DefineMediaProv(c.get(), Media('2', '4', '7'), {Composto(kComissao, '1', '1')});
    EXPECT_EQ(0.0, CalcMedVantProv(c.get(), 20231001, 20231231, 'S', 0));
    EXPECT_TRUE(c->stMedVantProv.empty());
}

TEST_F(CalcMedVantProvTeste, ATerminationsAveragesCountOnlyWhenItWasCancelledByTheMonthsEnd) {
    // a termination's processing of January 2024 paid 500.00 of an average of group 4 for
    // the commission
    NaSessao(
        "INSERT INTO MEDIASVANT (I_EVENTOS, AGRUPA, CLASSIF, PERIODO, GRUPO, MES_JANEIRO, "
        "EH_13ADIANT, MEDIA_SOBRE_MEDIA) VALUES (40, 'S', '2', '8', '4', 'S', 'N', 'N')");
    NaSessao(
        "INSERT INTO MEDIASVANT_MOV (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS_MEDIAS, I_EVENTOS, VLR_CALC, "
        "ATUALIZAR_VALOR, VLR_INF) VALUES (1, 11, '2024-01-01', 2, 1, 40, 11, 500, '1', 0)");
    NaSessao("INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, 'S')");
    NaSessao(
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC, "
        "DT_RESCISAO) VALUES (1, 1, 1, 1, '2024-01-20')");
    NaSessao(
        "INSERT INTO RESCISOES_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_TIPOS_PROC, "
        "I_COMPETENCIAS, I_PROCESSAMENTOS) VALUES (1, 1, 1, 11, '2024-01-01', 2)");
    struct Caso {
        const char *cancelamento;
        double valor;
    } casos[] = {
        {"NULL", 145.83},          // in force: 1,750 / 12
        {"'2024-06-30'", 187.5},   // cancelled on the competence's last day: 2,250 / 12
        {"'2024-02-10'", 187.5},   // cancelled earlier
        {"'2024-07-01'", 145.83},  // cancelled after the competence
    };
    for (const Caso &caso : casos) {
        SqlExecuta(
            (std::string("UPDATE RESCISOES SET DT_CANC_RESC = ") + caso.cancelamento).c_str());
        ContextoMedias c;
        CriaRunProvisoes(c);
        ConfigMedia m = Media('2', '8');
        m.mediaSobreMedia = 'S';
        DefineMediaProv(c.get(), m, {Composto(kComissao, '1', '1')});
        EXPECT_NEAR(caso.valor, CalcMedVantProv(c.get(), 0, 0, 'S', 0), 1e-9) << caso.cancelamento;
        // the calculation takes the termination's averages whatever became of it
        DefineMedia(c.get(), m, {Composto(kComissao, '1', '1')});
        EXPECT_NEAR(187.5, CalcMedVant(c.get(), 0, 0, 'S', 0), 1e-9) << caso.cancelamento;
    }
}

TEST_F(CalcMedVantProvTeste, HoursAtTheProvisionEventsRateAndTheBasesOfSlotZero) {
    ContextoMedias c;
    CriaRunProvisoes(c);
    c->stEveProv[kGratificacao]->basesCompoe = {5};
    c->stEveProv[kHorasExtras]->basesUsadas = {5, 5};
    ConfigMedia vantagem = Media('1', '4');
    vantagem.evento = kOutraMedia;
    DefineMediaProv(c.get(), vantagem, {Composto(kGratificacao)});
    // the latest month paid, April's 450.00, whatever period code the caller gives
    EXPECT_EQ(450.0, CalcMedVantProv(c.get(), 0, 0, 'S', 3));
    EXPECT_EQ(450.0, c->acumMedVant[1][5][0]);
    EXPECT_EQ(0, c->chaveMedVant[0]);
    DefineMediaProv(c.get(), Media('3', '8'), {Composto(kHorasExtras, '2', '1')});
    // 3,450 / 220 x 10.5 h x 1.5
    EXPECT_NEAR(246.99, CalcMedVantProv(c.get(), 0, 0, 'S', 4), 1e-9);
    // cleared, the hours see the salary alone: 3,000 / 220 x 10.5 x 1.5
    LimpaAcumuladorMedVant(c.get());
    EXPECT_EQ(0.0, c->acumMedVant[1][5][0]);
    c->stMedVantProv.clear();
    EXPECT_NEAR(214.77, CalcMedVantProv(c.get(), 0, 0, 'S', 0), 1e-9);
    // a composing event of rate 0 gives nothing and no node
    c->stEveProv[kHorasExtras]->taxaEve = 0.0;
    c->stMedVantProv.clear();
    EXPECT_EQ(0.0, CalcMedVantProv(c.get(), 0, 0, 'S', 0));
    EXPECT_TRUE(c->stMedVantProv.empty());
}

TEST_F(CalcMedVantProvTeste, TheMinimumWageOfTheProvisionsCompetenceCorrectsTheValues) {
    ContextoMedias c;
    CriaRunProvisoes(c);
    ComposicaoMedVant comp = Composto(kComissao, '1', '1');
    comp.atualizar_valor = '3';
    comp.vlr_nivel = 1000.0;  // whatever the composition was loaded with
    DefineMediaProv(c.get(), Media('2', '8'), {comp});
    // 2023's 1,000.00 at 1,412.00 / 1,320.00, 2024's 750.00 as paid: 1,819.70 / 12
    EXPECT_NEAR(151.64, CalcMedVantProv(c.get(), 0, 0, 'S', 0), 1e-9);
    const ResultadoMedVant *no = No(c->stMedVantProv, kMedia, kComissao);
    ASSERT_NE(nullptr, no);
    EXPECT_EQ(1412.0, no->vlrRefAtualizar);
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(CalcMedVantProvTeste, WithoutTheCompetencesMinimumWageTheValuesStayAsPaid) {
    NaSessao("DELETE FROM TABELAS WHERE DT_VIGENCIA_INI = '2024-01-01'");
    ContextoMedias c;
    CriaRunProvisoes(c);
    ComposicaoMedVant comp = Composto(kComissao, '1', '1');
    comp.atualizar_valor = '3';
    comp.vlr_nivel = 1412.0;
    DefineMediaProv(c.get(), Media('2', '8'), {comp});
    EXPECT_NEAR(145.83, CalcMedVantProv(c.get(), 0, 0, 'S', 0), 1e-9);  // 1,750 / 12
    EXPECT_EQ(1u, caixas.caixas.size());                                // said once
}

}  // namespace
