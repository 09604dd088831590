// The demonstration's 13th salary: the events, lists and adoption leave the generator writes,
// and the advance of November 2026 and the payment of December 2026 of a small demo database
// checked against payslips worked out by hand.
#include "Trivena9.h"
#include "apoio_holerites.h"
#include "apoio_testes.h"
#include "decimo_terceiro_demonstracao.h"
#include "gerador.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

// 120 employees of seed 1 in March 2026, as `trivena demo --funcionarios 120` generates them,
// with the 13th salary's events and leave.
class DecimoTerceiroDemonstracao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        op.funcionarios = 120;
        op.competencia = 20260301;
        op.folha = true;
        sqlite3 *db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db));
        std::string erro;
        ResumoGerador r;
        int ok = GeraFuncionarios(db, op, &r, &erro);
        sqlite3_close_v2(db);
        ASSERT_EQ(1, ok) << erro;
        ASSERT_TRUE(GeraDecimoTerceiroDemonstracao(banco.arquivo().c_str(), op, &d, &erro)) << erro;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // The advance of November (paid on the 30th) or the payment of December (on the 18th).
    int Calcula(int tipo) {
        CapturaCaixas caixas;
        const bool adiantamento = tipo == kTipoProcAdiant13;
        int r =
            Calculo(banco.conexao().c_str(), 0, "", "", 1, adiantamento ? 20261101 : 20261201, tipo,
                    1, 0, adiantamento ? 20261130 : 20261218, 0, nullptr, nullptr, 0, 1, nullptr);
        EXPECT_TRUE(caixas.caixas.empty()) << caixas.caixas[0].texto;
        return r;
    }
    double Numero(const std::string &sql) { return banco.Numero(sql); }
    BancoTeste banco;
    OpcoesGerador op;
    DecimoTerceiroDemo d;
};

TEST_F(DecimoTerceiroDemonstracao, TheGeneratorWritesTheEventsTheirListsAndTheAdoptionLeave) {
    EXPECT_EQ(7, d.eventos);
    EXPECT_EQ(7, Numero("SELECT COUNT(*) FROM FORMULAS_CALC WHERE I_EVENTOS BETWEEN 70 AND 76"
                        " AND FILA_TOKENS <> ''"));
    EXPECT_EQ("70 73", banco.Texto("SELECT GROUP_CONCAT(I_EVENTOS, ' ') FROM (SELECT I_EVENTOS"
                                   " FROM EVENTOS_CALC WHERE I_TIPOS_PROC = 51 ORDER BY 1)"));
    EXPECT_EQ("71 72 73 74 75 76",
              banco.Texto("SELECT GROUP_CONCAT(I_EVENTOS, ' ') FROM (SELECT I_EVENTOS"
                          " FROM EVENTOS_CALC WHERE I_TIPOS_PROC = 52 ORDER BY 1)"));
    // the social security and income tax of the 13th salary read and compose their own bases
    EXPECT_EQ("12", banco.Texto("SELECT BASES_USADAS FROM FORMULAS_CALC WHERE I_EVENTOS = 74"));
    EXPECT_EQ("9", banco.Texto("SELECT BASES_COMPOE FROM FORMULAS_CALC WHERE I_EVENTOS = 74"));
    EXPECT_EQ("9", banco.Texto("SELECT BASES_USADAS FROM FORMULAS_CALC WHERE I_EVENTOS = 76"));
    // the last monthly-paid employee under the labour code free of absences and terminations
    EXPECT_EQ(120, d.funcionarioLicenca);
    EXPECT_EQ(20260601, d.inicioLicenca);
    EXPECT_EQ(20260928, d.fimLicenca);
    EXPECT_EQ("2026-06-01 2026-09-28 18 S",
              banco.Texto("SELECT a.DT_AFASTAMENTO || ' ' || a.DT_ULTIMO_DIA || ' ' || t.CLASSIF"
                          " || ' ' || a.REQ_BENEF FROM AFASTAMENTOS a JOIN TIPOS_AFAST t ON"
                          " t.I_TIPOS_AFAST = a.I_TIPOS_AFAST WHERE a.I_FUNCIONARIOS = 120"));
}

