// The demonstration payroll: what the generator writes for it, the monthly payroll of a small
// demo database checked against payslips worked out by hand, and `trivena demo` end to end.
#include "Trivena9.h"
#include "apoio_holerites.h"
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "calculation/tabelas_legais.h"
#include "complementar_demonstracao.h"
#include "folha_demonstracao.h"
#include "gerador.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// 120 employees of seed 1 in March 2024: the database `trivena demo --funcionarios 120`
// creates.
OpcoesGerador OpcoesDemo() {
    OpcoesGerador op;
    op.funcionarios = 120;
    op.competencia = 20240301;
    op.semente = 1;
    op.folha = true;
    return op;
}

class FolhaDemonstracao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        sqlite3 *db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db));
        std::string erro;
        int ok = GeraFuncionarios(db, OpcoesDemo(), &resumo, &erro);
        sqlite3_close_v2(db);
        ASSERT_EQ(1, ok) << erro;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    int Calcula() {
        CapturaCaixas caixas;
        int r = Calculo(banco.conexao().c_str(), 0, "", "", 1, 20240301, 11, 1, 0, 20240405, 0,
                        nullptr, nullptr, 0, 1, nullptr);
        EXPECT_TRUE(caixas.caixas.empty()) << caixas.caixas[0].texto;
        return r;
    }
    // Union 2's agreement of 5% from March 1st, by the salary-change run with the demo's
    // method of the agreements.
    int Reajusta() {
        std::string erro;
        EXPECT_TRUE(GeraFormaReajusteDemonstracao(banco.arquivo().c_str(), &erro)) << erro;
        CapturaCaixas caixas;
        int r = AltSalarial(banco.conexao().c_str(), FiltroReajusteDemonstracao(20240301).c_str(),
                            1, 20240301, kFormaReajuste, kMotivoReajuste, 0, kPercentualReajuste,
                            nullptr, nullptr);
        EXPECT_TRUE(caixas.caixas.empty()) << caixas.caixas[0].texto;
        return r;
    }
    double Numero(const std::string &sql) { return banco.Numero(sql); }
    BancoTeste banco;
    ResumoGerador resumo;
};

TEST_F(FolhaDemonstracao, TheGeneratorWritesTheEventsWithTheirCompiledFormulasAndTheMonth) {
    EXPECT_EQ(37, resumo.eventos);
    EXPECT_EQ(37, Numero("SELECT COUNT(*) FROM EVENTOS"));
    EXPECT_EQ(
        37,
        Numero("SELECT COUNT(*) FROM EVENTOS_CALC WHERE I_ENTIDADES = 1 AND I_TIPOS_PROC = 11"));
    EXPECT_EQ(37, Numero("SELECT COUNT(*) FROM FORMULAS_CALC WHERE FILA_TOKENS <> '' AND "
                         "FILA_VARIAVEIS <> ''"));
    // the dependency lists the host stores: INSS reads base 11 and composes 35
    EXPECT_EQ("35", banco.Texto("SELECT BASES_COMPOE FROM FORMULAS_CALC WHERE I_EVENTOS = 23"));
    EXPECT_EQ("11", banco.Texto("SELECT BASES_USADAS FROM FORMULAS_CALC WHERE I_EVENTOS = 23"));
    EXPECT_EQ(1, Numero("SELECT COUNT(*) FROM PARAMETROS_FOLHA"));
    EXPECT_EQ(1, Numero("SELECT COUNT(*) FROM TABELAS WHERE DT_VIGENCIA_INI = '2024-01-01'"));
    EXPECT_EQ(resumo.variaveis, Numero("SELECT COUNT(*) FROM VARIAVEIS"));
    EXPECT_EQ(resumo.feriasNoMes, Numero("SELECT COUNT(*) FROM FERIAS WHERE DT_GOZO_INI "
                                         "BETWEEN '2024-03-01' AND '2024-03-31'"));
    EXPECT_EQ(resumo.dependentes, Numero("SELECT COUNT(*) FROM DEPENDENTES"));
    EXPECT_EQ(resumo.emprestimos, Numero("SELECT COUNT(*) FROM EMPRESTIMOS"));
    EXPECT_EQ(resumo.planosSaude, Numero("SELECT COUNT(DISTINCT I_FUNCIONARIOS) FROM"
                                         " FUNC_PLANOS_SAUDE WHERE I_DEPENDENTES IS NOT NULL"));
    EXPECT_EQ(resumo.historicoMedias, Numero("SELECT COUNT(DISTINCT I_FUNCIONARIOS) FROM"
                                             " MOVIMENTOS WHERE I_COMPETENCIAS < '2024-03-01'"));
    // the national holidays: fixed ones once, Good Friday of 2024, Carnival as optional days
    EXPECT_EQ(9, Numero("SELECT COUNT(*) FROM FERIADOS WHERE I_TIPO_FERIADO = 'F'"));
    EXPECT_EQ("M", banco.Texto("SELECT I_TIPO_FERIADO FROM FERIADOS WHERE I_FERIADOS = "
                               "'2024-03-29'"));
    EXPECT_EQ(2, Numero("SELECT COUNT(*) FROM FERIADOS WHERE I_FERIADOS BETWEEN '2024-02-12' AND"
                        " '2024-02-13' AND I_TIPO_FERIADO = 'N'"));
    for (int n : {resumo.variaveis, resumo.feriasNoMes, resumo.dependentes, resumo.afastados,
                  resumo.emprestimos, resumo.planosSaude, resumo.historicoMedias})
        EXPECT_GT(n, 0);
}

