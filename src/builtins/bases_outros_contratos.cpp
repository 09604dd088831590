// The second process type of the stored bases read over the contracts.
#include "builtins/bases_outros_contratos.h"

#include "calculation/contexto.h"
#include "db/comandos.h"

namespace {

const char kSqlMovFeriasMes[] =
    "SELECT IFNULL(COUNT(*), 0) FROM VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC = 80 AND I_COMPETENCIAS = :b_cpt AND "
    "COMPOE_LIQ = 'S'";

// The month's days that count as worked or paid.
int DiasComTrabalho(const DadosMesFuncionario &m) {
    int dias = m.diastrab + m.afasdirinteg + m.afasacidtrab + m.afasacidtrabemp + m.afasservmil +
               m.cedidosemonus + m.diasaposent;
    if (m.pagtoauxmat == 2)
        dias += m.afaslicmat + m.afasprorroglicmat + m.afasprorroglicmatlei11770 + m.afasaborto +
                m.afasadocaoate1 + m.afasadocao1ate4 + m.afasadocao4ate8;
    return dias;
}

}  // namespace

int SegundoTipoBases(ContextoCalculo *ctx, int tipo, const char *cpt, int separa) {
    if (tipo == TIPO_PROC_FERIAS) return separa != 0 ? 0 : TIPO_PROC_MENSAL;
    if (tipo != TIPO_PROC_MENSAL) return 0;
    const DadosMesFuncionario &m = *ctx->stDadosMes;
    if (DiasComTrabalho(m) <= 0 || m.diasferias != 0 || m.diasfercol != 0) return 0;
    if (ctx->stFun->func_princ != 0) return TIPO_PROC_FERIAS;
    int qtd = 0;
    if (!SqlSeleciona(kSqlMovFeriasMes, {ctx->entidade, ctx->stFun->i_funcionarios, cpt}, {&qtd}))
        qtd = 0;
    return qtd < 1 ? TIPO_PROC_FERIAS : 0;
}
