// The time-clock day driver: an employee's apuration days one by one, each with its schedule
// and totals, its occurrence formulas, its occurrences' hours and its status.
#include "calculation/drivers/apuracao_ponto.h"

#include "calculation/contexto.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/drivers/drivers.h"
#include "calculation/drivers/execucao_formulas.h"
#include "common/datas.h"
#include "common/horas.h"
#include "db/comandos.h"
#include "results/ocorrencias_apur.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kVinculoClt = 1;
constexpr int kSemTolerancia = -1;
constexpr char kDiaFechado = 'F';
constexpr char kClassificacaoPadrao = 'N', kStatusPadrao = 'N', kTipoPadrao = 'F';
constexpr char kHoraZero[] = "00:00:00.000";

const char kSqlUltimaRescisao[] =
    "SELECT IFNULL(MAX(DT_RESCISAO), :b_dfin) FROM VIZIVARI.VW_RESCISOES"
    " WHERE DT_CANC_RESC IS NULL AND DT_RESCISAO <= :b_dfin"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_ENTIDADES = :b_entidade";

// Two periods that both hold the days give the one that began last.
const char kSqlPeriodoApur[] =
    "SELECT DT_PERIODO_INI, DT_PERIODO_FIN FROM VIZIVARI.PERIODOS_APUR"
    " WHERE I_ENTIDADES = :b_entidade AND DT_PERIODO_INI <= :b_dini"
    " AND DT_PERIODO_FIN >= :b_dfin ORDER BY DT_PERIODO_INI DESC LIMIT 1";

// A termination holds the day from its date (the day after, when the termination day was
// worked) to the day before its cancellation; one never cancelled holds every day on.
const char kSqlDiaEmRescisao[] =
    "SELECT COUNT(*) FROM VIZIVARI.VW_RESCISOES WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND :b_dApur BETWEEN"
    " CASE WHEN TRAB_DIA_RESC = 'S' THEN date(DT_RESCISAO, '+1 day') ELSE DT_RESCISAO END"
    " AND IFNULL(date(DT_CANC_RESC, '-1 day'), date(:b_dApur, '+1 day'))";

#define T9_FIM_NOTURNO_DIA                                                            \
    "IFNULL(strftime('%H:%M:%f', VIZIVARI.DBF_HORAFINALPERIODONOTURNO(D.I_ENTIDADES," \
    " D.I_FUNCIONARIOS, D.DT_APURACAO, D.I_HORARIOS_PONTO, D.I_PERIODOS_TRAB)), '00:00:00.000')"
#define T9_COLUNAS_DIA                                                                           \
    "SELECT IFNULL(D.I_TURMAS, 0), IFNULL(D.I_PERIODOS_TRAB, 0), IFNULL(D.I_HORARIOS_PONTO, 0)," \
    " IFNULL(H.CLASSIFICACAO, 'N'), IFNULL(D.STATUS_APURACAO, 'N'), IFNULL(H.TIPO, 'F'),"        \
    " IFNULL(strftime('%H:%M:%f', P.HORAS_DSR), '00:00:00.000'),"                                \
    " IFNULL(VIZIVARI.DBF_CONVERTTIMETONUMBER(VIZIVARI.DBF_FORMATINTHORA(H.JORNADA_DIARIA)),"    \
    " 0), IFNULL(VIZIVARI.DBF_CONVERTTIMETONUMBER(VIZIVARI.DBF_FORMATINTHORA("                   \
    "H.MEIA_JORNADA)), 0), " T9_FIM_NOTURNO_DIA ", "
#define T9_ORIGEM_DIA                                                               \
    " FROM VIZIVARI.DATAS_APURACOES D LEFT JOIN VIZIVARI.HORARIOS_PONTO H"          \
    " ON H.I_ENTIDADES = D.I_ENTIDADES AND H.I_HORARIOS_PONTO = D.I_HORARIOS_PONTO" \
    " LEFT JOIN VIZIVARI.PERIODOS_TRAB P ON P.I_ENTIDADES = D.I_ENTIDADES"          \
    " AND P.I_PERIODOS_TRAB = D.I_PERIODOS_TRAB WHERE D.I_ENTIDADES = :b_entidade"  \
    " AND D.I_FUNCIONARIOS = :b_codfunc AND D.DT_APURACAO = :b_dApur"
