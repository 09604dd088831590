// The averages and advantages of the event being calculated: the period, the key slot, one
// value per composing event by the event's classification, and the registration of each
// value (result node, accumulator, and with agrupa 'N' the run list). The provisions side
// runs the same steps over the provision events: its period code an acquisition period, one
// accumulator slot, no enjoyment window, its own list of nodes and nothing appended.
#include "averages/medias.h"
#include "averages/motor_medias.h"

#include "common/datas.h"
#include "common/estado_processo.h"
#include "provisions/periodo_aquisitivo.h"

#include <cstdio>

namespace {

constexpr double kMinimoRegistrado = 0.005;  // a composing value is recorded above this

void Avisa(const char *formato, int valor) {
    char msg[200];
    std::snprintf(msg, sizeof msg, formato, valor);
    AvisaErro(msg);
}

// The employee's open acquisition period of the code, or null (also for a code up to 0).
const PeriodoAquisitivo *PeriodoDoCodigo(const ContextoCalculo *ctx, int codigo) {
    if (codigo <= 0) return nullptr;
    for (int i = 0; i < ctx->qtdPeriodos && i < kMaxPeriodosAquis; ++i)
        if (ctx->stPeriodos[i] && ctx->stPeriodos[i]->i_periodos == codigo)
            return ctx->stPeriodos[i].get();
    return nullptr;
}

// Step 2: the period of an average (not of an advantage); false when it has no valid one. The
// provisions have no rule for group '7'; their code '7' takes the acquisition period's dates.
bool PeriodoDaMedia(ContextoCalculo *ctx, const MediaAtual &m, int dini, int dfin,
                    const PeriodoAquisitivo *aquisitivo, PeriodoMedia *p) {
    const DadosEvento &a = *m.ev;
    int meses = 0;
    if (m.lado == LADO_CALCULO && a.grupoMdv == '7') {
        if (VerificaData(dini) && VerificaData(dfin)) meses = ContaMeses(dini, dfin);
    } else if (a.periodoMdv > '4' && m.lado == LADO_CALCULO) {
        meses = CalcPeriodoMedVant(ctx, &dini, &dfin);
    } else if (a.periodoMdv > '4') {
        if (a.periodoMdv == '7' && aquisitivo) {
            dini = aquisitivo->dt_aquis_ini;
            dfin = aquisitivo->dt_aquis_fin;
        }
        meses = CalcPeriodoMedVantProv(ctx, &dini, &dfin);
    }
    if (!VerificaData(dini) || !VerificaData(dfin) || meses < 1) return false;
    p->dini = dini;
    p->dfin = PrimeiroDoMes(dfin);
    p->meses = meses;
    return true;
}

// Step 3: the key's slot, the first free one for a new key (key 0 included); -1 with a
// message when every slot holds another key.
int SlotDaChave(ContextoCalculo *ctx, int chave) {
    for (int i = 0; i < ctx->qtdChavesMedVant && i < kChavesMedVant; ++i)
        if (ctx->chaveMedVant[i] == chave) return i;
    if (ctx->qtdChavesMedVant >= kChavesMedVant) {
        Avisa(
            "ERRO: A chave %d das médias não cabe no acumulado do funcionário: a média não "
            "foi calculada!",
            chave);
        return -1;
    }
    int slot = ctx->qtdChavesMedVant++;
    ctx->chaveMedVant[slot] = chave;
    return slot;
}

// Room for one more position in every per-position array of the run list.
void GaranteEspaco(ContextoCalculo *ctx, int p) {
    if (p < static_cast<int>(ctx->eveCalc.size()) && p < static_cast<int>(ctx->vlrCalc.size()))
        return;
    size_t n = static_cast<size_t>(p) + 1;
    ctx->eveCalc.resize(n, 0);
    for (auto *v : {&ctx->vlrRef, &ctx->vlrCalc, &ctx->vlrVarS, &ctx->vlrVarN}) v->resize(n, 0.0);
    ctx->movResc.resize(n, 'N');
}

// Step 9.1: a composing event not yet in the run list goes at its end with the average as
// its value (its own formula is not run). True when this call appended it.
bool AnexaComposto(ContextoCalculo *ctx, const DadosEvento &a, int evento,
                   const ValorComposicao &v) {
    if (PosicaoNaListaCalc(ctx, evento) >= 0) return false;
    int p = ctx->qtdEveCalc;
    GaranteEspaco(ctx, p);
    ctx->qtdEveCalc = p + 1;
    ctx->eveCalc[p] = evento;
    ctx->eveNaLista[evento] = 0;
    ctx->posEve[evento] = p;
    ctx->vlrRef[p] = a.classifMdv == MDV_MEDIA_HORAS ? v.informado : 0.0;
    ctx->vlrCalc[p] = v.valor;
    ctx->movResc[p] = ctx->movResc[ctx->posAtual];
    ctx->vlrVarS[p] = ctx->vlrVarN[p] = 0.0;
    ctx->eveComValor[evento] = 1;
    return true;
}

// The side's list of result nodes.
std::vector<ResultadoMedVant> &NosDoLado(ContextoCalculo *ctx, LadoMedias lado) {
    return lado == LADO_CALCULO ? ctx->stMedVant : ctx->stMedVantProv;
}

ResultadoMedVant *NoDaComposicao(std::vector<ResultadoMedVant> &nos, int media, int evento) {
    for (ResultadoMedVant &r : nos)
        if (r.eventoMedia == media && r.evento == evento) return &r;
    return nullptr;
}

// Step 9.2: the node of (averages event, composing event), new or added to.
void RegistraNo(ContextoCalculo *ctx, const MediaAtual &a, const ComposicaoMedVant &c,
                const ValorComposicao &v, bool anexado) {
    const DadosEvento &ev = *a.ev;
    const bool percentual = ev.classifMdv == MDV_PERCENTUAL;
    std::vector<ResultadoMedVant> &nos = NosDoLado(ctx, a.lado);
    ResultadoMedVant *no = NoDaComposicao(nos, a.codigo, c.evento);
    if (no) {
        if (no->vlrRef < 0.01) no->vlrRef = v.informado;
        no->vlrCalc = percentual ? v.valor : no->vlrCalc + v.valor;
    } else {
        nos.push_back(ResultadoMedVant{});
        no = &nos.back();
        no->eventoMedia = a.codigo;
        no->evento = c.evento;
        no->vlrRef = v.informado;
        no->vlrCalc = v.valor;
    }
    no->anexado = no->anexado || anexado;
    no->perMedia = percentual ? ev.periodoMdv : 0;
    no->periodo = percentual ? c.periodo : 0;
    no->valor = percentual ? c.valor : 0;
    no->proporcional = percentual ? c.proporcional : 0;
    no->buscaBase = percentual ? ev.buscar_base : 0;
    no->numMeses = percentual ? v.numMeses : 0;
    no->vlrParcial = percentual ? v.vlrParcial : 0.0;
    no->tipoBase = percentual ? c.i_tipos_bases : 0;
    no->bases = percentual ? v.bases : std::vector<BaseMedVant>();
    const bool valores = ev.classifMdv == MDV_MEDIA_VALOR;
    no->atualizarValor = valores ? c.atualizar_valor : '1';
    no->nivel = valores ? c.cod_nivel : 0;
    no->vlrRefAtualizar = valores ? c.vlr_nivel : 0.0;
}

// Step 9.3: the value under each base the composing event composes.
void Acumula(ContextoCalculo *ctx, LadoMedias lado, int evento, int grupo, int slot, double valor) {
    const DadosEvento *composto = RegistroDoLado(ctx, lado, evento);
    if (!composto) return;
    for (int b : composto->basesCompoe)
        if (double *celula = CelulaAcumMedVant(ctx, grupo, b, slot)) *celula += valor;
}

void Registra(ContextoCalculo *ctx, const MediaAtual &a, const ComposicaoMedVant &c, int grupo,
              int slot, const ValorComposicao &v) {
    bool anexado =
        a.lado == LADO_CALCULO && a.ev->agrupa == 'N' && AnexaComposto(ctx, *a.ev, c.evento, v);
    RegistraNo(ctx, a, c, v, anexado);
    Acumula(ctx, a.lado, c.evento, grupo, slot, v.valor);
}

// The averages total of the side's event at posAtual; chave is the calculation's key or the
// provisions' acquisition period code.
double MediasDoLado(ContextoCalculo *ctx, LadoMedias lado, int dini, int dfin, char leVariavel,
                    int chave) {
    MediaAtual a = MediaEmCalculo(ctx, lado);
    if (!TemComposicao(a)) return 0.0;
    DadosEvento &ev = *a.ev;
    const int grupo = ev.grupoMdv - '0';
    if (grupo < 0 || grupo >= kGruposMedVant) {
        Avisa(
            "ERRO: O evento de médias %d tem um grupo de médias inválido: a média não foi "
            "calculada!",
            a.codigo);
        return 0.0;
    }
    const PeriodoAquisitivo *aquisitivo =
        lado == LADO_PROVISAO ? PeriodoDoCodigo(ctx, chave) : nullptr;
    PeriodoMedia periodo{dini, dfin, 0};
    if (ev.classifMdv != MDV_VANTAGEM && !PeriodoDaMedia(ctx, a, dini, dfin, aquisitivo, &periodo))
        return 0.0;
    const int slot = lado == LADO_PROVISAO ? 0 : SlotDaChave(ctx, chave);
    if (slot < 0) return 0.0;
    const int referencia = ev.classifMdv == MDV_PERCENTUAL && ev.buscar_base == '2'
                               ? MesAnterior(ctx->competencia)
                               : ctx->competencia;
    // What does not depend on the composing event is read once for the call: the stored
    // months of an average of values or hours, whether the competence's payroll is stored,
    // the reference month of code '2'.
    const JanelaGozo janela =
        lado == LADO_CALCULO ? JanelaDaMedia(ctx, ev, periodo.dini, periodo.dfin) : JanelaGozo{};
    const bool media = ev.classifMdv == MDV_MEDIA_VALOR || ev.classifMdv == MDV_MEDIA_HORAS;
    const MesesPorEvento gravados =
        media ? LeMesesDaMedia(ctx, a, periodo, janela) : MesesPorEvento();
    const MesesMedia nenhum;
    int folhaGravada = -1;
    MemoReferencia memo;
    double total = 0.0;
    for (ComposicaoMedVant &c : ev.composicao) {
        if (!ExisteCodigo(ctx, c.evento)) continue;
        ValorComposicao v;
        if (ev.classifMdv == MDV_VANTAGEM) {
            ValorVantagem(ctx, a, c, janela, leVariavel, &memo, &v);
        } else if (media) {
            auto it = gravados.find(c.evento);
            ValorMedia(ctx, a, &c, periodo, janela, grupo, slot,
                       it != gravados.end() ? it->second : nenhum, &v);
        } else if (ev.classifMdv == MDV_PERCENTUAL) {
            ValorPercentual(ctx, a, c, periodo, janela, referencia, &folhaGravada, &v);
        }
        if (!(v.valor > kMinimoRegistrado)) continue;
        Registra(ctx, a, c, grupo, slot, v);
        total += v.valor;
    }
    return total;
}

}  // namespace

double CalcMedVant(ContextoCalculo *ctx, int dini, int dfin, char leVariavel, int chave) {
    return MediasDoLado(ctx, LADO_CALCULO, dini, dfin, leVariavel, chave);
}

double CalcMedVantProv(ContextoCalculo *ctx, int dini, int dfin, char leVariavel,
                       int codPeriodoProv) {
    return MediasDoLado(ctx, LADO_PROVISAO, dini, dfin, leVariavel, codPeriodoProv);
}
