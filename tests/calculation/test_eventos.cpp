// Event records and the events to calculate: the cut rules and list parser of the stored
// forms, the stored order, the event records with their averages configuration and
// composition, the compiled formulas and the run list.
#include "apoio_calculo.h"
#include "calculation/preparacao/eventos.h"
#include "calculation/preparacao/formas_armazenadas.h"
#include "common/estado_processo.h"
#include "formula/codigos_formula.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

// The options of a monthly termination of March 2024, paid on the 20th.
OpcoesContexto OpcoesRescisao() {
    OpcoesContexto o;
    o.entidade = 1;
    o.competencia = 20240301;
    o.tipoProc = TIPO_PROC_MENSAL;
    o.codProc = 1;
    o.loteProc = 1;
    o.dtPagto = 20240320;
    return o;
}

// The options of a vacation paid on dtPagto (the month comes from the vacation record).
OpcoesContexto OpcoesFerias(int dtPagto) {
    OpcoesContexto o;
    o.entidade = 1;
    o.dtPagto = dtPagto;
    return o;
}

TEST(FormasArmazenadas, CutRules) {
    struct Caso {
        const char *texto, *duploBranco, *ultimaTab;
    } casos[] = {
        {"84 77 85 78", "84 77 85 78", ""},
        {"84 77  99 1", "84 77", ""},
        {"", "", ""},
        {"abc\tde\t#", "abc\tde\t#", "abc\tde"},  // the closing "#" goes with the last TAB
        {"#", "#", ""},                           // only the closing "#": no constant
        {" x\t#", " x\t#", " x"},
        {"a  b\tc\t#", "a", "a  b\tc"},
    };
    for (const Caso &k : casos) {
        EXPECT_EQ(k.duploBranco, CortaDuploBranco(k.texto)) << k.texto;
        EXPECT_EQ(k.ultimaTab, CortaUltimaTab(k.texto)) << k.texto;
    }
}

TEST(FormasArmazenadas, IntegerLists) {
    struct Caso {
        const char *texto;
        int capacidade;
        std::vector<int> esperado;
        int pedacos, invalidos;
    } casos[] = {
        {"12 7 30", 8, {12, 7, 30}, 3, 0},
        {"12  7", 8, {12, 0, 7}, 3, 0},  // two blanks: an entry 0
        {"12 7 ", 8, {12, 7, 0}, 3, 0},  // a trailing blank: a final 0
        {"", 8, {}, 0, 0},
        {"abc 5", 8, {0, 5}, 2, 1},
        {"12x 3", 8, {12, 3}, 2, 1},  // leading digits, but not a plain number
        {"-4 3", 8, {0, 3}, 2, 1},
        {"99999999999 3", 8, {0, 3}, 2, 1},
        {"1 2 3 4", 2, {1, 2}, 4, 0},  // pieces past the capacity are counted, not written
    };
    for (const Caso &k : casos) {
        std::vector<int> destino(8, -1);
        LeituraLista r = ConverteListaInteiros(nullptr, destino.data(), k.capacidade, k.texto);
        EXPECT_EQ(k.pedacos, r.pedacos) << k.texto;
        EXPECT_EQ(k.invalidos, r.invalidos) << k.texto;
        for (size_t i = 0; i < k.esperado.size(); ++i)
            EXPECT_EQ(k.esperado[i], destino[i]) << k.texto;
        EXPECT_EQ(-1, destino[k.esperado.size()]) << k.texto;  // nothing written past
    }
}

