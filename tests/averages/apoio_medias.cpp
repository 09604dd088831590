// Fixtures of the averages tests.
#include "apoio_medias.h"

#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

namespace {

const char *const kMeses[12] = {"2023-06-01", "2023-07-01", "2023-08-01", "2023-09-01",
                                "2023-10-01", "2023-11-01", "2023-12-01", "2024-01-01",
                                "2024-02-01", "2024-03-01", "2024-04-01", "2024-05-01"};

std::string Num(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", v);
    return t;
}

std::string SqlBase(const std::string &cpt, int base, double valor) {
    return "INSERT INTO BASES_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
           "I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, "
           "VLR_BASE) VALUES (1, 11, '" +
           cpt + "', 1, 1, " + std::to_string(base) + ", 1, NULL, " + Num(valor) + ");";
}

std::string SqlMovimento(int tipo, const std::string &cpt, int proc, int evento, double inf,
                         double calc, char movResc) {
    return "INSERT INTO MOVIMENTOS VALUES (1, " + std::to_string(tipo) + ", '" + cpt + "', " +
           std::to_string(proc) + ", 1, " + std::to_string(evento) + ", " + Num(inf) + ", " +
           Num(calc) + ", 'P', 'S', 1, '" + std::string(1, movResc) + "');";
}

}  // namespace

void InsereMovimento(BancoTeste &banco, int tipo, const std::string &cpt, int proc, int evento,
                     double inf, double calc, char movResc) {
    banco.Executa(SqlMovimento(tipo, cpt, proc, evento, inf, calc, movResc));
}

void InsereBaseMedias(BancoTeste &banco) {
    std::string sql =
        "BEGIN;"
        "INSERT INTO ENTIDADES VALUES (1, 1);"
        "INSERT INTO TABELAS (DT_VIGENCIA_INI, DT_VIGENCIA_FIN, VLR_SAL_MIN, VLR_DEPENDENTE,"
        " VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, VLR_MAX_PREV_EST, VLR_SAL_FAM_EST,"
        " VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL) VALUES"
        " ('2023-01-01', '2023-12-31', 1320.0, 189.59, 2112.0, 1400.0, 10.0, 7507.49, 59.82,"
        " 59.82, 59.82, 41650.92),"
        " ('2024-01-01', '2024-12-31', 1412.0, 189.59, 2259.20, 1500.0, 10.0, 7786.02, 62.04,"
        " 62.04, 62.04, 44008.52);";
    for (int e = 1; e <= 60; ++e)
        sql +=
            "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES,"
            " CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO) VALUES (" +
            std::to_string(e) + ", 'EVENTO', 'P', 150, 'S', 'N', 1, 0, 0, 'N');";
    banco.Executa(sql + "COMMIT;");
    sql = "BEGIN;";
    FuncionarioTeste f;
    f.codigo = kFunc;
    f.dtAdmissao = "2020-01-02";
    f.salario = 3000.0;
    f.horasMes = 220.0;
    InsereFuncionario(banco, f);
    const double comissao[12] = {100, 0, 200, 0, 300, 0, 400, 150, 0, 250, 0, 350};
    const double horas[12] = {0, 0, 0, 10, 0, 0, 12, 0, 0, 9.5, 0, 0};
    const double adicional[12] = {0, 10, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0};
    const double gratificacao[12] = {0, 0, 0, 0, 0, 800, 0, 0, 700, 0, 450, 0};
    for (int i = 0; i < 12; ++i) {
        const std::string m = kMeses[i];
        sql +=
            "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, "
            "I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (1, 11, '" +
            m + "', 1, 1);";
        if (comissao[i] > 0) sql += SqlMovimento(11, m, 1, kComissao, 0, comissao[i], 'N');
        if (horas[i] > 0) sql += SqlMovimento(11, m, 1, kHorasExtras, horas[i], horas[i] * 15, 'N');
        if (adicional[i] > 0)
            sql += SqlMovimento(11, m, 1, kAdicional, adicional[i], adicional[i] * 30, 'N');
        if (gratificacao[i] > 0)
            sql += SqlMovimento(11, m, 1, kGratificacao, 0, gratificacao[i], 'N');
        sql += SqlBase(m, 1, i == 10 ? 15.0 : 30.0);
    }
    sql += SqlBase("2024-05-01", 11, 3000.0);
    banco.Executa(sql + "COMMIT;");
}

void CriaRunMedias(ContextoMedias &c, int competencia, int tipo) {
    OpcoesContexto o;
    o.entidade = 1;
    o.competencia = competencia;
    o.tipoProc = tipo;
    o.codProc = 1;
    o.dtPagto = 20240705;
    ASSERT_TRUE(CriaCalculoFolha(c.get(), o, nullptr));
    ASSERT_GT(c->tamEve, 60);
    for (int e = 1; e <= 60; ++e) {
        auto ev = std::make_unique<DadosEvento>();
        ev->tipo_pd = 'P';
        ev->compoe_liq = 'S';
        ev->classif_evento = 1;
        ev->taxa = ev->taxaEve = 150.0;
        c->stEve[e] = std::move(ev);
    }
    DadosFuncionario &f = *c->stFun;
    f.i_funcionarios = kFunc;
    f.dt_admissao = 20200102;
    f.salc = 3000.0;
    f.hrsmes = 220.0;
    f.categoria = 'M';
    c->stParam->unidade = 'M';
    c->stValLegais->vlr_sal_min = 1412.0;
}

ComposicaoMedVant Composto(int evento, char periodo, char valor, char prop) {
    ComposicaoMedVant c;
    c.evento = evento;
    c.periodo = periodo;
    c.valor = valor;
    c.proporcional = prop;
    c.atualizar_valor = '1';
    return c;
}

int PoeNaLista(ContextoCalculo *ctx, int evento, double vlrRef, double vlrCalc) {
    int p = ctx->qtdEveCalc++;
    ctx->eveCalc[p] = evento;
    ctx->posEve[evento] = p;
    ctx->eveNaLista[evento] = 1;
    ctx->vlrRef[p] = vlrRef;
    ctx->vlrCalc[p] = vlrCalc;
    ctx->movResc[p] = 'N';
    ctx->eveComValor[evento] = vlrRef != 0 || vlrCalc != 0;
    return p;
}

void Calcula(ContextoCalculo *ctx, int evento) {
    ctx->posAtual = ctx->posEve[evento];
}

DadosEvento *DefineMedia(ContextoCalculo *ctx, const ConfigMedia &m,
                         const std::vector<ComposicaoMedVant> &composicao) {
    DadosEvento *ev = ctx->stEve[m.evento].get();
    ev->medvant = 1;
    ev->classifMdv = m.classif;
    ev->periodoMdv = m.periodo;
    ev->grupoMdv = m.grupo;
    ev->agrupa = m.agrupa;
    ev->mes_janeiro = m.mesJaneiro;
    ev->buscar_base = m.buscarBase;
    ev->media_sobre_media = m.mediaSobreMedia;
    ev->composicao = composicao;
    int p = ctx->posEve[m.evento];
    if (p < 0 || p >= ctx->qtdEveCalc || ctx->eveCalc[p] != m.evento)
        PoeNaLista(ctx, m.evento, 0, 0);
    Calcula(ctx, m.evento);
    return ev;
}
