// The write-offs of what a processing paid: the 13th salary by part and the advance, the
// 13th-salary charges, the opening balance of the advances, and vacation by acquisition
// period, part and kind of payment.
#include "apoio_provisoes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rows of a kind the processing's payments wrote: "part kind seq amount", and their
// event detail "part kind seq event value"; the charges "kind charge amount base".
// The payment rows (TIPO_PROVISAO 100 and over) of a table for a kind and process type, each
// line the columns given, sorted and joined by "; ".
std::string LinhasDePagamento(BancoTeste &b, const char *linha, const char *tabela, int tipoCalculo,
                              int tipoProc) {
    return b.Texto("SELECT IFNULL(GROUP_CONCAT(L, '; '), '') FROM (SELECT " + std::string(linha) +
                   " AS L FROM " + tabela + " WHERE TIPO_CALCULO = " + std::to_string(tipoCalculo) +
                   " AND I_TIPOS_PROC = " + std::to_string(tipoProc) +
                   " AND TIPO_PROVISAO >= 100 ORDER BY L)");
}
std::string Valores(BancoTeste &b, int tipoCalculo, int tipoProc) {
    return LinhasDePagamento(b,
                             "SUBTIPO_CALCULO || ' ' || TIPO_PROVISAO || ' ' || I_SEQUENCIAIS || "
                             "' ' || VLR_PROVISAO",
                             "PROVISOES_VALORES", tipoCalculo, tipoProc);
}
std::string Detalhe(BancoTeste &b, int tipoCalculo, int tipoProc) {
    return LinhasDePagamento(b,
                             "SUBTIPO_CALCULO || ' ' || TIPO_PROVISAO || ' ' || I_SEQUENCIAIS || "
                             "' ' || I_EVENTOS || ' ' || VLR_EVENTO",
                             "PROVISOES_VALORES_EVENTOS", tipoCalculo, tipoProc);
}
std::string Encargos(BancoTeste &b, int tipoCalculo, int tipoProc) {
    return LinhasDePagamento(b,
                             "TIPO_PROVISAO || ' ' || TIPO_BASE || ' ' || VLR_ENCARGO || ' ' || "
                             "IFNULL(VLR_BASE_CALCULO, '-')",
                             "PROVISOES_ENCARGOS", tipoCalculo, tipoProc);
}

// The fixture with the events of the cases: a deduction of the 13th salary (class 74), its
// averages (provision class 2), vacation payments of provision classes 11 and 12, and the
// employee's assistance on the 13th salary (class 13).
void InsereCenarioBaixas(BancoTeste &b) {
    InsereCenarioProvisoes(b);
    b.Executa(
        "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES, "
        "CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES "
        "(50, 'DESCONTO 13', 'D', 0, 'S', 'N', 74, 0, 'N'),"
        "(51, 'MEDIAS 13', 'P', 0, 'S', 'N', 21, 2, 'N'),"
        "(52, 'FERIAS 103', 'P', 0, 'S', 'N', 1, 11, 'N'),"
        "(53, 'FERIAS 103 OUTRO', 'P', 0, 'S', 'N', 1, 12, 'N'),"
        "(54, 'ASSISTENCIA 13', 'D', 0, 'S', 'N', 13, 0, 'N');");
}

}  // namespace

