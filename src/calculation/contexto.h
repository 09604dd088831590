// The calculation context: the one record every run is held in (parameters, loaded tables,
// the current employee, per-event values, bases, result lists and the interpreter), the code
// sets that describe a run, the holders of the host's vacation, termination and salary-change
// input, the context's constructors and destructor, and the per-employee reset.
//
// The fields are grouped by how long they live: the run set-up (the constructor and the
// run's set-up fill it; it lasts the whole run), the per-code arrays (tamEve entries each),
// the per-employee state (the current employee, put back by the per-employee reset at the end
// of this file) and the per-call scratch (what one event's calculation or one sort works with).
//
// How it holds things:
// - Per-code arrays (indexed by event or occurrence code 1..tamEve-1) and per-position arrays
//   (indexed by a position of the run list) are std::vector with exactly tamEve entries,
//   value-initialised, all sized by DimensionaPorCodigo; a code read from the database or the
//   host is checked against tamEve before it indexes one (ExisteCodigo).
// - Records the context owns are std::unique_ptr (released by DestroiCalculo); records it does
//   not own (the host's PagtoAnterior, the virtual payroll lists of the vacation driver or of
//   a nested recalculation) are plain pointers.
// - A list of the data model kept as head and tail nodes (stPriX / stUltX) is one std::vector
//   named stX, in append order: head = front(), tail = back(); each says so below.
#ifndef TRIVENA_CALCULATION_CONTEXTO_H
#define TRIVENA_CALCULATION_CONTEXTO_H

#include "Trivena9.h"
#include "averages/resultado_medvant.h"
#include "calculation/caracteristicas.h"
#include "calculation/composicao_base.h"
#include "calculation/composicao_irrf_caixa.h"
#include "calculation/dados_mes/dados_mes.h"
#include "calculation/dados_mes/dependente.h"
#include "calculation/drivers/dia_ponto.h"
#include "calculation/faixas_tabelas.h"
#include "calculation/hist_salarial.h"
#include "calculation/mov_periodo_ferias.h"
#include "calculation/parcela_emprestimo.h"
#include "calculation/plano_saude.h"
#include "calculation/preparacao/evento.h"
#include "calculation/preparacao/ocorrencia.h"
#include "calculation/preparacao/parametros.h"
#include "calculation/selecao/funcionario.h"
#include "provisions/estado_provisoes.h"
#include "provisions/periodo_aquisitivo.h"
#include "provisions/taxas_encargos.h"
#include "results/cabecalhos_ausentes.h"
#include "results/provisao_bases.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct EstadoFormula;
struct SelecaoFolha;
struct ProgramaFormula;

// The kind of formula a run calculates.
enum TipoFormula {
    TIPO_FORMULA_EVENTO = 1,  // payroll events: Calculo, CalcProvisao, CalcFerias, CalcResc
    TIPO_FORMULA_ALTSAL = 2,  // a salary-change method: AltSalarial
    TIPO_FORMULA_OCORR = 4,   // time-clock occurrences: CalcOcorr
};

enum ModoExecucao {
    MODO_EXEC_NORMAL = 0,  // earlier results deleted, new ones written; the only mode that commits
    MODO_EXEC_RECALC = 1,  // nested recalculation (RECALC): nothing deleted or written
    MODO_EXEC_VINC_TEMP = 2,      // nested termination of a temporary contract: written as in 0
    MODO_EXEC_FOLHA_VIRTUAL = 3,  // virtual monthly payroll of a vacation: values handed on
};

enum ModoProvisao {
    MODO_PROV_NORMAL = 1,      // provisions for every selected employee
    MODO_PROV_EXISTENTES = 2,  // only for employees with provisions in the competence
    MODO_PROV_SOMENTE = 3,     // Calculo runs only the provisions
};

// The simulated switch of a run.
enum Simulado {
    SIMULADO_NAO = 0,
    SIMULADO_SIM = 1,
    SIMULADO_NAO_SE_APLICA = -1,  // salary-change and occurrence runs
};

enum TipoProcessamento {
    TIPO_PROC_NENHUM = 0,
    TIPO_PROC_MENSAL = 11,
    TIPO_PROC_41 = 41,  // Calculo runs no provisions after it
    TIPO_PROC_COMPLEMENTAR = 42,
    TIPO_PROC_ADIANT_13 = 51,
    TIPO_PROC_13_SALARIO = 52,
    TIPO_PROC_FERIAS = 80,
    TIPO_PROC_PROVISAO = 90,
};

