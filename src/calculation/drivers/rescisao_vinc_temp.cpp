// The automatic termination of a temporary contract: the absence check, the replacement of the
// month's earlier termination, the termination input built from the contract's data with fixed
// defaults, and the nested termination run (with its provisions in one provisions mode).
#include "calculation/drivers/rescisao_vinc_temp.h"

#include "calculation/contexto.h"
#include "calculation/drivers/laco_funcionarios.h"
#include "calculation/drivers/verificacao_rescisao.h"
#include "calculation/preparacao/preparacao.h"
#include "calculation/selecao/selecao_antecipada.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "provisions/provisoes.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kMotivoPadrao = 1;  // the reason when the link's cannot be read
constexpr int kProcRescisaoHomolognet = 1;

const char kSqlTipoAfast[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETTIPOAFAST(1, :b_entidade, :b_codfunc, :b_dia, 'S'), 0)";

// The employee's termination in the month of the contract's end; the highest number when he
// holds more than one there (an aggregate, so always one row).
const char kSqlRescisaoDoMes[] =
    "SELECT IFNULL(MAX(I_RESCISOES), 0) FROM VIZIVARI.VW_RESCISOES WHERE I_ENTIDADES ="
    " :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND DT_RESCISAO >= :b_mesini AND DT_RESCISAO <"
    " :b_mesfin";
const char kSqlProximaRescisao[] =
    "SELECT IFNULL(MAX(I_RESCISOES), 0) + 1 FROM VIZIVARI.VW_RESCISOES WHERE I_ENTIDADES ="
    " :b_entidade AND I_FUNCIONARIOS = :b_codfunc";
const char kSqlExcluiRescisao[] =
    "DELETE FROM VIZIVARI.RESCISOES WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS ="
    " :b_codfunc AND I_RESCISOES = :b_rescisao";
const char kSqlExcluiRescisaoAutonomo[] =
    "DELETE FROM VIZIVARI.RESCISOES_AUTONOMO WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS ="
    " :b_codfunc AND I_RESCISOES = :b_rescisao";

const char kSqlMotivo[] =
    "SELECT IFNULL(I_MOTIVOS_RESC, 0) FROM VIZIVARI.VINCULOS WHERE I_VINCULOS = :b_vinculo";

// The contract ending on the employee's dt_fim_vinculo. Its act when he has more than one
// contract row, else the act of his position history row of the admission day (the first of
// that day).
const char kSqlContrato[] =
    "SELECT CASE WHEN (SELECT COUNT(*) FROM VIZIVARI.FUNCIONARIOS_VINCTEMP v2 WHERE"
    " v2.I_ENTIDADES = vt.I_ENTIDADES AND v2.I_FUNCIONARIOS = vt.I_FUNCIONARIOS) > 1 THEN"
    " IFNULL(vt.I_ATOS, 0) ELSE IFNULL((SELECT hc.I_ATOS FROM VIZIVARI.HIST_CARGOS hc JOIN"
    " VIZIVARI.FUNCIONARIOS f ON f.I_ENTIDADES = hc.I_ENTIDADES AND f.I_FUNCIONARIOS ="
    " hc.I_FUNCIONARIOS WHERE hc.I_ENTIDADES = vt.I_ENTIDADES AND hc.I_FUNCIONARIOS ="
    " vt.I_FUNCIONARIOS AND substr(hc.DT_ALTERACOES, 1, 10) = f.DT_ADMISSAO ORDER BY"
    " hc.DT_ALTERACOES LIMIT 1), 0) END, IFNULL(vt.JORNADA_SEM_INTEG, 'N'),"
    " IFNULL(vt.JORNADA_TRAB_SABADO, 'N'), IFNULL(vt.QTD_DSR_DIR_AFAST, 0),"
    " IFNULL(vt.MESES_MOV_FINANC, 0), vt.PROCESSAMENTO_RESCISAO FROM"
    " VIZIVARI.FUNCIONARIOS_VINCTEMP vt WHERE vt.I_ENTIDADES = :b_entidade AND"
    " vt.I_FUNCIONARIOS = :b_codfunc AND vt.DT_FIM_VINCULO = :b_fimvinculo";

