// trivena calc DB --entidade E --competencia YYYY-MM --tipo T --proc P [--lote L]
// [--pagto YYYY-MM-DD] [--filtro SQL] [--simulado]: runs the payroll of one processing with
// Calculo, showing its progress, and prints a summary of the results the run left (employees,
// earnings, deductions, net, time), or the library's last-error text when it failed. Ctrl-C
// cancels through the cancel protocol: the run is rolled back.
#include "Trivena9.h"
#include "argumentos_host.h"
#include "comandos.h"
#include "progresso_host.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <cstdio>
#include <cstring>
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
    bool temEntidade = false, temCompetencia = false, temTipo = false, temProc = false;
    for (int i = 0; i < argc; ++i) {
        const char *a = argv[i];
        const char *v = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = true;
        if (!std::strcmp(a, "--simulado")) {
            o->simulado = 1;
            continue;
        }
        if (!std::strcmp(a, "--entidade")) ok = temEntidade = LeInteiro(v, &o->entidade);
        else if (!std::strcmp(a, "--competencia")) ok = temCompetencia = LeCompetencia(v, &o->competencia);
        else if (!std::strcmp(a, "--tipo")) ok = temTipo = LeInteiro(v, &o->tipo);
        else if (!std::strcmp(a, "--proc")) ok = temProc = LeInteiro(v, &o->proc);
        else if (!std::strcmp(a, "--lote")) ok = LeInteiro(v, &o->lote);
        else if (!std::strcmp(a, "--pagto")) ok = LeData(v, &o->pagto);
        else if (!std::strcmp(a, "--filtro")) ok = (o->filtro = v) != nullptr;
        else if (!o->banco && a[0] != '-') {
            o->banco = a;
            continue;
        } else {
            return false;
        }
        if (!ok) return false;
        ++i;
    }
    if (!o->pagto && temCompetencia) o->pagto = UltimoDiaDoMes(o->competencia);
    return o->banco && temEntidade && temCompetencia && temTipo && temProc;
}

}  // namespace

int ComandoCalc(int argc, char **argv) {
    Opcoes o;
    if (!LeOpcoes(argc, argv, &o)) {
        std::fputs(kUso, stderr);
        return 2;
    }
    std::string conexao = TextoConexao(o.banco);
    int ok;
    double segundos;
    bool cancelado;
    {
        ProgressoTerminal progresso;
        ok = Calculo(conexao.c_str(), 0, o.filtro, "", o.entidade, o.competencia, o.tipo, o.proc,
                     o.lote, o.pagto, o.simulado, nullptr, progresso.controle(), 0, 1, nullptr);
        segundos = progresso.segundos();
        cancelado = progresso.cancelado();
    }
    char tempo[16];
    FormataTempo(segundos, tempo);
    if (!ok) {
        if (cancelado) std::fprintf(stderr, "calc: cancelled; nothing was written\n");
        else MostraUltimoErro("calc");
        std::printf("failed after %s\n", tempo);
        return 1;
    }
    ResumoCalculo r;
    std::string erro;
    if (!LeResumoCalculo(o.banco, {o.entidade, o.competencia, o.tipo, o.proc, o.lote}, &r, &erro)) {
        std::fprintf(stderr, "calc: the run succeeded but its results cannot be read: %s\n",
                     erro.c_str());
        return 1;
    }
    std::printf("employees: %d\nearnings: %.2f\ndeductions: %.2f\nnet: %.2f\ntime: %s\n",
                r.funcionarios, r.proventos, r.descontos, r.proventos - r.descontos, tempo);
    return 0;
}
