// Built-ins of the salary history, the functions exercised and the promotion to the next
// class or reference of a salary level.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

class HistoricoSalarial : public ::testing::Test {
protected:
    explicit HistoricoSalarial(int tipoFormula = TIPO_FORMULA_EVENTO) : t(tipoFormula) {}
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        InsereFuncionario(banco, f);  // its first salary row, on 2020-01-02, has no reason
        banco.Executa(
            "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO,"
            " I_MOTIVOS_ALTSAL) VALUES (1, 10, '2023-05-01 00:00:00.000', 3100, 4),"
            " (1, 10, '2024-03-10 08:00:00.000', 3300, 7);"
            "INSERT INTO FUNCOES_FUNC VALUES (1, 10, 1, '2024-03-01', '2024-03-31'),"
            " (1, 10, 2, '2023-02-01', '2023-02-28'), (1, 10, 2, '2024-02-01', '2024-02-29'),"
            " (1, 10, 3, '2024-03-01', '2024-03-10'), (1, 10, 3, '2024-03-21', NULL),"
            " (1, 10, 4, '2024-03-01', '2024-03-05'), (1, 10, 4, '2024-03-11', '2024-03-15'),"
            " (1, 10, 4, '2024-03-21', '2024-03-25'), (1, 10, 5, '2024-03-10', '2024-03-25'),"
            " (1, 10, 5, '2024-03-01', '2024-03-20'), (1, 10, 6, '2024-01-15', NULL),"
            " (1, 10, 7, '2024-02-15', '2024-02-29')");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        t.Competencia(20240301);
        c->stFun->i_funcionarios = 10;
        c->stFun->categoria = 'M';
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    int Roda(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("INTEIRO R = 77; R = " + chamada + ";")) << chamada;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << chamada;
        return t.Inteiro("R");
    }
    BancoTeste banco;
    FormulaTeste t;
};

// Salary-change formulas, where ULTALTSAL and the promotions are used.
class AlteracaoSalarial : public HistoricoSalarial {
protected:
    AlteracaoSalarial() : HistoricoSalarial(TIPO_FORMULA_ALTSAL) {}
};

TEST_F(AlteracaoSalarial, LastSalaryChangeAndItsReason) {
    struct Caso {
        const char *chamada;
        int esperado;
    } casos[] = {
        {"ULTALTSAL(0)", 20240310},
        {"ULTALTSAL(20240310)", 20240310},  // a change during the day counts on it
        {"ULTALTSAL(20240309)", 20230501},
        {"ULTALTSAL(20191231)", 18000101},
        {"ULTALTSAL(202403)", 0},  // no date
        {"MOTULTALTSAL(0)", 7},
        {"MOTULTALTSAL(20240309)", 4},
        {"MOTULTALTSAL(20230430)", 0},  // the first row has no reason
        {"MOTULTALTSAL(20191231)", 0},
        {"MOTULTALTSAL(20240231)", 0},
    };
    for (const Caso &k : casos) EXPECT_EQ(k.esperado, Roda(k.chamada)) << k.chamada;
    t.ctx()->stFun->i_funcionarios = 12;  // no salary history
    EXPECT_EQ(18000101, Roda("ULTALTSAL(0)"));
}

TEST_F(HistoricoSalarial, DaysOfAFunctionInTheMonth) {
    struct Caso {
        int competencia;
        char categoria;
        const char *chamada;
        int esperado;
    } casos[] = {
        {20240301, 'M', "FUNCOESFUNC(1)", 30},  // the whole of a 31-day month
        {20240301, 'H', "FUNCOESFUNC(1)", 31},
        {20240301, 'D', "FUNCOESFUNC(3)", 21},  // the 1st to the 10th and from the 21st
        {20240301, 'M', "FUNCOESFUNC(3)", 21},
        {20240301, 'D', "FUNCOESFUNC(4)", 15},  // three stretches, every one counted
        {20240301, 'D', "FUNCOESFUNC(5)", 25},  // overlapping periods count each day once
        {20240301, 'M', "FUNCOESFUNC(6)", 30},  // begun before the month, not ended
        {20240301, 'H', "FUNCOESFUNC(6)", 31},
        {20240301, 'M', "FUNCOESFUNC(99)", 0},
        // February makes a month of 30 days when the union reaches its last day
        {20240201, 'M', "FUNCOESFUNC(2)", 30},
        {20240201, 'H', "FUNCOESFUNC(2)", 29},
        {20230201, 'M', "FUNCOESFUNC(2)", 30},
        {20230201, 'D', "FUNCOESFUNC(2)", 28},
        {20240201, 'M', "FUNCOESFUNC(7)", 16},
        {20240201, 'M', "FUNCOESFUNC(6)", 30},
        {20240301, 'M', "ULTDIASFUNCOESFUNC(3)", 31},  // the latest period is open
        {20240301, 'M', "ULTDIASFUNCOESFUNC(4)", 25},
        {20240301, 'M', "ULTDIASFUNCOESFUNC(1)", 31},
        {20240201, 'M', "ULTDIASFUNCOESFUNC(7)", 29},
        {20240301, 'M', "ULTDIASFUNCOESFUNC(7)", 0},
    };
    for (const Caso &k : casos) {
        t.Competencia(k.competencia);
        t.ctx()->stFun->categoria = k.categoria;
        EXPECT_EQ(k.esperado, Roda(k.chamada))
            << k.chamada << " " << k.competencia << " " << k.categoria;
    }
}

