// Run parameters and legal values: what each loader reads, its defaults, the messages that
// stop a run, the processing batch and the employee count.
#include "apoio_calculo.h"
#include "calculation/preparacao/parametros.h"
#include "common/estado_processo.h"
#include "common/horas.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

namespace {

class Parametros : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
        InsereEvento(&banco, 5);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // Opens the session and builds a payroll context (fixture rows go in before).
    ContextoCalculo *Prepara(int tipoFormula = TIPO_FORMULA_EVENTO) {
        EXPECT_TRUE(banco.Conecta());
        if (tipoFormula == TIPO_FORMULA_OCORR) {
            return CriaCalculoOcorr(c.get(), 1, 10, 20240301, 20240331);
        }
        if (tipoFormula == TIPO_FORMULA_ALTSAL)
            return CriaCalculoAltSal(c.get(), "", 1, 20240331, 1, 1, 0, 0.0);
        return CriaFolha(c);
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

TEST_F(Parametros, PayrollParametersWithTheirConversions) {
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CarregaParametrosFolha(ctx));
    const ParametrosFolha &p = *ctx->stParam;
    EXPECT_EQ('M', p.unidade);
    EXPECT_EQ('S', p.desc_promed_resc);  // selected fourteenth, stored sixth
    EXPECT_EQ('N', p.salario_real);
    EXPECT_EQ(2, p.pagto_1_3_ferias);  // the digit's value
    EXPECT_EQ(1, p.pagto_13salad);
    EXPECT_EQ(EmpacotaHora(22, 0, 0), p.hora_ini_per_noturno);
    EXPECT_EQ(EmpacotaHora(5, 30, 15), p.hora_fin_per_noturno);
    EXPECT_EQ(EmpacotaHora(0, 0, 0), p.interjornada);  // NULL reads as 00:00:00
    EXPECT_EQ(0, p.i_motivos_altsal);
    EXPECT_EQ('N', p.calcula_proporcional_fevereiro);
    EXPECT_EQ(-1, p.tolerancia_clt);
    EXPECT_EQ(-1, p.tolerancia_nao_clt);
    EXPECT_EQ('N', p.mostraMsg);  // the constructor's, kept
    EXPECT_EQ(0, p.dt_inicial);   // no provisions configuration for the entity
    EXPECT_EQ('S', p.prov_pensmor13);
}

TEST_F(Parametros, ProvisionsConfigurationOfTheEntity) {
    banco.Executa(
        "INSERT INTO CONFIG_PROVISAO VALUES (1, '2023-07-01', 'N');"
        "INSERT INTO CONFIG_PROVISAO VALUES (2, '2020-01-01', 'S');"
        "UPDATE PARAMETROS_FOLHA SET I_MOTIVOS_ALTSAL = 4, TOLERANCIA_CLT = 10");
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CarregaParametrosFolha(ctx));
    EXPECT_EQ(20230701, ctx->stParam->dt_inicial);
    EXPECT_EQ('N', ctx->stParam->prov_pensmor13);
    EXPECT_EQ(4, ctx->stParam->i_motivos_altsal);
    EXPECT_EQ(10, ctx->stParam->tolerancia_clt);
}

