// trivena-run-formula DB --entidade E --competencia YYYY-MM --funcionario N FILE
//                     [--evento C] [--tipo T] [--proc P]
// Compiles the event formula in FILE and runs it for one employee in the context of a
// payroll run of the database (the run's set-up and the employee's row of the selection), then
// prints the values it wrote: VLRREF, VLRCALC and its declared variables. With --evento the
// formula runs at that event's place in the run list (CODEVE, TAXAEVE...). Nothing is stored:
// the run's work is rolled back.
//
// The set-up, the selection and the interpreter are internal to the library (no export runs
// them alone), so this diagnostic links the library's core; `trivena run-formula` runs it.
#include "calculation/contexto.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/preparacao/preparacao.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/textos.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "formula/compilador.h"
#include "formula/estado_formula.h"
#include "formula/interpretador/interpretador.h"
#include "win/standin_host.h"

#include "argumentos_host.h"
#include "diag/diag_contexto.h"
#include "opcoes_host.h"
#include "sessao_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

const char kUso[] =
    "usage: trivena run-formula DB --entidade E --competencia YYYY-MM --funcionario N FILE\n"
    "                           [--evento C] [--tipo T] [--proc P]\n";

struct Opcoes {
    const char *banco = nullptr, *arquivo = nullptr;
    int entidade = 0, competencia = 0, funcionario = 0, evento = 0, tipo = TIPO_PROC_MENSAL,
        proc = kProcPrincipal;
};

bool LeOpcoes(int argc, char **argv, Opcoes *o) {
    const OpcaoHost opcoes[] = {
        {"--entidade", OP_INTEIRO, &o->entidade, true},
        {"--competencia", OP_COMPETENCIA, &o->competencia, true},
        {"--funcionario", OP_INTEIRO, &o->funcionario, true},
        {"--evento", OP_INTEIRO, &o->evento, false},
        {"--tipo", OP_INTEIRO, &o->tipo, false},
        {"--proc", OP_INTEIRO, &o->proc, false},
    };
    const char *posicionais[2] = {};
    if (!LeOpcoesHost(argc, argv, opcoes, posicionais, 2)) return false;
    o->banco = posicionais[0];
    o->arquivo = posicionais[1];
    return true;
}