constexpr int kProcPrincipal = 1;  // processing 1: the main one of a process type and competence

constexpr int kLinhasBases = 101;  // basesCalc rows: 0 the run, g the acquisition period g
constexpr int kColunasBases = kMaxBase + 1;
constexpr int kCapacidadePorUltimo = 96;  // first capacity of porUltimo

// The vacation months a host's EntradaFerias holds (its month arrays' entries).
constexpr int kMesesFerias = sizeof(EntradaFerias::comp_fer) / sizeof(int);

// The context's copy of the host's EntradaFerias: the same fields (the filter owned), plus
// fimAntesGozo.
struct CopiaEntradaFerias {
    int ferias = 0, periodo = 0, ferias_progr = 0, ato = 0, dt_aquis_ini = 0, dt_aquis_fin = 0;
    int num_dias_gozo = 0, dt_gozo_ini = 0, dt_gozo_fin = 0, num_dias_abono = 0, comp_abono = 0;
    int avos_ferias = 0, saldo_dias = 0;
    char desc_faltas = 0;
    int num_faltas = 0, num_dias_desc = 0, num_dias_dir = 0, desc_ferias = 0, pagto_ferias = 0;
    char adiant_13sal = 0, pag_nao_goza = 0;
    int coletiva = 0;
    char irrf_ultmes_fer = 0;
    int meses_fer = 0;
    int comp_fer[kMesesFerias] = {}, procFer[kMesesFerias] = {}, diasGozoMes[kMesesFerias] = {},
        loteFer[kMesesFerias] = {};
    char formapag13ferias = 0;
    int num_dias_ferias_config = 0, num_faltas_apu = 0;
    std::string filtroFerias;
    int codfunc = 0;
    char fimAntesGozo = 0;
};

// The context's copy of the host's EntradaRescisao, its texts owned.
struct CopiaEntradaRescisao {
    int rescisao = 0, motivoresc = 0, motivoapos = 0, ato = 0, dt_aviso = 0, dt_rescisao = 0;
    char aviso_ind = 0;
    double vlr_saldo_fgts = 0.0;
    char fgts_mesant = 0, compl_mensal = 0, calc_princ = 0, verba_resc = 0, trab_dia_resc = 0;
    char deb_adm_pub = 0, proc_adm = 0, mensal = 0, repor_vaga = 0, incapaz_trab = 0;
    char aviso_desc = 0, novo_emprego = 0, jornada_sem_integ = 0, jornada_trab_sabado = 0;
    int dias_aviso_ind = 0, dias_aviso_desc = 0, qtd_dsr_dir_afast = 0, meses_mov_financ = 0;
    int dtRescisaoOrig = 0;
    char tipoRescisaoFunc = 0;
    std::string causa_afastamento;
    std::string nexo_causal;
    int cumprimento = 0, tipo_aviso = 0, i_pessoas_empregador = 0;
    std::string observacao;
};

// Holder of the vacation input (stFerias). The run has a vacation when dadfer->ferias is not 0.
struct DadosFerias {
    std::unique_ptr<CopiaEntradaFerias> dadfer;
    int mesfer = 0;  // 0-based index of the vacation month this context calculates
    int diasSusp = 0;
    int diasdirfer = 0;
    int mesesaquis = 0;
    int feriasGravada = 0;  // 0 = this context writes the FERIAS record
    char formapag13feriasant = 0;
    int mesesconces = 0;
};

// Holder of the termination input (stResc). The run has a termination when dadres->rescisao
// is not 0. The per-vested-period arrays have one entry per vested period.
struct DadosRescisao {
    std::unique_ptr<CopiaEntradaRescisao> dadres;
    std::vector<VerbaRescisao> verbas;  // the informed items and the ending item (evento 0);
                                        // a termination run has at least the ending item
    char mantemvinc = 0;
    int feriasvenc = 0;
    double feriasprop = 0.0;
    std::vector<int> aquisinivenc, aquisfinvenc, codpervenc, diasfvenc, descfervenc;
    int aquisiniprop = 0, aquisfinprop = 0, codperprop = 0, descferprop = 0, mesestrab = 0,
        diasferhaver = 0;
    std::vector<char> pagto13feriasvenc;
    std::vector<int> suspaquisvenc;
};

