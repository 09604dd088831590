// The provisions run: its start month and switches, the charge rates, the employee selection
// with the provisions' own condition, and each employee in a savepoint of its own: progress
// and cancel, the month data, the mark of the calculation, the kinds left to compute, the
// write-offs and the computations; then the run's commit or rollback.
#include "provisions/provisoes.h"

#include "calculation/contexto.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/drivers/laco_funcionarios.h"
#include "calculation/preparacao/eventos_provisao.h"
#include "calculation/preparacao/parametros.h"
#include "calculation/selecao/selecao_antecipada.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/horas.h"
#include "db/comandos.h"
#include "db/erro_sql.h"
#include "db/sessao.h"
#include "provisions/baixas_provisao.h"
#include "provisions/codigos_provisao.h"
#include "provisions/provisoes_funcionario.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSemInicio = 29991231;  // no provisions start: nothing is provisioned
constexpr double kFgtsPadrao = 8.0;
constexpr double kTercoPadrao = 33.3333;
constexpr int kInicioFap = 20100101;  // the accident prevention factor weighs from here on

const char kSqlInicio[] =
    "SELECT DT_INICIAL FROM VIZIVARI.CONFIG_PROVISAO WHERE I_ENTIDADES = :b_entidade";
const char kSqlNaoProvisiona[] = "SELECT NAOPROV_13, NAOPROV_FERIAS FROM VIZIVARI.PARAMETROS_FOLHA";

// The social-security row of the main entity in force at the competence.
const char kSqlPrevidencia[] =
    "SELECT H.PERC_INSS, H.PERC_TERCEIROS, H.PERC_ACID_TRAB, CASE WHEN :b_cpt < :b_iniciofap "
    "THEN 1.0 ELSE IFNULL(H.FAP, 1.0) END FROM VIZIVARI.HIST_PARAMETROS_PREVID H "
    "JOIN VIZIVARI.ENTIDADES E ON H.I_ENTIDADES = E.I_ENTIDADES_PRINC "
    "WHERE E.I_ENTIDADES = :b_entidade AND H.I_COMPETENCIAS <= :b_cpt "
    "ORDER BY H.I_COMPETENCIAS DESC LIMIT 1";
// The entity's own funds in force at the competence.
const char kSqlPrevMun[] =
    "SELECT PERC_ENCARGO_ASS + PERC_ADM_ASS + PERC_APORTE_ASS, "
    "PERC_ENCARGO_PREV + PERC_ADM_PREV + PERC_APORTE_PREV, "
    "PERC_ENCARGO_EST + PERC_ADM_EST + PERC_APORTE_EST, "
    "PERC_ENCARGO_FINANC + PERC_ADM_FINANC + PERC_APORTE_FINANC "
    "FROM VIZIVARI.ENCARGOS_PREVMUN WHERE I_ENTIDADES = :b_entidade AND I_COMPETENCIAS <= :b_cpt "
    "ORDER BY I_COMPETENCIAS DESC LIMIT 1";
// The rate of the lowest-coded active event of an event class (and of a provision class).
const char kSqlTaxaClasse[] =
    "SELECT TAXA FROM VIZIVARI.EVENTOS WHERE CLASSIF_EVENTO = :b_classif AND DESATIVADO = 'N' "
    "ORDER BY I_EVENTOS LIMIT 1";
const char kSqlEventoTerco[] =
    "SELECT I_EVENTOS, TAXA FROM VIZIVARI.EVENTOS WHERE CLASSIF_PROVISAO = :b_classif AND "
    "DESATIVADO = 'N' ORDER BY I_EVENTOS LIMIT 1";
const char kSqlBasesTerco[] =
    "SELECT IFNULL(TRIM(BASES_COMPOE), '') FROM VIZIVARI.FORMULAS_CALC WHERE I_EVENTOS = :b_evento";

const char kSqlMarca[] =
    "UPDATE VIZIVARI.DADOS_CALC SET DT_CALC_PROVISAO = :b_agora WHERE I_ENTIDADES = :b_entidade "
    "AND I_FUNCIONARIOS = :b_codfunc AND I_PROCESSAMENTOS = :b_codproc AND I_COMPETENCIAS = "
    ":b_cptproc AND I_TIPOS_PROC = :b_tipoproc";
