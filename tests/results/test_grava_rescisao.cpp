// The termination record writer: the 37 columns of RESCISOES from the host's record, the
// autonomous worker's nine, the complementary mark of a later processing, the links, a
// termination written again, and the counsellor flag that picks the table.
#include "apoio_resultados.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kRescisao[] =
    "SELECT I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
    " IFNULL(I_MOTIVOS_APOS, 'NULL'), IFNULL(I_ATOS, 'NULL'), IFNULL(DT_AVISO, 'NULL'),"
    " DT_RESCISAO, AVISO_IND, VLR_SALDO_FGTS, FGTS_MESANT, COMPL_MENSAL, TRAB_DIA_RESC,"
    " FERIAS_VENC, FERIAS_PROP, DEB_ADM_PUB, PROC_ADM, TIPO_DECISAO, MENSAL, REPOR_VAGA,"
    " IFNULL(INCAPAZ_TRAB, 'NULL'), AVISO_DESC, IFNULL(DIAS_AVISO_IND, 'NULL'),"
    " IFNULL(DIAS_AVISO_DESC, 'NULL'), IFNULL(NOVO_EMPREGO, 'NULL'),"
    " IFNULL(JORNADA_SEM_INTEG, 'NULL'), IFNULL(JORNADA_TRAB_SABADO, 'NULL'),"
    " IFNULL(QTD_DSR_DIR_AFAST, 'NULL'), IFNULL(MESES_MOV_FINANC, 'NULL'),"
    " IFNULL(CAUSA_AFASTAMENTO, 'NULL'), IFNULL(NEXO_CAUSAL, 'NULL'), CALCPRINC,"
    " PROCESSAMENTO_CALCULO, IFNULL(CUMPRIMENTO, 'NULL'), IFNULL(TIPO_AVISO, 'NULL'),"
    " IFNULL(I_PESSOAS_EMPREGADOR, 'NULL'), IFNULL(OBSERVACAO, 'NULL'), COMPLEMENTAR"
    " FROM RESCISOES";

// A dismissal without cause on 2024-03-20 with indemnified notice, nothing else given.
EntradaRescisao Rescisao1() {
    EntradaRescisao r{};
    r.rescisao = 1;
    r.motivoresc = 2;
    r.dt_aviso = 19000101;
    r.dt_rescisao = r.dtRescisaoOrig = 20240320;
    r.aviso_ind = 'S';
    r.vlr_saldo_fgts = 1234.5;
    r.fgts_mesant = 'N';
    r.compl_mensal = 'N';
    r.calc_princ = 'S';
    r.verba_resc = 'N';
    r.trab_dia_resc = 'S';
    r.deb_adm_pub = r.proc_adm = r.mensal = r.repor_vaga = 'N';
    r.incapaz_trab = '0';
    r.aviso_desc = 'N';
    r.novo_emprego = r.jornada_sem_integ = r.jornada_trab_sabado = 'N';
    r.cumprimento = -1;
    return r;
}

class GravaRescisaoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereBaseResultados(banco, {1});
        banco.Executa(
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC) VALUES (2);"
            "INSERT INTO MOTIVOS_APOS (I_MOTIVOS_APOS) VALUES (5)");
        ASSERT_TRUE(banco.Conecta());
        entrada = Rescisao1();
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    // The termination context of processing tipoProc/codProc of 2024-03 with employee 1.
    void Cria(ContextoResultados &c, int tipoProc = TIPO_PROC_MENSAL, int codProc = 1,
              char conselheiro = 'N') {
        OpcoesContexto o;
        o.entidade = 1;
        o.competencia = 20240301;
        o.tipoProc = tipoProc;
        o.codProc = codProc;
        o.dtPagto = 20240325;
        ASSERT_TRUE(CriaCalculoResc(c.get(), o, &entrada, nullptr, nullptr));
        c->stFun->i_funcionarios = 1;
        c->stFun->conselheiro_tutelar = conselheiro;
        c->stResc->feriasvenc = 1;
        c->stResc->feriasprop = 7.5;
    }
    void Executa(const std::string &sql) {
        ASSERT_EQ(1, OkOuSemLinha(SqlExecuta(sql.c_str()))) << sql;
    }
    std::string Unica(const std::string &sql) {
        std::vector<std::string> l = Linhas(sql);
        return l.size() == 1 ? l[0] : "rows: " + std::to_string(l.size());
    }

    BancoTeste banco;
    CapturaCaixas caixas;
    EntradaRescisao entrada;
};

