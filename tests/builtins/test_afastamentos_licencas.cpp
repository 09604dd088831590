// Built-ins of absences and leave, over the absences of a few employees in a run of March 2024:
// the window counts, the 30-day month of monthly employees with its adjustment, the start of
// a classification's absence, the situation on a day, the absences owed against a period and
// the premium leave's bonus days.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Caso {
    const char *chamada;
    int esperado;
};

class Afastamentos : public ::testing::Test {
protected:
    explicit Afastamentos(int tipoFormula = TIPO_FORMULA_EVENTO) : t(tipoFormula) {}
    void SetUp() override {
        ReiniciaEstadoProcesso();
        struct {
            int codigo;
            char categoria;
            const char *admissao;
        } funcionarios[] = {{10, 'M', "2020-01-02"},
                            {11, 'H', "2020-01-02"},
                            {12, 'M', "2024-03-10"},
                            {13, 'M', "2020-01-02"},
                            {14, 'M', "2020-01-02"}};
        for (const auto &x : funcionarios) {
            FuncionarioTeste f;
            f.codigo = x.codigo;
            f.categoria = x.categoria;
            f.dtAdmissao = x.admissao;
            InsereFuncionario(banco, f);
        }
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (106, 6), (103, 3);"
            // 10 and 11 absent since January; 12 from the 15th; 13 absent and terminated on
            // March 31st; 14 back on the 31st
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
            " DT_ULTIMO_DIA) VALUES (1, 10, '2024-01-01', 106, NULL),"
            " (1, 11, '2024-01-01', 106, NULL), (1, 12, '2024-03-15', 106, NULL),"
            " (1, 13, '2024-02-01', 106, NULL), (1, 14, '2024-03-01', 106, '2024-03-30');"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
            " DT_RESCISAO) VALUES (1, 13, 1, 1, '2024-03-31');"
            // employee 10's period of 2023 with absences deducted, and another employee's
            // period of the same days
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-02', '2024-01-01'),"
            " (1, 11, 1, '2023-01-02', '2024-01-01');"
            "INSERT INTO PERIODOS_FERIAS VALUES (1, 10, 1, 1, 4, '2023-05-10', 2),"
            " (1, 10, 1, 2, 4, '2023-11-20', 3), (1, 10, 1, 3, 2, '2023-12-01', 10),"
            " (1, 11, 1, 1, 4, '2023-05-10', 7);"
            "INSERT INTO LICENCAS_PREMIO_DISP VALUES (1, 10, 1, '2024-03-01', 10),"
            " (1, 10, 2, '2024-03-01', 5), (1, 10, 3, '2024-04-01', 7), (1, 11, 1, '2024-03-01', "
            "9)");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        t.Competencia(20240301);
        Funcionario(10);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    void Funcionario(int codigo, char categoria = 'M', int admissao = 20200102) {
        DadosFuncionario *f = t.ctx()->stFun.get();
        f->i_funcionarios = codigo;
        f->categoria = categoria;
        f->dt_admissao = admissao;
    }
    void Rescisao(int dia, char trabalhado) {
        CopiaEntradaRescisao *r = t.ctx()->stResc->dadres.get();
        r->rescisao = dia ? 1 : 0;
        r->dt_rescisao = dia;
        r->trab_dia_resc = trabalhado;
    }
    int Roda(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("INTEIRO R = 77; R = " + chamada + ";")) << chamada;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << chamada;
        return t.Inteiro("R");
    }
    void Verifica(std::initializer_list<Caso> casos) {
        for (const Caso &k : casos) EXPECT_EQ(k.esperado, Roda(k.chamada)) << k.chamada;
    }
    BancoTeste banco;
    FormulaTeste t;
};

TEST_F(Afastamentos, DaysAndMonthsOfAbsenceInAWindow) {
    Verifica({
        {"DIASAFAST(1, 20240301, 20240331, 6)", 31},
        {"DIASAFAST(2, 20240301, 20240331, 106)", 31},
        {"DIASAFAST(1, 20240301, 20240331, 3, 6)", 31},
        {"DIASAFAST(1, 20240301, 20240331, 3)", 0},
        {"DIASAFAST(1, 20240331, 20240301, 6)", 0},  // reversed
        {"DIASAFAST(1, 202403, 20240331, 6)", 0},    // no widening
        {"DIASUTEISAFAST(1, 20240301, 20240331, \"N\", 6)", 21},
        {"DIASUTEISAFAST(1, 20240301, 20240331, \"S\", 6)", 26},
        {"DIASUTEISAFAST(1, 20240331, 20240301, \"S\", 6)", 0},
        {"MESESAFAST(1, 20240101, 20240331, 6)", 3},
        {"MESESAFAST(2, 20240101, 20240331, 106)", 3},
        {"MESESAFAST(1, 20240331, 20240101, 6)", 0},
    });
}

