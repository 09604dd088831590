// The demonstration's vacation and termination: the events the generator writes for them,
// the two employees it chooses with the period, notice and FGTS balance it gives them, and
// `trivena demo` showing both payslips.
#include "apoio_testes.h"
#include "ferias_rescisao_demonstracao.h"
#include "gerador.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Generates a database of 120 employees for each test, adds the vacation and termination data to
// it, and checks what was stored. The second generator reports its choices in d, and the tests
// take employees, dates and balances from there and query the tables for the matching rows. The
// separate demo test runs the host program instead and searches its printed output.
class FeriasRescisaoDemonstracao : public ::testing::Test {
protected:
    void SetUp() override {
        // The competence keeps its default, March 2024, on which the literal dates in these tests
        // depend.
        op.funcionarios = 120;
        op.folha = true;
        ResumoGerador r;
        std::string erro;
        sqlite3 *db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db));
        int ok = GeraFuncionarios(db, op, &r, &erro);
        // Closed before the next generator, which is given the file's path rather than this
        // connection.
        sqlite3_close_v2(db);
        ASSERT_EQ(1, ok) << erro;
        ASSERT_TRUE(GeraFeriasRescisaoDemonstracao(banco.arquivo().c_str(), op, &d, &erro)) << erro;
    }
    double Numero(const std::string &sql) { return banco.Numero(sql); }
    // Starts with a space and WHERE, so it goes straight after a table name, and callers append
    // further AND conditions or an ORDER BY.
    std::string Do(int funcionario) {
        return " WHERE I_ENTIDADES = 1 AND I_FUNCIONARIOS = " + std::to_string(funcionario);
    }
    BancoTeste banco;
    OpcoesGerador op;
    FeriasRescisaoDemo d;
};

TEST_F(FeriasRescisaoDemonstracao, TheEventsComeWithTheirFormulasAndLists) {
    EXPECT_EQ(8, d.eventos);
    // The range also covers the unused codes between the two groups, so a stray formula at 55, for
    // example, would break the count.
    EXPECT_EQ(8, Numero("SELECT COUNT(*) FROM FORMULAS_CALC WHERE I_EVENTOS BETWEEN 50 AND 65"
                        " AND FILA_TOKENS <> ''"));
    // The inner ORDER BY feeds GROUP_CONCAT in event order, which makes the joined text
    // comparable.
    EXPECT_EQ("23 25 26 38 50 51",
              banco.Texto("SELECT GROUP_CONCAT(I_EVENTOS, ' ') FROM (SELECT I_EVENTOS FROM"
                          " EVENTOS_CALC WHERE I_TIPOS_PROC = 80 ORDER BY I_EVENTOS)"));
    EXPECT_EQ("60 61 62 63 64 65",
              banco.Texto("SELECT GROUP_CONCAT(I_EVENTOS, ' ') FROM (SELECT I_EVENTOS FROM"
                          " EVEN_CALCRES WHERE I_MOTIVOS_RESC = 2 ORDER BY I_EVENTOS)"));
    EXPECT_EQ("N", banco.Texto("SELECT COMPOE_LIQ FROM EVENTOS WHERE I_EVENTOS = 65"));
}

