// Accumulations over what earlier processings stored for the employee: the net pay of a
// processing, an event summed and averaged over months, the earnings and deductions of
// another processing and the hours an event of the previous monthly payroll represents.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "fixture_funcionarios.h"

#include "db/comandos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Employee 10's stored processings, read in a monthly run (type 11) of March 2024.
class Acumulados : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        FuncionarioTeste f;
        f.codigo = 10;
        InsereFuncionario(banco, f);
        // event 5 of type 11: November (processings 1 and 3), December (1 and 2), January,
        // February (processing 2 only); and February of type 42
        Movimento(11, "2023-11-01", 1, 5, 4, 40);
        Movimento(11, "2023-11-01", 3, 5, 8, 1000);
        Movimento(11, "2023-12-01", 1, 5, 1, 100);
        Movimento(11, "2023-12-01", 2, 5, 2, 20);
        Movimento(11, "2024-01-01", 1, 5, 3, 300);
        Movimento(11, "2024-02-01", 2, 5, 5, 50);
        Movimento(42, "2024-02-01", 1, 5, 6, 7);
        Movimento(11, "2024-02-15", 1, 5, 9, 900);  // not a month's first day: no month reads it
        // the net pay of type 11 in March (processings 1 and 2) and February, type 42 in February
        Cabecalho(11, "2024-03-01", 1, 1000, 200);
        Cabecalho(11, "2024-03-01", 2, 500, 100);
        Cabecalho(11, "2024-02-01", 1, 2000, 500);
        Cabecalho(42, "2024-02-01", 1, 300, 50);
        // October 2023's earnings and deductions: entering the net or not, of terminations or not
        Movimento(11, "2023-10-01", 1, 1, 0, 1000, 'P', 'S', 'N');
        Movimento(11, "2023-10-01", 1, 2, 0, 200, 'P', 'S', 'S');
        Movimento(11, "2023-10-01", 1, 3, 0, 50, 'P', 'N', 'N');
        Movimento(11, "2023-10-01", 1, 4, 0, 300, 'D', 'S', 'N');
        Movimento(11, "2023-10-01", 1, 6, 0, 40, 'D', 'S', 'S');
        Movimento(11, "2023-10-01", 1, 7, 0, 70, 'P', 'S', 'N');
        Base(11, "2023-10-01", 1, 11, 1, 1000);  // event 1 composed base 11
        // base 1 and the monthly values of events 8 and 9 for COMPUTA
        Base(11, "2024-02-01", 1, 1, 1, 2200);
        Base(42, "2024-02-01", 1, 1, 1, 800);
        Base(11, "2024-01-01", 1, 1, 1, 3000);
        Movimento(11, "2024-02-01", 1, 8, 0, 500);
        Movimento(11, "2024-01-01", 1, 9, 0, 300);
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *c = t.ctx();
        c->entidade = 1;
        c->tipoProc = TIPO_PROC_MENSAL;
        c->codProc = 1;
        std::strcpy(c->cptProc, "2024-03-01");
        c->stFun->i_funcionarios = 10;
        c->stFun->hrsmes = 220.0;
        c->stParam->unidade = 'M';
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    void Movimento(int tipo, const char *cpt, int proc, int evento, double inf, double calc,
                   char pd = 'P', char liq = 'S', char resc = 'N') {
        banco.Executa("INSERT INTO MOVIMENTOS VALUES (1, " + std::to_string(tipo) + ", '" + cpt +
                      "', " + std::to_string(proc) + ", 10, " + std::to_string(evento) + ", " +
                      std::to_string(inf) + ", " + std::to_string(calc) + ", '" + pd + "', '" +
                      liq + "', 1, '" + resc + "')");
    }
    void Cabecalho(int tipo, const char *cpt, int proc, double prov, double desc) {
        banco.Executa(
            "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS,"
            " I_FUNCIONARIOS, VLR_PROVENTOS, VLR_DESCONTOS) VALUES (1, " +
            std::to_string(tipo) + ", '" + cpt + "', " + std::to_string(proc) + ", 10, " +
            std::to_string(prov) + ", " + std::to_string(desc) + ")");
    }
    void Base(int tipo, const char *cpt, int proc, int base, int evento, double valor) {
        banco.Executa(
            "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
            "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, "
            "VLR_BASE) VALUES (1, " +
            std::to_string(tipo) + ", '" + cpt + "', " + std::to_string(proc) + ", 10, " +
            std::to_string(base) + ", 1, " + std::to_string(evento) + ", " + std::to_string(valor) +
            ")");
    }
    double Valor(const std::string &chamada) {
        EXPECT_EQ(1, t.Roda("VALOR R = 77; R = " + chamada + ";")) << chamada;
        EXPECT_EQ(-1, t.estado()->interp->nivel_args) << chamada;
        EXPECT_EQ(0, t.ctx()->qtdCursores) << chamada;
        return t.Valor("R");
    }
    BancoTeste banco;
    FormulaTeste t;
};

