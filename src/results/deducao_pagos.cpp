// Deductions of what earlier processings already paid for an event: the earlier payrolls of
// the competence in a complementary payroll, per vacation period, and the processings that the
// income-tax cash regime composed into this one.
#include "results/deducao_pagos.h"

#include "calculation/contexto.h"
#include "calculation/regime_caixa.h"
#include "common/datas.h"
#include "db/comandos.h"

namespace {

// Movements of the monthly payroll and of the earlier complementary processings.
constexpr const char *kSqlPagoCompl =
    "SELECT IFNULL(SUM(VLR_INF), 0), IFNULL(SUM(VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS "
    "WHERE I_ENTIDADES = :b_entidade "
    "AND ((I_TIPOS_PROC = 42 AND I_PROCESSAMENTOS < :b_codproc) "
    "OR (I_TIPOS_PROC = 11 AND I_PROCESSAMENTOS = 1)) "
    "AND I_COMPETENCIAS = :b_cptproc AND I_FUNCIONARIOS = :b_codfunc "
    "AND I_EVENTOS = :b_evento";

// Vacation-period movements of the earlier complementary processings.
constexpr const char *kSqlPagoComplFerias =
    "SELECT IFNULL(SUM(VLR_INF), 0), IFNULL(SUM(VLR_CALC), 0) "
    "FROM VIZIVARI.MOVIMENTOS_PERIODOS_FERIAS "
    "WHERE I_ENTIDADES = :b_entidade AND I_COMPETENCIAS = :b_cptproc "
    "AND I_TIPOS_PROC = 42 AND I_PROCESSAMENTOS < :b_codproc "
    "AND I_FUNCIONARIOS = :b_codfunc AND I_EVENTOS = :b_evento AND I_PERIODOS = :b_codper";

// The vacation-period movement of the monthly payroll.
constexpr const char *kSqlPagoMensalFerias =
    "SELECT IFNULL(VLR_INF, 0), IFNULL(VLR_CALC, 0) FROM VIZIVARI.MOVIMENTOS_PERIODOS_FERIAS "
    "WHERE I_ENTIDADES = :b_entidade AND I_COMPETENCIAS = :b_cptproc "
    "AND I_TIPOS_PROC = 11 AND I_PROCESSAMENTOS = 1 "
    "AND I_FUNCIONARIOS = :b_codfunc AND I_EVENTOS = :b_evento AND I_PERIODOS = :b_codper";

// Movements of one composed processing.
constexpr const char *kSqlPagoCompoe =
    "SELECT IFNULL(SUM(VLR_INF), 0), IFNULL(SUM(VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS "
    "WHERE I_ENTIDADES = :b_entidade AND I_TIPOS_PROC = :b_tipoprocCompoe "
    "AND I_PROCESSAMENTOS = :b_codprocCompoe AND I_COMPETENCIAS = :b_cptprocCompoe "
    "AND I_FUNCIONARIOS = :b_codfuncCompoe AND I_EVENTOS = :b_evento";

bool MesmoProcessamento(const ComposicaoIrrfCaixa &a, const ComposicaoIrrfCaixa &b) {
    return a.i_tipos_proc == b.i_tipos_proc && a.competencia == b.competencia &&
           a.i_processamentos == b.i_processamentos && a.i_funcionarios == b.i_funcionarios;
}

// A node of the current employee whose processing no earlier node of the list named.
bool PrimeiroDoProcessamento(const std::vector<ComposicaoIrrfCaixa> &lista, size_t i) {
    for (size_t j = 0; j < i; ++j)
        if (MesmoProcessamento(lista[j], lista[i])) return false;
    return true;
}

}  // namespace

void AplicaDeducao(double pagoInf, double pagoCalc, double *vlrInf, double *vlrCalc, int deduzInf) {
    if (deduzInf == 1) *vlrInf = pagoInf >= *vlrInf ? 0.0 : *vlrInf - pagoInf;
    if (pagoCalc >= *vlrCalc) {
        *vlrCalc = 0.0;
        *vlrInf = 0.0;
    } else {
        *vlrCalc -= pagoCalc;
    }
}

int DeduzPagoComplEvento(ContextoCalculo *ctx, int evento, double *vlrInf, double *vlrCalc,
                         int deduzInf) {
    if (ctx->tipoProc != TIPO_PROC_COMPLEMENTAR) return 0;
    if (VerificaIrrfRegimeCaixa(ctx, 'E', evento, ctx->competencia)) return 0;
    double pagoInf = 0.0, pagoCalc = 0.0;
    if (!SqlSeleciona(
            kSqlPagoCompl,
            {ctx->entidade, ctx->codProc, ctx->cptProc, ctx->stFun->i_funcionarios, evento},
            {&pagoInf, &pagoCalc}))
        pagoInf = pagoCalc = 0.0;
    AplicaDeducao(pagoInf, pagoCalc, vlrInf, vlrCalc, deduzInf);
    return 1;
}

int DeduzPagoComplFerias(ContextoCalculo *ctx, int evento, double *vlrInf, double *vlrCalc,
                         int periodo) {
    if (ctx->tipoProc != TIPO_PROC_COMPLEMENTAR) return 0;
    const int func = ctx->stFun->i_funcionarios;
    double pagoInf = 0.0, pagoCalc = 0.0;
    int aplicou = 0;
    // The informed sums are read and not used: only the calculated values are deducted.
    if (SqlSeleciona(kSqlPagoComplFerias,
                     {ctx->entidade, ctx->cptProc, ctx->codProc, func, evento, periodo},
                     {&pagoInf, &pagoCalc})) {
        AplicaDeducao(0.0, pagoCalc, vlrInf, vlrCalc, 0);
        aplicou = 1;
    }
    if (SqlSeleciona(kSqlPagoMensalFerias, {ctx->entidade, ctx->cptProc, func, evento, periodo},
                     {&pagoInf, &pagoCalc})) {
        AplicaDeducao(0.0, pagoCalc, vlrInf, vlrCalc, 0);
        aplicou = 1;
    }
    return aplicou;
}

void SomaPagoComposicao(ContextoCalculo *ctx, int evento, double *pagoInf, double *pagoCalc) {
    *pagoInf = *pagoCalc = 0.0;
    const std::vector<ComposicaoIrrfCaixa> &lista = ctx->stComposicaoIrrf;
    const int func = ctx->stFun->i_funcionarios;
    for (size_t i = 0; i < lista.size(); ++i) {
        const ComposicaoIrrfCaixa &c = lista[i];
        if (c.i_funcionarios != func || !PrimeiroDoProcessamento(lista, i)) continue;
        double inf = 0.0, calc = 0.0;
        if (!SqlSeleciona(kSqlPagoCompoe,
                          {ctx->entidade, c.i_tipos_proc, c.i_processamentos,
                           ConverteDataStr(c.competencia), c.i_funcionarios, evento},
                          {&inf, &calc}))
            continue;
        *pagoInf += inf;
        *pagoCalc += calc;
    }
}

int DeduzPagoCompoe(ContextoCalculo *ctx, int evento, double *vlrInf, double *vlrCalc,
                    int deduzInf) {
    if (ctx->stComposicaoIrrf.empty()) return 0;
    if (!VerificaIrrfRegimeCaixa(ctx, 'E', evento, ctx->competencia)) return 0;
    double pagoInf = 0.0, pagoCalc = 0.0;
    SomaPagoComposicao(ctx, evento, &pagoInf, &pagoCalc);
    AplicaDeducao(pagoInf, pagoCalc, vlrInf, vlrCalc, deduzInf);
    return 1;
}