class Eventos : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
        for (int c : {5, 6, 7}) InsereEvento(&banco, c);
        InsereEvento(&banco, 30, 2, "ADICIONAL   ");
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // Opens the session, builds the context and loads what the events need before them.
    ContextoCalculo *Prepara(int tipo = TIPO_PROC_MENSAL) {
        EXPECT_TRUE(banco.Conecta());
        EXPECT_TRUE(CriaFolha(c, tipo));
        EXPECT_EQ(1, CarregaParametrosFolha(c.get()));
        EXPECT_EQ(1, CarregaTabelasLegais(c.get()));
        return c.get();
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

TEST_F(Eventos, StoredOrder) {
    struct Caso {
        const char *valor;
        int ordemAuto;
        std::vector<int> ordem;
        bool mensagem;
    } casos[] = {
        {"NULL", 1, {}, false},
        {"'   '", 1, {}, false},
        {"'12 7 30'", 0, {12, 7, 30, 0}, false},
        {"'  30 5 '", 0, {30, 5, 0}, false},
        {"'12 abc 7 31 900'", 0, {12, 0, 7, 0, 0, 0}, true},  // garbage and codes past 30
    };
    for (const Caso &k : casos) {
        BancoTeste b;
        InsereParametros(&b);
        InsereEvento(&b, 30);
        b.Executa(std::string("UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = ") + k.valor);
        ASSERT_TRUE(b.Conecta());
        ContextoTeste ctx;
        ASSERT_TRUE(CriaFolha(ctx));
        gMsgUltErro[0] = '\0';
        CarregaOrdemCalc(ctx.get());
        EXPECT_EQ(k.ordemAuto, ctx->ordemAuto) << k.valor;
        for (size_t i = 0; i < k.ordem.size(); ++i)
            EXPECT_EQ(k.ordem[i], ctx->ordemCalc[i]) << k.valor;
        EXPECT_EQ(k.mensagem, gMsgUltErro[0] != '\0') << k.valor << ": " << gMsgUltErro;
        ReiniciaEstadoProcesso();
    }
}

TEST_F(Eventos, StoredOrderLongerThanTheArraysIsCut) {
    banco.Executa("DELETE FROM EVENTOS; UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = '1 2 1 2 1 2'");
    InsereEvento(&banco, 1);
    InsereEvento(&banco, 2);
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(3, ctx->tamEve);
    CarregaOrdemCalc(ctx);
    EXPECT_EQ(0, ctx->ordemAuto);
    EXPECT_EQ(3u, ctx->ordemCalc.size());
    EXPECT_EQ((std::vector<int>{1, 2, 1}), ctx->ordemCalc);
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "ORDEM_CALC")) << gMsgUltErro;
}

TEST_F(Eventos, RecordsWithAStoredOrder) {
    banco.Executa(
        "UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = '5 6 7 30';"
        "UPDATE EVENTOS SET DESATIVADO = 'S', TIPO_PD = 'D', TAXA = 8.0, "
        "CLASSIF_EVENTO = 2 WHERE I_EVENTOS = 6;"
        "INSERT INTO CONFIG_PROVISOES_EVENTOS VALUES (30, 1), (30, 2), (7, 2)");
    ContextoCalculo *ctx = Prepara();
    CarregaOrdemCalc(ctx);
    CarregaEventos(ctx);
    ASSERT_EQ(4, ctx->qtdEveFormula);  // every event, nothing loaded yet
    EXPECT_EQ((std::vector<int>{5, 6, 7, 30}),
              std::vector<int>(ctx->eveFormula.begin(), ctx->eveFormula.begin() + 4));
    const DadosEvento &seis = *ctx->stEve[6];  // deactivated events load like the others
    EXPECT_EQ('D', seis.tipo_pd);
    EXPECT_EQ(8.0, seis.taxa);
    EXPECT_EQ(8.0, seis.taxaEve);
    EXPECT_EQ(CLASSIF_EVE_FGTS, seis.classif_evento);
    EXPECT_EQ(0, seis.formulaCarregada);
    EXPECT_TRUE(seis.filas.tokens.empty());
    const DadosEvento &trinta = *ctx->stEve[30];
    EXPECT_EQ("ADICIONAL", trinta.nome);
    EXPECT_EQ(2, trinta.grupo_provisao);
    EXPECT_EQ(1, trinta.tprovfer);
    EXPECT_EQ(2, trinta.tprov13);
    EXPECT_EQ(0, ctx->stEve[7]->tprovfer);
    EXPECT_EQ(2, ctx->stEve[7]->tprov13);
    EXPECT_EQ(0, trinta.medvant);
    EXPECT_EQ('0', trinta.agrupa);
    EXPECT_EQ('1', trinta.grupoMdv);
    EXPECT_EQ('0', trinta.buscar_base);
    EXPECT_EQ('N', trinta.media_sobre_media);
    EXPECT_EQ(nullptr, ctx->stEve[8]);
    ASSERT_EQ(1u, ctx->stBaseConfigComposicaoMedVant.size());  // base 1 only
    EXPECT_EQ(1, ctx->stBaseConfigComposicaoMedVant[0].base);
}

