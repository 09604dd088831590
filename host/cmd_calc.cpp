// trivena calc BANCO --entidade E --competencia AAAA-MM --tipo T --proc P [--lote L]
// [--pagto AAAA-MM-DD] [--filtro SQL] [--simulado]: runs the payroll of one processing with
// Calculo, showing its progress, and prints the summary of that run: the employees it
// selected, those that got results, their earnings, deductions and net, and the time. Ctrl-C
// cancels through the cancel protocol: the run is rolled back (exit status 130).
#include "Trivena9.h"
#include "argumentos_host.h"
#include "banco_host.h"
#include "comandos.h"
#include "progresso_host.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Opcoes {
    std::string banco, filtro;
    ProcessamentoHost p;
    int pagto = 0;
    bool simulado = false;
};

int Executa(const Opcoes &o) {
    if (!ConfereEntidade("calc", o.banco, o.p.entidade)) return 1;
    int pagto = o.pagto ? o.pagto : UltimoDiaDoMes(o.p.competencia);
    std::string conexao = TextoConexao(o.banco);
    ExecucaoComProgresso e = RodaComProgresso("calc", o.banco, [&](HWND controle) {
        return Calculo(conexao.c_str(), 0, o.filtro.c_str(), "", o.p.entidade, o.p.competencia,
                       o.p.tipo, o.p.proc, o.p.lote, pagto, o.simulado ? 1 : 0, nullptr, controle,
                       0, 1, nullptr);
    });
    if (!e.ok) return e.status();
    ResumoCalculo r;
    std::string erro;
    if (!LeResumoCalculo(o.banco, o.p, e.funcionarios, &r, &erro)) {
        ErroHost("calc", "o cálculo terminou, mas os resultados não podem ser lidos: " + erro);
        return 1;
    }
    MostraResumoCalculo(r);
    std::printf("tempo: %s (%.2f s)\n", FormataTempo(e.segundos).c_str(), e.segundos);
    return 0;
}

}  // namespace

Comando DefineCalc(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app = AdicionaComando(raiz, "calc", "calcula a folha de um processamento");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo do banco de dados")->required();
    OpcoesProcessamento(app, &o->p);
    OpcaoData(app, "--pagto", &o->pagto, "a data do pagamento (o último dia do mês, se omitida)");
    OpcaoTexto(app, "--filtro", "SQL", &o->filtro,
               "uma condição SQL sobre a seleção dos funcionários (f.i_funcionarios < 100)");
    OpcaoSinalizador(app, "--simulado", &o->simulado,
                     "um cálculo simulado: marca o processamento e não calcula provisões");
    app->footer("Ctrl-C cancela o cálculo e desfaz o que ele fez (saída 130).");
    return {app, [o]() { return Executa(*o); }};
}
