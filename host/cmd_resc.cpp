// trivena resc BANCO --entidade E --funcionario C --rescisao R --motivo M --data AAAA-MM-DD
// [--aviso AAAA-MM-DD] [--aviso-indenizado --dias-aviso N] [--saldo-fgts V]
// [--nao-trabalhou-dia] [--verbas ARQUIVO] [--competencia AAAA-MM] [--tipo 11|42] [--proc P]
// [--pagto AAAA-MM-DD] [--homolognet] [--simulado]: calculates one employee's termination
// with CalcResc and prints its summary and payslip. The informed items come from a file of
// lines EVENTO=VALOR or EVENTO=VALOR;REFERÊNCIA.
#include "comandos.h"
#include "ferias_rescisao_host.h"
#include "sessao_host.h"

#include <memory>

namespace {

struct Opcoes {
    std::string banco, verbas;
    bool naoTrabalhou = false;
    PedidoRescisao p;
};

int Executa(Opcoes &o) {
    o.p.trabalhouDia = !o.naoTrabalhou;
    if (!o.verbas.empty()) {
        std::string erro;
        if (!LeVerbasRescisao(o.verbas, &o.p.verbas, &erro)) {
            ErroHost("resc", erro);
            return 1;
        }
    }
    return RodaRescisaoHost("resc", o.banco, o.p);
}

}  // namespace

Comando DefineResc(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    PedidoRescisao &p = o->p;
    static const int kTipos[] = {11, 42, 0};
    CLI::App *app = AdicionaComando(raiz, "resc", "calcula a rescisão de um funcionário");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo do banco de dados")->required();
    OpcaoInteiro(app, "--entidade", "E", &p.entidade, 1, "a entidade")->required();
    OpcaoInteiro(app, "--funcionario", "C", &p.funcionario, 1, "o funcionário")->required();
    OpcaoInteiro(app, "--rescisao", "R", &p.rescisao, 1, "o número da rescisão")->required();
    OpcaoInteiro(app, "--motivo", "M", &p.motivo, 1, "o motivo da rescisão")->required();
    OpcaoData(app, "--data", &p.data, "a data da rescisão")->required();
    OpcaoData(app, "--aviso", &p.aviso, "a data do aviso prévio (nenhum, se omitida)");
    OpcaoSinalizador(app, "--aviso-indenizado", &p.avisoIndenizado, "o aviso prévio é indenizado");
    OpcaoInteiro(app, "--dias-aviso", "N", &p.diasAviso, 0, "os dias do aviso indenizado");
    OpcaoDecimal(app, "--saldo-fgts", "V", &p.saldoFgts, "o saldo da conta do FGTS");
    OpcaoSinalizador(app, "--nao-trabalhou-dia", &o->naoTrabalhou,
                     "o dia da rescisão não foi trabalhado");
    OpcaoTexto(app, "--verbas", "ARQUIVO", &o->verbas,
               "as verbas informadas: linhas EVENTO=VALOR ou EVENTO=VALOR;REFERÊNCIA");
    OpcaoCompetencia(app, "--competencia", &p.competencia,
                     "a competência do cálculo (o mês da rescisão, se omitida)");
    OpcaoEscolha(app, "--tipo", "T", &p.tipo, kTipos,
                 "11, a rescisão (o padrão), ou 42, um processamento complementar dela");
    OpcaoInteiro(app, "--proc", "P", &p.proc, 1, "o processamento (1 se omitido)");
    OpcaoData(app, "--pagto", &p.pagto, "a data do pagamento (a da rescisão, se omitida)");
    OpcaoSinalizador(app, "--homolognet", &p.homolognet,
                     "grava os resultados nas tabelas HOMOLOGNET");
    OpcaoSinalizador(app, "--simulado", &p.simulado, "um cálculo simulado, sem provisões");
    return {app, [o]() { return Executa(*o); }};
}
