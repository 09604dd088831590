// Lookups of other processings and contracts: the income-tax base of earlier vacations of the
// month, the movements of the other contracts month by month, terminations for just cause and
// the contracts whose main contract the employee is.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "calculation/outros_processamentos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Calls the lookup functions directly on the calculation context, without a formula, and checks
// which contracts, months and processings they take in. The fixture stores related contracts,
// connects and makes 10 the current employee; its helpers then add movements and vacations with
// their bases. The key text built here opens the rows of several tables in the same column order,
// so a vacation, its processing and its base find each other. Tests steer the lookups by changing
// the employee, the run and the payment date in the shared context.
std::string Chave(int tipo, const char *cpt, int proc, int func) {
    return "1, " + std::to_string(tipo) + ", '" + cpt + "', " + std::to_string(proc) + ", " +
           std::to_string(func);
}

// Employee 10, main contract of 11 and 12 (12 until April); 13 belongs to employee 20.
class OutrosProcessamentos : public FuncoesBanco {
protected:
    void SetUp() override {
        FuncoesBanco::SetUp();
        InsereContratosMultiplos(banco);
        // Copies the history row of contract 12 with a date of 10 April and NULL in its last
        // column, which ends its tie to employee 10 from then on. The tests need this to tell
        // March, with two contracts, from April, with one.
        banco.Executa(
            "INSERT INTO HIST_FUNCIONARIOS SELECT I_ENTIDADES, I_FUNCIONARIOS,"
            " '2024-04-10 00:00:00.000', TIPO_ADMISSAO, OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL,"
            " PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC, FORMA_PAGTO, I_BANCOS,"
            " I_AGENCIAS, I_VINCULOS, I_GRUPOS, I_HORARIOS, I_CONFIG_ORGAN, I_ORGANOGRAMAS,"
            " OCORRENCIA_SEFIP, NULL FROM HIST_FUNCIONARIOS WHERE I_FUNCIONARIOS = 12");
        Conecta();
        t.ctx()->dtPagto = 20240305;
        t.ctx()->stFun->i_funcionarios = 10;
    }
    // Every movement gets processing 1 and classification 38, so a search by classification finds
    // events 5 and 6 together. Only pd tells an earning from a deduction; the value itself is
    // stored positive.
    void Movimento(int func, int tipo, const char *cpt, int evento, double valor, char pd = 'P') {
        banco.Executa("INSERT INTO MOVIMENTOS VALUES (" + Chave(tipo, cpt, 1, func) + ", " +
                      std::to_string(evento) + ", 0, " + std::to_string(valor) + ", '" + pd +
                      "', 'S', 38, 'N')");
    }
    // A vacation of the employee with the income-tax base its type-80 processing kept.
    void Ferias(int func, int ferias, const char *gozoIni, const char *gozoFin, char pagto,
                const char *cpt, double base) {
        // The vacation code also serves as the processing code, so the vacations of one employee
        // keep separate bases. They share acquisition period 1, which is why that insert ignores a
        // row already there. cpt is the competence of the processing and may differ from the
        // months enjoyed.
        std::string f = std::to_string(func), v = std::to_string(ferias);
        banco.Executa(
            "INSERT OR IGNORE INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS,"
            " DT_AQUIS_INI, DT_AQUIS_FIN) VALUES (1, " +
            f +
            ", 1, '2023-01-01', '2023-12-31');"
            "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
            " DT_GOZO_FIN, PAGTO_FERIAS) VALUES (1, " +
            f + ", " + v + ", 1, '" + gozoIni + "', '" + gozoFin + "', '" + pagto +
            "');"
            "INSERT OR IGNORE INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
            " I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (" +
            Chave(80, cpt, ferias, func) +
            ");"
            "INSERT INTO FERIAS_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_TIPOS_PROC,"
            " I_COMPETENCIAS, I_PROCESSAMENTOS, MES_FERIAS) VALUES (1, " +
            f + ", " + v + ", 80, '" + cpt + "', " + v +
            ", 1);"
            "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
            " I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, VLR_BASE) VALUES (" +
            Chave(80, cpt, ferias, func) + ", 35, 1, " + std::to_string(base) + ")");
    }
};

TEST_F(OutrosProcessamentos, ContractsOfTheMainContractAtTheEndOfTheMonth) {
    // Asked with the first of the month, the function answers for its end: on 1 April contract 12
    // is already gone, although its change is dated the 10th. Contract 11 has a main contract and
    // is not one itself, so its list is empty.
    EXPECT_EQ(std::vector<int>({11, 12}), ContratosDoPrincipal(t.ctx(), 10, 20240301));
    EXPECT_EQ(std::vector<int>({11}), ContratosDoPrincipal(t.ctx(), 10, 20240401));
    EXPECT_EQ(std::vector<int>({13}), ContratosDoPrincipal(t.ctx(), 20, 20240301));
    EXPECT_EQ(std::vector<int>(), ContratosDoPrincipal(t.ctx(), 11, 20240301));
    // None of the four calls, the empty one included, may leave a cursor open.
    EXPECT_EQ(0, t.ctx()->qtdCursores);
}