TEST_F(Acumulados, AnEventSummedAndAveragedOverMonths) {
    struct Caso {
        const char *chamada;
        double esperado;
    } casos[] = {
        // December to February across the year, every type: 120 + 300 + 50 + 7
        {"ACUMULA(5, 2, 202312, 202402)", 477.0},
        {"ACUMULA(5, 2, 202312, 202402, 0)", 477.0},
        {"ACUMULA(5, 2, 202312, 202402, 11)", 470.0},
        {"ACUMULA(5, 1, 202312, 202402, 11)", 11.0},
        {"ACUMULA(5, 2, 20231215, 20240210, 42)", 7.0},  // full dates: their months
        {"ACUMULA(5, 2, 202311, 202311)", 1040.0},
        {"ACUMULA(5, 2, 202312, 202403)", 477.0},  // not the row of 15 February
        {"ACUMULA(5, 2, 202402, 202312)", 0.0},    // the first after the last
        {"ACUMULA(5, 3, 202312, 202402)", 0.0},    // no such kind
        {"ACUMULA(5, 2, 0, 202402)", 0.0},         // 0 is no competence here
        {"ACUMULA(5, 2, 202312, 202413)", 0.0},
        {"ACUMULA(12, 2, 202301, 202412)", 0.0},
        {"ACUMULA(6, 2, 202301, 202412)", 40.0},
        // months with processing 1: November (40, processing 3 after a gap left out),
        // December (100 + 20) and January; February has processing 2 only
        {"MEDIA(2, 11, 202311, 202402, 5)", (40.0 + 120.0 + 300.0) / 3},
        {"MEDIA(2, 11, 202312, 202402, 5)", (120.0 + 300.0) / 2},
        {"MEDIA(1, 11, 202312, 202402, 5)", (3.0 + 3.0) / 2},
        {"MEDIA(2, 42, 202402, 202402, 5)", 7.0},
        {"MEDIA(2, 11, 202403, 202406, 5)", 0.0},  // no month
        {"MEDIA(3, 11, 202311, 202402, 5)", 0.0},
        {"MEDIA(2, 11, 202402, 202311, 5)", 0.0},
        {"MEDIA(2, 11, 0, 202402, 5)", 0.0},
    };
    for (const Caso &k : casos) EXPECT_DOUBLE_EQ(k.esperado, Valor(k.chamada)) << k.chamada;
}

TEST_F(Acumulados, EachRangeOfMonthsIsReadOncePerEmployee) {
    std::vector<FaixaMovimentos> &faixas = t.ctx()->stDadosMes->consultas.movimentos;
    EXPECT_DOUBLE_EQ(477.0, Valor("ACUMULA(5, 2, 202312, 202402)"));
    ASSERT_EQ(1u, faixas.size());
    ASSERT_EQ(1, SqlExecuta("UPDATE MOVIMENTOS SET VLR_CALC = VLR_CALC * 10"));
    // the same range, a range inside it and another event: what was read
    EXPECT_DOUBLE_EQ(477.0 + 470.0, Valor("ACUMULA(5, 2, 202312, 202402) + "
                                          "ACUMULA(5, 2, 202312, 202402, 11)"));
    EXPECT_DOUBLE_EQ(300.0, Valor("ACUMULA(5, 2, 202401, 202401)"));
    EXPECT_DOUBLE_EQ(210.0, Valor("MEDIA(2, 11, 202312, 202402, 5)"));
    EXPECT_EQ(1u, faixas.size());
    // a range beyond it is read now
    EXPECT_DOUBLE_EQ(10400.0 + 1200.0 + 3000.0 + 500.0, Valor("ACUMULA(5, 2, 202311, 202402, 11)"));
    EXPECT_EQ(2u, faixas.size());
    // the next employee reads again
    LimpaConsultasFuncionario(&t.ctx()->stDadosMes->consultas);
    EXPECT_DOUBLE_EQ(4770.0, Valor("ACUMULA(5, 2, 202312, 202402)"));
}

TEST_F(Acumulados, TheNetPayOfAProcessing) {
    struct Caso {
        const char *chamada;
        int codProc;
        double esperado;
    } casos[] = {
        {"LIQUIDO(11)", 1, 0.0},            // an omitted competence is not the run's
        {"LIQUIDO(11, 202403)", 1, 0.0},    // the run's own, in its first processing
        {"LIQUIDO(11, 202403)", 2, 800.0},  // the processings before the run's
        {"LIQUIDO(11, 202403)", 3, 1200.0},
        {"LIQUIDO(11, 202402)", 1, 1500.0},
        {"LIQUIDO(11, 20240210)", 1, 1500.0},
        {"LIQUIDO(42, 202402)", 1, 250.0},
        {"LIQUIDO(42, 202403)", 1, 0.0},
        {"LIQUIDO(11, 202413)", 1, 0.0},
    };
    for (const Caso &k : casos) {
        t.ctx()->codProc = k.codProc;
        EXPECT_DOUBLE_EQ(k.esperado, Valor(k.chamada)) << k.chamada << " in " << k.codProc;
    }
}