// Worked out by hand from the generated rows of each employee (salary in force in November
// and December 2026, admission, absences, income-tax dependants). The 13th salary is 1/12 of
// the salary per month with 15 days of work or more, the advance half of it; the FGTS of the
// 13th salary is 8% of the advance in November and of what is left in December. INSS of the
// 13th salary apart from the month's, each slice at its rate and the sum rounded once: 7.5 %
// up to 1,621.00 (121.575), 9 % to 2,902.84 (115.3656), 12 % to 4,354.27 (174.1716), 14 % to
// the ceiling 8,475.55. Its income tax: the 13th salary less its INSS and 189.59 per
// dependant (no simplified discount), 22.5 % - 675.49 to 4,664.68, 27.5 % - 908.73 above; the
// reduction of 2026 over the 13th salary: all of the tax up to 5,000.00, 978.62 - 0.133145 x
// the 13th salary up to 7,350.00.
const Holerite kAdiantamentos[] = {
    {"a year's employee (admitted in April 2025) with one dependant",
     5,
     {
         {70, 12, 3219.43},  // 6,438.85 / 12 x 12 / 2 = 3,219.425
         {73, 8, 257.55},    // 8% of 3,219.43 = 257.5544 (informative)
     },
     3219.43,
     0.0,
     {{7, 0, 3219.43}}},
    {"an employee on sickness leave from 7 January to 3 March: February not worked (January "
     "has the 15 days the employer pays, March 28)",
     11,
     {
         {70, 11, 4968.25},  // 10,839.81 / 12 x 11 / 2 = 4,968.2463
         {73, 8, 397.46},    // 8% of 4,968.25 = 397.46
     },
     4968.25,
     0.0,
     {{7, 0, 4968.25}}},
    {"the employee on adoption leave from 1 June to 28 September: 12 months less the 4 the "
     "social security pays",
     120,
     {
         {70, 8, 3703.58},  // 11,110.75 / 12 x 8 / 2 = 3,703.5833
         {73, 8, 296.29},   // 8% of 3,703.58 = 296.2864
     },
     3703.58,
     0.0,
     {{7, 0, 3703.58}}},
    {"a civil servant of the own pension scheme: no FGTS",
     1,
     {
         {70, 12, 2752.36},  // 5,504.71 / 2 = 2,752.355
     },
     2752.36,
     0.0,
     {}},
};