// With the daily tolerances: the tolerances registered for the day and its totals of overtime
// and missing hours, each -1 when the routine gives none.
const char kSqlDiaComTolerancia[] = T9_COLUNAS_DIA
    "IFNULL(VIZIVARI.DBF_HORASEXTRA_TOLERANCIA_DIARIA(:b_entidade, :b_codfunc, :b_dApur, 0), -1),"
    " IFNULL(VIZIVARI.DBF_HORASFALTA_TOLERANCIA_DIARIA(:b_entidade, :b_codfunc, :b_dApur, 0), -1),"
    " IFNULL(VIZIVARI.DBF_HORASEXTRA(:b_entidade, :b_codfunc, :b_dApur, 0, 0, "
    "0, " T9_FIM_NOTURNO_DIA
    ", 'N', 0, 0), -1),"
    " IFNULL(VIZIVARI.DBF_HORASFALTA(:b_entidade, :b_codfunc, :b_dApur, 0, 0, 0, 'N', 0, 0), "
    "-1)" T9_ORIGEM_DIA;
// Without them, each is -2.
const char kSqlDiaSemTolerancia[] = T9_COLUNAS_DIA "-2, -2, -2, -2" T9_ORIGEM_DIA;
#undef T9_COLUNAS_DIA
#undef T9_ORIGEM_DIA
#undef T9_FIM_NOTURNO_DIA

// The night's end of a day without its apuration row.
const char kSqlFimNoturno[] =
    "SELECT IFNULL(strftime('%H:%M:%f', VIZIVARI.DBF_HORAFINALPERIODONOTURNO(:b_entidade,"
    " :b_codfunc, :b_dApur)), '00:00:00.000')";

// The day dataApur lies inside a termination of the employee.
bool DiaEmRescisao(const ContextoCalculo *ctx) {
    int n = 0;
    return SqlSeleciona(kSqlDiaEmRescisao,
                        {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(ctx->dataApur)},
                        {&n}) &&
           n > 0;
}

// A day without its row: no schedule, the defaults, the night's end of the day alone.
void DiaSemLinha(ContextoCalculo *ctx, const std::string &dia, char (&fimNoturno)[16]) {
    DadosDiaPonto &d = *ctx->stDiaPonto;
    char uso = d.usaToleranciaDiaria;
    d = DadosDiaPonto();
    d.usaToleranciaDiaria = uso;
    d.classificacao = kClassificacaoPadrao;
    d.status_apuracao = kStatusPadrao;
    d.tipo = kTipoPadrao;
    if (!SqlSeleciona(kSqlFimNoturno, {ctx->entidade, ctx->stFun->i_funcionarios, dia},
                      {fimNoturno}))
        std::snprintf(fimNoturno, sizeof fimNoturno, "%s", kHoraZero);
}

// The run list at the start of a day: each occurrence at its position, in the list when its
// formula is loaded, without hours or a mark left from the day before.
void ReiniciaOcorrenciasDia(ContextoCalculo *ctx) {
    const int n = std::min(ctx->qtdOcorCalc, static_cast<int>(ctx->ocorCalc.size()));
    for (int i = 0; i < n; ++i) {
        const int o = ctx->ocorCalc[i];
        if (!ExisteCodigo(ctx, o)) continue;
        const DadosOcorrencia *oc = ctx->stOcor[o].get();
        ctx->ocorNaLista[o] = oc && oc->formulaCarregada ? 1 : 0;
        ctx->posOcor[o] = i;
        ctx->ocorComValor[o] = 0;
        ctx->vlrOcor[i] = 0.0;
    }
}

}  // namespace

int ToleranciaDiariaConfig(const ContextoCalculo *ctx) {
    return ctx->stFun->tipo_vinculo == kVinculoClt ? ctx->stParam->tolerancia_clt
                                                   : ctx->stParam->tolerancia_nao_clt;
}

