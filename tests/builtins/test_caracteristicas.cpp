// ALFA built-ins of the characteristics: the value of a characteristic of each kind of record
// as text by its data type, the defaults of each keyword's record, the guards of the employee
// and beneficiary keywords and the history row in force.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const std::string kTextoLongo(120, 'x');

// Employee 10 (person 10, position 1 of type 1, organogram 1/'0101'), with a second employment
// history row from 15 March 2024.
class Caracteristicas : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste func;
        func.codigo = 10;
        InsereFuncionario(banco, func);
        banco.Executa(
            "INSERT INTO HIST_FUNCIONARIOS SELECT I_ENTIDADES, I_FUNCIONARIOS,"
            " '2024-03-15 00:00:00.000', TIPO_ADMISSAO, OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL,"
            " PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC, FORMA_PAGTO, I_BANCOS,"
            " I_AGENCIAS, I_VINCULOS, I_GRUPOS, I_HORARIOS, I_CONFIG_ORGAN, I_ORGANOGRAMAS,"
            " OCORRENCIA_SEFIP, FUNC_PRINC FROM HIST_FUNCIONARIOS WHERE I_FUNCIONARIOS = 10;"
            "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (20, 'OUTRA');"
            "INSERT INTO CARGOS (I_ENTIDADES, I_CARGOS, I_TIPOS_CARGOS) VALUES (1, 2, 1);"
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES,"
            " CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES"
            " (7, 'SETE', 'P', 0, 'S', 'N', 0, 0, 'N'), (120, 'CENTO E VINTE', 'P', 0, 'S', 'N', 0,"
            " 0, 'N');"
            "INSERT INTO CARACTERISTICAS VALUES (1, 1), (2, 4), (3, 5), (4, 2), (5, 3), (6, 7),"
            " (7, 6), (8, 1), (9, 8), (10, 4);"
            "INSERT INTO FUNCIONARIOS_CARACT_CFG VALUES (1), (2), (3), (4), (5), (6), (7), (9),"
            " (10);"
            "INSERT INTO BENEFICIARIOS_CARACT_CFG VALUES (1);"
            "INSERT INTO FUNCIONARIOS_PROP_ADIC (I_ENTIDADES, I_FUNCIONARIOS, I_CARACTERISTICAS,"
            " VALOR_CARACTER, VALOR_NUMERICO, VALOR_DECIMAL, VALOR_DATA, VALOR_HORA, VALOR_TEXTO)"
            " VALUES (1, 10, 1, 'ABC  ', NULL, NULL, NULL, NULL, NULL),"
            " (1, 10, 2, NULL, NULL, NULL, NULL, NULL, NULL),"
            " (1, 10, 3, NULL, NULL, NULL, NULL, '08:30:00.000', NULL),"
            " (1, 10, 4, NULL, 42, NULL, NULL, NULL, NULL),"
            " (1, 10, 5, NULL, NULL, 12.5, NULL, NULL, NULL),"
            " (1, 10, 6, NULL, NULL, NULL, NULL, NULL, '" +
            kTextoLongo +
            "'),"
            " (1, 10, 9, NULL, NULL, NULL, NULL, NULL, NULL),"
            " (1, 10, 10, NULL, NULL, NULL, '2024-02-29', NULL, NULL),"
            " (1, 11, 1, 'OUTRO', NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO PESSOAS_CARACT_CFG VALUES (1);"
            "INSERT INTO PESSOAS_PROP_ADIC (I_PESSOAS, I_CARACTERISTICAS, VALOR_CARACTER) VALUES"
            " (10, 1, 'P10'), (20, 1, 'P20');"
            "INSERT INTO EVENTOS_CARACT_CFG VALUES (1);"
            "INSERT INTO EVENTOS_PROP_ADIC (I_EVENTOS, I_CARACTERISTICAS, VALOR_CARACTER) VALUES"
            " (7, 1, 'E7'), (120, 1, 'E120');"
            "INSERT INTO HIST_FUNCIONARIOS_CARACT_CFG VALUES (1);"
            "INSERT INTO HIST_FUNCIONARIOS_PROP_ADIC (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
            " I_CARACTERISTICAS, VALOR_CARACTER) VALUES (1, 10, '2020-01-02 00:00:00.000', 1, "
            "'H1'),"
            " (1, 10, '2024-03-15 00:00:00.000', 1, 'H2');"
            "INSERT INTO CARGOS_CARACT_CFG VALUES (1);"
            "INSERT INTO CARGOS_PROP_ADIC (I_ENTIDADES, I_CARGOS, I_CARACTERISTICAS,"
            " VALOR_CARACTER) VALUES (1, 1, 1, 'C1'), (1, 2, 1, 'C2');"
            "INSERT INTO ORGANOGRAMAS_CARACT_CFG VALUES (1);"
            "INSERT INTO ORGANOGRAMAS_PROP_ADIC (I_CONFIG_ORGAN, I_ORGANOGRAMAS, I_CARACTERISTICAS,"
            " VALOR_CARACTER) VALUES (1, '0101', 1, 'O1'), (5, '0101', 1, 'O5'),"
            " (1, 'A''B', 1, 'Q');"
            "INSERT INTO TIPOS_CARGOS_CARACT_CFG VALUES (1);"
            "INSERT INTO TIPOS_CARGOS_PROP_ADIC (I_TIPOS_CARGOS, I_CARACTERISTICAS,"
            " VALOR_CARACTER) VALUES (1, 1, 'T1');");
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        std::strcpy(c->cptProc, "2024-03-01");
        DadosFuncionario &f = *c->stFun;
        f.i_funcionarios = 10;
        f.i_pessoas = 10;
        f.tipo_func = 'F';
        f.i_cargos = 1;
        f.i_tipos_cargos = 1;
        f.i_config_organ = 1;
        std::strcpy(f.i_organogramas, "0101");
        c->eveCalc[0] = 120;
        c->posAtual = 0;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    // The text the expression gives in a formula of the fixture's context.
    std::string Alfa(const std::string &expressao) {
        EXPECT_EQ(1, t.Roda("ALFA R; R = " + expressao + ";")) << expressao;
        EXPECT_EQ(0, t.ctx()->qtdCursores) << expressao;
        return t.Alfa("R");
    }

    BancoTeste banco;
    FormulaTeste t;
};