TEST_F(FolhaDemonstracao, ASecondEntityOfTheDatabaseSharesItsEventsAndParameters) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db));
    OpcoesGerador op = OpcoesDemo();
    op.entidade = 2;
    op.funcionarios = 10;
    std::string erro;
    ResumoGerador r;
    EXPECT_EQ(1, GeraFuncionarios(db, op, &r, &erro)) << erro;
    sqlite3_close_v2(db);
    EXPECT_EQ(37, Numero("SELECT COUNT(*) FROM EVENTOS"));
    EXPECT_EQ(1, Numero("SELECT COUNT(*) FROM PARAMETROS_FOLHA"));
    EXPECT_EQ(2, Numero("SELECT COUNT(*) FROM TABELAS"));  // the year's two spans, once
    // per span: 4 social-security, 5 income-tax and 1 family-allowance brackets
    EXPECT_EQ(20, Numero("SELECT COUNT(*) FROM CLASSES_TABS"));
    EXPECT_EQ(37, Numero("SELECT COUNT(*) FROM EVENTOS_CALC WHERE I_ENTIDADES = 2"));
}

// The legal tables of the competence's year as the table lookups read them: social security
// and income tax in two spans, the income tax changing in February.
TEST_F(FolhaDemonstracao, TheLegalTablesOfTheYearInTheirSpans) {
    EXPECT_EQ("2024-01-01 2024-01-31 2112.0|2024-02-01 2024-12-31 2259.2",
              banco.Texto("SELECT GROUP_CONCAT(DT_VIGENCIA_INI || ' ' || DT_VIGENCIA_FIN || ' ' ||"
                          " VLR_MIN_IRRF, '|') FROM (SELECT * FROM TABELAS ORDER BY 1)"));
    ASSERT_TRUE(banco.Conecta());
    FormulaTeste t;
    std::strcpy(t.ctx()->cptProc, "2024-03-01");
    EXPECT_DOUBLE_EQ(9.0, BuscaValorTabela(t.ctx(), 1, 2, 2000.00, 1));  // INSS
    EXPECT_DOUBLE_EQ(181.18, BuscaValorTabela(t.ctx(), 1, 3, 7786.02, 1));
    EXPECT_DOUBLE_EQ(7786.02, RetornaMaxCampoTabela(t.ctx(), 1, 1));     // the ceiling
    EXPECT_DOUBLE_EQ(0.0, BuscaValorTabela(t.ctx(), 2, 2, 2259.20, 1));  // IRRF exempt
    EXPECT_DOUBLE_EQ(896.00, BuscaValorTabela(t.ctx(), 2, 3, 10000.00, 1));
    FormulaTeste janeiro;
    std::strcpy(janeiro.ctx()->cptProc, "2024-01-01");
    EXPECT_DOUBLE_EQ(7.5, BuscaValorTabela(janeiro.ctx(), 2, 2, 2259.20, 1));
    EXPECT_DOUBLE_EQ(884.96, BuscaValorTabela(janeiro.ctx(), 2, 3, 10000.00, 1));
}

