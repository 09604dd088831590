// Fixtures of the bases and finalising tests.
#include "apoio_bases.h"

#include "db/comandos.h"
#include "db/sessao.h"
#include "fixture_funcionarios.h"

namespace {

std::string N(double v) {
    char t[40];
    std::snprintf(t, sizeof t, "%.6f", v);
    return t;
}
std::string N(int v) {
    return std::to_string(v);
}

}  // namespace

void FixtureBases::SetUp() {
    ReiniciaEstadoProcesso();
    caixas = std::make_unique<CapturaCaixas>();
    banco.Executa("INSERT INTO TIPOS_BASES (I_TIPOS_BASES, PROVISAO) VALUES (5, 'S')");
    banco.Executa(
        "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES, "
        "CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO) VALUES (" +
        N(kMaiorEventoTeste) + ", 'MAIOR', 'P', 0, 'S', 'N', 1, 0, 0, 'N')");
    ASSERT_TRUE(banco.Conecta());
    NovaExecucao(TIPO_PROC_MENSAL, 1);
}

void FixtureBases::TearDown() {
    if (ctx) DestroiCalculo(ctx);
    dono.reset();
    ReiniciaEstadoProcesso();
    caixas.reset();
}

void FixtureBases::Executa(const std::string &sql) {
    ExecutaRollback();  // the session's own writes would lock the fixture out
    banco.Executa(sql);
    ExecutaRollback();
}

std::vector<std::string> FixtureBases::Linhas(const std::string &sql) {
    std::vector<std::string> linhas;
    int cursores = 0;
    CursorSql cur(MODO_EXEC_NORMAL, &cursores, sql);
    std::string s;
    while (cur.Proxima({&s})) linhas.push_back(s);
    return linhas;
}

double FixtureBases::Valor(const std::string &sql) {
    double v = 0.0;
    EXPECT_EQ(1, SqlSeleciona(sql.c_str(), {}, {&v})) << sql;
    return v;
}

void FixtureBases::NovaExecucao(int tipo, int codProc) {
    if (ctx) DestroiCalculo(ctx);
    ExecutaRollback();  // a new run starts from what the fixture committed
    dono = std::make_unique<ContextoCalculo>();
    OpcoesContexto o;
    o.entidade = 1;
    o.competencia = 20240301;
    o.tipoProc = tipo;
    o.codProc = codProc;
    o.loteProc = 1;
    o.dtPagto = 20240405;
    ctx = CriaCalculoFolha(dono.get(), o, nullptr);
    ASSERT_NE(nullptr, ctx);
    ASSERT_EQ(kMaiorEventoTeste + 1, ctx->tamEve);
    ctx->stFun->i_funcionarios = kFuncionarioTeste;
    ctx->stFun->tipo_func = 'F';
    ctx->stFun->categoria = 'M';
    ctx->stFun->hrsmes = 220.0;
    ctx->stFun->optante_fgts = 'S';
    ctx->stFun->prev_federal = 'S';
    for (char *f : {&ctx->stFun->prev_estadual, &ctx->stFun->fundo_ass, &ctx->stFun->fundo_prev,
                    &ctx->stFun->fundo_financ})
        *f = 'N';
    ctx->stParam->unidade = 'M';
    ctx->gravaBase11 = ctx->gravaBase6 = 0;
    ctx->qtdEveCalc = 0;
}

int FixtureBases::PoeEvento(int codigo, double inf, double calc, char tipoPd, char compoeLiq) {
    auto ev = std::make_unique<DadosEvento>();
    ev->tipo_pd = tipoPd;
    ev->compoe_liq = compoeLiq;
    ev->classif_evento = 1;
    ctx->stEve[codigo] = std::move(ev);
    int pos = ctx->qtdEveCalc++;
    ctx->eveCalc[pos] = codigo;
    ctx->posEve[codigo] = pos;
    ctx->eveNaLista[codigo] = 1;
    ctx->vlrRef[pos] = inf;
    ctx->vlrCalc[pos] = calc;
    ctx->eveComValor[codigo] = inf > 0.0 || calc > 0.0;
    return pos;
}

void FixtureBases::Movimento(int tipo, int proc, int evento, double inf, double calc, int func,
                             const char *cpt) {
    Executa(
        "INSERT INTO MOVIMENTOS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, VLR_INF, VLR_CALC, TIPO_PD, "
        "COMPOE_LIQ, CLASSIF_EVENTO, MOV_RESC) VALUES (1, " +
        N(tipo) + ", '" + cpt + "', " + N(proc) + ", " + N(func) + ", " + N(evento) + ", " +
        N(inf) + ", " + N(calc) + ", 'P', 'S', 1, 'N')");
}

void FixtureBases::MovimentoPeriodo(int tipo, int proc, int evento, int periodo, double inf,
                                    double calc) {
    Executa(
        "INSERT INTO MOVIMENTOS_PERIODOS_FERIAS (I_ENTIDADES, I_TIPOS_PROC, "
        "I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, I_PERIODOS, "
        "VLR_INF, VLR_CALC) VALUES (1, " +
        N(tipo) + ", '2024-03-01', " + N(proc) + ", " + N(kFuncionarioTeste) + ", " + N(evento) +
        ", " + N(periodo) + ", " + N(inf) + ", " + N(calc) + ")");
}

void FixtureBases::BaseGravada(int tipo, int proc, int base, int seq, int evento, double valor,
                               int periodo, double valorPeriodo) {
    std::string chave = "1, " + N(tipo) + ", '2024-03-01', " + N(proc) + ", " +
                        N(kFuncionarioTeste) + ", " + N(base) + ", " + N(seq);
    std::string sql =
        "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, "
        "I_EVENTOS, VLR_BASE) VALUES (" +
        chave + ", " + N(evento) + ", " + N(valor) + ");";
    if (periodo > 0)
        sql +=
            "INSERT INTO BASES_CALC_PERIODOS_FERIAS (I_ENTIDADES, I_TIPOS_PROC, "
            "I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, "
            "I_PERIODOS, VLR_BASE) VALUES (" +
            chave + ", " + N(periodo) + ", " + N(valorPeriodo) + ");";
    Executa(sql);
}

void FixtureBases::Cabecalho(int tipo, int proc) {
    if (!funcionarioCriado_) {
        FuncionarioTeste f;
        f.codigo = kFuncionarioTeste;
        ExecutaRollback();
        InsereFuncionario(banco, f);
        funcionarioCriado_ = true;
    }
    Executa(
        "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
        "I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (1, " +
        N(tipo) + ", '2024-03-01', " + N(proc) + ", " + N(kFuncionarioTeste) + ")");
}
