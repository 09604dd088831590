// The time-clock day driver: the days an employee's apuration walks, each day's schedule and
// totals, and the occurrences and status each day writes.
#include "apoio_calculo.h"
#include "calculation/drivers/apuracao_ponto.h"
#include "calculation/drivers/drivers.h"
#include "calculation/preparacao/preparacao.h"
#include "common/horas.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

// The rows of a select on the library's session.
std::vector<std::string> Linhas(const std::string &sql) {
    std::vector<std::string> linhas;
    sqlite3_stmt *st = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db_conexao_nativa(), sql.c_str(), -1, &st, nullptr))
        << sql;
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        std::string linha;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const unsigned char *t = sqlite3_column_text(st, i);
            linha += (i ? "," : "") + std::string(t ? reinterpret_cast<const char *>(t) : "NULL");
        }
        linhas.push_back(linha);
    }
    sqlite3_finalize(st);
    return linhas;
}

const char kOcorrencias[] =
    "SELECT DT_APURACAO, I_OCORRENCIAS_PONTO, QTD_HORAS, ORIGEM_OCOR FROM OCORRENCIAS_APUR"
    " ORDER BY 1, 2";
const char kApurados[] =
    "SELECT DT_APURACAO FROM DATAS_APURACOES WHERE STATUS_APURACAO = 'A' ORDER BY 1";

