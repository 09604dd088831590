// The time-clock writers: OCORRENCIAS_APUR and the status of DATAS_APURACOES.
#include "results/ocorrencias_apur.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kMaiorQtdHoras = 32767;  // QTD_HORAS is a small integer

const char kSqlExclui[] =
    "DELETE FROM VIZIVARI.OCORRENCIAS_APUR WHERE OCORRENCIAS_APUR.I_ENTIDADES = :b_entidade"
    " AND OCORRENCIAS_APUR.I_FUNCIONARIOS = :b_codfunc"
    " AND OCORRENCIAS_APUR.DT_APURACAO BETWEEN :b_iniPer AND :b_finPer"
    " AND OCORRENCIAS_APUR.ORIGEM_OCOR = 'A'"
    " AND NOT EXISTS (SELECT 1 FROM VIZIVARI.DATAS_APURACOES"
    " WHERE DATAS_APURACOES.I_ENTIDADES = OCORRENCIAS_APUR.I_ENTIDADES"
    " AND DATAS_APURACOES.I_FUNCIONARIOS = OCORRENCIAS_APUR.I_FUNCIONARIOS"
    " AND DATAS_APURACOES.DT_APURACAO = OCORRENCIAS_APUR.DT_APURACAO"
    " AND DATAS_APURACOES.STATUS_APURACAO = 'F')";

const char kSqlConverte[] =
    "SELECT IFNULL(VIZIVARI.dbf_convertnumbertotime(:b_qtd_horas, 'N'), 0) FROM DUMMY";

const char kSqlExiste[] =
    "SELECT 1 FROM VIZIVARI.OCORRENCIAS_APUR WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_OCORRENCIAS_PONTO = :b_ocorrencia"
    " AND DT_APURACAO = :b_dApur LIMIT 1";

const char kSqlInsere[] =
    "INSERT INTO VIZIVARI.OCORRENCIAS_APUR (I_ENTIDADES, I_FUNCIONARIOS, I_OCORRENCIAS_PONTO,"
    " DT_APURACAO, QTD_HORAS, ORIGEM_OCOR) VALUES (:b_entidade, :b_codfunc, :b_ocorrencia,"
    " :b_dApur, CAST(:b_qtd_horas_convertida AS INTEGER), 'A')";

const char kSqlStatus[] =
    "UPDATE VIZIVARI.DATAS_APURACOES SET STATUS_APURACAO = 'A'"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND DT_APURACAO = :b_dApur";

// A statement that succeeded or touched no row.
bool SemFalha(int resultado) {
    return resultado || sqlca.sqlcode == SQLE_NOTFOUND;
}

void AvisaHorasDemais(int ocorrencia, const std::string &dia, double horas) {
    char msg[300];
    std::snprintf(msg, sizeof msg,
                  "ERRO: As horas da ocorrência %d no dia %s (%.2f) excedem o maior valor que "
                  "a apuração guarda!",
                  ocorrencia, dia.c_str(), horas);
    AvisaErro(msg);
}

// Writes occurrence o of the day with its minutes unless the day has a row of it. 0 when a
// statement failed or the minutes do not fit.
int GravaOcorrencia(ContextoCalculo *ctx, int o, const std::string &dia, int minutos) {
    const int codFunc = ctx->stFun->i_funcionarios;
    int existe = 0;
    if (SqlSeleciona(kSqlExiste, {ctx->entidade, codFunc, o, dia}, {&existe})) return 1;
    if (sqlca.sqlcode != SQLE_NOTFOUND) return 0;
    if (minutos > kMaiorQtdHoras) {
        AvisaHorasDemais(o, dia, ctx->vlrOcor[ctx->posAtual]);
        return 0;
    }
    return SqlExecuta(kSqlInsere, {ctx->entidade, codFunc, o, dia, minutos});
}

}  // namespace

int ExcluiOcorrenciasApur(ContextoCalculo *ctx) {
    return SemFalha(SqlExecuta(kSqlExclui, {ctx->entidade, ctx->stFun->i_funcionarios, ctx->cptProc,
                                            ctx->dataRefStr}))
               ? 1
               : 0;
}

int GravaOcorrenciasApur(ContextoCalculo *ctx) {
    const std::string dia = ConverteDataStr(ctx->dataApur);
    const int n = std::min(ctx->qtdOcorCalc, static_cast<int>(ctx->ocorCalc.size()));
    for (int pos = 0; pos < n; ++pos) {
        ctx->posAtual = pos;
        const int o = ctx->ocorCalc[pos];
        if (!ExisteCodigo(ctx, o) || !ctx->ocorComValor[o] || !(ctx->vlrOcor[pos] > 0.0)) continue;
        int minutos = 0;
        if (!SqlSeleciona(kSqlConverte, {ctx->vlrOcor[pos]}, {&minutos}) || minutos <= 0) continue;
        if (!GravaOcorrencia(ctx, o, dia, minutos)) return 0;
        ctx->vlrOcor[pos] = 0.0;
        ctx->ocorComValor[o] = 0;
    }
    return 1;
}

int AtualizaStatusApuracao(ContextoCalculo *ctx, int) {
    return SqlExecuta(kSqlStatus,
                      {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(ctx->dataApur)});
}
