// The run's keys of a built-in call, the widening of competence arguments and the ALFA
// results.
#include "builtins/convencoes.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "formula/estado_formula.h"
#include "formula/interpretador/camada_interpretador.h"
#include "formula/interpretador/valores_formula.h"

ChavesExecucao ChavesDe(const ContextoCalculo *ctx) {
    ChavesExecucao c;
    c.entidade = ctx->entidade;
    c.cptProc = ctx->cptProc;
    c.tipoProc = ctx->tipoProc;
    c.codProc = ctx->codProc;
    c.codFunc = ctx->stFun ? ctx->stFun->i_funcionarios : 0;
    return c;
}

int EventoAtual(const ContextoCalculo *ctx) {
    const int pos = ctx->posAtual;
    return pos >= 0 && static_cast<size_t>(pos) < ctx->eveCalc.size() ? ctx->eveCalc[pos] : 0;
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

const char *TextoResultado(EstadoFormula *estado, const std::string &texto) {
    char *d = estado->interp->texto_funcao;
    CopiaTextoAlfa(texto.c_str(), static_cast<int>(texto.size()), d);
    return d;
}

const char *CaractereResultado(EstadoFormula *estado, char c) {
    char *d = estado->interp->texto_funcao;
    d[0] = c;
    d[1] = '\0';
    return d;
}
