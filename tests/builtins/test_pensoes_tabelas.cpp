// The pension-share and legal-table keywords: a judicial pension's shares of an institutor's
// event among his beneficiaries of a configuration, the death-pension quota, and the legal
// tables' bracket lookup and largest value through a formula.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Beneficiario {
    int codigo;
    char duracao;
    double perc;
    int config;
};

// Institutors of entity 1 (their beneficiaries of a judicial pension are the next codes) in
// March 2024, with what they received of event 7:
//   100: 1,001.00 in the monthly payroll; 101 to 103 lifelong, 104 temporary (config 1); 105
//        lifelong of config 2; 106 ceased in February; 107 of a death pension
//   200: 1,000.00; 201 to 203 with 33.33 %
//   300: 0.005; 301 lifelong
//   400: 600.00 in the monthly payroll and 40.00 in the complementary; 401 and 402 lifelong
class PensoesTabelas : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        Instituidor(100, {{101, 'V', 0, 1},
                          {102, 'V', 0, 1},
                          {103, 'V', 0, 1},
                          {104, 'T', 0, 1},
                          {105, 'V', 0, 2},
                          {106, 'V', 0, 1},
                          {107, 'V', 0, 1}});
        Movimento(100, 11, 1001.00);
        banco.Executa(
            "UPDATE BENEFICIARIOS SET DT_CESSACAO = '2024-02-20' WHERE I_FUNCIONARIOS = 106;"
            "UPDATE FUNCIONARIOS SET TIPO_PENS = '1' WHERE I_FUNCIONARIOS = 107");
        Instituidor(200, {{201, 'V', 33.33, 1}, {202, 'V', 33.33, 1}, {203, 'V', 33.33, 1}});
        Movimento(200, 11, 1000.00);
        Instituidor(300, {{301, 'V', 0, 1}});
        Movimento(300, 11, 0.005);
        Instituidor(400, {{401, 'V', 0, 1}, {402, 'V', 0, 1}});
        Movimento(400, 11, 600.00);
        Movimento(400, 42, 40.00);
        banco.Executa(
            "INSERT INTO TABELAS (I_TABELAS, DT_VIGENCIA_INI, DT_VIGENCIA_FIN, VLR_SAL_MIN,"
            " VLR_DEPENDENTE, VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, VLR_MAX_PREV_EST,"
            " VLR_SAL_FAM_EST, VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL) VALUES"
            " (1, '2024-01-01', '2024-12-31', 1412, 189.59, 2259.2, 1500, 10, 7786.02, 62.04,"
            " 62.04, 62.04, 44008.52);"
            "INSERT INTO TIPOS_TABS VALUES (1, 1);"
            "INSERT INTO CLASSES_TABS VALUES (1, 1, 1, 1412.00, 7.5, 0),"
            " (1, 1, 2, 2666.68, 9, 21.18), (1, 1, 3, 4000.03, 12, 101.18),"
            " (1, 1, 4, 7786.02, 14, 181.18);");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->anoProc = 2024;
        c->mesProc = 3;
        c->competencia = 20240301;
        std::strcpy(c->cptProc, "2024-03-01");
        c->stDadosMes->recebepensao = 'S';
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    void Instituidor(int codigo, const std::vector<Beneficiario> &beneficiarios) {
        FuncionarioTeste f;
        f.codigo = codigo;
        InsereFuncionario(banco, f);
        for (const Beneficiario &b : beneficiarios) {
            FuncionarioTeste g;
            g.codigo = b.codigo;
            g.tipoFunc = 'B';
            InsereFuncionario(banco, g);
            banco.Executa(
                "UPDATE FUNCIONARIOS SET TIPO_PENS = '2' WHERE I_FUNCIONARIOS = " +
                std::to_string(b.codigo) +
                ";"
                "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_ENTIDADES_INST,"
                " I_INSTITUIDOR, PERC_RECEBTO, DURACAO_BEN, CONFIG) VALUES (1, " +
                std::to_string(b.codigo) + ", 1, " + std::to_string(codigo) + ", " +
                std::to_string(b.perc) + ", '" + std::string(1, b.duracao) + "', " +
                std::to_string(b.config) + ")");
        }
    }
    void Movimento(int funcionario, int tipo, double valor) {
        banco.Executa("INSERT INTO MOVIMENTOS VALUES (1, " + std::to_string(tipo) +
                      ", '2024-03-01', 1, " + std::to_string(funcionario) + ", 7, 0, " +
                      std::to_string(valor) + ", 'P', 'S', 1, 'N')");
    }
    double Roda(int funcionario, const std::string &chamada) {
        t.ctx()->stFun->i_funcionarios = funcionario;
        EXPECT_EQ(1, t.Roda("VALOR R = 77; R = " + chamada + ";")) << chamada;
        return t.Valor("R");
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    FormulaTeste t;
};

