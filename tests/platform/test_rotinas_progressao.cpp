// Server routines of the salary progression: the next class or reference of an employee's
// level on the day of a salary change (DBP_PROGRESSAO_SALARIAL) and whether a level's class
// values are coefficients (DBF_GETCOEFICIENTENIVEL).
#include "apoio_testes.h"
#include "fixture_funcionarios.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RotinasProgressao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        // Employee 13 gets no Salario call below, so his salary history carries no level and his
        // result keeps the salary of 3000 with level 0.
        for (int c : {10, 11, 12, 13, 14, 15}) {
            FuncionarioTeste f;
            f.codigo = c;
            InsereFuncionario(banco, f);
        }
        // Before 15 March the values come from CLAS_NIVEIS, from then on from the HIST_CLAS_NIVEIS
        // version. The same step to A/3 is thus worth 1200 on the 10th and 1250 on the 20th, and
        // class B can no longer be reached on the 20th. Level 8 has class values in its history
        // alone: 2000 * 1.1 = 2200 for reference 2.
        banco.Executa(
            // level 7: classes A (references 1 to 3) and B (1 and 2); a version from 15 March
            // with class A only, its values raised
            "INSERT INTO NIVEIS (I_ENTIDADES, I_NIVEIS, COEFICIENTE) VALUES (1, 7, 'N'),"
            " (1, 8, 'S');"
            "INSERT INTO CLAS_NIVEIS VALUES (1, 7, 'A', '1', 1, 1000), (1, 7, 'A', '2', 2, 1100),"
            " (1, 7, 'A', '3', 3, 1200), (1, 7, 'B', '1', 4, 1500), (1, 7, 'B', '2', 5, 1600);"
            "INSERT INTO HIST_NIVEIS (I_ENTIDADES, I_NIVEIS, DT_ALTERACOES, VALOR) VALUES"
            " (1, 7, '2024-03-15 00:00:00.000', 900), (1, 8, '2024-01-01 00:00:00.000', 2000);"
            "INSERT INTO HIST_CLAS_NIVEIS VALUES"
            " (1, 7, '2024-03-15 00:00:00.000', 'A', '1', 1, 1050),"
            " (1, 7, '2024-03-15 00:00:00.000', 'A', '2', 2, 1150),"
            " (1, 7, '2024-03-15 00:00:00.000', 'A', '3', 3, 1250),"
            // level 8: coefficients of its value
            " (1, 8, '2024-01-01 00:00:00.000', 'X', '1', 1, 1.0),"
            " (1, 8, '2024-01-01 00:00:00.000', 'X', '2', 2, 1.1);");
        // The starting points differ in what lies ahead: 10 has both a next reference and a next
        // class, 11 stands at the last reference of the last class, and 14 at the last reference
        // of A with B still above.
        Salario(10, "2024-02-01 00:00:00.000", 7, "A", "2", 1100);
        Salario(11, "2024-02-01 00:00:00.000", 7, "B", "2", 1600);
        Salario(12, "2024-02-01 00:00:00.000", 8, "X", "1", 2000);
        Salario(14, "2024-02-01 00:00:00.000", 7, "A", "3", 1200);
        // 15: a row of the day of the change itself, which the progression does not start from
        Salario(15, "2024-02-01 00:00:00.000", 7, "A", "1", 1000);
        // From the 10th he still starts at A/1 and reaches A/2; from the 11th this row counts and
        // he reaches A/3.
        Salario(15, "2024-03-10 09:00:00.000", 7, "A", "2", 1100);
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }

    // Adds one salary row, then places it in the level. The insert has to come first, and the
    // UPDATE finds the row by employee and the same text of the instant, so two rows of one
    // employee need different instants. Class and reference are pasted between quotes as they are
    // and can't contain one.
    void Salario(int func, const char *instante, int nivel, const char *classe,
                 const char *referencia, double salario) {
        InsereHistSalarial(banco, 1, func, instante, salario);
        banco.Executa("UPDATE HIST_SALARIAIS SET I_NIVEIS = " + std::to_string(nivel) +
                      ", I_CLAS_NIVEIS = '" + classe + "', I_REFERENCIAS = '" + referencia +
                      "' WHERE I_FUNCIONARIOS = " + std::to_string(func) +
                      " AND DT_ALTERACOES = '" + instante + "'");
    }
    // The row's level, class, reference, salary, day and description, '|'-separated.
    std::string Progressao(int func, const char *data, const char *porClasse,
                           const char *passaClasse) {
        // Joining the columns makes the whole row a single text value that one comparison can
        // check. Empty class and reference show as adjacent bars, "0|||1100.0". The employee goes
        // in twice, and the last two arguments are porClasse and passaClasse.
        return TextoExpressaoSql(
            "(SELECT I_NIVEIS || '|' || I_CLAS_NIVEIS || '|' || I_REFERENCIAS || '|' || SALARIO"
            " || '|' || DT_PROGRESSAO || '|' || DESCRICAO FROM DBP_PROGRESSAO_SALARIAL(1, '', '" +
            std::string(data) + "', 'U', " + std::to_string(func) + ", " + std::to_string(func) +
            ", 'NOME', '2020-01-02', '2020-01-02', 1, 220.0, 'S', '" + porClasse + "', '" +
            passaClasse + "'))");
    }

    BancoTeste banco;
};

