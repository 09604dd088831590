// The statement helpers' record of failed statements: what counts as a failure of a run's
// work and what does not.
#include "apoio_testes.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class FalhasSql : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa("CREATE TABLE T (ID INTEGER PRIMARY KEY); INSERT INTO T VALUES (1)");
        ASSERT_TRUE(banco.Conecta());
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
    CapturaCaixas caixas;
};

TEST_F(FalhasSql, OnlyAReportedNegativeCodeFailsTheWork) {
    struct Caso {
        const char *descricao;
        int (*executa)();
        bool falha;
        bool relatada;  // the last-error text names the missing table
    } casos[] = {
        {"no row",
         [] {
             int v = 0;
             return SqlSeleciona("SELECT ID FROM T WHERE ID = 9", {}, {&v});
         },
         false, false},
        {"an UPDATE that touches no row", [] { return SqlExecuta("UPDATE T SET ID = 2 WHERE 0"); },
         false, false},
        {"a failure of a fallback",
         [] { return SqlExecuta("DELETE FROM NAO_EXISTE", {}, kSilencioso); }, false, false},
        {"a failure the caller goes on after",
         [] { return SqlExecuta("DELETE FROM NAO_EXISTE", {}, kRelataSemFalhar); }, false, true},
        {"a missing table",
         [] {
             int v = 0;
             return SqlSeleciona("SELECT X FROM NAO_EXISTE", {}, {&v});
         },
         true, true},
        {"a cursor over a missing table",
         [] {
             int q = 0, v = 0;
             CursorSql c(0, &q, "SELECT X FROM NAO_EXISTE");
             return c.Proxima({&v});
         },
         true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        gMsgUltErro[0] = '\0';
        const MarcaFalhaSql marca;
        EXPECT_EQ(0, c.executa());
        EXPECT_EQ(c.falha, marca.Falhou());
        std::string msg = gMsgUltErro;
        EXPECT_EQ(c.relatada, msg.find("NAO_EXISTE") != std::string::npos) << msg;
        if (c.falha) {
            EXPECT_EQ(msg, MarcaFalhaSql::UltimaCausa());
        }
    }
}

TEST_F(FalhasSql, AnOuterMarkSeesTheFailuresOfANestedOne) {
    const MarcaFalhaSql fora;
    {
        const MarcaFalhaSql dentro;
        SqlExecuta("DELETE FROM NAO_EXISTE");
        EXPECT_TRUE(dentro.Falhou());
    }
    const MarcaFalhaSql depois;
    EXPECT_TRUE(fora.Falhou());
    EXPECT_FALSE(depois.Falhou());
}

}  // namespace
