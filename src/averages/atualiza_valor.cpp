// The salary correction of a past value of an average: in proportion to the employee's
// salary, to the minimum wage or to a salary level's value, today against the value's month.
// The divisors of a month are read once per employee (salary) or per run (minimum wage,
// levels) and kept in the context's averages caches.
#include "averages/medias.h"
#include "averages/motor_medias.h"

#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <cstdio>

namespace {

const char kSqlSalarioDoMes[] =
    "SELECT SALARIO FROM VIZIVARI.HIST_SALARIAIS WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND DT_ALTERACOES = "
    "VIZIVARI.DBF_GETDATAHISSAL(:b_entidade, :b_codfunc, :b_fimmes)";

// The latest span in force, should two overlap.
const char kSqlSalarioMinimo[] =
    "SELECT VLR_SAL_MIN FROM VIZIVARI.TABELAS WHERE DT_VIGENCIA_INI <= :b_competencia AND "
    "DT_VIGENCIA_FIN >= :b_competencia ORDER BY DT_VIGENCIA_INI DESC LIMIT 1";

const char kSqlValorNivel[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETVALORNIVEL(:b_entidade, :b_codnivel, :b_fimmes), 0) "
    "FROM VIZIVARI.DUMMY";

// The last instant of the competence month, as the histories are stamped.
std::string FimDoMes(int competencia) {
    return ConverteDataStr(UltimoDiaMes(competencia)) + " 23:59:59.000";
}

double Divisor(ContextoCalculo *ctx, char codigo, int competencia, int nivel) {
    CacheMedias &c = ctx->cacheMedias;
    const int codFunc = ctx->stFun->i_funcionarios;
    switch (codigo) {
        case '2': {
            if (c.funcSalario != codFunc) {
                c.salarioMes.clear();
                c.funcSalario = codFunc;
            }
            auto it = c.salarioMes.find(competencia);
            if (it != c.salarioMes.end()) return it->second;
            double v = SqlNumero(kSqlSalarioDoMes, {ctx->entidade, codFunc, FimDoMes(competencia)});
            c.salarioMes.emplace(competencia, v);
            return v;
        }
        case '3': {
            auto it = c.salarioMinimo.find(competencia);
            if (it != c.salarioMinimo.end()) return it->second;
            double v = SqlNumero(kSqlSalarioMinimo, {ConverteDataStr(competencia)});
            c.salarioMinimo.emplace(competencia, v);
            return v;
        }
        default: {
            auto chave = std::make_pair(nivel, competencia);
            auto it = c.valorNivel.find(chave);
            if (it != c.valorNivel.end()) return it->second;
            double v = SqlNumero(kSqlValorNivel, {ctx->entidade, nivel, FimDoMes(competencia)});
            c.valorNivel.emplace(chave, v);
            return v;
        }
    }
}

// The minimum wage of today is missing: the values stay as they are, said once per run.
void AvisaSemSalarioMinimo(ContextoCalculo *ctx) {
    if (ctx->cacheMedias.avisouSalarioMinimo) return;
    ctx->cacheMedias.avisouSalarioMinimo = 1;
    AvisaErro(
        "ERRO: Não foi encontrado o salário mínimo da competência: as médias corrigidas pelo "
        "salário mínimo não foram atualizadas!");
}

}  // namespace

double SalarioMinimoDaCompetencia(ContextoCalculo *ctx, int competencia) {
    return Divisor(ctx, '3', competencia, 0);
}

double AtualizaValorMedia(ContextoCalculo *ctx, char atualizar_valor, double *referencia,
                          double valor, int competencia, int cod_nivel) {
    if (atualizar_valor != '2' && atualizar_valor != '3' && atualizar_valor != '4') return valor;
    if (atualizar_valor == '2') *referencia = ctx->stFun->salc;
    if (atualizar_valor == '3' && !(*referencia > 0.0)) {
        AvisaSemSalarioMinimo(ctx);
        return valor;
    }
    double divisor = Divisor(ctx, atualizar_valor, competencia, cod_nivel);
    if (divisor == 0.0) return valor;
    return valor * *referencia / divisor;
}