int BuscaPeriodoApurPonto(ContextoCalculo *ctx) {
    const DadosFuncionario &f = *ctx->stFun;
    const int fim = ctx->dataRef;
    std::string rescisao;
    int ultimaRescisao = fim;
    if (SqlSeleciona(kSqlUltimaRescisao, {ctx->dataRefStr, f.i_funcionarios, ctx->entidade},
                     {&rescisao}))
        ultimaRescisao = ConverteStrData(rescisao.c_str());
    ctx->dtIniApur = std::max(f.dt_admissao, ctx->competencia);
    ctx->dtFinApur = std::min(fim, ultimaRescisao);
    std::string ini, fin;
    if (SqlSeleciona(kSqlPeriodoApur, {ctx->entidade, ctx->cptProc, ctx->dataRefStr},
                     {&ini, &fin})) {
        ctx->dtIniPerApur = ConverteStrData(ini.c_str());
        ctx->dtFinPerApur = ConverteStrData(fin.c_str());
    } else {
        ctx->dtIniPerApur = ctx->competencia;
        ctx->dtFinPerApur = fim;
    }
    CarregaOrganograma(ctx);
    return 1;
}

int CarregaDadosDiaPonto(ContextoCalculo *ctx) {
    DadosDiaPonto &d = *ctx->stDiaPonto;
    const std::string dia = ConverteDataStr(ctx->dataApur);
    d.usaToleranciaDiaria = ToleranciaDiariaConfig(ctx) == kSemTolerancia ? FLAG_NAO : FLAG_SIM;
    char horasDsr[16] = {}, fimNoturno[16] = {};
    DadosDiaPonto lido;
    lido.usaToleranciaDiaria = d.usaToleranciaDiaria;
    const char *sql =
        d.usaToleranciaDiaria == FLAG_SIM ? kSqlDiaComTolerancia : kSqlDiaSemTolerancia;
    if (SqlSeleciona(
            sql, {ctx->entidade, ctx->stFun->i_funcionarios, dia},
            {&lido.i_turmas, &lido.i_periodos_trab, &lido.i_horarios_ponto,
             Saida::Caractere(&lido.classificacao), Saida::Caractere(&lido.status_apuracao),
             Saida::Caractere(&lido.tipo), horasDsr, &lido.jornada_diaria, &lido.meia_jornada,
             fimNoturno, &lido.tolerancia_hora_extra_registrada_dia,
             &lido.tolerancia_hora_falta_registrada_dia, &lido.total_hora_extra_dia,
             &lido.total_hora_falta_dia})) {
        d = lido;
    } else {
        std::snprintf(horasDsr, sizeof horasDsr, "%s", kHoraZero);
        DiaSemLinha(ctx, dia, fimNoturno);
    }
    d.horas_dsr = 0;
    ConverteStrHora(&d.horas_dsr, horasDsr);
    d.hora_final_periodo_noturno = 0;
    ConverteStrHora(&d.hora_final_periodo_noturno, fimNoturno);
    return d.i_turmas != 0 && d.i_periodos_trab != 0 && d.i_horarios_ponto != 0;
}

int CalcOcorrFuncionario(ContextoCalculo *ctx) {
    BuscaPeriodoApurPonto(ctx);
    if (!ExcluiOcorrenciasApur(ctx)) return 0;
    for (int dia = ctx->dtIniApur; VerificaData(dia) && dia <= ctx->dtFinApur;
         dia = SomaDias(dia, 1)) {
        ctx->dataApur = dia;
        if (DiaEmRescisao(ctx)) continue;
        if (!CarregaDadosDiaPonto(ctx) || ctx->stDiaPonto->status_apuracao == kDiaFechado) continue;
        ReiniciaOcorrenciasDia(ctx);
        if (!ExecutaOcorrencias(ctx) || !GravaOcorrenciasApur(ctx) ||
            !AtualizaStatusApuracao(ctx, 1))
            return 0;
    }
    return 1;
}
