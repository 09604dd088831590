// trivena ferias BANCO --entidade E --funcionario C --ferias F --periodo P --inicio AAAA-MM-DD
// --fim AAAA-MM-DD [--abono N] [--pagto AAAA-MM-DD] [--proc P] [--dias-direito N]
// [--irrf-ultimo-mes] [--pago-nao-gozado] [--adiant-13] [--coletiva] [--purga] [--simulado]
// [--filtro2 SQL] [--filtro-ferias SQL]: calculates one employee's vacation with CalcFerias
// (the months of its leave, each its own vacation processing, with the monthly payrolls of
// those months recomputed) and prints, per month, the summary and the employee's vacation
// payslip.
#include "comandos.h"
#include "ferias_rescisao_host.h"

#include <memory>

namespace {

struct Opcoes {
    std::string banco;
    PedidoFerias p;
};

}  // namespace

Comando DefineFerias(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    PedidoFerias &p = o->p;
    CLI::App *app = AdicionaComando(raiz, "ferias", "calcula as férias de um funcionário");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo do banco de dados")->required();
    OpcaoInteiro(app, "--entidade", "E", &p.entidade, 1, "a entidade")->required();
    OpcaoInteiro(app, "--funcionario", "C", &p.funcionario, 1, "o funcionário")->required();
    OpcaoInteiro(app, "--ferias", "F", &p.ferias, 1, "o número das férias")->required();
    OpcaoInteiro(app, "--periodo", "P", &p.periodo, 1, "o período aquisitivo")->required();
    OpcaoData(app, "--inicio", &p.inicio, "o primeiro dia de gozo")->required();
    OpcaoData(app, "--fim", &p.fim, "o último dia de gozo")->required();
    OpcaoInteiro(app, "--abono", "N", &p.abono, 0, "os dias vendidos (abono pecuniário)");
    OpcaoData(app, "--pagto", &p.pagto, "a data do pagamento (o primeiro dia de gozo, se omitida)");
    OpcaoInteiro(app, "--proc", "P", &p.proc, 1,
                 "o processamento das férias de cada mês (1 se omitido)");
    OpcaoInteiro(app, "--dias-direito", "N", &p.diasDireito, 0, "os dias de direito (30)");
    OpcaoSinalizador(app, "--irrf-ultimo-mes", &p.irrfUltimoMes,
                     "o imposto das férias vai com o último mês");
    OpcaoSinalizador(app, "--pago-nao-gozado", &p.pagoNaoGozado, "férias pagas e não gozadas");
    OpcaoSinalizador(app, "--adiant-13", &p.adiant13, "paga o adiantamento do 13º com as férias");
    OpcaoSinalizador(app, "--coletiva", &p.coletiva, "férias coletivas");
    OpcaoSinalizador(app, "--purga", &p.purga,
                     "não recalcula as folhas mensais dos meses de gozo (modo de expurgo)");
    OpcaoSinalizador(app, "--simulado", &p.simulado, "um cálculo simulado, sem provisões");
    OpcaoTexto(app, "--filtro2", "SQL", &p.filtro2,
               "a seleção das folhas mensais recalculadas antes das férias");
    OpcaoTexto(app, "--filtro-ferias", "SQL", &p.filtroFerias,
               "a seleção das folhas mensais recalculadas por último");
    return {app, [o, app]() {
                if (o->p.fim < o->p.inicio)
                    return ErroDeUso(app, "o último dia de gozo vem antes do primeiro");
                return RodaFeriasHost("ferias", o->banco, o->p);
            }};
}