const Holerite kPagamentos[] = {
    {"a year's employee with one dependant: the income tax partly reduced",
     5,
     {
         {71, 12, 6438.85},
         {72, 0, 3219.43},     // the advance of November
         {73, 8, 257.55},      // 8% of 6,438.85 - 3,219.43 = 3,219.42
         {74, 10.92, 702.95},  // 411.1122 + 2,084.58 x 0.14 = 702.9534; 702.95 / 6,438.85
         {76, 27.5, 495.19},   // 6,438.85 - 702.95 - 189.59 = 5,546.31 x 0.275 - 908.73 =
                               // 616.51 less 978.62 - 0.133145 x 6,438.85 = 121.32
     },
     6438.85,
     4417.57,  // 3,219.43 + 702.95 + 495.19
     {{7, 0, 3219.42}, {9, 0, 5735.90}, {12, 0, 6438.85}}},
    {"the employee of 11 months above the INSS ceiling",
     11,
     {
         {71, 11, 9936.49},  // 10,839.81 / 12 x 11 = 9,936.4925
         {72, 0, 4968.25},
         {73, 8, 397.46},      // 8% of 4,968.24
         {74, 11.66, 988.09},  // the ceiling: 988.0914; 988.09 / 8,475.55
         {76, 27.5, 1552.08},  // 8,948.40 x 0.275 - 908.73 = 1,552.08; no reduction
     },
     9936.49,
     7508.42,  // 4,968.25 + 988.09 + 1,552.08
     {{7, 0, 4968.24}, {9, 0, 8948.40}, {12, 0, 9936.49}}},
    {"the employee on adoption leave: 8 months, a 13th salary above 7,350.00 not reduced",
     120,
     {
         {71, 8, 7407.17},  // 11,110.75 / 12 x 8 = 7,407.1667
         {72, 0, 3703.58},
         {73, 8, 296.29},      // 8% of 3,703.59 = 296.2872
         {74, 11.32, 838.52},  // 411.1122 + 3,052.90 x 0.14 = 838.5182
         {76, 27.5, 845.51},   // 7,407.17 - 838.52 - 189.59 = 6,379.06 x 0.275 - 908.73 =
                               // 845.5115
     },
     7407.17,
     5387.61,  // 3,703.58 + 838.52 + 845.51
     {{7, 0, 3703.59}, {9, 0, 6568.65}, {12, 0, 7407.17}}},
    {"an employee admitted on 1 February 2026 with a dependant: 11 months, the tax all reduced",
     114,
     {
         {71, 11, 4420.67},   // 4,822.55 / 12 x 11 = 4,420.6708
         {72, 0, 2210.34},    // 2,210.3354
         {73, 8, 176.83},     // 8% of 2,210.33 = 176.8264
         {74, 9.51, 420.41},  // 411.1122 + 66.40 x 0.14 = 420.4082
         // 4,420.67 - 420.41 - 189.59 = 3,810.67 x 0.225 - 675.49 = 181.91: up to 5,000.00
     },
     4420.67,
     2630.75,  // 2,210.34 + 420.41
     {{7, 0, 2210.33}, {9, 0, 4000.26}, {12, 0, 4420.67}}},
    {"an employee on unpaid leave from 14 February: only January",
     116,
     {
         {71, 1, 1103.41},  // 13,240.88 / 12 = 1,103.4067
         {72, 0, 551.70},   // 551.7033
         {73, 8, 44.14},    // 8% of 551.71 = 44.1368
         {74, 7.5, 82.76},  // 7.5% of 1,103.41 = 82.75575
     },
     1103.41,
     634.46,  // 551.70 + 82.76
     {{7, 0, 551.71}, {9, 0, 1020.65}, {12, 0, 1103.41}}},
    {"a civil servant with three dependants: 14% to the own pension scheme, the tax reduced to "
     "16.00",
     1,
     {
         {71, 12, 5504.71},
         {72, 0, 2752.36},
         {75, 14, 770.66},   // 14% of 5,504.71 = 770.6594
         {76, 22.5, 16.00},  // 5,504.71 - 770.66 - 3 x 189.59 = 4,165.28 x 0.225 - 675.49 =
                             // 261.70 less 978.62 - 0.133145 x 5,504.71 = 245.70
     },
     5504.71,
     3539.02,  // 2,752.36 + 770.66 + 16.00
     {{9, 0, 4734.05}, {14, 0, 5504.71}}},
};

TEST_F(DecimoTerceiroDemonstracao, TheAdvanceAndThePaymentGiveThePayslipsWorkedOutByHand) {
    ASSERT_EQ(1, Calcula(kTipoProcAdiant13)) << GetMsgUltErro();
    for (const Holerite &h : kAdiantamentos) ConfereHolerite(banco, 51, "2026-11-01", h);
    ASSERT_EQ(1, Calcula(kTipoProc13Salario)) << GetMsgUltErro();
    for (const Holerite &h : kPagamentos) ConfereHolerite(banco, 52, "2026-12-01", h);
}

