// The movements writer: one movement per event that kept a value, in calculation order,
// with its vacation-period row in a vacation run; in a HOMOLOGNET run into the HOMOLOGNET
// tables, with the month's vacation movements copied there.
#include "calculation/contexto.h"
#include "common/estado_processo.h"
#include "results/gravacao.h"
#include "results/insercao_lotes.h"
#include "results/valores_sql.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

#define COLUNAS_MOVIMENTO                                                                       \
    " (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS," \
    " VLR_INF, VLR_CALC, TIPO_PD, COMPOE_LIQ, CLASSIF_EVENTO, MOV_RESC)"
#define VALORES_MOVIMENTO                                                               \
    " VALUES (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, :b_codfunc, :b_evento," \
    " :b_vlrinf, :b_vlrcalc, :b_tipopd, :b_compoeliq, :b_classif, :b_movresc)"
#define COLUNAS_PERIODO                                                                         \
    " (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS," \
    " I_PERIODOS, VLR_INF, VLR_CALC) VALUES (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc," \
    " :b_codfunc, :b_evento, :b_periodo, :b_vlrinf, :b_vlrcalc)"

const char kSqlMovimento[] = "INSERT INTO VIZIVARI.MOVIMENTOS" COLUNAS_MOVIMENTO VALORES_MOVIMENTO;
const char kSqlMovimentoHomolognet[] =
    "INSERT INTO VIZIVARI.MOVIMENTOS_RESC_HOMOLOGNET" COLUNAS_MOVIMENTO VALORES_MOVIMENTO;
const char kSqlPeriodo[] = "INSERT INTO VIZIVARI.MOVIMENTOS_PERIODOS_FERIAS" COLUNAS_PERIODO;
const char kSqlPeriodoHomolognet[] =
    "INSERT INTO VIZIVARI.MOVIMENTOS_PERIODOS_FERIAS_RESC_HOMOLOGNET" COLUNAS_PERIODO;

// The employee's vacation movements of the competence, of every processing.
const char kSqlCopiaFeriasHomolognet[] =
    "INSERT INTO VIZIVARI.MOVIMENTOS_RESC_HOMOLOGNET" COLUNAS_MOVIMENTO
    " SELECT I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS,"
    " I_EVENTOS, VLR_INF, VLR_CALC, TIPO_PD, COMPOE_LIQ, CLASSIF_EVENTO, MOV_RESC"
    " FROM VIZIVARI.MOVIMENTOS WHERE I_TIPOS_PROC = 80 AND I_FUNCIONARIOS = :b_codfunc"
    " AND I_COMPETENCIAS = :b_cptproc AND I_ENTIDADES = :b_entidade";

// The movements of a plain run, by statements of several rows.
const std::string &SqlLote(int n) {
    static const TextosLote kTextos =
        MontaTextosLote("INSERT INTO VIZIVARI.MOVIMENTOS" COLUNAS_MOVIMENTO " VALUES ", kChaveLote,
                        {":b_evento", ":b_vlrinf", ":b_vlrcalc", ":b_tipopd", ":b_compoeliq",
                         ":b_classif", ":b_movresc"});
    return kTextos[n];
}

#undef COLUNAS_MOVIMENTO
#undef VALORES_MOVIMENTO
#undef COLUNAS_PERIODO

void AvisaEventoSemCadastro(int evento) {
    char msg[200];
    std::snprintf(msg, sizeof msg,
                  "ERRO: O evento %d não está carregado neste cálculo e seu movimento não pode "
                  "ser gravado!",
                  evento);
    AvisaErro(msg);
}

// The movement of the event at position pos and, in a vacation run, its period row.
int GravaMovimento(ContextoCalculo *ctx, int pos, int evento, const DadosEvento &ev) {
    bool hn = ctx->homolognet == 1;
    int codFunc = ctx->stFun->i_funcionarios;
    double inf = ctx->vlrRef[pos], calc = ctx->vlrCalc[pos];
    if (!SqlExecuta(hn ? kSqlMovimentoHomolognet : kSqlMovimento,
                    {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, codFunc, evento, inf,
                     calc, Entrada::Caractere(ev.tipo_pd), Entrada::Caractere(ev.compoe_liq),
                     ev.classif_evento, Entrada::Caractere(ctx->movResc[pos])}))
        return 0;
    const CopiaEntradaFerias &fer = *ctx->stFerias->dadfer;
    if (fer.ferias == 0) return 1;
    return SqlExecuta(hn ? kSqlPeriodoHomolognet : kSqlPeriodo,
                      {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, codFunc, evento,
                       fer.periodo, inf, calc});
}