TEST_F(Afastamentos, ThirtyDayMonthOfAMonthlyEmployee) {
    struct Mes {
        int funcionario;
        char categoria;
        int admissao, rescisao;
        char trabalhado;
        const char *chamada;
        int esperado;
    } casos[] = {
        // absent a whole 31-day month, and a whole February: 30
        {10, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 202403, 6)", 30},
        {10, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(2, 202403, 106)", 30},
        {10, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 20240301, 6)", 30},
        {10, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 202402, 6)", 30},
        // the adjustment goes with the code of the month's end, once
        {10, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 202403, 3)", 0},
        {10, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 202403, 3, 6, 6)", 61},
        // working days: the 31st of May is one, February runs into March 1st
        {10, 'M', 20200102, 0, 'S', "DIASUTEISAFASTCALC30(1, 202405, \"N\", 6)", 22},
        {10, 'M', 20200102, 0, 'S', "DIASUTEISAFASTCALC30(1, 202402, \"N\", 6)", 22},
        {10, 'M', 20200102, 0, 'S', "DIASUTEISAFASTCALC30(1, 202403, \"N\", 6)", 21},
        // a window that is not the whole month has no adjustment
        {10, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 20240302, 6)", 30},
        {12, 'M', 20240310, 0, 'S', "DIASAFASTCALC30(1, 202403, 6)", 17},
        {10, 'M', 20200102, 20240320, 'S', "DIASAFASTCALC30(1, 202403, 6)", 20},
        {10, 'M', 20200102, 20240320, 'N', "DIASAFASTCALC30(1, 202403, 6)", 19},
        // a termination on the month's last day keeps it whole
        {10, 'M', 20200102, 20240331, 'S', "DIASAFASTCALC30(1, 202403, 6)", 30},
        // terminated on the last day: the month's start decides
        {13, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 202403, 6)", 30},
        {13, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(2, 202403, 106)", 30},
        // back at work on the last day: no adjustment
        {14, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 202403, 6)", 30},
        {11, 'H', 20200102, 0, 'S', "DIASAFASTCALC30(1, 202403, 6)", 0},
        {10, 'M', 20200102, 0, 'S', "DIASAFASTCALC30(1, 202413, 6)", 0},
    };
    for (const Mes &k : casos) {
        Funcionario(k.funcionario, k.categoria, k.admissao);
        Rescisao(k.rescisao, k.trabalhado);
        EXPECT_EQ(k.esperado, Roda(k.chamada))
            << k.chamada << " of " << k.funcionario << " terminated " << k.rescisao;
    }
}

TEST_F(Afastamentos, StartOfAClassificationsAbsence) {
    int *dt = t.ctx()->stDadosMes->dtAfast;
    dt[5] = 20240101;
    dt[8] = 20240105;
    dt[16] = 20240310;
    dt[21] = 0;
    Verifica({
        {"DTAFAST(5)", 20240101},
        {"DTAFAST(8)", 0},
        {"DTAFAST(16)", 20240310},
        {"DTAFAST(16, 0)", 20240310},
        // the extension's leave: the absence in force the day before, begun on January 1st
        {"DTAFAST(16, 1)", 20240101},
        {"DTAFAST(21, 1)", 0},  // no such absence this month
        {"DTAFAST(22)", 0},
    });
    dt[16] = 20191201;  // working the day before
    EXPECT_EQ(0, Roda("DTAFAST(16, 1)"));
}

TEST_F(Afastamentos, SituationOnADay) {
    Verifica({
        {"SITUACAO()", 6},
        {"SITUACAO(202402)", 6},
        {"SITUACAO(20191231)", 1},  // working
        {"SITUACAO(20240230)", 0},
    });
    Funcionario(14);
    EXPECT_EQ(1, Roda("SITUACAO(202403)"));  // March 31st
    EXPECT_EQ(6, Roda("SITUACAO(20240330)"));
    Funcionario(10);
    EXPECT_EQ(0, Roda("SITUACAO(0, 1)"));  // no main contract
    t.ctx()->stFun->func_princ = 14;
    EXPECT_EQ(1, Roda("SITUACAO(0, 1)"));
    EXPECT_EQ(6, Roda("SITUACAO(20240330, 1)"));
    EXPECT_EQ(6, Roda("SITUACAO(0, 7)"));  // another flag: the employee himself
}

TEST_F(Afastamentos, AbsencesOwedAgainstAPeriodAndPremiumLeave) {
    Verifica({
        {"DESCFERFALTAS(20230102)", 5},
        {"DESCFERFALTAS(20230102, 20230930)", 2},
        {"DESCFERFALTAS(20230102, 202311)", 5},
        {"DESCFERFALTAS(20230102, 202310)", 2},
        {"DESCFERFALTAS(0)", 0},
        {"DESCFERFALTAS(20220102)", 0},
        {"LICPREMIO()", 15},
    });
    Funcionario(12);
    EXPECT_EQ(0, Roda("LICPREMIO()"));
}

class SituacaoPonto : public Afastamentos {
protected:
    SituacaoPonto() : Afastamentos(TIPO_FORMULA_OCORR) {}
};

TEST_F(SituacaoPonto, TheTimeClockDayAndTheApurationPeriodsEnd) {
    Funcionario(14);
    t.ctx()->dataApur = 20240331;
    t.ctx()->dtFinPerApur = 20240330;
    EXPECT_EQ(1, Roda("SITUACAO()"));
    EXPECT_EQ(6, Roda("SITUACAO(202403)"));
    EXPECT_EQ(6, Roda("SITUACAO(20240315)"));
}

}  // namespace