// The salary change of a salary-change run (stAltSal) and its method's compiled formula.
struct DadosAltSalarial {
    int dt_alteracao = 0;
    int i_formas_alt = 0;
    int i_motivos_altsal = 0;
    int i_atos = 0;
    double valorCalc = 0.0;         // VALORCALC: the host's value, then what the formula wrote
    double valorCalcInicial = 0.0;  // the host's value, VALORCALC's start for every employee
    FilasFormula filas;             // the five queues; qtd_* are their sizes
    std::shared_ptr<const ProgramaFormula> programa;  // the queues decoded for the interpreter
};

struct ContextoCalculo {
    ContextoCalculo();
    ~ContextoCalculo();
    ContextoCalculo(const ContextoCalculo &) = delete;
    ContextoCalculo &operator=(const ContextoCalculo &) = delete;

    // ==== Run set-up: set by the constructor and the run's set-up, kept for the whole run ====

    // The run block, from the constructor's arguments.
    int entidade = 0;
    int tipoProc = 0;       // TipoProcessamento
    int competencia = 0;    // first day of the month
    char cptProc[11] = {};  // competencia as "YYYY-MM-DD"
    int dataRef = 0;        // the payment date, or the end of the apuration period
    char dataRefStr[11] = {};
    int dtIniApur = 0, dtFinApur = 0, dtIniPerApur = 0, dtFinPerApur = 0, dataApur = 0;
    int codProc = 0;   // I_PROCESSAMENTOS
    int loteProc = 0;  // I_PROCESSAMENTOS_LOTES
    int anoProc = 0, mesProc = 0;
    int dtPagto = 0;
    int modoExec = 0;     // ModoExecucao
    int commitFunc = 0;   // 1 = the run owns its transaction
    int tipoFormula = 0;  // TipoFormula
    int simulado = 0;     // Simulado
    int homolognet = 0;   // termination: results to the _RESC_HOMOLOGNET tables;
                          // CalcProvisao: bases only; temporary contract: its flag
    int modoProvisao = MODO_PROV_NORMAL;
    int baseRecalc = 0;                 // base filter of the totals, 0 = none
    std::string filtroFunc, filtroVar;  // the host's filters

    // Loaded records and holders. The vacation and termination holders carry the host's input
    // for the whole run; their working fields are completed per employee (dados_funcionario.h).
    std::unique_ptr<ParametrosFolha> stParam;
    std::unique_ptr<OpcoesCalculo> stOpcoes;
    std::unique_ptr<TaxasEncargosProv> stTaxasProv;
    std::unique_ptr<EstadoProvisoes> stEstadoProv;  // the provisions run's (estado_provisoes.h)
    std::unique_ptr<ValoresLegais> stValLegais;
    std::vector<TipoAfast> stTipoAfast;  // stPriTipoAfast / stUltTipoAfast
    char codfpas[4] = "000";
    std::unique_ptr<DadosFerias> stFerias;
    std::unique_ptr<DadosRescisao> stResc;
    std::unique_ptr<DadosAltSalarial> stAltSal;  // salary-change runs only
    const PagtoAnterior *stPagtoAnt = nullptr;   // the host's previous payment; null when none
    std::unique_ptr<EstadoFormula> stFormula;    // the interpreter (created by its subsystem)
    // The payroll passes' rows kept for the provisions run after them (selecao_antecipada.h);
    // null where no provisions run follows the passes.
    std::unique_ptr<SelecaoFolha> stSelecaoFolha;

    // Run lists of the averages.
    std::vector<EventoMedVant> stEveComposicaoMedVant;  // stPri/stUltEveComposicaoMedVant
    std::vector<BaseConfigComposicaoMedVant> stBaseConfigComposicaoMedVant;  // stPri/stUlt...

    // The virtual payroll lists, owned by the vacation driver or RECALC (null when none):
    // stPriEveVirtual / stUltEveVirtual and stPriBaseVirtual / stUltBaseVirtual.
    std::vector<ValorEventoVirtual> *stEveVirtual = nullptr;
    std::vector<ValorBaseVirtual> *stBaseVirtual = nullptr;

    // What the set-up loaded into the per-code arrays, and how.
    int tamEve = 0;       // largest code + 1: the size of every per-code array
    int ordemAuto = 0;    // 1 = no order is stored: it is computed
    int qtdEveLista = 0;  // events in the run list
    int qtdEveFormula = 0, qtdOcorFormula = 0;
    int qtdEveProv = 0, qtdOcorCalc = 0;
    int qtdEveResc = 0;

