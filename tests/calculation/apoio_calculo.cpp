// Fixtures of the calculation tests.
#include "apoio_calculo.h"

#include "formula/compilador.h"
#include "formula/dependencias.h"
#include "formula/estado_formula.h"

#include <gtest/gtest.h>

// Fills the test database with what a payroll calculation reads: parameters, events and formulas,
// the latter compiled here from source text. GravaFormula and CompilaOcorrencia run the compiler
// and store its five queues as text beside the dependency lists, while GravaFilas also takes
// queues written by hand. All rows go in as concatenated SQL, so free text passes through Literal
// first. CriaFolha then builds the run's context.
void InsereParametros(BancoTeste *banco) {
    banco->Executa(
        "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, CONTR_CARG_NIV, "
        "DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, DESCFAL_FERRESC, DESCFAL_13RESC, "
        "PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, LANCAR_FOLGA, RESCISAO_VINC_TEMP, "
        "HORA_INI_PER_NOTURNO, HORA_FIN_PER_NOTURNO, INTERJORNADA) VALUES ('M', 'N', 'N', 'N', "
        "'N', 'S', 'N', 'N', 'N', '2', '1', 'N', 'N', 'N', '22:00:00.000', '05:30:15.000', NULL);"
        "INSERT INTO ENTIDADES VALUES (1, 1);"
        "INSERT INTO TABELAS VALUES (1, '2024-01-01', '2024-12-31', 1412.0, 189.59, 2259.20, "
        "1500.0,"
        " 10.0, 7786.02, 62.04, 62.04, 62.04, 44008.52, NULL, 1.5);");
}

// A null nome gives a name made from the code, so event 12 becomes "EVENTO 12".
void InsereEvento(BancoTeste *banco, int codigo, int grupo, const char *nome) {
    std::string n = nome ? nome : "EVENTO " + std::to_string(codigo);
    banco->Executa(
        "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES,"
        " CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO) VALUES (" +
        std::to_string(codigo) + ", " + Literal(n) + ", 'P', 1.5, 'S', 'N', 1, " +
        std::to_string(grupo) + ", 0, 'N')");
}

std::string Literal(const std::string &texto) {
    std::string s = "'";
    for (char c : texto) {
        // A quote inside the text is doubled, as SQL requires: D'AGUA becomes 'D''AGUA'. Left
        // single, it would end the literal early.
        if (c == '\'') s += '\'';
        s += c;
    }
    return s + "'";
}

void GravaFilas(BancoTeste *banco, int evento, const std::string (&filas)[5],
                const std::string &basesCompoe, const std::string &basesUsadas,
                const std::string &eveUsados) {
    // No column names are given, so the values must follow the table's order: event, five queues,
    // three lists.
    std::string sql = "INSERT OR REPLACE INTO FORMULAS_CALC VALUES (" + std::to_string(evento);
    for (const std::string &f : filas) sql += ", " + Literal(f);
    sql +=
        ", " + Literal(basesCompoe) + ", " + Literal(basesUsadas) + ", " + Literal(eveUsados) + ")";
    banco->Executa(sql);
}

void GravaFormula(BancoTeste *banco, int evento, const std::string &fonte) {
    EstadoFormula estado;
    InicializaFormula(&estado, fonte.c_str(), 1);
    std::string r = CompilaFormula(&estado);
    // On failure ASSERT_EQ leaves only this function: nothing is stored, but the calling test goes
    // on.
    ASSERT_EQ(kFormulaOk, r) << fonte;
    std::string filas[5];
    // Queues are numbered from 1, so filas[0] holds queue 1.
    for (int i = 0; i < 5; ++i) filas[i] = EscreveFilaTexto(estado.filas, i + 1);
    GravaFilas(banco, evento, filas, ListaDependencias(estado.filas, LISTA_BASES_COMPOE),
               ListaDependencias(estado.filas, LISTA_BASES_USADAS),
               ListaDependencias(estado.filas, LISTA_EVE_USADOS));
    // Comes last because the queues and lists above are read from estado.
    FinalizaFormula(&estado);
}

void CompilaOcorrencia(BancoTeste *banco, int ocorrencia, const std::string &fonte) {
    EstadoFormula estado;
    InicializaFormula(&estado, fonte.c_str(), TIPO_FORMULA_OCORR);
    std::string r = CompilaFormula(&estado);
    ASSERT_EQ(kFormulaOk, r) << fonte;
    std::string sql = "INSERT OR REPLACE INTO FORMULAS_OCORR VALUES (" + std::to_string(ocorrencia);
    for (int i = 0; i < 5; ++i) sql += ", " + Literal(EscreveFilaTexto(estado.filas, i + 1));
    // An occurrence's row ends with one list, the occurrences it uses, where an event's has three.
    banco->Executa(sql + ", " + Literal(ListaDependencias(estado.filas, LISTA_OCOR_USADAS)) + ")");
    FinalizaFormula(&estado);
}

ContextoCalculo *CriaFolha(ContextoTeste &c, int tipo, int codProc) {
    OpcoesContexto o;
    o.entidade = 1;
    // Dates are yyyymmdd integers; this one falls within the 2024 row InsereParametros puts in
    // TABELAS.
    o.competencia = 20240301;
    o.tipoProc = tipo;
    o.codProc = codProc;
    o.loteProc = 1;
    o.dtPagto = 20240405;
    return CriaCalculoFolha(c.get(), o, nullptr);
}