// The run's moment, its calculations' mark.
const char kSqlAgora[] = "SELECT strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')";
const char kSqlConfigurados[] =
    "SELECT I_EVENTOS, TIPO_PROVISAO FROM VIZIVARI.CONFIG_PROVISOES_EVENTOS WHERE TIPO_PROVISAO "
    "IN (1, 2) ORDER BY I_EVENTOS";
const char kSqlClassesProvisao[] =
    "SELECT I_EVENTOS, IFNULL(CLASSIF_PROVISAO, -1) FROM VIZIVARI.EVENTOS ORDER BY I_EVENTOS";
const char kSqlContaProvisoes[] =
    "SELECT IFNULL(COUNT(1), 0) FROM VIZIVARI.PROVISOES WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND I_COMPETENCIAS = :b_cptproc";

// The switches and the start of the run.
struct InicioProvisoes {
    int inicio = kSemInicio;
    char naoProv13 = FLAG_NAO, naoProvFerias = FLAG_NAO;
};

// Steps 2 and 3: the start month (the first of DT_INICIAL's month) and the two switches.
InicioProvisoes LeInicio(const ContextoCalculo *ctx) {
    InicioProvisoes r;
    char inicial[11] = {};
    if (SqlSeleciona(kSqlInicio, {ctx->entidade}, {Saida(inicial)})) {
        int d = ConverteStrData(inicial);
        if (VerificaData(d)) r.inicio = d / 100 * 100 + 1;
    }
    char n13 = FLAG_NAO, nFer = FLAG_NAO;
    if (SqlSeleciona(kSqlNaoProvisiona, {}, {Saida::Caractere(&n13), Saida::Caractere(&nFer)})) {
        r.naoProv13 = n13;
        r.naoProvFerias = nFer;
    }
    return r;
}

double TaxaClasse(int classif, double padrao) {
    double taxa = padrao;
    if (!SqlSeleciona(kSqlTaxaClasse, {classif}, {&taxa})) return padrao;
    return taxa;
}

// Step 7: the rates, and the one-third event with the bases its formula composes.
void LeTaxas(ContextoCalculo *ctx) {
    TaxasEncargosProv t;
    double inss = 0.0, terceiros = 0.0, acidente = 0.0, fap = 1.0;
    if (SqlSeleciona(kSqlPrevidencia, {ctx->cptProc, ConverteDataStr(kInicioFap), ctx->entidade},
                     {&inss, &terceiros, &acidente, &fap})) {
        t.perc_inss = inss;
        t.perc_prevfed = inss + terceiros + acidente * fap;
    }
    SqlSeleciona(kSqlPrevMun, {ctx->entidade, ctx->cptProc},
                 {&t.perc_assist, &t.perc_pmun, &t.perc_prevest, &t.perc_ffinanc});
    t.perc_fgts = TaxaClasse(CLASSIF_EVE_FGTS, kFgtsPadrao);
    t.perc_fgts13 = TaxaClasse(CLASSIF_EVE_FGTS13, kFgtsPadrao);
    *ctx->stTaxasProv = t;

    EstadoProvisoes &e = *ctx->stEstadoProv;
    e.percTercoGeral = kTercoPadrao;
    e.eventoTerco = 0;
    e.basesCompoeTerco.clear();
    int evento = 0;
    double taxa = 0.0;
    if (!SqlSeleciona(kSqlEventoTerco, {static_cast<int>(CLASSIF_PROV_FER_TERCO)},
                      {&evento, &taxa}))
        return;
    e.percTercoGeral = taxa;
    e.eventoTerco = evento;
    std::string bases;
    if (!SqlSeleciona(kSqlBasesTerco, {evento}, {&bases})) return;
    for (const char *p = bases.c_str(); *p;) {
        char *fim = nullptr;
        long b = std::strtol(p, &fim, 10);
        if (fim == p) break;
        if (b > 0 && b <= kMaxBase) e.basesCompoeTerco.push_back(static_cast<int>(b));
        p = fim;
    }
}

