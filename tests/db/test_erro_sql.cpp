// The SQL error report: the client's text, and errors raised by the database's routines
// composed from the ERROS catalogue.
#include "apoio_testes.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/erro_sql.h"
#include "server/rotinas.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

namespace {

// LEVANTA(object, code, parameters...) raises the routines' application error.
void Levanta(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    std::string msg = "RAISERROR executed: ";
    for (int i = 0; i < argc; ++i) msg += "\t" + ArgTexto(argv[i]);
    msg += "\t";
    sqlite3_result_error(ctx, msg.c_str(), -1);
}

class ErroSql : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa(
            "INSERT INTO ERROS VALUES ('DBP_X', 5, 'A', 'Funcionário ? sem ?.', "
            "'Cadastre em <cadFunc> o campo.');"
            "INSERT INTO ERROS VALUES ('DBP_X', 6, 'B', 'Erro ? único.', NULL);"
            "INSERT INTO ERROS VALUES ('DBP_X', 7, 'A', 'Sem menu.', 'Veja <outra>.');"
            "INSERT INTO ERROS VALUES ('DBP_X', 8, 'A', '?' || printf('%700c', 'd'), NULL);"
            "INSERT INTO CAMINHOS_MENU VALUES (300, 'cadFunc', 'Cadastros >> Funcionários');");
        ASSERT_TRUE(banco.Conecta());
        sqlite3_create_function(db_conexao_nativa(), "LEVANTA", -1, SQLITE_UTF8, nullptr, Levanta,
                                nullptr, nullptr);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    std::string Relato(const std::string &args) {
        std::string sql = "SELECT LEVANTA(" + args + ")";
        SqlExecuta(sql.c_str());
        return gMsgUltErro;
    }

    BancoTeste banco;
    CapturaCaixas caixas;
};

TEST_F(ErroSql, RaisedErrorsAreComposedFromTheCatalogue) {
    struct Caso {
        const char *args, *relato;
    } casos[] = {
        {"'DBP_X', '5', '123', 'PIS'",
         "Número do erro: DBP_X - 5 \n\nTipo do Erro: Aplicação \n\nDescrição:\nFuncionário 123 "
         "sem "
         "PIS.\n\nSolução:\nCadastre em Cadastros >> Funcionários o campo."},
        {"'DBP_X', '6', 'a', 'b'",  // second parameter finds no "?" left
         "Número do erro: DBP_X - 6 \n\nTipo do erro: Banco \n\nDescrição:\nErro a único."},
        {"'DBP_X', '7'",
         "Número do erro: DBP_X - 7 \n\nTipo do Erro: Aplicação \n\nDescrição:\nSem "
         "menu.\n\nSolução:\nVeja (menu não identificado)."},
        {"'NADA', '1'",
         "Número do erro: NADA - 1 \n\nTipo do erro: Banco \n\nDescrição:\nCódigo do erro não "
         "informado!"},
        {"'DBP_X', '6', 'x?', 'y'",  // a "?" inside a parameter is taken by the next one
         "Número do erro: DBP_X - 6 \n\nTipo do erro: Banco \n\nDescrição:\nErro xy único."},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(c.relato, Relato(c.args)) << c.args;
        ASSERT_FALSE(caixas.caixas.empty());
        EXPECT_EQ("Advertência", caixas.caixas.back().titulo);
        EXPECT_EQ(c.relato, caixas.caixas.back().texto);
    }
    EXPECT_LT(sqlca.sqlcode, 0);  // the caller still sees its own failure
}

TEST_F(ErroSql, ShortAndOverlongMessagesAreReadSafely) {
    std::string longo(80, 'O');
    std::string r = Relato("'" + longo + "', '123456789'");
    EXPECT_EQ(0u, r.find("Número do erro: " + std::string(49, 'O') + " - 1234567 "));
    r = Relato("'OBJ'");  // no code, no parameters
    EXPECT_EQ(0u, r.find("Número do erro: OBJ - 0 "));
    std::string enorme(3000, 'p');                 // the client text keeps 1,900 bytes of it
    r = Relato("'DBP_X', '8', '" + enorme + "'");  // would pass the 2,048 bytes: dropped
    EXPECT_NE(std::string::npos, r.find("Descrição:\n?   "));
    r = Relato("'DBP_X', '6', '" + enorme + "'");  // fits: filled in
    EXPECT_NE(std::string::npos, r.find("Erro ppp"));
    EXPECT_LT(r.size(), 2048u);
}

TEST_F(ErroSql, SilentRunsKeepTheClientText) {
    gSilencioso = 1;
    EXPECT_EQ("RAISERROR executed: \tDBP_X\t5\t1\t2\t", Relato("'DBP_X', '5', '1', '2'"));
    EXPECT_TRUE(caixas.caixas.empty());
}

TEST_F(ErroSql, OtherFailuresKeepTheClientText) {
    SqlExecuta("SELECT * FROM NAO_EXISTE");
    EXPECT_EQ("no such table: NAO_EXISTE", std::string(gMsgUltErro));
    EXPECT_EQ(1u, caixas.caixas.size());
}

}  // namespace
