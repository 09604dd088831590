// The averages rows writer: one MEDIASVANT_MOV row (the HOMOLOGNET table in a HOMOLOGNET run)
// per result node of an averages event that kept its value, with the options its averages
// class uses and NULL for the others, and one MEDIASVANT_MOV_BASES row per base a percentage
// average was applied to.
#include "calculation/contexto.h"
#include "common/datas.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

namespace {

// The option columns, NULL where the class does not use them ('0', -1, -1.0).
#define T9_COLUNAS_MEDIA                                                                   \
    " (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS,"       \
    " I_EVENTOS_MEDIAS, I_EVENTOS, VLR_CALC, PERIODO_MEDIA, PERIODO, VALOR, PROPORCIONAL," \
    " BUSCAR_BASE, NUM_MESES, VLR_PARCIAL, ATUALIZAR_VALOR, I_NIVEIS, VLRREF_ATUALIZACAO"
#define T9_VALORES_MEDIA                                                                     \
    " VALUES (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, :b_codfunc, :b_eventomedia," \
    " :b_evento, :b_vlrcalc_mdv,"                                                            \
    " CASE WHEN :b_permedia_mdv = '0' THEN NULL ELSE :b_permedia_mdv END,"                   \
    " CASE WHEN :b_periodo_mdv = '0' THEN NULL ELSE :b_periodo_mdv END,"                     \
    " CASE WHEN :b_valor_mdv = '0' THEN NULL ELSE :b_valor_mdv END,"                         \
    " CASE WHEN :b_proporcional_mdv = '0' THEN NULL ELSE :b_proporcional_mdv END,"           \
    " CASE WHEN :b_buscabase_mdv = '0' THEN NULL ELSE :b_buscabase_mdv END,"                 \
    " CASE WHEN :b_nummeses_mdv = -1 THEN NULL ELSE :b_nummeses_mdv END,"                    \
    " CASE WHEN :b_vlrparcial_mdv = -1.0 THEN NULL ELSE :b_vlrparcial_mdv END,"              \
    " :b_atualizar_mdv, CASE WHEN :b_nivel_mdv = 0 THEN NULL ELSE :b_nivel_mdv END,"         \
    " CASE WHEN :b_vlrrefatu_mdv = -1.0 THEN NULL ELSE :b_vlrrefatu_mdv END"

const char kSqlMedia[] = "INSERT INTO VIZIVARI.MEDIASVANT_MOV" T9_COLUNAS_MEDIA
                         ", VLR_INF)" T9_VALORES_MEDIA ", :b_vlrinf_mdv)";
const char kSqlMediaHomolognet[] =
    "INSERT INTO VIZIVARI.MEDIASVANT_MOV_RESC_HOMOLOGNET" T9_COLUNAS_MEDIA ")" T9_VALORES_MEDIA ")";
#undef T9_COLUNAS_MEDIA
#undef T9_VALORES_MEDIA

const char kSqlBase[] =
    "INSERT INTO VIZIVARI.MEDIASVANT_MOV_BASES (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
    " I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS_MEDIAS, I_EVENTOS, I_TIPOS_PROC_BASES,"
    " I_COMPETENCIAS_BASES, I_PROCESSAMENTOS_BASES, I_TIPOS_BASES, VLR_BASE) VALUES"
    " (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, :b_codfunc, :b_eventomedia,"
    " :b_evento, :b_tipoproc_base, :b_cpt_base, :b_codproc_base, :b_tipobase, :b_vlrbase)";

// What the row says of the node: the options of a percentage average, the correction of an
// average of values; the markers of NULL otherwise.
struct Opcoes {
    char perMedia = '0', periodo = '0', valor = '0', proporcional = '0', buscaBase = '0';
    int numMeses = -1, tipoBase = -1;
    double vlrParcial = -1.0;
    char atualizarValor = '1';
    int nivel = 0;
    double vlrRefAtualizar = -1.0;
};

Opcoes OpcoesDoNo(const ResultadoMedVant &no, char classif) {
    Opcoes o;
    if (classif == '4') {
        o.perMedia = no.perMedia;
        o.periodo = no.periodo;
        o.valor = no.valor;
        o.proporcional = no.proporcional;
        o.buscaBase = no.buscaBase;
        o.numMeses = no.numMeses;
        o.vlrParcial = no.vlrParcial;
        o.tipoBase = no.tipoBase;
    }
    if (classif == '2') {
        o.atualizarValor = no.atualizarValor;
        o.nivel = no.nivel;
        o.vlrRefAtualizar = no.atualizarValor == '1' ? -1.0 : no.vlrRefAtualizar;
    }
    return o;
}

int GravaNo(ContextoCalculo *ctx, const ResultadoMedVant &no, char classif) {
    const Opcoes o = OpcoesDoNo(no, classif);
    const int codFunc = ctx->stFun->i_funcionarios;
    int ok =
        ctx->homolognet == 1
            ? SqlExecuta(
                  kSqlMediaHomolognet,
                  {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, codFunc,
                   no.eventoMedia, no.evento, no.vlrCalc, Entrada::Caractere(o.perMedia),
                   Entrada::Caractere(o.periodo), Entrada::Caractere(o.valor),
                   Entrada::Caractere(o.proporcional), Entrada::Caractere(o.buscaBase), o.numMeses,
                   o.vlrParcial, Entrada::Caractere(o.atualizarValor), o.nivel, o.vlrRefAtualizar})
            : SqlExecuta(kSqlMedia,
                         {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, codFunc,
                          no.eventoMedia, no.evento, no.vlrCalc, Entrada::Caractere(o.perMedia),
                          Entrada::Caractere(o.periodo), Entrada::Caractere(o.valor),
                          Entrada::Caractere(o.proporcional), Entrada::Caractere(o.buscaBase),
                          o.numMeses, o.vlrParcial, Entrada::Caractere(o.atualizarValor), o.nivel,
                          o.vlrRefAtualizar, no.vlrRef});
    if (!ok) return 0;
    for (const BaseMedVant &b : no.bases)
        if (!SqlExecuta(kSqlBase,
                        {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, codFunc,
                         no.eventoMedia, no.evento, b.tipoProcBase, ConverteDataStr(b.cptProcBase),
                         b.codProcBase, o.tipoBase, b.vlrBase}))
            return 0;
    return 1;
}

}  // namespace

int GravaMediasVant(ContextoCalculo *ctx) {
    for (const ResultadoMedVant &no : ctx->stMedVant) {
        if (!ExisteCodigo(ctx, no.eventoMedia) || !ctx->eveComValor[no.eventoMedia]) continue;
        const DadosEvento *media = ctx->stEve[no.eventoMedia].get();
        if (!GravaNo(ctx, no, media ? media->classifMdv : '1')) return 0;
    }
    return 1;
}