// The events configured for each provision, every event's provision class and the run's
// moment, read once.
void LeConfiguracao(ContextoCalculo *ctx) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    e.configFerias.clear();
    e.config13.clear();
    {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlConfigurados);
        int evento = 0, tipo = 0;
        while (cur.Proxima({&evento, &tipo}))
            (tipo == CALC_PROV_FERIAS ? e.configFerias : e.config13).push_back(evento);
    }
    e.classesProvisao.clear();
    {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlClassesProvisao);
        int evento = 0, classe = 0;
        while (cur.Proxima({&evento, &classe})) e.classesProvisao.emplace_back(evento, classe);
    }
    e.marca.clear();
    SqlSeleciona(kSqlAgora, {}, {&e.marca});
}

// Step 8: the employees of the processing whose provisions the run computes.
std::string CondicaoProvisoes(const ContextoCalculo *ctx, int modo) {
    const std::string cpt = std::string("'") + ctx->cptProc + "'";
    const std::string tp = std::to_string(ctx->tipoProc), proc = std::to_string(ctx->codProc);
    auto fechada = [&](int tipoCalculo) {
        return " EXISTS (SELECT 1 FROM vizivari.provisoes pf JOIN vizivari.dados_calc dpf ON"
               " dpf.i_entidades = pf.i_entidades AND dpf.i_funcionarios = pf.i_funcionarios AND"
               " dpf.i_competencias = pf.i_competencias AND dpf.i_tipos_proc = pf.i_tipos_proc AND"
               " dpf.i_processamentos = pf.i_processamentos WHERE pf.i_entidades = f.i_entidades"
               " AND pf.i_funcionarios = f.i_funcionarios AND pf.tipo_calculo = " +
               std::to_string(tipoCalculo) + " AND pf.i_competencias = " + cpt +
               " AND pf.i_tipos_proc = " + tp + " AND pf.i_processamentos = " + proc +
               " AND pf.dt_fechamento IS NOT NULL)";
    };
    auto mesDoInicio = [&](const std::string &instante) {
        return "date(IFNULL(vizivari.DBF_GETDATAAFAST(1, f.i_entidades, f.i_funcionarios, " +
               instante + "), '1900-01-01'), 'start of month') = " + cpt;
    };
    std::string s =
        "(f.tipo_func IN ('F', 'B') OR (f.tipo_func = 'A' AND f.conselheiro_tutelar = 'S'))"
        " AND EXISTS (SELECT 1 FROM vizivari.dados_calc dcp WHERE dcp.i_entidades ="
        " f.i_entidades AND dcp.i_funcionarios = f.i_funcionarios AND dcp.i_competencias = " +
        cpt + " AND dcp.i_tipos_proc = " + tp + " AND dcp.i_processamentos = " + proc +
        ") AND (NOT" + fechada(CALC_PROV_FERIAS) + " OR NOT" + fechada(CALC_PROV_13) +
        ") AND (NOT EXISTS (SELECT 1 FROM vizivari.vw_rescisoes rp WHERE rp.i_entidades ="
        " f.i_entidades AND rp.i_funcionarios = f.i_funcionarios AND rp.dt_canc_resc IS NULL) OR"
        " vizivari.DBF_GETULTTIPOAFAST(f.i_entidades, f.i_funcionarios) <> 8 OR " +
        mesDoInicio("'2999-12-31'") + ")";
    if (modo == MODO_PROV_SOMENTE) {
        char fim[32];
        std::snprintf(fim, sizeof fim, "'%s 23:59:59.000'",
                      ConverteDataStr(MontaData(ctx->anoProc, ctx->mesProc, 31)).c_str());
        s += " AND NOT (IFNULL(vizivari.DBF_GETTIPOAFAST(1, f.i_entidades, f.i_funcionarios, " +
             std::string(fim) + "), 0) = 9 AND " + mesDoInicio(fim) + ")";
    }
    return s;
}

// Step 10: the row into stFun as the employee fetch fills it, but for the calculation order
// and the month's vacation base the payroll left; the month caches and the one-third rate.
void CarregaFuncionario(ContextoCalculo *ctx, const SelecaoFiltrada &selecao, size_t i) {
    DadosFuncionario *f = ctx->stFun.get();
    const int ordcalc = f->ordcalc_func;
    const double baseFerias = f->baseFeriasMes;
    selecao.Carrega(ctx, i);
    f->ordcalc_func = ordcalc;
    f->baseFeriasMes = baseFerias;
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    m->avos13Mes = m->avos13N = m->avos13S = -1;
    const double adicional = f->adic_ferias_diferenciado;
    ctx->stTaxasProv->perc_1_3_ferias =
        adicional != 0.0 ? adicional : ctx->stEstadoProv->percTercoGeral;
}