TEST_F(PensoesTabelas, JudicialPensionShares) {
    struct Caso {
        int funcionario;
        const char *chamada;
        double esperado;
    } casos[] = {
        // 1,001.00: 500.50 to the three lifelong (166.83, 166.83, 166.84), 500.50 temporary
        {101, "GERAPENSJUD(7, 1)", 166.83},
        {102, "GERAPENSJUD(7, 1)", 166.83},
        {103, "GERAPENSJUD(7, 1)", 166.84},
        {104, "GERAPENSJUD(7, 1)", 500.50},
        {105, "GERAPENSJUD(7, 2)", 1001.00},  // alone in its configuration: all of it
        {105, "GERAPENSJUD(7, 1)", 0.0},      // not of that configuration
        {106, "GERAPENSJUD(7, 1)", 0.0},      // ceased before the competence
        {107, "GERAPENSJUD(7, 1)", 0.0},      // a death pension
        {201, "GERAPENSJUD(7, 1)", 333.30},   // by the percentages, the last evens out
        {202, "GERAPENSJUD(7, 1)", 333.30},
        {203, "GERAPENSJUD(7, 1)", 333.40},
        {301, "GERAPENSJUD(7, 1)", 0.0},  // 0.005 is below a cent
        {401, "GERAPENSJUD(7, 1)", 300.00},
        {101, "GERAPENSJUD(70, 1)", 0.0},  // an event outside the run's codes
        {101, "GERAPENSJUD(7, 0)", 0.0},   // no configuration
        {100, "GERAPENSJUD(7, 1)", 0.0},   // not a beneficiary
        {107, "GERAPENSMOR()", 3000.00},   // the death pension: the institutor's salary, his
                                           // one beneficiary of that pension
    };
    for (const auto &k : casos)
        EXPECT_NEAR(k.esperado, Roda(k.funcionario, k.chamada), 1e-9)
            << k.funcionario << " " << k.chamada;
    t.ctx()->tipoProc = TIPO_PROC_COMPLEMENTAR;  // the complementary adds the monthly payroll's
    EXPECT_NEAR(320.00, Roda(401, "GERAPENSJUD(7, 1)"), 1e-9);
    t.ctx()->tipoProc = TIPO_PROC_MENSAL;
    t.ctx()->stDadosMes->recebepensao = 'N';  // the month says he receives none
    EXPECT_EQ(0.0, Roda(101, "GERAPENSJUD(7, 1)"));
    EXPECT_EQ(0.0, Roda(101, "GERAPENSMOR()"));
}

TEST_F(PensoesTabelas, LegalTablesThroughAFormula) {
    struct Caso {
        const char *chamada;
        double esperado;
    } casos[] = {
        {"PROCTAB(1, 2, 3000)", 12.0},
        {"PROCTAB(1, 3, 3000, 1)", 101.18},
        {"PROCTAB(1, 4, 3000)", 0.0},         // a result column outside 1..3
        {"PROCTAB(1, 2, 3000, 9)", 12.0},     // compared column 9 is column 1
        {"PROCTAB(1, 1, 10.5, 2)", 4000.03},  // compared by the rate
        {"PROCTAB(0, 2, 3000)", 0.0},
        {"MAXTAB(1, 1)", 7786.02},
        {"MAXTAB(1, 2)", 14.0},
        {"MAXTAB(1, 5)", 0.0},
        {"MAXTAB(2, 1)", 0.0},
    };
    for (const auto &k : casos) EXPECT_DOUBLE_EQ(k.esperado, Roda(101, k.chamada)) << k.chamada;
}

}  // namespace