// Worked out by hand from the generated rows of each employee (salary in force at the end of
// March 2024, days, variables, dependants). March 2024 has 31 days and 5 Sundays: a rest day
// is paid as 1/26 of the variables times 5. INSS brackets: 7.5% to 1,412.00 (105.90), 9% to
// 2,666.68 (218.82), 12% to 4,000.03 (378.82), 14% to 7,786.02. Income tax: legal deductions
// (the pension scheme, 189.59 per dependant) or the simplified 564.80 off the gross, whichever
// is lower, then 7.5% - 169.44, 15% - 381.44, 22.5% - 662.77, 27.5% - 896.00.
const Holerite kHolerites[] = {
    {"a CLT employee with overtime, its rest days, the transport voucher and life insurance "
     "(group 3), no dependants",
     83,
     {
         {1, 30, 5707.90},     // salary 5,707.90 x 30 / 30
         {5, 38.5, 1498.32},   // 38.5 h x 5,707.90 / 220 x 1.5 = 1,498.32375
         {8, 5, 288.14},       // 1,498.32 / 26 x 5 = 288.138
         {23, 11.58, 868.03},  // base 7,494.36: 378.82 + (7,494.36 - 4,000.03) x 0.14 = 868.0262;
                               // 868.03 / 7,494.36 = 11.58%
         {26, 27.5, 926.24},   // legal 7,494.36 - 868.03 = 6,626.33 (simplified 6,929.56):
                               // 6,626.33 x 0.275 - 896.00 = 926.24075
         {27, 6, 260.00},      // 6% of 5,707.90 = 342.47, up to the fares: 13.00 a day for
                               // the 20 weekdays of March but Good Friday
         {35, 0.4, 22.83},     // 0.4% of 5,707.90 = 22.8316
         {36, 30, 45.00},      // 30 days x 1.50
         {38, 8, 599.55},      // FGTS 8% of 7,494.36 = 599.5488 (informative)
     },
     7494.36,  // 5,707.90 + 1,498.32 + 288.14
     2122.10,  // 868.03 + 926.24 + 260.00 + 22.83 + 45.00
     {{6, 0, 7494.36}, {11, 0, 7494.36}, {35, 0, 6626.33}}},
    {"a CLT employee with an absence and its lost rest day, the union's month, the health "
     "plan of a 63-year-old with three dependants, two of them for income tax",
     88,
     {
         {1, 30, 6336.51},
         {20, 1, 211.22},      // 6,336.51 / 30 = 211.217
         {21, 1, 211.22},      // one absence, one rest day
         {23, 10.94, 646.79},  // base 6,336.51 - 422.44 = 5,914.07: 378.82 + 1,914.04 x 0.14 =
                               // 646.7856; 646.79 / 5,914.07 = 10.94%
         {26, 27.5, 448.23},   // legal 5,914.07 - 646.79 - 2 x 189.59 = 4,888.10 (simplified
                               // 5,349.27): 4,888.10 x 0.275 - 896.00 = 448.2275
         {28, 1, 211.22},      // one day's salary in the union's month (March)
         {30, 4, 809.60},      // 419.90 from 49 years on + 3 x 129.90
         {36, 30, 45.00},
         {38, 8, 473.13},  // 8% of 5,914.07 = 473.1256
     },
     6336.51,
     2583.28,  // 211.22 + 211.22 + 646.79 + 448.23 + 211.22 + 809.60 + 45.00
     {{6, 0, 5914.07}, {11, 0, 5914.07}, {35, 0, 5267.28}}},
    {"a civil servant of the own pension scheme, a year of service, whose salary rose on "
     "March 10th: paid 9 days of the old salary and 22 of the new",
     8,
     {
         {1, 30, 4641.90},    // 9 x 4,334.30 / 31 = 1,258.35 (from March 1st) + 22 x 4,767.73 /
                              // 31 = 3,383.55 (from the 10th)
         {12, 1, 47.68},      // (20240301 - 20220518) / 10000 = 1.98: 1 year, 1% of 4,767.73
         {25, 14, 656.54},    // 14% of 4,689.58 = 656.5412
         {26, 22.5, 244.66},  // legal 4,689.58 - 656.54 = 4,033.04 (simplified 4,124.78):
                              // 4,033.04 x 0.225 - 662.77 = 244.664
         {35, 0.4, 19.07},    // 0.4% of 4,767.73 = 19.07092
         {36, 30, 45.00},
     },
     4689.58,
     965.27,  // 656.54 + 244.66 + 19.07 + 45.00
     {{13, 0, 4689.58}, {35, 0, 4033.04}}},
    {"a civil servant on vacation from March 18th to 27th (20 days worked), with the "
     "unhealthy-work additional of position 2, three years of service, health and dental plans",
     112,
     {
         {1, 20, 9977.90},     // 14,966.85 x 20 / 30
         {9, 20, 188.27},      // 20% of 1,412.00 = 282.40 x 20 / 30 = 188.2667
         {12, 3, 299.34},      // (20240301 - 20200711) / 10000 = 3.96: 3% = 449.0055 x 20 / 30
         {25, 14, 1465.17},    // 14% of 10,465.51 = 1,465.1714
         {26, 27.5, 1579.09},  // legal 10,465.51 - 1,465.17 = 9,000.34 (simplified 9,900.71):
                               // 9,000.34 x 0.275 - 896.00 = 1,579.0935
         {30, 1, 419.90},      // 58 years old, no dependants
         {31, 1, 29.90},
         {36, 20, 30.00},  // 20 days x 1.50
         {40, 0, 919.57},  // the twelve months before March: overtime 408.19 + 1,071.49 +
                           // 1,122.51 + 1,938.89 + 204.09 + 1,530.70, commissions 1,176.51 +
                           // 2,737.28 + 845.21; 11,034.87 / 12 = 919.5725 (informative)
     },
     10465.51,
     3524.06,  // 1,465.17 + 1,579.09 + 419.90 + 29.90 + 30.00
     {{13, 0, 10465.51}, {35, 0, 9000.34}}},
    {"an autonomous worker with two services in the month, taxed with the simplified discount",
     32,
     {
         {4, 0, 4196.92},   // 2,310.81 + 1,886.11
         {24, 11, 461.66},  // 11% of 4,196.92 = 461.6612
         {26, 15, 163.38},  // simplified 4,196.92 - 564.80 = 3,632.12 (legal 3,735.26):
                            // 3,632.12 x 0.15 - 381.44 = 163.378
     },
     4196.92,
     625.04,
     {{11, 0, 4196.92}, {35, 0, 3735.26}}},
    {"a pension beneficiary",
     79,
     {
         {3, 0, 5208.65},
         {26, 22.5, 382.10},  // simplified 5,208.65 - 564.80 = 4,643.85: x 0.225 - 662.77
     },
     5208.65,
     382.10,
     {{35, 0, 5208.65}}},
};

TEST_F(FolhaDemonstracao, TheMonthlyPayrollGivesThePayslipsWorkedOutByHand) {
    ASSERT_EQ(1, Calcula()) << GetMsgUltErro();
    for (const Holerite &h : kHolerites) ConfereHolerite(banco, 11, "2024-03-01", h);
}

