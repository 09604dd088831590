// The run-list reset of an employee (absences of the month, informed termination items,
// variables, real salary) and the event driver's choice of the employees it leaves out.
#include "apoio_calculo.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/drivers/drivers.h"
#include "calculation/drivers/variaveis_afastamentos.h"
#include "calculation/preparacao/preparacao.h"
#include "common/estado_processo.h"
#include "db/sessao.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Events 1 (monthly list) and 2, 3 (formulas, not in the list); employee 1; March 2024.
class ListaFuncionario : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
        for (int e : {1, 2, 3}) {
            InsereEvento(&banco, e);
            GravaFormula(&banco, e, "VLRCALC = 1;");
        }
        banco.Executa(
            "INSERT INTO EVENTOS_CALC VALUES (1, 11, 1);"
            "UPDATE EVENTOS SET MONTAR_BASE_FGTS_INTEGRAL_AFAST = 'S' WHERE I_EVENTOS = 2;"
            "UPDATE EVENTOS SET COMPOE_HMES = 'S' WHERE I_EVENTOS = 3;");
        InsereFuncionario(banco);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    // The context of process type tipo, set up, with employee 1 read.
    ContextoCalculo *Prepara(int tipo = TIPO_PROC_MENSAL) {
        EXPECT_TRUE(banco.Conecta());
        EXPECT_TRUE(CriaFolha(c, tipo));
        EXPECT_EQ(1, CarregaDadosCalculo(c.get()));
        ExecutaRollback();  // the computed order stays in memory; the fixture may write again
        c->stFun->i_funcionarios = 1;
        c->stFun->categoria = 'M';
        return c.get();
    }
    void Variavel(int evento, double valor, const char *ini = "2024-01-01",
                  const char *fim = "2024-12-31", int tipo = 11) {
        banco.Executa(
            "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC, "
            "I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL) VALUES (1, 1, " +
            std::to_string(evento) + ", " + std::to_string(tipo) + ", 1, '" + ini + "', '" + fim +
            "', " + std::to_string(valor) + ")");
    }
    void Afastamento(int tipo, int classif, const char *buscaVar, const char *ini,
                     const char *fim) {
        banco.Executa("INSERT OR IGNORE INTO TIPOS_AFAST VALUES (" + std::to_string(tipo) + ", " +
                      std::to_string(classif) + ", " + buscaVar +
                      ");"
                      "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, "
                      "I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 1, '" +
                      ini + "', " + std::to_string(tipo) + ", " +
                      (fim ? "'" + std::string(fim) + "'" : "NULL") + ")");
    }
    // The variable values of the event (vlrVarN, vlrVarS); -2 when it is not in the list.
    static std::pair<double, double> ValorVariavel(const ContextoCalculo *ctx, int evento) {
        int p = ctx->posEve[evento];
        if (p < 0 || p >= ctx->qtdEveCalc || ctx->eveCalc[p] != evento) return {-2.0, -2.0};
        return {ctx->vlrVarN[p], ctx->vlrVarS[p]};
    }
    std::pair<double, double> ValorVariavel(int evento) { return ValorVariavel(c.get(), evento); }
    // A fresh context of process type tipo with employee 1, his run list reset, and the
    // variable values it gives events 1 and 2.
    void ConfereVariaveis(int tipo, std::pair<double, double> var1,
                          std::pair<double, double> var2) {
        ContextoTeste novo;
        ASSERT_TRUE(banco.Conecta());
        ASSERT_TRUE(CriaFolha(novo, tipo));
        ASSERT_EQ(1, CarregaDadosCalculo(novo.get()));
        ExecutaRollback();
        novo->stFun->i_funcionarios = 1;
        CarregaVariaveisAfastFgts(novo.get());
        EXPECT_EQ(var1, ValorVariavel(novo.get(), 1));
        EXPECT_EQ(var2, ValorVariavel(novo.get(), 2));
    }

    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

TEST_F(ListaFuncionario, EveryVariableOfTheProcessingJoinsTheList) {
    Variavel(1, 10.0);
    Variavel(2, 20.0);
    Variavel(3, 99.0, "2023-01-01", "2023-12-31");  // not valid in the competence
    Variavel(2, 25.0, "2024-03-01", "2024-03-31");  // a later row of event 2 wins
    ContextoCalculo *ctx = Prepara();
    CarregaVariaveisAfastFgts(ctx);
    EXPECT_EQ(2, ctx->qtdEveCalc);
    EXPECT_EQ(std::make_pair(10.0, 10.0), ValorVariavel(1));
    EXPECT_EQ(std::make_pair(25.0, 25.0), ValorVariavel(2));
    EXPECT_EQ(1, ctx->eveNaLista[2]);  // its formula runs
    EXPECT_EQ(-2.0, ValorVariavel(3).first);
    // The next employee starts from the loaded list again.
    ExecutaRollback();
    banco.Executa("DELETE FROM VARIAVEIS");
    CarregaVariaveisAfastFgts(ctx);
    EXPECT_EQ(1, ctx->qtdEveCalc);
    EXPECT_EQ(std::make_pair(-1.0, -1.0), ValorVariavel(1));
}

