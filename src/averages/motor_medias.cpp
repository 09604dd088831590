// The averages engine's shared pieces: the side's current event, month arithmetic, the
// enjoyment window, the run-list lookup and the bounded accumulator.
#include "averages/motor_medias.h"

#include "common/datas.h"
#include "common/estado_processo.h"

#include <cstdio>

// Locates the averages event being calculated and supplies the lookups, month arithmetic and
// vacation window that the value readers and the registration step build on. The same posAtual
// indexes eveCalc or eveProv depending on the side, so it must be set for that list first. A
// position or code out of range gives an empty result, which callers filter through TemComposicao
// before touching ev. Dates are YYYYMMDD integers, and month results fall on day 1 so that they
// compare directly.
MediaAtual MediaEmCalculo(ContextoCalculo *ctx, LadoMedias lado) {
    const std::vector<int> &lista = lado == LADO_CALCULO ? ctx->eveCalc : ctx->eveProv;
    const auto &eventos = lado == LADO_CALCULO ? ctx->stEve : ctx->stEveProv;
    if (ctx->posAtual < 0 || ctx->posAtual >= static_cast<int>(lista.size())) return {};
    int codigo = lista[ctx->posAtual];
    if (!ExisteCodigo(ctx, codigo) || codigo >= static_cast<int>(eventos.size())) return {};
    return {codigo, eventos[codigo].get(), lado};
}

const DadosEvento *RegistroDoLado(const ContextoCalculo *ctx, LadoMedias lado, int evento) {
    const auto &eventos = lado == LADO_CALCULO ? ctx->stEve : ctx->stEveProv;
    if (!ExisteCodigo(ctx, evento) || evento >= static_cast<int>(eventos.size())) return nullptr;
    return eventos[evento].get();
}

bool TemComposicao(const MediaAtual &a) {
    return a.ev && a.ev->medvant != 0 && !a.ev->composicao.empty();
}

const ComposicaoMedVant *EntradaDaComposicao(const MediaAtual &a, int evento) {
    if (!a.ev) return nullptr;
    for (const ComposicaoMedVant &c : a.ev->composicao)
        if (c.evento == evento) return &c;
    return nullptr;
}

int PrimeiroDoMes(int d) {
    return d / 100 * 100 + 1;
}

// December rolls the year: 20241215 gives 20250101, since 101 is month 01, day 01.
int MesSeguinte(int d) {
    int a = d / 10000, m = d / 100 % 100;
    return m >= 12 ? (a + 1) * 10000 + 101 : a * 10000 + (m + 1) * 100 + 1;
}

int MesAnterior(int d) {
    int a = d / 10000, m = d / 100 % 100;
    return m <= 1 ? (a - 1) * 10000 + 1201 : a * 10000 + (m - 1) * 100 + 1;
}

// Counts both end months whatever their days: 20231115 to 20240210 gives 12 + 2 - 11 + 1 = 4. The
// order test uses full dates, so a reversed range within one month gives 0.
int ContaMeses(int dini, int dfin) {
    if (dfin < dini) return 0;
    return (dfin / 10000 - dini / 10000) * 12 + dfin / 100 % 100 - dini / 100 % 100 + 1;
}

// Counts the day itself: 20240415 gives 30 - 15 + 1 = 16.
int DiasAteFimDoMes(int d) {
    return DiasDoMes(d / 10000, d / 100 % 100) - d % 100 + 1;
}

bool RunTemFerias(const ContextoCalculo *ctx) {
    return ctx->stFerias && ctx->stFerias->dadfer && ctx->stFerias->dadfer->ferias != 0;
}

bool RunTemRescisao(const ContextoCalculo *ctx) {
    return ctx->stResc && ctx->stResc->dadres && ctx->stResc->dadres->rescisao != 0;
}

bool TipoMensalOuComplementar(int tipoProc) {
    return tipoProc == TIPO_PROC_MENSAL || tipoProc == TIPO_PROC_COMPLEMENTAR;
}

namespace {

bool GrupoDeFerias(const DadosEvento &a) {
    return a.grupoMdv == '2' || a.grupoMdv == '3';
}

// The window's months when the run is a vacation of a vacation group; none otherwise.
JanelaGozo JanelaDoGozo(const ContextoCalculo *ctx, const DadosEvento &a) {
    JanelaGozo j;
    if (!GrupoDeFerias(a) || !RunTemFerias(ctx) || ctx->tipoProc != TIPO_PROC_FERIAS) return j;
    const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    j.existe = true;
    j.ini = PrimeiroDoMes(f.dt_gozo_ini);
    j.fim = PrimeiroDoMes(f.dt_gozo_fin);
    return j;
}

void Ativa(JanelaGozo *j) {
    j->ativa = true;
    j->textoIni = ConverteDataStr(j->ini);
    j->textoFim = ConverteDataStr(j->fim);
}

}  // namespace

// The window becomes active only if it overlaps dini..dfin; otherwise existe may be true while
// ativa and the texts stay unset.
JanelaGozo JanelaDaMedia(const ContextoCalculo *ctx, const DadosEvento &a, int dini, int dfin) {
    JanelaGozo j = JanelaDoGozo(ctx, a);
    if (j.existe && j.ini <= dfin && j.fim >= dini) Ativa(&j);
    return j;
}

JanelaGozo JanelaDoPercentual(const ContextoCalculo *ctx, const DadosEvento &a) {
    JanelaGozo j = JanelaDoGozo(ctx, a);
    if (!j.existe) return j;
    // Dereferencing dadfer is sound here because existe is set only after RunTemFerias has checked
    // both pointers.
    const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    // Overlap is tested against the vacation's acquisition period, by whole months, so sharing one
    // month is enough.
    if (PrimeiroDoMes(f.dt_aquis_fin) >= j.ini && j.fim >= PrimeiroDoMes(f.dt_aquis_ini)) Ativa(&j);
    return j;
}

int PosicaoNaListaCalc(const ContextoCalculo *ctx, int evento) {
    if (!ExisteCodigo(ctx, evento)) return -1;
    int p = ctx->posEve[evento];
    // The entry must still hold this event, so an outdated posEve yields -1 and AnexaComposto
    // appends the event instead of overwriting another's values.
    return p >= 0 && p < ctx->qtdEveCalc && p < static_cast<int>(ctx->eveCalc.size()) &&
                   ctx->eveCalc[p] == evento
               ? p
               : -1;
}

// On null, Acumula skips just that base; the result node is already recorded by then.
double *CelulaAcumMedVant(ContextoCalculo *ctx, int grupo, int base, int slot) {
    if (double *celula = CelulaAcumulador(ctx, grupo, base, slot)) return celula;
    char msg[160];
    std::snprintf(msg, sizeof msg,
                  "ERRO: Grupo de médias %d, base %d ou chave %d fora dos limites do acumulado "
                  "de médias!",
                  grupo, base, slot);
    AvisaErro(msg);
    return nullptr;
}
