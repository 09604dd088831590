// The vacation record writer: the FERIAS row from the host's record, the days off of the
// hour bank the vacation settles, the leave paid and not enjoyed, the header and the link of
// each month, and a vacation written again.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kFerias[] =
    "SELECT I_PERIODOS, IFNULL(I_FERIAS_PROGR, 'NULL'), IFNULL(I_ATOS, 'NULL'), DT_GOZO_INI,"
    " DT_GOZO_FIN, NUM_DIAS_ABONO, IFNULL(COMP_ABONO, 'NULL'), SALDO_DIAS, DESC_FALTAS,"
    " NUM_FALTAS, NUM_DIAS_DESC, NUM_DIAS_DIR, DESC_FERIAS, PAGTO_FERIAS, ADIANT_13SAL,"
    " IRRF_ULTMES_FER, PAGTO1_3FERIAS, COLETIVA, NUM_DIAS_FERIAS_CONFIG, NUM_FALTAS_APU"
    " FROM FERIAS";

const char kCompensacoes[] =
    "SELECT I_COMPENSACAO_HORAS, I_PERIODOS, IFNULL(I_FERIAS, 'NULL'), TIPO, DT_PERIODO,"
    " UNIDADE, ROUND(QTD_LANCADA, 6), OBSERVACAO, MANUAL FROM COMPENSACAO_HORAS"
    " WHERE TIPO IN (1, 8) AND I_FERIAS IS NOT NULL ORDER BY I_COMPENSACAO_HORAS";

EntradaFerias Entrada1() {
    EntradaFerias f{};
    f.ferias = 3;
    f.periodo = 1;
    f.num_dias_gozo = 20;
    f.dt_gozo_ini = 20240401;
    f.dt_gozo_fin = 20240420;
    f.num_dias_abono = 10;
    f.comp_abono = 19000101;
    f.saldo_dias = 0;
    f.desc_faltas = 'N';
    f.num_dias_dir = 30;
    f.pagto_ferias = 2;
    f.adiant_13sal = 'N';
    f.pag_nao_goza = 'N';
    f.coletiva = 5;
    f.irrf_ultmes_fer = 'S';
    f.meses_fer = 2;
    f.comp_fer[0] = 20240401;
    f.comp_fer[1] = 20240501;
    f.procFer[0] = 1;
    f.procFer[1] = 2;
    f.formapag13ferias = 'P';
    f.num_dias_ferias_config = 30;
    f.codfunc = 1;
    return f;
}

class GravaFeriasTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseResultados(banco, {1});
        FuncionarioTeste outro;
        outro.codigo = 2;
        InsereFuncionario(banco, outro);
        banco.Executa(
            "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
            " DT_AQUIS_FIN) VALUES (1, 1, 1, '2023-01-02', '2024-01-01'),"
            " (1, 1, 2, '2024-01-02', '2025-01-01'), (1, 2, 1, '2023-01-02', '2024-01-01')");
        ASSERT_TRUE(banco.Conecta());
        entrada = Entrada1();
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    // The vacation context of month mes with employee 1 as the current one.
    void Cria(ContextoResultados &c, int mes, char lancarFolga = 'S', char categoria = 'M') {
        OpcoesContexto o;
        o.entidade = 1;
        o.dtPagto = 20240329;
        ASSERT_TRUE(CriaCalculoFerias(c.get(), o, mes, &entrada, nullptr, nullptr));
        c->stFun->i_funcionarios = 1;
        c->stFun->categoria = categoria;
        c->stParam->lancar_folga = lancarFolga;
    }
    // A statement of the test's own; "no row" is no failure.
    void Executa(const std::string &sql) {
        ASSERT_EQ(1, OkOuSemLinha(SqlExecuta(sql.c_str()))) << sql;
    }
    std::string Unica(const std::string &sql) {
        std::vector<std::string> l = Linhas(sql);
        return l.size() == 1 ? l[0] : "rows: " + std::to_string(l.size());
    }

    BancoTeste banco;
    CapturaCaixas caixas;
    EntradaFerias entrada;
};

