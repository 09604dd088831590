// Month data throughput: employees per second of CarregaDadosFuncionario (clearing, organogram,
// holders, dependants and the month's days) on a generated database (20,000 employees with
// their histories and the month's absences unless told otherwise), next to the bare fetch of
// the same employees, in a monthly run set up as the run does.
//
//   bench_dados_mes [employees] [repetitions]
#include "apoio_bench.h"
#include "calculation/contexto.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/preparacao/preparacao.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"

#include <sqlite3.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What the generator leaves to the run's owner: the parameters, the legal values, one event,
// and the organogram levels of its configurations.
bool CompletaBanco(const std::string &arquivo) {
    sqlite3 *db = nullptr;
    sqlite3_open(arquivo.c_str(), &db);
    char *msg = nullptr;
    const std::string sql =
        std::string("BEGIN;") + kSqlDonoDaFolha +
        "INSERT OR IGNORE INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES,"
        " CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO) VALUES"
        " (1, 'SALARIO', 'P', 0, 'S', 'N', 1, 0, 0, 'N');"
        "INSERT OR IGNORE INTO NIVEIS_ORGAN SELECT DISTINCT I_CONFIG_ORGAN, 1, 2"
        " FROM HIST_FUNCIONARIOS;"
        "INSERT OR IGNORE INTO NIVEIS_ORGAN SELECT DISTINCT I_CONFIG_ORGAN, 2, 2"
        " FROM HIST_FUNCIONARIOS; COMMIT;";
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) std::fprintf(stderr, "database: %s\n", msg ? msg : "?");
    sqlite3_free(msg);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

// One pass over the selection; with dados, each employee's month data too. Returns the
// seconds taken, or a negative value on a failure; *lidos the employees read, *calculados
// those to be calculated.
double Passa(ContextoCalculo *ctx, bool dados, int *lidos, int *calculados) {
    *lidos = *calculados = 0;
    auto ini = std::chrono::steady_clock::now();
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, MontaSqlFuncionarios(ctx, ""));
    int r;
    while ((r = LeProximoFuncionario(ctx, &cur)) == LEITURA_LIDO) {
        ++*lidos;
        if (dados) *calculados += CarregaDadosFuncionario(ctx);
    }
    if (r == 3) return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - ini).count();
}

}  // namespace

int main(int argc, char **argv) {
    int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    int reps = argc > 2 ? std::atoi(argv[2]) : 3;
    PastaBench pasta("bench_dados_mes");
    if (!pasta.ok()) return 1;
    const std::string &arquivo = pasta.arquivo();
    ResumoGerador resumo;
    if (!GeraBancoBench(arquivo, n, &resumo) || !CompletaBanco(arquivo)) return 1;
    std::printf("database: %d employees, %d absences touching the month, %d terminated\n",
                resumo.funcionarios, resumo.afastados, resumo.rescindidos);

    if (!ConectaBench(arquivo)) return 1;
    ContextoAlocado ctx;
    if (!CriaCalculoFolha(ctx.get(), OpcoesFolhaBench(), nullptr) ||
        !CarregaDadosCalculo(ctx.get())) {
        std::fprintf(stderr, "set-up: %s\n", gMsgUltErro);
        return 1;
    }

    double melhorFetch = 0.0, melhor = 0.0;
    for (int r = 0; r < reps; ++r) {
        int lidos, calculados;
        double sFetch = Passa(ctx.get(), false, &lidos, &calculados);
        double s = Passa(ctx.get(), true, &lidos, &calculados);
        if (sFetch < 0 || s < 0) {
            std::fprintf(stderr, "fetch: %s\n", gMsgUltErro);
            return 1;
        }
        double porFunc = (s - sFetch) / lidos * 1e6;
        std::printf(
            "run %d: %d employees (%d to calculate): fetch %.3f s, fetch and month data "
            "%.3f s: %.1f us of month data per employee\n",
            r + 1, lidos, calculados, sFetch, s, porFunc);
        if (melhor == 0.0 || porFunc < melhor) melhor = porFunc;
        if (melhorFetch == 0.0 || lidos / sFetch > melhorFetch) melhorFetch = lidos / sFetch;
    }
    std::printf(
        "best: %.1f us of month data per employee (%.0f employees/s); fetch alone "
        "%.0f employees/s\n",
        melhor, 1e6 / melhor, melhorFetch);
    DesconectaBanco();
    return 0;
}