TEST_F(Parametros, MissingOrAmbiguousRowsStopTheRun) {
    struct Caso {
        const char *fixture;
        int (*carrega)(ContextoCalculo *);
        const char *mensagem;
    } casos[] = {
        {"DELETE FROM PARAMETROS_FOLHA", CarregaParametrosFolha,
         "ERRO: não foi encontrado os parâmetros do sistema!"},
        {"INSERT INTO PARAMETROS_FOLHA SELECT * FROM PARAMETROS_FOLHA", CarregaParametrosFolha,
         "ERRO: não foi encontrado os parâmetros do sistema!"},
        {"DELETE FROM TABELAS", CarregaTabelasLegais,
         "ERRO: Não foi encontrada a tabela com informações para o cálculo!"},
        {"UPDATE TABELAS SET DT_VIGENCIA_FIN = '2024-02-29'", CarregaTabelasLegais,
         "ERRO: Não foi encontrada a tabela com informações para o cálculo!"},
    };
    for (const Caso &k : casos) {
        BancoTeste b;
        InsereParametros(&b);
        b.Executa(k.fixture);
        CapturaCaixas vistas;
        ASSERT_TRUE(b.Conecta());
        ContextoTeste ctx;
        ASSERT_TRUE(CriaFolha(ctx));
        ValoresLegais antes = *ctx->stValLegais;
        EXPECT_EQ(0, k.carrega(ctx.get())) << k.fixture;
        EXPECT_STREQ(k.mensagem, gMsgUltErro) << k.fixture;
        ASSERT_FALSE(vistas.caixas.empty());
        EXPECT_EQ(k.mensagem, vistas.caixas.back().texto);
        EXPECT_EQ("Advertência", vistas.caixas.back().titulo);
        EXPECT_EQ(antes.vlr_sal_min, ctx->stValLegais->vlr_sal_min);  // left as it was
        ReiniciaEstadoProcesso();
    }
}

TEST_F(Parametros, OverlappingSpansTakeTheLatestStartWithAWarning) {
    banco.Executa(
        "INSERT INTO TABELAS SELECT I_TABELAS + 1, '2024-03-01', '2025-12-31', 1500.0, "
        "VLR_DEPENDENTE, VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, VLR_MAX_PREV_EST, "
        "VLR_SAL_FAM_EST, VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL, NULL, NULL "
        "FROM TABELAS");
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CarregaTabelasLegais(ctx));
    EXPECT_EQ(1500.0, ctx->stValLegais->vlr_sal_min);
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_NE(std::string::npos, caixas.caixas[0].texto.find("2024-03-01"))
        << caixas.caixas[0].texto;
    EXPECT_EQ(ctx->cptProc, ctx->stTabelasLegais.competencia);
}

TEST_F(Parametros, SilentRunsShowNoBox) {
    banco.Executa("DELETE FROM TABELAS");
    ContextoCalculo *ctx = Prepara();
    gSilencioso = 1;
    EXPECT_EQ(0, CarregaTabelasLegais(ctx));
    EXPECT_STREQ("ERRO: Não foi encontrada a tabela com informações para o cálculo!", gMsgUltErro);
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(Parametros, LegalValuesOfTheCompetence) {
    banco.Executa(
        "INSERT INTO TABELAS VALUES (2, '2023-01-01', '2023-12-31', 1320.0, 189.59, 1, 1,"
        " 1, 1, 1, 1, 1, 1, 2.5, 3.5)");
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CarregaTabelasLegais(ctx));
    EXPECT_EQ(1412.0, ctx->stValLegais->vlr_sal_min);
    EXPECT_EQ(44008.52, ctx->stValLegais->vlr_teto_salarial);
    EXPECT_EQ(0.0, ctx->stValLegais->perc_sest_autonomo);  // NULL
    EXPECT_EQ(1.5, ctx->stValLegais->perc_senat_autonomo);
}

