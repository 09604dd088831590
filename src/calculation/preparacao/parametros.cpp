// Loaders of the run-wide records: payroll parameters with the entity's provisions
// configuration, FPAS code, run options, legal values of the competence and absence types.
#include "calculation/preparacao/parametros.h"

#include "calculation/contexto.h"
#include "calculation/tabelas_legais.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/horas.h"
#include "db/comandos.h"

#include <cstring>

namespace {

const char kSqlParametros[] =
    "SELECT UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, CONTR_CARG_NIV, DESC_EMP_RESC, SALARIO_REAL, "
    "DESCFAL_FERRESC, DESCFAL_13RESC, PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, "
    "LANCAR_FOLGA, RESCISAO_VINC_TEMP, DESC_PROMED_RESC, "
    "IFNULL(strftime('%H:%M:%f', HORA_INI_PER_NOTURNO), '00:00:00.000'), "
    "IFNULL(strftime('%H:%M:%f', HORA_FIN_PER_NOTURNO), '00:00:00.000'), "
    "IFNULL(strftime('%H:%M:%f', INTERJORNADA), '00:00:00.000'), "
    "IFNULL(I_MOTIVOS_ALTSAL, 0), IFNULL(CALCULA_PROPORCIONAL_FEVEREIRO, 'N'), "
    "IFNULL(TOLERANCIA_CLT, -1), IFNULL(TOLERANCIA_NAO_CLT, -1) "
    "FROM VIZIVARI.PARAMETROS_FOLHA";

const char kSqlConfigProvisao[] =
    "SELECT DT_INICIAL, PROV_PENSMOR13 FROM VIZIVARI.CONFIG_PROVISAO "
    "WHERE I_ENTIDADES = :b_entidade";

// The FPAS code of the entity's main entity at the latest competence not after the run's.
const char kSqlFpas[] =
    "SELECT H.COD_FPAS FROM VIZIVARI.HIST_PARAMETROS_PREVID H "
    "JOIN VIZIVARI.ENTIDADES E ON H.I_ENTIDADES = E.I_ENTIDADES_PRINC "
    "WHERE E.I_ENTIDADES = :b_entidade AND H.I_COMPETENCIAS = "
    "(SELECT MAX(H2.I_COMPETENCIAS) FROM VIZIVARI.HIST_PARAMETROS_PREVID H2 "
    "WHERE H2.I_ENTIDADES = E.I_ENTIDADES_PRINC AND H2.I_COMPETENCIAS <= DATE(:b_cptproc))";

const char kSqlEsocial[] =
    "SELECT IFNULL(ATUALIZA_DEPENDENTES, 'S') FROM VIZIVARI.PARAMETROS_ESOCIAL_CALCULO "
    "WHERE I_SEQUENCIAIS = 1";

// The legal values of the span in force at the competence. Spans should not overlap; when
// some do, the one that started latest holds (with a warning), so the statement gives one row
// at most.
const char kSqlTabelas[] =
    "SELECT VLR_SAL_MIN, VLR_DEPENDENTE, VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, "
    "VLR_MAX_PREV_EST, VLR_SAL_FAM_EST, VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL, "
    "IFNULL(PERC_SEST_AUTONOMO, CAST(0 AS NUMERIC(5,2))), "
    "IFNULL(PERC_SENAT_AUTONOMO, CAST(0 AS NUMERIC(5,2))), I_TABELAS, DT_VIGENCIA_INI, "
    "(SELECT COUNT(*) FROM VIZIVARI.TABELAS WHERE DT_VIGENCIA_INI <= :b_vigencia AND "
    "DT_VIGENCIA_FIN >= :b_vigencia) "
    "FROM VIZIVARI.TABELAS WHERE DT_VIGENCIA_INI <= :b_vigencia AND DT_VIGENCIA_FIN >= :b_vigencia "
    "ORDER BY DT_VIGENCIA_INI DESC LIMIT 1";

const char kSqlTiposAfast[] =
    "SELECT I_TIPOS_AFAST, CLASSIF FROM VIZIVARI.TIPOS_AFAST WHERE CLASSIF > 1 "
    "ORDER BY I_TIPOS_AFAST";

int Digito(char c) {
    return c - '0';
}

int Hora(char (&texto)[13]) {
    int hora = 0;
    ConverteStrHora(&hora, texto);
    return hora;
}

void CarregaConfigProvisao(ContextoCalculo *ctx) {
    char dtInicial[11] = {};
    char pensmor = 0;
    ParametrosFolha *p = ctx->stParam.get();
    if (SqlSeleciona(kSqlConfigProvisao, {ctx->entidade},
                     {Saida(dtInicial), Saida::Caractere(&pensmor)})) {
        p->dt_inicial = ConverteStrData(dtInicial);
        p->prov_pensmor13 = pensmor;
    } else {
        p->dt_inicial = 0;
        p->prov_pensmor13 = FLAG_SIM;
    }
}

}  // namespace

