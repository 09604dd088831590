// The demo's complementary payroll: union 2's agreement of 5% from the month's first day,
// signed after the monthly payroll was paid, and the complementary payroll that pays what the
// monthly payroll paid too little.
#include "demo_complementar.h"

#include "Trivena9.h"
#include "complementar_demonstracao.h"
#include "gerador.h"
#include "progresso_host.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kTipoComplementar = 42;
constexpr int kPagamentoComplementar = 20240419;

}  // namespace

int DemoComplementar(const char *banco, int competencia, int funcionario) {
    OpcoesGerador op;
    op.competencia = competencia;
    int reajustados = 0;
    std::string erro;
    if (!GeraReajusteDemonstracao(banco, op, &reajustados, &erro)) {
        std::fprintf(stderr, "demo: the agreement cannot be written: %s\n", erro.c_str());
        return 1;
    }
    const int ano = competencia / 10000, mes = competencia / 100 % 100;
    std::printf(
        "collective agreement of union %d, signed after the monthly payroll: %.0f%% from "
        "%04d-%02d-01 for %d employees\n",
        kSindicatoReajuste, (kFatorReajuste - 1.0) * 100.0, ano, mes, reajustados);
    std::printf(
        "complementary payroll of %04d-%02d (process type %d, processing 1, paid %04d-%02d-%02d)\n",
        ano, mes, kTipoComplementar, kPagamentoComplementar / 10000,
        kPagamentoComplementar / 100 % 100, kPagamentoComplementar % 100);
    std::fflush(stdout);
    ProcessamentoHost p{1, competencia, kTipoComplementar, 1, 0};
    std::string conexao = TextoConexao(banco);
    ExecucaoComProgresso e = RodaComProgresso("demo", [&](HWND controle) {
        return Calculo(conexao.c_str(), 0, "", "", p.entidade, p.competencia, p.tipo, p.proc,
                       p.lote, kPagamentoComplementar, 0, nullptr, controle, 0, 1, nullptr);
    });
    if (!e.ok) return 1;
    ResumoCalculo r;
    if (!LeResumoCalculo(banco, p, &r, &erro)) {
        std::fprintf(stderr, "demo: the results cannot be read: %s\n", erro.c_str());
        return 1;
    }
    std::printf("employees: %d\nearnings: %.2f\ndeductions: %.2f\nnet: %.2f\ntime: %s (%.2f s)\n\n",
                r.funcionarios, r.proventos, r.descontos, r.proventos - r.descontos, e.tempo,
                e.segundos);
    if (r.funcionarios == 0) return 0;
    if (funcionario && MostraHolerite(banco, p, funcionario, &erro)) return 0;
    if (!MostraHolerite(banco, p, FuncionarioComMaisEventos(banco, p), &erro)) {
        std::fprintf(stderr, "demo: %s\n", erro.c_str());
        return 1;
    }
    return 0;
}
