// What the provisions run keeps in the context while it walks its employees: the run's
// switches and the one-third event read once, and the current employee's movements and
// charge-base rows of the processing, read once and consulted by every operation that the
// processing's events feed (the bases, the write-offs and the event detail of the amounts).
#ifndef TRIVENA_PROVISIONS_ESTADO_PROVISOES_H
#define TRIVENA_PROVISIONS_ESTADO_PROVISOES_H

#include <string>
#include <utility>
#include <vector>

#include "calculation/dados_mes/chaves_tabelas.h"

// A movement of the employee in the processing, with what the provisions ask of its event.
struct MovimentoProv {
    int evento = 0;
    double vlrCalc = 0.0;
    char tipoPd = 0;
    int classifEvento = 0;      // of the movement
    int classifProvisao = -1;   // EVENTOS.CLASSIF_PROVISAO; -1 when the event is not in EVENTOS
    bool configFerias = false;  // CONFIG_PROVISOES_EVENTOS has it for vacation (type 1)
    bool config13 = false;      // and for the 13th salary (type 2)
};

// A row of the processing's BASES_CALC of one of the charges' bases.
struct BaseProv {
    int base = 0;
    int evento = -1;  // -1 when the row names no event
    double valor = 0.0;
};

// An event detail row of an accrual on salary written for the employee (kind, part,
// sequence), which the charges' detail of the same accrual reads back.
struct DetalheSalarioProv {
    int tipoCalculo = 0;
    int subtipo = 0;
    int sequencia = 0;
    int evento = 0;
    double valor = 0.0;
};

// The employee's 13th-salary months, each asked of the database once: the competence month
// and the month before, by the absence switch ('N' index 0, 'S' index 1); -1 not asked yet.
struct Avos13Prov {
    int atual[2] = {-1, -1};
    int anterior[2] = {-1, -1};
    int semAfastamentos = -1;  // 1: no absence touches the year up to the month; -1 not asked
};

// What the employee's situation read (LeSituacao) also gave of his 13th salary's year when it
// was asked to (lido): whether the tables have a 13th-salary row of his in the year, of each
// part's amounts and of the charges, and the year's advances. The provisions delete none of
// his rows after the locks' read, and each row of a kind written for him afterwards sets that
// kind's flag (GravaProvisaoValor, GravaProvisaoEncargo), so a flag is what the table answers
// at any later moment of his provisions; the advances are movements, which only the payroll
// writes.
struct Ano13Prov {
    bool lido = false;
    bool valoresSalario = false;    // PROVISOES_VALORES, SUBTIPO_CALCULO 4
    bool valoresMedias = false;     // PROVISOES_VALORES, SUBTIPO_CALCULO 5
    bool encargos = false;          // PROVISOES_ENCARGOS
    double adiantPago = 0.0;        // the year's class-22 earnings
    double adiantDescontado = 0.0;  // and class-23 movements
};

// The year's movements' answers of the employee's situation, when the locks of a recalculation
// asked for them (kSqlMovimentosDoAno) for the processing (tipoProc, codProc): the situation
// takes them instead of reading the movements again (only the payroll writes MOVIMENTOS).
struct MovimentosAnoProv {
    bool lido = false;
    int tipoProc = 0, codProc = 0;
    int pagoAno = 0;  // a 13th-salary payment of the year outside the processing
    int pagoMes = 0;  // one in the competence's processings
    double adiantPago = 0.0, adiantDescontado = 0.0;  // the year's advances (classes 22, 23)
};

// What the vacation operations read of an acquisition period (by its index in stPeriodos),
// read once for the employee: none of it changes while the provisions are written.
struct LeituraPeriodoProv {
    bool lida = false;
    double razao = 0.0;  // days of right per month of acquisition of the position's configuration
    double diasDevidos = 0.0;      // the days the provision covers at the competence's last day
    double diasDevidosResc = 0.0;  // and at the day of the termination of the month
    bool feriasNoProcessamento = false;  // a vacation of the period is paid by this processing
    bool suspenso = false;               // a suspension of the period holds past the month
    bool saldoAPagar = false;            // days of the period are still to be paid at the last day
};

// The dates of the competence's year the balances and the situation are read with, as texts:
// made once for a competence (and year) and kept until another is asked.
struct DatasAnoProv {
    int competencia = 0;  // YYYYMMDD they were made for, with its year and month; 0 none yet
    int ano = 0, mes = 0;
    std::string anterior;                   // the first day of the month before the competence
    std::string janeiro, dezembro, fimAno;  // 1 January, 1 December and 31 December of the year
    std::string fimMes;                     // the competence month's last day
};

struct EstadoProvisoes {
    // The run's.
    char naoProv13 = 'N';             // PARAMETROS_FOLHA.NAOPROV_13
    char naoProvFerias = 'N';         // PARAMETROS_FOLHA.NAOPROV_FERIAS
    double percTercoGeral = 33.3333;  // the one-third rate of the one-third event
    int eventoTerco = 0;  // the lowest-coded active event of provision class 5 (0: none)
    std::vector<int> basesCompoeTerco;  // the bases that event's formula composes
    // The events CONFIG_PROVISOES_EVENTOS configures for vacation and for the 13th salary, by
    // code.
    std::vector<int> configFerias, config13;
    // Every event's provision class (CLASSIF_PROVISAO, -1 when NULL), by code: what the
    // movements of each employee are read with.
    std::vector<std::pair<int, int>> classesProvisao;
    std::string marca;   // the timestamp the calculations are marked with
    DatasAnoProv datas;  // of the run's competence (DatasDoAnoProv)
    // The last employee's locks' read found rows of his in the processing: the next one's
    // locks are read at once, without first asking whether there are rows (a cost choice only).
    bool ultimoComLinhas = false;
    // The entity's employees with a row in RESCISOES or RESCISOES_AUTONOMO (chaves_tabelas.h:
    // at most 128 KB, 6.25 KB at 50,000 codes in a row), emptied when the loop starts and read
    // at its first use (TemRescisao), after the payroll's writes. Only the payroll's passes
    // write those tables (GravaRescisao, and GeraRescisaoVincTemp's deletions, for the
    // employee they calculate); the provisions write neither, so the set read in the loop stays
    // what the tables hold until the loop ends.
    ChavesTabela comRescisao;

    // The current employee's, refilled for each one.
    std::vector<MovimentoProv> movimentos;  // by event code
    std::vector<BaseProv> bases;            // by base, event and sequence, once basesLidas
    bool basesLidas = false;
    bool mesCarregado = false;  // the month data (stDadosMes) is the employee's
    std::vector<DetalheSalarioProv> detalhesSalario;
    bool provisaoGravada[3] = {};  // the PROVISOES row of kind 1 (2) is written
    // The processing has no PROVISOES_VALORES row of kind 1 (2) of his below the payments
    // (TIPO_PROVISAO < 100): the locks' read found none of his rows, or the kind's header was
    // deleted with its rows; an amount of the kind written since clears it (GravaProvisaoValor).
    // false: not known.
    bool semValoresNoProc[3] = {};
    Avos13Prov avos13;
    Ano13Prov ano13;
    MovimentosAnoProv movimentosAno;
    std::vector<LeituraPeriodoProv> periodos;
    // 1: the employee has a row in RESCISOES or RESCISOES_AUTONOMO, 0 none; -1 not asked.
    int temRescisao = -1;
};

#endif
