// Employee selection throughput: employees fetched per second from a generated database
// (20,000 employees with their histories unless told otherwise), timing the statement's
// assembly and the fetch of every row of both passes of an event run.
//
//   bench_selecao [employees] [repetitions] [--plano]
#include "calculation/contexto.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/sessao.h"
#include "gerador.h"
#include "sqlclient/sqlclient.h"

#include <sqlite3.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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
    char pasta[] = "/tmp/bench_selecaoXXXXXX";
    if (!mkdtemp(pasta)) return 1;
    std::string arquivo = std::string(pasta) + "/folha.db";

    OpcoesGerador op;
    op.funcionarios = n;
    op.competencia = 20240301;
    op.semente = 42;
    ResumoGerador resumo;
    std::string erro;
    auto t0 = std::chrono::steady_clock::now();
    if (!GeraBancoDemonstracao(arquivo.c_str(), op, &resumo, &erro)) {
        std::fprintf(stderr, "generator: %s\n", erro.c_str());
        return 1;
    }
    double geracao = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("database: %d employees, %d people, %d history rows, generated in %.2f s\n",
                resumo.funcionarios, resumo.pessoas, resumo.historicos, geracao);

    gSilencioso = 1;
    if (!ConectaBanco(("DBF=" + arquivo).c_str(), 1, 300)) {
        std::fprintf(stderr, "connect: %s\n", gMsgUltErro);
        return 1;
    }
    OpcoesContexto o;  // the monthly payroll of March 2024, paid on April 5th
    o.entidade = 1;
    o.competencia = 20240301;
    o.tipoProc = TIPO_PROC_MENSAL;
    o.codProc = 1;
    o.loteProc = 1;
    o.dtPagto = 20240405;
    auto ctx = std::make_unique<ContextoCalculo>();
    if (!CriaCalculoFolha(ctx.get(), o, nullptr)) {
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
    DestroiCalculo(ctx.get());
    DesconectaBanco();
    for (const char *suf : {"", "-wal", "-shm"}) unlink((arquivo + suf).c_str());
    rmdir(pasta);
    return 0;
}