// What the contract row gives the termination; its defaults stand when it cannot be read.
struct ContratoTemporario {
    int ato = 0;
    char jornadaSemInteg = FLAG_NAO, jornadaTrabSabado = FLAG_NAO;
    int qtdDsrDirAfast = 0, mesesMovFinanc = 0;
    int processamentoRescisao = 0;  // 1: the results go to the HOMOLOGNET tables
};

int CodFunc(const ContextoCalculo *ctx) {
    return ctx->stFun->i_funcionarios;
}

// 1 when the employee is terminated already on the day before the competence.
bool JaRescindido(ContextoCalculo *ctx) {
    int classe = 0;
    const std::string dia = ConverteDataStr(SomaDias(ctx->competencia, -1));
    if (!SqlSeleciona(kSqlTipoAfast, {ctx->entidade, CodFunc(ctx), dia}, {&classe})) return false;
    return classe == AFAST_RESCINDIDO;  // DBF_GETTIPOAFAST: the employee is terminated
}

// The number of the new termination: the one of the month's earlier termination, which is
// deleted (from RESCISOES, or from RESCISOES_AUTONOMO when it is not there), or the next free
// one. 0 when the delete failed.
int NumeroRescisao(ContextoCalculo *ctx) {
    const int fim = ctx->stFun->dt_fim_vinculo;
    const int mesIni = MontaData(RetornaAno(fim), RetornaMes(fim), 1);
    int numero = 0;
    SqlSeleciona(kSqlRescisaoDoMes,
                 {ctx->entidade, CodFunc(ctx), ConverteDataStr(mesIni),
                  ConverteDataStr(SomaMeses(mesIni, 1))},
                 {&numero});
    if (numero == 0) {
        if (!SqlSeleciona(kSqlProximaRescisao, {ctx->entidade, CodFunc(ctx)}, {&numero}))
            numero = 1;
        return numero;
    }
    if (!SqlExecuta(kSqlExcluiRescisao, {ctx->entidade, CodFunc(ctx), numero}) &&
        sqlca.sqlcode == SQLE_NOTFOUND)
        SqlExecuta(kSqlExcluiRescisaoAutonomo, {ctx->entidade, CodFunc(ctx), numero});
    return VerificaSqlOk(sqlca.sqlcode) ? numero : 0;
}

int MotivoRescisao(ContextoCalculo *ctx) {
    int motivo = 0;
    if (!SqlSeleciona(kSqlMotivo, {ctx->stFun->i_vinculos}, {&motivo})) return kMotivoPadrao;
    return motivo;
}

ContratoTemporario LeContrato(ContextoCalculo *ctx) {
    ContratoTemporario c;
    if (!SqlSeleciona(
            kSqlContrato,
            {ctx->entidade, CodFunc(ctx), ConverteDataStr(ctx->stFun->dt_fim_vinculo)},
            {&c.ato, Saida::Caractere(&c.jornadaSemInteg), Saida::Caractere(&c.jornadaTrabSabado),
             &c.qtdDsrDirAfast, &c.mesesMovFinanc, &c.processamentoRescisao}))
        return ContratoTemporario{};
    return c;
}

int UltimoDiaCompetencia(const ContextoCalculo *ctx) {
    return MontaData(ctx->anoProc, ctx->mesProc, DiasDoMes(ctx->anoProc, ctx->mesProc));
}

