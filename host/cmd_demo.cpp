// trivena demo BANCO [--funcionarios N] [--semente S] [--funcionario C]: the main job. Creates a
// fresh demonstration database (an entity of N employees, 1,000 unless told, with people,
// contracts, positions, salary and employment histories, the month's absences, vacations and
// admissions, and a Brazilian monthly payroll whose event formulas are compiled through the
// library and stored as the desktop host stores them), runs the monthly payroll of March 2026
// with Calculo and its progress, and prints the run's summary and one employee's payslip: the
// one given, or the one with the most events; then the complementary payroll of the month
// (demo_complementar.h); then one employee's vacation across two months and one termination,
// with their payslips (demo_ferias_rescisao.h).
#include "Trivena9.h"
#include "comandos.h"
#include "demo_complementar.h"
#include "demo_ferias_rescisao.h"
#include "demo_provisoes.h"
#include "gerador.h"
#include "progresso_host.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kCompetencia = 20260301;  // the legal tables of 2026 (the generator also has 2024's)
constexpr int kPagamento = 20260406;

struct Opcoes {
    std::string banco;
    int funcionarios = 1000, semente = 1, funcionario = 0;
};

double Segundos(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

bool Gera(const Opcoes &o) {
    OpcoesGerador op;
    op.funcionarios = o.funcionarios;
    op.competencia = kCompetencia;
    op.semente = static_cast<unsigned long long>(o.semente);
    op.folha = true;
    ResumoGerador r;
    std::string erro;
    auto inicio = std::chrono::steady_clock::now();
    if (!GeraBancoDemonstracao(o.banco.c_str(), op, &r, &erro)) {
        ErroHost("demo", "o banco de demonstração não pode ser criado: " + erro);
        return false;
    }
    std::printf(
        "banco de demonstração %s: %d funcionários (%d pessoas, %d dependentes), %d eventos com "
        "as suas fórmulas, %d variáveis, %d afastamentos, %d férias e %d admissões no mês; "
        "gerado em %.2f s\n",
        o.banco.c_str(), r.funcionarios, r.pessoas, r.dependentes, r.eventos, r.variaveis,
        r.afastados, r.feriasNoMes, r.admitidosNoMes, Segundos(inicio));
    std::fflush(stdout);
    return true;
}

int Executa(const Opcoes &o) {
    struct stat st {};
    if (stat(o.banco.c_str(), &st) == 0) {
        ErroHost("demo", o.banco + " já existe; apague-o ou dê outro arquivo");
        return 1;
    }
    if (!Gera(o)) return 1;
    ProcessamentoHost p{1, kCompetencia, 11, 1, 0};
    std::string conexao = TextoConexao(o.banco);
    std::printf(
        "folha mensal de 2026-03 (tipo de processamento 11, processamento 1, pagamento em "
        "2026-04-06)\n");
    std::fflush(stdout);
    ExecucaoComProgresso e = RodaComProgresso("demo", o.banco, [&](HWND controle) {
        return Calculo(conexao.c_str(), 0, "", "", p.entidade, p.competencia, p.tipo, p.proc,
                       p.lote, kPagamento, 0, nullptr, controle, 0, 1, nullptr);
    });
    if (!e.ok) return e.status();
    ResumoCalculo r;
    std::string erro;
    if (!LeResumoCalculo(o.banco, p, e.funcionarios, &r, &erro)) {
        ErroHost("demo", "os resultados não podem ser lidos: " + erro);
        return 1;
    }
    MostraResumoCalculo(r);
    std::printf("tempo: %s (%.2f s, %.0f funcionários/s)\n\n", FormataTempo(e.segundos).c_str(),
                e.segundos, e.segundos > 0 ? r.selecionados / e.segundos : 0.0);
    int funcionario = o.funcionario ? o.funcionario : FuncionarioComMaisEventos(o.banco, p);
    if (!MostraHolerite(o.banco, p, funcionario, &erro)) {
        ErroHost("demo", erro);
        return 1;
    }
    std::printf("\n");
    if (int s = DemoProvisoes(o.banco, kCompetencia, o.funcionario)) return s;
    int saida = DemoComplementar(o.banco, kCompetencia, o.funcionario);
    if (saida != 0) return saida;
    std::printf("\n");
    return DemoFeriasRescisao(o.banco, kCompetencia);
}

}  // namespace

Comando DefineDemo(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app = AdicionaComando(
        raiz, "demo",
        "cria um banco de demonstração, calcula a sua folha mensal, a complementar do mês, umas "
        "férias e uma rescisão e mostra os seus holerites");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo a criar; não pode existir")->required();
    OpcaoInteiro(app, "--funcionarios", "N", &o->funcionarios, 1,
                 "quantos funcionários (1000 se omitido)");
    OpcaoInteiro(app, "--semente", "S", &o->semente, 0,
                 "a semente dos dados gerados (1 se omitida)");
    OpcaoInteiro(app, "--funcionario", "C", &o->funcionario, 1,
                 "o funcionário do holerite (o de mais eventos, se omitido)");
    return {app, [o]() { return Executa(*o); }};
}