// The charges and averages of the month, worked out from the generated rows: employee 86's
// loan of 23 installments of 693.98 from July 2023 (the ninth is March's), employee 10's plan
// with a dependant (co-payments 36.78 and 117.47), employee 112's average of overtime and
// commissions (see his payslip above) split by composing event.
TEST_F(FolhaDemonstracao, LoansHealthPlanAndAveragesOfTheMonth) {
    ASSERT_EQ(1, Calcula()) << GetMsgUltErro();
    const std::string mov =
        "SELECT VLR_CALC FROM MOVIMENTOS WHERE I_TIPOS_PROC = 11 AND I_COMPETENCIAS = "
        "'2024-03-01' AND I_PROCESSAMENTOS = 1 AND ";
    EXPECT_NEAR(693.98, Numero(mov + "I_FUNCIONARIOS = 86 AND I_EVENTOS = 33"), 0.001);
    EXPECT_EQ("3 11 1 2024-03-01;1;",
              banco.Texto("SELECT GROUP_CONCAT(X, ';') || ';' FROM (SELECT SITUACAO || IFNULL(' ' "
                          "|| I_TIPOS_PROC || ' ' || I_PROCESSAMENTOS || ' ' || COMP_DESCTO, '') "
                          "AS X FROM EMPRESTIMOS_PARC WHERE I_FUNCIONARIOS = 86 AND "
                          "I_EMPRESTIMOS_PARC IN (9, 10) ORDER BY I_EMPRESTIMOS_PARC)"));
    EXPECT_NEAR(154.25, Numero(mov + "I_FUNCIONARIOS = 10 AND I_EVENTOS = 37"), 0.001);
    EXPECT_EQ(2, Numero("SELECT COUNT(*) FROM FUNC_PLANOS_SAUDE_DESP_CALC WHERE I_FUNCIONARIOS"
                        " = 10 AND I_EVENTOS = 37 AND I_COMPETENCIAS = '2024-03-01'"));
    const std::string media =
        "SELECT VLR_CALC FROM MEDIASVANT_MOV WHERE I_FUNCIONARIOS = 112 AND I_EVENTOS_MEDIAS = 40"
        " AND I_EVENTOS = ";
    EXPECT_NEAR(522.99, Numero(media + "5"), 0.001);   // 6,275.87 / 12 = 522.9892
    EXPECT_NEAR(396.58, Numero(media + "14"), 0.001);  // 4,759.00 / 12 = 396.5833
}