TEST_F(Parametros, FpasCodeOfTheMainEntity) {
    banco.Executa(
        "INSERT INTO ENTIDADES VALUES (2, 1);"
        "INSERT INTO HIST_PARAMETROS_PREVID (I_ENTIDADES, I_COMPETENCIAS, COD_FPAS) VALUES (1, "
        "'2023-01-01', '515');"
        "INSERT INTO HIST_PARAMETROS_PREVID (I_ENTIDADES, I_COMPETENCIAS, COD_FPAS) VALUES (1, "
        "'2024-03-01', '582');"
        "INSERT INTO HIST_PARAMETROS_PREVID (I_ENTIDADES, I_COMPETENCIAS, COD_FPAS) VALUES (1, "
        "'2024-04-01', '639');"
        "INSERT INTO HIST_PARAMETROS_PREVID (I_ENTIDADES, I_COMPETENCIAS, COD_FPAS) VALUES (2, "
        "'2024-01-01', '868');");
    EXPECT_TRUE(banco.Conecta());
    struct Caso {
        int entidade, competencia;
        const char *codigo;
    } casos[] = {{2, 20240301, "582"},
                 {1, 20240315, "582"},
                 {1, 20231201, "515"},
                 {1, 20221201, "000"},
                 {9, 20240301, "000"}};
    for (const Caso &k : casos) {
        ContextoTeste ctx;
        OpcoesContexto o;
        o.entidade = k.entidade;
        o.competencia = k.competencia;
        o.tipoProc = TIPO_PROC_MENSAL;
        o.codProc = 1;
        o.loteProc = 1;
        o.dtPagto = k.competencia;
        ASSERT_TRUE(CriaCalculoFolha(ctx.get(), o, nullptr));
        BuscaCodigoFpas(ctx.get());
        EXPECT_STREQ(k.codigo, ctx->codfpas) << k.entidade << " " << k.competencia;
    }
}

TEST_F(Parametros, DependantsUpdateOnlyInEventRuns) {
    struct Caso {
        const char *valor;  // NULL column, 'S', 'N', or no row at all
        int tipoFormula, esperado;
    } casos[] = {{"NULL", TIPO_FORMULA_EVENTO, 1}, {"NULL", TIPO_FORMULA_OCORR, 0},
                 {"NULL", TIPO_FORMULA_ALTSAL, 0}, {"'S'", TIPO_FORMULA_EVENTO, 1},
                 {"'N'", TIPO_FORMULA_EVENTO, 0},  {nullptr, TIPO_FORMULA_EVENTO, 0}};
    for (const Caso &k : casos) {
        BancoTeste b;
        InsereEvento(&b, 1);
        b.Executa("INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (1)");
        if (k.valor)
            b.Executa(std::string("INSERT INTO PARAMETROS_ESOCIAL_CALCULO VALUES (1, ") + k.valor +
                      ")");
        ASSERT_TRUE(b.Conecta());
        ContextoTeste ctx;
        ctx->stOpcoes = nullptr;
        ASSERT_TRUE(k.tipoFormula == TIPO_FORMULA_OCORR
                        ? CriaCalculoOcorr(ctx.get(), 1, 1, 20240301, 20240331)
                    : k.tipoFormula == TIPO_FORMULA_ALTSAL
                        ? CriaCalculoAltSal(ctx.get(), "", 1, 20240310, 1, 1, 0, 0.0)
                        : CriaFolha(ctx));
        ctx->stOpcoes->multVinculos = ctx->stOpcoes->irrfRegimeCaixa = 7;
        CarregaParamEsocial(ctx.get());
        EXPECT_EQ(k.esperado, ctx->stOpcoes->atualizaDep) << (k.valor ? k.valor : "no row");
        EXPECT_EQ(0, ctx->stOpcoes->multVinculos);
        EXPECT_EQ(0, ctx->stOpcoes->irrfRegimeCaixa);
        ReiniciaEstadoProcesso();
    }
}

TEST_F(Parametros, AbsenceTypesThatCount) {
    banco.Executa(
        "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (9, 6), (3, 1), (12, 8), (2, 2), "
        "(7, 0)");
    ContextoCalculo *ctx = Prepara();
    CarregaTiposAfast(ctx);
    ASSERT_EQ(3u, ctx->stTipoAfast.size());
    EXPECT_EQ(2, ctx->stTipoAfast[0].i_tipos_afast);
    EXPECT_EQ(9, ctx->stTipoAfast[1].i_tipos_afast);
    EXPECT_EQ(6, ctx->stTipoAfast[1].classif);
    EXPECT_EQ(12, ctx->stTipoAfast.back().i_tipos_afast);
    EXPECT_EQ(0, ctx->qtdCursores);
}

