// The 13th-salary avos of the employee: the day they are counted to and the per-employee
// cache of the last month asked.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "calculation/avos13.h"
#include "calculation/dados_mes/chaves_tabelas.h"
#include "calculation/dados_mes/dados_mes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Employee 1, admitted in 2020, unpaid leave from 1 to 20 February 2024.
class Avos13 : public FuncoesBanco {
protected:
    void SetUp() override {
        FuncoesBanco::SetUp();
        InsereFuncionario(banco);
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (70, 7);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
            " I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (1, 1, '2024-02-01', 70, '2024-02-20')");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->anoProc = 2024;
        c->stFun->i_funcionarios = 1;
    }
    // A termination of the employee; the avos kept are emptied, as for a new employee.
    void Rescisao(int data, char trabalhado) {
        DadosMesFuncionario &m = *t.ctx()->stDadosMes;
        m.avos13Mes = m.avos13N = m.avos13S = -1;
        CopiaEntradaRescisao &r = *t.ctx()->stResc->dadres;
        r.rescisao = 1;
        r.dt_rescisao = data;
        r.trab_dia_resc = trabalhado;
    }
};

TEST_F(Avos13, UpToTheMonthOrTheTermination) {
    ContextoCalculo *c = t.ctx();
    EXPECT_EQ(6, RetornaAvos13(c, 6, 'S', 'N'));
    EXPECT_EQ(5, RetornaAvos13(c, 6, 'N', 'N'));
    EXPECT_EQ(5, RetornaAvos13(c, 6, 'x', 'N'));  // any flag but 'S' is 'N'
    EXPECT_EQ(11, RetornaAvos13(c, 12, 'N', 'N'));
    EXPECT_EQ(0, RetornaAvos13(c, 13, 'N', 'N'));
    EXPECT_EQ(0, RetornaAvos13(c, 0, 'N', 'N'));
    Rescisao(20240615, 'S');  // the termination day was worked: up to it
    EXPECT_EQ(6, RetornaAvos13(c, 12, 'S', 'N'));
    Rescisao(20240615, 'N');  // else the day before
    EXPECT_EQ(5, RetornaAvos13(c, 12, 'S', 'N'));
    EXPECT_EQ(12, RetornaAvos13(c, 12, 'S', 'S'));  // without the termination: the month
    Rescisao(20240101, 'N');  // 1 January itself, not the last day of the year before
    EXPECT_EQ(0, RetornaAvos13(c, 12, 'S', 'N'));
}

TEST_F(Avos13, TheLastMonthAskedIsKeptWithOneAnswerPerAbsenceSwitch) {
    ContextoCalculo *c = t.ctx();
    DadosMesFuncionario &m = *c->stDadosMes;
    EXPECT_EQ(5, RetornaAvos13(c, 6, 'N', 'S'));
    EXPECT_EQ(7, RetornaAvos13(c, 7, 'S', 'S'));
    EXPECT_EQ(-1, m.avos13N);  // another month: the other answer went
    EXPECT_EQ(6, RetornaAvos13(c, 7, 'N', 'S'));
    EXPECT_EQ(7, m.avos13Mes);
    EXPECT_EQ(7, m.avos13S);
    EXPECT_EQ(6, m.avos13N);
    ReiniciaEstadoProcesso();  // no session: only what was kept can answer
    CapturaCaixas caixas;
    EXPECT_EQ(7, RetornaAvos13(c, 7, 'S', 'S'));
    EXPECT_EQ(6, RetornaAvos13(c, 7, 'N', 'S'));
    EXPECT_TRUE(caixas.caixas.empty());
    EXPECT_EQ(0, RetornaAvos13(c, 7, 'N', 'N'));  // another termination switch: asked, failed
    EXPECT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ(6, m.avos13N);  // the failure's 0 was not kept
    ASSERT_TRUE(banco.Conecta());
    EXPECT_EQ(6, RetornaAvos13(c, 7, 'N', 'N'));
    EXPECT_EQ('N', m.avos13Resc);
    EXPECT_EQ(-1, m.avos13S);
}