// What each 13th-salary payment writes off, by the processing, the event's class and
// provision class and the switch that leaves the salary part out.
TEST(BaixasProvisoes, The13thSalaryPaidIsWrittenOffByPartAndAdvance) {
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    struct Caso {
        const char *nome;
        int tipoProc;
        bool semSalario;
        std::vector<MovimentoTeste> movimentos;
        const char *valores, *detalhe;
    } casos[] = {
        {"a monthly payment",
         11,
         false,
         {{EV_TESTE_13, 1000.0, 'P', 21}},
         "4 101 1 1000.0",
         "4 101 1 21 1000.0"},
        {"the salary part not apart",
         11,
         true,
         {{EV_TESTE_13, 1000.0, 'P', 21}},
         "5 101 1 1000.0",
         "5 101 1 21 1000.0"},
        {"in a vacation processing: an advance",
         80,
         false,
         {{EV_TESTE_13, 1000.0, 'P', 21}},
         "4 102 1 1000.0",
         "4 102 1 21 1000.0"},
        {"a deducted advance, in any processing",
         11,
         false,
         {{EV_TESTE_DESC_ADIANT, 480.0, 'D', 23}},
         "4 102 1 -480.0",
         "4 102 1 23 480.0"},
        {"the averages part",
         11,
         false,
         {{51, 300.0, 'P', 21}},
         "5 101 1 300.0",
         "5 101 1 51 300.0"},
        {"a movement of an event the events table lacks is no payment",
         11,
         false,
         {{EV_TESTE_13, 1000.0, 'P', 21}, {98, 480.0, 'D', 23}},
         "4 101 1 1000.0",
         "4 101 1 21 1000.0"},
        {"a deduction nets the salary part to nothing",
         11,
         false,
         {{EV_TESTE_13, 1000.0, 'P', 21}, {50, 999.996, 'D', 74}},
         "",
         ""},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        InsereCenarioBaixas(b);
        if (c.semSalario) b.Executa("UPDATE PARAMETROS_FOLHA SET NAOPROV_13 = 'S'");
        InsereFolha(b, "2024-03-01", c.tipoProc, 1, c.movimentos);
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240301, c.tipoProc, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_EQ(c.valores, Valores(b, 2, c.tipoProc)) << c.nome;
        EXPECT_EQ(c.detalhe, Detalhe(b, 2, c.tipoProc)) << c.nome;
    }
    ReiniciaEstadoProcesso();
}

// The charges of the 13th salary paid: each base of a charge whose charge event the
// processing has, at its rate, the assistance and the FGTS by their base (the FGTS what the
// processing paid); in an advance processing only the FGTS, as an advance.
TEST(BaixasProvisoes, The13thSalaryChargesAreWrittenOffByTheirBases) {
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    struct Caso {
        const char *nome;
        int tipoProc;
        const char *sql;
        const char *encargos, *detalhe;
    } casos[] = {
        {"a 13th-salary processing", 52, "",
         "101 1 278.0 1000.0; 101 4 0.0 1000.0; 101 5 80.0 1000.0",
         "101 1 21 1000.0; 101 4 21 1000.0; 101 5 21 1000.0"},
        {"an advance processing", 51, "", "102 5 80.0 1000.0", "102 5 21 1000.0"},
        {"no social-security rates", 52, "DELETE FROM HIST_PARAMETROS_PREVID",
         "101 4 0.0 1000.0; 101 5 80.0 1000.0",
         "101 1 21 1000.0; 101 4 21 1000.0; 101 5 21 1000.0"},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        InsereCenarioBaixas(b);
        b.Executa(c.sql);
        // Two base rows of the event for the INSS: one detail row of their sum.
        InsereFolha(b, "2024-12-01", c.tipoProc, 1,
                    {{EV_TESTE_13, 500.0, 'P', 21, {12, 12, 7, 16}},
                     {EV_TESTE_INSS13, 90.0, 'D', 9},
                     {54, 10.0, 'D', 13},
                     {EV_TESTE_FGTS13, 80.0, 'P', 3}});
        b.Executa(
            "UPDATE BASES_CALC SET VLR_BASE = 1000 WHERE I_TIPOS_BASES IN (7, 16); "
            "UPDATE MOVIMENTOS SET VLR_CALC = 1000 WHERE I_EVENTOS = 21");
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20241201, c.tipoProc, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_EQ(c.encargos, Encargos(b, 2, c.tipoProc)) << c.nome;
        EXPECT_EQ(c.detalhe,
                  b.Texto("SELECT IFNULL(GROUP_CONCAT(L, '; '), '') FROM (SELECT TIPO_PROVISAO "
                          "|| ' ' || TIPO_BASE || ' ' || I_EVENTOS || ' ' || VLR_EVENTO AS L FROM "
                          "PROVISOES_ENCARGOS_EVENTOS WHERE TIPO_CALCULO = 2 AND TIPO_PROVISAO >= "
                          "100 ORDER BY L)"))
            << c.nome;
    }
    ReiniciaEstadoProcesso();
}