TEST_F(Eventos, AutomaticOrderLoadsEveryFormula) {
    GravaFormula(&banco, 5, "VLRCALC = VALORBASE(11) * 2; MONTABASE(VLRCALC, 35, 36);");
    GravaFilas(&banco, 6, {"", "", "", "", ""});  // a row without tokens
    ContextoCalculo *ctx = Prepara();
    CarregaOrdemCalc(ctx);
    ASSERT_EQ(1, ctx->ordemAuto);
    CarregaEventos(ctx);
    ASSERT_EQ(1, ctx->qtdEveFormula);  // 6 (empty), 7 and 30 (no row) have no formula
    EXPECT_EQ(5, ctx->eveFormula[0]);
    const DadosEvento &e = *ctx->stEve[5];
    EXPECT_EQ(1, e.formulaCarregada);
    EXPECT_FALSE(e.filas.tokens.empty());
    EXPECT_EQ((std::vector<int>{11, 2, 35, 36}), e.filas.inteiros);
    EXPECT_EQ((std::vector<int>{35, 36}), e.basesCompoe);
    EXPECT_EQ((std::vector<int>{11}), e.basesUsadas);
    EXPECT_TRUE(e.eveUsados.empty());
    for (int c : {6, 7, 30}) {
        EXPECT_EQ(0, ctx->stEve[c]->formulaCarregada);
        EXPECT_TRUE(ctx->stEve[c]->filas.tokens.empty());
        EXPECT_TRUE(ctx->stEve[c]->basesUsadas.empty());
    }
}

TEST_F(Eventos, CompiledFormsAsStored) {
    // VLRCALC = ...; with the text constants " x" (its leading blank kept) and "de".
    GravaFilas(&banco, 5, {"84 77 87 78 84 77 87 78", "", "", " x\tde\t#", "19 19"}, "6 11 35", "",
               "7  5");
    GravaFilas(&banco, 6, {"84 77 87 78", "", "", "#", "19"});    // constant missing
    GravaFilas(&banco, 7, {"84 77 85 78", "1 2", "", "", "19"});  // one integer too many
    GravaFilas(&banco, 30, {"84 77 85 78", "4", "", "", "19"}, "0 301 12x", "", "99 -1");
    ContextoCalculo *ctx = Prepara();
    CarregaOrdemCalc(ctx);
    CarregaEventos(ctx);
    const DadosEvento &e = *ctx->stEve[5];
    EXPECT_EQ((std::vector<std::string>{" x", "de"}), e.filas.alfanums);
    EXPECT_EQ((std::vector<int>{6, 11, 35}), e.basesCompoe);
    EXPECT_EQ((std::vector<int>{7}), e.eveUsados);  // cut at the double blank

    for (int c : {6, 7}) {  // inconsistent forms are refused, with a message
        EXPECT_EQ(0, ctx->stEve[c]->formulaCarregada) << c;
        EXPECT_TRUE(ctx->stEve[c]->filas.tokens.empty()) << c;
    }
    int avisos = 0;
    for (const CaixaVista &cx : caixas.caixas)
        if (cx.texto.find("inconsistente") != std::string::npos) ++avisos;
    EXPECT_EQ(2, avisos);

    const DadosEvento &t = *ctx->stEve[30];  // codes out of range become 0, reported
    EXPECT_EQ(1, t.formulaCarregada);
    EXPECT_EQ((std::vector<int>{0, 0, 12}), t.basesCompoe);  // "12x" reads as 12, reported
    EXPECT_EQ((std::vector<int>{0, 0}), t.eveUsados);        // 99 is past the largest code, 30
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "EVE_USADOS")) << gMsgUltErro;
    ASSERT_EQ(2, ctx->qtdEveFormula);
    EXPECT_EQ(30, ctx->eveFormula[1]);

    EXPECT_EQ(0, CarregaFormulaEvento(ctx, 8, CARGA_TUDO));     // no record
    EXPECT_EQ(0, CarregaFormulaEvento(ctx, 9999, CARGA_TUDO));  // not a code of this run
}

