// DBP_INSERE_DEPENDENTES_ESOCIAL: the person's dependants alive and born on the reference
// date replace what an earlier calculation sent.
#include "apoio_testes.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>

namespace {

class RotinaDependentesEsocial : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa(
            "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (1, 'TITULAR'), (2, 'FILHA'),"
            " (3, 'FILHO'), (4, 'AVO'), (5, 'OUTRO');"
            "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO, SEXO) VALUES"
            " (1, '1980-01-01', 'F'), (2, '2010-05-05', 'F'), (3, '2024-06-10', 'M'),"
            " (4, '1940-03-03', 'M'), (5, '1990-01-01', 'M');"
            "INSERT INTO PESSOAS_FIS_OBITO (I_PESSOAS, DT_OBITO) VALUES (4, '2024-01-10');"
            "INSERT INTO DEPENDENTES VALUES (1, 2, 1, NULL), (1, 3, 1, NULL), (1, 4, 9, NULL),"
            " (5, 2, 1, NULL);"
            "INSERT INTO DEPENDENTES_ESOCIAL VALUES (1, 4, 9, '2023-12-01', 'N'),"
            " (5, 2, 1, '2023-12-01', 'N');");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }
    BancoTeste banco;
};

TEST_F(RotinaDependentesEsocial, TheDependantsInForceReplaceThePersonsRows) {
    struct Caso {
        const char *chamada, *resultado, *linhas;
    } casos[] = {
        {"DBP_INSERE_DEPENDENTES_ESOCIAL(1, '2024-03-01', 'N')", "nulo",
         "1,2,2024-03-01,N;5,2,2023-12-01,N;"},
        {"DBP_INSERE_DEPENDENTES_ESOCIAL(1, '2024-06-30', 'R')", "nulo",
         "1,2,2024-06-30,R;1,3,2024-06-30,R;5,2,2023-12-01,N;"},
        {"DBP_INSERE_DEPENDENTES_ESOCIAL(1, 20231201, 'F')", "nulo",
         "1,2,2023-12-01,F;1,4,2023-12-01,F;5,2,2023-12-01,N;"},
        {"DBP_INSERE_DEPENDENTES_ESOCIAL(1, '2024-03-01', 'X')", "erro",
         "1,2,2023-12-01,F;1,4,2023-12-01,F;5,2,2023-12-01,N;"},
        {"DBP_INSERE_DEPENDENTES_ESOCIAL(1, 'no date', 'N')", "erro",
         "1,2,2023-12-01,F;1,4,2023-12-01,F;5,2,2023-12-01,N;"},
        {"DBP_INSERE_DEPENDENTES_ESOCIAL(NULL, '2024-03-01', 'N')", "erro",
         "1,2,2023-12-01,F;1,4,2023-12-01,F;5,2,2023-12-01,N;"},
        {"DBP_INSERE_DEPENDENTES_ESOCIAL(7, '2024-03-01', 'N')", "nulo",
         "1,2,2023-12-01,F;1,4,2023-12-01,F;5,2,2023-12-01,N;"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(c.resultado, TextoExpressaoSql(c.chamada)) << c.chamada;
        std::string linhas, r;
        VarSql s{DT_TEXTO, &r, 0};
        ASSERT_EQ(0, db_select_into(&sqlca,
                                    "SELECT IFNULL(GROUP_CONCAT(L, ';') || ';', '') FROM (SELECT"
                                    " I_PESSOAS || ',' || I_DEPENDENTES || ',' || DT_REFERENCIA"
                                    " || ',' || TIPO_CALCULO AS L FROM DEPENDENTES_ESOCIAL"
                                    " ORDER BY I_PESSOAS, I_DEPENDENTES)",
                                    nullptr, 0, &s, 1));
        EXPECT_EQ(c.linhas, r) << c.chamada;
    }
}

}  // namespace
