// trivena demo, its second part: union 2's agreement of 5% from the month's first day, signed
// after the monthly payroll was paid, and the complementary payroll that pays what the monthly
// payroll paid too little.
#include "demo_complementar.h"

#include "Trivena9.h"
#include "complementar_demonstracao.h"
#include "gerador.h"
#include "progresso_host.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <cstdio>

namespace {

constexpr int kTipoComplementar = 42;
constexpr int kDiaPagamentoComplementar = 19;  // of the month after the competence

}  // namespace

int DemoComplementar(const std::string &banco, int competencia, int funcionario) {
    OpcoesGerador op;
    op.competencia = competencia;
    int reajustados = 0;
    std::string erro;
    if (!GeraReajusteDemonstracao(banco.c_str(), op, &reajustados, &erro)) {
        ErroHost("demo", "o acordo coletivo não pode ser gravado: " + erro);
        return 1;
    }
    const int ano = competencia / 10000, mes = competencia / 100 % 100;
    const int pagamento = (mes == 12 ? (ano + 1) * 10000 + 100 : ano * 10000 + (mes + 1) * 100) +
                          kDiaPagamentoComplementar;
    std::printf(
        "acordo coletivo do sindicato %d, assinado depois da folha mensal: %.0f%% desde "
        "%04d-%02d-01 para %d funcionários\n",
        kSindicatoReajuste, (kFatorReajuste - 1.0) * 100.0, ano, mes, reajustados);
    std::printf(
        "folha complementar de %04d-%02d (tipo de processamento %d, processamento 1, pagamento "
        "em %04d-%02d-%02d)\n",
        ano, mes, kTipoComplementar, pagamento / 10000, pagamento / 100 % 100, pagamento % 100);
    std::fflush(stdout);
    ProcessamentoHost p{1, competencia, kTipoComplementar, 1, 0};
    std::string conexao = TextoConexao(banco);
    ExecucaoComProgresso e = RodaComProgresso("demo", banco, [&](HWND controle) {
        return Calculo(conexao.c_str(), 0, "", "", p.entidade, p.competencia, p.tipo, p.proc,
                       p.lote, pagamento, 0, nullptr, controle, 0, 1, nullptr);
    });
    if (!e.ok) return e.status();
    ResumoCalculo r;
    if (!LeResumoCalculo(banco, p, e.funcionarios, &r, &erro)) {
        ErroHost("demo", "os resultados não podem ser lidos: " + erro);
        return 1;
    }
    MostraResumoCalculo(r);
    std::printf("tempo: %s (%.2f s)\n\n", FormataTempo(e.segundos).c_str(), e.segundos);
    if (r.comResultados == 0) return 0;
    if (funcionario && MostraHolerite(banco, p, funcionario, &erro)) return 0;
    if (!MostraHolerite(banco, p, FuncionarioComMaisEventos(banco, p), &erro)) {
        ErroHost("demo", erro);
        return 1;
    }
    return 0;
}
