// CalcOcorr from end to end: an employee's week and a half of marks on a schedule, the
// occurrence formulas of overtime, lateness and absence hours run day by day, the occurrences
// and days' status written and committed, a second run that replaces the automatic
// occurrences, and a failing formula that leaves the database as it was.
#include "apoio_exportacoes.h"
#include "common/estado_processo.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Employee 1 of entity 1 on schedule 1 (08:00-12:00 and 13:00-17:00) from Monday 2024-03-04
// to Monday the 11th, the weekend on schedule 2 (a weekly rest without expected marks), with a
// daily tolerance of 10 minutes for links under the labour code. Occurrence 1 takes the
// overtime, 2 the lateness, 3 the periods not worked. The marks, and what each day comes to:
// - Mon 4th: 07:55-12:00, 13:00-17:05: 10 minutes of overtime, within the tolerance: nothing;
// - Tue 5th: 08:00-12:00, 13:00-19:00: 2 hours of overtime (entered by hand already as 1:30);
// - Wed 6th: 08:20-12:00, 13:00-17:00: 20 minutes late;
// - Thu 7th: 08:00-12:00: the afternoon's 4 hours not worked;
// - Fri 8th: closed before the run, with 8 hours of absence written by an earlier run;
// - Sat 9th: 09:00-11:00 on the rest day: 2 hours of overtime;
// - Sun 10th: nothing;
// - Mon 11th: no marks: the 8 hours of the journey not worked.
class CalcOcorrCompleto : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereFolhaBasica(banco, 1);
        banco.Executa(
            "UPDATE PARAMETROS_FOLHA SET HORA_INI_PER_NOTURNO = '22:00:00.000',"
            " HORA_FIN_PER_NOTURNO = '05:00:00.000', TOLERANCIA_CLT = 10;"
            "INSERT INTO HORARIOS_PONTO (I_ENTIDADES, I_HORARIOS_PONTO, CLASSIFICACAO,"
            " JORNADA_DIARIA, MEIA_JORNADA) VALUES (1, 1, 'N', 480, 240), (1, 2, 'D', 0, 0);"
            "INSERT INTO MARCACOES_HORARIOS VALUES (1, 1, 1, '08:00:00.000'),"
            " (1, 1, 2, '12:00:00.000'), (1, 1, 3, '13:00:00.000'), (1, 1, 4, '17:00:00.000');"
            "INSERT INTO PERIODOS_TRAB VALUES (1, 1, '07:20:00.000');");
        for (int d = 4; d <= 11; ++d)
            banco.Executa("INSERT INTO DATAS_APURACOES VALUES (1, 1, '" + Dia(d) + "', 1, 1, " +
                          (d == 9 || d == 10 ? "2" : "1") + ", " + (d == 8 ? "'F'" : "NULL") + ")");
        Marcas(4, {"07:55", "12:00", "13:00", "17:05"});
        Marcas(5, {"08:00", "12:00", "13:00", "19:00"});
        Marcas(6, {"08:20", "12:00", "13:00", "17:00"});
        Marcas(7, {"08:00", "12:00"});
        Marcas(9, {"09:00", "11:00"});
        InsereOcorrenciaComFormula(banco, 1, "HORAS EXTRAS", "VLROCOR = HORASEXTRA(0);");
        InsereOcorrenciaComFormula(banco, 2, "ATRASOS", "VLROCOR = HORASFALTA(1);");
        InsereOcorrenciaComFormula(banco, 3, "FALTAS", "VLROCOR = HORASFALTA(3);");
        banco.Executa(
            "INSERT INTO OCORRENCIAS_APUR VALUES (1, 1, '2024-03-08', 3, 480, 'A'),"
            " (1, 1, '2024-03-05', 1, 90, 'M'), (1, 1, '2024-03-04', 1, 999, 'A')");
        args.conexao = banco.conexao();
        args.dtIniApur = 20240304;
        args.dtFimApur = 20240311;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }

    static std::string Dia(int d) {
        return "2024-03-" + std::string(d < 10 ? "0" : "") + std::to_string(d);
    }
    void Marcas(int d, std::initializer_list<const char *> horas) {
        int seq = 0;
        for (const char *h : horas)
            banco.Executa(
                "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO,"
                " I_SEQUENCIAL, DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES (1, 1, '" +
                Dia(d) + "', " + std::to_string(++seq) + ", '" + Dia(d) + "', '" + h +
                ":00.000', '" + h + ":00.000')");
    }
    // The rows as another connection sees them: only what the run committed.
    std::vector<std::string> Linhas(const char *sql) {
        std::vector<std::string> linhas;
        sqlite3 *db = nullptr;
        EXPECT_EQ(SQLITE_OK,
                  sqlite3_open_v2(banco.arquivo().c_str(), &db, SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql, -1, &st, nullptr)) << sql;
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::string linha;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char *t = sqlite3_column_text(st, i);
                linha +=
                    (i ? "," : "") + std::string(t ? reinterpret_cast<const char *>(t) : "NULL");
            }
            linhas.push_back(linha);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return linhas;
    }
    std::vector<std::string> Ocorrencias() {
        return Linhas(
            "SELECT DT_APURACAO, I_OCORRENCIAS_PONTO, QTD_HORAS, ORIGEM_OCOR FROM OCORRENCIAS_APUR"
            " ORDER BY 1, 2");
    }
    std::vector<std::string> Status() {
        return Linhas(
            "SELECT DT_APURACAO, IFNULL(STATUS_APURACAO, 'NULL') FROM DATAS_APURACOES ORDER BY 1");
    }
    int Roda() {
        EXPECT_EQ(1, ConectaDB(args.conexao.c_str(), 1, 300));
        int r = ChamaCalcOcorr(args);
        msg = GetMsgUltErro();  // disconnecting clears it
        DisconectaDB();
        return r;
    }

    BancoTeste banco;
    CapturaCaixas caixas;
    ArgsCalculo args;
    std::string msg;  // the last-error text the run left
};

