// The SQL client layer: connection, implicit transactions, result codes, outputs, cursors.
#include "apoio_testes.h"
#include "server/rotinas.h"
#include "sqlclient/conexao_texto.h"
#include "sqlclient/dialeto.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace {

class ClienteSql : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        banco.Executa(
            "CREATE TABLE T (ID INTEGER PRIMARY KEY, NOME TEXT, VALOR REAL, U TEXT UNIQUE);"
            "INSERT INTO T VALUES (1, 'um', 1.5, 'a'), (2, 'dois', NULL, 'b'),"
            " (3, 'ação', 3.0, 'c');");
        ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
    }
    void TearDown() override { db_disconnect(&sqlca); }

    int Executa(const char *sql) { return db_execute(&sqlca, sql, nullptr, 0); }
    int Int(const char *sql, int *v) {
        VarSql s{DT_INT, v, 0};
        return db_select_into(&sqlca, sql, nullptr, 0, &s, 1);
    }
    std::string Mensagem() {
        char buf[512];
        sqlerror_message(&sqlca, buf, sizeof buf);
        return buf;
    }

    BancoTeste banco;
};

TEST_F(ClienteSql, CodesOfStatements) {
    struct Caso {
        const char *sql;
        int codigo;
    } casos[] = {
        {"UPDATE T SET NOME = 'x' WHERE ID = 99", SQLE_NOTFOUND},
        {"DELETE FROM T WHERE ID = 99", SQLE_NOTFOUND},
        {"INSERT INTO T (ID) SELECT ID FROM T WHERE 0", SQLE_NOTFOUND},
        {"UPDATE T SET NOME = 'y' WHERE ID = 1", SQLE_NOERROR},
        {"INSERT INTO T (ID) VALUES (1)", SQLE_PRIMARY_KEY_NOT_UNIQUE},
        {"INSERT INTO T (ID, U) VALUES (10, 'a')", SQLE_INDEX_NOT_UNIQUE},
        {"SELECT * FROM NAO_EXISTE", SQLE_TABLE_NOT_FOUND},
        {"SELECT NAO_EXISTE FROM T", SQLE_COLUMN_NOT_FOUND},
        {"SELEC 1", SQLE_SYNTAX_ERROR},
        {"SELECT FUNCAO_NENHUMA(1)", SQLE_PROCEDURE_NOT_FOUND},
        {"SELECT 1; SELECT 2", SQLE_SYNTAX_ERROR},
        {"SELECT 1;  ", SQLE_NOERROR},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(c.codigo, Executa(c.sql)) << c.sql;
        EXPECT_EQ(c.codigo, sqlca.sqlcode) << c.sql;
        if (c.codigo < 0) {
            EXPECT_FALSE(Mensagem().empty()) << c.sql;
        }
    }
}

TEST_F(ClienteSql, OneRowSelect) {
    int v = -1;
    EXPECT_EQ(SQLE_NOTFOUND, Int("SELECT ID FROM T WHERE ID = 99", &v));
    EXPECT_EQ(-1, v);
    EXPECT_EQ(SQLE_TOO_MANY_RECORDS, Int("SELECT ID FROM T", &v));
    EXPECT_EQ(SQLE_NO_INDICATOR, Int("SELECT VALOR FROM T WHERE ID = 2", &v));
    EXPECT_EQ(SQLE_NOERROR, Int("SELECT IFNULL(VALOR, 7) FROM T WHERE ID = 2", &v));
    EXPECT_EQ(7, v);
    EXPECT_EQ(SQLE_OVERFLOW_ERROR, Int("SELECT 3000000000", &v));
    EXPECT_EQ(SQLE_CONVERSION_ERROR, Int("SELECT 'abc'", &v));
    EXPECT_EQ(SQLE_NOERROR, Int("SELECT ' 42 '", &v));
    EXPECT_EQ(42, v);
}