// Employee 10 of entity 1, admitted on 2024-03-04 under the labour code, with apuration days
// from the 1st to the 8th of March 2024 on schedule 1 (08:00-12:00, 13:00-17:00, a journey of
// 8 hours, half a journey of 4, 15 minutes of overtime tolerance registered; work period 1
// pays 07:20 of weekly rest), the 7th closed and the 8th without a schedule. Occurrence 1 is a
// quarter of the journey, occurrence 2 an eighth of the half journey; the run is for March.
class ApuracaoPonto : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
        FuncionarioTeste f;
        f.codigo = 10;
        f.dtAdmissao = "2024-03-04";
        InsereFuncionario(banco, f);
        banco.Executa(
            "INSERT INTO HORARIOS_PONTO VALUES (1, 1, 'N', 'F', 480, 240, 15, NULL);"
            "INSERT INTO MARCACOES_HORARIOS VALUES (1, 1, 1, '08:00:00.000'),"
            " (1, 1, 2, '12:00:00.000'), (1, 1, 3, '13:00:00.000'), (1, 1, 4, '17:00:00.000');"
            "INSERT INTO PERIODOS_TRAB VALUES (1, 1, '07:20:00.000');"
            "INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO, NOME) VALUES (1, 'EXTRAS'),"
            " (2, 'ATRASOS');"
            "INSERT INTO OCORRENCIAS_PONTO_CALC VALUES (1, 1), (1, 2);");
        for (int d = 1; d <= 8; ++d)
            banco.Executa("INSERT INTO DATAS_APURACOES VALUES (1, 10, '2024-03-0" +
                          std::to_string(d) + "', 1, 1, " + (d == 8 ? "NULL" : "1") + ", " +
                          (d == 7 ? "'F'" : "NULL") + ")");
        CompilaOcorrencia(&banco, 1, "VLROCOR = JORNADADIARIA / 4;");
        CompilaOcorrencia(&banco, 2, "VLROCOR = MEIAJORNADA / 8;");
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // The run's context (the test's own unless another is given), set up, with employee 10
    // as the selection reads him.
    ContextoCalculo *Prepara(ContextoCalculo *ctx = nullptr) {
        if (!ctx) ctx = c.get();
        EXPECT_TRUE(banco.Conecta());
        EXPECT_TRUE(CriaCalculoOcorr(ctx, 1, 10, 20240301, 20240331));
        EXPECT_EQ(1, CarregaDadosCalculo(ctx)) << GetMsgUltErro();
        DadosFuncionario &f = *ctx->stFun;
        f.i_funcionarios = 10;
        f.dt_admissao = 20240304;
        f.tipo_vinculo = 1;
        return ctx;
    }
    void Marcas(const std::string &dia, std::initializer_list<const char *> horas) {
        int seq = 0;
        for (const char *h : horas)
            banco.Executa(
                "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO,"
                " I_SEQUENCIAL, DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES (1, 10, '" +
                dia + "', " + std::to_string(++seq) + ", '" + dia + "', '" + h + ":00.000', '" + h +
                ":00.000')");
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

TEST_F(ApuracaoPonto, TheDaysWalkedRunFromTheAdmissionToTheLastTermination) {
    struct Caso {
        const char *nome, *sql;
        int ini, fim, iniPer, finPer;
    } casos[] = {
        {"nothing", "", 20240304, 20240331, 20240301, 20240331},
        {"a termination inside the days",
         "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
         " DT_RESCISAO) VALUES (1, 10, 1, 1, '2024-03-20')",
         20240304, 20240320, 20240301, 20240331},
        {"a cancelled termination",
         "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
         " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 10, 1, 1, '2024-03-20', '2024-03-25')",
         20240304, 20240331, 20240301, 20240331},
        {"a termination after the days",
         "INSERT INTO RESCISOES_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
         " I_MOTIVOS_RESC, DT_RESCISAO) VALUES (1, 10, 1, 1, '2024-04-05')",
         20240304, 20240331, 20240301, 20240331},
        {"the entity's apuration period that holds the days",
         "INSERT INTO PERIODOS_APUR VALUES (1, '2024-03-01', '2024-03-15'),"
         " (1, '2024-02-21', '2024-04-20'), (2, '2024-02-01', '2024-04-30')",
         20240304, 20240331, 20240221, 20240420},
    };
    banco.Executa("INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1')");
    for (const Caso &k : casos) {
        banco.Executa(
            "DELETE FROM RESCISOES; DELETE FROM RESCISOES_AUTONOMO; DELETE FROM PERIODOS_APUR");
        if (*k.sql) banco.Executa(k.sql);
        ContextoTeste contexto;
        Prepara(contexto.get());
        EXPECT_EQ(1, BuscaPeriodoApurPonto(contexto.get()));
        EXPECT_EQ(k.ini, contexto->dtIniApur) << k.nome;
        EXPECT_EQ(k.fim, contexto->dtFinApur) << k.nome;
        EXPECT_EQ(k.iniPer, contexto->dtIniPerApur) << k.nome;
        EXPECT_EQ(k.finPer, contexto->dtFinPerApur) << k.nome;
        ReiniciaEstadoProcesso();
    }
}

TEST_F(ApuracaoPonto, TheDayDataComeFromItsRowScheduleAndWorkPeriod) {
    Marcas("2024-03-04", {"07:50", "12:00", "13:00", "17:30"});
    banco.Executa("UPDATE PARAMETROS_FOLHA SET TOLERANCIA_CLT = 10");
    ContextoCalculo *ctx = Prepara();
    ctx->dataApur = 20240304;
    ASSERT_EQ(1, CarregaDadosDiaPonto(ctx));
    const DadosDiaPonto &d = *ctx->stDiaPonto;
    EXPECT_EQ(1, d.i_turmas);
    EXPECT_EQ(1, d.i_periodos_trab);
    EXPECT_EQ(1, d.i_horarios_ponto);
    EXPECT_EQ('N', d.classificacao);
    EXPECT_EQ('N', d.status_apuracao);
    EXPECT_EQ('F', d.tipo);
    EXPECT_EQ(EmpacotaHora(7, 20, 0), d.horas_dsr);
    EXPECT_DOUBLE_EQ(8.0, d.jornada_diaria);
    EXPECT_DOUBLE_EQ(4.0, d.meia_jornada);
    EXPECT_EQ(EmpacotaHora(5, 30, 15), d.hora_final_periodo_noturno);
    EXPECT_EQ('S', d.usaToleranciaDiaria);
    EXPECT_DOUBLE_EQ(15.0, d.tolerancia_hora_extra_registrada_dia);
    EXPECT_DOUBLE_EQ(-1.0, d.tolerancia_hora_falta_registrada_dia);  // none registered
    EXPECT_NEAR(40.0 / 60.0, d.total_hora_extra_dia, 1e-9);
    EXPECT_DOUBLE_EQ(0.0, d.total_hora_falta_dia);
    // the other tolerance, configured for links outside the labour code, is none
    ctx->stFun->tipo_vinculo = 2;
    ASSERT_EQ(1, CarregaDadosDiaPonto(ctx));
    EXPECT_EQ('N', d.usaToleranciaDiaria);
    for (double v : {d.tolerancia_hora_extra_registrada_dia, d.tolerancia_hora_falta_registrada_dia,
                     d.total_hora_extra_dia, d.total_hora_falta_dia})
        EXPECT_DOUBLE_EQ(-2.0, v);
}

TEST_F(ApuracaoPonto, ADayWithoutItsRowOrWithoutAScheduleIsNotCalculated) {
    ContextoCalculo *ctx = Prepara();
    ctx->dataApur = 20240308;
    EXPECT_EQ(0, CarregaDadosDiaPonto(ctx));
    EXPECT_EQ(1, ctx->stDiaPonto->i_turmas);
    ctx->dataApur = 20240309;
    EXPECT_EQ(0, CarregaDadosDiaPonto(ctx));
    const DadosDiaPonto &d = *ctx->stDiaPonto;
    EXPECT_EQ(0, d.i_turmas + d.i_periodos_trab + d.i_horarios_ponto);
    EXPECT_EQ('N', d.classificacao);
    EXPECT_EQ('N', d.status_apuracao);
    EXPECT_EQ('F', d.tipo);
    EXPECT_EQ(0, d.horas_dsr);
    EXPECT_EQ(0.0, d.jornada_diaria);
    EXPECT_EQ(0.0, d.total_hora_extra_dia);
    EXPECT_EQ(EmpacotaHora(5, 30, 15), d.hora_final_periodo_noturno);  // the day's own
}

TEST_F(ApuracaoPonto, EachDayFromTheAdmissionWritesItsOccurrencesAndBecomesApurated) {
    banco.Executa(
        "INSERT INTO OCORRENCIAS_APUR VALUES (1, 10, '2024-03-02', 1, 99, 'A'),"
        " (1, 10, '2024-03-07', 1, 99, 'A'), (1, 10, '2024-03-05', 2, 7, 'M')");
    ContextoCalculo *ctx = Prepara();
    ASSERT_EQ(1, CalcOcorrFuncionario(ctx)) << GetMsgUltErro();
    // the 2nd, before the admission, loses its automatic row all the same: the purge takes
    // the host's days; the closed 7th keeps its own; the 5th keeps the one entered by hand
    EXPECT_EQ(
        (std::vector<std::string>{"2024-03-04,1,120,A", "2024-03-04,2,30,A", "2024-03-05,1,120,A",
                                  "2024-03-05,2,7,M", "2024-03-06,1,120,A", "2024-03-06,2,30,A",
                                  "2024-03-07,1,99,A"}),
        Linhas(kOcorrencias));
    EXPECT_EQ((std::vector<std::string>{"2024-03-04", "2024-03-05", "2024-03-06"}),
              Linhas(kApurados));
    // run again, the automatic rows are replaced by the same ones
    ASSERT_EQ(1, CalcOcorrFuncionario(ctx));
    EXPECT_EQ(7u, Linhas(kOcorrencias).size());
    EXPECT_EQ("2024-03-04,1,120,A", Linhas(kOcorrencias)[0]);
}

TEST_F(ApuracaoPonto, TheDaysOfATerminationAreSkipped) {
    struct Caso {
        const char *nome, *rescisao;
        std::vector<std::string> dias;
    } casos[] = {
        {"worked on the termination day", "'2024-03-05', NULL, 'S'", {"2024-03-04", "2024-03-05"}},
        {"not worked on the termination day", "'2024-03-05', NULL, 'N'", {"2024-03-04"}},
        {"cancelled the next day", "'2024-03-05', '2024-03-06', 'N'", {"2024-03-04", "2024-03-06"}},
    };
    banco.Executa("INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1')");
    for (const Caso &k : casos) {
        banco.Executa(
            "DELETE FROM RESCISOES; DELETE FROM OCORRENCIAS_APUR;"
            " UPDATE DATAS_APURACOES SET STATUS_APURACAO = NULL WHERE STATUS_APURACAO = 'A';"
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
            " DT_RESCISAO, DT_CANC_RESC, TRAB_DIA_RESC) VALUES (1, 10, 1, 1, " +
            std::string(k.rescisao) + ")");
        ContextoTeste contexto;
        ASSERT_EQ(1, CalcOcorrFuncionario(Prepara(contexto.get()))) << k.nome;
        EXPECT_EQ(k.dias, Linhas(kApurados)) << k.nome;
        ReiniciaEstadoProcesso();
    }
}

}  // namespace
