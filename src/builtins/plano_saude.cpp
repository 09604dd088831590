// VALOR built-ins of the health plan: the employee's health-plan expenses of a month
// (VALORPLANOSAUDE) and the open installments of his medical procedure authorisations
// (PROCEDMEDICOS). Each row summed is recorded for the results store, which writes the expense
// as charged by this processing or marks the installment as discounted. An employee outside
// the run's set of employees with expenses reads none.
#include "builtins/familias.h"

#include "calculation/contexto.h"
#include "calculation/dados_mes/chaves_tabelas.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <cstring>
#include <string>

namespace {

// The expenses of the month: of a provider (0: any), a kind (1 to 3; another: any), a
// beneficiary (1 the holder's own plan, 2 a dependant's, 0 any) and a plan (0: any; a plan
// applies only with a provider).
const char kSqlDespesas[] =
    "SELECT FSD.I_PESSOAS, FSD.I_SEQUENCIAIS, FSD.TIPO_DESP_PLANO_SAUDE, FSD.DT_INICIAL, "
    "FSD.VLR_DESP FROM VIZIVARI.FUNC_PLANOS_SAUDE_DESP FSD JOIN VIZIVARI.FUNC_PLANOS_SAUDE FS "
    "ON FS.I_PESSOAS = FSD.I_PESSOAS AND FS.I_ENTIDADES = FSD.I_ENTIDADES AND "
    "FS.I_FUNCIONARIOS = FSD.I_FUNCIONARIOS AND FS.I_SEQUENCIAIS = FSD.I_SEQUENCIAIS "
    "WHERE (FSD.I_PESSOAS = :b_prestador OR :b_prestador = 0) AND FSD.I_ENTIDADES = "
    ":b_entidade AND FSD.I_FUNCIONARIOS = :b_codfunc AND FSD.DT_INICIAL = :b_cpt AND "
    "((:b_tipo = 1 AND FSD.TIPO_DESP_PLANO_SAUDE = '1') OR (:b_tipo = 2 AND "
    "FSD.TIPO_DESP_PLANO_SAUDE = '2') OR (:b_tipo = 3 AND FSD.TIPO_DESP_PLANO_SAUDE = '3') OR "
    "NOT (:b_tipo = 1 OR :b_tipo = 2 OR :b_tipo = 3)) AND "
    "((:b_benef = 1 AND FS.I_PESSOAS_FUNC IS NULL AND FS.I_DEPENDENTES IS NULL) OR (:b_benef = 2 "
    "AND FS.I_PESSOAS_FUNC IS NOT NULL AND "
    "FS.I_DEPENDENTES IS NOT NULL) OR :b_benef = 0) AND (((FS.I_PLANOS_SAUDE = :b_plano) AND "
    "(:b_prestador > 0)) OR (:b_plano = 0))";

// The entity's employees with an expense of a plan of theirs: no one else has a row of
// kSqlDespesas (chaves_tabelas.h).
const char kSqlComDespesas[] =
    "SELECT DISTINCT FS.I_FUNCIONARIOS FROM VIZIVARI.FUNC_PLANOS_SAUDE FS WHERE FS.I_ENTIDADES "
    "= :b_entidade AND EXISTS (SELECT 1 FROM VIZIVARI.FUNC_PLANOS_SAUDE_DESP FSD WHERE "
    "FSD.I_PESSOAS = FS.I_PESSOAS AND FSD.I_ENTIDADES = FS.I_ENTIDADES AND FSD.I_FUNCIONARIOS = "
    "FS.I_FUNCIONARIOS AND FSD.I_SEQUENCIAIS = FS.I_SEQUENCIAIS) ORDER BY FS.I_FUNCIONARIOS "
    "LIMIT :b_limite";

// The installments of the employee's authorisations: open ('1') or, in a nested or virtual
// run (:b_aninhado 'S'), discounted ('3'); of a competence (:b_cpt NULL: any) and a provider
// (0: any; kind 1 a medical institution, 2 a doctor).
const char kSqlParcelas[] =
    "SELECT AUTPAR.I_AUTORIZACOES, AUTPAR.I_COMPETENCIAS, AUTPAR.VLR_PARCELA FROM "
    "VIZIVARI.AUTORIZACOES_PARCELAS AUTPAR JOIN VIZIVARI.AUTORIZACOES AUT ON AUT.I_ENTIDADES = "
    "AUTPAR.I_ENTIDADES AND AUT.I_FUNCIONARIOS = AUTPAR.I_FUNCIONARIOS AND AUT.I_AUTORIZACOES = "
    "AUTPAR.I_AUTORIZACOES WHERE AUTPAR.I_ENTIDADES = :b_entidade AND AUTPAR.I_FUNCIONARIOS = "
    ":b_codfunc AND (AUTPAR.SITUACAO = '1' OR (:b_aninhado = 'S' AND AUTPAR.SITUACAO = '3')) "
    "AND (:b_cpt IS NULL OR AUTPAR.I_COMPETENCIAS = :b_cpt) AND (:b_prestador = 0 OR "
    "(:b_tipoprest = 1 AND AUT.I_INSTITUICOES_MEDICAS = :b_prestador) OR (:b_tipoprest = 2 AND "
    "AUT.I_MEDICOS = :b_prestador)) ORDER BY AUTPAR.I_AUTORIZACOES, AUTPAR.I_COMPETENCIAS";

constexpr int kPrestadorInstituicao = 1, kPrestadorMedico = 2;

// A competence argument: above 9,999,999 a date of its month, else YYYYMM; 0 when invalid.
int Competencia(int arg) {
    int cpt = arg > 9999999 ? arg / 100 * 100 + 1 : arg * 100 + 1;
    return VerificaData(cpt) ? cpt : 0;
}

void CopiaData(char (&destino)[11], const std::string &texto) {
    std::strncpy(destino, texto.c_str(), sizeof destino - 1);
    destino[sizeof destino - 1] = '\0';
}

// VALORPLANOSAUDE(provider, kind, competence, beneficiary, plan).
double ValorPlanoSaude(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int cpt = ctx->competencia;
    if (a.arg_inteiros[2] != 0 && !(cpt = Competencia(a.arg_inteiros[2]))) return 0.0;
    const int benef = a.arg_inteiros[3] == 1 || a.arg_inteiros[3] == 2 ? a.arg_inteiros[3] : 0;
    const int evento = ctx->eveCalc[ctx->posAtual];
    if (SemLinhaNaTabela(ctx, &ctx->stDadosMes->comPlanoSaude, kSqlComDespesas,
                         ctx->stFun->i_funcionarios))
        return 0.0;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlDespesas,
                  {a.arg_inteiros[0], ctx->entidade, ctx->stFun->i_funcionarios,
                   ConverteDataStr(cpt), a.arg_inteiros[1], benef, a.arg_inteiros[4]});
    double total = 0.0, valor = 0.0;
    DespPlanoSaude d;
    std::string inicial;
    while (cur.Proxima(
        {&d.i_pessoas, &d.i_sequenciais, Saida::Caractere(&d.tipo), &inicial, &valor})) {
        CopiaData(d.dt_inicial, inicial);
        d.i_eventos = evento;
        ctx->stPlanoSaude.push_back(d);
        total += valor;
    }
    return total;
}