// Each failure of reading outputs, of the inputs' count and of a closed cursor: its code, its
// number, and the message that names what failed.
TEST_F(ClienteSql, FailuresOfOutputsInputsAndCursorsSayWhatFailed) {
    int v = 0, x = 1;
    VarSql saida{DT_INT, &v, 0};
    VarSql duas[] = {{DT_INT, &v, 0}, {DT_INT, &x, 0}};
    struct Caso {
        const char *nome;
        std::function<int()> chamada;
        int codigo;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"a NULL", [&] { return Int("SELECT VALOR AS V FROM T WHERE ID = 2", &v); },
         SQLE_NO_INDICATOR, "Resultado NULL sem variável indicadora (coluna 1: V)."},
        {"past an int", [&] { return Int("SELECT -3000000000", &v); }, SQLE_OVERFLOW_ERROR,
         "Valor fora do intervalo de um inteiro (coluna 1)."},
        {"a real past an int", [&] { return Int("SELECT 2147483648.5", &v); }, SQLE_OVERFLOW_ERROR,
         "Valor fora do intervalo de um inteiro (coluna 1)."},
        {"a text that is no number", [&] { return Int("SELECT '4x'", &v); }, SQLE_CONVERSION_ERROR,
         "Não foi possível converter o texto da coluna 1 em número."},
        {"fewer columns than outputs",
         [&] { return db_select_into(&sqlca, "SELECT 1", nullptr, 0, duas, 2); },
         SQLE_HOSTVARS_MISMATCH, "O comando devolve menos colunas que as variáveis de saída."},
        {"more inputs than the statement's",
         [&] { return db_select_into(&sqlca, "SELECT :b_x", duas, 2, &saida, 1); },
         SQLE_HOSTVARS_MISMATCH,
         "O número de variáveis de entrada (2) difere do número pedido pelo comando (1)."},
        {"a fetch of a cursor not open", [&] { return db_fetch(&sqlca, "nenhum", &saida, 1); },
         SQLE_CURSOR_NOT_OPEN, "O cursor não está aberto: nenhum"},
        {"a close of a cursor not open", [&] { return db_close(&sqlca, "nenhum"); },
         SQLE_CURSOR_NOT_OPEN, "O cursor não está aberto: nenhum"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.codigo, c.chamada());
        EXPECT_EQ(c.codigo, sqlca.sqlcode);
        EXPECT_EQ(c.codigo, db_numero_ultimo_erro());
        EXPECT_EQ(c.mensagem, Mensagem());
    }
}

TEST_F(ClienteSql, TextOutputsAreCutOnCharacterBoundaries) {
    char buf[4];
    char c = 0;
    std::string inteiro;
    VarSql s[] = {{DT_STRING, buf, sizeof buf}, {DT_FIXCHAR, &c, 1}, {DT_TEXTO, &inteiro, 0}};
    // 'ação' is a, ç (2 bytes), ã (2 bytes), o: 3 bytes fit "aç"
    EXPECT_EQ(SQLE_TRUNCATED, db_select_into(&sqlca, "SELECT NOME, NOME, NOME FROM T WHERE ID = 3",
                                             nullptr, 0, s, 3));
    EXPECT_STREQ("aç", buf);
    EXPECT_EQ('a', c);
    EXPECT_EQ("ação", inteiro);
    EXPECT_EQ(SQLE_NOERROR, db_select_into(&sqlca, "SELECT 'ab', '', 'x'", nullptr, 0, s, 3));
    EXPECT_STREQ("ab", buf);
    EXPECT_EQ(' ', c);
}

TEST_F(ClienteSql, HostVariablesFollowTheirFirstOccurrence) {
    int a = 2, b = 0, r = 0;
    VarSql e[] = {{DT_INT, &a, 0}, {DT_INT, &b, 0}};
    VarSql s{DT_INT, &r, 0};
    b = 10;
    EXPECT_EQ(0, db_select_into(&sqlca, "SELECT :b_x * 100 + :b_y + :b_x", e, 2, &s, 1));
    EXPECT_EQ(212, r);
    EXPECT_EQ(SQLE_HOSTVARS_MISMATCH, db_select_into(&sqlca, "SELECT :b_x", e, 2, &s, 1));
    VarSql nulo{DT_STRING, nullptr, 0};
    EXPECT_EQ(0, db_select_into(&sqlca, "SELECT :b_n IS NULL", &nulo, 1, &s, 1));
    EXPECT_EQ(1, r);
}

