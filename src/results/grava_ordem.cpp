// The store of a computed calculation order.
#include "results/grava_ordem.h"

#include "calculation/contexto.h"
#include "db/comandos.h"

std::string TextoOrdemCalculo(const ContextoCalculo *ctx) {
    std::string texto;
    for (int i = 0; i < ctx->tamEve && i < static_cast<int>(ctx->ordemCalc.size()); ++i) {
        int c = ctx->ordemCalc[i];
        if (c == 0) continue;
        if (!texto.empty()) texto += ' ';
        texto += std::to_string(c);
    }
    return texto;
}

int GravaOrdemCalculo(ContextoCalculo *ctx) {
    std::string ordem = TextoOrdemCalculo(ctx);
    const char *sql = ctx->tipoFormula == TIPO_FORMULA_OCORR
                          ? "UPDATE VIZIVARI.PARAMETROS_FOLHA SET ORDEM_CALC_OCORR = :b_ordem_calc"
                          : "UPDATE VIZIVARI.PARAMETROS_FOLHA SET ORDEM_CALC = :b_ordem_calc";
    // A failed UPDATE changes nothing, so there is nothing to undo; it is reported, and the run
    // goes on with the order in memory.
    return SqlExecuta(sql, {ordem}, kRelataSemFalhar);
}