TEST_F(OutrosProcessamentos, IncomeTaxBaseOfEarlierVacationsEnjoyedInTheMonth) {
    // The bases are chosen so that no two combinations have the same sum: a wrong total tells
    // which vacations were taken. 350 is 300 + 50, for example, and 7, 9 or 1 must not show in any
    // result.
    Ferias(10, 1, "2024-03-01", "2024-03-10", '1', "2024-03-01", 300);  // inside the month
    Ferias(10, 2, "2024-02-20", "2024-03-05", '1', "2024-02-01", 50);   // ends in it
    Ferias(10, 4, "2024-03-11", "2024-03-15", '3', "2024-03-01", 7);    // by its payment month
    Ferias(10, 5, "2024-03-16", "2024-03-18", '1', "2024-03-01", 9);    // not before the run's
    Ferias(11, 1, "2024-03-01", "2024-03-10", '1', "2024-03-01", 20);
    Ferias(13, 1, "2024-03-01", "2024-03-10", '1', "2024-03-01", 1);
    struct Caso {
        const char *nome;
        int gozoIni, gozoFin;
        char irrfUltMes;
        int pagto, dtPagto, todos;
        double esperado;
    } casos[] = {
        {"taxed in its first month", 20240320, 20240408, 'N', 1, 20240305, 0, 300.0},
        {"inside the month, the last month's rule", 20240320, 20240331, 'S', 1, 20240305, 0, 350.0},
        {"taxed in its last month", 20240320, 20240408, 'S', 1, 20240305, 0, 0.0},
        {"begins in the next month", 20240402, 20240420, 'N', 1, 20240305, 0, 300.0},
        {"begins in the month after", 20240502, 20240520, 'N', 1, 20240305, 0, 0.0},
        {"began before the month", 20240225, 20240310, 'N', 1, 20240305, 0, 0.0},
        {"paid in the month", 20240420, 20240430, 'N', 3, 20240328, 0, 300.0},
        {"paid in the next month", 20240320, 20240331, 'N', 3, 20240405, 0, 0.0},
        {"the other contracts", 20240320, 20240408, 'N', 1, 20240305, 1, 20.0},
    };
    ContextoCalculo *c = t.ctx();
    c->tipoProc = TIPO_PROC_FERIAS;
    c->codProc = 2;
    CopiaEntradaFerias &f = *c->stFerias->dadfer;
    // The run is vacation 5, which is also stored with a base of 9, so the lookup has to leave the
    // run's own row out.
    f.ferias = 5;
    for (const Caso &k : casos) {
        f.dt_gozo_ini = k.gozoIni;
        f.dt_gozo_fin = k.gozoFin;
        f.irrf_ultmes_fer = k.irrfUltMes;
        f.pagto_ferias = k.pagto;
        c->dtPagto = k.dtPagto;
        EXPECT_DOUBLE_EQ(k.esperado, RetornaBaseIrrfFeriasMes(c, k.todos)) << k.nome;
    }
}

TEST_F(OutrosProcessamentos, AVacationRunAfterItsFirstProcessingNeedsAVacationCode) {
    ContextoCalculo *c = t.ctx();
    CopiaEntradaFerias &f = *c->stFerias->dadfer;
    f.ferias = 0;
    f.dt_gozo_ini = 20240320;
    f.dt_gozo_fin = 20240331;
    c->tipoProc = TIPO_PROC_FERIAS;
    // The result is 0 with or without a query, so the message box is the only sign that one was
    // tried. The reset makes a query fail, and caixas has to exist before the calls to catch its
    // message.
    ReiniciaEstadoProcesso();  // a query fails and says so
    CapturaCaixas caixas;
    c->codProc = 2;
    EXPECT_DOUBLE_EQ(0.0, RetornaBaseIrrfFeriasMes(c, 0));
    EXPECT_TRUE(caixas.caixas.empty());
    c->codProc = 1;  // the first processing asks even without one
    EXPECT_DOUBLE_EQ(0.0, RetornaBaseIrrfFeriasMes(c, 0));
    EXPECT_EQ(1u, caixas.caixas.size());
}

