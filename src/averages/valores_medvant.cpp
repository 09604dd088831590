// The value of a composing event for an advantage (its reference month) and for an average of
// calculated values or of informed hours (the stored months of the period read for the whole
// composition, the current run and the virtual months of a vacation). The provisions side has
// neither a current run nor virtual months: it reads the stored movements alone.
#include "averages/medias.h"
#include "averages/motor_medias.h"

#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "results/deducao_pagos.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

const char kSqlValorDoMes[] =
    "SELECT IFNULL(SUM(VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = :b_entidade "
    "AND I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC IN (11, 42) AND "
    "I_COMPETENCIAS = :b_aamm_ini AND I_EVENTOS = :b_evento";

const char kSqlBase1DoMes[] =
    "SELECT IFNULL(SUM(VLR_BASE), 0) FROM VIZIVARI.BASES_CALC WHERE I_ENTIDADES = :b_entidade "
    "AND I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC IN (11, 42) AND "
    "I_COMPETENCIAS = :b_aamm_ini AND I_TIPOS_BASES = :b_tipo_base";

// The sum of the virtual months' values of the event in the month.
double ValorVirtualDoMes(const ContextoCalculo *ctx, int evento, int mes) {
    double v = 0.0;
    if (!ctx->stEveVirtual) return v;
    for (const ValorEventoVirtual &x : *ctx->stEveVirtual)
        if (x.evento == evento && x.competencia == mes) v += x.vlrCalc;
    return v;
}

// The last virtual base node of the base in the month (0 when none).
double BaseVirtualDoMes(const ContextoCalculo *ctx, int base, int mes) {
    double v = 0.0;
    if (!ctx->stBaseVirtual) return v;
    for (const ValorBaseVirtual &x : *ctx->stBaseVirtual)
        if (x.base == base && x.cpt == mes) v = x.vlrBase;
    return v;
}

// Step 6.2: the value of the event in the reference month m.
double ValorDaReferencia(ContextoCalculo *ctx, const MediaAtual &media, int evento, int m,
                         const JanelaGozo &janela) {
    const bool calculo = media.lado == LADO_CALCULO;
    if (calculo && m == ctx->competencia && TipoMensalOuComplementar(ctx->tipoProc)) {
        int p = PosicaoNaListaCalc(ctx, evento);
        return p >= 0 ? ctx->vlrCalc[p] : 0.0;
    }
    const DadosEvento &a = *media.ev;
    const char per = a.periodoMdv, grp = a.grupoMdv;
    if (calculo && RunTemFerias(ctx) &&
        ((per == '1' && grp == '2') || (per == '1' && grp == '3' && janela.Contem(m)) ||
         (per == '2' && (grp == '2' || grp == '3') && janela.Contem(m))))
        return ValorVirtualDoMes(ctx, evento, m);
    double v = 0.0;
    if (!SqlSeleciona(kSqlValorDoMes,
                      {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(m), evento},
                      {&v}))
        v = 0.0;
    return v;
}

// Step 6.3: base 1 of the reference month m.
double Base1DaReferencia(ContextoCalculo *ctx, const MediaAtual &media, int m) {
    const bool calculo = media.lado == LADO_CALCULO;
    double b = calculo && m == ctx->competencia && TipoMensalOuComplementar(ctx->tipoProc)
                   ? ctx->basesCalc[0][BS_PAGPROP]
                   : 0.0;
    if (b != 0.0) return b;
    if (!SqlSeleciona(kSqlBase1DoMes,
                      {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(m),
                       static_cast<int>(BS_PAGPROP)},
                      {&b}))
        b = 0.0;
    const DadosEvento &a = *media.ev;
    if (calculo && RunTemFerias(ctx)) {
        const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
        if (a.periodoMdv == '1' ||
            (a.periodoMdv == '2' && f.dt_gozo_ini <= m && m <= f.dt_gozo_fin))
            b = BaseVirtualDoMes(ctx, BS_PAGPROP, m);
    }
    return b;
}

// A value of the run or of a virtual month, as the averages statement takes it: to the cent.
void SomaAoMes(MesesMedia *meses, int mes, double valor) {
    (*meses)[mes].soma += ArredondaBanco(valor, 2);
}

// Steps 7.2 and 7.3, and the current-run and virtual rows of the statement: whether the event
// has values, with the months completed.
bool CompletaMeses(ContextoCalculo *ctx, const MediaAtual &media, int evento, const PeriodoMedia &p,
                   const JanelaGozo &janela, MesesMedia *meses) {
    bool temValores = false;
    for (const auto &m : *meses) temValores = temValores || m.second.prova;
    if (media.lado == LADO_PROVISAO) return temValores;
    const DadosEvento &a = *media.ev;
    const bool horas = a.classifMdv == MDV_MEDIA_HORAS;
    const int tipo = ctx->tipoProc;
    int pos = PosicaoNaListaCalc(ctx, evento);
    if (p.dfin == ctx->competencia &&
        (TipoMensalOuComplementar(tipo) || tipo == TIPO_PROC_FERIAS) && pos >= 0 &&
        (ctx->vlrRef[pos] > 0 || ctx->vlrCalc[pos] > 0)) {
        temValores = true;
        double inf = ctx->vlrRef[pos], calc = ctx->vlrCalc[pos];
        DeduzPagoComplEvento(ctx, evento, &inf, &calc, 0);
        double atual = horas ? inf : calc;
        if (atual > 0) SomaAoMes(meses, ctx->competencia, atual);
    }
    const bool virtuais = tipo == TIPO_PROC_FERIAS && janela.ativa && ctx->stEveVirtual;
    if (!virtuais) return temValores;
    for (const ValorEventoVirtual &x : *ctx->stEveVirtual) {
        if (x.evento != evento || x.competencia > p.dfin) continue;
        if (x.vlrRef > 0 || x.vlrCalc > 0) temValores = true;
        SomaAoMes(meses, x.competencia, horas ? x.vlrRef : x.vlrCalc);
    }
    return temValores;
}

