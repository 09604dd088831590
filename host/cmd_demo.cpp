// trivena demo DB [--funcionarios N] [--semente S] [--funcionario C]: the main job. Creates a
// fresh demonstration database (an entity of N employees, 1,000 unless told, with people,
// contracts, positions, salary and employment histories, the month's absences, vacations and
// admissions, and a Brazilian monthly payroll whose event formulas are compiled through the
// library and stored as the desktop host stores them), runs the monthly payroll of March 2024
// with Calculo and its progress bar, and prints the summary and one employee's payslip: the
// one given, or the one with the most events; then the complementary payroll of the month
// (demo_complementar.h).
#include "Trivena9.h"
#include "argumentos_host.h"
#include "comandos.h"
#include "demo_complementar.h"
#include "gerador.h"
#include "opcoes_host.h"
#include "progresso_host.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

const char kUso[] =
    "usage: trivena demo DB [--funcionarios N] [--semente S] [--funcionario C]\n"
    "  DB must not exist: the demo creates it\n";

constexpr int kCompetencia = 20240301;  // the demo payroll's legal tables are those of 2024
constexpr int kPagamento = 20240405;

struct Opcoes {
    const char *banco = nullptr;
    int funcionarios = 1000, semente = 1, funcionario = 0;
};

bool LeOpcoes(int argc, char **argv, Opcoes *o) {
    const OpcaoHost opcoes[] = {
        {"--funcionarios", OP_INTEIRO, &o->funcionarios, false},
        {"--semente", OP_INTEIRO, &o->semente, false},
        {"--funcionario", OP_INTEIRO, &o->funcionario, false},
    };
    return LeOpcoesHost(argc, argv, opcoes, &o->banco, 1) && o->funcionarios > 0 &&
           o->funcionario >= 0;
}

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
    if (!GeraBancoDemonstracao(o.banco, op, &r, &erro)) {
        std::fprintf(stderr, "demo: the database cannot be created: %s\n", erro.c_str());
        return false;
    }
    std::printf(
        "demo database %s: %d employees (%d people, %d dependants), %d events with "
        "their formulas, %d variables, %d absences, %d vacations and %d admissions in "
        "the month; generated in %.2f s\n",
        o.banco, r.funcionarios, r.pessoas, r.dependentes, r.eventos, r.variaveis, r.afastados,
        r.feriasNoMes, r.admitidosNoMes, Segundos(inicio));
    std::fflush(stdout);
    return true;
}

}  // namespace

int ComandoDemo(int argc, char **argv) {
    Opcoes o;
    if (!LeOpcoes(argc, argv, &o)) {
        std::fputs(kUso, stderr);
        return 2;
    }
    struct stat st {};
    if (stat(o.banco, &st) == 0) {
        std::fprintf(stderr, "demo: %s already exists; remove it or name another file\n", o.banco);
        return 1;
    }
    if (!Gera(o)) return 1;
    ProcessamentoHost p{1, kCompetencia, 11, 1, 0};
    std::string conexao = TextoConexao(o.banco);
    std::printf("monthly payroll of 2024-03 (process type 11, processing 1, paid 2024-04-05)\n");
    std::fflush(stdout);
    ExecucaoComProgresso e = RodaComProgresso("demo", [&](HWND controle) {
        return Calculo(conexao.c_str(), 0, "", "", p.entidade, p.competencia, p.tipo, p.proc,
                       p.lote, kPagamento, 0, nullptr, controle, 0, 1, nullptr);
    });
    if (!e.ok) return 1;
    ResumoCalculo r;
    std::string erro;
    if (!LeResumoCalculo(o.banco, p, &r, &erro)) {
        std::fprintf(stderr, "demo: the results cannot be read: %s\n", erro.c_str());
        return 1;
    }
    std::printf(
        "employees: %d\nearnings: %.2f\ndeductions: %.2f\nnet: %.2f\ntime: %s (%.2f s, "
        "%.0f employees/s)\n\n",
        r.funcionarios, r.proventos, r.descontos, r.proventos - r.descontos, e.tempo, e.segundos,
        e.segundos > 0 ? r.funcionarios / e.segundos : 0.0);
    int funcionario = o.funcionario ? o.funcionario : FuncionarioComMaisEventos(o.banco, p);
    if (!MostraHolerite(o.banco, p, funcionario, &erro)) {
        std::fprintf(stderr, "demo: %s\n", erro.c_str());
        return 1;
    }
    std::printf("\n");
    return DemoComplementar(o.banco, kCompetencia, o.funcionario);
}
