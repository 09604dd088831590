// Percentage averages: the average percentage (the informed value) of a composing event over
// the period, and the base of the reference month it is applied to, from the virtual months
// of a vacation or from the stored processings of that month.
#include "averages/medias.h"
#include "averages/motor_medias.h"

#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "results/deducao_pagos.h"

#include <algorithm>

namespace {

// The average is compared after rounding to two decimals, so 0.01 is the lowest value that passes;
// an average of 0.004 has become 0.00 by then and counts as none.
constexpr double kMinimoPercentual = 0.005;  // an average percentage counts above this

// The monthly payroll of the competence is stored.
const char kSqlFolhaGravada[] =
    "SELECT 1 FROM VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC = 11 AND I_COMPETENCIAS = :b_cptProc LIMIT 1";

// The movements of the composing event in the period, outside the enjoyment window, that no
// averages row of this averages event took (unless it is a non-termination movement of a
// termination's processing).
#define T9_MOVIMENTOS_PERCENTUAL(M)                                                              \
    "FROM VIZIVARI.MOVIMENTOS " M " WHERE " M ".I_ENTIDADES = :b_entidade AND " M                \
    ".I_FUNCIONARIOS = :b_codfunc AND " T9_PROC_DAS_MEDIAS(                                      \
        M ".I_TIPOS_PROC") " AND " M ".I_COMPETENCIAS >= :b_aamm_ini AND " M                     \
                           ".I_COMPETENCIAS <= :b_aamm_fin AND NOT (" M                          \
                           ".I_COMPETENCIAS >= :b_cpt_gozo_ferias_ini AND " M                    \
                           ".I_COMPETENCIAS <= :b_cpt_gozo_ferias_fin) AND " M                   \
                           ".I_EVENTOS = :b_evento AND "                                         \
                           "(NOT EXISTS (SELECT 1 FROM VIZIVARI.MEDIASVANT_MOV SMED WHERE "      \
                           "SMED.I_ENTIDADES = " M ".I_ENTIDADES AND SMED.I_TIPOS_PROC = " M     \
                           ".I_TIPOS_PROC AND SMED.I_COMPETENCIAS = " M                          \
                           ".I_COMPETENCIAS AND SMED.I_PROCESSAMENTOS = " M                      \
                           ".I_PROCESSAMENTOS AND "                                              \
                           "SMED.I_FUNCIONARIOS = " M                                            \
                           ".I_FUNCIONARIOS AND SMED.I_EVENTOS_MEDIAS = :b_eventoMdv "           \
                           "AND SMED.I_EVENTOS = " M ".I_EVENTOS) OR (" M                        \
                           ".MOV_RESC = 'N' AND EXISTS (SELECT 1 "                               \
                           "FROM VIZIVARI.RESCISOES_PROC SRP WHERE SRP.I_ENTIDADES = " M         \
                           ".I_ENTIDADES AND "                                                   \
                           "SRP.I_FUNCIONARIOS = " M ".I_FUNCIONARIOS AND SRP.I_TIPOS_PROC = " M \
                           ".I_TIPOS_PROC "                                                      \
                           "AND SRP.I_COMPETENCIAS = " M                                         \
                           ".I_COMPETENCIAS AND SRP.I_PROCESSAMENTOS = " M ".I_PROCESSAMENTOS)))"

// The sum ('1') or the highest ('2') percentage, and the months that have one.
const char kSqlSomaPercentual[] =
    "SELECT CASE :b_valorMdv WHEN '1' THEN IFNULL(SUM(VIZIVARI.DBF_GETVALORINFREAL("
    "MV.I_ENTIDADES, MV.I_TIPOS_PROC, MV.I_COMPETENCIAS, MV.I_PROCESSAMENTOS, "
    "MV.I_FUNCIONARIOS, MV.I_EVENTOS, MV.VLR_INF)), 0) WHEN '2' THEN IFNULL(MAX(MV.VLR_INF), 0) "
    "ELSE 0 END AS C_VALOR, IFNULL(COUNT(DISTINCT MV.I_COMPETENCIAS), 0) " T9_MOVIMENTOS_PERCENTUAL(
        "MV");

// The percentage of the latest month, its movements summed (a month of a monthly and a
// complementary payroll is one month).
const char
    kSqlUltimoPercentual[] =
        "SELECT IFNULL(SUM(MV.VLR_INF), 0) " T9_MOVIMENTOS_PERCENTUAL(
            "MV") " AND MV.I_COMPETENCIAS = (SELECT "
                  "MAX(M.I_COMPETENCIAS) " T9_MOVIMENTOS_PERCENTUAL("M") ")";
#undef T9_MOVIMENTOS_PERCENTUAL

// The latest month, from dini up to the month before the reference, that has the base.
const char kSqlUltimoMesComBase[] =
    "SELECT IFNULL(MAX(I_COMPETENCIAS), '1900-01-01') FROM VIZIVARI.BASES_CALC "
    "WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND "
    "((I_TIPOS_PROC IN (11, 42)) OR (I_TIPOS_PROC = 80 AND :b_grupoMdv <> '2')) AND "
    "I_TIPOS_BASES = :b_tipoBaseMdv AND I_COMPETENCIAS >= :b_aamm_ini AND "
    "I_COMPETENCIAS <= :b_scptProc AND NOT (I_COMPETENCIAS >= :b_cpt_gozo_ferias_ini AND "
    "I_COMPETENCIAS <= :b_cpt_gozo_ferias_fin)";

// The processings of the reference month with the base's value in each and their base 1.
const char kSqlBasesDoMes[] =
    "SELECT IFNULL(DC.I_TIPOS_PROC, 0), IFNULL(DC.I_PROCESSAMENTOS, 0), "
    "IFNULL(VIZIVARI.DBF_GETVALORBASE(:b_tipoBaseMdv, DC.I_ENTIDADES, DC.I_FUNCIONARIOS, "
    "DC.I_COMPETENCIAS, DC.I_TIPOS_PROC, DC.I_PROCESSAMENTOS), 0), "
    "IFNULL((SELECT SUM(B.VLR_BASE) FROM VIZIVARI.BASES_CALC B WHERE "
    "B.I_ENTIDADES = DC.I_ENTIDADES AND B.I_FUNCIONARIOS = DC.I_FUNCIONARIOS AND "
    "B.I_TIPOS_PROC = DC.I_TIPOS_PROC AND B.I_PROCESSAMENTOS = DC.I_PROCESSAMENTOS AND "
    "B.I_COMPETENCIAS = DC.I_COMPETENCIAS AND B.I_TIPOS_BASES = :b_tipo_base), 0) "
    "FROM VIZIVARI.DADOS_CALC DC WHERE DC.I_ENTIDADES = :b_entidade AND "
    "DC.I_FUNCIONARIOS = :b_codfunc AND DC.I_COMPETENCIAS = :b_cptProc AND "
    "(DC.I_TIPOS_PROC IN (42, 11) OR (DC.I_TIPOS_PROC = 80 AND :b_grupoMdv <> '2'))";

// No row and a failed read both give 0, that is, not stored, which lets the run's own percentage
// be added to the average.
int FolhaDaCompetenciaGravada(ContextoCalculo *ctx) {
    int x = 0;
    if (!SqlSeleciona(kSqlFolhaGravada, {ctx->entidade, ctx->stFun->i_funcionarios, ctx->cptProc},
                      {&x}))
        x = 0;
    return x;
}

// Step 9: the percentage not yet stored (the run's own, or the virtual months') into S and N.
void SomaNaoGravado(ContextoCalculo *ctx, const ComposicaoMedVant &c, int dfin, int gravada,
                    const JanelaGozo &janela, double *s, int *n) {
    // Merges one unstored percentage by the composition's mode: '2' keeps the highest, '3' lets a
    // positive one replace what was read. With 4.0 stored and 3.0 arriving, '2' stays at 4.0 and
    // '3' becomes 3.0. A zero or negative percentage adds no month.
    auto junta = [&](double ref) {
        if (c.valor == '2') *s = std::max(*s, ref);
        if (c.valor == '3' && ref > 0) *s = ref;
        if ((c.valor == '2' || c.valor == '3') && ref > 0) ++*n;
    };
    int j = PosicaoNaListaCalc(ctx, c.evento);
    // The run's own value enters when the period ends at the competence, no monthly payroll is
    // stored for it and the event is in the run list (j is -1 otherwise, and must not index the
    // lists).
    if (dfin == ctx->competencia && gravada == 0 && TipoMensalOuComplementar(ctx->tipoProc) &&
        j >= 0) {
        if (c.valor == '1') {
            // Copies go to the deduction, so the run lists keep their values; of the two results
            // the average uses the informed one.
            double inf = ctx->vlrRef[j], calc = ctx->vlrCalc[j];
            DeduzPagoComplEvento(ctx, c.evento, &inf, &calc, 1);
            *s += inf;
            // In sum mode the month counts even when the deduction leaves 0, unlike in the other
            // two modes.
            ++*n;
        } else {
            junta(ctx->vlrRef[j]);
        }
        return;
    }
    // Virtual months are read when the window is active, which is when the stored reads leave the
    // enjoyment months out. The process type is tested before the vacation record is dereferenced
    // below.
    if (!janela.ativa || ctx->tipoProc != TIPO_PROC_FERIAS || !ctx->stEveVirtual) return;
    // Virtual months are compared by the first of the month: an acquisition period ending on
    // 20240514 gives 20240501, so the virtual month 20240601 is skipped.
    const int fimAquis = PrimeiroDoMes(ctx->stFerias->dadfer->dt_aquis_fin);
    // The list order matters in mode '3', where the last positive entry is the one that remains.
    for (const ValorEventoVirtual &x : *ctx->stEveVirtual) {
        if (x.evento != c.evento || x.competencia > fimAquis) continue;
        if (c.valor == '1') {
            *s += x.vlrRef;
            ++*n;
        } else {
            junta(x.vlrRef);
        }
    }
}

// Step 8.2: the base of the reference month from the virtual months of a vacation.
bool BaseVirtual(const ContextoCalculo *ctx, const DadosEvento &a, const ComposicaoMedVant &c,
                 int r, const JanelaGozo &janela, ValorComposicao *v, double *total) {
    // A false result leaves v and total untouched, so the caller can go on to the stored
    // processings without undoing anything.
    if (ctx->tipoProc != TIPO_PROC_FERIAS || (a.grupoMdv != '2' && a.grupoMdv != '3') ||
        !ctx->stBaseVirtual)
        return false;
    const char b = a.buscar_base;
    // Codes '1' and '3' accept a virtual base for whichever reference month; '2' requires that
    // month to lie inside the enjoyment window, whether or not the window also meets the period.
    if (!(b == '1' || b == '3' || (b == '2' && janela.Contem(r)))) return false;
    bool achou = false;
    double valor = 0.0, base1 = 0.0;
    // The value and its base 1 are gathered in one pass and scaled after it, since either may come
    // first in the list. If an entry repeats for the month, the last one read stays.
    for (const ValorBaseVirtual &x : *ctx->stBaseVirtual) {
        if (x.cpt != r) continue;
        if (x.base == BS_PAGPROP) base1 = x.vlrBase;
        // A value within a cent of zero counts as not found, so the stored base is tried instead
        // of a zero being applied.
        if (x.base == c.i_tipos_bases && !(x.vlrBase > -0.01 && x.vlrBase < 0.01)) {
            valor = x.vlrBase;
            achou = true;
        }
    }
    if (!achou) return false;
    if (c.proporcional == 'S') valor = Proporcionaliza(ctx, valor, base1);
    *total = valor;
    // The virtual month is recorded as processing 1 of the monthly payroll.
    v->bases.push_back(BaseMedVant{TIPO_PROC_MENSAL, r, 1, valor});
    return true;
}

// Step 8.3: the base of the reference month from the stored processings of that month (the
// latest month that has it, with buscar_base '3').
double BaseGravada(ContextoCalculo *ctx, LadoMedias lado, const DadosEvento &a,
                   const ComposicaoMedVant &c, const PeriodoMedia &p, int r,
                   const JanelaGozo &janela, ValorComposicao *v) {
    const int codFunc = ctx->stFun->i_funcionarios;
    if (a.buscar_base == '3') {
        // Groups '1' and '6' search back from the end of the period, the others from the reference
        // month.
        int s = a.grupoMdv == '1' || a.grupoMdv == '6' ? p.dfin : r;
        // The search stops one month before s, except for groups '2' and '3' of the provision,
        // which may use s itself. With s at 20240501 the limit is 2024-04-01 in the first case and
        // 2024-05-01 in the second.
        bool recua = lado == LADO_CALCULO || (a.grupoMdv != '2' && a.grupoMdv != '3');
        std::string ultimo;
        if (!SqlSeleciona(kSqlUltimoMesComBase,
                          {ctx->entidade, codFunc, Entrada::Caractere(a.grupoMdv), c.i_tipos_bases,
                           ConverteDataStr(p.dini), ConverteDataStr(recua ? MesAnterior(s) : s),
                           janela.textoIni, janela.textoFim},
                          {&ultimo}))
            ultimo = kSemCompetencia;
        // With no month found r becomes 19000101, the same as after a failed read, and the total
        // stays 0 unless that month has processings.
        r = ConverteStrData(ultimo.c_str());
    }
    double total = 0.0;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlBasesDoMes,
                  {c.i_tipos_bases, static_cast<int>(BS_PAGPROP), ctx->entidade, codFunc,
                   ConverteDataStr(r), Entrada::Caractere(a.grupoMdv)});
    int tipo = 0, proc = 0;
    double valor = 0.0, base1 = 0.0;
    while (cur.Proxima({&tipo, &proc, &valor, &base1})) {
        // Each processing is scaled by its own base 1 before it is added; scaling the total would
        // mix the days or hours of different processings.
        if (c.proporcional == 'S') valor = Proporcionaliza(ctx, valor, base1);
        total += valor;
        v->bases.push_back(BaseMedVant{tipo, r, proc, valor});
    }
    return total;
}

}  // namespace

