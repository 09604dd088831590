// trivena demo BANCO [--funcionarios N] [--semente S] [--funcionario C]: the main job. Creates a
// fresh demonstration database (an entity of N employees, 1,000 unless told, with people,
// contracts, positions, salary and employment histories, the month's absences, vacations and
// admissions, and a Brazilian monthly payroll whose event formulas are compiled through the
// library and stored as the desktop host stores them), runs the monthly payroll of March 2026
// with Calculo and its progress, and prints the run's summary and one employee's payslip: the
// one given, or the one with the most events; then the complementary payroll of the month
// (demo_complementar.h); then one employee's vacation across two months and one termination,
// with their payslips (demo_ferias_rescisao.h); then one employee's week of time-clock marks,
// its occurrences and his monthly payroll with them (demo_ponto.h); last the 13th salary of the
// year, its advance and its payment (demo_decimo_terceiro.h).
#include "comandos.h"
#include "demo_complementar.h"
#include "demo_decimo_terceiro.h"
#include "demo_ferias_rescisao.h"
#include "demo_folha.h"
#include "demo_ponto.h"
#include "demo_provisoes.h"
#include "gerador.h"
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
    std::printf(
        "folha mensal de 2026-03 (tipo de processamento 11, processamento 1, pagamento em "
        "2026-04-06)\n");
    std::fflush(stdout);
    ResumoCalculo r;
    if (int s = CalculaFolhaDemo(o.banco, p, kPagamento, true, &r)) return s;
    std::string erro;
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
    if (int s = DemoFeriasRescisao(o.banco, kCompetencia)) return s;
    std::printf("\n");
    if (int s = DemoPonto(o.banco, kCompetencia, kPagamento)) return s;
    std::printf("\n");
    return Demo13Salario(o.banco, kCompetencia, funcionario);
}

}  // namespace

Comando DefineDemo(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app = AdicionaComando(
        raiz, "demo",
        "cria um banco de demonstração, calcula a sua folha mensal, a complementar do mês, umas "
        "férias, uma rescisão, uma semana de ponto e o 13º salário do ano e mostra os seus "
        "holerites e ocorrências");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo a criar; não pode existir")->required();
    OpcaoInteiro(app, "--funcionarios", "N", &o->funcionarios, 1,
                 "quantos funcionários (1000 se omitido)");
    OpcaoInteiro(app, "--semente", "S", &o->semente, 0,
                 "a semente dos dados gerados (1 se omitida)");
    OpcaoInteiro(app, "--funcionario", "C", &o->funcionario, 1,
                 "o funcionário do holerite (o de mais eventos, se omitido)");
    return {app, [o]() { return Executa(*o); }};
}
