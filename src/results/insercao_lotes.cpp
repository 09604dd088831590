// INSERTs of several rows for the result writers.
#include "results/insercao_lotes.h"

#include "calculation/contexto.h"

TextosLote MontaTextosLote(const char *inicio, const char *chave,
                           std::initializer_list<const char *> proprios) {
    TextosLote textos;
    for (int n = 1; n <= kLoteMaximo; ++n) {
        std::string &t = textos[n];
        t = inicio;
        for (int i = 0; i < n; ++i) {
            t += i ? ", (" : "(";
            t += chave;
            for (const char *nome : proprios) t += std::string(", ") + nome + std::to_string(i);
            t += ")";
        }
    }
    return textos;
}

void VinculaChaveLote(ContextoCalculo *ctx, std::vector<VarSql> *ent) {
    ent->push_back({DT_INT, &ctx->entidade, 0});
    ent->push_back({DT_INT, &ctx->tipoProc, 0});
    ent->push_back({DT_STRING, ctx->cptProc, 0});
    ent->push_back({DT_INT, &ctx->codProc, 0});
    ent->push_back({DT_INT, &ctx->stFun->i_funcionarios, 0});
}
