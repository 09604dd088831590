// The salary snapshots of a salary-change run and the salary history they write.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "common/horas.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"
#include "results/gravacao.h"
#include "results/hist_salarial.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

const char kHistorico[] =
    "SELECT I_FUNCIONARIOS, DT_ALTERACOES, IFNULL(I_NIVEIS, 'NULL'), IFNULL(I_CLAS_NIVEIS, 'NULL'),"
    " IFNULL(I_REFERENCIAS, 'NULL'), I_MOTIVOS_ALTSAL, IFNULL(I_ATOS, 'NULL'), SALARIO, HORAS_MES,"
    " HORAS_SEM, IFNULL(CONTROLA_JORNADA_PARC, 'NULL') FROM HIST_SALARIAIS"
    " WHERE DT_ALTERACOES >= '2024-03-01' ORDER BY 1, 2";

class HistSalarialTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseResultados(banco, {1, 2});
        ASSERT_TRUE(banco.Conecta());
        ASSERT_TRUE(CriaCalculoAltSal(c.get(), "", 1, 20240315, 1, 6, 0, 0.0));
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // The employee as the selection read him.
    void Funcionario(int codigo, double salario, int nivel = 3, const char *classe = "A",
                     const char *referencia = "1") {
        DadosFuncionario &f = *c->stFun;
        f.i_funcionarios = codigo;
        f.salc = salario;
        f.i_niveis = nivel;
        std::strcpy(f.i_clas_niveis, classe);
        std::strcpy(f.i_referencias, referencia);
        f.hrsmes = 220.0;
        f.horas_sem = 44.0;
        f.controla_jornada_parc = 'N';
    }
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoResultados c;
};

TEST_F(HistSalarialTeste, OnlyAChangeOfLevelClassReferenceOrSalaryIsKept) {
    struct Caso {
        const char *nome;
        void (*formula)(DadosFuncionario &);
        int registrada;
    };
    const Caso casos[] = {
        {"nothing", [](DadosFuncionario &) {}, 0},
        {"hours only",
         [](DadosFuncionario &f) {
             f.hrsmes = 180.0;
             f.horas_sem = 36.0;
         },
         0},
        {"salary", [](DadosFuncionario &f) { f.salc = 3300.0; }, 1},
        {"salary by a fraction of a cent", [](DadosFuncionario &f) { f.salc = 3000.0 + 1e-9; }, 0},
        {"salary by one cent", [](DadosFuncionario &f) { f.salc = 3000.01; }, 1},
        {"level", [](DadosFuncionario &f) { f.i_niveis = 4; }, 1},
        {"class", [](DadosFuncionario &f) { std::strcpy(f.i_clas_niveis, "B"); }, 1},
        {"reference", [](DadosFuncionario &f) { std::strcpy(f.i_referencias, "2"); }, 1},
        {"salary below a cent",
         [](DadosFuncionario &f) {
             f.salc = 0.004;
             f.i_niveis = 9;
         },
         0},
    };
    for (const Caso &k : casos) {
        c->stHistSal.clear();
        Funcionario(1, 3000.0);
        EXPECT_EQ(1, RegistraAltSalarial(c.get(), 1));
        k.formula(*c->stFun);
        EXPECT_EQ(k.registrada, RegistraAltSalarial(c.get(), 0)) << k.nome;
        EXPECT_EQ(static_cast<size_t>(k.registrada), c->stHistSal.size()) << k.nome;
    }
    // the hours of the snapshot stay those before the formula
    c->stHistSal.clear();
    Funcionario(1, 3000.0);
    RegistraAltSalarial(c.get(), 1);
    c->stFun->salc = 3300.0;
    c->stFun->hrsmes = 180.0;
    ASSERT_EQ(1, RegistraAltSalarial(c.get(), 0));
    EXPECT_EQ(3000.0, c->stHistSal[0].salario_ant);
    EXPECT_EQ(3300.0, c->stHistSal[0].salario);
    EXPECT_EQ(220.0, c->stHistSal[0].horas_mes);
}