struct Caso {
    const char *expressao, *esperado;
};

TEST_F(Caracteristicas, EachDataTypeReadsAsText) {
    const Caso casos[] = {
        {"DADOSADIC(1)", "ABC"},        // trailing blanks removed
        {"DADOSADIC(2)", "19000101"},   // a date with no value
        {"DADOSADIC(10)", "20240229"},  // a date as YYYYMMDD
        {"DADOSADIC(3)", "083000000"},  // half past eight, then "000"
        {"DADOSADIC(4)", "42"},         // an integer
        {"DADOSADIC(5)", "12.5"},       // a decimal
        {"DADOSADIC(9)", " "},          // a long text with no value: a blank
        {"DADOSADIC(7)", " "},          // configured, no value row: a blank
        {"DADOSADIC(8)", ""},           // not configured for employees: the empty text
        {"DADOSADIC(99)", ""},          // no such characteristic
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Alfa(c.expressao)) << c.expressao;
    EXPECT_EQ(std::string(100, 'x'), Alfa("DADOSADIC(6)"));  // cut at 100 characters
}

TEST_F(Caracteristicas, EmployeeAndBeneficiaryKeywordsGuardTheKindOfContract) {
    EXPECT_EQ("ABC", Alfa("DADOSADIC(1)"));
    EXPECT_EQ("", Alfa("DADOSADICBENEF(1)"));
    t.ctx()->stFun->tipo_func = 'B';
    EXPECT_EQ("", Alfa("DADOSADIC(1)"));
    EXPECT_EQ("ABC", Alfa("DADOSADICBENEF(1)"));  // the contract's own value table
    EXPECT_EQ("", Alfa("DADOSADICBENEF(2)"));     // not configured for beneficiaries
    t.ctx()->stFun->tipo_func = 'A';
    EXPECT_EQ("", Alfa("DADOSADIC(1)"));
    EXPECT_EQ("", Alfa("DADOSADICBENEF(1)"));
}