// The per-employee part of the provisions state, back to empty.
void ReiniciaEstadoFuncionario(EstadoProvisoes *e) {
    e->movimentos.clear();
    e->bases.clear();
    e->basesLidas = e->mesCarregado = false;
    e->detalhesSalario.clear();
    e->provisaoGravada[0] = e->provisaoGravada[1] = e->provisaoGravada[2] = false;
    e->semValoresNoProc[0] = e->semValoresNoProc[1] = e->semValoresNoProc[2] = false;
    e->avos13 = Avos13Prov{};
    e->ano13 = Ano13Prov{};
    e->movimentosAno = MovimentosAnoProv{};
    e->periodos.clear();
    e->temRescisao = -1;
}

// Step 13: the calculation provisioned (and, in a vacation processing, the month's payroll).
int MarcaCalculo(ContextoCalculo *ctx) {
    const int func = ctx->stFun->i_funcionarios;
    const std::string &agora = ctx->stEstadoProv->marca;
    if (!SqlExecuta(kSqlMarca,
                    {agora, ctx->entidade, func, ctx->codProc, ctx->cptProc, ctx->tipoProc}))
        return 0;
    if (ctx->tipoProc != TIPO_PROC_FERIAS) return 1;
    return SqlExecuta(kSqlMarca, {agora, ctx->entidade, func, kProcPrincipal, ctx->cptProc,
                                  static_cast<int>(TIPO_PROC_MENSAL)}) ||
           sqlca.sqlcode == SQLE_NOTFOUND;
}

// Steps 12 to 15 for the current employee: 1 done (or skipped), 0 the run stops.
int ProvisoesFuncionario(ContextoCalculo *ctx, const InicioProvisoes &in, int modo) {
    if (ctx->tipoFormula != TIPO_FORMULA_EVENTO) return 1;
    // The provisions-only run prepares the employee's month first and stops on one whose month
    // cannot be prepared; the other runs prepare what the vacation provision reads of it when
    // it is needed (CalcProvisoesFunc).
    if (modo == MODO_PROV_SOMENTE) {
        if (!CarregaDadosFuncionario(ctx)) return 0;
        ctx->stEstadoProv->mesCarregado = true;
    }
    if (!MarcaCalculo(ctx)) return 0;
    const int tipos = VerificaProvAbertas(ctx, ctx->tipoProc, ctx->codProc);
    if (tipos == PROV_RECALC_FALHA) return 0;
    if (modo == MODO_PROV_EXISTENTES) {
        int n = 0;
        if (!SqlSeleciona(kSqlContaProvisoes,
                          {ctx->entidade, ctx->stFun->i_funcionarios, ctx->cptProc}, {&n}))
            return 0;
        if (n == 0) return 1;
    }
    if (tipos == PROV_RECALC_NENHUM) return 1;
    if (!CarregaMovimentosProvisao(ctx)) return 0;
    const TaxasEncargosProv t = *ctx->stTaxasProv;
    if (Recalcula13(tipos) &&
        (!GravaBaixasProv13(ctx, in.naoProv13) ||
         !GravaBaixasEncargos13(ctx, t.perc_prevfed, t.perc_prevest, t.perc_pmun, t.perc_assist,
                                t.perc_ffinanc, t.perc_inss) ||
         !GravaSaldoIniProv13(ctx)))
        return 0;
    if (RecalculaFerias(tipos) &&
        (!GravaBaixasProvFerias(ctx, in.naoProvFerias) ||
         !GravaBaixasEncargosFerias(ctx, t.perc_prevfed, t.perc_prevest, t.perc_pmun, t.perc_assist,
                                    t.perc_ffinanc, t.perc_inss)))
        return 0;
    ctx->stMedVantProv.clear();
    return CalcProvisoesFunc(ctx, t.perc_prevfed, t.perc_prevest, t.perc_pmun, t.perc_assist,
                             t.perc_fgts, t.perc_fgts13, t.perc_ffinanc, t.perc_1_3_ferias,
                             in.naoProv13, in.naoProvFerias, tipos, t.perc_inss);
}

