// The keys every provisions statement names (the run's entity, the current employee, the
// competence as "YYYY-MM-DD", the process type and the processing) and the dates of the
// competence the provisions compute with.
#ifndef TRIVENA_PROVISIONS_CHAVES_PROVISAO_H
#define TRIVENA_PROVISIONS_CHAVES_PROVISAO_H

#include "calculation/contexto.h"
#include "common/datas.h"

struct ChavesProvisao {
    explicit ChavesProvisao(const ContextoCalculo *ctx)
        : entidade(ctx->entidade),
          funcionario(ctx->stFun->i_funcionarios),
          competencia(ctx->cptProc),
          tipoProc(ctx->tipoProc),
          codProc(ctx->codProc) {}
    int entidade;
    int funcionario;
    const char *competencia;
    int tipoProc;
    int codProc;
};

// The last day of the competence month.
inline int UltimoDiaCompetencia(const ContextoCalculo *ctx) {
    return MontaData(ctx->anoProc, ctx->mesProc, DiasDoMes(ctx->anoProc, ctx->mesProc));
}
// The first day of the month before the date's month.
inline int PrimeiroDiaMesAnterior(int data) {
    int ano = data / 10000, mes = data / 100 % 100 - 1;
    if (mes < 1) {
        mes = 12;
        --ano;
    }
    return ano * 10000 + mes * 100 + 1;
}
// The first day of the date's month.
inline int PrimeiroDiaMes(int data) {
    return data / 100 * 100 + 1;
}

#endif