// A temporary contract that ends in April (12), a position without a 13th salary (35), a whole
// year of unpaid leave (31), an autonomous worker (49) and a pension beneficiary (78) have no
// 13th salary in either run.
TEST_F(DecimoTerceiroDemonstracao, TheEmployeesWithoutA13thSalaryHaveNoCalculation) {
    ASSERT_EQ(1, Calcula(kTipoProcAdiant13)) << GetMsgUltErro();
    ASSERT_EQ(1, Calcula(kTipoProc13Salario)) << GetMsgUltErro();
    EXPECT_EQ(0, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE I_FUNCIONARIOS IN"
                        " (12, 35, 31, 49, 78)"));
    EXPECT_EQ(99, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE I_TIPOS_PROC = 51"));
    EXPECT_EQ(99, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE I_TIPOS_PROC = 52"));
}

// The payment calculated again deducts the advance once: it reads what the advances paid,
// never its own earlier rows.
TEST_F(DecimoTerceiroDemonstracao, APaymentCalculatedAgainGivesTheSameResults) {
    ASSERT_EQ(1, Calcula(kTipoProcAdiant13)) << GetMsgUltErro();
    ASSERT_EQ(1, Calcula(kTipoProc13Salario)) << GetMsgUltErro();
    const char *soma =
        "SELECT COUNT(*) || ' ' || SUM(VLR_PROVENTOS) || ' ' || SUM(VLR_DESCONTOS) FROM"
        " DADOS_CALC WHERE I_TIPOS_PROC = 52";
    std::string primeira = banco.Texto(soma);
    ASSERT_EQ(1, Calcula(kTipoProc13Salario)) << GetMsgUltErro();
    EXPECT_EQ(primeira, banco.Texto(soma));
    ConfereHolerite(banco, 52, "2026-12-01", kPagamentos[0]);
}

TEST(TrivenaDemo, ShowsThe13thSalarysAdvanceAndPaymentOfTheEmployeeAndOfTheOneOnLeave) {
    if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
    BancoTeste pasta;  // a temporary folder; the demo creates its own file in it
    std::string arquivo = pasta.arquivo() + ".demo";
    std::string saida;
    ASSERT_EQ(0, ExecutaHost("demo " + arquivo + " --funcionarios 120 --funcionario 83", &saida));
    const size_t inicio = saida.find("eventos do 13º salário: ");
    ASSERT_NE(std::string::npos, inicio) << saida;
    const std::string parte = saida.substr(inicio);
    for (const char *trecho :
         {"eventos do 13º salário: 7 com as suas fórmulas; licença-adoção do funcionário 120 "
          "de 2026-06-01 a 2026-09-28 (120 dias)",
          "adiantamento do 13º salário de 2026 (tipo de processamento 51, competência 2026-11, "
          "processamento 1, pagamento em 2026-11-30)\n",
          "holerite do funcionário 83 - ADRIANA SOUZA COSTA, competência 2026-11, tipo de "
          "processamento 51",
          // a civil servant of 14,816.63: 7,408.315
          "    70  ADIANTAMENTO DO 13º SALÁRIO                         12.00       7408.32\n",
          "pagamento do 13º salário de 2026 (tipo de processamento 52, competência 2026-12, "
          "processamento 1, pagamento em 2026-12-18)\n",
          "    71  13º SALÁRIO                                         12.00      14816.63\n",
          "    72  ADIANTAMENTO DO 13º SALÁRIO PAGO                                              "
          "7408.32\n",
          // 14% of 14,816.63 = 2,074.3282
          "    75  PREVIDÊNCIA PRÓPRIA DO 13º SALÁRIO 14%              14.00                     "
          "2074.33\n",
          // 14,816.63 - 2,074.33 - 3 x 189.59 = 12,173.53 x 0.275 - 908.73 = 2,438.9908
          "    76  IRRF DO 13º SALÁRIO                                 27.50                     "
          "2438.99\n",
          // 14,816.63 - 7,408.32 - 2,074.33 - 2,438.99
          "        líquido                                                                       "
          "2894.99\n",
          // then the employee on leave, as worked out above
          "holerite do funcionário 120 - ",
          "    71  13º SALÁRIO                                          8.00       7407.17\n"})
        EXPECT_NE(std::string::npos, parte.find(trecho)) << trecho << "\n" << parte;
    // the advance shows only the employee asked for; the payment both
    EXPECT_EQ(std::string::npos, parte.find("holerite do funcionário 120 - ALINE COSTA SILVA, "
                                            "competência 2026-11"))
        << parte;
    for (const char *suf : {"", "-wal", "-shm"}) std::remove((arquivo + suf).c_str());
}

}  // namespace