TEST_F(Parametros, ProcessingBatchIsInsertedInTheRunsTransaction) {
    ContextoCalculo *ctx = Prepara();
    EXPECT_EQ(1, BuscaLoteProcessamento(ctx));
    double lotes = 0;
    SqlSeleciona(
        "SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES WHERE I_ENTIDADES = 1 AND "
        "I_COMPETENCIAS = '2024-03-01' AND I_PROCESSAMENTOS_LOTES = 1 AND "
        "DESCRICAO = 'Mensal'",
        {}, {&lotes});
    EXPECT_EQ(1.0, lotes);
    EXPECT_EQ(1, BuscaLoteProcessamento(ctx));  // found now, not inserted again
    ExecutaRollback();
    EXPECT_EQ(0.0, banco.Numero("SELECT COUNT(*) FROM PROCESSAMENTOS_LOTES"));  // never committed
}

TEST_F(Parametros, ProcessingBatchFoundIsTheLowest) {
    banco.Executa(
        "INSERT INTO PROCESSAMENTOS_LOTES VALUES (1, '2024-03-01', 7, 'A'), "
        "(1, '2024-03-01', 3, 'B'), (1, '2024-04-01', 1, 'C'), (2, '2024-03-01', 2, 'D')");
    ContextoCalculo *ctx = Prepara();
    EXPECT_EQ(3, BuscaLoteProcessamento(ctx));
}

// Employees of entity 1 in March 2024: 10 ('F'), 11 ('A', admitted on the 20th), 12 admitted
// in April, 14 without a salary history; 13 belongs to entity 2.
class Contagem : public Parametros {
protected:
    void SetUp() override {
        Parametros::SetUp();
        banco.Executa("INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (1)");
        struct Contrato {
            int entidade, codigo, pessoa;
            const char *admissao, *historico;
            char tipo;
        } contratos[] = {
            {1, 10, 1, "2020-01-01", "", 'F'},
            {1, 11, 2, "2024-03-20", "2024-03-20 08:00:00.000", 'A'},
            {1, 12, 3, "2024-04-02", "", 'F'},
            {2, 13, 4, "2020-01-01", "", 'F'},
            {1, 14, 1, "2020-01-01", "", 'F'},
        };
        for (const Contrato &k : contratos) {
            FuncionarioTeste f;
            f.entidade = k.entidade;
            f.codigo = k.codigo;
            f.pessoa = k.pessoa;
            f.dtAdmissao = k.admissao;
            f.dtHistorico = k.historico;
            f.tipoFunc = k.tipo;
            InsereFuncionario(banco, f);
        }
        banco.Executa("DELETE FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS = 14");
    }
};

TEST_F(Contagem, SameCountWithAndWithoutAProgressControl) {
    ContextoCalculo *ctx = Prepara();
    ContaFuncionarios(ctx);
    EXPECT_EQ(2, ctx->totalFunc);  // counted although no progress control is set
    EXPECT_EQ(0, ctx->qtdCursores);

    HWND controle = T9CriaControleEdicao();
    gHwndProgresso = controle;
    ctx->totalFunc = 0;
    ContaFuncionarios(ctx);
    EXPECT_EQ(2, ctx->totalFunc);
    char texto[16] = {};
    T9LeTexto(controle, texto, sizeof texto);
    EXPECT_STREQ("2", texto);
    gHwndProgresso = nullptr;
    T9DestroiJanela(controle);
}

TEST_F(Contagem, WithoutAHostFilterTheCountEqualsTheCountThroughTheHistoryRows) {
    ContextoCalculo *ctx = Prepara();
    ContaFuncionarios(ctx);
    const int semFiltro = ctx->totalFunc;
    ctx->filtroFunc = "1 = 1";  // a filter keeps the joins of the rows in force
    ContaFuncionarios(ctx);
    EXPECT_EQ(2, semFiltro);  // 14 has no salary history, 12 comes after the month
    EXPECT_EQ(semFiltro, ctx->totalFunc);
}

