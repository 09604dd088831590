// Payslips of the demo against what a run stored.
#include "apoio_holerites.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

// Checks a calculated payslip against one worked out by hand. ConfereHolerite builds one key for
// the payslip, reads its movements and bases through Linhas and has Compara match them by
// position, then checks the two totals of the header. Linhas opens the database file read-only on
// its own connection and returns no rows if the query cannot be prepared, which Compara reports as
// a size mismatch when lines are expected.
std::vector<Linha> Linhas(BancoTeste &banco, const std::string &sql) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(banco.arquivo().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    std::vector<Linha> l;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            l.push_back({sqlite3_column_int(st, 0), sqlite3_column_double(st, 1),
                         sqlite3_column_double(st, 2)});
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return l;
}

void Compara(const std::vector<Linha> &esperadas, const std::vector<Linha> &lidas,
             const std::string &onde) {
    // Stops here on a different count, because the loop indexes both vectors by the same i.
    ASSERT_EQ(esperadas.size(), lidas.size()) << onde;
    for (size_t i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(esperadas[i].evento, lidas[i].evento) << onde;
        EXPECT_NEAR(esperadas[i].referencia, lidas[i].referencia, 0.001)
            << onde << " " << lidas[i].evento;
        EXPECT_NEAR(esperadas[i].valor, lidas[i].valor, 0.001) << onde << " " << lidas[i].evento;
    }
}

void ConfereHolerite(BancoTeste &banco, int tipo, const char *competencia, const Holerite &h) {
    const std::string chave =
        " WHERE I_ENTIDADES = 1 AND I_TIPOS_PROC = " + std::to_string(tipo) +
        " AND I_COMPETENCIAS = '" + competencia +
        "' AND I_PROCESSAMENTOS = 1 AND I_FUNCIONARIOS = " + std::to_string(h.funcionario);
    Compara(h.linhas,
            Linhas(banco, "SELECT I_EVENTOS, VLR_INF, VLR_CALC FROM MOVIMENTOS" + chave +
                              " ORDER BY I_EVENTOS"),
            h.quem);
    // The constant 0 fills the reference column, so expected bases carry 0 there, and SUM joins
    // several rows of one base into one line.
    Compara(h.bases,
            Linhas(banco, "SELECT I_TIPOS_BASES, 0, SUM(VLR_BASE) FROM BASES_CALC" + chave +
                              " GROUP BY I_TIPOS_BASES ORDER BY I_TIPOS_BASES"),
            h.quem);
    EXPECT_NEAR(h.proventos, banco.Numero("SELECT VLR_PROVENTOS FROM DADOS_CALC" + chave), 0.001)
        << h.quem;
    EXPECT_NEAR(h.descontos, banco.Numero("SELECT VLR_DESCONTOS FROM DADOS_CALC" + chave), 0.001)
        << h.quem;
}
