// The run-list reset of an employee: values, absences of the month, informed termination
// items, formula variables and the real salary of hourly and daily employees.
#include "calculation/drivers/variaveis_afastamentos.h"

#include "calculation/contexto.h"
#include "calculation/preparacao/eventos.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <climits>
#include <string>

namespace {

const char kSqlDiasAfast[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, :b_dini, :b_dfin, 'N', "
    "'S', :b_classif, :b_tipo_afast, 'N', 'S'), 0) FROM VIZIVARI.DUMMY";

// The absences that touch the month: how many, and the lowest and highest of their types.
// The days above count only these rows, of the type asked, so a type outside that range has
// 0 days and is not asked (without an absence, none is).
const char kSqlAfastadoNoMes[] =
    "SELECT COUNT(*), IFNULL(MIN(I_TIPOS_AFAST), 0), IFNULL(MAX(I_TIPOS_AFAST), 0) FROM "
    "VIZIVARI.AFASTAMENTOS WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND DT_AFASTAMENTO <= :b_dfin AND "
    "(DT_ULTIMO_DIA IS NULL OR DT_ULTIMO_DIA >= :b_dini)";

const char kSqlBuscaVar[] =
    "SELECT IFNULL(BUSCA_VAR, 'N') FROM VIZIVARI.TIPOS_AFAST WHERE I_TIPOS_AFAST = :b_tipo_afast";

// The variables of the employee valid at the competence for the processing; the optional
// parts are added as constant texts, so each of the four forms is prepared once.
const char kSqlVariaveis[] =
    "SELECT V.I_EVENTOS, V.VLR_VARIAVEL, V.I_TIPOS_PROC FROM VIZIVARI.VARIAVEIS V "
    "WHERE V.I_ENTIDADES = :b_entidade AND V.I_FUNCIONARIOS = :b_codfunc AND "
    "V.DT_INICIAL <= :b_cptproc AND V.DT_FINAL >= :b_cptproc AND "
    "((V.I_TIPOS_PROC = :b_tipoproc AND V.I_PROCESSAMENTOS = :b_codproc)";
// In vacation runs that take the monthly earnings or deductions: also the monthly variables
// of events that are not in an averages composition.
const char kSqlVariaveisMensais[] =
    " OR (V.I_TIPOS_PROC = 11 AND V.I_PROCESSAMENTOS = 1 AND V.I_EVENTOS NOT IN "
    "(SELECT MVE.I_EVENTOS FROM VIZIVARI.MEDIASVANT_EVE MVE JOIN VIZIVARI.MEDIASVANT M "
    "ON M.I_EVENTOS = MVE.I_EVENTOS_MEDIAS WHERE M.GRUPO = '2' OR M.GRUPO = '3' OR M.GRUPO = '4'))";
// A month of whole absence whose FGTS base is not integral: only the events marked for it.
const char kSqlVariaveisFgts[] =
    " AND V.I_EVENTOS IN (SELECT E.I_EVENTOS FROM VIZIVARI.EVENTOS E "
    "WHERE E.MONTAR_BASE_FGTS_INTEGRAL_AFAST = 'S')";
const char kSqlVariaveisOrdem[] = " ORDER BY V.DT_INICIAL, V.DT_FINAL, V.I_EVENTOS";

bool TemRescisao(const ContextoCalculo *ctx) {
    return ctx->stResc->dadres->rescisao != 0;
}

DadosEvento *Evento(ContextoCalculo *ctx, int codigo) {
    return ExisteCodigo(ctx, codigo) ? ctx->stEve[codigo].get() : nullptr;
}

// The event's position in the current run list, -1 when it is not in it.
int PosicaoNaLista(const ContextoCalculo *ctx, int evento) {
    int p = ctx->posEve[evento];
    return p >= 0 && p < ctx->qtdEveCalc && ctx->eveCalc[p] == evento ? p : -1;
}

// Appends the event at the end of the run list; -1 when the list is full.
int AnexaNaLista(ContextoCalculo *ctx, int evento) {
    if (ctx->qtdEveCalc >= ctx->tamEve) return -1;
    int p = ctx->qtdEveCalc++;
    ctx->eveCalc[p] = evento;
    ctx->posEve[evento] = p;
    ctx->movResc[p] = FLAG_NAO;
    ctx->vlrVarS[p] = ctx->vlrVarN[p] = -1.0;
    return p;
}

// The range of the absence types that touch the month: empty (min > max) without an
// absence; every type when the read failed.
struct TiposNoMes {
    int min = INT_MIN, max = INT_MAX;
    bool Contem(int tipo) const { return tipo >= min && tipo <= max; }
};

// The month-days probe asked the same rows (same employee, the competence month from cptProc
// to its last day) for an absence: where it found none, the count is 0 without asking again.
TiposNoMes AfastamentosNoMes(const ContextoCalculo *ctx, int codfunc, const std::string &fim) {
    int qtd = 0, min = 0, max = 0;
    if (ctx->stDadosMes->afastamentoNoMes &&
        !SqlSeleciona(kSqlAfastadoNoMes, {ctx->entidade, codfunc, fim, ctx->cptProc},
                      {&qtd, &min, &max}))
        return TiposNoMes();
    TiposNoMes r;
    r.min = qtd > 0 ? min : 1;
    r.max = qtd > 0 ? max : 0;
    return r;
}

// What the absences of the month leave of the variables.
struct AfastamentosMes {
    bool mesInteiroSemVariaveis = false;  // nothing below the absences runs
    bool fgtsIntegral = true;
};

// Steps 2 and 3: the absence days of each absence type in the month.
AfastamentosMes VerificaAfastamentos(ContextoCalculo *ctx) {
    int diasMes = DiasDoMes(ctx->anoProc, ctx->mesProc);
    std::string fim = ConverteDataStr(MontaData(ctx->anoProc, ctx->mesProc, diasMes));
    int codfunc = ctx->stFun->i_funcionarios;
    bool afastMes = true, buscaVar = false;
    int total = 0;
    const TiposNoMes tipos = AfastamentosNoMes(ctx, codfunc, fim);
    for (const TipoAfast &t : ctx->stTipoAfast) {
        if (!tipos.Contem(t.i_tipos_afast)) continue;  // 0 days
        int dias = 0;
        if (!SqlSeleciona(kSqlDiasAfast,
                          {ctx->entidade, codfunc, ctx->cptProc, fim, t.classif, t.i_tipos_afast},
                          {&dias}))
            dias = 0;
        total += dias;
        if (dias <= 0) continue;
        char busca = FLAG_NAO;
        if (!SqlSeleciona(kSqlBuscaVar, {t.i_tipos_afast}, {Saida::Caractere(&busca)}))
            busca = FLAG_NAO;
        if (busca == FLAG_SIM) {
            buscaVar = true;
            break;
        }
        if (t.classif == AFAST_ACIDENTE_TRABALHO || t.classif == AFAST_SERVICO_MILITAR ||
            t.classif == AFAST_ACIDENTE_TRABALHO_OUTRO)
            afastMes = false;
    }
    AfastamentosMes r;
    if (TemRescisao(ctx) && ctx->tipoProc == TIPO_PROC_COMPLEMENTAR) return r;
    if (total == diasMes && !buscaVar && ctx->tipoProc != TIPO_PROC_ADIANT_13 &&
        ctx->tipoProc != TIPO_PROC_13_SALARIO) {
        if (afastMes)
            r.mesInteiroSemVariaveis = true;
        else
            r.fgtsIntegral = false;
    }
    return r;
}

// Step 4: the termination items the host informed, with their values; their formulas do not
// run.
void CarregaVerbasInformadas(ContextoCalculo *ctx) {
    if (!TemRescisao(ctx) || ctx->stResc->dadres->compl_mensal != FLAG_SIM) return;
    for (const VerbaRescisao &v : ctx->stResc->verbas) {
        if (v.evento == 0) break;
        if (!(v.vlr_calc > 0.005) || !Evento(ctx, v.evento)) continue;
        int p = PosicaoNaLista(ctx, v.evento);
        if (p < 0) p = AnexaNaLista(ctx, v.evento);
        if (p < 0) continue;
        ctx->eveNaLista[v.evento] = 0;
        ctx->vlrRef[p] = v.vlr_inf;
        ctx->vlrCalc[p] = v.vlr_calc;
        ctx->movResc[p] = FLAG_NAO;
        ctx->eveComValor[v.evento] = 1;
        ctx->vlrVarS[p] = ctx->vlrVarN[p] = 0.0;
    }
}

std::string TextoVariaveis(const ContextoCalculo *ctx, bool fgtsIntegral) {
    std::string sql = kSqlVariaveis;
    const ParametrosFolha &p = *ctx->stParam;
    if (ctx->tipoProc == TIPO_PROC_FERIAS &&
        (p.buscaprov_fer == FLAG_SIM || p.buscadesc_fer == FLAG_SIM))
        sql += kSqlVariaveisMensais;
    sql += ")";
    if (!fgtsIntegral) sql += kSqlVariaveisFgts;
    return sql + kSqlVariaveisOrdem;
}

// A monthly variable in a vacation run counts only for the kinds the parameters take.
bool MensalForaDasFerias(const ContextoCalculo *ctx, const DadosEvento &ev, int tipoLinha) {
    if (ctx->tipoProc != TIPO_PROC_FERIAS || tipoLinha != TIPO_PROC_MENSAL) return false;
    const ParametrosFolha &p = *ctx->stParam;
    return (ev.tipo_pd == PD_PROVENTO && p.buscaprov_fer == FLAG_NAO) ||
           (ev.tipo_pd == PD_DESCONTO && p.buscadesc_fer == FLAG_NAO);
}

// The event's position for a variable: its place in the run list, or a new one at the end
// (its formula loaded first when the order is stored). -1: the variable is skipped.
int PosicaoDaVariavel(ContextoCalculo *ctx, int evento, DadosEvento *ev) {
    int p = PosicaoNaLista(ctx, evento);
    if (p >= 0) return p;
    if (ctx->ordemAuto == 0 && !ev->formulaCarregada &&
        !CarregaFormulaEvento(ctx, evento, CARGA_FILAS))
        return -1;
    p = AnexaNaLista(ctx, evento);
    if (p < 0) return -1;
    ctx->vlrRef[p] = ctx->vlrCalc[p] = 0.0;
    ctx->eveComValor[evento] = 0;
    ctx->eveNaLista[evento] = 1;
    return p;
}

// Step 5: the employee's variables, applied in order (a later row of an event overwrites).
void CarregaVariaveis(ContextoCalculo *ctx, bool fgtsIntegral) {
    int tipo = ctx->tipoProc == TIPO_PROC_COMPLEMENTAR ? TIPO_PROC_MENSAL : ctx->tipoProc;
    int proc =
        ctx->tipoProc == TIPO_PROC_41 || ctx->tipoProc == TIPO_PROC_FERIAS ? ctx->codProc : 1;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, TextoVariaveis(ctx, fgtsIntegral),
                  {ctx->entidade, ctx->stFun->i_funcionarios, ctx->cptProc, tipo, proc});
    int evento = 0, tipoLinha = 0;
    double valor = 0.0;
    while (cur.Proxima({&evento, &valor, &tipoLinha})) {
        DadosEvento *ev = Evento(ctx, evento);
        if (!ev || MensalForaDasFerias(ctx, *ev, tipoLinha)) continue;
        int p = PosicaoDaVariavel(ctx, evento, ev);
        if (p < 0) continue;
        ctx->movResc[p] = !TemRescisao(ctx) || ctx->eveComValor[evento]
                              ? static_cast<char>(FLAG_NAO)
                              : ctx->stResc->dadres->verba_resc;
        ctx->vlrVarN[p] = valor;
        if (!fgtsIntegral) continue;
        ctx->vlrVarS[p] = valor;
        if (ev->compoe_hmes == FLAG_SIM) ctx->stDadosMes->compoemes += valor;
    }
}

// Step 6: the salary of hourly and daily employees by their hours or days of the month.
void AplicaSalarioReal(ContextoCalculo *ctx) {
    const ParametrosFolha &p = *ctx->stParam;
    if (p.salario_real != FLAG_SIM) return;
    DadosFuncionario &f = *ctx->stFun;
    double compoemes = ctx->stDadosMes->compoemes;
    double fator = 0.0;
    if (f.categoria == 'H' && p.unidade == 'H')
        fator = f.hrsmes > 1.0 ? f.hrsmes : compoemes;
    else if (f.categoria == 'D' && p.unidade == 'D')
        fator = compoemes;
    if (fator > 0.0) f.salc = ArredondaBanco(f.salc * fator, 2);
}

}  // namespace

void CarregaVariaveisAfastFgts(ContextoCalculo *ctx) {
    ReiniciaListaFuncionario(ctx);  // step 1, with the context's per-employee reset
    AfastamentosMes afast = VerificaAfastamentos(ctx);
    if (afast.mesInteiroSemVariaveis) return;
    CarregaVerbasInformadas(ctx);
    CarregaVariaveis(ctx, afast.fgtsIntegral);
    AplicaSalarioReal(ctx);
}
