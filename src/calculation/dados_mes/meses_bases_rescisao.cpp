// The months of service of a termination counted in twelfths, and the bases of the run's
// processing that the termination run hands to its bases.
#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <vector>

namespace {

// A month counts when at least this many of its days were worked.
constexpr int kDiasMesConta = 15;
// An informed item above this value takes its event's place in the run list.
constexpr double kValorInformadoMinimo = 0.005;

// The bases of the employee in the run's processing, each row with its shares of vacation
// periods (a row without any, whole), in base and sequence order.
const char kSqlBasesRescisao[] =
    "SELECT BASES_CALC.I_TIPOS_BASES, IFNULL(BASES_CALC.I_EVENTOS, 0),"
    " IFNULL(BPERFER.VLR_BASE, BASES_CALC.VLR_BASE), IFNULL(BPERFER.I_PERIODOS, 0)"
    " FROM VIZIVARI.BASES_CALC LEFT OUTER JOIN VIZIVARI.BASES_CALC_PERIODOS_FERIAS AS BPERFER"
    " ON BPERFER.I_ENTIDADES = BASES_CALC.I_ENTIDADES"
    " AND BPERFER.I_TIPOS_PROC = BASES_CALC.I_TIPOS_PROC"
    " AND BPERFER.I_COMPETENCIAS = BASES_CALC.I_COMPETENCIAS"
    " AND BPERFER.I_PROCESSAMENTOS = BASES_CALC.I_PROCESSAMENTOS"
    " AND BPERFER.I_FUNCIONARIOS = BASES_CALC.I_FUNCIONARIOS"
    " AND BPERFER.I_TIPOS_BASES = BASES_CALC.I_TIPOS_BASES"
    " AND BPERFER.I_SEQUENCIAIS = BASES_CALC.I_SEQUENCIAIS"
    " WHERE BASES_CALC.I_ENTIDADES = :b_entidade AND BASES_CALC.I_TIPOS_PROC = :b_tipoproc"
    " AND BASES_CALC.I_COMPETENCIAS = :b_cptproc"
    " AND BASES_CALC.I_PROCESSAMENTOS = :b_codproc AND BASES_CALC.I_FUNCIONARIOS = :b_codfunc"
    " ORDER BY BASES_CALC.I_TIPOS_BASES, BASES_CALC.I_SEQUENCIAIS, BPERFER.I_PERIODOS";

// By event code, 1 for the events whose formula the termination run calculates: those of the
// run list, unless the host informs their value (their formula does not run). Their stored
// shares are not handed on: the run writes them anew, so a monthly payroll recomputed by the
// termination is not counted twice, and a termination calculated again does not carry its own
// earlier bases.
std::vector<char> EventosCalculados(const ContextoCalculo *ctx) {
    std::vector<char> calculados(static_cast<size_t>(ctx->tamEve), 0);
    for (int i = 0; i < ctx->qtdEveLista; ++i)
        if (ExisteCodigo(ctx, ctx->eveCalc[i])) calculados[ctx->eveCalc[i]] = 1;
    for (const VerbaRescisao &v : ctx->stResc->verbas) {
        if (v.evento == 0) break;
        if (ExisteCodigo(ctx, v.evento) && v.vlr_calc > kValorInformadoMinimo)
            calculados[v.evento] = 0;
    }
    return calculados;
}

}  // namespace

int UltimoDiaTrabalhado(const ContextoCalculo *ctx) {
    const CopiaEntradaRescisao *r = ctx->stResc->dadres.get();
    if (r->rescisao == 0) return 0;
    return r->trab_dia_resc == FLAG_SIM ? r->dt_rescisao : SomaDias(r->dt_rescisao, -1);
}

// Each calendar month between the admission's and the competence's counts whole; the
// admission's month and the competence's count when 15 of their days were worked; in the
// admission's month of another year those two make one month of the anniversary, which
// counts only when its days reach 15. A stay inside one month counts that month once, when
// it has 15 days.
void CalcMesesRescisao(ContextoCalculo *ctx) {
    DadosRescisao *h = ctx->stResc.get();
    h->mesestrab = 0;
    if (h->dadres->rescisao == 0) return;
    int fim = UltimoDiaTrabalhado(ctx);
    int adm = ctx->stFun->dt_admissao;
    int d = adm % 100, m = adm / 100 % 100, y = adm / 10000;
    int mesCpt = ctx->competencia / 100 % 100, anoCpt = ctx->competencia / 10000;
    int diaFim = fim % 100;
    if (y == anoCpt && m == mesCpt) {
        h->mesestrab = diaFim - d + 1 >= kDiasMesConta ? 1 : 0;
        return;
    }
    int meses = 0;
    if (y < anoCpt)
        meses += (12 - m) + (mesCpt - 1) + (anoCpt - y - 1) * 12;
    else if (m < mesCpt)
        meses = mesCpt - m - 1;
    if (DiasDoMes(y, m) - d + 1 >= kDiasMesConta) ++meses;
    if (diaFim >= kDiasMesConta) ++meses;
    if (m == mesCpt && diaFim - d + 1 < kDiasMesConta) --meses;
    h->mesestrab = meses;
}

void CarregaBasesRescisao(ContextoCalculo *ctx) {
    ctx->stBaseResc.clear();
    const CopiaEntradaRescisao *r = ctx->stResc->dadres.get();
    if (r->rescisao == 0 || r->compl_mensal == FLAG_NAO) return;
    const std::vector<char> calculados = EventosCalculados(ctx);
    CursorSql cur(
        ctx->modoExec, &ctx->qtdCursores, kSqlBasesRescisao,
        {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, ctx->stFun->i_funcionarios});
    ComposicaoBase b;
    while (cur.Proxima({&b.i_tipos_bases, &b.i_eventos, &b.vlr_base, &b.i_periodos})) {
        if (!ExisteBase(b.i_tipos_bases)) continue;
        if (ExisteCodigo(ctx, b.i_eventos) && calculados[b.i_eventos]) continue;
        ctx->stBaseResc.push_back(b);
    }
}