TEST_F(GravaRescisaoTeste, TheRecordMapsTheHostsFields) {
    std::string causaLonga = "  X1  ", nexo = std::string(120, 'n'), obs(300, 'o');
    std::string zero = "0", vazio = "   ";
    struct Caso {
        const char *nome;
        void (*muda)(EntradaRescisao *r, std::string *textos);
        int homolognet;
        const char *esperado;
    } casos[] = {
        {"nothing given",
         [](EntradaRescisao *r, std::string *t) {
             r->causa_afastamento = &t[4][0];  // blanks
             r->nexo_causal = &t[3][0];        // "0"
             r->observacao = &t[3][0];
         },
         0,
         "1,1,1,2,NULL,NULL,NULL,2024-03-20,S,1234.5,N,N,S,1,7.5,N,N,J,N,N,NULL,N,NULL,NULL,"
         "NULL,NULL,NULL,NULL,NULL,NULL,NULL,S,0,NULL,NULL,NULL,NULL,N"},
        {"everything given",
         [](EntradaRescisao *r, std::string *t) {
             r->motivoapos = 5;
             r->ato = 8;
             r->dt_aviso = 20240301;
             r->incapaz_trab = 'N';
             r->dias_aviso_ind = 33;
             r->dias_aviso_desc = 3;
             r->novo_emprego = r->jornada_sem_integ = r->jornada_trab_sabado = 'S';
             r->qtd_dsr_dir_afast = 2;
             r->meses_mov_financ = 4;
             r->causa_afastamento = &t[0][0];
             r->nexo_causal = &t[1][0];
             r->observacao = &t[2][0];
             r->cumprimento = 0;
             r->tipo_aviso = 1;
             r->i_pessoas_empregador = 77;
             r->dtRescisaoOrig = 20240320;
             r->dt_rescisao = 20240331;  // the date the calculation worked with
         },
         1, nullptr},
        {"no texts at all",
         [](EntradaRescisao *r, std::string *) {
             r->causa_afastamento = r->nexo_causal = r->observacao = nullptr;
         },
         0,
         "1,1,1,2,NULL,NULL,NULL,2024-03-20,S,1234.5,N,N,S,1,7.5,N,N,J,N,N,NULL,N,NULL,NULL,"
         "NULL,NULL,NULL,NULL,NULL,NULL,NULL,S,0,NULL,NULL,NULL,NULL,N"},
    };
    std::string textos[5] = {causaLonga, nexo, obs, zero, vazio};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        Executa("DELETE FROM RESCISOES");
        entrada = Rescisao1();
        k.muda(&entrada, textos);
        ContextoResultados c;
        Cria(c);
        c->homolognet = k.homolognet;
        ASSERT_EQ(1, GravaRescisao(c.get())) << GetMsgUltErro();
        std::string esperado =
            k.esperado
                ? k.esperado
                : "1,1,1,2,5,8,2024-03-01,2024-03-20,S,1234.5,N,N,S,1,7.5,N,N,J,N,N,N,N,33,3,"
                  "S,S,S,2,4,X1," +
                      std::string(99, 'n') + ",S,1,0,1,77," + std::string(254, 'o') + ",N";
        EXPECT_EQ(esperado, Unica(kRescisao));
        EXPECT_EQ(1, c->procGravado);
    }
}

TEST_F(GravaRescisaoTeste, TheHeaderAndTheLinkAreWrittenOnceEach) {
    PagtoAnterior pa{'S', 'A', const_cast<char *>("acordo"), 'B', 20240110, 20240111, 20231201};
    for (int vez = 0; vez < 2; ++vez) {
        ContextoResultados c;
        Cria(c);
        c->stPagtoAnt = &pa;
        ASSERT_EQ(1, GravaRescisao(c.get())) << GetMsgUltErro();
    }
    EXPECT_EQ("1,11,2024-03-01,1,2024-03-25,N,S,A,acordo,B,2024-01-10,2024-01-11,2023-12-01",
              Unica("SELECT * FROM PROCESSAMENTOS"));
    EXPECT_EQ("1,1,1,11,2024-03-01,1,N", Unica("SELECT * FROM RESCISOES_PROC"));
    EXPECT_EQ("1", Unica("SELECT COUNT(*) FROM RESCISOES"));
}

TEST_F(GravaRescisaoTeste, AGuardianshipCounsellorGetsTheAutonomousRecord) {
    entrada.ato = 3;
    ContextoResultados c;
    Cria(c, TIPO_PROC_MENSAL, 1, 'S');
    ASSERT_EQ(1, GravaRescisao(c.get())) << GetMsgUltErro();
    EXPECT_EQ("1,1,1,2,3,2024-03-20,S,1,7.5,N",
              Unica("SELECT I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC, I_ATOS,"
                    " DT_RESCISAO, TRAB_DIA_RESC, FERIAS_VENC, FERIAS_PROP, COMPLEMENTAR"
                    " FROM RESCISOES_AUTONOMO"));
    EXPECT_EQ("1,1,1,11,2024-03-01,1", Unica("SELECT * FROM RESCISOES_PROC_AUTONOMO"));
    EXPECT_EQ("0", Unica("SELECT COUNT(*) FROM RESCISOES"));
    EXPECT_EQ("0", Unica("SELECT COUNT(*) FROM RESCISOES_PROC"));
}

