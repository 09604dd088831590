// trivena calc DB --entidade E --competencia YYYY-MM --tipo T --proc P [--lote L]
// [--pagto YYYY-MM-DD] [--filtro SQL] [--simulado]: runs the payroll of one processing with
// Calculo, showing its progress, and prints a summary of the results the run left (employees,
// earnings, deductions, net, time), or the library's last-error text when it failed. Ctrl-C
// cancels through the cancel protocol: the run is rolled back.
#include "Trivena9.h"
#include "argumentos_host.h"
#include "comandos.h"
#include "opcoes_host.h"
#include "progresso_host.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <cstdio>
#include <string>

namespace {

const char kUso[] =
    "usage: trivena calc DB --entidade E --competencia YYYY-MM --tipo T --proc P [--lote L]\n"
    "                       [--pagto YYYY-MM-DD] [--filtro SQL] [--simulado]\n"
    "  --pagto defaults to the last day of the competence month\n";

struct Opcoes {
    const char *banco = nullptr;
    int entidade = 0, competencia = 0, tipo = 0, proc = 0, lote = 0, pagto = 0, simulado = 0;
    const char *filtro = "";
};

bool LeOpcoes(int argc, char **argv, Opcoes *o) {
    const OpcaoHost opcoes[] = {
        {"--entidade", OP_INTEIRO, &o->entidade, true},
        {"--competencia", OP_COMPETENCIA, &o->competencia, true},
        {"--tipo", OP_INTEIRO, &o->tipo, true},
        {"--proc", OP_INTEIRO, &o->proc, true},
        {"--lote", OP_INTEIRO, &o->lote, false},
        {"--pagto", OP_DATA, &o->pagto, false},
        {"--filtro", OP_TEXTO, &o->filtro, false},
        {"--simulado", OP_SINALIZADOR, &o->simulado, false},
    };
    if (!LeOpcoesHost(argc, argv, opcoes, &o->banco, 1)) return false;
    if (!o->pagto) o->pagto = UltimoDiaDoMes(o->competencia);
    return true;
}

}  // namespace

int ComandoCalc(int argc, char **argv) {
    Opcoes o;
    if (!LeOpcoes(argc, argv, &o)) {
        std::fputs(kUso, stderr);
        return 2;
    }
    std::string conexao = TextoConexao(o.banco);
    ExecucaoComProgresso e = RodaComProgresso("calc", [&](HWND controle) {
        return Calculo(conexao.c_str(), 0, o.filtro, "", o.entidade, o.competencia, o.tipo, o.proc,
                       o.lote, o.pagto, o.simulado, nullptr, controle, 0, 1, nullptr);
    });
    if (!e.ok) return 1;
    ResumoCalculo r;
    std::string erro;
    if (!LeResumoCalculo(o.banco, {o.entidade, o.competencia, o.tipo, o.proc, o.lote}, &r, &erro)) {
        std::fprintf(stderr, "calc: the run succeeded but its results cannot be read: %s\n",
                     erro.c_str());
        return 1;
    }
    std::printf("employees: %d\nearnings: %.2f\ndeductions: %.2f\nnet: %.2f\ntime: %s\n",
                r.funcionarios, r.proventos, r.descontos, r.proventos - r.descontos, e.tempo);
    return 0;
}