TEST_F(HistSalarialTeste, AChangeRunWritesTheHistoryOfWhoChanged) {
    c->stAltSal->i_atos = 8;
    Funcionario(1, 3000.0, 3, "A", "1");
    RegistraAltSalarial(c.get(), 1);
    c->stFun->salc = 3150.0;
    std::strcpy(c->stFun->i_referencias, "2");
    RegistraAltSalarial(c.get(), 0);
    Funcionario(2, 2000.0, 0, "@", "@");  // no level in the selection's terms
    c->stFun->controla_jornada_parc = ' ';
    RegistraAltSalarial(c.get(), 1);
    c->stFun->salc = 2100.0;
    RegistraAltSalarial(c.get(), 0);
    ASSERT_EQ(2u, c->stHistSal.size());

    EXPECT_EQ(1, GravaHistSalarialHora(c.get(), EmpacotaHora(14, 5, 9)));
    EXPECT_EQ(std::vector<std::string>(
                  {"1,2024-03-15 14:05:09.000,3,A,2,6,8,3150.0,220.0,44.0,N",
                   "2,2024-03-15 14:05:09.000,NULL,NULL,NULL,6,8,2100.0,220.0,44.0,NULL"}),
              Linhas(kHistorico));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(HistSalarialTeste, NobodyChangedIsAFailureWithItsText) {
    EXPECT_EQ(0, GravaHistSalarial(c.get()));
    EXPECT_STRNE("", gMsgUltErro);
    EXPECT_TRUE(Linhas(kHistorico).empty());
}

TEST_F(HistSalarialTeste, RowsOfTheSameSecondGetTheirOwnSeconds) {
    // a row stored at that very second by an earlier run, and two changes of employee 1 in
    // this run: each new row falls one second after the latest one of the day
    ASSERT_EQ(
        1, SqlExecuta("INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS,"
                      " DT_ALTERACOES, SALARIO) VALUES (1, 1, '2024-03-15 09:30:00.000', 2900)"));
    for (double novo : {3100.0, 3200.0}) {
        Funcionario(1, 3000.0);
        RegistraAltSalarial(c.get(), 1);
        c->stFun->salc = novo;
        RegistraAltSalarial(c.get(), 0);
    }
    EXPECT_EQ(1, GravaHistSalarialHora(c.get(), EmpacotaHora(9, 30, 0)));
    EXPECT_EQ(std::vector<std::string>({"2024-03-15 09:30:00.000,2900.0",
                                        "2024-03-15 09:30:01.000,3100.0",
                                        "2024-03-15 09:30:02.000,3200.0"}),
              Linhas("SELECT DT_ALTERACOES, SALARIO FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS = 1"
                     " AND DT_ALTERACOES >= '2024-03-01' ORDER BY 1"));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(HistSalarialTeste, ALaterRowOfTheDayPushesTheNewOneAfterIt) {
    ASSERT_EQ(1,
              SqlExecuta("INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS,"
                         " DT_ALTERACOES, SALARIO) VALUES (1, 1, '2024-03-15 18:00:00.250', 2900),"
                         " (1, 1, '2024-03-16 08:00:00.000', 2950)"));
    Funcionario(1, 3000.0);
    RegistraAltSalarial(c.get(), 1);
    c->stFun->salc = 3100.0;
    RegistraAltSalarial(c.get(), 0);
    EXPECT_EQ(1, GravaHistSalarialHora(c.get(), EmpacotaHora(10, 0, 0)));
    EXPECT_EQ("2024-03-15 18:00:01.250,3100.0",
              Linhas("SELECT DT_ALTERACOES, SALARIO FROM HIST_SALARIAIS WHERE SALARIO = 3100")[0]);
}

TEST_F(HistSalarialTeste, AFailingInsertFailsTheHistory) {
    ASSERT_EQ(1, SqlExecuta("CREATE TEMP TRIGGER RECUSA BEFORE INSERT ON HIST_SALARIAIS"
                            " BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    Funcionario(1, 3000.0);
    RegistraAltSalarial(c.get(), 1);
    c->stFun->salc = 3100.0;
    RegistraAltSalarial(c.get(), 0);
    EXPECT_EQ(0, GravaHistSalarial(c.get()));
    EXPECT_FALSE(caixas.caixas.empty());
}

}  // namespace