// The termination input: every field zero but the fixed defaults and the contract's data.
EntradaRescisao EntradaDoContrato(const ContextoCalculo *ctx, int numero, int motivo,
                                  const ContratoTemporario &c) {
    EntradaRescisao r{};
    r.rescisao = numero;
    r.motivoresc = motivo;
    r.ato = c.ato;
    r.dt_aviso = r.dt_rescisao = ctx->stFun->dt_fim_vinculo;
    r.aviso_ind = FLAG_NAO;
    r.fgts_mesant = FLAG_SIM;
    r.compl_mensal = FLAG_NAO;
    r.calc_princ = FLAG_SIM;
    r.verba_resc = FLAG_NAO;
    r.trab_dia_resc = FLAG_SIM;
    r.deb_adm_pub = r.proc_adm = FLAG_NAO;
    r.mensal = FLAG_SIM;
    r.repor_vaga = FLAG_NAO;
    r.incapaz_trab = '0';
    r.aviso_desc = r.novo_emprego = FLAG_NAO;
    r.jornada_sem_integ = c.jornadaSemInteg;
    r.jornada_trab_sabado = c.jornadaTrabSabado;
    r.qtd_dsr_dir_afast = c.qtdDsrDirAfast;
    r.meses_mov_financ = c.mesesMovFinanc;
    // The texts are only read (CriaCalculoResc copies them).
    r.causa_afastamento = const_cast<char *>("");
    r.nexo_causal = const_cast<char *>("0");
    r.cumprimento = -1;
    r.observacao = const_cast<char *>("0");
    r.dtRescisaoOrig = r.dt_rescisao;
    if (c.processamentoRescisao == kProcRescisaoHomolognet)
        r.dt_rescisao = UltimoDiaCompetencia(ctx);
    return r;
}

OpcoesContexto OpcoesRescisao(const ContextoCalculo *ctx, const char *filtro) {
    OpcoesContexto o;
    o.debug = ctx->stParam->mostraMsg == FLAG_SIM;
    o.filtroFunc = filtro;
    o.entidade = ctx->entidade;
    o.competencia = ctx->competencia;
    o.tipoProc = TIPO_PROC_MENSAL;
    o.codProc = ctx->codProc;
    o.loteProc = ctx->loteProc;
    o.dtPagto = ctx->dtPagto;
    o.modoExec = MODO_EXEC_VINC_TEMP;
    o.commitFunc = ctx->commitFunc;
    o.simulado = ctx->simulado;
    return o;
}

// The nested termination run, then its provisions when the parent runs only those of the
// employees that have them.
int RodaRescisao(ContextoCalculo *ctx, const EntradaRescisao &r, const ContratoTemporario &c) {
    char filtro[40];
    std::snprintf(filtro, sizeof filtro, "F.I_FUNCIONARIOS = %d", CodFunc(ctx));
    const VerbaRescisao semVerbas[1] = {};
    ContextoAlocado aninhado;
    ContextoCalculo *n = aninhado.get();
    if (!CriaCalculoResc(n, OpcoesRescisao(ctx, filtro), &r, semVerbas, nullptr)) return 0;
    n->homolognet = c.processamentoRescisao;
    int resultado = CarregaDadosCalculo(n) && VerificaRescisaoCalculo(n) && CalcFuncionarios(n);
    if (resultado && ctx->modoProvisao == MODO_PROV_EXISTENTES)
        resultado = ExecutaProvisoes(n, ctx->competencia, TIPO_PROC_MENSAL, kProcPrincipal,
                                     MODO_PROV_NORMAL);
    return resultado;
}

// Prefixes the last-error text (the cause) with what failed.
void ExplicaFalha(const ContextoCalculo *ctx) {
    char prefixo[200];
    std::snprintf(prefixo, sizeof prefixo,
                  "ERRO: A rescisão automática do contrato temporário do funcionário %d, "
                  "encerrado em %s, falhou! ",
                  CodFunc(ctx), ConverteDataStr(ctx->stFun->dt_fim_vinculo).c_str());
    DefineMsgUltErro((prefixo + std::string(gMsgUltErro)).c_str());
}

}  // namespace

int GeraRescisaoVincTemp(ContextoCalculo *ctx) {
    if (JaRescindido(ctx)) return 1;
    // the termination replaced and the one written change what the selection reads of this
    // person's contracts: the payroll passes' kept rows are no longer those a new read gives
    if (ctx->stSelecaoFolha) ctx->stSelecaoFolha->valida = false;
    int numero = NumeroRescisao(ctx);
    int resultado = 0;
    if (numero != 0) {
        ProgressoSuspenso progresso;
        const int motivo = MotivoRescisao(ctx);
        const ContratoTemporario contrato = LeContrato(ctx);
        resultado = RodaRescisao(ctx, EntradaDoContrato(ctx, numero, motivo, contrato), contrato);
    }
    if (!resultado) ExplicaFalha(ctx);
    return resultado;
}