int CarregaParametrosFolha(ContextoCalculo *ctx) {
    ParametrosFolha r{};
    char promed = 0, pag13ferias = 0, pag13salad = 0;
    char hIni[13] = {}, hFin[13] = {}, hInter[13] = {};
    if (!SqlSeleciona(kSqlParametros, {},
                      {Saida::Caractere(&r.unidade),
                       Saida::Caractere(&r.buscaprov_fer),
                       Saida::Caractere(&r.buscadesc_fer),
                       Saida::Caractere(&r.contr_carg_niv),
                       Saida::Caractere(&r.desc_emp_resc),
                       Saida::Caractere(&r.salario_real),
                       Saida::Caractere(&r.descfal_ferresc),
                       Saida::Caractere(&r.descfal_13resc),
                       Saida::Caractere(&pag13ferias),
                       Saida::Caractere(&pag13salad),
                       Saida::Caractere(&r.irrf_ultmes_fer),
                       Saida::Caractere(&r.lancar_folga),
                       Saida::Caractere(&r.rescisao_vinc_temp),
                       Saida::Caractere(&promed),
                       Saida(hIni),
                       Saida(hFin),
                       Saida(hInter),
                       Saida(&r.i_motivos_altsal),
                       Saida::Caractere(&r.calcula_proporcional_fevereiro),
                       Saida(&r.tolerancia_clt),
                       Saida(&r.tolerancia_nao_clt)})) {
        AvisaErro("ERRO: não foi encontrado os parâmetros do sistema!");
        return 0;
    }
    r.desc_promed_resc = promed;
    r.pagto_1_3_ferias = Digito(pag13ferias);
    r.pagto_13salad = Digito(pag13salad);
    r.hora_ini_per_noturno = Hora(hIni);
    r.hora_fin_per_noturno = Hora(hFin);
    r.interjornada = Hora(hInter);
    r.mostraMsg = ctx->stParam->mostraMsg;
    *ctx->stParam = r;
    CarregaConfigProvisao(ctx);
    return 1;
}

void BuscaCodigoFpas(ContextoCalculo *ctx) {
    char codigo[4] = {};
    if (SqlSeleciona(kSqlFpas, {ctx->entidade, ctx->cptProc}, {Saida(codigo)}))
        std::memcpy(ctx->codfpas, codigo, sizeof codigo);
    else
        std::strcpy(ctx->codfpas, "000");
}

void CarregaParamEsocial(ContextoCalculo *ctx) {
    char atualiza = 0;
    int achou = SqlSeleciona(kSqlEsocial, {}, {Saida::Caractere(&atualiza)});
    *ctx->stOpcoes = OpcoesCalculo{};
    ctx->stOpcoes->atualizaDep =
        achou && ctx->tipoFormula == TIPO_FORMULA_EVENTO && atualiza == FLAG_SIM ? 1 : 0;
}

int CarregaTabelasLegais(ContextoCalculo *ctx) {
    ValoresLegais v{};
    int tabela = 0, qtd = 0;
    char inicio[11] = {};
    if (!SqlSeleciona(
            kSqlTabelas, {ctx->cptProc},
            {Saida(&v.vlr_sal_min), Saida(&v.vlr_dependente), Saida(&v.vlr_min_irrf),
             Saida(&v.vlr_piso_sal), Saida(&v.vlr_min_prev_est), Saida(&v.vlr_max_prev_est),
             Saida(&v.vlr_sal_fam_est), Saida(&v.vlr_sal_fam_apos), Saida(&v.vlr_sal_fam_esp),
             Saida(&v.vlr_teto_salarial), Saida(&v.perc_sest_autonomo),
             Saida(&v.perc_senat_autonomo), &tabela, Saida(inicio), &qtd})) {
        AvisaErro("ERRO: Não foi encontrada a tabela com informações para o cálculo!");
        return 0;
    }
    *ctx->stValLegais = v;
    // The span's brackets are read from the same span, and its overlap is said once.
    if (qtd > 1) AvisaVigenciasSobrepostas(qtd, ctx->cptProc, inicio);
    ctx->stTabelasLegais = TabelasLegaisVigentes{};
    ctx->stTabelasLegais.competencia = ctx->cptProc;
    ctx->stTabelasLegais.i_tabelas = tabela;
    return 1;
}

void CarregaTiposAfast(ContextoCalculo *ctx) {
    ctx->stTipoAfast.clear();
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlTiposAfast);
    TipoAfast t;
    while (cur.Proxima({&t.i_tipos_afast, &t.classif})) ctx->stTipoAfast.push_back(t);
}