TEST_F(Caracteristicas, EachKindReadsItsRecordOrTheEmployeesOwn) {
    const Caso casos[] = {
        {"DADOSADICPES(1)", "P10"},
        {"DADOSADICPES(1, 20)", "P20"},
        {"DADOSADICPES(1, 30)", " "},
        {"DADOSADICPES(2)", ""},
        {"DADOSADICEVE(1)", "E120"},  // the event being calculated
        {"DADOSADICEVE(1, 7)", "E7"},
        {"DADOSADICCAR(1)", "C1"},
        {"DADOSADICCAR(1, 2)", "C2"},
        {"DADOSADICTIPOCAR(1)", "T1"},
        {"DADOSADICTIPOCAR(1, 2)", " "},
        // the employee's configuration and unit whenever either argument is missing
        {"DADOSADICORGAN(1)", "O1"},
        {"DADOSADICORGAN(1, 5)", "O1"},
        {"DADOSADICORGAN(1, 0, \"0101\")", "O1"},
        {"DADOSADICORGAN(1, 5, \"0101\")", "O5"},
        {"DADOSADICORGAN(1, 1, \"A'B\")", "Q"},  // a code with a quote is a value like any other
        {"DADOSADICORGAN(1, 1, \"0101' OR '1' = '1\")", " "},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Alfa(c.expressao)) << c.expressao;
}

TEST_F(Caracteristicas, HistoryRowInForceAtTheEndOfTheDate) {
    const Caso casos[] = {
        {"DADOSADICHFUN(1)", "H2"},  // the end of the run's month
        {"DADOSADICHFUN(1, 20240314)", "H1"},
        {"DADOSADICHFUN(1, 20240315)", "H2"},  // the row of that day holds at its end
        {"DADOSADICHFUN(1, 202402)", "H1"},
        {"DADOSADICHFUN(1, 202403)", "H2"},
        {"DADOSADICHFUN(1, 20191231)", " "},  // before the first row
        {"DADOSADICHFUN(1, 20240230)", ""},   // an invalid date
        {"DADOSADICHFUN(1, 202413)", ""},
        {"DADOSADICHFUN(2)", ""},  // not configured for history rows
    };
    for (const Caso &c : casos) EXPECT_EQ(c.esperado, Alfa(c.expressao)) << c.expressao;
}

TEST_F(Caracteristicas, HistoryDatesOfAnOccurrenceRunAreItsApurationDays) {
    FormulaTeste o(TIPO_FORMULA_OCORR);
    ContextoCalculo *c = o.ctx();
    c->entidade = 1;
    c->stFun->i_funcionarios = 10;
    c->dataApur = 20240310;
    c->dtFinPerApur = 20240320;
    const Caso casos[] = {
        {"DADOSADICHFUN(1)", "H1"},          // the apuration day
        {"DADOSADICHFUN(1, 202402)", "H2"},  // the end of the apuration period, whatever month
        {"DADOSADICHFUN(1, 20240316)", "H2"},
    };
    for (const Caso &k : casos) {
        ASSERT_EQ(1, o.Roda(std::string("ALFA R; R = ") + k.expressao + ";")) << k.expressao;
        EXPECT_EQ(k.esperado, o.Alfa("R")) << k.expressao;
    }
    c->dataApur = 0;
    ASSERT_EQ(1, o.Roda("ALFA R; R = DADOSADICHFUN(1);"));
    EXPECT_EQ("", o.Alfa("R"));
}

TEST_F(Caracteristicas, TheDataTypeIsReadOncePerRun) {
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ("ABC", Alfa("DADOSADIC(1)"));
        EXPECT_EQ("", Alfa("DADOSADIC(8)"));  // not configured is kept as well
        EXPECT_EQ("P10", Alfa("DADOSADICPES(1)"));
    }
    EXPECT_EQ(3u, t.ctx()->stTiposCaract.size());
}

}  // namespace