// An absence covering the whole month, by the type's class and BUSCA_VAR and the process type.
TEST_F(ListaFuncionario, WholeMonthAbsenceDecidesWhichVariablesCount) {
    struct Caso {
        const char *descricao;
        int classif;
        const char *buscaVar;
        const char *fim;  // last day of the absence (NULL: open)
        int tipoProc;
        double var1N, var1S, var2N, var2S;  // -2: not in the list
    } casos[] = {
        {"sickness, whole month", 6, "'N'", nullptr, 11, -1, -1, -2, -2},
        {"work accident: only the FGTS-integral events", 3, "NULL", "2024-04-10", 11, -1, -1, 20,
         -1},
        {"class 11 as well", 11, "'N'", nullptr, 11, -1, -1, 20, -1},
        {"a type that lets the variables through", 6, "'S'", nullptr, 11, 10, 10, 20, 20},
        {"13th-salary payment", 6, "'N'", nullptr, 52, 10, 10, 20, 20},
        {"absent up to the 30th only", 6, "'N'", "2024-03-30", 11, 10, 10, 20, 20},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.descricao);
        ReiniciaEstadoProcesso();
        banco.Executa(
            "DELETE FROM AFASTAMENTOS; DELETE FROM TIPOS_AFAST; DELETE FROM VARIAVEIS;"
            "DELETE FROM EVENTOS_CALC; INSERT INTO EVENTOS_CALC VALUES (1, " +
            std::to_string(k.tipoProc) + ", 1)");
        Variavel(1, 10.0, "2024-01-01", "2024-12-31", k.tipoProc);
        Variavel(2, 20.0, "2024-01-01", "2024-12-31", k.tipoProc);
        Afastamento(7, k.classif, k.buscaVar, "2024-02-15", k.fim);
        ConfereVariaveis(k.tipoProc, {k.var1N, k.var1S}, {k.var2N, k.var2S});
    }
}

// The month covered by absences of several types: each type with days in the month counts,
// whether its code is the lowest, the highest or between those of the month; types whose
// absences lie outside the month (below, between and above them) add nothing.
TEST_F(ListaFuncionario, AbsencesOfSeveralTypesCoverTheMonthTogether) {
    struct Caso {
        const char *descricao;
        int classifBaixo;                   // type 3: 1 to 15 March
        const char *buscaVarAlto;           // type 9: from 16 March, open
        double var1N, var1S, var2N, var2S;  // -2: not in the list
    } casos[] = {
        {"two sickness absences", 6, "'N'", -1, -1, -2, -2},
        {"a work accident with the lowest type", 3, "'N'", -1, -1, 20, -1},
        {"the highest type lets the variables through", 6, "'S'", 10, 10, 20, 20},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.descricao);
        ReiniciaEstadoProcesso();
        banco.Executa("DELETE FROM AFASTAMENTOS; DELETE FROM TIPOS_AFAST; DELETE FROM VARIAVEIS;");
        Variavel(1, 10.0);
        Variavel(2, 20.0);
        Afastamento(1, 6, "'S'", "2024-02-01", "2024-02-29");  // ends the day before
        Afastamento(3, k.classifBaixo, "'N'", "2024-03-01", "2024-03-15");
        Afastamento(5, 6, "'S'", "2024-01-10", "2024-01-20");
        Afastamento(9, 6, k.buscaVarAlto, "2024-03-16", nullptr);
        Afastamento(12, 6, "'S'", "2023-06-01", "2023-06-30");
        ConfereVariaveis(TIPO_PROC_MENSAL, {k.var1N, k.var1S}, {k.var2N, k.var2S});
    }
}

// The month's days found no absence for one employee; the next one's whole-month absence is
// still read (the answer is the employee's, not kept from the one before).
TEST_F(ListaFuncionario, TheMonthDaysAnswerAboutAbsencesIsTheCurrentEmployees) {
    Variavel(1, 10.0);
    Variavel(2, 20.0);
    banco.Executa("INSERT INTO TIPOS_AFAST VALUES (7, 6, 'N')");  // sickness
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CarregaDadosFuncionario(ctx));
    EXPECT_FALSE(ctx->stDadosMes->afastamentoNoMes);
    CarregaVariaveisAfastFgts(ctx);
    EXPECT_EQ(std::make_pair(10.0, 10.0), ValorVariavel(1));
    EXPECT_EQ(std::make_pair(20.0, 20.0), ValorVariavel(2));
    ExecutaRollback();
    Afastamento(7, 6, "'N'", "2024-02-15", nullptr);  // over the whole month
    ASSERT_EQ(1, CarregaDadosFuncionario(ctx));
    EXPECT_TRUE(ctx->stDadosMes->afastamentoNoMes);
    CarregaVariaveisAfastFgts(ctx);
    EXPECT_EQ(std::make_pair(-1.0, -1.0), ValorVariavel(1));
    EXPECT_EQ(-2.0, ValorVariavel(2).first);
}

