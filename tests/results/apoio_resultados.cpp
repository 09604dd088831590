// Fixtures of the results tests.
#include "apoio_resultados.h"

#include "calculation/drivers/laco_funcionarios.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"
#include "results/exclusao_resultados.h"
#include "results/valores_sql.h"
#include "sqlclient/sqlclient.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

void InsereBaseResultados(BancoTeste &banco, const std::vector<int> &funcionarios,
                          int ultimoEvento) {
    banco.Executa("INSERT INTO ENTIDADES VALUES (1, 1)");
    for (int e = 1; e <= ultimoEvento; ++e)
        banco.Executa(
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ,"
            " COMPOE_HMES, CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO,"
            " DESATIVADO) VALUES (" +
            std::to_string(e) +
            ", 'EVENTO', 'P', 0, 'S',"
            " 'N', 1, 0, 0, 'N')");
    for (int f : funcionarios) {
        FuncionarioTeste t;
        t.codigo = f;
        InsereFuncionario(banco, t);
    }
}

void CriaRun(ContextoResultados &c, int codFunc, const RunTeste &run) {
    OpcoesContexto o;
    o.entidade = 1;
    o.competencia = 20240301;
    o.tipoProc = run.tipoProc;
    o.codProc = run.codProc;
    o.loteProc = run.loteProc;
    o.dtPagto = run.dtPagto;
    o.simulado = run.simulado;
    ASSERT_TRUE(CriaCalculoFolha(c.get(), o, run.pagtoAnterior));
    ASSERT_GE(c->tamEve, 10);
    for (int e = 1; e <= 9; ++e) {
        auto ev = std::make_unique<DadosEvento>();
        ev->tipo_pd = e == 2 ? 'D' : 'P';
        ev->compoe_liq = 'S';
        ev->classif_evento = e == 2 ? 8 : 1;
        c->stEve[e] = std::move(ev);
    }
    c->stFun->i_funcionarios = codFunc;
    c->stFun->prev_federal = 'S';
}

void DefineCalculo(ContextoCalculo *ctx, const std::vector<EventoCalculado> &eventos,
                   double totalProv, double totalDesc) {
    int pos = 0;
    for (const EventoCalculado &e : eventos) {
        ctx->eveCalc[pos] = e.evento;
        ctx->vlrRef[pos] = e.vlrRef;
        ctx->vlrCalc[pos] = e.vlrCalc;
        ctx->movResc[pos] = e.movResc;
        ctx->eveComValor[e.evento] = 1;
        ++pos;
    }
    ctx->qtdEveCalc = pos;
    ctx->stDadosMes->totalProv = totalProv;
    ctx->stDadosMes->totalDesc = totalDesc;
}

int SalvaFuncionario(ContextoCalculo *ctx) {
    PontoSalvamento ponto;
    if (!ponto.ok()) return 0;
    if (!ExcluiDadosCalcFunc(ctx, ctx->tipoProc, ctx->codProc, ctx->loteProc) ||
        !GravaResultadosFuncionario(ctx))
        return 0;
    return ponto.Confirma();
}

std::vector<std::string> Linhas(const std::string &sql) {
    std::vector<std::string> linhas;
    sqlite3_stmt *st = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db_conexao_nativa(), sql.c_str(), -1, &st, nullptr))
        << sql << ": " << sqlite3_errmsg(db_conexao_nativa());
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        std::string linha;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            if (i) linha += ',';
            const unsigned char *t = sqlite3_column_text(st, i);
            linha += t ? reinterpret_cast<const char *>(t) : "NULL";
        }
        linhas.push_back(linha);
    }
    sqlite3_finalize(st);
    return linhas;
}

std::string LinhaUnica(const std::string &sql) {
    std::vector<std::string> l = Linhas(sql);
    return l.size() == 1 ? l[0] : "rows: " + std::to_string(l.size());
}

void ExecutaNaSessao(const std::string &sql) {
    ASSERT_EQ(1, OkOuSemLinha(SqlExecuta(sql.c_str()))) << sql;
}
