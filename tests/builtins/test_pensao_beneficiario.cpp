// The death-pension quota of a beneficiary: the institutor's amount and its split among the
// active beneficiaries of the competence.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "calculation/pensao_beneficiario.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string N(double v) {
    return std::to_string(v);
}

// Institutors of entity 1 (their beneficiaries are the next codes), March 2024:
//   100: pension 100.00; 101 and 102 temporary, 103 lifelong
//   200: pension 100.00; 201 to 203 lifelong; 204 expired, 205 dead, 206 admitted in April,
//        207 of a judicial pension, none of them active
//   300: pension 100.00; 301 with 33.33 %, 302 with 66.66 %
//   400: no pension amounts, salary 800.00, proportional process of 50 %; 401 lifelong
//   500: pension 100.00; 501 and 502 temporary
//   600: the latest death-pension process (1; 2 is of another sub-type) holds 100.00 in
//        January and 500.00 in May; 601 lifelong
//   700: pension 100.00; 701 lifelong, 702 of no known duration
//   800: a deduction of 100.00 only; 801 lifelong
class PensaoBeneficiario : public FuncoesBanco {
protected:
    void SetUp() override {
        FuncoesBanco::SetUp();
        banco.Executa(
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES,"
            " CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES"
            " (1, 'PENSAO', 'P', 0, 'S', 'N', 1, 0, 'N'), (2, 'DESCONTO', 'D', 0, 'S', 'N', 1, 0,"
            " 'N')");
        Instituidor(100, 800.0, {100.0}, {{101, 'T'}, {102, 'T'}, {103, 'V'}});
        Instituidor(
            200, 800.0, {100.0},
            {{201, 'V'}, {202, 'V'}, {203, 'V'}, {204, 'V'}, {205, 'V'}, {206, 'V'}, {207, 'V'}});
        banco.Executa(
            "UPDATE BENEFICIARIOS SET DT_VENCTO = '2024-02-29' WHERE I_FUNCIONARIOS = 204;"
            "INSERT INTO PESSOAS_FIS_OBITO VALUES (205, '2024-02-10');"
            "UPDATE FUNCIONARIOS SET DT_ADMISSAO = '2024-04-01' WHERE I_FUNCIONARIOS = 206;"
            "UPDATE FUNCIONARIOS SET TIPO_PENS = '2' WHERE I_FUNCIONARIOS = 207");
        Instituidor(300, 800.0, {100.0}, {{301, 'V', 33.33}, {302, 'V', 66.66}});
        Instituidor(400, 800.0, {}, {{401, 'V'}});
        banco.Executa(
            "UPDATE APOSENT_PENSOES SET INTEG_PROPORC = 'P', PERC_PROP = 50"
            " WHERE I_FUNCIONARIOS = 400");
        Instituidor(500, 800.0, {100.0}, {{501, 'T'}, {502, 'T'}});
        Instituidor(600, 800.0, {100.0}, {{601, 'V'}});
        banco.Executa(
            "INSERT INTO CALC_APOS_PENS (I_ENTIDADES, I_FUNCIONARIOS, TIPO_PROCESSOS,"
            " I_PROCESSOS, I_COMPETENCIAS, I_EVENTOS, VALOR) VALUES"
            " (1, 600, 'P', 1, '2024-05-01', 1, 500);"
            "INSERT INTO APOSENT_PENSOES (I_ENTIDADES, I_FUNCIONARIOS, TIPO_PROCESSOS,"
            " I_PROCESSOS, SUB_TIPO) VALUES (1, 600, 'P', 2, '5');"
            "INSERT INTO CALC_APOS_PENS (I_ENTIDADES, I_FUNCIONARIOS, TIPO_PROCESSOS,"
            " I_PROCESSOS, I_COMPETENCIAS, I_EVENTOS, VALOR) VALUES"
            " (1, 600, 'P', 2, '2024-01-01', 1, 999)");
        Instituidor(700, 800.0, {100.0}, {{701, 'V'}, {702, 'X'}});
        Instituidor(800, 800.0, {}, {{801, 'V'}});
        banco.Executa(
            "INSERT INTO CALC_APOS_PENS (I_ENTIDADES, I_FUNCIONARIOS, TIPO_PROCESSOS,"
            " I_PROCESSOS, I_COMPETENCIAS, I_EVENTOS, VALOR) VALUES"
            " (1, 800, 'P', 1, '2024-01-01', 2, 100)");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->anoProc = 2024;
        c->mesProc = 3;
        c->competencia = 20240301;
        std::strcpy(c->cptProc, "2024-03-01");
        c->stDadosMes->recebepensao = 'S';
    }
    struct Beneficiario {
        int codigo;
        char duracao;
        double perc = 0.0;
    };
    // The institutor with his salary, a death-pension process 1 with the amounts of January
    // (event 1) and his beneficiaries.
    void Instituidor(int codigo, double salario, std::vector<double> valores,
                     std::vector<Beneficiario> beneficiarios) {
        FuncionarioTeste f;
        f.codigo = codigo;
        f.salario = salario;
        InsereFuncionario(banco, f);
        std::string c = std::to_string(codigo);
        banco.Executa(
            "INSERT INTO APOSENT_PENSOES (I_ENTIDADES, I_FUNCIONARIOS, TIPO_PROCESSOS,"
            " I_PROCESSOS, SUB_TIPO) VALUES (1, " +
            c + ", 'P', 1, '7')");
        for (double v : valores)
            banco.Executa(
                "INSERT INTO CALC_APOS_PENS (I_ENTIDADES, I_FUNCIONARIOS, TIPO_PROCESSOS,"
                " I_PROCESSOS, I_COMPETENCIAS, I_EVENTOS, VALOR) VALUES (1, " +
                c + ", 'P', 1, '2024-01-01', 1, " + N(v) + ")");
        for (const Beneficiario &b : beneficiarios) {
            FuncionarioTeste fb;
            fb.codigo = b.codigo;
            fb.tipoFunc = 'B';
            fb.dtAdmissao = "2023-06-01";
            InsereFuncionario(banco, fb);
            std::string bc = std::to_string(b.codigo);
            banco.Executa(
                "UPDATE FUNCIONARIOS SET TIPO_PENS = '1' WHERE I_FUNCIONARIOS = " + bc +
                ";"
                "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS,"
                " I_ENTIDADES_INST, I_INSTITUIDOR, PERC_RECEBTO, DURACAO_BEN) VALUES (1, " +
                bc + ", 1, " + c + ", " + N(b.perc) + ", '" + b.duracao + "')");
        }
    }
    double Cota(int beneficiario) {
        t.ctx()->stFun->i_funcionarios = beneficiario;
        return CalcValorPensaoBenef(t.ctx());
    }
};

