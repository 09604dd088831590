// trivena altsal BANCO --entidade E --data AAAA-MM-DD --forma F --motivo M [--ato A]
// [--valor V] [--filtro SQL]: runs the salary-change method F for the employees with
// AltSalarial, showing its progress, and prints how many employees it selected, how many
// salary history rows it wrote and their salaries. Ctrl-C cancels through the cancel
// protocol: the run is rolled back (exit status 130).
#include "Trivena9.h"
#include "banco_host.h"
#include "comandos.h"
#include "progresso_host.h"
#include "sessao_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Opcoes {
    std::string banco, filtro;
    int entidade = 0, data = 0, forma = 0, motivo = 0, ato = 0;
    double valor = 0.0;
};

// The salary history rows of the change's reason: how many, and their salaries.
struct Historico {
    int linhas = 0;
    double salarios = 0.0;
};

bool LeHistorico(const Opcoes &o, Historico *h, std::string *erro) {
    ConsultaHost q(o.banco,
                   "SELECT COUNT(*), IFNULL(SUM(SALARIO), 0) FROM HIST_SALARIAIS "
                   "WHERE I_ENTIDADES = ?1 AND I_MOTIVOS_ALTSAL = ?2");
    if (!q.ok()) return *erro = q.erro(), false;
    sqlite3_bind_int(q.st(), 1, o.entidade);
    sqlite3_bind_int(q.st(), 2, o.motivo);
    if (sqlite3_step(q.st()) != SQLITE_ROW) return *erro = q.erro(), false;
    h->linhas = sqlite3_column_int(q.st(), 0);
    h->salarios = sqlite3_column_double(q.st(), 1);
    return true;
}

int Executa(const Opcoes &o) {
    if (!ConfereEntidade("altsal", o.banco, o.entidade)) return 1;
    Historico antes, depois;
    std::string erro;
    if (!LeHistorico(o, &antes, &erro)) {
        ErroHost("altsal", erro);
        return 1;
    }
    std::string conexao = TextoConexao(o.banco);
    ExecucaoComProgresso e = RodaComProgresso("altsal", o.banco, [&](HWND controle) {
        return AltSalarial(conexao.c_str(), o.filtro.c_str(), o.entidade, o.data, o.forma, o.motivo,
                           o.ato, o.valor, nullptr, controle);
    });
    if (!e.ok) return e.status();
    if (!LeHistorico(o, &depois, &erro)) {
        ErroHost("altsal", "o cálculo terminou, mas os resultados não podem ser lidos: " + erro);
        return 1;
    }
    std::printf(
        "funcionários selecionados: %zu\nalterações salariais: %d\nnovos salários: %.2f\n"
        "tempo: %s (%.2f s)\n",
        e.funcionarios.size(), depois.linhas - antes.linhas, depois.salarios - antes.salarios,
        FormataTempo(e.segundos).c_str(), e.segundos);
    return 0;
}

}  // namespace

Comando DefineAltsal(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app =
        AdicionaComando(raiz, "altsal", "calcula uma alteração salarial pela fórmula de uma forma");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo do banco de dados")->required();
    OpcaoInteiro(app, "--entidade", "E", &o->entidade, 1, "a entidade")->required();
    OpcaoData(app, "--data", &o->data, "a data da alteração")->required();
    OpcaoInteiro(app, "--forma", "F", &o->forma, 1, "a forma de alteração (a sua fórmula)")
        ->required();
    OpcaoInteiro(app, "--motivo", "M", &o->motivo, 1, "o motivo da alteração")->required();
    OpcaoInteiro(app, "--ato", "A", &o->ato, 0, "o ato da alteração (0, o padrão: nenhum)");
    OpcaoDecimal(app, "--valor", "V", &o->valor, "o valor que a fórmula lê (0 se omitido)");
    OpcaoTexto(app, "--filtro", "SQL", &o->filtro,
               "uma condição SQL sobre a seleção dos funcionários");
    app->footer("Ctrl-C cancela o cálculo e desfaz o que ele fez (saída 130).");
    return {app, [o]() { return Executa(*o); }};
}