// The same seed in March 2026: INSS and income tax by the legal tables of 2026, worked out by
// hand for a few salaries. INSS: 7.5 % up to 1,621.00 (121.575), 9 % to 2,902.84 (115.3656),
// 12 % to 4,354.27 (174.1716), 14 % to the ceiling 8,475.55 (576.9792), each slice at its
// rate and the sum rounded once. Income tax: 7.5 % - 182.16 to 2,826.65, 15 % - 394.16 to
// 3,751.05, 22.5 % - 675.49 to 4,664.68, 27.5 % - 908.73 above (exempt to 2,428.80), 189.59
// per dependant or the simplified 607.20, whichever deducts more; then the monthly reduction
// by the taxable income T: the whole tax up to 5,000.00, 978.62 - 0.133145 x T up to 7,350.00.
TEST_F(FolhaDemonstracao, TheLegalTablesOf2026) {
    OpcoesGerador op = OpcoesDemo();
    op.competencia = 20260301;
    BancoTeste b26;
    sqlite3 *db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(b26.arquivo().c_str(), &db));
    std::string erro;
    ResumoGerador r;
    int ok = GeraFuncionarios(db, op, &r, &erro);
    sqlite3_close_v2(db);
    ASSERT_EQ(1, ok) << erro;
    CapturaCaixas caixas;
    ASSERT_EQ(1, Calculo(b26.conexao().c_str(), 0, "", "", 1, 20260301, 11, 1, 0, 20260406, 0,
                         nullptr, nullptr, 0, 1, nullptr))
        << GetMsgUltErro();
    struct Caso {
        const char *quem;
        int funcionario, evento;
        double esperado;
    } casos[] = {
        {"base 1,908.57: 121.575 + 287.57 x 0.09 = 147.4563", 39, 23, 147.46},
        {"one child, pay up to 1,980.38: the 2026 quota", 39, 13, 67.54},
        {"base 4,822.55: 411.1122 + 468.28 x 0.14 = 476.6714", 114, 23, 476.67},
        // taxable 4,822.55: the tax (4,345.88 - 189.59 = 4,156.29 x 0.225 - 675.49 = 259.68)
        // is all reduced
        {"taxable income up to 5,000.00: no tax", 114, 26, 0.0},
        {"base 5,180.87: 411.1122 + 826.60 x 0.14 = 526.8362", 16, 23, 526.84},
        // 4,654.03 - 189.59 = 4,464.44 x 0.225 - 675.49 = 329.009; reduction 978.62 - 0.133145
        // x 5,180.87 = 288.81306: 329.01 - 288.81
        {"taxable 5,180.87: partly reduced", 16, 26, 40.20},
        {"base 7,029.30: 411.1122 + 2,675.03 x 0.14 = 785.6164", 27, 23, 785.62},
        // 6,243.68 x 0.275 - 908.73 = 808.282; reduction 978.62 - 0.133145 x 7,029.30 =
        // 42.70394: 808.28 - 42.70
        {"taxable 7,029.30: partly reduced", 27, 26, 765.58},
        {"base 8,811.91 above the ceiling: 988.0914", 104, 23, 988.09},
        // 7,823.82 x 0.275 - 908.73 = 1,242.8205; taxable 8,811.91: no reduction
        {"taxable above 7,350.00: the whole tax", 104, 26, 1242.82},
    };
    for (const Caso &k : casos) {
        sqlite3 *l = nullptr;
        sqlite3_open_v2(b26.arquivo().c_str(), &l, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        double v = 0.0;
        std::string sql =
            "SELECT IFNULL(SUM(VLR_CALC), 0) FROM MOVIMENTOS WHERE I_COMPETENCIAS ="
            " '2026-03-01' AND I_FUNCIONARIOS = " +
            std::to_string(k.funcionario) + " AND I_EVENTOS = " + std::to_string(k.evento);
        if (sqlite3_prepare_v2(l, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
        sqlite3_close_v2(l);
        EXPECT_NEAR(k.esperado, v, 0.001) << k.quem;
    }
}

// The complementary payroll of March 2024 (process type 42, processing 1, paid on April 19th)
// after union 2's agreement of 5% from March 1st: each event computes the month again with
// the new salary and the monthly payroll's value of each is deducted. Worked out by hand from
// the two calculations; "was" is what the monthly payroll paid.
const Holerite kComplementares[] = {
    {"an employee of 1,951.21 raised to 2,059.52 and then by the agreement to 2,162.50 on March "
     "1st, 180 monthly hours, on vacation from March 22nd (20 days worked), 11 hours of "
     "overtime at 100%, the transport voucher, union 2 in its month",
     59,
     {
         {1, 20, 68.66},    // 2,162.50 x 20 / 30 = 1,441.67, was 1,373.01
         {6, 11, 12.59},    // 11 h x 2,162.50 / 180 x 2 = 264.31, was 251.72
         {8, 5, 2.42},      // 264.31 / 26 x 5 = 50.83, was 48.41
         {23, 7.79, 7.53},  // base 1,756.81: 105.90 + 344.81 x 0.09 = 136.93 (7.79%), was 129.40;
                            // no income tax below 2,259.20
         {27, 6, 4.12},     // 6% of 1,441.67 = 86.50, was 82.38
         {28, 1, 3.43},     // 2,162.50 / 30 = 72.08, was 68.65
         {29, 1.5, 1.55},   // 1.5% of 2,162.50 = 32.44, was 30.89
         {38, 8, 6.69},     // 8% of 1,756.81 = 140.54, was 133.85 (informative)
         {39, 0, 248.11},   // the monthly payroll's net: 1,673.14 - 1,425.03 (informative)
     },
     83.67,  // 68.66 + 12.59 + 2.42
     16.63,  // 7.53 + 4.12 + 3.43 + 1.55
     {{6, 0, 83.67}, {11, 0, 83.67}, {35, 0, 76.14}}},
    {"an employee of 11,343.91 raised to 11,911.11, above the INSS ceiling: the INSS paid stays, "
     "the income tax grows",
     3,
     {
         {1, 30, 567.20},     // 11,911.11, was 11,343.91
         {26, 27.5, 155.98},  // legal 11,911.11 + 282.40 - 908.86 = 11,284.65 (simplified
                              // 11,628.71): x 0.275 - 896.00 = 2,207.28, was 2,051.30
         {28, 1, 18.91},      // 397.04, was 378.13
         {29, 1.5, 8.51},     // 178.67, was 170.16
         {38, 8, 45.38},      // 8% of 12,193.51 = 975.48, was 930.10
         {39, 0, 8072.86},    // 11,626.31 - 3,553.45
     },
     567.20,
     183.40,  // 155.98 + 18.91 + 8.51
     {{6, 0, 567.20}, {11, 0, 567.20}, {35, 0, 567.20}}},
};

// Union 2's agreement through the salary-change run: each employee of union 2 in the entity on
// March 1st gets a history row of the day with his salary in force plus 5%, rounded to the
// cent, and the rest of his row (monthly hours) as it was; the one whose salary changes on
// March 10th is left out by the filter, the one who left in January by the run.
TEST_F(FolhaDemonstracao, TheAgreementRaisesUnion2sSalariesThroughTheSalaryChangeRun) {
    ASSERT_EQ(1, Reajusta()) << GetMsgUltErro();
    EXPECT_EQ(15, Numero("SELECT COUNT(*) FROM HIST_SALARIAIS WHERE I_MOTIVOS_ALTSAL = 3 AND"
                         " DT_ALTERACOES LIKE '2024-03-01 __:__:__.000' AND I_ATOS IS NULL"));
    const struct {
        int funcionario;
        double salario, horas;
    } casos[] = {
        {3, 11911.11, 220},   // 11,343.91 x 1.05 = 11,911.1055
        {9, 5282.69, 220},    // 5,031.13 x 1.05 = 5,282.6865
        {41, 2850.34, 150},   // 2,714.61 x 1.05 = 2,850.3405
        {56, 10631.90, 180},  // 10,125.62 x 1.05 = 10,631.901
        {59, 2162.50, 180},   // 2,059.52 x 1.05 = 2,162.496
    };
    for (const auto &k : casos) {
        const std::string de =
            " FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS = " + std::to_string(k.funcionario) +
            " AND I_MOTIVOS_ALTSAL = 3";
        EXPECT_NEAR(k.salario, Numero("SELECT SALARIO" + de), 0.001) << k.funcionario;
        EXPECT_EQ(k.horas, Numero("SELECT HORAS_MES" + de)) << k.funcionario;
        // after the year's raise of midnight: in force from that day on
        EXPECT_EQ(1, Numero("SELECT DT_ALTERACOES > '2024-03-01 00:00:00.000'" + de));
    }
    EXPECT_EQ(0, Numero("SELECT COUNT(*) FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS IN (54, 77)"
                        " AND I_MOTIVOS_ALTSAL = 3"));
}

TEST_F(FolhaDemonstracao, TheComplementaryPayrollPaysTheAgreementsDifferencesWorkedOutByHand) {
    ASSERT_EQ(1, Calcula()) << GetMsgUltErro();
    ASSERT_EQ(1, Reajusta()) << GetMsgUltErro();
    CapturaCaixas caixas;
    ASSERT_EQ(1, Calculo(banco.conexao().c_str(), 0, "", "", 1, 20240301, 42, 1, 0, 20240419, 0,
                         nullptr, nullptr, 0, 1, nullptr))
        << GetMsgUltErro();
    EXPECT_TRUE(caixas.caixas.empty());
    // every raised employee has differences
    EXPECT_EQ(15, Numero("SELECT COUNT(*) FROM DADOS_CALC WHERE I_TIPOS_PROC = 42"));
    EXPECT_EQ(0, Numero("SELECT COUNT(*) FROM DADOS_CALC d WHERE I_TIPOS_PROC = 42 AND NOT "
                        "EXISTS (SELECT 1 FROM HIST_SALARIAIS h WHERE h.I_FUNCIONARIOS = "
                        "d.I_FUNCIONARIOS AND h.I_MOTIVOS_ALTSAL = 3)"));
    for (const Holerite &h : kComplementares) ConfereHolerite(banco, 42, "2024-03-01", h);
}

TEST_F(FolhaDemonstracao, ARecalculationGivesTheSameResults) {
    ASSERT_EQ(1, Calcula()) << GetMsgUltErro();
    const char *soma =
        "SELECT COUNT(*) || ' ' || SUM(VLR_PROVENTOS) || ' ' || SUM(VLR_DESCONTOS) "
        "|| ' ' || (SELECT COUNT(*) FROM MOVIMENTOS) || ' ' || (SELECT COUNT(*) "
        "FROM BASES_CALC) FROM DADOS_CALC";
    std::string primeira = banco.Texto(soma);
    ASSERT_EQ(1, Calcula()) << GetMsgUltErro();
    EXPECT_EQ(primeira, banco.Texto(soma));
}

// The rows of every table, in rowid order with their rowids, folded into a 64-bit FNV-1a
// digest of each value's type and exact content (a real's bits, a text's bytes): one line
// "TABLE rows digest" per table, keyed by name.
class Digesto {
public:
    void Bytes(const void *p, size_t n) {
        const auto *b = static_cast<const unsigned char *>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ULL;
    }
    void Inteiro(std::int64_t v) { Bytes(&v, sizeof v); }
    std::string Hex() const {
        char txt[17];
        std::snprintf(txt, sizeof txt, "%016llx", static_cast<unsigned long long>(h_));
        return txt;
    }

private:
    std::uint64_t h_ = 14695981039346656037ULL;
};

void DigereValor(sqlite3_stmt *st, int i, Digesto *d) {
    int tipo = sqlite3_column_type(st, i);
    d->Inteiro(tipo);
    switch (tipo) {
        case SQLITE_INTEGER: d->Inteiro(sqlite3_column_int64(st, i)); break;
        case SQLITE_FLOAT: {
            double v = sqlite3_column_double(st, i);
            std::int64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            d->Inteiro(bits);
            break;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void *p = tipo == SQLITE_TEXT
                                ? static_cast<const void *>(sqlite3_column_text(st, i))
                                : sqlite3_column_blob(st, i);
            int n = sqlite3_column_bytes(st, i);
            d->Inteiro(n);
            d->Bytes(p, static_cast<size_t>(n));
            break;
        }
        default: break;
    }
}

std::map<std::string, std::string> DigestosTabelas(const std::string &arquivo) {
    std::map<std::string, std::string> r;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tabelas;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite_%' ORDER BY name",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tabelas.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const std::string &t : tabelas) {
        Digesto d;
        long linhas = 0;
        std::string sql = "SELECT rowid, * FROM \"" + t + "\" ORDER BY rowid";
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr)) << t;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++linhas;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // When the provisions ran is the clock's: only whether they did counts.
                if (!std::strcmp(sqlite3_column_name(st, i), "DT_CALC_PROVISAO"))
                    d.Inteiro(sqlite3_column_type(st, i));
                else
                    DigereValor(st, i, &d);
            }
        }
        sqlite3_finalize(st);
        r[t] = std::to_string(linhas) + " " + d.Hex();
    }
    sqlite3_close_v2(db);
    return r;
}