// Step 7.5: the total T of the months fetched (the latest or the highest one only where the
// statement takes one row).
double TotalDosMeses(ContextoCalculo *ctx, const DadosEvento &a, ComposicaoMedVant *c,
                     const MesesMedia &meses) {
    if (meses.empty()) return 0.0;
    const bool umaLinha = c->valor == '3' || (a.classifMdv == MDV_MEDIA_HORAS && c->valor == '2');
    if (a.classifMdv == MDV_MEDIA_HORAS) {
        if (!umaLinha) {
            double t = 0.0;
            for (const auto &m : meses) t += m.second.soma;
            return t;
        }
        if (c->valor == '3') return meses.rbegin()->second.soma;  // the latest month
        double maior = meses.begin()->second.soma;
        for (const auto &m : meses) maior = std::max(maior, m.second.soma);
        return maior;
    }
    auto corrige = [&](int mes, double soma) {
        return AtualizaValorMedia(ctx, c->atualizar_valor, &c->vlr_nivel, soma, mes, c->cod_nivel);
    };
    if (c->valor == '3') return corrige(meses.rbegin()->first, meses.rbegin()->second.soma);
    double t = 0.0;
    for (auto it = meses.rbegin(); it != meses.rend(); ++it) {  // newest first
        double v = corrige(it->first, it->second.soma);
        t = c->valor == '2' ? std::max(t, v) : t + v;
    }
    return t;
}

// Step 7.7: the average hours turned into money by the employee's salary and the bases the
// earlier averages of the group and key accumulated, at the composing event's rate.
double ValorDasHoras(ContextoCalculo *ctx, LadoMedias lado, int evento, int grupo, int slot,
                     double horas) {
    const DadosEvento *composto = RegistroDoLado(ctx, lado, evento);
    double base = ctx->stFun->salc;
    std::set<int> vistas;
    if (composto)
        for (int b : composto->basesUsadas)
            if (vistas.insert(b).second)
                if (const double *celula = CelulaAcumMedVant(ctx, grupo, b, slot)) base += *celula;
    double h = ctx->stFun->hrsmes != 0.0 ? ctx->stFun->hrsmes : 1.0;
    double taxa = composto ? composto->taxaEve : 0.0;
    return base / h * horas * (taxa / 100.0);
}

}  // namespace

double Proporcionaliza(const ContextoCalculo *ctx, double valor, double base1) {
    if (!(base1 >= 0.01)) return valor;
    if (ctx->stParam->unidade != 'H') {
        char cat = ctx->stFun->categoria;
        double dias = cat == 'D' || cat == 'H' ? DiasDoMes(ctx->anoProc, ctx->mesProc) : 30;
        return dias != base1 ? ArredondaBanco(dias * valor / base1, 2) : valor;
    }
    double h = ctx->stFun->hrsmes;
    return base1 != h ? ArredondaBanco(valor * h / base1, 2) : valor;
}

void ValorVantagem(ContextoCalculo *ctx, const MediaAtual &a, const ComposicaoMedVant &c,
                   const JanelaGozo &janela, char leVariavel, MemoReferencia *memo,
                   ValorComposicao *v) {
    int m = 0;
    if (!ReferenciaVantagem(ctx, a.lado, c.evento, &m, leVariavel, memo)) return;
    v->valor = ValorDaReferencia(ctx, a, c.evento, m, janela);
    if (c.proporcional == 'S')
        v->valor = Proporcionaliza(ctx, v->valor, Base1DaReferencia(ctx, a, m));
}

void ValorMedia(ContextoCalculo *ctx, const MediaAtual &a, ComposicaoMedVant *c,
                const PeriodoMedia &p, const JanelaGozo &janela, int grupo, int slot,
                const MesesMedia &gravados, ValorComposicao *v) {
    const DadosEvento &ev = *a.ev;
    MesesMedia meses = gravados;
    if (!CompletaMeses(ctx, a, c->evento, p, janela, &meses)) return;
    // The provisions correct by the minimum wage of their own competence; without one the
    // correction warns and leaves the values as they are, as the calculation's does.
    if (a.lado == LADO_PROVISAO && ev.classifMdv == MDV_MEDIA_VALOR && c->atualizar_valor == '3')
        c->vlr_nivel = SalarioMinimoDaCompetencia(ctx, ctx->competencia);
    double t = TotalDosMeses(ctx, ev, c, meses);
    int n = 0;
    if (c->valor == '2' || c->valor == '3' || (c->valor == '1' && c->periodo == '2'))
        n = static_cast<int>(meses.size());
    if (c->valor == '2' || c->valor == '3') t *= n;
    if (c->periodo == '1') n = p.meses;
    double valor = n != 0 ? t / n : 0.0;
    if (ev.classifMdv == MDV_MEDIA_HORAS) {
        v->informado = valor;
        valor = ValorDasHoras(ctx, a.lado, c->evento, grupo, slot, valor);
    }
    v->valor = valor > 0 ? ArredondaBanco(valor, 2) : valor;
}