TEST_F(Contagem, OtherKindsCountOnlyForTheProgressControl) {
    ContextoCalculo *ctx = Prepara(TIPO_FORMULA_OCORR);
    ctx->totalFunc = 77;
    ContaFuncionarios(ctx);
    EXPECT_EQ(77, ctx->totalFunc);  // not counted
    HWND controle = T9CriaControleEdicao();
    gHwndProgresso = controle;
    ContaFuncionarios(ctx);
    EXPECT_EQ(1, ctx->totalFunc);  // the employee filter of the occurrence run
    gHwndProgresso = nullptr;
    T9DestroiJanela(controle);
}

TEST_F(Contagem, ConditionsOfTheCount) {
    banco.Executa(
        "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC, "
        "I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL) VALUES (1, 10, 5, 11, 1, "
        "'2024-03-01', '2024-03-31', 9.0),"
        " (1, 11, 5, 11, 2, '2024-03-01', '2024-03-31', 9.0),"
        " (1, 11, 5, 41, 2, '2024-02-01', '2024-03-01', 9.0),"
        " (1, 10, 5, 41, 1, '2024-03-01', '2024-03-31', 9.0)");
    ASSERT_TRUE(banco.Conecta());
    HWND controle = T9CriaControleEdicao();  // salary-change runs count for the control only
    gHwndProgresso = controle;
    struct Caso {
        int tipoFormula, tipoProc;
        const char *filtroFunc, *filtroVar;
        int esperado;
    } casos[] = {
        {TIPO_FORMULA_EVENTO, 11, "", "", 2},
        {TIPO_FORMULA_ALTSAL, 11, "", "", 1},  // salary changes count type 'F' only
        {TIPO_FORMULA_EVENTO, 11, "f.i_funcionarios = 11", "", 1},
        {TIPO_FORMULA_EVENTO, 11, "", "v.i_eventos = 5", 1},     // processing 1 only
        {TIPO_FORMULA_EVENTO, 42, "", "v.vlr_variavel > 1", 1},  // 42 reads type 11
        {TIPO_FORMULA_EVENTO, 41, "", "v.i_eventos = 5", 1},     // type 41, processing codProc 2
        {TIPO_FORMULA_EVENTO, 80, "", "v.i_eventos = 5", 0},     // type 11 not searched
    };
    for (const Caso &k : casos) {
        ContextoTeste ctx;
        OpcoesContexto o = OpcoesMarco2024(k.tipoProc, 2);
        o.filtroFunc = k.filtroFunc;
        o.filtroVar = k.filtroVar;
        o.tipoFormula = k.tipoFormula;
        ASSERT_TRUE(k.tipoFormula == TIPO_FORMULA_ALTSAL
                        ? CriaCalculoAltSal(ctx.get(), k.filtroFunc, 1, 20240315, 1, 1, 0, 0.0)
                        : CriaCalculoFolha(ctx.get(), o, nullptr));
        ASSERT_EQ(1, CarregaParametrosFolha(ctx.get()));
        ContaFuncionarios(ctx.get());
        EXPECT_EQ(k.esperado, ctx->totalFunc) << MontaSqlContaFuncionarios(ctx.get());
    }
    gHwndProgresso = nullptr;
    T9DestroiJanela(controle);
}

TEST_F(Contagem, VacationRunsSearchMonthlyVariablesWhenTheParametersSaySo) {
    banco.Executa(
        "UPDATE PARAMETROS_FOLHA SET BUSCAPROV_FER = 'S';"
        "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC, "
        "I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL) VALUES (1, 10, 5, 11, 3, "
        "'2024-03-01', '2024-03-31', 9.0)");
    ASSERT_TRUE(banco.Conecta());
    OpcoesContexto o = OpcoesMarco2024(TIPO_PROC_FERIAS, 3);
    o.filtroVar = "v.i_eventos = 5";
    ASSERT_TRUE(CriaCalculoFolha(c.get(), o, nullptr));
    ASSERT_EQ(1, CarregaParametrosFolha(c.get()));
    ContaFuncionarios(c.get());
    EXPECT_EQ(1, c->totalFunc);
}

}  // namespace
