// The processing and calculation headers, the batch of a monthly run and the GFIP marker.
#include "results/cabecalhos.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "results/cabecalhos_ausentes.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

#include <string>

namespace {

const char kSqlLeProcessamento[] =
    "SELECT IFNULL(DT_PAGTO, '1900-01-01') FROM VIZIVARI.PROCESSAMENTOS"
    " WHERE I_ENTIDADES = :b_entidade AND I_TIPOS_PROC = :b_tipoproc"
    " AND I_COMPETENCIAS = :b_cptproc AND I_PROCESSAMENTOS = :b_codproc";

const char kSqlExisteProcessamento[] =
    "SELECT 1 FROM VIZIVARI.PROCESSAMENTOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_TIPOS_PROC = :b_tipoproc AND I_COMPETENCIAS = :b_cptproc"
    " AND I_PROCESSAMENTOS = :b_codproc";

const char kSqlAtualizaProcessamento[] =
    "UPDATE VIZIVARI.PROCESSAMENTOS SET DT_PAGTO = :b_dtpagto,"
    " PAGAMENTO_ANTERIOR = IFNULL(:b_ehPagtoAnterior, 'N')"
    " WHERE I_ENTIDADES = :b_entidade AND I_TIPOS_PROC = :b_tipoproc"
    " AND I_COMPETENCIAS = :b_cptproc AND I_PROCESSAMENTOS = :b_codproc";

// The blank texts and the absent dates of the previous payment arrive as NULL.
const char kSqlInsereProcessamento[] =
    "INSERT INTO VIZIVARI.PROCESSAMENTOS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
    " I_PROCESSAMENTOS, DT_PAGTO, SIMULADO, PAGAMENTO_ANTERIOR, TIPO_PAGTO_ANTERIOR,"
    " DESCRICAO_PAGTO_ANTERIOR, NATUREZA_PAGTO_ANTERIOR, DT_EFEITO_LEGAL, DT_ASSINATURA,"
    " CPT_DEVIDA) VALUES (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, :b_dtpagto,"
    " CASE WHEN :b_simulado = 1 THEN 'S' ELSE 'N' END, IFNULL(:b_ehPagtoAnterior, 'N'),"
    " :b_tipoPagamentoAnterior, :b_descricaoPagamentoAnterior, :b_natureza, :b_dtEfeitoLegal,"
    " :b_dtAssinatura, :b_cptDevida)";

const char kSqlInsereDadosCalc[] =
    "INSERT INTO VIZIVARI.DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
    " I_PROCESSAMENTOS, I_FUNCIONARIOS, VLR_PROVENTOS, VLR_DESCONTOS, DT_PAGTO,"
    " I_PROCESSAMENTOS_LOTES, PROVISIONADO, ORDEM_CALCULO) VALUES (:b_entidade, :b_tipoproc,"
    " :b_cptproc, :b_codproc, :b_codfunc, :b_totprov, :b_totdesc, :b_dtpagto,"
    " CASE WHEN :b_tipoproc = 11 THEN :b_loteproc ELSE NULL END, :b_provisionado, :b_ordcalc)";

// A person who is not Brazilian, whose employment history in force at the end of the
// competence makes him an FGTS optant, in a link of SEFIP category 3.
const char kSqlGfipEstrangeiro[] =
    "SELECT 'S' FROM VIZIVARI.PESSOAS_FISICAS, VIZIVARI.FUNCIONARIOS,"
    " VIZIVARI.HIST_FUNCIONARIOS, VIZIVARI.VINCULOS"
    " WHERE FUNCIONARIOS.I_ENTIDADES = :b_entidade AND FUNCIONARIOS.I_FUNCIONARIOS = :b_codfunc"
    " AND PESSOAS_FISICAS.I_PESSOAS = FUNCIONARIOS.I_PESSOAS"
    " AND HIST_FUNCIONARIOS.I_ENTIDADES = FUNCIONARIOS.I_ENTIDADES"
    " AND HIST_FUNCIONARIOS.I_FUNCIONARIOS = FUNCIONARIOS.I_FUNCIONARIOS"
    " AND HIST_FUNCIONARIOS.DT_ALTERACOES = VIZIVARI.DBF_GETDATAHISFUN("
    "HIST_FUNCIONARIOS.I_ENTIDADES, HIST_FUNCIONARIOS.I_FUNCIONARIOS, :b_fimcpt)"
    " AND VINCULOS.I_VINCULOS = HIST_FUNCIONARIOS.I_VINCULOS"
    " AND PESSOAS_FISICAS.NACIONALIDADE <> 'B' AND HIST_FUNCIONARIOS.OPTANTE_FGTS = 'S'"
    " AND VINCULOS.CATEGORIA_SEFIP = 3";

// The marker, unless the processing already has it (its key is the whole row).
const char kSqlInsereGfip[] =
    "INSERT INTO VIZIVARI.MODALIDADES_GFIP (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
    " I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (:b_entidade, :b_tipoproc, :b_cptproc,"
    " :b_codproc, :b_codfunc) ON CONFLICT DO NOTHING";

// The host's previous payment as the processing header stores it; a run without one has
// none ('N', blanks, no dates).
struct PagtoAnteriorSql {
    char eh = FLAG_NAO, tipo = ' ', natureza = ' ';
    std::string descricao;
    int dtEfeitoLegal = kDataNula, dtAssinatura = kDataNula, cptDevida = kDataNula;
};

constexpr size_t kMaxDescricaoPagtoAnterior = 255;

PagtoAnteriorSql LePagtoAnterior(const PagtoAnterior *p) {
    PagtoAnteriorSql r;
    if (!p) return r;
    r.eh = p->ehPagtoAnterior;
    r.tipo = p->tipoPagamentoAnterior;
    r.natureza = p->natureza;
    r.descricao = TextoHost(p->descricao, kMaxDescricaoPagtoAnterior);
    r.dtEfeitoLegal = p->dtEfeitoLegal;
    r.dtAssinatura = p->dtAssinatura;
    r.cptDevida = p->cptDevida;
    return r;
}

int InsereProcessamento(ContextoCalculo *ctx, const PagtoAnteriorSql &pa) {
    std::string dtPagto = ConverteDataStr(ctx->dtPagto);
    std::string efeito = ConverteDataStr(pa.dtEfeitoLegal);
    std::string assinatura = ConverteDataStr(pa.dtAssinatura);
    std::string devida = ConverteDataStr(pa.cptDevida);
    return SqlExecuta(
        kSqlInsereProcessamento,
        {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, dtPagto, ctx->simulado,
         CaractereOuNulo(pa.eh), CaractereOuNulo(pa.tipo),
         TextoOuNulo(pa.descricao, EmBranco(pa.descricao)), CaractereOuNulo(pa.natureza),
         TextoOuNulo(efeito, DataAusente(pa.dtEfeitoLegal)),
         TextoOuNulo(assinatura, DataAusente(pa.dtAssinatura)),
         TextoOuNulo(devida, DataAusente(pa.cptDevida))});
}

// NULL before the provisions start (none set, or the competence before its month), else 'N'.
Entrada Provisionado(const ContextoCalculo *ctx) {
    int inicio = ctx->stParam->dt_inicial;
    if (!VerificaData(inicio) ||
        ctx->competencia < MontaData(RetornaAno(inicio), RetornaMes(inicio), 1))
        return Entrada::Nulo();
    return Entrada::Caractere(FLAG_NAO);
}

bool MarcaGfipNoTipo(int tipoProc) {
    return tipoProc == TIPO_PROC_MENSAL || tipoProc == TIPO_PROC_COMPLEMENTAR ||
           tipoProc == TIPO_PROC_FERIAS;
}

}  // namespace