// The advances paid in the start's year before the provisions started are written once, as
// the opening balance, with their FGTS.
TEST(BaixasProvisoes, TheOpeningBalanceOfTheAdvancesIsWrittenOnce) {
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    BancoTeste b;
    InsereCenarioBaixas(b);
    b.Executa("UPDATE CONFIG_PROVISAO SET DT_INICIAL = '2024-06-01'");
    InsereFolha(b, "2024-03-01", 80, 1,
                {{EV_TESTE_ADIANT_13, 1000.0, 'P', 22}, {EV_TESTE_FGTS13, 80.0, 'P', 3}});
    InsereFolha(b, "2023-11-01", 51, 1, {{EV_TESTE_ADIANT_13, 777.0, 'P', 22}});
    InsereFolhaMensal(b, "2024-06-01", 3000.0);
    InsereFolhaMensal(b, "2024-07-01", 3000.0);
    std::string erro;
    ASSERT_EQ(1, Provisiona(b, 20240601, 11, 1, &erro)) << erro;
    EXPECT_DOUBLE_EQ(1000.0, ValorProv(b, "2024-06-01", 2, 4, 105));
    EXPECT_DOUBLE_EQ(80.0, EncargoProv(b, "2024-06-01", 2, 5, 105));
    ASSERT_EQ(1, Provisiona(b, 20240701, 11, 1, &erro)) << erro;
    EXPECT_EQ(kSemLinha, ValorProv(b, "2024-07-01", 2, 4, 105));
    EXPECT_EQ(kSemLinha, EncargoProv(b, "2024-07-01", 2, 5, 105));
    // June computed again writes it again, in place of its own.
    ASSERT_EQ(1, Provisiona(b, 20240601, 11, 1, &erro)) << erro;
    EXPECT_DOUBLE_EQ(1000.0, ValorProv(b, "2024-06-01", 2, 4, 105));
    EXPECT_EQ(1, b.Numero("SELECT COUNT(*) FROM PROVISOES_VALORES WHERE TIPO_PROVISAO = 105"));
    ReiniciaEstadoProcesso();
}

// A start in January has no month of its year before it: the advances of the year before
// and those of January itself make no opening balance.
TEST(BaixasProvisoes, AStartInJanuaryHasNoOpeningBalance) {
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    BancoTeste b;
    InsereCenarioBaixas(b);
    b.Executa("UPDATE CONFIG_PROVISAO SET DT_INICIAL = '2024-01-15'");
    InsereFolha(b, "2023-11-01", 51, 1,
                {{EV_TESTE_ADIANT_13, 777.0, 'P', 22}, {EV_TESTE_FGTS13, 60.0, 'P', 3}});
    InsereFolha(b, "2024-01-01", 80, 1,
                {{EV_TESTE_ADIANT_13, 1000.0, 'P', 22}, {EV_TESTE_FGTS13, 80.0, 'P', 3}});
    InsereFolhaMensal(b, "2024-02-01", 3000.0);
    std::string erro;
    ASSERT_EQ(1, Provisiona(b, 20240201, 11, 1, &erro)) << erro;
    EXPECT_EQ(0, b.Numero("SELECT COUNT(*) FROM PROVISOES_VALORES WHERE TIPO_PROVISAO = 105"));
    EXPECT_EQ(0, b.Numero("SELECT COUNT(*) FROM PROVISOES_ENCARGOS WHERE TIPO_PROVISAO = 105"));
    EXPECT_EQ(1, b.Numero("SELECT COUNT(*) FROM PROVISOES_VALORES WHERE I_COMPETENCIAS = "
                          "'2024-02-01' AND TIPO_PROVISAO = 1 AND SUBTIPO_CALCULO = 4"));
    ReiniciaEstadoProcesso();
}

