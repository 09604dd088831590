// The checks of a termination run: the reason and the informed items after the set-up, the
// employee's admission and other terminations before he is calculated.
#include "calculation/drivers/verificacao_rescisao.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <cstdio>
#include <string>

namespace {

const char kSqlMotivo[] =
    "SELECT COUNT(*) FROM VIZIVARI.MOTIVOS_RESC WHERE I_MOTIVOS_RESC = :b_motivoresc";

// The earliest other termination of the employee in force, of either kind; LIMIT 1 keeps it
// one row when he holds several.
const char kSqlOutraRescisao[] =
    "SELECT I_RESCISOES, DT_RESCISAO FROM VIZIVARI.VW_RESCISOES"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND I_RESCISOES <> :b_rescisao AND DT_CANC_RESC IS NULL"
    " ORDER BY DT_RESCISAO, I_RESCISOES LIMIT 1";

bool TemRescisao(const ContextoCalculo *ctx) {
    return ctx->stResc->dadres->rescisao != 0;
}

int Recusa(const char *msg) {
    AvisaErro(msg);
    return 0;
}

}  // namespace

int VerificaRescisaoCalculo(ContextoCalculo *ctx) {
    if (!TemRescisao(ctx)) return 1;
    char msg[300];
    const int motivo = ctx->stResc->dadres->motivoresc;
    int achou = 0;
    if (!SqlSeleciona(kSqlMotivo, {motivo}, {&achou})) return 0;
    if (achou == 0) {
        std::snprintf(msg, sizeof msg,
                      "ERRO: Motivo de rescisão %d não encontrado para o cálculo da rescisão!",
                      motivo);
        return Recusa(msg);
    }
    for (const VerbaRescisao &v : ctx->stResc->verbas) {
        if (v.evento == 0) break;
        if (ExisteCodigo(ctx, v.evento) && ctx->stEve[v.evento]) continue;
        std::snprintf(msg, sizeof msg,
                      "ERRO: O evento %d informado nas verbas da rescisão não existe!", v.evento);
        return Recusa(msg);
    }
    return 1;
}

int VerificaRescisaoFuncionario(ContextoCalculo *ctx) {
    if (!TemRescisao(ctx) || ctx->modoExec != MODO_EXEC_NORMAL) return 1;
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    const DadosFuncionario &f = *ctx->stFun;
    char msg[300];
    if (r.dtRescisaoOrig < f.dt_admissao) {
        std::snprintf(msg, sizeof msg,
                      "ERRO: A data da rescisão (%s) do funcionário %d é anterior à sua admissão "
                      "(%s)!",
                      ConverteDataStr(r.dtRescisaoOrig).c_str(), f.i_funcionarios,
                      ConverteDataStr(f.dt_admissao).c_str());
        return Recusa(msg);
    }
    int outra = 0;
    std::string data;
    if (!SqlSeleciona(kSqlOutraRescisao, {ctx->entidade, f.i_funcionarios, r.rescisao},
                      {&outra, &data}))
        return sqlca.sqlcode == SQLE_NOTFOUND ? 1 : 0;
    {
        std::snprintf(msg, sizeof msg,
                      "ERRO: O funcionário %d já está desligado pela rescisão %d, de %s!",
                      f.i_funcionarios, outra, data.c_str());
        return Recusa(msg);
    }
    return 1;
}