// One count gives the month's avos and the month before's, as the two asks give them, when the
// day counted to is in the month; a termination's day in another month is not answered.
TEST_F(Avos13, TheMonthAndTheMonthBeforeFromOneCount) {
    ContextoCalculo *c = t.ctx();
    struct Caso {
        int rescisao;  // 0: none
        char trabalhado, desconsidera, semResc;
        int mes;
        bool responde;
    };
    const Caso casos[] = {
        {0, 'S', 'N', 'S', 3, true},         {0, 'S', 'S', 'S', 3, true},
        {0, 'S', 'N', 'S', 1, true},         {0, 'S', 'N', 'S', 12, true},
        {20240614, 'S', 'N', 'N', 6, true},  {20240615, 'N', 'N', 'N', 6, true},
        {20240615, 'S', 'S', 'S', 6, true},  {20240601, 'N', 'N', 'N', 6, false},
        {20240310, 'S', 'N', 'N', 6, false}, {20240101, 'N', 'N', 'N', 1, true},
    };
    for (const Caso &k : casos) {
        if (k.rescisao) Rescisao(k.rescisao, k.trabalhado);
        int atual = -1, anterior = -1;
        ASSERT_EQ(k.responde,
                  RetornaAvos13ComAnterior(c, k.mes, k.desconsidera, k.semResc, &atual, &anterior))
            << k.rescisao << " " << k.mes;
        if (!k.responde) continue;
        EXPECT_EQ(RetornaAvos13(c, k.mes, k.desconsidera, k.semResc), atual) << k.mes;
        const int antes = k.mes > 1 ? RetornaAvos13(c, k.mes - 1, k.desconsidera, 'S') : 0;
        EXPECT_EQ(antes, anterior) << k.rescisao << " " << k.mes;
    }
}

// A run of enough employees keeps the set of those with an absence row: the months of an
// employee without one are counted from his admission, those of one with an absence are asked.
TEST_F(Avos13, TheMonthsOfAnEmployeeWithoutAbsencesAreCountedFromHisAdmission) {
    for (auto [codigo, admissao] :
         {std::pair<int, const char *>{2, "2024-03-10"}, {3, "2024-03-20"}, {4, "2024-07-01"}}) {
        FuncionarioTeste f;
        f.codigo = codigo;
        f.dtAdmissao = admissao;
        InsereFuncionario(banco, f);
    }
    ContextoCalculo *c = t.ctx();
    c->totalFunc = kMinimoFuncChaves;
    struct Caso {
        int codigo, admissao;
        char desconsidera;
        int atual, anterior;  // of June 2024 and of May
    };
    // Employee 1: the February leave is not worked. 2: 22 days of March, 3: 12 days of March,
    // 4: admitted after the day. Employee 1 again after the others.
    const Caso casos[] = {
        {1, 20200102, 'N', 5, 4}, {1, 20200102, 'S', 6, 5}, {2, 20240310, 'N', 4, 3},
        {2, 20240310, 'S', 4, 3}, {3, 20240320, 'N', 3, 2}, {4, 20240701, 'N', 0, 0},
        {1, 20200102, 'N', 5, 4},
    };
    for (const Caso &k : casos) {
        c->stFun->i_funcionarios = k.codigo;
        c->stFun->dt_admissao = k.admissao;
        int atual = -1, anterior = -1;
        ASSERT_TRUE(RetornaAvos13ComAnterior(c, 6, k.desconsidera, 'S', &atual, &anterior));
        EXPECT_EQ(k.atual, atual) << k.codigo << k.desconsidera;
        EXPECT_EQ(k.anterior, anterior) << k.codigo << k.desconsidera;
    }
    EXPECT_EQ(ChavesTabela::GUARDADA, c->stDadosMes->comAfastamentos.estado);
}

}  // namespace
