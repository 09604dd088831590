// trivena payslip BANCO --entidade E --competencia AAAA-MM --tipo T --proc P [--lote L]
// [--funcionario C]: prints the stored payslips of a processing, in the demo's layout: the
// employee's, or every employee's of the processing in code order.
#include "banco_host.h"
#include "comandos.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Opcoes {
    std::string banco;
    ProcessamentoHost p;
    int funcionario = 0;
};

int Executa(const Opcoes &o) {
    if (!ConfereEntidade("payslip", o.banco, o.p.entidade)) return 1;
    std::vector<int> funcionarios;
    std::string erro;
    if (o.funcionario) {
        funcionarios.push_back(o.funcionario);
    } else if (!FuncionariosDoProcessamento(o.banco, o.p, &funcionarios, &erro)) {
        ErroHost("payslip", erro);
        return 1;
    } else if (funcionarios.empty()) {
        ErroHost("payslip", "o processamento não tem cálculos");
        return 1;
    }
    for (size_t i = 0; i < funcionarios.size(); ++i) {
        if (i) std::printf("\n");
        if (!MostraHolerite(o.banco, o.p, funcionarios[i], &erro)) {
            ErroHost("payslip", erro);
            return 1;
        }
    }
    return 0;
}

}  // namespace

Comando DefinePayslip(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app =
        AdicionaComando(raiz, "payslip", "mostra os holerites gravados de um processamento");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo do banco de dados")->required();
    OpcoesProcessamento(app, &o->p);
    OpcaoInteiro(app, "--funcionario", "C", &o->funcionario, 1,
                 "o funcionário (todos os do processamento, se omitido)");
    return {app, [o]() { return Executa(*o); }};
}
