// Formula execution per employee: events (normal pass, PORULTIMO pass, totals), occurrences
// and the salary-change method, each formula run by the context's interpreter.
#include "calculation/drivers/execucao_formulas.h"

#include "calculation/contexto.h"
#include "common/estado_processo.h"
#include "formula/interpretador/interpretador.h"
#include "formula/interpretador/programa_formula.h"
#include "results/base_compoe.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double kLimiteZero = 0.005;  // a value not above it counts as zero

// The item's decoded formula, decoded now when no loader did it.
const ProgramaFormula *Programa(std::shared_ptr<const ProgramaFormula> *programa,
                                const FilasFormula &filas, const std::string &origem) {
    if (!*programa) *programa = DecodificaFormula(filas, origem.c_str());
    return programa->get();
}

int Executa(ContextoCalculo *ctx, const ProgramaFormula *programa) {
    CarregaPrograma(ctx->stFormula.get(), programa);
    int r = ExecutaFormula(ctx->stFormula.get());
    if (!r) ctx->falhaFormula = 1;
    return r;
}

bool PosicaoValida(const ContextoCalculo *ctx, int p) {
    return p >= 0 && p < static_cast<int>(ctx->vlrCalc.size());
}

void MostraDebug(const ContextoCalculo *ctx, int evento, const DadosEvento &ev) {
    char texto[512];
    std::snprintf(texto, sizeof texto, "Funcionário: %d - %-60s\nEvento: %d - %-50s",
                  ctx->stFun->i_funcionarios, ctx->stFun->nome, evento, ev.nome.c_str());
    MostraMensagem(gHwndParent, texto, "Debug", 0);
}

bool UltimoNaFila(const ContextoCalculo *ctx, int codigo) {
    return ctx->qtdPorUltimo > 0 && ctx->porUltimo[ctx->qtdPorUltimo - 1] == codigo;
}

// The bases the last event read, cleared for the next one (most events read none).
void LimpaBasesUsadas(ContextoCalculo *ctx) {
    if (!ctx->eveUsouBase) return;
    std::memset(ctx->baseUsadaEve, 0, sizeof ctx->baseUsadaEve);
    ctx->eveUsouBase = false;
}

// Steps of one event at position p: its rate, its formula, the thresholds, the marks and the
// forced bases. 0 when its formula failed.
int CalculaEvento(ContextoCalculo *ctx, int evento, int p, bool segundaPassagem) {
    DadosEvento *ev = ExisteCodigo(ctx, evento) ? ctx->stEve[evento].get() : nullptr;
    if (!ev || !PosicaoValida(ctx, p)) return 1;
    ctx->posAtual = p;
    if (ClasseTercoDif(ev->classif_evento)) {
        double adic = ctx->stFun->adic_ferias_diferenciado;
        ev->taxaEve = adic != 0.0 ? adic : ev->taxa;
    }
    LimpaBasesUsadas(ctx);
    if (ctx->stParam->mostraMsg == FLAG_SIM) MostraDebug(ctx, evento, *ev);
    ctx->eveComValor[evento] = 0;
    if (!ExecutaFormulaEvento(ctx, evento)) return 0;
    if (!(ctx->vlrRef[p] > kLimiteZero)) ctx->vlrRef[p] = 0.0;
    if (!(ctx->vlrCalc[p] > kLimiteZero)) {
        ctx->vlrCalc[p] = 0.0;
        ctx->vlrRef[p] = 0.0;
    } else if (segundaPassagem || !UltimoNaFila(ctx, evento)) {
        ctx->eveComValor[evento] = 1;
        if (ctx->eveUsouBase)
            for (int b = 0; b <= kMaxBase; ++b) ctx->baseUsadaFunc[b] |= ctx->baseUsadaEve[b];
    }
    if (ctx->vlrCalc[p] > 0.0) {
        if (ev->classif_evento == CLASSIF_EVE_FORCA_BS_INSS) ctx->gravaBase11 = 1;
        if (ev->classif_evento == CLASSIF_EVE_FORCA_BS_FGTS) ctx->gravaBase6 = 1;
    }
    return 1;
}

bool NaFilaPorUltimo(const ContextoCalculo *ctx, int evento) {
    for (int i = 0; i < ctx->qtdPorUltimo; ++i)
        if (ctx->porUltimo[i] == evento) return true;
    return false;
}

