// The termination record writer: the processing header when it is missing, the termination
// record (RESCISOES, or RESCISOES_AUTONOMO for a guardianship counsellor's contract) from the
// host's record, or its complementary mark in a later processing, and the link of the
// termination to the processing.
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "results/cabecalhos.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

#include <cstdio>
#include <string>

namespace {

// A termination calculated again replaces its record; its complementary mark and its links
// stay.
const char kSqlGravaRescisao[] =
    "INSERT INTO VIZIVARI.RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
    " I_MOTIVOS_APOS, I_ATOS, DT_AVISO, DT_RESCISAO, AVISO_IND, VLR_SALDO_FGTS, FGTS_MESANT,"
    " COMPL_MENSAL, TRAB_DIA_RESC, FERIAS_VENC, FERIAS_PROP, DEB_ADM_PUB, PROC_ADM,"
    " TIPO_DECISAO, MENSAL, REPOR_VAGA, INCAPAZ_TRAB, AVISO_DESC, DIAS_AVISO_IND,"
    " DIAS_AVISO_DESC, NOVO_EMPREGO, JORNADA_SEM_INTEG, JORNADA_TRAB_SABADO, QTD_DSR_DIR_AFAST,"
    " MESES_MOV_FINANC, CAUSA_AFASTAMENTO, NEXO_CAUSAL, CALCPRINC, PROCESSAMENTO_CALCULO,"
    " CUMPRIMENTO, TIPO_AVISO, I_PESSOAS_EMPREGADOR, OBSERVACAO) VALUES (:b_entidade,"
    " :b_codfunc, :b_rescisao, :b_motivoresc, :b_motivoapos, :b_ato, :b_dt_aviso,"
    " :b_dt_rescisao, :b_aviso_ind, :b_vlr_saldo_fgts, :b_fgts_mesant, :b_compl_mensal,"
    " :b_trab_dia_resc, :b_feriasvenc, :b_feriasprop, :b_deb_adm_pub, :b_proc_adm, 'J',"
    " :b_mensal, :b_repor_vaga, :b_incapaz_trab, :b_aviso_desc, :b_dias_aviso_ind,"
    " :b_dias_aviso_desc, :b_novo_emprego, :b_jornada_sem_integ, :b_jornada_trab_sabado,"
    " :b_qtd_dsr_dir_afast, :b_meses_mov_financ, :b_causa_afastamento, :b_nexo_causal,"
    " :b_calc_princ, :b_homolognet, :b_cumprimento, :b_tipo_aviso, :b_i_pessoas_empregador,"
    " :b_observacao)"
    " ON CONFLICT (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES) DO UPDATE SET"
    " I_MOTIVOS_RESC = excluded.I_MOTIVOS_RESC, I_MOTIVOS_APOS = excluded.I_MOTIVOS_APOS,"
    " I_ATOS = excluded.I_ATOS, DT_AVISO = excluded.DT_AVISO,"
    " DT_RESCISAO = excluded.DT_RESCISAO, AVISO_IND = excluded.AVISO_IND,"
    " VLR_SALDO_FGTS = excluded.VLR_SALDO_FGTS, FGTS_MESANT = excluded.FGTS_MESANT,"
    " COMPL_MENSAL = excluded.COMPL_MENSAL, TRAB_DIA_RESC = excluded.TRAB_DIA_RESC,"
    " FERIAS_VENC = excluded.FERIAS_VENC, FERIAS_PROP = excluded.FERIAS_PROP,"
    " DEB_ADM_PUB = excluded.DEB_ADM_PUB, PROC_ADM = excluded.PROC_ADM,"
    " TIPO_DECISAO = excluded.TIPO_DECISAO, MENSAL = excluded.MENSAL,"
    " REPOR_VAGA = excluded.REPOR_VAGA, INCAPAZ_TRAB = excluded.INCAPAZ_TRAB,"
    " AVISO_DESC = excluded.AVISO_DESC, DIAS_AVISO_IND = excluded.DIAS_AVISO_IND,"
    " DIAS_AVISO_DESC = excluded.DIAS_AVISO_DESC, NOVO_EMPREGO = excluded.NOVO_EMPREGO,"
    " JORNADA_SEM_INTEG = excluded.JORNADA_SEM_INTEG,"
    " JORNADA_TRAB_SABADO = excluded.JORNADA_TRAB_SABADO,"
    " QTD_DSR_DIR_AFAST = excluded.QTD_DSR_DIR_AFAST,"
    " MESES_MOV_FINANC = excluded.MESES_MOV_FINANC,"
    " CAUSA_AFASTAMENTO = excluded.CAUSA_AFASTAMENTO, NEXO_CAUSAL = excluded.NEXO_CAUSAL,"
    " CALCPRINC = excluded.CALCPRINC, PROCESSAMENTO_CALCULO = excluded.PROCESSAMENTO_CALCULO,"
    " CUMPRIMENTO = excluded.CUMPRIMENTO, TIPO_AVISO = excluded.TIPO_AVISO,"
    " I_PESSOAS_EMPREGADOR = excluded.I_PESSOAS_EMPREGADOR, OBSERVACAO = excluded.OBSERVACAO";

const char kSqlGravaRescisaoAutonomo[] =
    "INSERT INTO VIZIVARI.RESCISOES_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
    " I_MOTIVOS_RESC, I_ATOS, DT_RESCISAO, TRAB_DIA_RESC, FERIAS_VENC, FERIAS_PROP)"
    " VALUES (:b_entidade, :b_codfunc, :b_rescisao, :b_motivoresc, :b_ato, :b_dt_rescisao,"
    " :b_trab_dia_resc, :b_feriasvenc, :b_feriasprop)"
    " ON CONFLICT (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES) DO UPDATE SET"
    " I_MOTIVOS_RESC = excluded.I_MOTIVOS_RESC, I_ATOS = excluded.I_ATOS,"
    " DT_RESCISAO = excluded.DT_RESCISAO, TRAB_DIA_RESC = excluded.TRAB_DIA_RESC,"
    " FERIAS_VENC = excluded.FERIAS_VENC, FERIAS_PROP = excluded.FERIAS_PROP";

const char kSqlComplementa[] =
    "UPDATE VIZIVARI.RESCISOES SET COMPLEMENTAR = 'S',"
    " CALCPRINC = IFNULL(CALCPRINC, :b_calc_princ) WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_RESCISOES = :b_rescisao";

const char kSqlComplementaAutonomo[] =
    "UPDATE VIZIVARI.RESCISOES_AUTONOMO SET COMPLEMENTAR = 'S' WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_RESCISOES = :b_rescisao";

#define T9_CHAVE_LINK                                                  \
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc" \
    " AND I_RESCISOES = :b_rescisao AND I_TIPOS_PROC = :b_tipoproc"    \
    " AND I_COMPETENCIAS = :b_cptproc AND I_PROCESSAMENTOS = :b_codproc"
const char kSqlExisteLink[] = "SELECT I_TIPOS_PROC FROM VIZIVARI.RESCISOES_PROC" T9_CHAVE_LINK;
const char kSqlExisteLinkAutonomo[] =
    "SELECT I_TIPOS_PROC FROM VIZIVARI.RESCISOES_PROC_AUTONOMO" T9_CHAVE_LINK;
#undef T9_CHAVE_LINK

const char kSqlInsereLink[] =
    "INSERT INTO VIZIVARI.RESCISOES_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
    " I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, RECOLH_GRFC) VALUES (:b_entidade,"
    " :b_codfunc, :b_rescisao, :b_tipoproc, :b_cptproc, :b_codproc, 'N')";
const char kSqlInsereLinkAutonomo[] =
    "INSERT INTO VIZIVARI.RESCISOES_PROC_AUTONOMO (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
    " I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS) VALUES (:b_entidade, :b_codfunc,"
    " :b_rescisao, :b_tipoproc, :b_cptproc, :b_codproc)";

// The host's texts as their columns hold them.
constexpr size_t kMaxCausaAfastamento = 3;
constexpr size_t kMaxNexoCausal = 99;
constexpr size_t kMaxObservacao = 254;
constexpr int kSemCumprimento = -1;

std::string Apara(const std::string &t) {
    size_t i = t.find_first_not_of(' ');
    if (i == std::string::npos) return std::string();
    return t.substr(i, t.find_last_not_of(' ') - i + 1);
}

// A text the host gave as "0" (or not at all).
bool Ausente(const std::string &t) {
    return t == "0" || EmBranco(t);
}

// A flag written only when it is 'S'.
Entrada SimOuNulo(char c) {
    return c == FLAG_SIM ? Entrada::Caractere(c) : Entrada::Nulo();
}

// The host's texts cut to their columns, kept alive for the statement.
struct TextosRescisao {
    std::string causa, nexo, observacao;
    explicit TextosRescisao(const CopiaEntradaRescisao &r)
        : causa(TextoHost(Apara(r.causa_afastamento).c_str(), kMaxCausaAfastamento)),
          nexo(TextoHost(r.nexo_causal.c_str(), kMaxNexoCausal)),
          observacao(TextoHost(r.observacao.c_str(), kMaxObservacao)) {}
};

int InsereRescisao(ContextoCalculo *ctx, const CopiaEntradaRescisao &r, const DadosRescisao &h) {
    const TextosRescisao t(r);
    const std::string aviso = ConverteDataStr(r.dt_aviso);
    const std::string data = ConverteDataStr(r.dtRescisaoOrig);
    return SqlExecuta(
        kSqlGravaRescisao,
        {ctx->entidade,
         ctx->stFun->i_funcionarios,
         r.rescisao,
         r.motivoresc,
         CodigoOuNulo(r.motivoapos),
         CodigoOuNulo(r.ato),
         TextoOuNulo(aviso, DataAusente(r.dt_aviso)),
         data,
         FlagOuPadrao(r.aviso_ind, FLAG_NAO),
         r.vlr_saldo_fgts,
         FlagOuPadrao(r.fgts_mesant, FLAG_NAO),
         FlagOuPadrao(r.compl_mensal, FLAG_NAO),
         FlagOuPadrao(r.trab_dia_resc, FLAG_SIM),
         h.feriasvenc,
         h.feriasprop,
         FlagOuPadrao(r.deb_adm_pub, FLAG_NAO),
         FlagOuPadrao(r.proc_adm, FLAG_NAO),
         FlagOuPadrao(r.mensal, FLAG_NAO),
         FlagOuPadrao(r.repor_vaga, FLAG_NAO),
         r.incapaz_trab == '0' || r.incapaz_trab == 0 ? Entrada::Nulo()
                                                      : Entrada::Caractere(r.incapaz_trab),
         FlagOuPadrao(r.aviso_desc, FLAG_NAO),
         CodigoOuNulo(r.dias_aviso_ind),
         CodigoOuNulo(r.dias_aviso_desc),
         SimOuNulo(r.novo_emprego),
         SimOuNulo(r.jornada_sem_integ),
         SimOuNulo(r.jornada_trab_sabado),
         CodigoOuNulo(r.qtd_dsr_dir_afast),
         CodigoOuNulo(r.meses_mov_financ),
         TextoOuNulo(t.causa, t.causa.empty()),
         TextoOuNulo(t.nexo, Ausente(t.nexo)),
         FlagOuPadrao(r.calc_princ, FLAG_SIM),
         ctx->homolognet,
         r.cumprimento == kSemCumprimento ? Entrada::Nulo() : Entrada(r.cumprimento),
         CodigoOuNulo(r.tipo_aviso),
         CodigoOuNulo(r.i_pessoas_empregador),
         TextoOuNulo(t.observacao, Ausente(t.observacao))});
}

int InsereRescisaoAutonomo(ContextoCalculo *ctx, const CopiaEntradaRescisao &r,
                           const DadosRescisao &h) {
    const std::string data = ConverteDataStr(r.dtRescisaoOrig);
    return SqlExecuta(
        kSqlGravaRescisaoAutonomo,
        {ctx->entidade, ctx->stFun->i_funcionarios, r.rescisao, r.motivoresc, CodigoOuNulo(r.ato),
         data, FlagOuPadrao(r.trab_dia_resc, FLAG_SIM), h.feriasvenc, h.feriasprop});
}

// A complementary processing marks the termination it calculates again; the termination must
// exist.
int MarcaComplementar(ContextoCalculo *ctx, const CopiaEntradaRescisao &r, bool autonomo) {
    const int codFunc = ctx->stFun->i_funcionarios;
    int ok = autonomo ? SqlExecuta(kSqlComplementaAutonomo, {ctx->entidade, codFunc, r.rescisao})
                      : SqlExecuta(kSqlComplementa, {FlagOuPadrao(r.calc_princ, FLAG_SIM),
                                                     ctx->entidade, codFunc, r.rescisao});
    if (ok) return 1;
    if (sqlca.sqlcode == SQLE_NOTFOUND) {
        char msg[300];
        std::snprintf(msg, sizeof msg,
                      "ERRO: A rescisão %d do funcionário %d não foi encontrada para o "
                      "processamento complementar!",
                      r.rescisao, codFunc);
        AvisaErro(msg);
    }
    return 0;
}

// The link of the termination to the run's processing, when it is missing.
int LigaProcessamento(ContextoCalculo *ctx, int rescisao, bool autonomo) {
    const int codFunc = ctx->stFun->i_funcionarios;
    int tipo = 0;
    if (SqlSeleciona(autonomo ? kSqlExisteLinkAutonomo : kSqlExisteLink,
                     {ctx->entidade, codFunc, rescisao, ctx->tipoProc, ctx->cptProc, ctx->codProc},
                     {&tipo}))
        return 1;
    if (sqlca.sqlcode != SQLE_NOTFOUND) return 0;
    return SqlExecuta(
        autonomo ? kSqlInsereLinkAutonomo : kSqlInsereLink,
        {ctx->entidade, codFunc, rescisao, ctx->tipoProc, ctx->cptProc, ctx->codProc});
}

// The table of the employee's termination by his guardianship counsellor flag; any other
// value than 'S' or 'N' is refused rather than sending the termination to the wrong table.
bool TabelaDaRescisao(const ContextoCalculo *ctx, bool *autonomo) {
    const char c = ctx->stFun->conselheiro_tutelar;
    *autonomo = c == FLAG_SIM;
    if (c == FLAG_SIM || c == FLAG_NAO) return true;
    char msg[300];
    std::snprintf(msg, sizeof msg,
                  "ERRO: O indicador de conselheiro tutelar do funcionário %d é inválido (%c): a "
                  "rescisão não foi gravada!",
                  ctx->stFun->i_funcionarios, c ? c : ' ');
    AvisaErro(msg);
    return false;
}

}  // namespace

int GravaRescisao(ContextoCalculo *ctx) {
    const DadosRescisao &h = *ctx->stResc;
    const CopiaEntradaRescisao &r = *h.dadres;
    bool autonomo = false;
    if (!TabelaDaRescisao(ctx, &autonomo)) return 0;
    if (!InsereProcessamentoSeFaltar(ctx)) return 0;
    int ok;
    if (ctx->tipoProc == TIPO_PROC_MENSAL)
        ok = autonomo ? InsereRescisaoAutonomo(ctx, r, h) : InsereRescisao(ctx, r, h);
    else
        ok = MarcaComplementar(ctx, r, autonomo);
    if (!ok || !LigaProcessamento(ctx, r.rescisao, autonomo)) return 0;
    if (!ctx->procGravado) ctx->procGravado = 1;
    return 1;
}