const std::vector<std::string> kOcorrenciasCalculadas = {
    "2024-03-05,1,90,M",   // entered by hand: kept, the run's 2 hours dropped
    "2024-03-06,2,20,A",   // 20 minutes late
    "2024-03-07,3,240,A",  // the afternoon not worked
    "2024-03-08,3,480,A",  // the closed day, untouched
    "2024-03-09,1,120,A",  // worked on the rest day
    "2024-03-11,3,480,A",  // no marks on a working day
};

const std::vector<std::string> kStatusCalculados = {
    "2024-03-04,A", "2024-03-05,A", "2024-03-06,A", "2024-03-07,A",
    "2024-03-08,F", "2024-03-09,A", "2024-03-10,A", "2024-03-11,A",
};

TEST_F(CalcOcorrCompleto, EachDaysOccurrencesAndStatusAreWrittenAndCommitted) {
    ASSERT_EQ(1, Roda()) << msg;
    EXPECT_EQ("", msg);
    EXPECT_TRUE(caixas.caixas.empty());  // the time-clock run is silent
    EXPECT_EQ(kOcorrenciasCalculadas, Ocorrencias());
    EXPECT_EQ(kStatusCalculados, Status());
}

TEST_F(CalcOcorrCompleto, ASecondRunReplacesTheAutomaticOccurrencesExactly) {
    ASSERT_EQ(1, Roda()) << msg;
    // what a later change of the marks makes of the automatic rows, the run makes again
    banco.Executa(
        "UPDATE OCORRENCIAS_APUR SET QTD_HORAS = 1 WHERE ORIGEM_OCOR = 'A'"
        " AND DT_APURACAO <> '2024-03-08';"
        "INSERT INTO OCORRENCIAS_APUR VALUES (1, 1, '2024-03-10', 1, 5, 'A')");
    ASSERT_EQ(1, Roda()) << msg;
    EXPECT_EQ(kOcorrenciasCalculadas, Ocorrencias());
    EXPECT_EQ(kStatusCalculados, Status());
}

TEST_F(CalcOcorrCompleto, AFailingFormulaLeavesTheDatabaseAsItWas) {
    // a stored form the interpreter cannot run: the run fails on the first day it is needed
    banco.Executa(
        "UPDATE FORMULAS_OCORR SET FILA_TOKENS = '10 84 78 84 77 85 78', FILA_INTEIROS = '2',"
        " FILA_DECIMAIS = '', FILA_ALFANUMS = '', FILA_VARIAVEIS = '400 400'"
        " WHERE I_OCORRENCIAS_PONTO = 3");
    const std::vector<std::string> antes = Ocorrencias(), statusAntes = Status();
    EXPECT_EQ(0, Roda());
    EXPECT_NE("", msg);
    EXPECT_EQ(antes, Ocorrencias());
    EXPECT_EQ(statusAntes, Status());
}

TEST_F(CalcOcorrCompleto, DaysOutsideTheContractAreNotWalked) {
    banco.Executa(
        "UPDATE FUNCIONARIOS SET DT_ADMISSAO = '2024-03-06';"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO, TRAB_DIA_RESC) VALUES (1, 1, 1, 1, '2024-03-09', 'S')");
    ASSERT_EQ(1, Roda()) << msg;
    EXPECT_EQ((std::vector<std::string>{"2024-03-04,NULL", "2024-03-05,NULL", "2024-03-06,A",
                                        "2024-03-07,A", "2024-03-08,F", "2024-03-09,A",
                                        "2024-03-10,NULL", "2024-03-11,NULL"}),
              Status());
}

}  // namespace