// PROCEDMEDICOS(competence, provider, provider kind).
double ProcedMedicos(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int cpt = 0;
    if (a.arg_inteiros[0] > 0 && !(cpt = Competencia(a.arg_inteiros[0]))) return 0.0;
    const int prestador = a.arg_inteiros[1] > 0 ? a.arg_inteiros[1] : 0;
    const int tipo = a.arg_inteiros[2];
    if (prestador > 0 && tipo != kPrestadorInstituicao && tipo != kPrestadorMedico) return 0.0;
    const std::string txtCpt = cpt ? ConverteDataStr(cpt) : std::string();
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlParcelas,
                  {ctx->entidade, ctx->stFun->i_funcionarios,
                   Entrada::Caractere(ctx->modoExec != MODO_EXEC_NORMAL ? 'S' : 'N'),
                   TextoOuNulo(txtCpt, cpt == 0), prestador, tipo});
    double total = 0.0, valor = 0.0;
    ParcelaAutorizacao p;
    std::string competencia;
    while (cur.Proxima({&p.i_autorizacoes, &competencia, &valor})) {
        CopiaData(p.cpt, competencia);
        ctx->stAutorizacao.push_back(p);
        total += valor;
    }
    return total;
}

const EntradaFuncao kFuncoes[] = {
    {COD_VALORPLANOSAUDE, ValorPlanoSaude},
    {COD_PROCEDMEDICOS, ProcedMedicos},
};

}  // namespace

TabelaFuncoes FuncoesPlanoSaude() {
    return Tabela(kFuncoes);
}