    // The run's progress over its employees.
    int totalFunc = 0;   // employees to process
    int segPausa = 0;    // seconds spent in cancel questions
    int emProvisao = 0;  // 1 during the provisions run
    int procGravado = 0;
    int qtdCursores = 0;   // open named cursors
    int falhaLaco = 0;     // 1: the employee loop failed (runs of modes 1 and 3 return 1
                           // all the same: their callers read this)
    int falhaFormula = 0;  // 1 once a formula of this run failed (also in modes 1 and 3,
                           // whose loop still returns 1)
    std::vector<HistSalarial> stHistSal;  // stPriHistSal / stUltHistSal (the data model's
                                          // doubly linked list), kept for the whole run

    // What the run-wide lookups read once per run: the brackets of the legal tables in force
    // at the competence (by kind of table), the cash-regime answer of a month and the base
    // types' provision flags.
    TabelasLegaisVigentes stTabelasLegais;
    RegimeCaixaLido stRegimeCaixa;
    TiposCaracteristicasLidos stTiposCaract;  // the characteristics' data types asked so far
    ProvisaoBases stProvisaoBases;            // read at the run's first base row
    CabecalhosDaExecucao stCabecalhos;        // read at the run's first purge

    // ==== Per-code arrays: tamEve entries each, all sized by DimensionaPorCodigo ====
    // By event or occurrence code 1..tamEve-1 (what the set-up loaded):
    std::vector<std::unique_ptr<DadosEvento>> stEve;       // null where not loaded
    std::vector<std::unique_ptr<DadosEvento>> stEveProv;   // provision events
    std::vector<std::unique_ptr<DadosOcorrencia>> stOcor;  // by occurrence code
    std::vector<int> eveFormula;  // codes whose formula is loaded, in load order
    std::vector<int> ocorFormula;
    std::vector<int> ordemCalc;  // execution order (codes; 0 entries are skipped)
    std::vector<int> eveProv;    // provision event codes
    std::vector<int> ocorCalc;   // occurrence codes to calculate
    // By code, reset per employee with the run list:
    std::vector<int> eveNaLista;  // in the run list (its formula runs)
    std::vector<int> posEve;      // its position
    std::vector<int> ocorNaLista;
    std::vector<int> posOcor;
    std::vector<int> eveComValor;  // the event got a value
    std::vector<int> ocorComValor;
    // By position in the run list, reset per employee:
    std::vector<int> eveCalc;     // event codes of the run list
    std::vector<double> vlrRef;   // informed value
    std::vector<double> vlrCalc;  // calculated value
    std::vector<double> vlrVarS;  // variable values; -1.0 = none
    std::vector<double> vlrVarN;
    std::vector<double> vlrOcor;  // occurrence value
    std::vector<char> movResc;    // 'S'/'N'

    // ==== Per-employee state: the current employee, reset as the per-employee reset says ====
    std::unique_ptr<DadosFuncionario> stFun;
    std::unique_ptr<DadosMesFuncionario> stDadosMes;
    std::unique_ptr<DadosDependente[]> stDep;  // stDadosMes->numfildep entries; null until loaded
    std::unique_ptr<DadosDiaPonto> stDiaPonto;
    std::array<std::unique_ptr<PeriodoAquisitivo>, kMaxPeriodosAquis>
        stPeriodos;  // qtdPeriodos used
    int qtdPeriodos = 0;
    int qtdEveCalc = 0;  // entries of the run list eveCalc: qtdEveLista and the variables'

    // Result lists, emptied by LiberaListasFunc.
    std::vector<ComposicaoBase> stComposicaoBase;       // stPriComposicaoBase / stUltComposicaoBase
    std::vector<ComposicaoBase> stBaseResc;             // stPriBaseResc / stUltBaseResc
    std::vector<ResultadoMedVant> stMedVant;            // stPriMedVant / stUltMedVant
    std::vector<ResultadoMedVant> stMedVantProv;        // stPriMedVantProv / stUltMedVantProv
    std::vector<ParcelaEmprestimo> stEmprestimo;        // stPriEmprestimo / stUltEmprestimo
    std::vector<MovPeriodoFerias> stMovPerFer;          // stPriMovPerFer / stUltMovPerFer
    std::vector<ParcelaAutorizacao> stAutorizacao;      // stPriAutorizacao / stUltAutorizacao
    std::vector<DespPlanoSaude> stPlanoSaude;           // stPriPlanoSaude / stUltPlanoSaude
    std::vector<ComposicaoIrrfCaixa> stComposicaoIrrf;  // stPri/stUltComposicaoIrrf