bool LeArquivo(const char *nome, std::string *texto) {
    std::ifstream f(nome, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    *texto = s.str();
    return true;
}

// The employee's row of the run's selection into stFun.
bool LeFuncionario(ContextoCalculo *ctx, int codigo) {
    std::string condicao = "f.i_funcionarios = " + std::to_string(codigo);
    CursorSql cursor(ctx->modoExec, &ctx->qtdCursores, MontaSqlFuncionarios(ctx, condicao.c_str()));
    return LeProximoFuncionario(ctx, &cursor) == LEITURA_LIDO;
}

// The run list as the employee driver leaves it before the formulas, and the position the
// formula runs at: the event's own, or the first free one.
int PreparaPosicao(ContextoCalculo *ctx, int evento) {
    ctx->qtdEveCalc = ctx->qtdEveLista;
    for (int i = 0; i < ctx->qtdEveCalc; ++i) {
        ctx->eveNaLista[ctx->eveCalc[i]] = 1;
        ctx->posEve[ctx->eveCalc[i]] = i;
    }
    std::fill(ctx->vlrRef.begin(), ctx->vlrRef.end(), 0.0);
    std::fill(ctx->vlrCalc.begin(), ctx->vlrCalc.end(), 0.0);
    if (ExisteCodigo(ctx, evento) && ctx->eveNaLista[evento]) return ctx->posEve[evento];
    int p = ctx->qtdEveLista < ctx->tamEve ? ctx->qtdEveLista : ctx->tamEve - 1;
    ctx->eveCalc[p] = evento;
    return p;
}

void ImprimeResultado(EstadoFormula *interp, const EstadoFormula &compilacao,
                      const ContextoCalculo *ctx) {
    int p = ctx->posAtual;
    std::printf("VLRREF = %s\nVLRCALC = %s\n", FormataDecimal(ctx->vlrRef[p], 2).c_str(),
                FormataDecimal(ctx->vlrCalc[p], 2).c_str());
    if (ctx->qtdPorUltimo > 0)
        std::printf("PORULTIMO: the formula ended and waits for the second pass\n");
    else if (interp->interp.terminou)
        std::printf("CANCELA: the formula ended\n");
    for (size_t i = 0; i < compilacao.declarados.size(); ++i) {
        const SimboloDeclarado &s = compilacao.declarados[i];
        int codigo = kPrimeiroDeclarado + static_cast<int>(i);
        if (s.tipo == SIMB_VAR_INTEIRO) {
            std::printf("INTEIRO %s = %d\n", s.nome.c_str(), RetornaVarInteiro(interp, codigo, 1));
        } else if (s.tipo == SIMB_VAR_VALOR) {
            std::printf("VALOR %s = %s\n", s.nome.c_str(),
                        FormataDecimal(RetornaVarValor(interp, codigo, 1), 8).c_str());
        } else if (s.tipo == SIMB_VAR_ALFA) {
            char t[kBytesAlfa + 1];
            RetornaVarAlfa(interp, codigo, 1, t);
            std::printf("ALFA %s = \"%s\"\n", s.nome.c_str(), t);
        }
    }
}

// Runs the formula for the employee in the set-up context; the process exit status.
int RodaNoContexto(const Opcoes &o, ContextoCalculo *ctx, const EstadoFormula &compilacao,
                   const ProgramaFormula &programa) {
    int status = 1;
    if (!CarregaDadosCalculo(ctx)) {
        std::fprintf(stderr, "run-formula: the run's set-up failed: %s\n", gMsgUltErro);
    } else if (!LeFuncionario(ctx, o.funcionario)) {
        std::fprintf(
            stderr, "run-formula: employee %d is not selected by a run of entity %d in %s%s%s\n",
            o.funcionario, o.entidade, ctx->cptProc, gMsgUltErro[0] ? ": " : "", gMsgUltErro);
    } else if (!CarregaDadosFuncionario(ctx)) {
        std::fprintf(stderr, "run-formula: employee %d is not calculated this month%s%s\n",
                     o.funcionario, gMsgUltErro[0] ? ": " : "", gMsgUltErro);
    } else {
        std::printf("entity %d, competence %s, employee %d - %s\n", o.entidade, ctx->cptProc,
                    ctx->stFun->i_funcionarios, ctx->stFun->nome);
        ctx->posAtual = PreparaPosicao(ctx, o.evento);
        std::printf("formula run as event %d at position %d of the run list\n", o.evento,
                    ctx->posAtual);
        CarregaPrograma(ctx->stFormula.get(), &programa);
        if (ExecutaFormula(ctx->stFormula.get())) {
            ImprimeResultado(ctx->stFormula.get(), compilacao, ctx);
            status = 0;
        } else {
            std::fprintf(stderr, "run-formula: %s\n", gMsgUltErro);
        }
    }
    return status;
}

int Executa(const Opcoes &o, const std::string &fonte) {
    EstadoFormula compilacao;
    InicializaFormula(&compilacao, fonte.c_str(), TIPO_FORMULA_EVENTO);
    std::string resultado = CompilaFormula(&compilacao);
    if (resultado != kFormulaOk) {
        std::fprintf(stderr, "%s\n", resultado.c_str());
        return 1;
    }
    auto programa = DecodificaFormula(compilacao.filas);
    if (!programa->erro.empty()) {
        std::fprintf(stderr, "run-formula: %s\n", programa->erro.c_str());
        return 1;
    }
    auto ctx = std::make_unique<ContextoCalculo>();
    int status =
        CriaContextoDiagnostico("run-formula", ctx.get(), o.entidade, o.competencia, o.tipo, o.proc)
            ? RodaNoContexto(o, ctx.get(), compilacao, *programa)
            : 1;
    DestroiCalculo(ctx.get());
    return status;
}

}  // namespace

int main(int argc, char **argv) {
    Opcoes o;
    if (argc < 2 || !LeOpcoes(argc - 1, argv + 1, &o)) {
        std::fprintf(stderr, "%s", kUso);
        return 2;
    }
    std::string fonte;
    if (!LeArquivo(o.arquivo, &fonte)) {
        std::fprintf(stderr, "run-formula: cannot read %s\n", o.arquivo);
        return 1;
    }
    if (!AbreSessaoDiagnostico("run-formula", o.banco, o.entidade)) return 1;
    int status = Executa(o, fonte);
    FechaSessaoDiagnostico();
    return status;
}
