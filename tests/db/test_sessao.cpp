// The session exports and the host's pass-through statements.
#include "Trivena9.h"
#include "apoio_testes.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

class Sessao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa("CREATE TABLE N (V REAL); INSERT INTO N VALUES (1.5), (2.5), (3.25);");
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
};

TEST_F(Sessao, ConnectAndDisconnect) {
    EXPECT_EQ(0, DisconectaDB());  // nothing open: 0, no report
    EXPECT_STREQ("", GetMsgUltErro());
    ASSERT_EQ(1, ConectaDB(banco.conexao().c_str(), 7, 300));
    EXPECT_EQ(1, gConectado);
    EXPECT_EQ(1, TestaConexao());
    EXPECT_EQ(1, DisconectaDB());
    EXPECT_EQ(0, gConectado);
    EXPECT_EQ(0, TestaConexao());
    EXPECT_TRUE(caixas.caixas.size() == 1 && caixas.caixas[0].titulo == "Advertência");
}

TEST_F(Sessao, FailedConnectionsShowNoSecret) {
    std::string faltando = "UID=u;PWD=segredo;DBF=" + banco.arquivo() + ".x";
    std::string semPontoEVirgula = "DBF=" + banco.arquivo() + ".x PWD=segredo";
    for (const char *c :
         {static_cast<const char *>(nullptr), "", faltando.c_str(), semPontoEVirgula.c_str()}) {
        EXPECT_EQ(0, ConectaDB(c, 1, 300));
        EXPECT_EQ(0, gConectado);
        EXPECT_NE('\0', GetMsgUltErro()[0]);
        EXPECT_EQ(nullptr, std::strstr(GetMsgUltErro(), "segredo"));
    }
    for (const CaixaVista &cx : caixas.caixas)
        EXPECT_EQ(std::string::npos, cx.texto.find("segredo"));
}

TEST_F(Sessao, PassThroughStatements) {
    ASSERT_EQ(1, ConectaDB(banco.conexao().c_str(), 1, 300));
    char tres[] = "SELECT V FROM N ORDER BY V";
    EXPECT_EQ(3.25, ExecutaSqlRetNumberDB(tres));
    char nada[] = "SELECT V FROM N WHERE V > 10";
    EXPECT_EQ(0.0, ExecutaSqlRetNumberDB(nada));
    char ruim[] = "SELECT X FROM NAO_EXISTE";
    EXPECT_EQ(0.0, ExecutaSqlRetNumberDB(ruim));
    EXPECT_STREQ("", GetMsgUltErro());
    EXPECT_EQ(0, ExecutaSqlRetNumberDB(nullptr));

    EXPECT_EQ(0, ExecutaSqlDB("UPDATE N SET V = 0 WHERE V > 10"));  // no row: 0, no message
    EXPECT_STREQ("", GetMsgUltErro());
    EXPECT_EQ(1, ExecutaSqlDB("UPDATE N SET V = V * 2"));
    size_t antes = caixas.caixas.size();
    EXPECT_EQ(0, ExecutaSqlDB("UPDAT N"));
    EXPECT_NE(nullptr, std::strstr(GetMsgUltErro(), "syntax error"));
    EXPECT_EQ(antes + 1, caixas.caixas.size());
    EXPECT_EQ(0, ExecutaSqlDB(nullptr));
    EXPECT_EQ(0, RollbackDB());
    char soma[] = "SELECT sum(V) FROM N";
    EXPECT_EQ(7.25, ExecutaSqlRetNumberDB(soma));  // the doubling was rolled back
    EXPECT_EQ(1, ExecutaSqlDB("DELETE FROM N WHERE V = 1.5"));
    EXPECT_EQ(0, CommitDB());
    EXPECT_EQ(1, DisconectaDB());
    EXPECT_EQ(2, banco.Numero("SELECT count(*) FROM N"));
}

TEST_F(Sessao, StatementsOnAClosedSessionFailClearly) {
    EXPECT_EQ(0, ExecutaSqlDB("SELECT 1"));
    EXPECT_NE('\0', GetMsgUltErro()[0]);
    EXPECT_EQ(0, SetUserDB());
    EXPECT_NE('\0', GetMsgUltErro()[0]);
    char sql[] = "SELECT 1";
    EXPECT_EQ(0.0, ExecutaSqlRetNumberDB(sql));
    EXPECT_NE(0, CommitDB());
    EXPECT_NE(0, RollbackDB());
}

TEST_F(Sessao, SessionUserIsASetting) {
    ASSERT_EQ(1, ConectaDB(banco.conexao().c_str(), 1, 300));
    EXPECT_STREQ("teste", db_usuario_atual());
    EXPECT_EQ(1, SetUserDB());
    EXPECT_STREQ("admin", db_usuario_atual());
    DisconectaDB();
    std::string outra = banco.conexao() + ";USUARIO_SESSAO=folha";
    ASSERT_EQ(1, ConectaDB(outra.c_str(), 1, 300));
    EXPECT_EQ(1, SetUserDB());
    EXPECT_STREQ("folha", db_usuario_atual());
}

TEST(NomesCursores, NestedRunsHaveNamesOfTheirOwn) {
    int qtdNormal = 0, qtdRecalc = 0;
    EXPECT_EQ("table_cursor01", GeraNomeCursor(0, &qtdNormal));
    EXPECT_EQ("table_cursor11", GeraNomeCursor(1, &qtdRecalc));
    EXPECT_EQ("table_cursor02", GeraNomeCursor(0, &qtdNormal));
    EXPECT_EQ(2, qtdNormal);
}

TEST_F(Sessao, CursorsOfARunCountThemselves) {
    ASSERT_TRUE(banco.Conecta());
    int qtd = 0;
    {
        CursorSql externo(0, &qtd, "SELECT V FROM N ORDER BY V");
        EXPECT_EQ(1, qtd);
        double v;
        ASSERT_EQ(1, externo.Proxima({&v}));
        {
            CursorSql interno(1, &qtd, "SELECT V FROM N ORDER BY V");
            EXPECT_EQ(2, qtd);
            int n = 0;
            while (interno.Proxima({&v})) ++n;
            EXPECT_EQ(3, n);
            EXPECT_EQ(100, sqlca.sqlcode);
        }
        EXPECT_EQ(1, qtd);
        EXPECT_EQ(100, sqlca.sqlcode);  // closing keeps the scan's last code
    }
    EXPECT_EQ(0, qtd);
    {
        CursorSql ruim(0, &qtd, "SELECT * FROM NAO_EXISTE");
        EXPECT_FALSE(ruim.aberto());
        double v;
        EXPECT_EQ(0, ruim.Proxima({&v}));
    }
    EXPECT_EQ(0, qtd);
}

}  // namespace
