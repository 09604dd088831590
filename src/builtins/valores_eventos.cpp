// VALOR built-ins reading the values of events, bases and variables (VALORVAR, VALORREF,
// VALORCAL, VALORBASE): from the run's memory when a call names the run itself, from the
// stored movements and bases of the employee (or of the contracts whose main contract he is)
// otherwise, with what the income-tax cash regime composes into the run.
//
// Every statement is a constant text with host variables; a date goes in as 'YYYY-MM-DD'.
#include "builtins/familias.h"

#include "builtins/bases_outros_contratos.h"
#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/outros_processamentos.h"
#include "calculation/regime_caixa.h"
#include "calculation/soma_base.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "db/comandos.h"

#include <algorithm>
#include <cstdio>

namespace {

#define T9_MOVIMENTOS_DE                                                              \
    " FROM VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = " \
    ":b_codfunc AND I_EVENTOS = :b_evento AND I_TIPOS_PROC = :b_tipoproc AND "        \
    "I_COMPETENCIAS = :b_cpt"
const char kSqlRef[] = "SELECT IFNULL(SUM(VLR_INF), 0)" T9_MOVIMENTOS_DE;
const char kSqlRefAnteriores[] =
    "SELECT IFNULL(SUM(VLR_INF), 0)" T9_MOVIMENTOS_DE " AND I_PROCESSAMENTOS < :b_codproc";
const char kSqlCal[] = "SELECT IFNULL(SUM(VLR_CALC), 0)" T9_MOVIMENTOS_DE;
const char kSqlCalAnteriores[] =
    "SELECT IFNULL(SUM(VLR_CALC), 0)" T9_MOVIMENTOS_DE " AND I_PROCESSAMENTOS < :b_codproc";
#undef T9_MOVIMENTOS_DE

#define T9_BASES_DE                                                                 \
    "SELECT IFNULL(SUM(VLR_BASE), 0) FROM VIZIVARI.BASES_CALC WHERE I_ENTIDADES = " \
    ":b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_BASES = :b_base AND "  \
    "I_COMPETENCIAS = :b_cpt AND "
// The processing itself ('N') or those before it ('S').
const char kSqlBaseProcesso[] = T9_BASES_DE
    "I_TIPOS_PROC = :b_tipoproc AND ((I_PROCESSAMENTOS = :b_codproc AND "
    ":b_AcumularProcAnteriores = 'N') OR (I_PROCESSAMENTOS < :b_codproc AND "
    ":b_AcumularProcAnteriores = 'S'))";
// The processing itself, and with 'S' those before it too.
const char kSqlBaseAteProcesso[] = T9_BASES_DE
    "I_TIPOS_PROC = :b_tipoproc AND ((I_PROCESSAMENTOS = :b_codproc) OR "
    "(I_PROCESSAMENTOS <= :b_codproc AND :b_AcumularProcAnteriores = 'S'))";
const char kSqlBaseTipos[] = T9_BASES_DE "I_TIPOS_PROC IN (:b_tipoproc, :b_tpro)";
#undef T9_BASES_DE

// An earlier vacation of the employee enjoyed in the competence month.
const char kSqlFeriasAnteriores[] =
    "SELECT DISTINCT 1 FROM VIZIVARI.FERIAS WHERE I_ENTIDADES = :b_entidade AND "
    "I_FERIAS < :b_ferias AND I_FUNCIONARIOS = :b_codfunc AND ((DT_GOZO_INI >= :b_cptproc AND "
    "DT_GOZO_FIN <= :b_fimmes) OR (DT_GOZO_FIN BETWEEN :b_cptproc AND :b_fimmes AND "
    ":b_irrf_ultmes_fer = 'S'))";
const char kSqlCalFeriasAnteriores[] =
    "SELECT IFNULL(SUM(VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = :b_entidade "
    "AND I_TIPOS_PROC = 80 AND I_COMPETENCIAS = :b_cptproc AND I_PROCESSAMENTOS < :b_codproc "
    "AND I_FUNCIONARIOS = :b_codfunc AND I_EVENTOS = :b_evento";

// The event's position in the run list, by a walk from its start; -1 when it has none.
int PosicaoNaLista(const ContextoCalculo *ctx, int evento) {
    int n = std::min(ctx->qtdEveCalc, static_cast<int>(ctx->eveCalc.size()));
    for (int i = 0; i < n; ++i)
        if (ctx->eveCalc[i] == evento) return i;
    return -1;
}

// Where a value is read: the run's memory (proprio) or the stored processings of a process
// type and competence, with the processing number the statements use.
struct Alvo {
    int tipo = 0;
    int competencia = 0;
    int processamento = 0;
    bool proprio = false;
    bool doProprioMes = false;  // the run's own type and competence
    int regimeCaixa = 0;
    int dataPagto = 0;  // the payment month the cash regime looks at
    char cpt[16] = {};  // the competence as 'YYYY-MM-DD' (database targets)
};

// The target of a call, or false when its competence is not a valid date. processamento is
// VALORBASE's processing argument (0 elsewhere).
bool EscolheAlvo(const ContextoCalculo *ctx, int tipo, int competencia, int contratos,
                 int processamento, Alvo *a) {
    a->processamento = processamento ? processamento : ctx->codProc;
    bool aberto = false;  // the processing is left open: never the run itself
    if (tipo == 0 && competencia == 0) {
        a->tipo = ctx->tipoProc;
        a->competencia = ctx->competencia;
    } else {
        a->tipo = tipo;
        a->competencia = competencia == 0 ? ctx->competencia : PrimeiroDiaCompetencia(competencia);
        if (!VerificaData(a->competencia)) return false;
        aberto = true;
    }
    a->doProprioMes = a->tipo == ctx->tipoProc && a->competencia == ctx->competencia;
    a->proprio = !aberto && a->doProprioMes && a->processamento == ctx->codProc && contratos == 0;
    a->dataPagto = a->competencia == ctx->competencia ? ctx->dtPagto : a->competencia;
    if (!a->proprio)
        std::snprintf(a->cpt, sizeof a->cpt, "%04d-%02d-%02d", a->competencia / 10000,
                      a->competencia / 100 % 100, a->competencia % 100);
    return true;
}

// Which contracts a database target sums over; also the codes of the calls' contracts
// argument (VALORREF reads any code but 0 as the dependent contracts).
enum Contratos { SO_FUNCIONARIO = 0, CONTRATOS_DEPENDENTES = 1, CONTRATO_PRINCIPAL = 2 };

// The sum of soma(contract) over the contracts of the kind.
template <class Soma>
double SomaContratos(ContextoCalculo *ctx, Contratos qual, const Alvo &a, Soma soma) {
    const DadosFuncionario &f = *ctx->stFun;
    if (qual == SO_FUNCIONARIO) return soma(f.i_funcionarios);
    if (qual == CONTRATO_PRINCIPAL) return soma(f.func_princ);
    double total = 0.0;
    for (int contrato : ContratosDoPrincipal(ctx, f.i_funcionarios, a.competencia))
        total += soma(contrato);
    return total;
}

// VALORCAL of a vacation run after the month's first vacation processing, with the switch of
// earlier vacations: what the earlier vacation processings of the month paid of the event,
// when an earlier vacation was enjoyed in the month.
double CalFeriasAnteriores(ContextoCalculo *ctx, int evento) {
    const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    int fimMes = MontaData(ctx->anoProc, ctx->mesProc, DiasDoMes(ctx->anoProc, ctx->mesProc));
    bool goza = f.dt_gozo_ini >= ctx->competencia &&
                (fimMes >= f.dt_gozo_fin || (fimMes >= f.dt_gozo_ini && f.irrf_ultmes_fer == 'N'));
    if (!goza) return 0.0;
    std::string fim = ConverteDataStr(fimMes);
    int codFunc = ctx->stFun->i_funcionarios;
    int existe = 0;
    if (!SqlSeleciona(kSqlFeriasAnteriores,
                      {ctx->entidade, f.ferias, codFunc, ctx->cptProc, fim,
                       Entrada::Caractere(f.irrf_ultmes_fer)},
                      {&existe}) ||
        existe != 1)
        return 0.0;
    return SqlNumero(kSqlCalFeriasAnteriores,
                     {ctx->entidade, ctx->cptProc, ctx->codProc, codFunc, evento});
}

double CalProprio(ContextoCalculo *ctx, int evento, int p, int feriasAnteriores, const Alvo &a) {
    if (feriasAnteriores != 0 && ctx->tipoProc == TIPO_PROC_FERIAS && ctx->codProc > 1)
        return CalFeriasAnteriores(ctx, evento);
    double v = ctx->vlrCalc[p];
    if (!a.regimeCaixa) return v;
    int codFunc = ctx->stFun->i_funcionarios;
    v += SomaBasesMovPagto(ctx, codFunc, a.dataPagto, 'E', evento, ctx->tipoProc, 0, "");
    if (ctx->tipoProc == TIPO_PROC_COMPLEMENTAR)
        v += SomaBasesMovPagto(ctx, codFunc, a.dataPagto, 'E', evento, TIPO_PROC_MENSAL, 0, "");
    return v;
}

// The informed (VLR_INF) or calculated (VLR_CALC) value of the event in stored movements.
double MovimentosGravados(ContextoCalculo *ctx, bool calculado, int evento, Contratos qual,
                          const Alvo &a) {
    const bool anteriores = ctx->modoExec != MODO_EXEC_NORMAL && a.doProprioMes;
    return SomaContratos(ctx, qual, a, [&](int contrato) {
        if (calculado && a.regimeCaixa) {
            char filtro[48] = "";
            if (anteriores)
                std::snprintf(filtro, sizeof filtro, " TAB.I_PROCESSAMENTOS < %d ",
                              a.processamento);
            return SomaBasesMovPagto(ctx, contrato, a.dataPagto, 'E', evento, a.tipo, 0, filtro);
        }
        const char *sql = calculado ? (anteriores ? kSqlCalAnteriores : kSqlCal)
                                    : (anteriores ? kSqlRefAnteriores : kSqlRef);
        if (anteriores)
            return SqlNumero(sql,
                             {ctx->entidade, contrato, evento, a.tipo, a.cpt, a.processamento});
        return SqlNumero(sql, {ctx->entidade, contrato, evento, a.tipo, a.cpt});
    });
}

// The arguments shared by VALORREF and VALORCAL: event, type, competence, contracts.
double ValorEvento(ContextoCalculo *ctx, const ArgumentosChamada &args, bool calculado) {
    const int evento = args.arg_inteiros[0], contratos = args.arg_inteiros[3];
    Alvo a;
    if (!ExisteCodigo(ctx, evento) ||
        !EscolheAlvo(ctx, args.arg_inteiros[1], args.arg_inteiros[2], contratos, 0, &a))
        return 0.0;
    if (calculado) a.regimeCaixa = VerificaIrrfRegimeCaixa(ctx, 'E', evento, a.competencia);
    if (a.proprio) {
        int p = PosicaoNaLista(ctx, evento);
        if (p < 0) return 0.0;
        return calculado ? CalProprio(ctx, evento, p, args.arg_inteiros[4], a) : ctx->vlrRef[p];
    }
    Contratos qual = SO_FUNCIONARIO;
    if (calculado ? contratos == CONTRATOS_DEPENDENTES : contratos != SO_FUNCIONARIO)
        qual = CONTRATOS_DEPENDENTES;
    else if (calculado && contratos == CONTRATO_PRINCIPAL)
        qual = CONTRATO_PRINCIPAL;
    return MovimentosGravados(ctx, calculado, evento, qual, a);
}

double BasePropria(ContextoCalculo *ctx, int base, const Alvo &a) {
    double v = ctx->basesCalc[0][base];
    MarcaBaseUsada(ctx, base);
    if (!a.regimeCaixa) return v;
    int codFunc = ctx->stFun->i_funcionarios;
    v += SomaBasesMovPagto(ctx, codFunc, a.dataPagto, 'B', base, ctx->tipoProc, 0, "");
    if (ctx->tipoProc == TIPO_PROC_COMPLEMENTAR) {
        v -= SomaBasesMovComplementar(ctx, 'B', base);
        v += SomaBasesMovPagto(ctx, codFunc, a.dataPagto, 'B', base, TIPO_PROC_MENSAL, 0, "");
    }
    return v;
}

// The accumulate flag as it goes into a filter text: 'S', 'N', or a character that matches
// neither (and cannot end the quoted text).
char FlagAcumula(char c) {
    return c == 'S' || c == 'N' ? c : '-';
}

double BasesGravadas(ContextoCalculo *ctx, int base, int contratos, int separa, char acumula,
                     const Alvo &a) {
    const bool porProcesso =
        a.tipo == TIPO_PROC_COMPLEMENTAR || (ctx->modoExec != MODO_EXEC_NORMAL && a.doProprioMes);
    const bool soAnteriores = a.doProprioMes && contratos == 0;
    const int tpro = contratos != 0 ? SegundoTipoBases(ctx, a.tipo, a.cpt, separa) : 0;
    const Contratos qual = contratos != 0 ? CONTRATOS_DEPENDENTES : SO_FUNCIONARIO;
    return SomaContratos(ctx, qual, a, [&](int contrato) {
        if (!porProcesso) {
            if (a.regimeCaixa)
                return SomaBasesMovPagto(ctx, contrato, a.dataPagto, 'B', base, a.tipo, tpro, "");
            return SqlNumero(kSqlBaseTipos, {ctx->entidade, contrato, base, a.cpt, a.tipo, tpro});
        }
        if (a.regimeCaixa) {
            char filtro[120], c = FlagAcumula(acumula);
            std::snprintf(filtro, sizeof filtro,
                          "((TAB.I_PROCESSAMENTOS = %d AND '%c' = 'N') OR  "
                          "(TAB.I_PROCESSAMENTOS %s %d AND '%c' = 'S'))",
                          a.processamento, c, soAnteriores ? "<" : "<=", a.processamento, c);
            return SomaBasesMovPagto(ctx, contrato, a.dataPagto, 'B', base, a.tipo, 0, filtro);
        }
        return SqlNumero(soAnteriores ? kSqlBaseProcesso : kSqlBaseAteProcesso,
                         {ctx->entidade, contrato, base, a.cpt, a.tipo, a.processamento,
                          Entrada::Caractere(acumula)});
    });
}

// VALORVAR(event, reading): the event's variable in the run list, vlrVarS for the reading
// 'S' (or an empty one) and vlrVarN for any other; 0.0 when the event is not in the list.
double ValorVar(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int p = PosicaoNaLista(ctx, a.arg_inteiros[0]);
    if (p < 0) return 0.0;
    return FlagArgumento(a.arg_alfanums[1], FLAG_SIM) == FLAG_SIM ? ctx->vlrVarS[p]
                                                                  : ctx->vlrVarN[p];
}

// VALORREF(event, type, competence, contracts) and VALORCAL(event, type, competence,
// contracts, earlier vacations): the informed or calculated value of an event, from the run's
// memory when the call names the run itself, else from the stored movements.
double ValorRef(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return ValorEvento(ctx, a, false);
}

double ValorCal(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return ValorEvento(ctx, a, true);
}

// VALORBASE(base, type, competence, contracts, keep apart, accumulate, processing): a
// calculation base of the run (marking it read by the event) or of the stored bases.
double ValorBase(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &args) {
    const int base = args.arg_inteiros[0], contratos = args.arg_inteiros[3];
    Alvo a;
    if (!ExisteBase(base) || !EscolheAlvo(ctx, args.arg_inteiros[1], args.arg_inteiros[2],
                                          contratos, args.arg_inteiros[6], &a))
        return 0.0;
    a.regimeCaixa = VerificaIrrfRegimeCaixa(ctx, 'B', base, a.competencia);
    if (a.proprio) return BasePropria(ctx, base, a);
    char acumula = FlagArgumento(args.arg_alfanums[5], FLAG_SIM);
    return BasesGravadas(ctx, base, contratos, args.arg_inteiros[4], acumula, a);
}

const EntradaFuncao kFuncoes[] = {
    {COD_VALORVAR, ValorVar},
    {COD_VALORBASE, ValorBase},
    {COD_VALORREF, ValorRef},
    {COD_VALORCAL, ValorCal},
};

}  // namespace

TabelaFuncoes FuncoesValoresEventos() {
    return Tabela(kFuncoes);
}
