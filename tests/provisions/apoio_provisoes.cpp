// Fixtures of the provisions tests.
#include "apoio_provisoes.h"

#include "Trivena9.h"
#include "common/textos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The result goes unquoted into the INSERT text, so it has to read as a SQL number; movements and
// their base rows both pass through here, so one amount is written the same way in both.
std::string Num(double v) {
    return FormataDecimal(v, 6);
}

// The part of the key that the value and charge lookups share, with entity 1 and employee 1 fixed.
// It ends without a connector, so callers append their own " AND ..." conditions. The competence
// is compared as text and must be spelled as it is stored, as in '2024-03-01'.
std::string Chaves(const std::string &cpt, int tipoCalculo, int tipoProc, int proc) {
    return "I_ENTIDADES = 1 AND I_FUNCIONARIOS = 1 AND I_COMPETENCIAS = '" + cpt +
           "' AND TIPO_CALCULO = " + std::to_string(tipoCalculo) +
           " AND I_TIPOS_PROC = " + std::to_string(tipoProc) +
           " AND I_PROCESSAMENTOS = " + std::to_string(proc);
}

// Sorting by the built line makes the result independent of insertion order, and the table name in
// front keeps equal rows of different tables apart. An empty table gives ''. In SQL a NULL operand
// makes the whole || expression NULL and GROUP_CONCAT skips it, so a nullable column must come
// wrapped in IFNULL or its row vanishes from the text.
std::string Linhas(BancoTeste &banco, const std::string &tabela, const std::string &colunas) {
    return banco.Texto("SELECT IFNULL(GROUP_CONCAT(L, char(10)), '') FROM (SELECT '" + tabela +
                       " ' || " + colunas + " AS L FROM " + tabela +
                       " WHERE I_ENTIDADES = 1 AND I_FUNCIONARIOS = 1 ORDER BY L)");
}

}  // namespace

void InsereCenarioProvisoes(BancoTeste &banco) {
    banco.Executa(
        "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, CONTR_CARG_NIV, "
        "DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, DESCFAL_FERRESC, DESCFAL_13RESC, "
        "PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, LANCAR_FOLGA, RESCISAO_VINC_TEMP) "
        "VALUES ('M', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '2', '1', 'N', 'N', 'N');"
        "INSERT INTO ENTIDADES VALUES (1, 1);"
        "INSERT INTO TABELAS (I_TABELAS, DT_VIGENCIA_INI, DT_VIGENCIA_FIN, VLR_SAL_MIN, "
        "VLR_DEPENDENTE, VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, VLR_MAX_PREV_EST, "
        "VLR_SAL_FAM_EST, VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL) VALUES (1, "
        "'2024-01-01', '2024-12-31', 1412.0, 189.59, 2259.20, 1500.0, 10.0, 7786.02, 62.04, "
        "62.04, 62.04, 44008.52);"
        "INSERT INTO CONFIG_PROVISAO (I_ENTIDADES, DT_INICIAL, PROV_PENSMOR13) VALUES (1, "
        "'2024-01-01', 'S');"
        "INSERT INTO HIST_PARAMETROS_PREVID (I_ENTIDADES, I_COMPETENCIAS, COD_FPAS, PERC_INSS, "
        "PERC_TERCEIROS, PERC_ACID_TRAB, FAP) VALUES (1, '2020-01-01', '515', 20, 5.8, 2, 1.0);"
        "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES, "
        "CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES "
        "(1, 'SALARIO', 'P', 0, 'S', 'N', 1, 0, 'N'),"
        "(2, 'ADICIONAL', 'P', 0, 'S', 'N', 1, 0, 'N'),"
        "(5, 'TERCO DE FERIAS', 'P', 33.3333, 'S', 'N', 1, 5, 'N'),"
        "(9, 'INSS 13', 'D', 0, 'S', 'N', 9, 0, 'N'),"
        "(21, '13 SALARIO', 'P', 0, 'S', 'N', 21, 1, 'N'),"
        "(22, 'ADIANTAMENTO 13', 'P', 0, 'S', 'N', 22, 1, 'N'),"
        "(23, 'DESCONTO ADIANTAMENTO 13', 'D', 0, 'S', 'N', 23, 1, 'N'),"
        "(38, 'FGTS', 'P', 8, 'N', 'N', 2, 0, 'N'),"
        "(39, 'FGTS 13', 'P', 8, 'N', 'N', 3, 0, 'N'),"
        "(40, 'FERIAS', 'P', 0, 'S', 'N', 1, 3, 'N'),"
        "(41, 'TERCO FERIAS', 'P', 0, 'S', 'N', 1, 5, 'N'),"
        "(42, 'MEDIAS FERIAS', 'P', 0, 'S', 'N', 1, 4, 'N');"
        "INSERT INTO CONFIG_PROVISOES_EVENTOS (I_EVENTOS, TIPO_PROVISAO) VALUES (2, 1), (2, 2);"
        "INSERT INTO FORMULAS_CALC (I_EVENTOS, BASES_COMPOE) VALUES (5, '6 11');");
    // Only the admission and the salary are set; the other fields keep the defaults of
    // FuncionarioTeste. The admission date is also the first day of period 1 below, so the two
    // must move together.
    FuncionarioTeste f;
    f.dtAdmissao = "2023-07-10";
    f.salario = 3000.0;
    InsereFuncionario(banco, f);
    // The periods are contiguous: 2 starts the day after 1 ends. Each has one credit row of 30
    // days dated on its own first day.
    banco.Executa(
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI, "
        "DT_AQUIS_FIN, NUM_DIAS_DIR) VALUES (1, 1, 1, '2023-07-10', '2024-07-09', 30), "
        "(1, 1, 2, '2024-07-10', '2025-07-09', 30);"
        "INSERT INTO PERIODOS_FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, I_PERIODOS_FERIAS, "
        "TIPO, DT_PERIODO, NUM_DIAS) VALUES (1, 1, 1, 1, 1, '2023-07-10', 30), "
        "(1, 1, 2, 1, 1, '2024-07-10', 30);");
}

