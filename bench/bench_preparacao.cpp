// Benchmark of a payroll run's set-up: context construction, parameters, legal values, 300
// events with compiled formulas (15 of them averages events with compositions), the
// calculation order (computed, or stored) and the run list, then the context's release.
//
//   build/bench_preparacao [repetitions]
#include "apoio_bench.h"
#include "calculation/contexto.h"
#include "calculation/preparacao/preparacao.h"
#include "common/estado_processo.h"
#include "db/sessao.h"
#include "esquema.h"
#include "formula/compilador.h"
#include "formula/dependencias.h"
#include "formula/estado_formula.h"

#include <sqlite3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kEventos = 300;

std::string Literal(const std::string &t) {
    std::string s = "'";
    for (char c : t) s += c == '\'' ? std::string("''") : std::string(1, c);
    return s + "'";
}

std::string Formula(int e) {
    int lido = e > 3 ? e - 3 : 1;
    return "VALOR B;\nINTEIRO I;\nB = VALORBASE(" + std::to_string(10 + (e + 7) % 50) +
           ") * 0.08 + VALORCAL(" + std::to_string(lido) +
           ");\nSE (B > 100);\n  VLRCALC = B - 10;\nSENAO;\n  VLRCALC = B;\nFIMSE;\n"
           "PARA I DE 1 ATE 3;\n  B = B + I;\nFIMPARA;\nMONTABASE(VLRCALC, " +
           std::to_string(10 + e % 50) + ", " + std::to_string(200 + e % 7) + ");\n";
}

bool Executa(sqlite3 *db, const std::string &sql) {
    char *msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) == SQLITE_OK) return true;
    std::fprintf(stderr, "bench_preparacao: %s\n", msg ? msg : "?");
    sqlite3_free(msg);
    return false;
}

bool CriaBanco(const std::string &arquivo) {
    std::string erro;
    if (!CriaBancoDados(arquivo.c_str(), &erro)) {
        std::fprintf(stderr, "bench_preparacao: %s\n", erro.c_str());
        return false;
    }
    sqlite3 *db = nullptr;
    sqlite3_open(arquivo.c_str(), &db);
    std::string sql = std::string("BEGIN;") + kSqlDonoDaFolha;
    for (int e = 1; e <= kEventos; ++e) {
        std::string c = std::to_string(e);
        sql +=
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES,"
            " CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO) VALUES (" +
            c + ", 'EVENTO " + c + "', 'P', 1.5, 'S', 'N', 1, " + std::to_string(e % 3) +
            ", 0, 'N');";
        sql += "INSERT INTO EVENTOS_CALC VALUES (1, 11, " + c + ");";
        EstadoFormula estado;
        InicializaFormula(&estado, Formula(e).c_str(), 1);
        if (std::string(CompilaFormula(&estado)) != kFormulaOk) {
            std::fprintf(stderr, "bench_preparacao: formula %d: %s\n", e, estado.resultado.c_str());
            return false;
        }
        sql += "INSERT INTO FORMULAS_CALC VALUES (" + c;
        for (int f = 1; f <= 5; ++f) sql += ", " + Literal(EscreveFilaTexto(estado.filas, f));
        for (int l = 1; l <= 3; ++l) sql += ", " + Literal(ListaDependencias(estado.filas, l));
        sql += ");";
        FinalizaFormula(&estado);
        if (e % 20 == 0) {
            sql += "INSERT INTO MEDIASVANT VALUES (" + c +
                   ", 'S', '1', '1', '2', '1', NULL, 'N', 'N');";
            for (int k = 1; k <= 5; ++k)
                sql += "INSERT INTO MEDIASVANT_EVE VALUES (" + c + ", " + std::to_string(e - k) +
                       ", '1', '1', NULL, " + std::to_string(k) + ", '1');";
        }
    }
    bool ok = Executa(db, sql + "COMMIT;");
    sqlite3_close(db);
    return ok;
}

// One set-up from construction to release; milliseconds, or -1 when it failed.
double UmaPreparacao() {
    auto inicio = std::chrono::steady_clock::now();
    OpcoesContexto o = OpcoesFolhaBench();
    o.simulado = SIMULADO_SIM;
    int ok;
    {
        ContextoAlocado ctx;
        ok = CriaCalculoFolha(ctx.get(), o, nullptr) && CarregaDadosCalculo(ctx.get()) &&
             ctx->qtdEveLista == kEventos;
    }
    auto fim = std::chrono::steady_clock::now();
    return ok ? std::chrono::duration<double, std::milli>(fim - inicio).count() : -1.0;
}

void Mede(const char *nome, int repeticoes, bool gravaOrdem) {
    std::vector<double> t;
    for (int i = 0; i < repeticoes; ++i) {
        double ms = UmaPreparacao();
        if (ms < 0) {
            std::fprintf(stderr, "bench_preparacao: set-up failed: %s\n", gMsgUltErro);
            return;
        }
        t.push_back(ms);
        if (gravaOrdem)
            ExecutaCommit();  // keeps the computed order for the next runs
        else
            ExecutaRollback();  // so the order is computed again
    }
    std::sort(t.begin(), t.end());
    std::printf("%-28s %3d events  median %7.2f ms  min %7.2f ms  max %7.2f ms\n", nome, kEventos,
                t[t.size() / 2], t.front(), t.back());
}

}  // namespace

int main(int argc, char **argv) {
    int repeticoes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    PastaBench pasta("trivena_bench");
    if (!pasta.ok() || !CriaBanco(pasta.arquivo()) || !ConectaBench(pasta.arquivo())) return 1;
    Mede("set-up, order computed", repeticoes, false);
    Mede("set-up, order stored now", 1, true);
    Mede("set-up, order stored", repeticoes, true);
    DesconectaBanco();
    return 0;
}