TEST_F(GravaFeriasTeste, TheRecordMapsTheHostsFields) {
    struct Caso {
        const char *nome;
        int progr, ato, abono, pagto, coletiva;
        const char *esperado;
    } casos[] = {
        {"absent codes and bonus month", 0, 0, 19000101, 2, 5,
         "1,NULL,NULL,2024-04-01,2024-04-20,10,NULL,0,N,0,0,30,0,2,N,S,P,S,30,0"},
        {"given codes and bonus month", 7, 4, 20240401, 0, 0,
         "1,7,4,2024-04-01,2024-04-20,10,2024-04-01,0,N,0,0,30,0,0,N,S,P,N,30,0"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        Executa("DELETE FROM FERIAS");
        entrada.ferias_progr = k.progr;
        entrada.ato = k.ato;
        entrada.comp_abono = k.abono;
        entrada.pagto_ferias = k.pagto;
        entrada.coletiva = k.coletiva;
        ContextoResultados c;
        Cria(c, 0);
        ASSERT_EQ(1, GravaFerias(c.get())) << GetMsgUltErro();
        EXPECT_EQ(k.esperado, Unica(kFerias));
        EXPECT_EQ(1, c->stFerias->feriasGravada);
        EXPECT_EQ(1, c->procGravado);
    }
}

// The hour bank of period 1 (7 adds, 8 subtracts; unit '1' days, '2' hours) settled by a leave
// ending on 2024-04-20, with 220 monthly hours (7.333... a day) unless the case says.
TEST_F(GravaFeriasTeste, TheDaysOffOwedAreSettledByTheVacation) {
    struct Caso {
        const char *nome;
        const char *lancamentos;  // (TIPO, UNIDADE, QTD_LANCADA) rows
        char lancarFolga, categoria;
        const char *horasMes;  // HORAS_MES of the salary history, SQL
        const char *esperado;  // the type-8 row written, "" for none
    } casos[] = {
        {"three days owed", "(7, '1', 5), (8, '1', 2)", 'S', 'M', "220",
         "1,1,3,8,2024-04-18,1,3.0,Compensação das folgas a serem descontadas em férias, "
         "período 1,N"},
        {"hours owed", "(7, '2', 10)", 'S', 'M', "220",
         "1,1,3,8,2024-04-19,2,10.0,Compensação das folgas a serem descontadas em férias, "
         "período 1,N"},
        // 2 days are 14.667 hours; less 4.5 hours: 10.167 hours, 1.386 days.
        {"days and hours", "(7, '1', 2), (8, '2', 4.5)", 'S', 'M', "220",
         "1,1,3,8,2024-04-19,2,10.166667,Compensação das folgas a serem descontadas em férias, "
         "período 1,N"},
        {"less than an hour", "(7, '2', 0.7)", 'S', 'M', "220",
         "1,1,3,8,2024-04-20,2,0.7,Compensação das folgas a serem descontadas em férias, "
         "período 1,N"},
        // Without monthly hours a day counts 220 / 30 hours: 22 - 1 = 21 hours, 2.86 days.
        {"no monthly hours", "(7, '1', 3), (8, '2', 1)", 'S', 'M', "NULL",
         "1,1,3,8,2024-04-18,2,21.0,Compensação das folgas a serem descontadas em férias, "
         "período 1,N"},
        {"zero monthly hours", "(7, '1', 3), (8, '2', 1)", 'S', 'M', "0",
         "1,1,3,8,2024-04-18,2,21.0,Compensação das folgas a serem descontadas em férias, "
         "período 1,N"},
        // A day-paid employee's HORAS_MES are the hours of his day: 16 - 4 = 12 h, 1.5 days.
        {"day-paid", "(7, '1', 2), (8, '2', 4)", 'S', 'D', "8",
         "1,1,3,8,2024-04-19,2,12.0,Compensação das folgas a serem descontadas em férias, "
         "período 1,N"},
        {"nothing owed", "(7, '1', 3), (8, '1', 3)", 'S', 'M', "220", ""},
        {"more settled than owed", "(7, '1', 1), (8, '1', 3)", 'S', 'M', "220", ""},
        {"no entries", "", 'S', 'M', "220", ""},
        {"not settled by vacations", "(7, '1', 5)", 'N', 'M', "220", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        Executa("DELETE FROM FERIAS");
        Executa("DELETE FROM COMPENSACAO_HORAS");
        Executa(std::string("UPDATE HIST_SALARIAIS SET HORAS_MES = ") + k.horasMes);
        // Entries of another period and of another employee do not count.
        Executa(
            "INSERT INTO COMPENSACAO_HORAS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPENSACAO_HORAS,"
            " I_PERIODOS, TIPO, DT_PERIODO, UNIDADE, QTD_LANCADA) VALUES"
            " (1, 1, 100, 2, 7, '2024-02-01', '1', 9), (1, 2, 1, 1, 7, '2024-02-01', '1', 9)");
        if (*k.lancamentos) {
            std::string v = k.lancamentos, linhas;
            int n = 0;
            for (size_t p = 0; (p = v.find('(', p)) != std::string::npos; ++p) {
                size_t f = v.find(')', p);
                if (!linhas.empty()) linhas += ", ";
                const std::string num = std::to_string(++n);
                linhas += "(1, 1, " + num + ", 1, '2024-02-0" + num + "', " +
                          v.substr(p + 1, f - p - 1) + ")";
            }
            Executa(
                "INSERT INTO COMPENSACAO_HORAS (I_ENTIDADES, I_FUNCIONARIOS,"
                " I_COMPENSACAO_HORAS, I_PERIODOS, DT_PERIODO, TIPO, UNIDADE, QTD_LANCADA)"
                " VALUES " +
                linhas);
        }
        ContextoResultados c;
        Cria(c, 0, k.lancarFolga, k.categoria);
        ASSERT_EQ(1, GravaFerias(c.get())) << GetMsgUltErro();
        std::string esperado = *k.esperado ? k.esperado : "rows: 0";
        // The new entry takes the number after the employee's highest.
        if (*k.esperado) esperado.replace(0, 1, "101");
        EXPECT_EQ(esperado, Unica(kCompensacoes));
    }
}

TEST_F(GravaFeriasTeste, ALeavePaidAndNotEnjoyedIsEnteredWithItsVacation) {
    entrada.pag_nao_goza = 'S';
    ContextoResultados c;
    Cria(c, 0);
    ASSERT_EQ(1, GravaFerias(c.get())) << GetMsgUltErro();
    EXPECT_EQ("1,1,3,1,2024-04-01,1,20.0,período de férias pago e Não gozado, férias 3,S",
              Unica(kCompensacoes));
}

TEST_F(GravaFeriasTeste, EachMonthGetsItsHeaderAndLinkAndOnlyTheFirstTheRecord) {
    Executa(
        "INSERT INTO PROCESSAMENTOS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
        " I_PROCESSAMENTOS, DT_PAGTO, SIMULADO) VALUES (1, 80, '2024-05-01', 2, '2024-05-10',"
        " 'N')");
    {
        ContextoResultados c;
        Cria(c, 0);
        c->simulado = 1;
        ASSERT_EQ(1, GravaFerias(c.get())) << GetMsgUltErro();
    }
    {
        ContextoResultados c;
        Cria(c, 1);
        c->stFerias->feriasGravada = 1;  // the first month wrote it
        Executa("UPDATE FERIAS SET SALDO_DIAS = 99");
        ASSERT_EQ(1, GravaFerias(c.get())) << GetMsgUltErro();
        EXPECT_EQ(1, c->procGravado);
    }
    EXPECT_EQ("99", Unica("SELECT SALDO_DIAS FROM FERIAS"));
    EXPECT_EQ((std::vector<std::string>{
                  "1,80,2024-04-01,1,2024-03-29,S,N,NULL,NULL,NULL,NULL,NULL,NULL",
                  "1,80,2024-05-01,2,2024-05-10,N,N,NULL,NULL,NULL,NULL,NULL,NULL"}),
              Linhas("SELECT * FROM PROCESSAMENTOS ORDER BY I_COMPETENCIAS"));
    EXPECT_EQ((std::vector<std::string>{"1,1,3,80,2024-04-01,1,1", "1,1,3,80,2024-05-01,2,2"}),
              Linhas("SELECT * FROM FERIAS_PROC ORDER BY MES_FERIAS"));
}

TEST_F(GravaFeriasTeste, AVacationWrittenAgainReplacesItsRecordAndItsOwnEntries) {
    Executa(
        "INSERT INTO COMPENSACAO_HORAS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPENSACAO_HORAS,"
        " I_PERIODOS, I_FERIAS, TIPO, DT_PERIODO, UNIDADE, QTD_LANCADA, MANUAL) VALUES"
        " (1, 1, 1, 1, NULL, 7, '2024-02-01', '1', 5, 'S'),"
        " (1, 1, 2, 1, 3, 8, '2024-02-05', '1', 1, 'S')");  // typed by the user
    entrada.pag_nao_goza = 'S';
    std::string primeira;
    for (int vez = 0; vez < 2; ++vez) {
        Executa("DELETE FROM FERIAS_PROC");  // each month's purge takes its link
        ContextoResultados c;
        Cria(c, 0);
        ASSERT_EQ(1, GravaFerias(c.get())) << GetMsgUltErro();
        std::string agora = Unica(kFerias);
        for (const std::string &l : Linhas(kCompensacoes)) agora += "\n" + l;
        if (vez == 0) primeira = agora;
        if (vez == 1) {
            EXPECT_NE(primeira, agora);
        }
        entrada.saldo_dias = 4;  // the second time the host changed the record
    }
    EXPECT_EQ(std::string::npos, primeira.find(",4,N,"));
    EXPECT_NE(std::string::npos, Unica(kFerias).find("2024-04-20,10,NULL,4,N,"));
    // 5 owed less the 1 the user settled: 4 days, entered again in place of the first ones.
    EXPECT_EQ((std::vector<std::string>{
                  "2,1,3,8,2024-02-05,1,1.0,NULL,S",
                  "3,1,3,8,2024-04-17,1,4.0,Compensação das folgas a serem descontadas em férias, "
                  "período 1,N",
                  "4,1,3,1,2024-04-01,1,20.0,período de férias pago e Não gozado, férias 3,S"}),
              Linhas(kCompensacoes));
}

TEST_F(GravaFeriasTeste, OnlyAVacationRunWritesAndAFailedLinkFails) {
    ContextoResultados c;
    Cria(c, 0);
    c->tipoProc = TIPO_PROC_MENSAL;
    EXPECT_EQ(1, GravaFerias(c.get()));
    EXPECT_EQ("0", Unica("SELECT COUNT(*) FROM FERIAS"));
    c->tipoProc = TIPO_PROC_FERIAS;
    ASSERT_EQ(1, GravaFerias(c.get())) << GetMsgUltErro();
    caixas.caixas.clear();
    EXPECT_EQ(0, GravaFerias(c.get()));  // the month's link exists already
    EXPECT_FALSE(caixas.caixas.empty());
}

}  // namespace