// A statement keeps its bindings from one use to the next; each use reads the values it is
// given now, whatever the earlier uses gave and wherever their texts lay.
TEST_F(ClienteSql, EachUseReadsTheInputsItIsGiven) {
    const char *sql = "SELECT typeof(:b_v) || ':' || quote(:b_v)";
    std::string r;
    VarSql s{DT_TEXTO, &r, 0};
    auto Le = [&](VarSql e) {
        r = "?";
        EXPECT_EQ(0, db_select_into(&sqlca, sql, &e, 1, &s, 1));
        return r;
    };
    int i = 1;
    double d = 0.0;
    char buf[48] = "ab";
    char outro[48] = "ab";
    char c = 'S';
    std::string texto = "xy";
    EXPECT_EQ("integer:1", Le({DT_INT, &i, 0}));
    EXPECT_EQ("integer:1", Le({DT_INT, &i, 0}));
    i = 2;
    EXPECT_EQ("integer:2", Le({DT_INT, &i, 0}));
    EXPECT_EQ("real:0.0", Le({DT_DOUBLE, &d, 0}));
    d = 2.5;
    EXPECT_EQ("real:2.5", Le({DT_DOUBLE, &d, 0}));
    EXPECT_EQ("null:NULL", Le({DT_INT, nullptr, 0}));
    EXPECT_EQ("text:'ab'", Le({DT_STRING, buf, 0}));
    std::strcpy(buf, "cd");  // the same place, another text
    EXPECT_EQ("text:'cd'", Le({DT_STRING, buf, 0}));
    std::strcpy(outro, "cd");  // the same text elsewhere, the first place reused
    std::strcpy(buf, "zz");
    EXPECT_EQ("text:'cd'", Le({DT_STRING, outro, 0}));
    // longer than what is remembered of a text: told apart by its last byte
    std::strcpy(buf, "0123456789012345678901234567890123456789a");
    EXPECT_EQ(std::string("text:'") + buf + "'", Le({DT_STRING, buf, 0}));
    buf[40] = 'b';
    EXPECT_EQ(std::string("text:'") + buf + "'", Le({DT_STRING, buf, 0}));
    EXPECT_EQ("text:'S'", Le({DT_FIXCHAR, &c, 1}));
    EXPECT_EQ("text:'xy'", Le({DT_TEXTO, &texto, 0}));
    texto = "x";
    EXPECT_EQ("text:'x'", Le({DT_TEXTO, &texto, 0}));
    EXPECT_EQ("integer:2", Le({DT_INT, &i, 0}));

    // A cursor on the same text copies what a one-row select left bound in place, so the
    // caller's buffer may change before the fetch.
    std::strcpy(buf, "pq");
    EXPECT_EQ("text:'pq'", Le({DT_STRING, buf, 0}));
    VarSql e{DT_STRING, buf, 0};
    ASSERT_EQ(0, db_declare(&sqlca, "c1", sql));
    ASSERT_EQ(0, db_open(&sqlca, "c1", &e, 1));
    std::strcpy(buf, "##");
    ASSERT_EQ(0, db_fetch(&sqlca, "c1", &s, 1));
    EXPECT_EQ("text:'pq'", r);
    EXPECT_EQ(0, db_close(&sqlca, "c1"));
    EXPECT_EQ(0, db_drop(&sqlca, "c1"));
    std::strcpy(buf, "pq");
    EXPECT_EQ("text:'pq'", Le({DT_STRING, buf, 0}));
}