// Level 3: classes A (orders 1, 2), B (3, 4) and C (5) now; its version in force since
// January 2024 has A and B only, with other values.
class PromocaoNivel : public AlteracaoSalarial {
protected:
    void SetUp() override {
        AlteracaoSalarial::SetUp();
        banco.Executa(
            "INSERT INTO NIVEIS (I_ENTIDADES, I_NIVEIS) VALUES (1, 3);"
            "INSERT INTO CLAS_NIVEIS VALUES (1, 3, 'A', '1', 1, 100), (1, 3, 'A', '2', 2, 110),"
            " (1, 3, 'B', '1', 3, 200), (1, 3, 'B', '2', 4, 220), (1, 3, 'C', '1 ', 5, 300);"
            "INSERT INTO HIST_NIVEIS (I_ENTIDADES, I_NIVEIS, DT_ALTERACOES, VALOR) VALUES"
            " (1, 3, '2024-01-01 00:00:00.000', 1000),"
            " (1, 3, '2024-06-01 00:00:00.000', 1100);"
            "INSERT INTO HIST_CLAS_NIVEIS VALUES (1, 3, '2024-01-01 00:00:00.000', 'A', '1', 1, "
            "105),"
            " (1, 3, '2024-01-01 00:00:00.000', 'A', '2', 2, 115),"
            " (1, 3, '2024-01-01 00:00:00.000', 'B', '1', 3, 205),"
            " (1, 3, '2024-01-01 00:00:00.000', 'B', '2', 4, 225),"
            " (1, 3, '2024-06-01 00:00:00.000', 'A', '1', 1, 150),"
            " (1, 3, '2024-06-01 00:00:00.000', 'B', '1', 3, 250)");
    }
    void Nivel(const char *classe, const char *referencia) {
        DadosFuncionario *f = t.ctx()->stFun.get();
        f->i_niveis = 3;
        std::snprintf(f->i_clas_niveis, sizeof f->i_clas_niveis, "%s", classe);
        std::snprintf(f->i_referencias, sizeof f->i_referencias, "%s", referencia);
        f->vlrclasniv = 1.0;
    }
};

TEST_F(PromocaoNivel, MovesUpAClassOrAReference) {
    struct Caso {
        int competencia;
        const char *classe, *referencia, *chamada;
        int esperado;
        const char *novaClasse, *novaReferencia;
        double valor;
    } casos[] = {
        // the version in force in March: B's first reference, with the version's value
        {20240301, "A", "1", "SOBECLASSE()", 1, "B", "1", 205.0},
        {20240301, "A", "2", "SOBECLASSE()", 1, "B", "1", 205.0},
        // beyond the version's classes: the current ones, their blanks removed
        {20240301, "B", "2", "SOBECLASSE()", 1, "C", "1", 300.0},
        // the last class: nothing moves
        {20240301, "C", "1", "SOBECLASSE()", 0, "C", "1", 1.0},
        // before any version: the current classes and values
        {20231201, "A", "1", "SOBECLASSE()", 1, "B", "1", 200.0},
        // the version in force in July
        {20240701, "A", "1", "SOBECLASSE()", 1, "B", "1", 250.0},
        {20240301, "A", "1", "SOBEREFR()", 1, "A", "2", 115.0},
        {20240301, "B", "1", "SOBEREFR()", 1, "B", "2", 225.0},
        {20231201, "A", "1", "SOBEREFR()", 1, "A", "2", 110.0},
        {20240301, "A", "2", "SOBEREFR()", 0, "A", "2", 1.0},  // the class's last reference
        {20240301, "B", "2", "SOBEREFR()", 0, "B", "2", 1.0},
        // the July version has A's first reference only: the current ones give the next
        {20240701, "A", "1", "SOBEREFR()", 1, "A", "2", 110.0},
    };
    for (const Caso &k : casos) {
        t.Competencia(k.competencia);
        Nivel(k.classe, k.referencia);
        std::string onde = std::string(k.chamada) + " from " + k.classe + k.referencia + " in " +
                           std::to_string(k.competencia);
        EXPECT_EQ(k.esperado, Roda(k.chamada)) << onde;
        const DadosFuncionario *f = t.ctx()->stFun.get();
        EXPECT_STREQ(k.novaClasse, f->i_clas_niveis) << onde;
        EXPECT_STREQ(k.novaReferencia, f->i_referencias) << onde;
        EXPECT_DOUBLE_EQ(k.valor, f->vlrclasniv) << onde;
    }
    // an employee without a level moves nowhere
    t.Competencia(20240301);
    Nivel("A", "1");
    t.ctx()->stFun->i_niveis = 0;
    EXPECT_EQ(0, Roda("SOBECLASSE()"));
    EXPECT_EQ(0, Roda("SOBEREFR()"));
}

}  // namespace