// One employee inside a savepoint of his own: a failed statement of his work fails him as a
// failing step does, with that statement's report as the last-error text.
int ProcessaFuncionario(ContextoCalculo *ctx, const InicioProvisoes &in, int modo) {
    const MarcaFalhaSql marca;
    PontoSalvamento ponto;
    if (!ponto.ok()) return 0;
    ReiniciaEstadoFuncionario(ctx->stEstadoProv.get());
    int r = ProvisoesFuncionario(ctx, in, modo);
    LiberaListasFunc(ctx);
    if (!r) return 0;
    if (marca.Falhou()) {
        DefineMsgUltErro(MarcaFalhaSql::UltimaCausa().c_str());
        return 0;
    }
    return ponto.Confirma();
}

// Step 17: rollback after a failure, commit after success when an employee was read; a
// failed commit is reported, rolled back and fails the run.
int ConcluiTransacao(ContextoCalculo *ctx, int ok) {
    if (ctx->modoExec != MODO_EXEC_NORMAL || !ctx->commitFunc) return ok;
    if (!ok) {
        ExecutaRollback();
        return 0;
    }
    if (ctx->stFun->i_funcionarios == 0) return 1;
    if (ExecutaCommit() < 0) {
        MostraErroSql();
        ExecutaRollback();
        return 0;
    }
    return 1;
}

// Steps 5 to 16: the set-up reads and the employee loop.
int ExecutaLaco(ContextoCalculo *ctx, const InicioProvisoes &in, int modo) {
    const MarcaFalhaSql marca;
    ctx->segPausa = 0;
    ctx->anoProc = RetornaAno(ctx->competencia);
    ctx->mesProc = RetornaMes(ctx->competencia);
    std::snprintf(ctx->cptProc, sizeof ctx->cptProc, "%s",
                  ConverteDataStr(ctx->competencia).c_str());
    int horaIni = 0;
    RetornaHoraAtual(&horaIni);
    CarregaEventosProvisao(ctx);
    CarregaParametrosFolha(ctx);
    LeTaxas(ctx);
    LeConfiguracao(ctx);
    if (marca.Falhou()) return 0;  // no provision is computed on rates or events half read

    // after the payroll's passes, their kept rows of the employees the condition selects
    SelecaoFiltrada selecao(ctx, CondicaoProvisoes(ctx, modo).c_str());
    if (!selecao.completa()) return 0;
    const int total = ctx->totalFunc > 0 ? ctx->totalFunc : static_cast<int>(selecao.linhas());
    const int totalAntes = ctx->totalFunc;
    ctx->totalFunc = total;
    ctx->stEstadoProv->comRescisao = ChavesTabela{};  // an earlier run's sets are not this one's
    int ok = 1;
    for (size_t i = 0; i < selecao.linhas() && ok; ++i) {
        CarregaFuncionario(ctx, selecao, i);
        if (gHwndProgresso) SetaTextoProgresso("Provi");
        ok = AtualizaProgresso(ctx, ctx->stFun->i_funcionarios, static_cast<int>(i) + 1, horaIni) &&
             ProcessaFuncionario(ctx, in, modo);
    }
    ctx->totalFunc = totalAntes;
    if (!ok) LiberaListasFunc(ctx);
    return ok;
}

}  // namespace

int ExecutaProvisoes(ContextoCalculo *ctx, int competencia, int tipoProc, int codProc, int modo) {
    ctx->emProvisao = 1;
    ctx->competencia = competencia;
    ctx->tipoProc = tipoProc;
    ctx->codProc = codProc;
    if (!ctx->stEstadoProv) ctx->stEstadoProv = std::make_unique<EstadoProvisoes>();
    const MarcaFalhaSql marca;
    InicioProvisoes in = LeInicio(ctx);
    ctx->stEstadoProv->naoProv13 = in.naoProv13;
    ctx->stEstadoProv->naoProvFerias = in.naoProvFerias;
    int ok = !marca.Falhou();
    if (ok && in.inicio <= competencia) ok = ExecutaLaco(ctx, in, modo);
    ok = ConcluiTransacao(ctx, ok);
    if (gHwndProgresso && ok) SetaTextoProgresso("End");
    return ok;
}
