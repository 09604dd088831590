// The value of a composing event for an advantage (its reference month) and for an average of
// calculated values or of informed hours (the months of the period from the stored movements,
// the averages already paid, the current run and the virtual months of a vacation).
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

// The months of the period of one composing event, from the stored movements (their value,
// and PROVA 1 where a movement itself has a value) and, with :b_media_sobre_media 'S', the
// averages earlier vacations and terminations paid for it. A movement that an averages row
// already took does not count again, unless it is a non-termination movement of a
// termination's processing.
const char kSqlMesesDaMedia[] =
    "SELECT CPT, IFNULL(SUM(VLR), 0), MAX(PROVA) FROM ("
    "SELECT MOVIMENTOS.I_COMPETENCIAS AS CPT, CASE WHEN :b_classifMdv = '2' THEN "
    "MOVIMENTOS.VLR_CALC ELSE VIZIVARI.DBF_GETVALORINFREAL(MOVIMENTOS.I_ENTIDADES, "
    "MOVIMENTOS.I_TIPOS_PROC, MOVIMENTOS.I_COMPETENCIAS, MOVIMENTOS.I_PROCESSAMENTOS, "
    "MOVIMENTOS.I_FUNCIONARIOS, MOVIMENTOS.I_EVENTOS, MOVIMENTOS.VLR_INF) END AS VLR, "
    "CASE WHEN (MOVIMENTOS.VLR_CALC > 0 AND :b_classifMdv = '2') OR (MOVIMENTOS.VLR_INF > 0 "
    "AND :b_classifMdv = '3') THEN 1 ELSE 0 END AS PROVA "
    "FROM VIZIVARI.MOVIMENTOS WHERE MOVIMENTOS.I_ENTIDADES = :b_entidade AND "
    "MOVIMENTOS.I_FUNCIONARIOS = :b_codfunc AND MOVIMENTOS.I_TIPOS_PROC IN (11, 42, 80) AND "
    "MOVIMENTOS.I_COMPETENCIAS >= :b_aamm_ini AND MOVIMENTOS.I_COMPETENCIAS <= :b_aamm_fin AND "
    "NOT (MOVIMENTOS.I_COMPETENCIAS >= :b_cpt_gozo_ferias_ini AND "
    "MOVIMENTOS.I_COMPETENCIAS <= :b_cpt_gozo_ferias_fin) AND "
    "MOVIMENTOS.I_EVENTOS = :b_evento AND "
    "(NOT EXISTS (SELECT 1 FROM VIZIVARI.MEDIASVANT_MOV SMED "
    "WHERE SMED.I_ENTIDADES = MOVIMENTOS.I_ENTIDADES AND "
    "SMED.I_TIPOS_PROC = MOVIMENTOS.I_TIPOS_PROC AND "
    "SMED.I_COMPETENCIAS = MOVIMENTOS.I_COMPETENCIAS AND "
    "SMED.I_PROCESSAMENTOS = MOVIMENTOS.I_PROCESSAMENTOS AND "
    "SMED.I_FUNCIONARIOS = MOVIMENTOS.I_FUNCIONARIOS AND "
    "SMED.I_EVENTOS = MOVIMENTOS.I_EVENTOS) OR "
    "(MOVIMENTOS.MOV_RESC = 'N' AND EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_PROC SRP "
    "WHERE SRP.I_ENTIDADES = MOVIMENTOS.I_ENTIDADES AND "
    "SRP.I_FUNCIONARIOS = MOVIMENTOS.I_FUNCIONARIOS AND "
    "SRP.I_TIPOS_PROC = MOVIMENTOS.I_TIPOS_PROC AND "
    "SRP.I_COMPETENCIAS = MOVIMENTOS.I_COMPETENCIAS AND "
    "SRP.I_PROCESSAMENTOS = MOVIMENTOS.I_PROCESSAMENTOS))) "
    "UNION ALL "
    "SELECT SMED.I_COMPETENCIAS AS CPT, CASE WHEN :b_classifMdv = '2' THEN SMED.VLR_CALC "
    "ELSE SMED.VLR_INF END AS VLR, 0 AS PROVA "
    "FROM VIZIVARI.MEDIASVANT_MOV SMED JOIN VIZIVARI.MEDIASVANT SM "
    "ON SMED.I_EVENTOS_MEDIAS = SM.I_EVENTOS "
    "WHERE :b_media_sobre_media = 'S' AND SMED.I_ENTIDADES = :b_entidade AND "
    "SMED.I_FUNCIONARIOS = :b_codfunc AND SMED.I_EVENTOS = :b_evento AND "
    "SMED.I_COMPETENCIAS >= :b_aamm_ini AND SMED.I_COMPETENCIAS <= :b_aamm_fin AND "
    "NOT (SMED.I_COMPETENCIAS >= :b_cpt_gozo_ferias_ini AND "
    "SMED.I_COMPETENCIAS <= :b_cpt_gozo_ferias_fin) AND "
    "((SMED.I_TIPOS_PROC = 80 AND SM.GRUPO IN ('2', '3')) OR "
    "(SMED.I_TIPOS_PROC IN (11, 42) AND SM.GRUPO IN ('4', '5') AND "
    "EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_PROC SRP "
    "WHERE SRP.I_ENTIDADES = SMED.I_ENTIDADES AND SRP.I_FUNCIONARIOS = SMED.I_FUNCIONARIOS AND "
    "SRP.I_TIPOS_PROC = SMED.I_TIPOS_PROC AND SRP.I_COMPETENCIAS = SMED.I_COMPETENCIAS AND "
    "SRP.I_PROCESSAMENTOS = SMED.I_PROCESSAMENTOS)))"
    ") AS VLR_COMP_MEDIAS GROUP BY CPT";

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
double ValorDaReferencia(ContextoCalculo *ctx, const DadosEvento &a, int evento, int m,
                         const JanelaGozo &janela) {
    if (m == ctx->competencia && TipoMensalOuComplementar(ctx->tipoProc)) {
        int p = PosicaoNaListaCalc(ctx, evento);
        return p >= 0 ? ctx->vlrCalc[p] : 0.0;
    }
    const char per = a.periodoMdv, grp = a.grupoMdv;
    if (RunTemFerias(ctx) &&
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
double Base1DaReferencia(ContextoCalculo *ctx, const DadosEvento &a, int m) {
    double b = m == ctx->competencia && TipoMensalOuComplementar(ctx->tipoProc)
                   ? ctx->basesCalc[0][BS_PAGPROP]
                   : 0.0;
    if (b != 0.0) return b;
    if (!SqlSeleciona(kSqlBase1DoMes,
                      {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(m),
                       static_cast<int>(BS_PAGPROP)},
                      {&b}))
        b = 0.0;
    if (RunTemFerias(ctx)) {
        const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
        if (a.periodoMdv == '1' ||
            (a.periodoMdv == '2' && f.dt_gozo_ini <= m && m <= f.dt_gozo_fin))
            b = BaseVirtualDoMes(ctx, BS_PAGPROP, m);
    }
    return b;
}

// One month of an average: its sum (SOMA) and whether a stored movement has a value in it.
struct MesMedia {
    double soma = 0.0;
    bool prova = false;
};
using MesesMedia = std::map<int, MesMedia>;  // by month, YYYYMMDD

// Steps 7.1 and 7.5: the stored months of the event in the period.
void LeMesesGravados(ContextoCalculo *ctx, const DadosEvento &a, int evento, const PeriodoMedia &p,
                     const JanelaGozo &janela, MesesMedia *meses) {
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlMesesDaMedia,
                  {Entrada::Caractere(a.classifMdv), ctx->entidade, ctx->stFun->i_funcionarios,
                   ConverteDataStr(p.dini), ConverteDataStr(p.dfin), janela.textoIni,
                   janela.textoFim, evento, Entrada::Caractere(a.media_sobre_media)});
    std::string cpt;
    double soma = 0.0;
    int prova = 0;
    while (cur.Proxima({&cpt, &soma, &prova})) {
        MesMedia &m = (*meses)[ConverteStrData(cpt.c_str())];
        m.soma += soma;
        m.prova = m.prova || prova != 0;
    }
}

// A value of the run or of a virtual month, as the averages statement takes it: to the cent.
void SomaAoMes(MesesMedia *meses, int mes, double valor) {
    (*meses)[mes].soma += ArredondaBanco(valor, 2);
}

// Steps 7.2 and 7.3, and the current-run and virtual rows of the statement: whether the event
// has values, with the months completed.
bool CompletaMeses(ContextoCalculo *ctx, const DadosEvento &a, int evento, const PeriodoMedia &p,
                   const JanelaGozo &janela, MesesMedia *meses) {
    bool temValores = false;
    for (const auto &m : *meses) temValores = temValores || m.second.prova;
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
// earlier averages of the group and key accumulated.
double ValorDasHoras(ContextoCalculo *ctx, int evento, int grupo, int slot, double horas) {
    const DadosEvento *composto = ctx->stEve[evento].get();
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
    if (!ReferenciaVantagem(ctx, LADO_CALCULO, c.evento, &m, leVariavel, memo)) return;
    v->valor = ValorDaReferencia(ctx, *a.ev, c.evento, m, janela);
    if (c.proporcional == 'S')
        v->valor = Proporcionaliza(ctx, v->valor, Base1DaReferencia(ctx, *a.ev, m));
}

void ValorMedia(ContextoCalculo *ctx, const MediaAtual &a, ComposicaoMedVant *c,
                const PeriodoMedia &p, const JanelaGozo &janela, int grupo, int slot,
                ValorComposicao *v) {
    const DadosEvento &ev = *a.ev;
    MesesMedia meses;
    LeMesesGravados(ctx, ev, c->evento, p, janela, &meses);
    if (!CompletaMeses(ctx, ev, c->evento, p, janela, &meses)) return;
    double t = TotalDosMeses(ctx, ev, c, meses);
    int n = 0;
    if (c->valor == '2' || c->valor == '3' || (c->valor == '1' && c->periodo == '2'))
        n = static_cast<int>(meses.size());
    if (c->valor == '2' || c->valor == '3') t *= n;
    if (c->periodo == '1') n = p.meses;
    double valor = n != 0 ? t / n : 0.0;
    if (ev.classifMdv == MDV_MEDIA_HORAS) {
        v->informado = valor;
        valor = ValorDasHoras(ctx, c->evento, grupo, slot, valor);
    }
    v->valor = valor > 0 ? ArredondaBanco(valor, 2) : valor;
}