TEST_F(ClienteSql, NothingCommitsUnlessCommitIsCalled) {
    EXPECT_EQ(0, Executa("INSERT INTO T (ID) VALUES (20)"));
    EXPECT_EQ(0, db_rollback(&sqlca));
    EXPECT_EQ(0, Executa("INSERT INTO T (ID) VALUES (21)"));
    EXPECT_EQ(0, db_commit(&sqlca));
    EXPECT_EQ(0, Executa("INSERT INTO T (ID) VALUES (22)"));
    EXPECT_EQ(0, db_disconnect(&sqlca));  // open work is rolled back
    EXPECT_EQ(0, banco.Numero("SELECT count(*) FROM T WHERE ID = 20"));
    EXPECT_EQ(1, banco.Numero("SELECT count(*) FROM T WHERE ID = 21"));
    EXPECT_EQ(0, banco.Numero("SELECT count(*) FROM T WHERE ID = 22"));
    EXPECT_EQ(SQLE_NOT_CONNECTED, Executa("SELECT 1"));
    ASSERT_EQ(0, db_string_connect(&sqlca, banco.conexao().c_str()));
}

TEST_F(ClienteSql, OwnerPrefixAndProcedureCalls) {
    int v = 0;
    EXPECT_EQ(0, Int("SELECT count(*) FROM vizivari.T WHERE NOME <> 'vizivari.x'", &v));
    EXPECT_EQ(3, v);
    EXPECT_EQ(0, Int("SELECT VIZIVARI.DBF_ROUND(2.5, 0)", &v));
    EXPECT_EQ(3, v);
    EXPECT_EQ(0, Executa("CALL VIZIVARI.DBP_CONN_GERA(1, 2026, 300)"));
    EXPECT_EQ("SELECT x FROM T WHERE a = 'vizivari.T' -- vizivari.T\n",
              ReescreveDialeto("CALL x FROM vizivari . T WHERE a = 'vizivari.T' -- vizivari.T\n"));
    EXPECT_EQ("SELECT myvizivari.T, \"vizivari\".T",
              ReescreveDialeto("SELECT myvizivari.T, \"vizivari\".T"));
}

TEST_F(ClienteSql, CursorsFetchUntilTheEnd) {
    int id = 0, n = 0;
    VarSql s{DT_INT, &id, 0};
    ASSERT_EQ(0, db_declare(&sqlca, "c1", "SELECT ID FROM T ORDER BY ID"));
    ASSERT_EQ(0, db_open(&sqlca, "c1", nullptr, 0));
    // the same text in a second cursor while the first is open
    ASSERT_EQ(0, db_declare(&sqlca, "c2", "SELECT ID FROM T ORDER BY ID"));
    ASSERT_EQ(0, db_open(&sqlca, "c2", nullptr, 0));
    int soma = 0;
    while (db_fetch(&sqlca, "c1", &s, 1) == 0) {
        ++n;
        int id2 = 0;
        VarSql s2{DT_INT, &id2, 0};
        ASSERT_EQ(0, db_fetch(&sqlca, "c2", &s2, 1));
        soma += id2;
    }
    EXPECT_EQ(SQLE_NOTFOUND, sqlca.sqlcode);
    EXPECT_EQ(3, n);
    EXPECT_EQ(6, soma);
    EXPECT_EQ(SQLE_CURSOR_ALREADY_OPEN, db_open(&sqlca, "c1", nullptr, 0));
    EXPECT_EQ(0, db_close(&sqlca, "c1"));
    EXPECT_EQ(SQLE_CURSOR_NOT_OPEN, db_fetch(&sqlca, "c1", &s, 1));
    EXPECT_EQ(0, db_drop(&sqlca, "c1"));
    EXPECT_EQ(SQLE_CURSOR_NOT_DECLARED, db_open(&sqlca, "c1", nullptr, 0));
    EXPECT_EQ(0, db_drop(&sqlca, "c2"));
}