double PercentualMedio(ContextoCalculo *ctx, LadoMedias lado, int evento, int dini, int dfin,
                       double *vlrRef, double *vlrParcial, int *numMeses, const int *folhaGravada) {
    // The early returns below give 0.0 without writing the output parameters, so a caller needs
    // them initialised beforehand.
    MediaAtual a = MediaEmCalculo(ctx, lado);
    if (!TemComposicao(a) || a.ev->classifMdv != MDV_PERCENTUAL) return 0.0;
    if (!VerificaData(dini) || !VerificaData(dfin)) return 0.0;
    const int meses = ContaMeses(dini, dfin);
    if (meses == 0) return 0.0;
    // From here dfin is compared with the competence and with stored months, which are firsts of a
    // month. The month count above is already taken.
    dfin = PrimeiroDoMes(dfin);
    // The provision side uses 1 without a query, as it adds no unstored percentage.
    const int gravada = lado == LADO_PROVISAO ? 1
                        : folhaGravada        ? *folhaGravada
                                              : FolhaDaCompetenciaGravada(ctx);
    const ComposicaoMedVant *c = EntradaDaComposicao(a, evento);
    if (!c) return 0.0;
    const JanelaGozo janela = lado == LADO_CALCULO ? JanelaDoPercentual(ctx, *a.ev) : JanelaGozo{};
    *vlrParcial = *vlrRef = 0.0;

    const int codFunc = ctx->stFun->i_funcionarios;
    const std::string ini = ConverteDataStr(dini), fim = ConverteDataStr(dfin);
    double s = 0.0;
    int n = 0;
    // For mode '3' this read supplies the month count alone; its value is 0 and the next read
    // fills it.
    if (!SqlSeleciona(kSqlSomaPercentual,
                      {Entrada::Caractere(c->valor), ctx->entidade, codFunc, ini, fim,
                       janela.textoIni, janela.textoFim, evento, a.codigo},
                      {&s, &n}))
        s = 0.0, n = 0;
    if (c->valor == '3' && !SqlSeleciona(kSqlUltimoPercentual,
                                         {ctx->entidade, codFunc, ini, fim, janela.textoIni,
                                          janela.textoFim, evento, a.codigo},
                                         {&s}))
        s = 0.0;
    // This must come before the multiplication below, because it can change both the percentage
    // and the month count.
    if (lado == LADO_CALCULO) SomaNaoGravado(ctx, *c, dfin, gravada, janela, &s, &n);
    // In modes '2' and '3' s is a single percentage, so it is multiplied to stand for a sum. A
    // highest of 10 over 3 months gives 30: divided by 3 it is 10 again, but with periodo '1' and
    // a 12-month period it becomes 2.5.
    if (c->valor == '2' || c->valor == '3') s *= n;
    if (c->periodo == '1') n = meses;
    // No months gives an average of 0 instead of a division by zero. The reference output keeps
    // this unrounded average, while the partial output and the result are rounded.
    double media = n != 0 ? s / n : 0.0;
    *vlrRef = media;
    *vlrParcial = media > 0 ? ArredondaBanco(media, 2) : media;
    if (*vlrParcial > kMinimoPercentual) {
        *numMeses = n;
        return *vlrParcial;
    }
    *vlrParcial = *vlrRef = 0.0;
    *numMeses = 0;
    // An average that does not pass the minimum clears all three outputs, so no month count
    // survives without a percentage.
    return 0.0;
}

