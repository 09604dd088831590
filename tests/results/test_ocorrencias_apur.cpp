// The time-clock writers: the purge of an earlier run's automatic occurrences, the hours of a
// day's occurrences and the day's status.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"
#include "results/ocorrencias_apur.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const char kOcorrencias[] =
    "SELECT I_FUNCIONARIOS, DT_APURACAO, I_OCORRENCIAS_PONTO, QTD_HORAS, ORIGEM_OCOR"
    " FROM OCORRENCIAS_APUR ORDER BY 1, 2, 3";

// Employees 10 and 11 of entity 1 with apuration days from 2024-02-28 to 2024-04-01 (the 5th
// of March closed), occurrences 1 to 3, and an occurrence run of March 2024 for employee 10.
class OcorrenciasApur : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        for (int codigo : {10, 11}) {
            FuncionarioTeste f;
            f.codigo = codigo;
            InsereFuncionario(banco, f);
            for (const char *dia :
                 {"2024-02-28", "2024-03-04", "2024-03-05", "2024-03-06", "2024-04-01"})
                banco.Executa(
                    "INSERT INTO DATAS_APURACOES (I_ENTIDADES, I_FUNCIONARIOS,"
                    " DT_APURACAO) VALUES (1, " +
                    std::to_string(codigo) + ", '" + dia + "')");
        }
        banco.Executa(
            "UPDATE DATAS_APURACOES SET STATUS_APURACAO = 'F' WHERE DT_APURACAO = '2024-03-05';"
            "INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (1), (2), (3);");
        ASSERT_TRUE(banco.Conecta());
        ResetaUltErro(1);
        ASSERT_TRUE(CriaCalculoOcorr(c.get(), 1, 10, 20240301, 20240331));
        c->stFun->i_funcionarios = 10;
        for (int o = 1; o <= 3; ++o) c->ocorCalc[o - 1] = o;
        c->qtdOcorCalc = 3;
        c->dataApur = 20240304;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // A row written on the library's session, as a host would before the run.
    void Ocorrencia(int funcionario, const char *dia, int ocorrencia, int minutos, char origem) {
        ASSERT_EQ(1,
                  SqlExecuta("INSERT INTO OCORRENCIAS_APUR VALUES (1, :f, :d, :o, :m, :g)",
                             {funcionario, dia, ocorrencia, minutos, Entrada::Caractere(origem)}));
    }
    // The hours the formulas left at each position of the run list, and their marks.
    void Valores(std::initializer_list<double> horas, std::initializer_list<int> marcas) {
        int p = 0;
        for (double h : horas) c->vlrOcor[p++] = h;
        p = 1;
        for (int m : marcas) c->ocorComValor[p++] = m;
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoResultados c;
};

TEST_F(OcorrenciasApur, ThePurgeKeepsClosedDaysOtherOriginsOtherDaysAndOtherEmployees) {
    Ocorrencia(10, "2024-03-04", 1, 30, 'A');
    Ocorrencia(10, "2024-03-04", 2, 45, 'M');
    Ocorrencia(10, "2024-03-05", 1, 60, 'A');  // the closed day
    Ocorrencia(10, "2024-02-28", 1, 15, 'A');
    Ocorrencia(10, "2024-04-01", 1, 15, 'A');
    Ocorrencia(11, "2024-03-04", 1, 30, 'A');
    ASSERT_EQ(1, ExcluiOcorrenciasApur(c.get())) << gMsgUltErro;
    EXPECT_EQ((std::vector<std::string>{"10,2024-02-28,1,15,A", "10,2024-03-04,2,45,M",
                                        "10,2024-03-05,1,60,A", "10,2024-04-01,1,15,A",
                                        "11,2024-03-04,1,30,A"}),
              Linhas(kOcorrencias));
    EXPECT_EQ(1, ExcluiOcorrenciasApur(c.get()));  // nothing left to delete
}

TEST_F(OcorrenciasApur, EachOccurrenceWithHoursIsWrittenInMinutesUnlessTheDayHasOne) {
    Ocorrencia(10, "2024-03-04", 2, 45, 'M');  // entered by hand
    Valores({1.5, 2.0, 0.0083}, {1, 1, 1});
    ASSERT_EQ(1, GravaOcorrenciasApur(c.get()));
    EXPECT_EQ((std::vector<std::string>{"10,2024-03-04,1,90,A", "10,2024-03-04,2,45,M"}),
              Linhas(kOcorrencias));
    // written or kept, the hours and the mark are cleared for the next day
    EXPECT_EQ(0.0, c->vlrOcor[0]);
    EXPECT_EQ(0, c->ocorComValor[1]);
    EXPECT_EQ(0.0, c->vlrOcor[1]);
    EXPECT_EQ(0, c->ocorComValor[2]);
    // under half a minute: nothing written, the hours and the mark left as they are
    EXPECT_EQ(0.0083, c->vlrOcor[2]);
    EXPECT_EQ(1, c->ocorComValor[3]);
}

TEST_F(OcorrenciasApur, HoursWithoutTheirMarkOrNotAboveZeroWriteNothing) {
    Valores({1.5, 0.0, -2.0}, {0, 1, 1});
    ASSERT_EQ(1, GravaOcorrenciasApur(c.get()));
    EXPECT_TRUE(Linhas(kOcorrencias).empty());
    EXPECT_EQ(1.5, c->vlrOcor[0]);
}

TEST_F(OcorrenciasApur, MinutesBeyondWhatTheDayKeepsFailTheWriterWithAMessage) {
    Valores({600.0}, {1});  // 36,000 minutes
    EXPECT_EQ(0, GravaOcorrenciasApur(c.get()));
    EXPECT_TRUE(Linhas(kOcorrencias).empty());
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "ocorrência 1 no dia 2024-03-04 (600.00)"))
        << gMsgUltErro;
    EXPECT_TRUE(caixas.caixas.empty());  // the time-clock run is silent
}

TEST_F(OcorrenciasApur, TheDayBecomesApuratedAndADayWithoutItsRowFails) {
    ASSERT_EQ(1, AtualizaStatusApuracao(c.get(), 1));
    EXPECT_EQ((std::vector<std::string>{"10,2024-03-04,A"}),
              Linhas("SELECT I_FUNCIONARIOS, DT_APURACAO, STATUS_APURACAO FROM DATAS_APURACOES"
                     " WHERE STATUS_APURACAO = 'A'"));
    c->dataApur = 20240307;
    EXPECT_EQ(0, AtualizaStatusApuracao(c.get(), 1));
}

}  // namespace