// Adds the value at position p of the event to the employee's totals when it counts in them.
void SomaTotais(ContextoCalculo *ctx, int evento, int p) {
    const DadosEvento *ev = ExisteCodigo(ctx, evento) ? ctx->stEve[evento].get() : nullptr;
    if (!ev || !PosicaoValida(ctx, p) || ev->compoe_liq != FLAG_SIM) return;
    if (!VerificaBaseCompoe(ctx, evento, ctx->baseRecalc)) return;
    if (ev->tipo_pd == PD_PROVENTO)
        ctx->stDadosMes->totalProv += ctx->vlrCalc[p];
    else
        ctx->stDadosMes->totalDesc += ctx->vlrCalc[p];
}

}  // namespace

int ExecutaFormulaEvento(ContextoCalculo *ctx, int evento) {
    DadosEvento *ev = ExisteCodigo(ctx, evento) ? ctx->stEve[evento].get() : nullptr;
    if (!ev) return 0;
    return Executa(ctx, Programa(&ev->programa, ev->filas, "do evento " + std::to_string(evento)));
}

int ExecutaEventos(ContextoCalculo *ctx) {
    ReiniciaEventosFuncionario(ctx);
    int resultado = 1;
    int n = std::min<int>(ctx->qtdEveFormula, static_cast<int>(ctx->ordemCalc.size()));
    for (int i = 0; i < n && resultado; ++i) {
        int e = ctx->ordemCalc[i];
        if (!ExisteCodigo(ctx, e) || !ctx->eveNaLista[e]) continue;
        resultado = CalculaEvento(ctx, e, ctx->posEve[e], false);
    }
    ctx->emPorUltimo = 1;
    // A queued event is counted once, with the value of its second run: what it held after
    // the first run would otherwise be counted as well.
    for (int i = 0; i < ctx->qtdEveCalc; ++i)
        if (!NaFilaPorUltimo(ctx, ctx->eveCalc[i])) SomaTotais(ctx, ctx->eveCalc[i], i);
    // The PORULTIMO pass runs after a failed normal pass as well; a failure ends it in turn.
    int segundaPassagem = 1;
    for (int i = 0; i < ctx->qtdPorUltimo && segundaPassagem; ++i) {
        int e = ctx->porUltimo[i];
        if (ExisteCodigo(ctx, e)) segundaPassagem = CalculaEvento(ctx, e, ctx->posEve[e], true);
    }
    if (!segundaPassagem) resultado = 0;
    for (int i = 0; i < ctx->qtdPorUltimo; ++i) {
        int e = ctx->porUltimo[i];
        if (ExisteCodigo(ctx, e)) SomaTotais(ctx, e, ctx->posEve[e]);
    }
    return resultado;
}

int ExecutaOcorrencias(ContextoCalculo *ctx) {
    ctx->emPorUltimo = 0;
    ctx->qtdPorUltimo = 0;
    int n = std::min<int>(ctx->qtdOcorFormula, static_cast<int>(ctx->ordemCalc.size()));
    for (int i = 0; i < n; ++i) {
        int o = ctx->ordemCalc[i];
        if (!ExisteCodigo(ctx, o) || !ctx->ocorNaLista[o] || !ctx->stOcor[o]) continue;
        int p = ctx->posOcor[o];
        if (!PosicaoValida(ctx, p)) continue;
        ctx->posAtual = p;
        DadosOcorrencia *oc = ctx->stOcor[o].get();
        ctx->ocorComValor[o] = 0;
        if (!Executa(ctx,
                     Programa(&oc->programa, oc->filas, "da ocorrência " + std::to_string(o)))) {
            ctx->emPorUltimo = 1;
            return 0;
        }
        if (ctx->vlrOcor[p] > kLimiteZero) {
            if (!UltimoNaFila(ctx, o)) ctx->ocorComValor[o] = 1;
        } else {
            ctx->vlrOcor[p] = 0.0;
        }
    }
    ctx->emPorUltimo = 1;
    return 1;
}

int ExecutaFormulaAltSal(ContextoCalculo *ctx) {
    DadosAltSalarial *alt = ctx->stAltSal.get();
    if (!alt) {
        ctx->falhaFormula = 1;
        return 0;
    }
    alt->valorCalc = alt->valorCalcInicial;
    return Executa(ctx, Programa(&alt->programa, alt->filas,
                                 "da forma de alteração " + std::to_string(alt->i_formas_alt)))
               ? 1
               : 0;
}
