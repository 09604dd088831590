// Employee selection throughput: employees fetched per second from a generated database
// (20,000 employees with their histories unless told otherwise), timing the statement's
// assembly and the fetch of every row of both passes of an event run.
//
//   bench_selecao [employees] [repetitions] [--plano]
#include "apoio_bench.h"
#include "calculation/contexto.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "sqlclient/sqlclient.h"

#include <sqlite3.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void MostraPlano(const std::string &sql) {
    sqlite3_stmt *st = nullptr;
    std::string texto = "EXPLAIN QUERY PLAN " + sql;
    // the owner prefix is the client's to drop; the plan is the same without it
    for (size_t p; (p = texto.find("vizivari.")) != std::string::npos;) texto.erase(p, 9);
    if (sqlite3_prepare_v2(db_conexao_nativa(), texto.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::printf("plan: %s\n", sqlite3_errmsg(db_conexao_nativa()));
        return;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
        std::printf("  %3d %3d  %s\n", sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
                    reinterpret_cast<const char *>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
}

}  // namespace

int main(int argc, char **argv) {
    int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    int reps = argc > 2 ? std::atoi(argv[2]) : 3;
    bool plano = argc > 3 && !std::strcmp(argv[3], "--plano");
    PastaBench pasta("bench_selecao");
    if (!pasta.ok()) return 1;
    const std::string &arquivo = pasta.arquivo();
    ResumoGerador resumo;
    auto t0 = std::chrono::steady_clock::now();
    if (!GeraBancoBench(arquivo, n, &resumo)) return 1;
    double geracao = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("database: %d employees, %d people, %d history rows, generated in %.2f s\n",
                resumo.funcionarios, resumo.pessoas, resumo.historicos, geracao);

    if (!ConectaBench(arquivo)) return 1;
    ContextoAlocado ctx;
    if (!CriaCalculoFolha(ctx.get(), OpcoesFolhaBench(), nullptr)) {
        std::fprintf(stderr, "context: %s\n", gMsgUltErro);
        return 1;
    }
    ctx->totalFunc = n;
    const char *passes[] = {"hf.func_princ IS NOT NULL", "hf.func_princ IS NULL"};
    if (plano) MostraPlano(MontaSqlFuncionarios(ctx.get(), passes[1]));

    double melhor = 0.0;
    int lidos = 0;
    for (int r = 0; r < reps; ++r) {
        lidos = 0;
        auto ini = std::chrono::steady_clock::now();
        for (const char *condicao : passes) {
            CursorSql cur(ctx->modoExec, &ctx->qtdCursores,
                          MontaSqlFuncionarios(ctx.get(), condicao));
            int lido;
            while ((lido = LeProximoFuncionario(ctx.get(), &cur)) == LEITURA_LIDO) ++lidos;
            if (lido == 3) {
                std::fprintf(stderr, "fetch: %s\n", gMsgUltErro);
                return 1;
            }
        }
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - ini).count();
        double taxa = lidos / s;
        std::printf("run %d: %d employees selected in %.3f s: %.0f employees/s\n", r + 1, lidos, s,
                    taxa);
        if (taxa > melhor) melhor = taxa;
    }
    std::printf("best: %.0f employees/s\n", melhor);
    DesconectaBanco();
    return 0;
}