// The tables whose rows differ from antes, one line each in name order.
std::string TabelasMudadas(const std::map<std::string, std::string> &antes,
                           const std::map<std::string, std::string> &depois) {
    std::string s;
    for (const auto &par : depois) {
        auto it = antes.find(par.first);
        if (it == antes.end() || it->second != par.second) s += par.first + " " + par.second + "\n";
    }
    return s;
}

// One run of the monthly payroll of the pinned demo, with the host's filters, and the tables
// it leaves different from the generated database ("TABLE rows digest" lines).
struct CorridaFixada {
    const char *qual;
    const char *filtroFunc, *filtroVar;
    const char *tabelas;
};

// The rows a first run, a recalculation and a recalculation narrowed by the host's filters
// write on a 400-employee demo, as they stood before the run's statements were reshaped for
// speed (and since the night shift and the transport voucher count the month's working days, the
// salary event pays the month pro rata over its salary changes and the complementary payroll's
// informative event is in the list): any change of a row, of the order of writing (the rowids) or
// of the tables written shows here. Pinned again when the demo gained its loans, health plans and
// average of variable pay (the discounted installments, the expenses charged and the averages rows
// are written, and the new events' movements) and its social security by the legal tables (each
// slice at its rate and the sum rounded once: 16 contributions a cent higher, 4 income taxes a cent
// lower than by the running totals rounded before); every other row as before. With the provisions
// that follow the payroll (their headers, amounts and charges, the periods they close and the
// run's mark), and then with their averages part (the 13th salary's average of the overtime and
// commissions, a twelfth per avo, and the composing events that made it up); every other row as
// before.
const CorridaFixada kCorridasFixadas[] = {
    {"first run", "", "",
     "BASES_CALC 2386 a6c87d91d2fca303\n"
     "DADOS_CALC 379 18c5c677ad94fe13\n"
     "EMPRESTIMOS_PARC 390 29a2589afc9f503c\n"
     "FUNC_PLANOS_SAUDE_DESP_CALC 36 402b3c23c730e279\n"
     "MEDIASVANT_MOV 238 0741b1462ad7c388\n"
     "MODALIDADES_GFIP 233 33e7870ff779553a\n"
     "MOVIMENTOS 3973 4d40c9cf0558b690\n"
     "PARAMETROS_FOLHA 1 3ace0e841d4fb531\n"
     "PERIODOS 9 dc2a47b2d7e6bbba\n"
     "PERIODOS_CALCULO_FECHA 9 41f5833f8ff15a78\n"
     "PROCESSAMENTOS 1 baf904cd12a657ec\n"
     "PROCESSAMENTOS_LOTES 1 3907f32dbbf53c47\n"
     "PROVISOES 734 85bf8ec358328a0d\n"
     "PROVISOES_ENCARGOS 404 9d7be9776558a781\n"
     "PROVISOES_VALORES 834 e437136ec495529a\n"
     "PROVISOES_VALORES_EVENTOS 234 04e901fb79d05be6\n"},
    {"recalculation", "", "",
     "BASES_CALC 2386 ab2ccb19461b1721\n"
     "DADOS_CALC 379 2642eddd53c169aa\n"
     "EMPRESTIMOS_PARC 390 29a2589afc9f503c\n"
     "FUNC_PLANOS_SAUDE_DESP_CALC 36 de6368b4edb285e1\n"
     "MEDIASVANT_MOV 238 d14219174e295611\n"
     "MODALIDADES_GFIP 233 fc6187c82b28ee56\n"
     "MOVIMENTOS 3973 922879a01671513c\n"
     "PARAMETROS_FOLHA 1 3ace0e841d4fb531\n"
     "PERIODOS 9 dc2a47b2d7e6bbba\n"
     "PERIODOS_CALCULO_FECHA 9 41f5833f8ff15a78\n"
     "PROCESSAMENTOS 1 baf904cd12a657ec\n"
     "PROCESSAMENTOS_LOTES 1 3907f32dbbf53c47\n"
     "PROVISOES 734 913871c1d84e255d\n"
     "PROVISOES_ENCARGOS 404 e09fdbdacc848224\n"
     "PROVISOES_VALORES 834 0646747d7abd20e2\n"
     "PROVISOES_VALORES_EVENTOS 234 e73ae6a2ca647f77\n"},
    {"filtered recalculation", "f.i_funcionarios % 3 = 0 OR hf.categoria = 'H'", "v.i_eventos <> 5",
     "BASES_CALC 2386 d65981be27142102\n"
     "DADOS_CALC 379 f4653f432906e929\n"
     "EMPRESTIMOS_PARC 390 29a2589afc9f503c\n"
     "FUNC_PLANOS_SAUDE_DESP_CALC 36 7260932d37c3180a\n"
     "MEDIASVANT_MOV 238 736d6012379f6be4\n"
     "MODALIDADES_GFIP 233 d2e99bc88aa2b143\n"
     "MOVIMENTOS 3973 acede15836050839\n"
     "PARAMETROS_FOLHA 1 3ace0e841d4fb531\n"
     "PERIODOS 9 dc2a47b2d7e6bbba\n"
     "PERIODOS_CALCULO_FECHA 9 41f5833f8ff15a78\n"
     "PROCESSAMENTOS 1 baf904cd12a657ec\n"
     "PROCESSAMENTOS_LOTES 1 3907f32dbbf53c47\n"
     "PROVISOES 734 db6ce9dec971f28d\n"
     "PROVISOES_ENCARGOS 404 fe89427a349a105a\n"
     "PROVISOES_VALORES 834 281d5127b348f616\n"
     "PROVISOES_VALORES_EVENTOS 234 e127cf7497ff92f4\n"},
};