TEST_F(FeriasRescisaoDemonstracao, TheTwoEmployeesAreMonthlyPaidAndFreeOfVacationAndAbsence) {
    ASSERT_NE(d.funcionarioFerias, d.funcionarioRescisao);
    for (int f : {d.funcionarioFerias, d.funcionarioRescisao}) {
        SCOPED_TRACE(f);
        EXPECT_EQ("F", banco.Texto("SELECT TIPO_FUNC FROM FUNCIONARIOS" + Do(f)));
        EXPECT_EQ(1, Numero("SELECT DT_ADMISSAO < '2023-02-01' FROM FUNCIONARIOS" + Do(f)));
        // The newest history row decides, since earlier rows may hold another category or bond.
        EXPECT_EQ("M 1 S", banco.Texto("SELECT CATEGORIA || ' ' || I_VINCULOS || ' ' ||"
                                       " OPTANTE_FGTS FROM HIST_FUNCIONARIOS" +
                                       Do(f) + " ORDER BY DT_ALTERACOES DESC LIMIT 1"));
        EXPECT_EQ(0, Numero("SELECT COUNT(*) FROM FERIAS" + Do(f)));
        EXPECT_EQ(0, Numero("SELECT COUNT(*) FROM VW_RESCISOES" + Do(f)));
        // Counts leaves that overlap March and April 2024: begun by 30 April and ended on 1 March
        // or later. A null last day counts as still open; a leave that ended on 29 February does
        // not count.
        EXPECT_EQ(0, Numero("SELECT COUNT(*) FROM AFASTAMENTOS" + Do(f) +
                            " AND DT_AFASTAMENTO <= '2024-04-30'"
                            " AND IFNULL(DT_ULTIMO_DIA, '2999-12-31') >= '2024-03-01'"));
    }
    // The vacation employee's last period completed before the competence, a year long.
    char ini[16], fim[16];
    // Splits a yyyymmdd integer into ISO text: 20230110 gives 2023, 01 and 10.
    std::snprintf(ini, sizeof ini, "%04d-%02d-%02d", d.aquisIni / 10000, d.aquisIni / 100 % 100,
                  d.aquisIni % 100);
    std::snprintf(fim, sizeof fim, "%04d-%02d-%02d", d.aquisFim / 10000, d.aquisFim / 100 % 100,
                  d.aquisFim % 100);
    EXPECT_EQ(
        std::string(ini) + " " + fim,
        banco.Texto("SELECT DT_AQUIS_INI || ' ' || DT_AQUIS_FIN FROM PERIODOS" +
                    Do(d.funcionarioFerias) + " AND I_PERIODOS = " + std::to_string(d.periodo)));
    EXPECT_LT(d.aquisFim, 20240301);
    EXPECT_GE(d.aquisFim, 20230301);
    // Both ends are inclusive, so a period from 2023-01-10 must end on 2024-01-09.
    EXPECT_EQ(
        1, Numero(std::string("SELECT date('") + ini + "', '+1 year', '-1 day') = '" + fim + "'"));
    // The dismissed employee's last completed period and the one he is acquiring, each credited
    // with its 30 days.
    EXPECT_EQ(2, Numero("SELECT COUNT(*) FROM PERIODOS" + Do(d.funcionarioRescisao) +
                        " AND DT_AQUIS_INI < '2024-03-01'"));
    EXPECT_EQ(1, Numero("SELECT COUNT(*) FROM PERIODOS" + Do(d.funcionarioRescisao) +
                        " AND DT_AQUIS_FIN >= '2024-03-01'"));
    EXPECT_EQ(60, Numero("SELECT SUM(NUM_DIAS) FROM PERIODOS_FERIAS" + Do(d.funcionarioRescisao) +
                         " AND TIPO = 1"));
    // The notice of the years of service and the FGTS of the months of service.
    int meses = static_cast<int>(
        Numero("SELECT (strftime('%Y', '2024-03-01') - strftime('%Y', DT_ADMISSAO)) * 12 +"
               " strftime('%m', '2024-03-01') - strftime('%m', DT_ADMISSAO) -"
               " (strftime('%d', DT_ADMISSAO) > '01') FROM FUNCIONARIOS" +
               Do(d.funcionarioRescisao)));
    // Whole months up to 1 March 2024, less one if the admission day is after the 1st. Admission
    // on 2020-05-10 gives 48 - 2 - 1 = 45 months, 3 full years and 30 + 9 = 39 days; the cap of 90
    // is reached at 20 years.
    EXPECT_EQ(std::min(90, 30 + 3 * (meses / 12)), d.diasAviso) << meses;
    EXPECT_GT(d.saldoFgts, 0.0);
}

// The host's demo runs March 2026 (the generator's fixture above is the default March 2024).
TEST(TrivenaDemoFeriasRescisao, TheDemoShowsTheVacationOfTwoMonthsAndTheTermination) {
    if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
    BancoTeste pasta;
    std::string arquivo = pasta.arquivo() + ".demo";
    std::string saida;
    ASSERT_EQ(0, ExecutaHost("demo " + arquivo + " --funcionarios 120", &saida));
    // The vacation splits at the month's end: 18 to 31 March is 14 days and 1 to 16 April is 16,
    // together 30. Each text is searched from the start of the output, so their order is not
    // checked.
    for (const char *trecho :
         {"eventos de férias e de rescisão: 8 com as suas fórmulas",
          "gozo de 2026-03-18 a 2026-04-16 (30 dias) em 2 meses, pagamento em 2026-03-16\n",
          "férias de 2026-03 (tipo de processamento 80, processamento 1)\n",
          "férias de 2026-04 (tipo de processamento 80, processamento 1)\n",
          "    50  FÉRIAS                                              14.00",
          "    50  FÉRIAS                                              16.00",
          "    51  1/3 CONSTITUCIONAL DE FÉRIAS                        33.33",
          "em 2026-03-20 (motivo 2), competência 2026-03, tipo de processamento 11",
          "    60  AVISO PRÉVIO INDENIZADO",
          "    61  13º SALÁRIO PROPORCIONAL                "
          "             3.00",
          "    62  FÉRIAS VENCIDAS INDENIZADAS                         30.00",
          "    63  FÉRIAS PROPORCIONAIS INDENIZADAS   ",
          "    64  1/3 DE FÉRIAS INDENIZADAS                           33.33",
          "    65  MULTA DO FGTS 40% (INFORMATIVO)                     40.00"})
        EXPECT_NE(std::string::npos, saida.find(trecho)) << trecho << "\n" << saida;
    // The demo's file has a name of its own beside the fixture's, so it is removed here together
    // with SQLite's possible -wal and -shm companions.
    for (const char *suf : {"", "-wal", "-shm"}) std::remove((arquivo + suf).c_str());
}

}  // namespace