// Kind, class and bases come from the caller and are not looked up in EVENTOS, so a test can write
// a movement whose event that table lacks. An empty list writes the header alone.
void InsereFolha(BancoTeste &banco, const std::string &cpt, int tipoProc, int proc,
                 const std::vector<MovimentoTeste> &movimentos) {
    // The values follow the order entity, process type, competence, processing, employee; the
    // column lists of all three INSERTs must begin in that same order.
    const std::string k5 =
        "1, " + std::to_string(tipoProc) + ", '" + cpt + "', " + std::to_string(proc) + ", 1";
    std::string sql =
        "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (" +
        k5 + ");";
    // Runs on across the movements instead of restarting, so repeated bases still get distinct
    // rows: bases {12, 12, 7, 16} take 1 to 4 and the next movement's first base takes 5.
    int seq = 0;
    for (const MovimentoTeste &m : movimentos) {
        sql +=
            "INSERT INTO MOVIMENTOS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
            "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, VLR_INF, VLR_CALC, TIPO_PD, "
            "COMPOE_LIQ, CLASSIF_EVENTO, MOV_RESC) VALUES (" +
            k5 + ", " + std::to_string(m.evento) + ", 0, " + Num(m.valor) + ", '" + m.tipoPd +
            "', 'S', " + std::to_string(m.classif) + ", 'N');";
        // Each base receives the full amount, not a share. A base listed twice counts twice:
        // 500.00 with {12, 12} adds up to 1000.00 in base 12.
        for (int b : m.bases)
            sql +=
                "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
                "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, "
                "VLR_BASE) VALUES (" +
                k5 + ", " + std::to_string(b) + ", " + std::to_string(++seq) + ", " +
                std::to_string(m.evento) + ", " + Num(m.valor) + ");";
    }
    banco.Executa(sql);
}

// Uses process type 11 and processing 1, the defaults of Provisiona and of the lookups. With a
// salary of 3,000.00, bases 6 and 11 each total 3,300.00 and the FGTS movement is 264.00; that
// movement composes no base itself.
void InsereFolhaMensal(BancoTeste &banco, const std::string &cpt, double salario) {
    InsereFolha(banco, cpt, 11, 1,
                {{EV_TESTE_SALARIO, salario, 'P', 1, {6, 11}},
                 {EV_TESTE_ADICIONAL, 300.0, 'P', 1, {6, 11}},
                 {EV_TESTE_FGTS, (salario + 300.0) * 0.08, 'P', 2}});
}

void InsereAumentoMaio(BancoTeste &banco) {
    banco.Executa(
        "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, "
        "SALARIO, HORAS_MES) VALUES (1, 1, '2024-05-01 00:00:00.000', 3600, 220)");
}

// Each payroll is written just before its own provisions run, so a month is computed with no later
// payroll from this loop present. ASSERT_EQ requires a void function and leaves only this one on
// failure; the calling test goes on unless it checks for the fatal failure. The year is fixed, so
// ultimoMes goes up to 12, and zero does nothing.
void ProvisionaMeses(BancoTeste &banco, int ultimoMes) {
    for (int m = 1; m <= ultimoMes; ++m) {
        char cpt[24];  // room for any int the compiler assumes m may be
        std::snprintf(cpt, sizeof cpt, "2024-%02d-01", m);
        InsereFolhaMensal(banco, cpt, m < 5 ? 3000.0 : 3600.0);
        std::string erro;
        // The same month as cpt in numeric form: m = 3 gives 20240001 + 300 = 20240301.
        ASSERT_EQ(1, Provisiona(banco, 20240001 + m * 100, 11, 1, &erro)) << cpt << ": " << erro;
    }
}

