// What a run knows of the calculation headers of its own processing.
#include "results/cabecalhos_ausentes.h"

#include "calculation/contexto.h"
#include "common/bits_codigos.h"
#include "db/comandos.h"

namespace {

unsigned long gLacosIniciados = 0;

const char kSqlTemCabecalhos[] =
    "SELECT EXISTS (SELECT 1 FROM VIZIVARI.DADOS_CALC WHERE I_ENTIDADES = :b_entidade"
    " AND I_TIPOS_PROC = :b_tipoproc AND I_COMPETENCIAS = :b_cptproc"
    " AND I_PROCESSAMENTOS = :b_codproc)";

bool CodigoMarcavel(int codFunc) {
    return codFunc > 0 && codFunc <= kMaiorCodigoCabecalho;
}

// Reads once per run whether the processing has any header; silent, and a failure leaves it
// as holding some.
void LeProcessamento(ContextoCalculo *ctx, CabecalhosDaExecucao *c) {
    int tem = 1;
    if (!SqlSeleciona(kSqlTemCabecalhos, {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc},
                      {&tem}, kSilencioso))
        tem = 1;
    c->estado =
        tem == 0 ? CabecalhosDaExecucao::kSemCabecalhos : CabecalhosDaExecucao::kComCabecalhos;
    c->laco = gLacosIniciados;
}

}  // namespace

void ContaLacoIniciado() {
    ++gLacosIniciados;
}

bool SemCabecalhoDoFuncionario(ContextoCalculo *ctx, int codFunc) {
    CabecalhosDaExecucao &c = ctx->stCabecalhos;
    if (c.estado == CabecalhosDaExecucao::kNaoLido) LeProcessamento(ctx, &c);
    if (c.estado != CabecalhosDaExecucao::kSemCabecalhos) return false;
    if (c.laco != gLacosIniciados) {  // a loop started since: it may have written some
        c.estado = CabecalhosDaExecucao::kComCabecalhos;
        return false;
    }
    return CodigoMarcavel(codFunc) && !BitLigado(c.gravados, static_cast<size_t>(codFunc));
}

void MarcaCabecalhoGravado(ContextoCalculo *ctx, int codFunc) {
    CabecalhosDaExecucao &c = ctx->stCabecalhos;
    if (c.estado != CabecalhosDaExecucao::kSemCabecalhos || !CodigoMarcavel(codFunc)) return;
    LigaBit(&c.gravados, static_cast<size_t>(codFunc));
}