    // Bases and averages accumulators. basesCalc[g][b]: g 0..100, b 1..300.
    // acumMedVant[group][base][slot]: group 0..7, base 0..300, slot 0..29.
    // Cleared per employee (LimpaDadosFuncionario) only where they can have been written:
    // basesCalc up to ultimaLinhaBases, the last period row SomaValorBase (the one writer of
    // the period rows) wrote since; acumMedVant in the cells CelulaAcumulador gave out.
    std::unique_ptr<double[][kColunasBases]> basesCalc;
    int ultimaLinhaBases = 0;
    int baseUsadaFunc[kColunasBases] = {};  // bases read by an event that produced a value
    std::unique_ptr<double[][kColunasBases][kChavesMedVant]> acumMedVant;
    int chaveMedVant[kChavesMedVant] = {};
    char gravaBase11 = 0, gravaBase6 = 0;  // 1 when an event of class 62 (93) got a value

    // The PORULTIMO queue of the employee's events.
    int qtdPorUltimo = 0;
    std::vector<int> porUltimo;  // codes queued by PORULTIMO; its size is the capacity
                                 // (capPorUltimo), doubled when full
    int emPorUltimo = 0;         // 1 while the queued events run

    // ==== Per-call scratch: what one event's calculation or one sort works with ====
    int posAtual = 0;                      // position of the event or occurrence being calculated
    int baseUsadaEve[kColunasBases] = {};  // bases read by the current event (MarcaBaseUsada)
    bool eveUsouBase = false;              // some baseUsadaEve is set
    // Working counts of the dependency sort, by base.
    int qtdEveCompoeBase[kColunasBases] = {};
    int baseOrdenada[kColunasBases] = {};

    // --- Averages engine (src/averages) ---
    int qtdChavesMedVant = 0;         // slots of chaveMedVant in use for the current employee (the
                                      // first ones, key 0 among them when used), cleared with it
    std::vector<int> celulasMedVant;  // the cells of acumMedVant given out (by their offset)
                                      // since the employee's clear, which resets only them
    CacheMedias cacheMedias;          // the salary correction's divisors already read
    // --- end of the averages engine's block ---
};

// --- Averages engine (src/averages) ---
// The cell of acumMedVant of an averages group (0..7), a base (0..300) and a key slot
// (0..29), recorded for the employee's clear; null out of bounds. The accumulator is read and
// written only through it.
double *CelulaAcumulador(ContextoCalculo *ctx, int grupo, int base, int slot);
// Zeroes the cells of acumMedVant given out since the last clear.
void LimpaAcumuladorMedVant(ContextoCalculo *ctx);
// --- end of the averages engine's block ---

// 1 when codigo can index the context's per-code arrays (1..tamEve-1).
inline bool ExisteCodigo(const ContextoCalculo *ctx, int codigo) {
    return codigo > 0 && codigo < ctx->tamEve;
}
// 1 when base is a calculation base (1..300).
inline bool ExisteBase(int base) {
    return base > 0 && base <= kMaxBase;
}
// The current event read base: if it produces a value, the base is written for the employee.
inline void MarcaBaseUsada(ContextoCalculo *ctx, int base) {
    ctx->baseUsadaEve[base] = 1;
    ctx->eveUsouBase = true;
}

// What a context is built with, by name: the keys of the run's processing and its switches.
// Each constructor below says which fields it reads; it sets the others itself.
struct OpcoesContexto {
    int debug = 0;                // not 0: the debug boxes (stParam->mostraMsg 'S')
    const char *filtroFunc = "";  // the host's employee filter (NULL reads as empty)
    const char *filtroVar = "";   // the host's variables filter (NULL reads as empty)
    int entidade = 0;             // I_ENTIDADES
    int competencia = 0;          // first day of the month
    int tipoProc = TIPO_PROC_NENHUM;
    int codProc = 0;   // I_PROCESSAMENTOS
    int loteProc = 0;  // I_PROCESSAMENTOS_LOTES
    int dtPagto = 0;   // the payment date (the end of the apuration period)
    int modoExec = MODO_EXEC_NORMAL;
    int commitFunc = 1;  // 1 = the run owns its transaction
    int tipoFormula = TIPO_FORMULA_EVENTO;
    int simulado = SIMULADO_NAO;  // Simulado
    int diasGozoMes = 0;          // stDadosMes->diasferiasprevistos
};

// The common initialiser, called by the constructors: sizes the per-code arrays from the
// largest event code (the largest occurrence code in occurrence runs) and sets the run block
// from every field of opcoes. Returns ctx, or NULL when the largest-code lookup failed: its
// message is then in the last-error text and the run must stop (the context holds nothing to
// release but its filters; DestroiCalculo may still be called).
ContextoCalculo *InicializaCalculo(ContextoCalculo *ctx, const OpcoesContexto &opcoes);