TEST_F(PensaoBeneficiario, SharesOfTheActiveBeneficiaries) {
    struct Caso {
        int beneficiario;
        double esperado;
    } casos[] = {
        {101, 25.0},   {102, 25.0},  {103, 50.0},   // two temporary ones and a lifelong one
        {201, 33.33},  {202, 33.33}, {203, 33.34},  // the last by order takes the difference
        {204, 0.0},    {205, 0.0},   {206, 0.0},   {207, 0.0},  // not active
        {301, 33.33},  {302, 66.67},  // percentages: the last by count adjusts
        {401, 400.0},                 // the salary, proportional
        {501, 25.0},   {502, 25.0},   // only temporary: the lifelong half unpaid
        {601, 100.0},                 // the latest process, the latest month
        {701, 100.0},  {702, 0.0},    // no known duration: no share
        {801, -100.0},                // a negative total is shared
        {100, 0.0},                   // not a beneficiary
    };
    for (const Caso &c : casos)
        EXPECT_NEAR(c.esperado, Cota(c.beneficiario), 1e-9) << c.beneficiario;
    EXPECT_EQ(0, t.ctx()->qtdCursores);
}

TEST_F(PensaoBeneficiario, AnEmployeeWhoReceivesNoPensionAsksNothing) {
    t.ctx()->stDadosMes->recebepensao = 'N';
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    EXPECT_DOUBLE_EQ(0.0, Cota(103));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(PensaoBeneficiario, AnInstitutorWithoutAmountNorSalaryLeavesNothing) {
    banco.Executa(
        "DELETE FROM CALC_APOS_PENS WHERE I_FUNCIONARIOS = 100;"
        "UPDATE HIST_SALARIAIS SET SALARIO = 0 WHERE I_FUNCIONARIOS = 100");
    EXPECT_DOUBLE_EQ(0.0, Cota(103));
}

}  // namespace
