// Formulas stored as the desktop host stores them: the row of the item's table and the stored
// calculation order it makes stale.
#include "apoio_testes.h"
#include "formulas_host.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class FormulasHost : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Executa(
            "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, CONTR_CARG_NIV,"
            " DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, DESCFAL_FERRESC, DESCFAL_13RESC, "
            "PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, LANCAR_FOLGA, RESCISAO_VINC_TEMP,"
            " ORDEM_CALC, ORDEM_CALC_OCORR) VALUES ('M', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', "
            "'2', '1', 'N', 'N', 'N', '1 2', '3 4')");
        ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db));
    }
    void TearDown() override { sqlite3_close_v2(db); }
    std::string Ordens() {
        return banco.Texto(
            "SELECT IFNULL(ORDEM_CALC, '-') || '|' || IFNULL(ORDEM_CALC_OCORR, '-') FROM "
            "PARAMETROS_FOLHA");
    }
    BancoTeste banco;
    sqlite3 *db = nullptr;
};

TEST_F(FormulasHost, StoringAFormulaClearsTheStoredOrderOfItsKind) {
    struct Caso {
        ItemFormula item;
        const char *fonte;
        const char *ordens;
    } casos[] = {
        {ITEM_EVENTO, "VLRCALC = 1;", "-|3 4"},
        {ITEM_OCORRENCIA, "VLROCOR = 1;", "1 2|-"},
        {ITEM_FORMA_ALT, "VALORCALC = 1;", "1 2|3 4"},  // a method has no order
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(TabelaDoItem(c.item));
        banco.Executa("UPDATE PARAMETROS_FOLHA SET ORDEM_CALC = '1 2', ORDEM_CALC_OCORR = '3 4'");
        FormaCompilada f = CompilaFormula(c.fonte, TipoFormulaDoItem(c.item));
        ASSERT_TRUE(f.ok()) << f.resultado;
        std::string erro;
        ASSERT_TRUE(GravaFormula(db, c.item, 7, f, &erro)) << erro;
        EXPECT_EQ(c.ordens, Ordens());
        EXPECT_EQ(1.0, banco.Numero(std::string("SELECT COUNT(*) FROM ") + TabelaDoItem(c.item) +
                                    " WHERE " + ChaveDoItem(c.item) + " = 7"));
    }
}

TEST_F(FormulasHost, AFormulaThatCannotBeStoredLeavesTheOrderAsItWas) {
    banco.Executa(
        "CREATE TRIGGER RECUSA BEFORE INSERT ON FORMULAS_CALC "
        "BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    FormaCompilada f = CompilaFormula("VLRCALC = 1;", TipoFormulaDoItem(ITEM_EVENTO));
    std::string erro;
    EXPECT_FALSE(GravaFormula(db, ITEM_EVENTO, 7, f, &erro));
    EXPECT_NE(std::string::npos, erro.find("recusada")) << erro;
    EXPECT_EQ("1 2|3 4", Ordens());
    EXPECT_TRUE(sqlite3_get_autocommit(db));  // no transaction left open
}

}  // namespace