TEST_F(OutrosProcessamentos, MovementsOfTheOtherContractsMonthByMonth) {
    Movimento(10, 11, "2024-01-01", 5, 100);
    Movimento(10, 11, "2024-02-01", 5, 200);
    Movimento(10, 11, "2024-03-01", 5, 300);
    Movimento(10, 11, "2024-02-01", 6, 50, 'D');
    Movimento(10, 52, "2024-12-01", 5, 900);
    Movimento(11, 11, "2024-02-01", 5, 1000);
    Movimento(12, 11, "2024-02-01", 5, 2000);
    Movimento(13, 11, "2024-02-01", 5, 5);
    struct Caso {
        int evento, auxSql, ini, fim, tipoProc, outros, sinal;
        double esperado;
    } casos[] = {
        {5, 1, 20240101, 20240331, 0, 0, 0, 600.0},
        {5, 1, 20240131, 20240131, 0, 0, 0, 100.0},  // the first step is the date itself
        {5, 1, 20240115, 20240201, 0, 0, 0, 300.0},  // then the first days
        {5, 1, 20240115, 20240131, 0, 0, 0, 100.0},
        {5, 1, 20240301, 20240101, 0, 0, 0, 0.0},
        {5, 1, 20240101, 20241231, 52, 0, 0, 900.0},
        {5, 1, 20240101, 20241231, 11, 0, 0, 600.0},
        {5, 1, 20240101, 20241231, 0, 0, 0, 1500.0},
        {5, 1, 20240101, 20240331, 0, 1, 0, 3000.0},  // contracts 11 and 12, not himself
        {38, 2, 20240201, 20240229, 0, 0, 0, 250.0},  // by classification
        {38, 2, 20240201, 20240229, 0, 0, 1, 150.0},  // deductions subtract
        {5, 1, 20240100, 20240331, 0, 0, 0, 0.0},
        {5, 1, 20240101, 20240230, 0, 0, 0, 0.0},
    };
    for (const Caso &k : casos)
        EXPECT_DOUBLE_EQ(k.esperado,
                         SomaValorMovOutrosVinculos(t.ctx(), k.evento, k.auxSql, k.ini, k.fim,
                                                    k.tipoProc, k.outros, k.sinal))
            << k.evento << " " << k.ini << " " << k.fim << " " << k.tipoProc << " " << k.outros;
}

TEST_F(OutrosProcessamentos, TerminationsByReasonAndByCancellation) {
    // RAIS reason '10' counts as just cause and '11' does not. The third termination is stored in
    // the table of the self-employed and its reason has no code, so the July cases show that both
    // tables are searched.
    banco.Executa(
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, MOTIVO_RAIS) VALUES (1, '10'), (2, '11'),"
        " (3, NULL);"
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 10, 1, 1, '2024-03-10', '2024-03-20'),"
        " (1, 10, 2, 2, '2024-05-15', NULL), (1, 20, 1, 1, '2024-03-10', NULL);"
        "INSERT INTO RESCISOES_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
        " I_MOTIVOS_RESC, DT_RESCISAO) VALUES (1, 10, 3, 3, '2024-07-01')");
    struct Caso {
        int ini, fim;
        char sit;
        int base;
        char justa, esperado;
    } casos[] = {
        {20240301, 20240331, 'T', 0, 'T', 'S'},
        {20240301, 20240331, 'T', 0, 'S', 'S'},
        {20240301, 20240331, 'T', 0, 'N', 'N'},
        {20240301, 20240331, 'R', 20240320, 'T', 'S'},  // cancelled on the base date itself
        {20240301, 20240331, 'R', 20240319, 'T', 'N'},
        {20240301, 20240331, 'N', 20240319, 'T', 'S'},
        {20240301, 20240331, 'N', 20240320, 'S', 'N'},
        {20240311, 20240331, 'T', 0, 'T', 'N'},  // outside the window
        {20240501, 20240531, 'N', 20240531, 'N', 'S'},
        {20240501, 20240531, 'T', 0, 'S', 'N'},
        {20240501, 20240531, 'R', 20240531, 'T', 'N'},
        {20240701, 20240731, 'T', 0, 'N', 'S'},  // no reason code reads as '0'
        {20240701, 20240731, 'T', 0, 'S', 'N'},
        {20240301, 20240331, 'X', 0, 'T', 'N'},  // flags outside their sets match nothing
        {20240301, 20240331, 'T', 0, '\'', 'N'},
        {20240301, 20240332, 'T', 0, 'T', 'N'},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(k.esperado,
                  VerificaRescisaoJustaCausa(t.ctx(), k.ini, k.fim, k.sit, k.base, k.justa))
            << k.ini << " " << k.fim << " " << k.sit << " " << k.base << " " << k.justa;
    // Contract 11 has no termination of its own, and those of its main contract 10 must not count
    // for it, even over the whole year.
    t.ctx()->stFun->i_funcionarios = 11;
    EXPECT_EQ('N', VerificaRescisaoJustaCausa(t.ctx(), 20240101, 20241231, 'T', 0, 'T'));
}

}  // namespace