TEST(DemoPayrollRows, ARunAndItsRecalculationsWriteTheRowsPinnedByTheirDigest) {
    ReiniciaEstadoProcesso();
    BancoTeste banco;
    OpcoesGerador op;
    op.funcionarios = 400;
    op.competencia = 20240301;
    op.semente = 1;
    op.folha = true;
    sqlite3 *db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db));
    std::string erro;
    ResumoGerador resumo;
    int gerado = GeraFuncionarios(db, op, &resumo, &erro);
    sqlite3_close_v2(db);
    ASSERT_EQ(1, gerado) << erro;
    auto gerados = DigestosTabelas(banco.arquivo());
    for (const CorridaFixada &c : kCorridasFixadas) {
        CapturaCaixas caixas;
        ASSERT_EQ(1, Calculo(banco.conexao().c_str(), 0, c.filtroFunc, c.filtroVar, 1, 20240301, 11,
                             1, 0, 20240405, 0, nullptr, nullptr, 0, 1, nullptr))
            << c.qual << ": " << GetMsgUltErro();
        EXPECT_TRUE(caixas.caixas.empty()) << c.qual << ": " << caixas.caixas[0].texto;
        EXPECT_EQ(c.tabelas, TabelasMudadas(gerados, DigestosTabelas(banco.arquivo()))) << c.qual;
    }
    ReiniciaEstadoProcesso();
}