TEST_F(Eventos, AveragesConfigurationAndComposition) {
    banco.Executa(
        "INSERT INTO MEDIASVANT VALUES (30, 'N', '2', '3', '2', '1', NULL, 'N', 'S');"
        "UPDATE EVENTOS SET I_EVENTOS_PROVISAO = 7 WHERE I_EVENTOS = 30;"
        "INSERT INTO MEDIASVANT_EVE VALUES (30, 5, 'A', 'B', NULL, 12, '3'),"
        " (30, 6, 'C', 'D', 'N', NULL, '4'), (30, 7, 'E', 'F', 'S', 9, '1');"
        "INSERT INTO MEDIASVANT_EVE_NIVEIS VALUES (30, 6, 1, 44), (30, 6, 2, 55);"
        "INSERT INTO HIST_NIVEIS (I_ENTIDADES, I_NIVEIS, DT_ALTERACOES, VALOR) VALUES"
        " (1, 44, '2024-01-01 00:00:00.000', 2000.0),"
        " (1, 44, '2024-03-31 23:59:59.000', 2100.456), (1, 44, '2024-04-01 00:00:00.000', 3000);"
        "UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = '5 6 7 30'");
    ContextoCalculo *ctx = Prepara();
    CarregaOrdemCalc(ctx);
    CarregaEventos(ctx);
    const DadosEvento &m = *ctx->stEve[30];
    EXPECT_EQ(1, m.medvant);
    EXPECT_EQ('N', m.agrupa);  // a monthly run keeps it
    EXPECT_EQ('2', m.classifMdv);
    EXPECT_EQ('3', m.periodoMdv);
    EXPECT_EQ('2', m.grupoMdv);
    EXPECT_EQ('0', m.buscar_base);
    EXPECT_EQ('S', m.media_sobre_media);
    const DadosEvento &prov = *ctx->stEve[7];  // the provision event inherits the configuration
    EXPECT_EQ(1, prov.medvant);
    EXPECT_EQ('2', prov.grupoMdv);
    EXPECT_EQ(0, ctx->stEve[5]->medvant);
    ASSERT_EQ(2u, ctx->stEveComposicaoMedVant.size());
    EXPECT_EQ(7, ctx->stEveComposicaoMedVant[0].evento);
    EXPECT_EQ(30, ctx->stEveComposicaoMedVant[1].evento);

    ASSERT_EQ(3u, m.composicao.size());
    const ComposicaoMedVant &a = m.composicao[0], &b = m.composicao[1], &d = m.composicao[2];
    EXPECT_EQ(5, a.evento);
    EXPECT_EQ('S', a.proporcional);
    EXPECT_EQ(12, a.i_tipos_bases);
    EXPECT_EQ(1412.0, a.vlr_nivel);  // '3': the minimum wage
    EXPECT_EQ(0, b.i_tipos_bases);
    EXPECT_EQ(44, b.cod_nivel);       // the entity's level
    EXPECT_EQ(2100.46, b.vlr_nivel);  // '4': the level's value at the month's last second
    EXPECT_EQ(0.0, d.vlr_nivel);
    EXPECT_EQ(0, d.cod_nivel);
    EXPECT_EQ(3u, prov.composicao.size());  // the provision event has it too
    std::vector<int> bases;
    for (const auto &x : ctx->stBaseConfigComposicaoMedVant) bases.push_back(x.base);
    EXPECT_EQ((std::vector<int>{1, 9, 12}), bases);
}

TEST_F(Eventos, GroupedAveragesInATerminationOrAVacationWithCashBonus) {
    banco.Executa(
        "INSERT INTO MEDIASVANT VALUES (30, 'N', '1', '1', '1', '1', '2', 'N', 'N');"
        "UPDATE EVENTOS SET COMPOE_LIQ = 'N' WHERE I_EVENTOS = 30;"
        "UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = '30'");
    ASSERT_TRUE(banco.Conecta());
    EntradaRescisao r{};
    r.rescisao = 3;
    ASSERT_TRUE(CriaCalculoResc(c.get(), OpcoesRescisao(), &r, nullptr, nullptr));
    CarregaOrdemCalc(c.get());
    CarregaEventos(c.get());
    EXPECT_EQ('S', c->stEve[30]->agrupa);
    EXPECT_EQ('S', c->stEve[30]->compoe_liq);
    EXPECT_EQ('2', c->stEve[30]->buscar_base);

    EntradaFerias f{};
    f.ferias = 1, f.meses_fer = 1, f.comp_fer[0] = 20240301, f.dt_gozo_ini = 20240310;
    f.num_dias_abono = 10;
    for (int abono : {10, 0}) {
        f.num_dias_abono = abono;
        ContextoTeste v;
        ASSERT_TRUE(CriaCalculoFerias(v.get(), OpcoesFerias(20240308), 0, &f, nullptr, nullptr));
        CarregaOrdemCalc(v.get());
        CarregaEventos(v.get());
        EXPECT_EQ(abono ? 'S' : 'N', v->stEve[30]->agrupa) << abono;
    }
}

