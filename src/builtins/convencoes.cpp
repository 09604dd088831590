// The run's keys of a built-in call and the widening of competence arguments.
#include "builtins/convencoes.h"

#include "calculation/contexto.h"
#include "common/datas.h"

ChavesExecucao ChavesDe(const ContextoCalculo *ctx) {
    ChavesExecucao c;
    c.entidade = ctx->entidade;
    c.cptProc = ctx->cptProc;
    c.tipoProc = ctx->tipoProc;
    c.codProc = ctx->codProc;
    c.codFunc = ctx->stFun ? ctx->stFun->i_funcionarios : 0;
    return c;
}

int AmpliaDataInicio(int data) {
    return data < 10000000 ? data * 100 + 1 : data;
}

int AmpliaDataFim(int data) {
    if (data >= 10000000) return data;
    int ano = data / 100, mes = data % 100;
    int dias = DiasDoMes(ano, mes);
    return dias ? data * 100 + dias : data * 100 + 1;
}

int PrimeiroDiaCompetencia(int competencia) {
    if (competencia > 9999999) return competencia / 100 * 100 + 1;
    return competencia < 0 ? 0 : competencia * 100 + 1;
}

char FlagArgumento(const char *texto, char padrao) {
    return texto && texto[0] ? texto[0] : padrao;
}

int FimCompetencia(const ContextoCalculo *ctx) {
    return AmpliaDataFim(ctx->competencia / 100);
}
