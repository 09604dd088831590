// The generator of payroll databases: what it writes, its determinism and its refusals.
#include "apoio_testes.h"
#include "gerador.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class Gerador : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db)); }
    void TearDown() override { sqlite3_close_v2(db); }
    OpcoesGerador Opcoes(int n) {
        OpcoesGerador op;
        op.funcionarios = n;
        op.competencia = 20240301;
        op.semente = 7;
        return op;
    }
    BancoTeste banco;
    sqlite3 *db = nullptr;
};

// A digest of everything written for the employees, to compare two generations.
const char *const kResumo =
    "SELECT (SELECT group_concat(I_FUNCIONARIOS || I_PESSOAS || DT_ADMISSAO || TIPO_FUNC, ',')"
    " FROM FUNCIONARIOS) || (SELECT group_concat(DT_ALTERACOES || SALARIO, ',') FROM "
    "HIST_SALARIAIS)"
    " || (SELECT group_concat(NOME, ',') FROM PESSOAS)";

TEST_F(Gerador, WritesAnEntityWithItsMonthAndHistories) {
    ResumoGerador r;
    std::string erro;
    ASSERT_EQ(1, GeraFuncionarios(db, Opcoes(2000), &r, &erro)) << erro;
    EXPECT_EQ(2000, r.funcionarios);
    EXPECT_EQ(2000, banco.Numero("SELECT COUNT(*) FROM FUNCIONARIOS WHERE I_ENTIDADES = 1"));
    EXPECT_EQ(r.pessoas, banco.Numero("SELECT COUNT(*) FROM PESSOAS"));
    EXPECT_LT(r.pessoas, r.funcionarios);  // some people hold two contracts
    EXPECT_EQ(r.segundosContratos,
              banco.Numero("SELECT COUNT(DISTINCT I_FUNCIONARIOS) FROM HIST_FUNCIONARIOS"
                           " WHERE FUNC_PRINC IS NOT NULL"));
    for (int n : {r.admitidosNoMes, r.rescindidos, r.rescindidosNoMes, r.afastados, r.temporarios,
                  r.estagiarios, r.beneficiarios, r.segundosContratos})
        EXPECT_GT(n, 0);
    EXPECT_GT(r.historicos, 3 * r.funcionarios);
    // every contract has its three histories from the admission on, and histories over years
    EXPECT_EQ(
        0, banco.Numero(
               "SELECT COUNT(*) FROM FUNCIONARIOS f WHERE NOT EXISTS (SELECT 1 FROM HIST_SALARIAIS"
               " h WHERE h.I_ENTIDADES = f.I_ENTIDADES AND h.I_FUNCIONARIOS = f.I_FUNCIONARIOS"
               " AND h.DT_ALTERACOES = f.DT_ADMISSAO || ' 00:00:00.000') OR NOT EXISTS (SELECT 1"
               " FROM HIST_CARGOS h WHERE h.I_ENTIDADES = f.I_ENTIDADES AND h.I_FUNCIONARIOS ="
               " f.I_FUNCIONARIOS AND h.DT_ALTERACOES = f.DT_ADMISSAO || ' 00:00:00.000') OR NOT"
               " EXISTS (SELECT 1 FROM HIST_FUNCIONARIOS h WHERE h.I_ENTIDADES = f.I_ENTIDADES"
               " AND h.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND h.DT_ALTERACOES = f.DT_ADMISSAO ||"
               " ' 00:00:00.000')"));
    EXPECT_GT(banco.Numero("SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM HIST_SALARIAIS"
                           " GROUP BY I_FUNCIONARIOS)"),
              4);
    EXPECT_EQ(0,
              banco.Numero("SELECT COUNT(*) FROM FUNCIONARIOS WHERE DT_ADMISSAO > '2024-03-31'"));
    // the pensions are instituted by employees who died
    EXPECT_EQ(r.beneficiarios,
              banco.Numero("SELECT COUNT(*) FROM BENEFICIARIOS b JOIN FUNCIONARIOS i ON"
                           " i.I_ENTIDADES = b.I_ENTIDADES AND i.I_FUNCIONARIOS = b.I_INSTITUIDOR"
                           " JOIN PESSOAS_FIS_OBITO o ON o.I_PESSOAS = i.I_PESSOAS"
                           " JOIN RESCISOES r ON r.I_ENTIDADES = i.I_ENTIDADES AND"
                           " r.I_FUNCIONARIOS = i.I_FUNCIONARIOS AND r.I_MOTIVOS_RESC = 4"));
}

TEST_F(Gerador, SameSeedSameDatabaseAnotherSeedAnother) {
    BancoTeste outro, terceiro;
    sqlite3 *db2 = nullptr, *db3 = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(outro.arquivo().c_str(), &db2));
    ASSERT_EQ(SQLITE_OK, sqlite3_open(terceiro.arquivo().c_str(), &db3));
    OpcoesGerador op = Opcoes(300);
    std::string erro;
    EXPECT_EQ(1, GeraFuncionarios(db, op, nullptr, &erro)) << erro;
    EXPECT_EQ(1, GeraFuncionarios(db2, op, nullptr, &erro)) << erro;
    op.semente = 8;
    EXPECT_EQ(1, GeraFuncionarios(db3, op, nullptr, &erro)) << erro;
    sqlite3_close_v2(db2);
    sqlite3_close_v2(db3);
    EXPECT_EQ(banco.Texto(kResumo), outro.Texto(kResumo));
    EXPECT_NE(banco.Texto(kResumo), terceiro.Texto(kResumo));
}

TEST_F(Gerador, AnEntityWithEmployeesIsRefusedAndASecondEntityAdded) {
    std::string erro;
    ASSERT_EQ(1, GeraFuncionarios(db, Opcoes(50), nullptr, &erro)) << erro;
    double pessoas = banco.Numero("SELECT COUNT(*) FROM PESSOAS");
    ResumoGerador r;
    EXPECT_EQ(0, GeraFuncionarios(db, Opcoes(50), &r, &erro));
    EXPECT_NE(std::string::npos, erro.find("já tem funcionários")) << erro;
    EXPECT_EQ(0, r.funcionarios);
    EXPECT_EQ(pessoas, banco.Numero("SELECT COUNT(*) FROM PESSOAS"));
    OpcoesGerador op = Opcoes(50);
    op.entidade = 2;
    ASSERT_EQ(1, GeraFuncionarios(db, op, &r, &erro)) << erro;
    EXPECT_EQ(pessoas + r.pessoas, banco.Numero("SELECT COUNT(*) FROM PESSOAS"));
    EXPECT_EQ(50, banco.Numero("SELECT COUNT(*) FROM FUNCIONARIOS WHERE I_ENTIDADES = 2"));
}

TEST_F(Gerador, ADemonstrationFileIsCreatedOnlyOnce) {
    std::string arquivo = banco.arquivo() + ".demo";
    OpcoesGerador op = Opcoes(20);
    std::string erro;
    ASSERT_EQ(1, GeraBancoDemonstracao(arquivo.c_str(), op, nullptr, &erro)) << erro;
    EXPECT_EQ(0, GeraBancoDemonstracao(arquivo.c_str(), op, nullptr, &erro));
    EXPECT_NE(std::string::npos, erro.find("já existe")) << erro;
    for (const char *suf : {"", "-wal", "-shm"}) std::remove((arquivo + suf).c_str());
}

}  // namespace