// Cursors are found by name whatever was declared or dropped around them; a name declared
// again takes the new statement.
TEST_F(ClienteSql, CursorsAreFoundByNameAfterOthersAreDropped) {
    ASSERT_EQ(0, db_declare(&sqlca, "a", "SELECT 1"));
    ASSERT_EQ(0, db_declare(&sqlca, "b", "SELECT 2"));
    ASSERT_EQ(0, db_declare(&sqlca, "c", "SELECT 3"));
    EXPECT_EQ(0, db_drop(&sqlca, "a"));
    ASSERT_EQ(0, db_declare(&sqlca, "b", "SELECT 20"));
    int v = 0;
    VarSql s{DT_INT, &v, 0};
    for (auto [nome, valor] : {std::pair<const char *, int>{"c", 3}, {"b", 20}}) {
        ASSERT_EQ(0, db_open(&sqlca, nome, nullptr, 0)) << nome;
        ASSERT_EQ(0, db_fetch(&sqlca, nome, &s, 1)) << nome;
        EXPECT_EQ(valor, v) << nome;
    }
    EXPECT_EQ(SQLE_CURSOR_NOT_DECLARED, db_open(&sqlca, "a", nullptr, 0));
    EXPECT_EQ(SQLE_CURSOR_ALREADY_OPEN, db_declare(&sqlca, "c", "SELECT 4"));
    for (const char *nome : {"b", "c"}) {
        EXPECT_EQ(0, db_close(&sqlca, nome));
        EXPECT_EQ(0, db_drop(&sqlca, nome));
    }
}

TEST_F(ClienteSql, ManyDistinctStatementsOutgrowTheCache) {
    for (int i = 0; i < 700; ++i) {
        int v = 0;
        std::string sql = "SELECT " + std::to_string(i) + " + ID FROM T WHERE ID = 1";
        ASSERT_EQ(0, Int(sql.c_str(), &v));
        ASSERT_EQ(i + 1, v);
    }
}

TEST_F(ClienteSql, RoutineErrorsCarryNumber19000) {
    sqlite3_create_function(
        db_conexao_nativa(), "LEVANTA", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context *ctx, int, sqlite3_value **) {
            LevantaErroRotina(ctx, "OBJ", 12, {"p"});
        },
        nullptr, nullptr);
    EXPECT_EQ(SQLE_RAISERROR, Executa("SELECT LEVANTA()"));
    EXPECT_EQ(kNumeroRaiserror, db_numero_ultimo_erro());
    EXPECT_EQ("RAISERROR executed: \tOBJ\t12\tp\t", Mensagem());
    int v;
    EXPECT_EQ(0, Int("SELECT 1", &v));
    EXPECT_EQ(0, db_numero_ultimo_erro());
}

TEST_F(ClienteSql, TheConnectionIsSetForWalForeignKeysAndTemporaryDataInMemory) {
    struct Caso {
        const char *pragma, *valor;
    } casos[] = {
        {"PRAGMA journal_mode", "wal"},
        {"PRAGMA synchronous", "1"},  // NORMAL
        {"PRAGMA foreign_keys", "1"},
        {"PRAGMA temp_store", "2"},  // MEMORY: a savepoint's journal never goes to disk
    };
    for (const Caso &c : casos) {
        char valor[16] = {};
        VarSql s{DT_STRING, valor, sizeof valor};
        EXPECT_EQ(0, db_select_into(&sqlca, c.pragma, nullptr, 0, &s, 1)) << c.pragma;
        EXPECT_STREQ(c.valor, valor) << c.pragma;
    }
}

TEST_F(ClienteSql, LockedDatabaseFailsWithLockCode) {
    EXPECT_EQ(0, Executa("CALL PG_SETOPTION('Blocking', 'Off')"));
    sqlite3 *outro = nullptr;
    sqlite3_open_v2(banco.arquivo().c_str(), &outro, SQLITE_OPEN_READWRITE, nullptr);
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(outro, "BEGIN IMMEDIATE; INSERT INTO T (ID) VALUES (50)",
                                      nullptr, nullptr, nullptr));
    EXPECT_EQ(SQLE_LOCKED, Executa("INSERT INTO T (ID) VALUES (51)"));
    sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(outro);
    EXPECT_EQ(0, db_rollback(&sqlca));
    EXPECT_EQ(0, Executa("INSERT INTO T (ID) VALUES (51)"));
}