TEST_F(RotinasProgressao, TheNextClassOrReferenceOfTheLevel) {
    // porClasse 'S' asks for the next class, starting at its first reference: A/2 goes to B/1,
    // 1500. With 'N' the reference advances, and passaClasse 'S' lets someone at the last
    // reference go on to the next class, as 14 does. Without a step to take, the row returns level
    // 0 and the current salary, or 0.0 if no salary row precedes the day. An unreadable date gives
    // null instead of such a row.
    struct Caso {
        int funcionario;
        const char *data, *porClasse, *passaClasse, *esperado;
    } casos[] = {
        {10, "2024-03-10", "N", "N", "7|A|3|1200.0|2024-03-10|Progressão de referência"},
        {10, "2024-03-10", "S", "N", "7|B|1|1500.0|2024-03-10|Progressão de classe"},
        // the version of 15 March is in force at the end of the day of the change
        {10, "2024-03-20", "N", "N", "7|A|3|1250.0|2024-03-20|Progressão de referência"},
        {10, "2024-03-20", "S", "S", "0|||1100.0|2024-03-20|Sem progressão"},
        {14, "2024-03-10", "N", "N", "0|||1200.0|2024-03-10|Sem progressão"},
        {14, "2024-03-10", "N", "S", "7|B|1|1500.0|2024-03-10|Progressão de classe"},
        {11, "2024-03-10", "S", "S", "0|||1600.0|2024-03-10|Sem progressão"},
        {12, "2024-03-10", "N", "N", "8|X|2|2200.0|2024-03-10|Progressão de referência"},
        {13, "2024-03-10", "N", "N", "0|||3000.0|2024-03-10|Sem progressão"},  // no level
        {15, "2024-03-10", "N", "N", "7|A|2|1100.0|2024-03-10|Progressão de referência"},
        {15, "2024-03-11", "N", "N", "7|A|3|1200.0|2024-03-11|Progressão de referência"},
        {10, "2019-12-31", "N", "N", "0|||0.0|2019-12-31|Sem progressão"},  // before any
        {10, "amanhã", "N", "N", "nulo"},
        {99, "2024-03-10", "N", "N", "0|||0.0|2024-03-10|Sem progressão"},
    };
    // The two flags are printed side by side, "NS" for porClasse 'N' and passaClasse 'S', because
    // several cases share employee and day.
    for (const Caso &c : casos)
        EXPECT_EQ(c.esperado, Progressao(c.funcionario, c.data, c.porClasse, c.passaClasse))
            << c.funcionario << " " << c.data << " " << c.porClasse << c.passaClasse;
}

TEST_F(RotinasProgressao, TheRowEchoesTheEmployeeAsGiven) {
    // Admission and base dates differ by a day so that swapping them would show, and the doubled
    // quote must come back as a single one. The _ANT columns hold the position he leaves, 7/A/2,
    // not the one reached. The routine also answers under its owner's prefix.
    EXPECT_EQ("1|10|D'AVILA|2020-01-02|2020-01-03|7|A|2",
              TextoExpressaoSql("(SELECT I_ENTIDADES || '|' || I_FUNCIONARIOS || '|' || NOME ||"
                                " '|' || DT_ADMISSAO || '|' || DT_BASE || '|' || I_NIVEIS_ANT ||"
                                " '|' || I_CLAS_NIVEIS_ANT || '|' || I_REFERENCIAS_ANT FROM"
                                " vizivari.DBP_PROGRESSAO_SALARIAL(1, '', '2024-03-10', 'U', 10,"
                                " 10, 'D''AVILA', '2020-01-02', '2020-01-03', 1, 220.0, 'S', 'N',"
                                " 'N'))"));
    // a missing argument: no row
    EXPECT_EQ("nulo", TextoExpressaoSql("(SELECT I_NIVEIS FROM DBP_PROGRESSAO_SALARIAL(1, '',"
                                        " NULL, 'U', 10, 10, 'N', '2020-01-02', '2020-01-02', 1,"
                                        " 220.0, 'S', 'N', 'N'))"));
}

TEST_F(RotinasProgressao, ClassValuesAsCoefficientsOfTheLevel) {
    // The arguments are entity, level and instant. Level 8 is marked 'S' for entity 1 only; a
    // level that doesn't exist, or the same number in entity 2, falls back to 'N' and not to null.
    const struct {
        const char *expr, *esperado;
    } casos[] = {
        {"DBF_GETCOEFICIENTENIVEL(1, 8, '2024-03-31 23:59:59.999')", "S"},
        {"DBF_GETCOEFICIENTENIVEL(1, 7, '2024-03-31 23:59:59.999')", "N"},
        {"DBF_GETCOEFICIENTENIVEL(1, 99, '2024-03-31 23:59:59.999')", "N"},
        {"DBF_GETCOEFICIENTENIVEL(2, 8, '2024-03-31 23:59:59.999')", "N"},
    };
    for (const auto &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

}  // namespace
