// trivena-run-formula BANCO ARQUIVO --entidade E --competencia AAAA-MM --funcionario N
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
#include <memory>
#include <string>

namespace {

struct Opcoes {
    std::string banco, arquivo;
    int entidade = 0, competencia = 0, funcionario = 0, evento = 0, tipo = TIPO_PROC_MENSAL,
        proc = kProcPrincipal;
};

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
        std::printf("PORULTIMO: a fórmula parou e espera a segunda passagem\n");
    else if (interp->interp->terminou)
        std::printf("CANCELA: a fórmula terminou\n");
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
    const std::string funcionario = "o funcionário " + std::to_string(o.funcionario);
    if (!CarregaDadosCalculo(ctx)) {
        MostraUltimoErro("run-formula");
        ErroHost("run-formula", "a preparação do cálculo falhou");
    } else if (!LeFuncionario(ctx, o.funcionario)) {
        MostraUltimoErro("run-formula");
        ErroHost("run-formula", funcionario + " não é selecionado por um cálculo da entidade " +
                                    std::to_string(o.entidade) + " em " + ctx->cptProc);
    } else if (!CarregaDadosFuncionario(ctx)) {
        MostraUltimoErro("run-formula");
        ErroHost("run-formula", funcionario + " não é calculado neste mês");
    } else {
        std::printf("entidade %d, competência %s, funcionário %d - %s\n", o.entidade, ctx->cptProc,
                    ctx->stFun->i_funcionarios, ctx->stFun->nome);
        ctx->posAtual = PreparaPosicao(ctx, o.evento);
        std::printf("fórmula executada como o evento %d na posição %d da lista do cálculo\n",
                    o.evento, ctx->posAtual);
        CarregaPrograma(ctx->stFormula.get(), &programa);
        if (ExecutaFormula(ctx->stFormula.get())) {
            ImprimeResultado(ctx->stFormula.get(), compilacao, ctx);
            status = 0;
        } else {
            MostraUltimoErro("run-formula");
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
        ErroHost("run-formula", programa->erro);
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
    CLI::App app(
        "Compila a fórmula de evento do ARQUIVO e executa-a para um funcionário no "
        "contexto de um cálculo do banco, mostrando o que ela escreveu; não grava nada.",
        "trivena run-formula");
    PreparaAplicacao(&app);
    OpcaoTexto(&app, "BANCO", "BANCO", &o.banco, "o arquivo do banco de dados")->required();
    OpcaoTexto(&app, "ARQUIVO", "ARQUIVO", &o.arquivo, "o arquivo com o texto da fórmula")
        ->required();
    OpcaoInteiro(&app, "--entidade", "E", &o.entidade, 1, "a entidade")->required();
    OpcaoCompetencia(&app, "--competencia", &o.competencia, "o mês do cálculo")->required();
    OpcaoInteiro(&app, "--funcionario", "N", &o.funcionario, 1, "o funcionário")->required();
    OpcaoInteiro(&app, "--evento", "C", &o.evento, 0,
                 "o evento em cujo lugar da lista a fórmula é executada (0: o primeiro livre)");
    OpcaoInteiro(&app, "--tipo", "T", &o.tipo, 1, "o tipo de processamento (11 se omitido)");
    OpcaoInteiro(&app, "--proc", "P", &o.proc, 1, "o processamento (1 se omitido)");
    int status = InterpretaLinha(&app, argc, argv);
    if (status >= 0) return status;
    std::string fonte, erro;
    if (!LeArquivoTexto(o.arquivo, &fonte, &erro)) {
        ErroHost("run-formula", erro);
        return 1;
    }
    if (!AbreSessaoDiagnostico("run-formula", o.banco, o.entidade)) return 1;
    status = Executa(o, fonte);
    FechaSessaoDiagnostico();
    return status;
}