// A write asked for inside a transaction that has read is refused at once, whatever the busy
// timeout: SQLite waits only for a lock taken when the transaction begins.
TEST_F(ClienteSql, AWriteInsideAReadTransactionDoesNotWaitForAnotherWriter) {
    int n = 0;
    ASSERT_EQ(0, Int("SELECT COUNT(*) FROM T", &n));
    EscritorConcorrente outro(banco.arquivo());
    ASSERT_TRUE(outro.Trava("INSERT INTO T (ID) VALUES (50)"));
    outro.ConfirmaEmSeguida();
    EXPECT_EQ(SQLE_LOCKED, Executa("INSERT INTO T (ID) VALUES (51)"));
    outro.Espera();
    EXPECT_EQ(0, db_rollback(&sqlca));
}

TEST_F(ClienteSql, AWritersTransactionWaitsForAnotherWriterAndHoldsTheLock) {
    int n = 0;
    ASSERT_EQ(0, Int("SELECT COUNT(*) FROM T", &n));  // a transaction that has read
    EscritorConcorrente outro(banco.arquivo());
    ASSERT_TRUE(outro.Trava("INSERT INTO T (ID) VALUES (50)"));
    outro.ConfirmaEmSeguida();
    ASSERT_EQ(0, db_transacoes_escrita(&sqlca, 1));  // waits for the other's commit
    EXPECT_EQ(0, Executa("INSERT INTO T (ID) VALUES (51)"));
    ASSERT_EQ(0, Int("SELECT COUNT(*) FROM T", &n));
    EXPECT_EQ(5, n);  // the transaction began again after the other's commit
    outro.Espera();
    EXPECT_FALSE(outro.PodeEscrever());
    EXPECT_EQ(0, db_transacoes_escrita(&sqlca, 0));  // it changed a row: kept, with its lock
    EXPECT_FALSE(outro.PodeEscrever());
    EXPECT_EQ(0, db_commit(&sqlca));
    EXPECT_TRUE(outro.PodeEscrever());
    EXPECT_EQ(2.0, banco.Numero("SELECT COUNT(*) FROM T WHERE ID IN (50, 51)"));

    // A writer's transaction that changed nothing gives its lock back when the mode ends.
    ASSERT_EQ(0, db_transacoes_escrita(&sqlca, 1));
    ASSERT_EQ(0, Int("SELECT COUNT(*) FROM T", &n));
    EXPECT_FALSE(outro.PodeEscrever());
    EXPECT_EQ(0, db_transacoes_escrita(&sqlca, 0));
    EXPECT_TRUE(outro.PodeEscrever());
    ASSERT_EQ(0, Int("SELECT COUNT(*) FROM T", &n));  // a reader's transaction again
    EXPECT_TRUE(outro.PodeEscrever());
}