// Vacation paid, by period, part and kind of payment, with its events.
TEST(BaixasProvisoes, VacationPaidIsWrittenOffByPeriodAndPart) {
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    struct Parte {
        int evento, periodo;
        double valor;
    };
    struct Caso {
        const char *nome;
        bool semSalario;
        std::vector<Parte> partes;
        const char *valores, *detalhe;
    } casos[] = {
        {"salary, averages and one-third of period 1",
         false,
         {{EV_TESTE_FERIAS, 1, 2000.0},
          {EV_TESTE_MEDIAS_FERIAS, 1, 300.0},
          {EV_TESTE_TERCO_FERIAS, 1, 766.67}},
         "1 100 1 2000.0; 2 100 1 300.0; 3 100 1 766.67",
         "1 100 1 40 2000.0; 2 100 1 42 300.0; 3 100 1 41 766.67"},
        {"the salary part not apart: it joins the averages",
         true,
         {{EV_TESTE_FERIAS, 1, 2000.0},
          {EV_TESTE_MEDIAS_FERIAS, 1, 300.0},
          {EV_TESTE_TERCO_FERIAS, 1, 766.67}},
         "2 100 1 2300.0; 3 100 1 766.67",
         "2 100 1 42 300.0; 3 100 1 41 766.67"},
        {"split over two periods",
         false,
         {{EV_TESTE_FERIAS, 1, 1500.0}, {EV_TESTE_FERIAS, 2, 500.0}},
         "1 100 1 1500.0; 1 100 2 500.0",
         "1 100 1 40 1500.0; 1 100 2 40 500.0"},
        {"the salary of one period without averages stays in its period",
         true,
         {{EV_TESTE_FERIAS, 1, 1500.0}, {EV_TESTE_MEDIAS_FERIAS, 2, 300.0}},
         "2 100 1 1500.0; 2 100 2 300.0",
         "2 100 2 42 300.0"},
        {"classes 11 and 12 of a period in one amount",
         false,
         {{52, 1, 100.0}, {53, 1, 50.0}},
         "1 103 1 150.0",
         "1 103 1 52 100.0; 1 103 1 53 50.0"},
    };
    for (const Caso &c : casos) {
        BancoTeste b;
        InsereCenarioBaixas(b);
        if (c.semSalario) b.Executa("UPDATE PARAMETROS_FOLHA SET NAOPROV_FERIAS = 'S'");
        std::vector<MovimentoTeste> movimentos;
        std::string partes;
        for (const Parte &p : c.partes) {
            bool tem = false;
            for (MovimentoTeste &m : movimentos)
                if (m.evento == p.evento) {
                    m.valor += p.valor;
                    tem = true;
                }
            if (!tem) movimentos.push_back({p.evento, p.valor});
            partes +=
                "INSERT INTO MOVIMENTOS_PERIODOS_FERIAS (I_ENTIDADES, I_TIPOS_PROC, "
                "I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, I_PERIODOS, "
                "VLR_INF, VLR_CALC) VALUES (1, 80, '2024-08-01', 1, 1, " +
                std::to_string(p.evento) + ", " + std::to_string(p.periodo) + ", 0, " +
                std::to_string(p.valor) + ");";
        }
        InsereFolha(b, "2024-08-01", 80, 1, movimentos);
        b.Executa(partes);
        std::string erro;
        ASSERT_EQ(1, Provisiona(b, 20240801, 80, 1, &erro)) << c.nome << ": " << erro;
        EXPECT_EQ(c.valores, Valores(b, 1, 80)) << c.nome;
        EXPECT_EQ(c.detalhe, Detalhe(b, 1, 80)) << c.nome;
    }
    ReiniciaEstadoProcesso();
}

// A period closed outside the system (CPT_FECHAPROV 1900-12-01) takes no part in the
// write-offs.
TEST(BaixasProvisoes, APeriodClosedOutsideTakesNoPart) {
    ReiniciaEstadoProcesso();
    CapturaCaixas caixas;
    BancoTeste b;
    InsereCenarioBaixas(b);
    b.Executa("UPDATE PERIODOS SET CPT_FECHAPROV = '1900-12-01' WHERE I_PERIODOS = 1");
    InsereFolha(b, "2024-08-01", 80, 1,
                {{EV_TESTE_FERIAS, 2000.0, 'P', 1, {11}}, {109, 100, 'D', 8}});
    b.Executa(
        "INSERT INTO MOVIMENTOS_PERIODOS_FERIAS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, I_PERIODOS, VLR_INF, VLR_CALC) VALUES "
        "(1, 80, '2024-08-01', 1, 1, 40, 1, 0, 2000);"
        "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI, "
        "DT_GOZO_FIN) VALUES (1, 1, 1, 1, '2024-08-05', '2024-09-03');"
        "INSERT INTO FERIAS_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_TIPOS_PROC, "
        "I_COMPETENCIAS, I_PROCESSAMENTOS, MES_FERIAS) VALUES (1, 1, 1, 80, '2024-08-01', 1, "
        "1)");
    std::string erro;
    ASSERT_EQ(1, Provisiona(b, 20240801, 80, 1, &erro)) << erro;
    EXPECT_EQ("", Valores(b, 1, 80));
    EXPECT_EQ("", Encargos(b, 1, 80));
    // Open, the period's charges are written off too.
    b.Executa("UPDATE PERIODOS SET CPT_FECHAPROV = NULL");
    ASSERT_EQ(1, Provisiona(b, 20240801, 80, 1, &erro)) << erro;
    EXPECT_EQ("1 100 1 2000.0", Valores(b, 1, 80));
    EXPECT_EQ("100 1 556.0 2000.0", Encargos(b, 1, 80));
    ReiniciaEstadoProcesso();
}