class ListaCalculo : public Eventos {
protected:
    void SetUp() override {
        Eventos::SetUp();
        banco.Executa(
            "INSERT INTO EVENTOS_CALC VALUES (1, 11, 5), (1, 11, 6), (1, 11, 7),"
            " (1, 51, 30), (1, 80, 7), (2, 11, 30), (1, 52, 6);"
            "UPDATE EVENTOS SET DESATIVADO = 'S' WHERE I_EVENTOS = 7;"
            "INSERT INTO EVEN_CALCRES VALUES (1, 2, 6), (1, 2, 30), (1, 3, 5), (2, 2, 5);"
            "UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = '5 6 7 30'");
    }
    std::vector<std::pair<int, char>> Lista(ContextoCalculo *ctx) {
        CarregaOrdemCalc(ctx);
        CarregaEventos(ctx);
        CarregaEventosCalc(ctx);
        std::vector<std::pair<int, char>> r;
        for (int i = 0; i < ctx->qtdEveLista; ++i) r.push_back({ctx->eveCalc[i], ctx->movResc[i]});
        return r;
    }
    using Par = std::vector<std::pair<int, char>>;
};

TEST_F(ListaCalculo, ByProcessType) {
    for (int c : {5, 6, 30}) GravaFormula(&banco, c, "VLRCALC = 1;");
    ContextoCalculo *ctx = Prepara(TIPO_PROC_COMPLEMENTAR);  // 42 takes the events of type 11
    EXPECT_EQ((Par{{5, 'N'}, {6, 'N'}}), Lista(ctx));        // 7 is deactivated
    EXPECT_EQ(0, ctx->qtdEveResc);
    EXPECT_EQ(1, ctx->stEve[5]->formulaCarregada);  // loaded now, for the run list only
    EXPECT_EQ(0, ctx->stEve[30]->formulaCarregada);
}

TEST_F(ListaCalculo, EventsWhoseFormulaFailsStayOutWithAStoredOrder) {
    GravaFormula(&banco, 5, "VLRCALC = 1;");
    ContextoCalculo *ctx = Prepara();
    EXPECT_EQ((Par{{5, 'N'}}), Lista(ctx));
}

TEST_F(ListaCalculo, TerminationItemsOfTheReasonWinOverTheMonthlyOnes) {
    for (int c : {5, 6, 30}) GravaFormula(&banco, c, "VLRCALC = 1;");
    ASSERT_TRUE(banco.Conecta());
    EntradaRescisao r{};
    r.rescisao = 1;
    r.motivoresc = 2;
    ASSERT_TRUE(CriaCalculoResc(c.get(), OpcoesRescisao(), &r, nullptr, nullptr));
    ASSERT_EQ(1, CarregaTabelasLegais(c.get()));
    EXPECT_EQ((Par{{5, 'N'}, {6, 'S'}, {30, 'S'}}), Lista(c.get()));
    EXPECT_EQ(2, c->qtdEveResc);
}

TEST_F(ListaCalculo, VacationAdvanceOfThe13thInTheFirstMonthOnly) {
    for (int c : {5, 6, 7, 30}) GravaFormula(&banco, c, "VLRCALC = 1;");
    banco.Executa("UPDATE EVENTOS SET DESATIVADO = 'N'");
    ASSERT_TRUE(banco.Conecta());
    EntradaFerias f{};
    f.ferias = 1, f.meses_fer = 2, f.adiant_13sal = 'S';
    f.comp_fer[0] = 20240301, f.comp_fer[1] = 20240401;
    f.procFer[0] = f.procFer[1] = 1;
    for (int mes : {0, 1}) {
        ContextoTeste v;
        ASSERT_TRUE(CriaCalculoFerias(v.get(), OpcoesFerias(20240228), mes, &f, nullptr, nullptr));
        ASSERT_EQ(1, CarregaTabelasLegais(v.get()));
        EXPECT_EQ(mes == 0 ? (Par{{7, 'N'}, {30, 'N'}}) : (Par{{7, 'N'}}), Lista(v.get())) << mes;
    }
}

TEST_F(ListaCalculo, WithTheAutomaticOrderEventsEnterWhetherOrNotTheirFormulaLoaded) {
    banco.Executa("UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = NULL");
    GravaFormula(&banco, 5, "VLRCALC = 1;");
    ContextoCalculo *ctx = Prepara();
    EXPECT_EQ((Par{{5, 'N'}, {6, 'N'}}), Lista(ctx));
    EXPECT_EQ(0, ctx->stEve[6]->formulaCarregada);
}

}  // namespace
