// The vacation record rebuilt from the database for a nested recalculation: the split of a
// vacation into the months of its payment and leave, the processing of each month, and the
// record read from FERIAS and PERIODOS with its twelfths.
#include "apoio_testes.h"
#include "calculation/drivers/entrada_ferias.h"
#include "common/estado_processo.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The months of the split as "YYYYMM:days" separated by blanks.
std::string Meses(const EntradaFerias &f) {
    std::string s;
    for (int i = 0; i < f.meses_fer; ++i)
        s += (i ? " " : "") + std::to_string(f.comp_fer[i] / 100) + ":" +
             std::to_string(f.diasGozoMes[i]);
    return s;
}

TEST(DivideMesesFerias, EachMonthOfPaymentAndLeaveWithItsDays) {
    struct Caso {
        const char *nome;
        int gozoIni, gozoFin, pagtoFerias, dtPagto, diasAbono, compAbono;
        char categoria;
        const char *meses;
    } casos[] = {
        {"two months", 20240320, 20240418, 1, 20240318, 0, 19000101, 'M', "202403:12 202404:18"},
        {"one month", 20240304, 20240323, 1, 20240301, 0, 19000101, 'M', "202403:20"},
        {"three months, February's own days", 20240125, 20240305, 1, 20240120, 0, 19000101, 'M',
         "202401:7 202402:29 202403:5"},
        {"a whole month of 31 days counts 30", 20240101, 20240215, 1, 20231228, 0, 19000101, 'M',
         "202401:30 202402:15"},
        {"but not by the hour", 20240101, 20240215, 1, 20231228, 0, 19000101, 'H',
         "202401:31 202402:15"},
        {"nor by the day", 20240101, 20240215, 1, 20231228, 0, 19000101, 'D',
         "202401:31 202402:15"},
        {"paid ahead in the month before", 20240304, 20240402, 3, 20240227, 0, 19000101, 'M',
         "202402:0 202403:28 202404:2"},
        {"paid ahead in the leave's first month", 20240304, 20240402, 3, 20240301, 0, 19000101, 'M',
         "202403:28 202404:2"},
        {"paid ahead before the allowance's earlier month", 20240304, 20240323, 3, 20240120, 10,
         20240201, 'M', "202401:0 202402:0 202403:20"},
        {"paid ahead in the allowance's earlier month", 20240304, 20240323, 3, 20240210, 10,
         20240201, 'M', "202402:0 202403:20"},
        {"not paid ahead", 20240304, 20240402, 1, 20240227, 0, 19000101, 'M', "202403:28 202404:2"},
        {"the allowance after the leave", 20240320, 20240418, 1, 20240318, 10, 20240501, 'M',
         "202403:12 202404:18 202405:0"},
        {"an allowance without days has no month", 20240320, 20240418, 1, 20240318, 0, 20240501,
         'M', "202403:12 202404:18"},
        {"an allowance in a month of the leave has none of its own", 20240320, 20240418, 1,
         20240318, 10, 20240401, 'M', "202403:12 202404:18"},
        {"not enjoyed: the allowance's month", 19000101, 19000101, 1, 20240510, 30, 20240501, 'M',
         "202405:0"},
        {"not enjoyed, paid ahead", 19000101, 19000101, 3, 20240410, 30, 20240501, 'M',
         "202404:0 202405:0"},
        {"not enjoyed and no allowance", 19000101, 19000101, 1, 20240510, 0, 19000101, 'M', ""},
        {"days of allowance without its month", 20240320, 20240418, 1, 20240318, 10, 19000101, 'M',
         "202403:12 202404:18"},
        {"eight months of leave keep the first six", 20240101, 20240831, 1, 20231228, 0, 19000101,
         'M', "202401:30 202402:29 202403:30 202404:30 202405:30 202406:30"},
    };
    for (size_t i = 0; i < sizeof casos / sizeof casos[0]; ++i) {
        const Caso &k = casos[i];
        SCOPED_TRACE(k.nome);
        EntradaFerias f{};
        f.dt_gozo_ini = k.gozoIni;
        f.dt_gozo_fin = k.gozoFin;
        f.pagto_ferias = k.pagtoFerias;
        f.num_dias_abono = k.diasAbono;
        f.comp_abono = k.compAbono;
        f.meses_fer = 4;  // what a split starts from does not count
        f.comp_fer[3] = f.procFer[3] = f.diasGozoMes[3] = 7;
        DivideMesesFerias(&f, k.dtPagto, k.categoria);
        EXPECT_EQ(k.meses, Meses(f));
        for (int m = f.meses_fer; m < 6; ++m) EXPECT_EQ(0, f.comp_fer[m] + f.diasGozoMes[m]);
        for (int m = 0; m < 6; ++m) EXPECT_EQ(0, f.procFer[m]);
    }
}