TEST_F(GravaRescisaoTeste, AnotherCounsellorFlagIsRefused) {
    for (char flag : {'X', ' ', '\0'}) {
        ContextoResultados c;
        Cria(c, TIPO_PROC_MENSAL, 1, flag);
        EXPECT_EQ(0, GravaRescisao(c.get()));
        EXPECT_NE(std::string::npos,
                  std::string(GetMsgUltErro()).find("conselheiro tutelar do funcionário 1"));
    }
    EXPECT_EQ("0", Unica("SELECT (SELECT COUNT(*) FROM RESCISOES) + (SELECT COUNT(*) FROM"
                         " RESCISOES_AUTONOMO) + (SELECT COUNT(*) FROM PROCESSAMENTOS)"));
}

TEST_F(GravaRescisaoTeste, AComplementaryProcessingMarksTheTerminationItCalculatesAgain) {
    for (char conselheiro : {'N', 'S'}) {
        SCOPED_TRACE(conselheiro);
        const char *tabela = conselheiro == 'S' ? "RESCISOES_AUTONOMO" : "RESCISOES";
        const char *link = conselheiro == 'S' ? "RESCISOES_PROC_AUTONOMO" : "RESCISOES_PROC";
        {
            ContextoResultados c;
            Cria(c, TIPO_PROC_COMPLEMENTAR, 2, conselheiro);
            EXPECT_EQ(0, GravaRescisao(c.get()));  // no main termination to complement
            EXPECT_NE(std::string::npos, std::string(GetMsgUltErro()).find("não foi encontrada"));
        }
        {
            ContextoResultados c;
            Cria(c, TIPO_PROC_MENSAL, 1, conselheiro);
            ASSERT_EQ(1, GravaRescisao(c.get())) << GetMsgUltErro();
        }
        Executa(std::string("UPDATE RESCISOES SET CALCPRINC = NULL"));
        entrada.calc_princ = 'N';
        entrada.motivoresc = 9;  // not written again by a complementary processing
        for (int vez = 0; vez < 2; ++vez) {
            ContextoResultados c;
            Cria(c, TIPO_PROC_COMPLEMENTAR, 2, conselheiro);
            ASSERT_EQ(1, GravaRescisao(c.get())) << GetMsgUltErro();
        }
        EXPECT_EQ("S,2", Unica(std::string("SELECT COMPLEMENTAR, I_MOTIVOS_RESC FROM ") + tabela));
        EXPECT_EQ("2", Unica(std::string("SELECT COUNT(*) FROM ") + link));
        if (conselheiro == 'N') {
            EXPECT_EQ("N", Unica("SELECT CALCPRINC FROM RESCISOES"));
            Executa("UPDATE RESCISOES SET CALCPRINC = 'S'");
            ContextoResultados c;
            Cria(c, TIPO_PROC_COMPLEMENTAR, 3, conselheiro);
            ASSERT_EQ(1, GravaRescisao(c.get())) << GetMsgUltErro();
            EXPECT_EQ("S", Unica("SELECT CALCPRINC FROM RESCISOES"));  // an existing one stays
        }
        entrada = Rescisao1();
    }
}

TEST_F(GravaRescisaoTeste, ATerminationWrittenAgainReplacesItsRecordAndKeepsItsLinks) {
    {
        ContextoResultados c;
        Cria(c);
        ASSERT_EQ(1, GravaRescisao(c.get())) << GetMsgUltErro();
    }
    Executa("INSERT INTO RESCISOES_PROC VALUES (1, 1, 1, 42, '2024-03-01', 2, 'N')");
    Executa("UPDATE RESCISOES SET COMPLEMENTAR = 'S'");
    entrada.aviso_ind = 'N';
    entrada.vlr_saldo_fgts = 10.0;
    {
        ContextoResultados c;
        Cria(c);
        c->stResc->feriasvenc = 2;
        ASSERT_EQ(1, GravaRescisao(c.get())) << GetMsgUltErro();
    }
    EXPECT_EQ("N,10.0,2,S", Unica("SELECT AVISO_IND, VLR_SALDO_FGTS, FERIAS_VENC, COMPLEMENTAR"
                                  " FROM RESCISOES"));
    EXPECT_EQ("2", Unica("SELECT COUNT(*) FROM RESCISOES_PROC"));
}

}  // namespace