// A movement of a plain run, kept until its statement is written.
struct LinhaMovimento {
    int pos, evento;
    double inf, calc;
    char tipoPd, compoeLiq, movResc;
    int classif;
};

// The rows [inicio, inicio + n) in one statement.
int GravaLote(ContextoCalculo *ctx, const std::vector<LinhaMovimento> &linhas, size_t inicio,
              int n) {
    std::vector<VarSql> ent;
    ent.reserve(5 + 7 * n);
    VinculaChaveLote(ctx, &ent);
    for (size_t i = inicio; i < inicio + n; ++i) {
        const LinhaMovimento &l = linhas[i];
        ent.push_back({DT_INT, const_cast<int *>(&l.evento), 0});
        ent.push_back({DT_DOUBLE, const_cast<double *>(&l.inf), 0});
        ent.push_back({DT_DOUBLE, const_cast<double *>(&l.calc), 0});
        ent.push_back({DT_FIXCHAR, const_cast<char *>(&l.tipoPd), 1});
        ent.push_back({DT_FIXCHAR, const_cast<char *>(&l.compoeLiq), 1});
        ent.push_back({DT_INT, const_cast<int *>(&l.classif), 0});
        ent.push_back({DT_FIXCHAR, const_cast<char *>(&l.movResc), 1});
    }
    return SqlExecuta(SqlLote(n).c_str(), ent);
}

// The kept rows, in their order, by the largest statements that fit.
int GravaLinhas(ContextoCalculo *ctx, const std::vector<LinhaMovimento> &linhas) {
    return GravaPorLotes(linhas.size(), [&](size_t i, int n) {
        if (GravaLote(ctx, linhas, i, n)) return 1;
        ctx->posAtual = linhas[i].pos;
        return 0;
    });
}

// A run whose movements are the rows of MOVIMENTOS alone: not a HOMOLOGNET run, not a
// vacation run (with a period row beside each movement).
bool SoMovimentos(const ContextoCalculo *ctx) {
    return ctx->homolognet != 1 && ctx->stFerias->dadfer->ferias == 0;
}

}  // namespace

int GravaMovimentos(ContextoCalculo *ctx) {
    int posicoes = ctx->qtdEveCalc < static_cast<int>(ctx->eveCalc.size())
                       ? ctx->qtdEveCalc
                       : static_cast<int>(ctx->eveCalc.size());
    const bool lotes = SoMovimentos(ctx);
    std::vector<LinhaMovimento> linhas;
    for (ctx->posAtual = 0; ctx->posAtual < posicoes; ++ctx->posAtual) {
        int pos = ctx->posAtual, evento = ctx->eveCalc[pos];
        if (!ExisteCodigo(ctx, evento) || !ctx->eveComValor[evento]) continue;
        const DadosEvento *ev = ctx->stEve[evento].get();
        if (!ev) {
            AvisaEventoSemCadastro(evento);
            return 0;
        }
        if (lotes)
            linhas.push_back({pos, evento, ctx->vlrRef[pos], ctx->vlrCalc[pos], ev->tipo_pd,
                              ev->compoe_liq, ctx->movResc[pos], ev->classif_evento});
        else if (!GravaMovimento(ctx, pos, evento, *ev))
            return 0;
    }
    if (lotes && !GravaLinhas(ctx, linhas)) return 0;
    ctx->posAtual = ctx->qtdEveCalc;
    if (ctx->homolognet != 1) return 1;
    return OkOuSemLinha(SqlExecuta(kSqlCopiaFeriasHomolognet,
                                   {ctx->stFun->i_funcionarios, ctx->cptProc, ctx->entidade}));
}