TEST(TrivenaDemo, CreatesTheDatabaseRunsTheMonthlyAndTheComplementaryPayrollAndPrintsPayslips) {
    if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
    BancoTeste pasta;  // a temporary folder; the demo creates its own file in it
    std::string arquivo = pasta.arquivo() + ".demo";
    std::string saida;
    ASSERT_EQ(0, ExecutaHost("demo " + arquivo + " --funcionarios 120 --funcionario 83", &saida));
    for (const char *trecho :
         {"banco de demonstração ", ": 120 funcionários", "37 eventos com as suas fórmulas",
          "folha mensal de 2026-03", "funcionários selecionados: 118\ncom resultados: 112\n",
          "holerite do funcionário 83 - ",
          // own pension scheme 14% of 19,315.07 = 2,704.11, three income-tax dependants:
          // 16,610.96 - 3 x 189.59 = 16,042.19 x 0.275 - 908.73 = 3,502.87225; above 7,350.00,
          // no reduction
          "    26  IRRF                                                27.50                     "
          "3502.87\n",
          "        líquido                                                                      "
          "13063.09\n",
          "    35  IRRF                                               16610.96\n",
          // the provisions of the month: a twelfth of the 13th salary's base, 14,816.63 / 12 =
          // 1,234.72, for March and the adjustment for January and February, 3 avos in all
          "provisões de 2026-03 (CalcProvisao, tipo de processamento 11, processamento 1)\n",
          "funcionários com provisões: 109\n",
          "provisões do funcionário 83 - ADRIANA SOUZA COSTA, competência 2026-03\n"
          "  13º salário de 2026\n",
          "    salário                                 14816.63     1234.72     2469.44     "
          "3704.16\n",
          // then the complementary payroll; 83 has none in it: the one with the most events,
          // 18, whose salary of 6,077.06 becomes 6,380.91 (6,380.913)
          "acordo coletivo do sindicato 2, assinado depois da folha mensal: 5% desde "
          "2026-03-01, pela alteração salarial da forma 1 (motivo 3)\n",
          // the salary-change run: union 2's 13 employees of the month, 12 of them in the
          // entity on March 1st
          "funcionários selecionados: 13\nnovos salários: 12\n",
          "salário do funcionário 18 pelo acordo coletivo: de 6077.06 para 6380.91 desde "
          "2026-03-01\n",
          "folha complementar de 2026-03 (tipo de processamento 42, processamento 1, pagamento "
          "em 2026-04-19)\n",
          "com resultados: 12\n", "holerite do funcionário 18 - ",
          "     1  SALÁRIO BASE                                        30.00        303.85\n",
          // 13 h x 6,380.91 / 220 x 1.5 = 565.58, was 538.65
          "     5  HORAS EXTRAS 50%                                    13.00         26.93\n",
          // base 6,719.30 + 335.96 = 7,055.26: 411.1122 + 2,700.99 x 0.14 = 789.25, was 742.22
          "    23  INSS                                                11.19                       "
          "47.03\n",
          // 6,266.01 x 0.275 - 908.73 = 814.42 less the reduction 978.62 - 0.133145 x 7,055.26
          // = 39.25: 775.17, was 650.99
          "    26  IRRF                                                27.50                      "
          "124.18\n"})
        EXPECT_NE(std::string::npos, saida.find(trecho)) << trecho << "\n" << saida;
    EXPECT_LT(saida.find("holerite do funcionário 83 - "),
              saida.find("provisões do funcionário 83 - "));
    EXPECT_LT(saida.find("provisões do funcionário 83 - "),
              saida.find("holerite do funcionário 18 - "));
    // the file exists now: the demo refuses to overwrite it
    EXPECT_EQ(1, ExecutaHost("demo " + arquivo, &saida));
    EXPECT_EQ(2, ExecutaHost("demo", &saida));
    EXPECT_EQ(2, ExecutaHost("demo " + arquivo + " --funcionarios 0", &saida));
    for (const char *suf : {"", "-wal", "-shm"}) std::remove((arquivo + suf).c_str());
}

TEST(TrivenaDemo, WithoutAnEmployeeItShowsTheOneWithTheMostEvents) {
    if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
    BancoTeste pasta;
    std::string arquivo = pasta.arquivo() + ".demo";
    std::string saida;
    ASSERT_EQ(0, ExecutaHost("demo " + arquivo + " --funcionarios 120", &saida));
    // employee 66 has 14 movements, the most of the 120 of March 2026
    EXPECT_NE(std::string::npos, saida.find("holerite do funcionário 66 - ")) << saida;
    for (const char *suf : {"", "-wal", "-shm"}) std::remove((arquivo + suf).c_str());
}

}  // namespace
