// trivena ocorr BANCO --entidade E --funcionario C --inicio AAAA-MM-DD --fim AAAA-MM-DD: runs
// the time-clock occurrences of one employee over the apuration days with CalcOcorr, on a
// session the host opens (CalcOcorr needs one and never opens its own), and prints the days
// the run apurated and the employee's occurrences of those days, each with its hours and
// origin ('A' written by the run, any other entered by hand). Ctrl-C cancels through the
// cancel protocol: the run is rolled back (exit status 130).
#include "banco_host.h"
#include "comandos.h"
#include "ocorrencias_host.h"

#include <memory>
#include <string>

namespace {

struct Opcoes {
    std::string banco;
    PedidoOcorrencias pedido;
};

int Executa(const Opcoes &o) {
    if (!ConfereEntidade("ocorr", o.banco, o.pedido.entidade)) return 1;
    return RodaOcorrenciasHost("ocorr", o.banco, o.pedido);
}

}  // namespace

Comando DefineOcorr(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app =
        AdicionaComando(raiz, "ocorr", "calcula as ocorrências de ponto de um funcionário");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo do banco de dados")->required();
    OpcaoInteiro(app, "--entidade", "E", &o->pedido.entidade, 1, "a entidade")->required();
    OpcaoInteiro(app, "--funcionario", "C", &o->pedido.funcionario, 1, "o funcionário")->required();
    OpcaoData(app, "--inicio", &o->pedido.inicio, "o primeiro dia da apuração")->required();
    OpcaoData(app, "--fim", &o->pedido.fim, "o último dia da apuração")->required();
    app->footer("Ctrl-C cancela o cálculo e desfaz o que ele fez (saída 130).");
    return {app, [o]() { return Executa(*o); }};
}