TEST(ConexaoSql, BadConnectionsFailClearlyAndCreateNothing) {
    ReiniciaEstadoProcesso();
    BancoTeste banco;
    std::string naoBanco = banco.arquivo() + ".txt";
    FILE *f = fopen(naoBanco.c_str(), "w");
    fputs("isto não é um banco de dados, apenas texto comum para o teste.....", f);
    fclose(f);
    // A file whose name holds the rest of a string whose pairs lack their ';'.
    std::string colado = naoBanco + " PWD=segredo";
    f = fopen(colado.c_str(), "w");
    fputs("isto também não é um banco de dados, apenas texto comum para o teste.", f);
    fclose(f);
    struct Caso {
        const char *conexao;
        const char *trecho;
        const std::string *arquivoNomeado;  // the plain path the message names, or NULL
    };
    std::string faltando = "DBF=" + banco.arquivo() + ".nao;PWD=segredo";
    std::string texto = "DBF=" + naoBanco + ";PWD=segredo";
    std::string semPontoEVirgula = "DBF=" + banco.arquivo() + ".nao PWD=segredo";
    std::string comVirgula = "DBF=" + banco.arquivo() + ".nao,UID=dba,PWD=segredo";
    std::string coladoTexto = "DBF=" + colado;
    std::string arquivoFaltando = banco.arquivo() + ".nao";
    // Between quotes a file name is a path as written, '=' and ';' included.
    std::string aspasFaltando = banco.arquivo() + ";DBF=x.nao";
    std::string entreAspas = "DBF=\"" + aspasFaltando + "\";PWD=segredo";
    Caso casos[] = {{entreAspas.c_str(), "não encontrado", &aspasFaltando},
                    {nullptr, "DBF=", nullptr},
                    {"", "DBF=", nullptr},
                    {"UID=a;PWD=segredo", "DBF=", nullptr},
                    {faltando.c_str(), "não encontrado", &arquivoFaltando},
                    {texto.c_str(), "não é um banco de dados", &naoBanco},
                    {semPontoEVirgula.c_str(), "não encontrado", nullptr},
                    {comVirgula.c_str(), "não encontrado", nullptr},
                    {coladoTexto.c_str(), "não é um banco de dados", nullptr}};
    for (const Caso &c : casos) {
        EXPECT_EQ(SQLE_CANNOT_OPEN_DB, db_string_connect(&sqlca, c.conexao));
        char buf[512];
        sqlerror_message(&sqlca, buf, sizeof buf);
        EXPECT_NE(nullptr, strstr(buf, c.trecho)) << buf;
        EXPECT_EQ(nullptr, strstr(buf, "segredo")) << buf;
        EXPECT_EQ(nullptr, strstr(buf, "PWD")) << buf;
        EXPECT_EQ(nullptr, strstr(buf, "UID")) << buf;
        if (c.arquivoNomeado)
            EXPECT_NE(nullptr, strstr(buf, c.arquivoNomeado->c_str())) << buf;
        else
            EXPECT_EQ(nullptr, strstr(buf, banco.arquivo().c_str())) << buf;
        EXPECT_FALSE(db_conectado());
    }
    remove(colado.c_str());
    struct stat info;
    EXPECT_NE(0, stat((banco.arquivo() + ".nao").c_str(), &info));
    remove(naoBanco.c_str());
}

TEST(ConexaoSql, AQuotedValueIsTakenAsWrittenSemicolonsAndAll) {
    struct Caso {
        const char *conexao;
        const char *arquivo, *usuario;
    };
    const Caso casos[] = {
        {"UID=u;DBF=a.db", "a.db", "u"},
        {" dbf =  b.db  ; uid = v ", "b.db", "v"},
        {"DBF=\"a.db;DBF=outro.db\";UID=w", "a.db;DBF=outro.db", "w"},
        {"DBF='it''s.db'", "it's.db", ""},
        {"DBF=\"  com brancos.db \"", "  com brancos.db ", ""},
        {"DBF=\"a\"\"b.db\";UID='x;y'", "a\"b.db", "x;y"},
        {"LIXO;DBF=c.db;;", "c.db", ""},
    };
    for (const Caso &c : casos) {
        ParametrosConexao p;
        std::string erro;
        ASSERT_EQ(1, LeTextoConexao(c.conexao, &p, &erro)) << c.conexao << ": " << erro;
        EXPECT_EQ(c.arquivo, p.arquivo) << c.conexao;
        EXPECT_EQ(c.usuario, p.usuario) << c.conexao;
    }
    ParametrosConexao p;
    std::string erro;
    EXPECT_EQ(0, LeTextoConexao("DBF=\"a.db;PWD=segredo", &p, &erro));
    EXPECT_NE(std::string::npos, erro.find("aspas")) << erro;
    EXPECT_EQ(std::string::npos, erro.find("segredo")) << erro;
}

}  // namespace