TEST(ProcessamentoMesesFerias, TheProcessingGoesToTheMonthOfTheCompetenceAlone) {
    EntradaFerias f{};
    f.dt_gozo_ini = 20240320;
    f.dt_gozo_fin = 20240418;
    f.pagto_ferias = 1;
    f.comp_abono = 19000101;
    DivideMesesFerias(&f, 20240318, 'M');
    ProcessamentoMesesFerias(&f, 20240401, 2);
    EXPECT_EQ(0, f.procFer[0]);
    EXPECT_EQ(2, f.procFer[1]);
    ProcessamentoMesesFerias(&f, 20240301, 1);
    EXPECT_EQ(1, f.procFer[0]);
    EXPECT_EQ(0, f.procFer[1]);
    ProcessamentoMesesFerias(&f, 20240501, 3);  // no month of the vacation
    EXPECT_EQ(0, f.procFer[0] + f.procFer[1] + f.procFer[2]);
}

class LeituraFerias : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereFuncionario(banco);
        banco.Executa(
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN) VALUES (1, 1, 3, '2023-01-02', '2024-01-01');"
            "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS,"
            " I_FERIAS_PROGR, I_ATOS, DT_GOZO_INI, DT_GOZO_FIN, NUM_DIAS_ABONO, COMP_ABONO,"
            " SALDO_DIAS, DESC_FALTAS, NUM_FALTAS, NUM_DIAS_DESC, NUM_DIAS_DIR, DESC_FERIAS,"
            " PAGTO_FERIAS, ADIANT_13SAL, IRRF_ULTMES_FER, PAGTO1_3FERIAS,"
            " NUM_DIAS_FERIAS_CONFIG, NUM_FALTAS_APU) VALUES (1, 1, 2, 3, 4, 5, '2024-03-20',"
            " '2024-04-08', 10, '2024-05-01', 6, 'S', 7, 8, 30, 9, '3', 'S', 'S', 'I', 30, 11),"
            " (1, 1, 4, 3, NULL, NULL, '1900-01-01', '1900-01-01', 0, NULL, 0, 'N', 0, 0, 0, 0,"
            " '1', 'N', 'N', 'P', 0, 0)");
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
};

TEST_F(LeituraFerias, TheRecordIsTheVacationsRowWithItsPeriodsDates) {
    EntradaFerias f{};
    f.coletiva = 1;  // left as it was
    ASSERT_EQ(1, LeEntradaFerias(1, 1, 2, &f));
    EXPECT_EQ(2, f.ferias);
    EXPECT_EQ(1, f.codfunc);
    EXPECT_EQ(3, f.periodo);
    EXPECT_EQ(4, f.ferias_progr);
    EXPECT_EQ(5, f.ato);
    EXPECT_EQ(20230102, f.dt_aquis_ini);
    EXPECT_EQ(20240101, f.dt_aquis_fin);
    EXPECT_EQ(20240320, f.dt_gozo_ini);
    EXPECT_EQ(20240408, f.dt_gozo_fin);
    EXPECT_EQ(20, f.num_dias_gozo);
    EXPECT_EQ(10, f.num_dias_abono);
    EXPECT_EQ(20240501, f.comp_abono);
    EXPECT_EQ(6, f.saldo_dias);
    EXPECT_EQ('S', f.desc_faltas);
    EXPECT_EQ(7, f.num_faltas);
    EXPECT_EQ(8, f.num_dias_desc);
    EXPECT_EQ(30, f.num_dias_dir);
    EXPECT_EQ(9, f.desc_ferias);
    EXPECT_EQ(3, f.pagto_ferias);
    EXPECT_EQ('S', f.adiant_13sal);
    EXPECT_EQ('N', f.pag_nao_goza);
    EXPECT_EQ('S', f.irrf_ultmes_fer);
    EXPECT_EQ('I', f.formapag13ferias);
    EXPECT_EQ(30, f.num_dias_ferias_config);
    EXPECT_EQ(11, f.num_faltas_apu);
    EXPECT_EQ(1, f.coletiva);
    int avos = -1;
    ASSERT_EQ(1, LeAvosFerias(1, f, 20240301, &avos));
    EXPECT_EQ(12, avos);
}

TEST_F(LeituraFerias, AVacationNotEnjoyedHasNoDaysOfLeaveAndItsNullsReadAsNone) {
    EntradaFerias f{};
    ASSERT_EQ(1, LeEntradaFerias(1, 1, 4, &f));
    EXPECT_EQ(0, f.num_dias_gozo);
    EXPECT_EQ(19000101, f.comp_abono);
    EXPECT_EQ(0, f.ferias_progr + f.ato + f.num_dias_ferias_config + f.num_faltas_apu);
    EXPECT_EQ(1, f.pagto_ferias);
    CapturaCaixas caixas;
    EXPECT_EQ(0, LeEntradaFerias(1, 1, 9, &f));  // no such vacation
    EXPECT_TRUE(caixas.caixas.empty());
}

}  // namespace