int GravaProcessamento(ContextoCalculo *ctx) {
    PagtoAnteriorSql pa = LePagtoAnterior(ctx->stPagtoAnt);
    char dtPagtoLido[11] = {};
    int achou =
        SqlSeleciona(kSqlLeProcessamento,
                     {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc}, {dtPagtoLido});
    int ok;
    if (!achou) {  // missing, or the read failed: the insert is tried
        ok = InsereProcessamento(ctx, pa);
    } else if (ConverteStrData(dtPagtoLido) > kDataNula) {
        ok = 1;  // a header with its payment date is left as it is
    } else {
        std::string dtPagto = ConverteDataStr(ctx->dtPagto);
        ok = SqlExecuta(kSqlAtualizaProcessamento, {dtPagto, CaractereOuNulo(pa.eh), ctx->entidade,
                                                    ctx->tipoProc, ctx->cptProc, ctx->codProc});
    }
    if (ok) ctx->procGravado = 1;
    return ok;
}

int InsereProcessamentoSeFaltar(ContextoCalculo *ctx) {
    int existe = 0;
    if (SqlSeleciona(kSqlExisteProcessamento,
                     {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc}, {&existe}))
        return 1;
    if (sqlca.sqlcode != SQLE_NOTFOUND) return 0;
    return InsereProcessamento(ctx, LePagtoAnterior(ctx->stPagtoAnt));
}

int ResolveLoteProcessamento(ContextoCalculo *ctx) {
    if (ctx->tipoProc != TIPO_PROC_MENSAL || ctx->loteProc != 0) return 1;
    int lote = BuscaLoteProcessamento(ctx);
    if (lote <= 0) return 0;
    ctx->loteProc = lote;
    return 1;
}

int GravaDadosCalc(ContextoCalculo *ctx) {
    if (!ctx->procGravado && !GravaProcessamento(ctx)) return 0;
    if (!ResolveLoteProcessamento(ctx)) return 0;
    std::string dtPagto = ConverteDataStr(ctx->dtPagto);
    MarcaCabecalhoGravado(ctx, ctx->stFun->i_funcionarios);
    return SqlExecuta(
        kSqlInsereDadosCalc,
        {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, ctx->stFun->i_funcionarios,
         ctx->stDadosMes->totalProv, ctx->stDadosMes->totalDesc, dtPagto, ctx->loteProc,
         Provisionado(ctx), ctx->stFun->ordcalc_func});
}

int GravaModalidadeGfip(ContextoCalculo *ctx, int tipoProc, int codProc) {
    // The process type and the employee's federal regime are tested before the person's
    // lookup, which only matters when both leave the question open: the writer of the bases
    // calls this for every row of the social-security and FGTS bases.
    if (!MarcaGfipNoTipo(tipoProc)) return 1;
    int codFunc = ctx->stFun->i_funcionarios;
    if (ctx->stFun->prev_federal != FLAG_SIM) {
        std::string fim = FimCompetencia(ctx);
        char estrangeiro = FLAG_NAO;
        if (!SqlSeleciona(kSqlGfipEstrangeiro, {ctx->entidade, codFunc, fim},
                          {Saida::Caractere(&estrangeiro)})) {
            if (sqlca.sqlcode != SQLE_NOTFOUND) return 0;
            estrangeiro = FLAG_NAO;
        }
        if (estrangeiro != FLAG_SIM) return 1;
    }
    return OkOuSemLinha(
        SqlExecuta(kSqlInsereGfip, {ctx->entidade, tipoProc, ctx->cptProc, codProc, codFunc}));
}