// The constructors of each kind of run, on a context the caller allocated; each returns ctx,
// or NULL when InicializaCalculo failed.
// A payroll run: every field of opcoes.
ContextoCalculo *CriaCalculoFolha(ContextoCalculo *ctx, const OpcoesContexto &opcoes,
                                  const PagtoAnterior *pagtoAnterior);
// One vacation month: debug, filtroFunc, entidade, dtPagto, modoExec, commitFunc and simulado
// of opcoes; the competence and processing come from dadfer's month mes, the process type is
// TIPO_PROC_FERIAS. mes indexes dadfer's month arrays (0..5; another value, or a NULL dadfer,
// is refused); the virtual lists stay the caller's.
ContextoCalculo *CriaCalculoFerias(ContextoCalculo *ctx, const OpcoesContexto &opcoes, int mes,
                                   const EntradaFerias *dadfer,
                                   std::vector<ValorEventoVirtual> *eveVirtual,
                                   std::vector<ValorBaseVirtual> *baseVirtual);
// The provisions of a processing: every field of opcoes but tipoFormula (events) and
// diasGozoMes (0).
ContextoCalculo *CriaCalculoProvisao(ContextoCalculo *ctx, const OpcoesContexto &opcoes);
// A termination: every field of opcoes but filtroVar (empty), tipoFormula (events) and
// diasGozoMes (0). verbas may be NULL; otherwise an array ended by an item with evento 0. A
// NULL dadres is refused.
ContextoCalculo *CriaCalculoResc(ContextoCalculo *ctx, const OpcoesContexto &opcoes,
                                 const EntradaRescisao *dadres, const VerbaRescisao *verbas,
                                 const PagtoAnterior *pagtoAnterior);
ContextoCalculo *CriaCalculoAltSal(ContextoCalculo *ctx, const char *filtroFunc, int entidade,
                                   int dtAlteracao, int formaAlt, int motivoAltSal, int ato,
                                   double valorCalc);
ContextoCalculo *CriaCalculoOcorr(ContextoCalculo *ctx, int entidade, int codFunc, int dtIniApur,
                                  int dtFimApur);

// Releases everything the context owns (not the host's records, stPagtoAnt or the virtual
// lists); the caller then releases the context itself. Returns ctx.
ContextoCalculo *DestroiCalculo(ContextoCalculo *ctx);

// A context allocated for one run, or one step of a chain of runs, and destroyed on every
// way out.
class ContextoAlocado {
public:
    ContextoAlocado() : ctx_(std::make_unique<ContextoCalculo>()) {}
    ~ContextoAlocado() { DestroiCalculo(ctx_.get()); }
    ContextoAlocado(const ContextoAlocado &) = delete;
    ContextoAlocado &operator=(const ContextoAlocado &) = delete;
    ContextoCalculo *get() { return ctx_.get(); }
    ContextoCalculo *operator->() { return ctx_.get(); }

private:
    std::unique_ptr<ContextoCalculo> ctx_;
};

// Sizes every per-code array to q entries at its start value (0, 0.0, 'N', null) and sets
// tamEve to q; q 0 releases them.
void DimensionaPorCodigo(ContextoCalculo *ctx, int q);

// The per-employee reset: what the context holds for one employee is put back in these steps,
// in this order, each by the caller named.
// - LimpaDadosFuncionario, the first step of CarregaDadosFuncionario: the bases and averages
//   accumulators, the base composition and averages results, the month's totals and the
//   built-ins' caches, the dependant records.
// - ReiniciaListaFuncionario, the first step of CarregaVariaveisAfastFgts: the run list back to
//   the loaded events, without values (qtdEveCalc := qtdEveLista).
// - ReiniciaEventosFuncionario, the first step of ExecutaEventos: the PORULTIMO queue, the
//   month's totals and the flags that force bases 11 and 6.
// - LiberaListasFunc, after the employee (and after a failing one): the result lists emptied.
void LimpaDadosFuncionario(ContextoCalculo *ctx);
void ReiniciaListaFuncionario(ContextoCalculo *ctx);
void ReiniciaEventosFuncionario(ContextoCalculo *ctx);
// Empties the current employee's result lists and the cash-regime composition; qtdPeriodos 0.
void LiberaListasFunc(ContextoCalculo *ctx);

#endif