TEST_F(ListaFuncionario, InformedTerminationItemsTakeTheirValuesWithoutAFormula) {
    ContextoCalculo *ctx = Prepara();
    ctx->stResc->dadres->rescisao = 1;
    ctx->stResc->dadres->compl_mensal = 'S';
    VerbaRescisao pequeno{}, grande{}, foraDoCalculo{}, fim{};
    pequeno.evento = 1, pequeno.vlr_calc = 0.004;
    grande.evento = 3, grande.vlr_inf = 5.0, grande.vlr_calc = 100.0;
    foraDoCalculo.evento = 777, foraDoCalculo.vlr_calc = 50.0;  // beyond the event codes
    ctx->stResc->verbas = {pequeno, grande, foraDoCalculo, fim};
    CarregaVariaveisAfastFgts(ctx);
    ASSERT_EQ(2, ctx->qtdEveCalc);
    int p = ctx->posEve[3];
    EXPECT_EQ(3, ctx->eveCalc[p]);
    EXPECT_EQ(100.0, ctx->vlrCalc[p]);
    EXPECT_EQ(5.0, ctx->vlrRef[p]);
    EXPECT_EQ(0, ctx->eveNaLista[3]);
    EXPECT_EQ(1, ctx->eveComValor[3]);
    EXPECT_EQ(0.0, ctx->vlrVarN[p]);
    EXPECT_EQ(0.0, ctx->vlrCalc[ctx->posEve[1]]);  // 0.004 is no value
    EXPECT_EQ(1, ctx->eveNaLista[1]);
}

TEST_F(ListaFuncionario, RealSalaryOfHourlyAndDailyEmployees) {
    struct Caso {
        char unidade, categoria;
        double hrsmes, compoemes, esperado;
    } casos[] = {
        {'H', 'H', 220.0, 0.0, 2200.0},  // hours of the month
        {'H', 'H', 0.0, 8.0, 80.0},      // no hours: the month composition
        {'H', 'H', 0.0, 0.0, 10.0},      // neither: unchanged
        {'D', 'D', 0.0, 22.0, 220.0},   {'D', 'H', 220.0, 22.0, 10.0},  // the unit does not match
        {'M', 'M', 220.0, 22.0, 10.0},
    };
    banco.Executa("UPDATE PARAMETROS_FOLHA SET SALARIO_REAL = 'S'");
    ContextoCalculo *ctx = Prepara();
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(1, k.unidade) + k.categoria + " " + std::to_string(k.compoemes));
        ExecutaRollback();
        banco.Executa("DELETE FROM VARIAVEIS");
        if (k.compoemes > 0) Variavel(3, k.compoemes);  // event 3 composes the month
        ctx->stParam->unidade = k.unidade;
        ctx->stFun->categoria = k.categoria;
        ctx->stFun->hrsmes = k.hrsmes;
        ctx->stFun->salc = 10.0;
        ctx->stDadosMes->compoemes = 0.0;
        CarregaVariaveisAfastFgts(ctx);
        EXPECT_DOUBLE_EQ(k.esperado, ctx->stFun->salc);
    }
}

TEST_F(ListaFuncionario, ATemporaryContractEndingInTheMonthIsLeftOutOfTheMonthlyRun) {
    // The link's termination reason, which the automatic termination (rescVincTemp 1) takes.
    banco.Executa(
        "UPDATE PARAMETROS_FOLHA SET RESCISAO_VINC_TEMP = 'S';"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
        "UPDATE VINCULOS SET I_MOTIVOS_RESC = 1");
    ContextoCalculo *ctx = Prepara();
    struct Caso {
        int fim, rescVincTemp;
        bool calculado;
    } casos[] = {{20240331, 0, false},
                 {20240301, 1, false},
                 {20240401, 0, true},
                 {20240229, 0, true},
                 {0, 0, true}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.fim);
        gRescVincTemp = k.rescVincTemp;
        ctx->stFun->dt_fim_vinculo = k.fim;
        ctx->qtdEveCalc = 0;
        EXPECT_EQ(1, CalcEventosFuncionario(ctx)) << GetMsgUltErro();
        EXPECT_EQ(k.calculado ? ctx->qtdEveLista : 0, ctx->qtdEveCalc);
        ExecutaRollback();  // the termination written leaves the employee out of the next cases
    }
}

}  // namespace