TEST_F(Acumulados, EarningsAndDeductionsOfAnotherProcessing) {
    struct Caso {
        const char *chamada;
        double esperado;
    } casos[] = {
        {"PROVANT(11, 202310)", 1270.0},  // termination events too; not the informative one
        {"PROVANT(11, 202310, \"S\")", 1270.0},
        {"PROVANT(11, 202310, \"N\")", 1070.0},
        {"PROVANT(11, 202310, \"S\", 11)", 1000.0},  // only what composed base 11
        {"PROVANT(11, 202310, \"S\", 35)", 0.0},
        {"PROVANT(11, 20231031)", 1270.0},
        {"DESCANT(11, 202310)", 340.0},
        {"DESCANT(11, 202310, \"N\")", 300.0},
        {"DESCANT(11, 202310, \"X\")", 300.0},  // another flag: no termination events
        {"PROVANT(11, 202404)", 0.0},           // after the run's month
        {"PROVANT(11, 202403)", 0.0},           // the run's own
        {"DESCANT(11, 202413)", 0.0},
        {"DESCANT(42, 202310)", 0.0},
    };
    for (const Caso &k : casos) EXPECT_DOUBLE_EQ(k.esperado, Valor(k.chamada)) << k.chamada;
}

TEST_F(Acumulados, AcumClassifSumsAnEventOrAClassificationMonthByMonth) {
    struct Caso {
        const char *chamada;
        double esperado;
    } casos[] = {
        {"ACUMCLASSIF(5, 1, 202312, 202402)", 477.0},  // event 5, every type and processing
        {"ACUMCLASSIF(5, 1, 202312, 202402, 11)", 470.0},
        {"ACUMCLASSIF(5, 1, 20231215, 20240210, 42)", 7.0},
        // October's movements of classification 1, the deductions subtracted or not
        {"ACUMCLASSIF(1, 2, 202310, 202310)", 1660.0},
        {"ACUMCLASSIF(1, 2, 202310, 202310, 0, 0, 1)", 1320.0 - 340.0},
        {"ACUMCLASSIF(5, 1, 202312, 202402, 0, 1)", 0.0},  // no contract names employee 10
        {"ACUMCLASSIF(5, 3, 202312, 202402)", 0.0},        // no such kind
        {"ACUMCLASSIF(5, 1, 202402, 202312)", 0.0},
        {"ACUMCLASSIF(5, 1, 0, 202402)", 0.0},
        {"ACUMCLASSIF(5, 1, 202312, 202413)", 0.0},
    };
    for (const Caso &k : casos) EXPECT_DOUBLE_EQ(k.esperado, Valor(k.chamada)) << k.chamada;
}

TEST_F(Acumulados, ComputaIsTheEventsHoursInThePreviousMonthlyPayroll) {
    struct Caso {
        const char *chamada;
        char unidade;
        double hrsmes;
        int mesfer;  // the vacation month calculated (0: no vacation)
        double esperado;
    } casos[] = {
        {"COMPUTA(8)", 'M', 220, 0, 36.67},  // 500 / (2200 + 800) x 220
        {"COMPUTA(9)", 'M', 220, 0, 22.0},   // nothing in February: January's 300 / 3000 x 220
        {"COMPUTA(8)", 'D', 220, 0, 5.0},    // a day-based payroll: x 30
        {"COMPUTA(8)", 'M', 0, 0, 0.0},      // no monthly hours
        {"COMPUTA(10)", 'M', 220, 0, 0.0},
        // the second vacation month: from the month before the vacation's first (January)
        {"COMPUTA(8)", 'M', 220, 1, 0.0},
        {"COMPUTA(9)", 'M', 220, 1, 22.0},
    };
    for (const Caso &k : casos) {
        ContextoCalculo *c = t.ctx();
        c->stParam->unidade = k.unidade;
        c->stFun->hrsmes = k.hrsmes;
        c->stFerias->dadfer->ferias = k.mesfer ? 3 : 0;
        c->stFerias->mesfer = k.mesfer;
        c->stDadosMes->cacheBaseMesAnt[0] = c->stDadosMes->cacheBaseMesAnt[1] = 0.0;
        EXPECT_DOUBLE_EQ(k.esperado, Valor(k.chamada)) << k.chamada << " " << k.unidade;
    }
}

TEST_F(Acumulados, ComputaKeepsTheBasesOfTheMonthsItRead) {
    const double *cache = t.ctx()->stDadosMes->cacheBaseMesAnt;
    EXPECT_DOUBLE_EQ(22.0, Valor("COMPUTA(9)"));
    EXPECT_DOUBLE_EQ(3000.0, cache[0]);  // February, types 11 and 42
    EXPECT_DOUBLE_EQ(3000.0, cache[1]);  // January
    ASSERT_EQ(1, SqlExecuta("UPDATE BASES_CALC SET VLR_BASE = 1 WHERE I_TIPOS_BASES = 1"));
    EXPECT_DOUBLE_EQ(36.67, Valor("COMPUTA(8)"));
}

}  // namespace