int Provisiona(BancoTeste &banco, int competencia, int tipoProc, int proc, std::string *erro) {
    // Adding 4 to a competence that ends in 01 gives the fifth of that month, 20240301 becoming
    // 20240305, so the sum stays a valid date.
    int r = CalcProvisao(banco.conexao().c_str(), 0, "", "", 1, competencia, tipoProc, proc, 1,
                         competencia + 4, 0, 0, nullptr, nullptr);
    // Read right after the call, before another one can replace the message, and copied whatever
    // the result was; the return value, not this text, tells success.
    if (erro) *erro = GetMsgUltErro();
    return r;
}

// The inner SELECT yields NULL when no row matches, which IFNULL turns into -999. A row whose
// amount is NULL reads the same way.
double ValorProv(BancoTeste &banco, const std::string &cpt, int tipoCalculo, int subtipo,
                 int tipoProvisao, int tipoProc, int proc, int seq) {
    return banco.Numero("SELECT IFNULL((SELECT VLR_PROVISAO FROM PROVISOES_VALORES WHERE " +
                        Chaves(cpt, tipoCalculo, tipoProc, proc) +
                        " AND SUBTIPO_CALCULO = " + std::to_string(subtipo) +
                        " AND TIPO_PROVISAO = " + std::to_string(tipoProvisao) +
                        " AND I_SEQUENCIAIS = " + std::to_string(seq) + "), -999)");
}

// Works as ValorProv does, but the charge takes the place of the subtype. The arguments are all
// plain ints, so a swapped pair still compiles: 2, 5, 105 means calculation 2, charge 5, provision
// kind 105.
double EncargoProv(BancoTeste &banco, const std::string &cpt, int tipoCalculo, int tipoBase,
                   int tipoProvisao, int tipoProc, int proc, int seq) {
    return banco.Numero("SELECT IFNULL((SELECT VLR_ENCARGO FROM PROVISOES_ENCARGOS WHERE " +
                        Chaves(cpt, tipoCalculo, tipoProc, proc) +
                        " AND TIPO_BASE = " + std::to_string(tipoBase) +
                        " AND TIPO_PROVISAO = " + std::to_string(tipoProvisao) +
                        " AND I_SEQUENCIAIS = " + std::to_string(seq) + "), -999)");
}

// The tables are joined in a fixed order and an empty one still leaves its blank line, so two
// results can be compared directly. Nullable columns show '-', which keeps their rows in the text.
std::string LinhasProvisoes(BancoTeste &banco) {
    // Entity and employee are left out because Linhas already filters on them.
    const std::string k6 =
        "I_COMPETENCIAS || ' ' || TIPO_CALCULO || ' ' || I_TIPOS_PROC || ' ' || I_PROCESSAMENTOS";
    return Linhas(banco, "PROVISOES", k6 + " || ' ' || PERC_1_3_FERIAS || ' ' || SALARIO") + "\n" +
           Linhas(banco, "PROVISOES_VALORES",
                  k6 + " || ' ' || SUBTIPO_CALCULO || ' ' || TIPO_PROVISAO || ' ' || "
                       "I_SEQUENCIAIS || ' ' || VLR_PROVISAO || ' ' || IFNULL(VLR_BASEPROV, '-') "
                       "|| ' ' || IFNULL(I_PERIODOS, '-')") +
           "\n" +
           Linhas(banco, "PROVISOES_VALORES_EVENTOS",
                  k6 + " || ' ' || SUBTIPO_CALCULO || ' ' || TIPO_PROVISAO || ' ' || "
                       "I_SEQUENCIAIS || ' ' || I_EVENTOS || ' ' || VLR_EVENTO || ' ' || "
                       "IFNULL(I_EVENTOS_MEDIAS, '-')") +
           "\n" +
           Linhas(banco, "PROVISOES_ENCARGOS",
                  k6 + " || ' ' || TIPO_PROVISAO || ' ' || TIPO_BASE || ' ' || I_SEQUENCIAIS || "
                       "' ' || VLR_ENCARGO || ' ' || IFNULL(VLR_BASE_CALCULO, '-')") +
           "\n" +
           Linhas(banco, "PROVISOES_ENCARGOS_EVENTOS",
                  k6 + " || ' ' || TIPO_PROVISAO || ' ' || I_SEQUENCIAIS || ' ' || TIPO_BASE || "
                       "' ' || I_EVENTOS || ' ' || VLR_EVENTO");
}