double CalcPerMedPerc(ContextoCalculo *ctx, int evento, int dini, int dfin, double *vlrRef,
                      double *vlrParcial, int *numMeses) {
    // The null flag makes the stored-payroll test run on each call that gets as far as needing it.
    return PercentualMedio(ctx, LADO_CALCULO, evento, dini, dfin, vlrRef, vlrParcial, numMeses,
                           nullptr);
}

double CalcPerMedPercProv(ContextoCalculo *ctx, int evento, int dini, int dfin, double *vlrRef,
                          double *vlrParcial, int *numMeses) {
    return PercentualMedio(ctx, LADO_PROVISAO, evento, dini, dfin, vlrRef, vlrParcial, numMeses,
                           nullptr);
}

void ValorPercentual(ContextoCalculo *ctx, const MediaAtual &a, const ComposicaoMedVant &c,
                     const PeriodoMedia &p, const JanelaGozo &janela, int referencia,
                     int *folhaGravada, ValorComposicao *v) {
    double total = 0.0;
    // The provision side goes straight to the stored base; the calculation tries the virtual
    // months first. The window given here serves the base, while the percentage works out its own.
    if (a.lado == LADO_PROVISAO || !BaseVirtual(ctx, *a.ev, c, referencia, janela, v, &total))
        total = BaseGravada(ctx, a.lado, *a.ev, c, p, referencia, janela, v);
    double pct = PercentualMedio(ctx, a.lado, c.evento, p.dini, p.dfin, &v->informado,
                                 &v->vlrParcial, &v->numMeses, folhaGravada);
    if (pct > 0) pct = ArredondaBanco(pct, 2);
    // A percentage of 2.5 on a base of 2000.00 gives 50.00. The product is not rounded here, and
    // with a zero percentage the value is 0 although the bases stay listed.
    v->valor = pct * total / 100.0;
}
