// Server routines the averages call inside their statements: the informed value of a
// movement and the value of a base in one processing.
#include "apoio_testes.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

class RotinasMedias : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        // The first two rows are the pair to be summed: base 11 of processing 11/1 in May. The
        // others must stay out of that sum: processing 42/2, base 1 with no event, and April,
        // whose 2000 would turn 3000 into 5000.
        banco.Executa(
            "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS,"
            " I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, VLR_BASE) VALUES"
            " (1, 11, '2024-05-01', 1, 7, 11, 1, 3, 2500.5), (1, 11, '2024-05-01', 1, 7, 11, 2, 4,"
            " 499.5), (1, 42, '2024-05-01', 2, 7, 11, 1, 3, 100), (1, 11, '2024-05-01', 1, 7, 1,"
            " 1, NULL, 30), (1, 11, '2024-04-01', 1, 7, 11, 1, 3, 2000)");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }
    BancoTeste banco;
};

TEST_F(RotinasMedias, InformedValueAndBaseOfAProcessing) {
    // DBF_GETVALORBASE takes base type, entity, employee, competence, processing type and
    // processing number. 2500.5 + 499.5 gives 3000.0, with the competence as text or as the number
    // 20240501. Where no row matches, or the date can't be read, the answer is null rather than
    // zero.
    struct Caso {
        const char *expr, *esperado;
    } casos[] = {
        {"DBF_GETVALORINFREAL(1, 11, '2024-05-01', 1, 7, 3, 10.5)", "10.5"},
        {"DBF_GETVALORINFREAL(1, 11, '2024-05-01', 1, 7, 3, NULL)", "nulo"},
        {"DBF_GETVALORBASE(11, 1, 7, '2024-05-01', 11, 1)", "3000.0"},
        {"DBF_GETVALORBASE(11, 1, 7, 20240501, 11, 1)", "3000.0"},
        {"DBF_GETVALORBASE(11, 1, 7, '2024-05-01', 42, 2)", "100.0"},
        {"DBF_GETVALORBASE(1, 1, 7, '2024-05-01', 11, 1)", "30.0"},
        {"DBF_GETVALORBASE(11, 1, 7, '2024-05-01', 42, 1)", "nulo"},
        {"DBF_GETVALORBASE(11, 1, 8, '2024-05-01', 11, 1)", "nulo"},
        {"DBF_GETVALORBASE(11, 1, 7, 'no date', 11, 1)", "nulo"},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, TextoExpressaoSql(c.expr)) << c.expr;
}

}  // namespace
