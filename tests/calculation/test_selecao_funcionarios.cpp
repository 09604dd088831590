// The employee selection: which employees each kind of run selects, in which order, and the
// fields of a row.
#include "apoio_calculo.h"
#include "calculation/selecao/selecao_antecipada.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Contracts of entity 1 in 2024-03, each there for one rule of the selection.
void InsereContratos(BancoTeste &b) {
    auto f = [&](int codigo, auto ajusta) {
        FuncionarioTeste t;
        t.codigo = codigo;
        ajusta(t);
        InsereFuncionario(b, t);
    };
    auto nada = [](FuncionarioTeste &) {};
    f(1, nada);                                              // the plain employee
    f(2, [](FuncionarioTeste &t) { t.dtNascimento = ""; });  // no birth date
    f(3, nada);                                              // a trainee
    f(4, nada);                                              // temporary, terminated in February
    f(5, nada);                                              // temporary, terminated in March
    f(6, nada);                                              // temporary, not terminated
    f(7, nada);                                              // calculation closed
    f(8, nada);                                              // calculation open
    f(9, [](FuncionarioTeste &t) { t.dtAdmissao = "2024-03-20"; });
    f(10, [](FuncionarioTeste &t) { t.dtAdmissao = "2024-04-10"; });
    f(11, [](FuncionarioTeste &t) { t.tipoFunc = 'A'; });
    f(12, [](FuncionarioTeste &t) {
        t.tipoFunc = 'A';
        t.conselheiroTutelar = 'S';
    });
    f(13, [](FuncionarioTeste &t) {
        t.tipoFunc = 'B';
        t.dtAdmissao = "2023-01-01";
    });
    f(14, [](FuncionarioTeste &t) {
        t.pessoa = 1;
        t.funcPrinc = 1;
        t.vinculo = 2;
    });
    b.Executa(
        "INSERT INTO ESTAGIOS VALUES (1, 3, '2023-03-01', '2024-02-28', '2024-08-31');"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (3, '3');"
        "INSERT INTO FUNCIONARIOS_VINCTEMP (I_ENTIDADES, I_FUNCIONARIOS, DT_FIM_VINCULO) VALUES"
        " (1, 4, '2024-02-15'), (1, 5, '2024-03-20'), (1, 6, '2023-12-31'), (1, 6, '2024-02-10');"
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO) VALUES (1, 4, 1, 3, '2024-02-15'), (1, 5, 1, 3, '2024-03-20');"
        "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS,"
        " I_FUNCIONARIOS, DT_FECHAMENTO) VALUES (1, 11, '2024-03-01', 1, 7, '2024-04-06'),"
        " (1, 11, '2024-03-01', 1, 8, NULL), (1, 11, '2024-03-01', 2, 1, '2024-04-06');"
        "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO) VALUES"
        " (1, 11, '2024-01-10 00:00:00.000', 999), (1, 11, '2024-03-05 00:00:00.000', 300),"
        " (1, 11, '2024-03-25 09:00:00.000', 200);"
        "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_ENTIDADES_INST, I_INSTITUIDOR)"
        " VALUES (1, 13, 1, 1);");
}

class Selecao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereParametros(&banco);
        InsereContratos(banco);
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // Changes made on the fixture's connection while the session is open: the session sees
    // them from its next transaction on.
    void Altera(const std::string &sql) {
        banco.Executa(sql);
        db_rollback(&sqlca);
    }

    // The rows of the selection, in order.
    std::vector<DadosFuncionario> Linhas(ContextoCalculo *ctx, const char *extra = "") {
        std::vector<DadosFuncionario> linhas;
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, MontaSqlFuncionarios(ctx, extra));
        int r;
        // each row fetched into a clean record, so that records compare byte for byte
        while ((*ctx->stFun = DadosFuncionario(), r = LeProximoFuncionario(ctx, &cur)) == 1)
            linhas.push_back(*ctx->stFun);
        EXPECT_EQ(2, r) << gMsgUltErro;
        return linhas;
    }
    std::vector<int> Codigos(ContextoCalculo *ctx, const char *extra = "") {
        std::vector<int> c;
        for (const DadosFuncionario &f : Linhas(ctx, extra)) c.push_back(f.i_funcionarios);
        return c;
    }
    DadosFuncionario Um(ContextoCalculo *ctx, int codigo) {
        std::string filtro = "f.i_funcionarios = " + std::to_string(codigo);
        auto l = Linhas(ctx, filtro.c_str());
        EXPECT_EQ(1u, l.size()) << codigo;
        return l.empty() ? DadosFuncionario{} : l[0];
    }
    // The options of a payroll of March 2024 of the process type, paid on April 5th.
    static OpcoesContexto Opcoes(int tipo, const char *filtroFunc = "",
                                 const char *filtroVar = "") {
        OpcoesContexto o = OpcoesMarco2024(tipo);
        o.filtroFunc = filtroFunc;
        o.filtroVar = filtroVar;
        return o;
    }
    ContextoCalculo *Folha(int tipo = TIPO_PROC_MENSAL, int modo = MODO_EXEC_NORMAL,
                           const char *filtroFunc = "", const char *filtroVar = "") {
        if (!banco.Conecta()) return nullptr;
        OpcoesContexto o = Opcoes(tipo, filtroFunc, filtroVar);
        o.modoExec = modo;
        ContextoCalculo *ctx = CriaCalculoFolha(c.get(), o, nullptr);
        if (ctx) ctx->totalFunc = 14;
        return ctx;
    }

    BancoTeste banco;
    ContextoTeste c;
};

TEST_F(Selecao, WhoEachKindOfRunSelects) {
    struct Caso {
        const char *nome;
        int tipo, modo;
        std::vector<int> esperados;
    } casos[] = {
        // the instituting employee of a pension comes first; 4 and 5 are terminated temporary
        // contracts, 7 is closed, 10 is admitted after the month
        {"monthly", TIPO_PROC_MENSAL, MODO_EXEC_NORMAL, {1, 2, 3, 6, 8, 9, 11, 12, 13, 14}},
        // a complementary payroll pays the temporary contract terminated in the month
        {"complementary",
         TIPO_PROC_COMPLEMENTAR,
         MODO_EXEC_NORMAL,
         {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14}},
        // a nested recalculation also takes a closed calculation
        {"recalculation",
         TIPO_PROC_MENSAL,
         MODO_EXEC_RECALC,
         {1, 2, 3, 6, 7, 8, 9, 11, 12, 13, 14}},
        {"temporary termination",
         TIPO_PROC_MENSAL,
         MODO_EXEC_VINC_TEMP,
         {1, 2, 3, 6, 8, 9, 11, 12, 13, 14}},
    };
    for (const Caso &k : casos) {
        ContextoTeste ctx;
        ASSERT_TRUE(banco.Conecta());
        OpcoesContexto o = Opcoes(k.tipo);
        o.modoExec = k.modo;
        ASSERT_TRUE(CriaCalculoFolha(ctx.get(), o, nullptr));
        EXPECT_EQ(k.esperados, Codigos(ctx.get())) << k.nome;
        ReiniciaEstadoProcesso();
    }
}

TEST_F(Selecao, ThePassesOfAnEventRunAndTheCallersCondition) {
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    EXPECT_EQ(std::vector<int>({14}), Codigos(ctx, "hf.func_princ IS NOT NULL"));
    EXPECT_EQ(std::vector<int>({1, 2, 3, 6, 8, 9, 11, 12, 13}),
              Codigos(ctx, "hf.func_princ IS NULL"));
    // the admission after the payment date counts only when more than one employee is counted
    ctx->dtPagto = 20240315;
    EXPECT_EQ(std::vector<int>({1, 2}), Codigos(ctx, "f.i_funcionarios IN (1, 2, 9)"));
    ctx->totalFunc = 1;
    EXPECT_EQ(std::vector<int>({1, 2, 9}), Codigos(ctx, "f.i_funcionarios IN (1, 2, 9)"));
}

TEST_F(Selecao, SalaryChangeRunsTakeEmployeesAdmittedByTheChangeDate) {
    ASSERT_TRUE(banco.Conecta());
    InsereHistSalarial(banco, 1, 1, "2024-03-16 00:00:00.000", 3500.0);
    ASSERT_TRUE(CriaCalculoAltSal(c.get(), "", 1, 20240315, 1, 1, 0, 0.0));
    // 5's termination is after the change date; 9 is admitted after it
    EXPECT_EQ(std::vector<int>({1, 2, 3, 5, 6, 8, 14}), Codigos(c.get()));
    EXPECT_EQ(3000.0, Um(c.get(), 1).salc);  // the history row in force at the change date
}

TEST_F(Selecao, OccurrenceRunsTakeEmployeesAndCouncilMembers) {
    struct Caso {
        int codigo;
        std::vector<int> esperados;
    } casos[] = {{12, {12}}, {11, {}}, {4, {4}}, {1, {1}}};
    ASSERT_TRUE(banco.Conecta());
    for (const Caso &k : casos) {
        ContextoTeste ctx;
        ASSERT_TRUE(CriaCalculoOcorr(ctx.get(), 1, k.codigo, 20240301, 20240331));
        std::string sql = MontaSqlFuncionarios(ctx.get(), "");
        // neither the provisions rule nor the temporary contracts' one
        EXPECT_EQ(std::string::npos, sql.find("d90")) << k.codigo;
        EXPECT_EQ(std::string::npos, sql.find("vt2")) << k.codigo;
        EXPECT_EQ(k.esperados, Codigos(ctx.get())) << k.codigo;
    }
}

TEST_F(Selecao, HostFiltersGoInAsGiven) {
    banco.Executa(
        "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC, "
        "I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL) VALUES (1, 2, 100, 11, 1, "
        "'2024-03-01', '2024-03-31', 5.0),"
        " (1, 3, 100, 80, 1, '2024-03-01', '2024-03-31', 5.0),"
        " (1, 6, 100, 11, 2, '2024-03-01', '2024-03-31', 5.0),"
        " (1, 8, 100, 11, 1, '2024-04-01', '2024-04-30', 5.0),"
        " (1, 9, 200, 11, 1, '2024-01-01', '2024-12-31', 5.0)");
    struct Caso {
        int tipo;
        const char *filtroFunc, *filtroVar;
        std::vector<int> esperados;
    } casos[] = {
        {TIPO_PROC_MENSAL, "f.i_funcionarios IN (1, 2, 3) OR p.nome LIKE 'X%'", "", {1, 2, 3}},
        {TIPO_PROC_MENSAL, "", "v.i_eventos = 100", {2}},
        {TIPO_PROC_MENSAL, "", "v.i_eventos IN (100, 200)", {2, 9}},
        {TIPO_PROC_COMPLEMENTAR, "", "v.i_eventos = 100", {2}},  // read as monthly variables
        {TIPO_PROC_MENSAL, "f.i_funcionarios > 2", "v.i_eventos IN (100, 200)", {9}},
    };
    for (const Caso &k : casos) {
        ContextoTeste ctx;
        ASSERT_TRUE(banco.Conecta());
        ASSERT_TRUE(
            CriaCalculoFolha(ctx.get(), Opcoes(k.tipo, k.filtroFunc, k.filtroVar), nullptr));
        std::string sql = MontaSqlFuncionarios(ctx.get(), "");
        EXPECT_EQ(*k.filtroVar != 0, sql.find("vizivari.variaveis v") != std::string::npos);
        EXPECT_EQ(k.esperados, Codigos(ctx.get())) << k.filtroFunc << " / " << k.filtroVar;
        ReiniciaEstadoProcesso();
    }
}

TEST_F(Selecao, ProvisionRunsNeedTheProvisionsStartAndNoLaterProvision) {
    banco.Executa(
        "INSERT INTO CONFIG_PROVISAO VALUES (1, '2024-03-15', 'S');"
        "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
        " I_PROCESSAMENTOS, I_FUNCIONARIOS) VALUES (1, 90, '2024-04-01', 1, 2);");
    ContextoCalculo *ctx = Folha(TIPO_PROC_PROVISAO);
    ASSERT_TRUE(ctx);
    EXPECT_EQ(std::vector<int>({1, 3, 5, 6}), Codigos(ctx, "f.i_funcionarios <= 6"));
    Altera("UPDATE CONFIG_PROVISAO SET DT_INICIAL = '2024-04-01'");
    EXPECT_TRUE(Codigos(ctx).empty());
    ctx->tipoProc = TIPO_PROC_MENSAL;  // the rule is the provision runs' alone
    ctx->emProvisao = 1;               // but the provisions pay the month's terminations
    EXPECT_EQ(std::vector<int>({1, 2, 3, 5, 6}), Codigos(ctx, "f.i_funcionarios <= 6"));
}

TEST_F(Selecao, ReplicationBetweenEntities) {
    // entity 1 hands its retired to entity 2; 3 retires in February, 6 in April
    banco.Executa(
        "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (50, 9);"
        "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
        " I_TIPOS_AFAST) VALUES (1, 3, '2024-02-01', 50), (1, 6, '2024-04-01', 50);"
        "INSERT INTO ENTIDADES_FOLHA_REPLICACAO VALUES (1, 2);");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    EXPECT_EQ(std::vector<int>({1, 2, 6}), Codigos(ctx, "f.i_funcionarios <= 6"));
    // the destination pays the retired and the pensions of an employee who retired or died
    ctx->entidade = 2;
    for (int cod : {3, 6, 13, 21, 22, 23}) {
        FuncionarioTeste t;
        t.entidade = 2;
        t.codigo = cod;
        t.pessoa = 100 + cod;
        t.tipoFunc = cod > 20 ? 'B' : 'F';
        InsereFuncionario(banco, t);
    }
    Altera(
        "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
        " I_TIPOS_AFAST) VALUES (2, 3, '2024-02-01', 50), (2, 6, '2024-04-01', 50);"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (4, '4');"
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO) VALUES (2, 13, 1, 4, '2023-12-01');"
        "UPDATE FUNCIONARIOS SET TIPO_PENS = '1' WHERE I_ENTIDADES = 2 AND I_FUNCIONARIOS IN (21, "
        "23);"
        "UPDATE FUNCIONARIOS SET TIPO_PENS = '2' WHERE I_ENTIDADES = 2 AND I_FUNCIONARIOS = 22;"
        "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_ENTIDADES_INST, I_INSTITUIDOR)"
        " VALUES (2, 21, 2, 13), (2, 22, 2, 3), (2, 23, 2, 6);");
    EXPECT_EQ(std::vector<int>({3, 21, 22}), Codigos(ctx));
}

TEST_F(Selecao, FieldsOfARow) {
    banco.Executa(
        "UPDATE PESSOAS SET NOME = 'MARIA DA SILVA   ' WHERE I_PESSOAS = 1;"
        "UPDATE PESSOAS_FISICAS SET DT_NASCIMENTO = '1985-07-20', SEXO = 'F', ESTADO_CIVIL = '2',"
        " GRAU_INSTRUCAO = 7, NACIONALIDADE = 'E' WHERE I_PESSOAS = 1;"
        "INSERT INTO PESSOAS_ESTRANGEIRAS VALUES (1, '2010-05-01');"
        "INSERT INTO PESSOAS_FIS_MOLESTIAS VALUES (1, 12, '2023-01-01', NULL);"
        "INSERT INTO SINDICATOS VALUES (5, 3);"
        "UPDATE FUNCIONARIOS SET DT_OPCAO_FGTS = '2020-02-01', I_SINDICATOS = 5, TOTAL_PENSAO = "
        "250.5,"
        " I_PESSOAS_JURIDICAS = 77, CONTRIB_SINDICAL = 'S' WHERE I_FUNCIONARIOS = 1;"
        "INSERT INTO VINCULOS VALUES (7, 4, '2', NULL, 50, NULL);"
        "UPDATE HIST_FUNCIONARIOS SET OPTANTE_FGTS = 'N', FUNDO_ASS = 'S' WHERE I_FUNCIONARIOS = 1;"
        "INSERT INTO HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, TIPO_ADMISSAO,"
        " OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL, PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV, "
        "FUNDO_FINANC,"
        " FORMA_PAGTO, I_BANCOS, I_AGENCIAS, I_VINCULOS, I_GRUPOS, I_HORARIOS, I_CONFIG_ORGAN,"
        " I_ORGANOGRAMAS, OCORRENCIA_SEFIP) VALUES (1, 1, '2024-03-05 10:00:00.000', '2', 'S',"
        " 'H', 'N', 'S', 'S', 'N', 'S', 'D', 341, 12, 7, 3, NULL, 2, '0102   ', 2);"
        "INSERT INTO NIVEIS (I_ENTIDADES, I_NIVEIS, COEFICIENTE, I_PLANOS_SALARIAIS) VALUES"
        " (1, 3, 'S', 5);"
        "INSERT INTO CLAS_NIVEIS VALUES (1, 3, 'B', '2', 1, 1.12);"
        "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO, "
        "HORAS_MES,"
        " HORAS_SEM, I_NIVEIS, I_CLAS_NIVEIS, I_REFERENCIAS, CONTROLA_JORNADA_PARC)"
        " VALUES (1, 1, '2024-03-10 14:30:00.000', 2500, 180, NULL, 3,"
        " 'B', '2', 'S'), (1, 1, '2024-04-01 00:00:00.000', 9999, NULL, NULL, NULL, NULL, NULL, "
        "NULL);"
        "INSERT INTO CARGOS VALUES (1, 10, 1);"
        "INSERT INTO CARGOS_COMPL VALUES (1, 10, 'N', NULL, NULL);"
        "INSERT INTO HIST_CARGOS VALUES (1, 1, '2024-03-01 00:00:00.000', 10, NULL, NULL);"
        "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO, DT_CANC_RESC) VALUES (1, 1, 1, 1, '2021-05-10', '2021-06-01'),"
        " (1, 1, 2, 1, '2022-05-10', '2022-07-01');"
        "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (10, 6);"
        "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
        " DT_ULTIMO_DIA) VALUES (1, 1, '2024-02-01', 10, '2024-03-20');");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    DadosFuncionario f = Um(ctx, 1);
    EXPECT_EQ(1, f.i_pessoas);
    EXPECT_STREQ("MARIA DA SILVA", f.nome);
    EXPECT_EQ(19850720, f.dt_nascimento);
    EXPECT_EQ('F', f.sexo);
    EXPECT_EQ(2, f.estado_civil);
    EXPECT_EQ(7, f.grau_instrucao);
    EXPECT_EQ('E', f.nacionalidade);
    EXPECT_EQ(2010, f.ano_chegada);
    EXPECT_EQ('S', f.tem_molestia);
    EXPECT_EQ(2, f.tipo_admissao);
    EXPECT_EQ('S', f.optante_fgts);
    EXPECT_EQ('N', f.optfgtsmesant);  // the employment history row in force before March
    EXPECT_EQ(20200201, f.dt_opcao_fgts);
    EXPECT_EQ(20200102, f.dt_base);
    EXPECT_EQ(20200102, f.dt_admissao);
    EXPECT_EQ('H', f.categoria);
    EXPECT_EQ('S', f.prev_estadual);
    EXPECT_EQ('D', f.forma_pagto);
    EXPECT_EQ(341, f.i_bancos);
    EXPECT_EQ(12, f.i_agencias);
    EXPECT_EQ(7, f.i_vinculos);
    EXPECT_EQ(0, f.dt_fim_vinculo);
    EXPECT_EQ(180.0, f.hrsmes);
    EXPECT_EQ(36.0, f.horas_sem);
    EXPECT_EQ(10, f.i_cargos);
    EXPECT_EQ(10, f.carefeaux);
    EXPECT_EQ(3, f.i_niveis);
    EXPECT_STREQ("B", f.i_clas_niveis);
    EXPECT_STREQ("2", f.i_referencias);
    EXPECT_EQ(3, f.i_grupos);
    EXPECT_EQ(0, f.i_horarios);
    EXPECT_EQ(2, f.i_config_organ);
    EXPECT_STREQ("0102", f.i_organogramas);
    EXPECT_EQ(2500.0, f.salc);
    EXPECT_EQ(3000.0, f.salcptant);  // the salary in force before March
    EXPECT_EQ(2, f.ocorrencia_sefip);
    EXPECT_EQ(0, f.func_princ);
    EXPECT_EQ('S', f.contrib_sindical);
    EXPECT_EQ(5, f.i_sindicatos);
    EXPECT_EQ(3, f.mes_contrib);
    EXPECT_EQ('S', f.coeficiente);
    EXPECT_EQ(1.12, f.vlrclasniv);
    EXPECT_EQ(5, f.i_planos_salariais);
    EXPECT_EQ(4, f.categoria_sefip);
    EXPECT_EQ('N', f.tipo_transporte);
    EXPECT_EQ(2, f.tipo_vinculo);
    EXPECT_EQ(1, f.i_tipos_cargos);
    EXPECT_EQ('N', f.decimo_terc);
    EXPECT_EQ(20220701, f.dtreintegra);  // of the latest termination
    EXPECT_EQ('N', f.estagiario);
    EXPECT_EQ(250.5, f.total_pensao);
    EXPECT_EQ(0.0, f.total_pensao_fgts);
    EXPECT_EQ('S', f.controla_jornada_parc);
    EXPECT_EQ('S', f.temoutrosfun);  // contract 14 of the same person
    EXPECT_EQ('S', f.fundo_financ);
    EXPECT_EQ('S', f.mei);
    EXPECT_EQ(50.0, f.adic_ferias_diferenciado);
    EXPECT_EQ('S', f.existeadicferias);
    EXPECT_EQ('N', f.conselheiro_tutelar);
    EXPECT_EQ(0, f.ordcalc_func);
    EXPECT_EQ(0.0, f.baseFeriasMes);
    EXPECT_EQ(20, ctx->stDadosMes->afasauxdoencaisentoinss);  // March 1st to 20th

    // the second contract reads its main contract's funds
    DadosFuncionario s = Um(ctx, 14);
    EXPECT_EQ(1, s.func_princ);
    EXPECT_EQ('S', s.fundoassprinc);
    EXPECT_EQ('N', s.fundoprevprinc);
    EXPECT_EQ('S', s.prevestprinc);
    EXPECT_EQ('N', s.prevfedprinc);
    EXPECT_EQ('S', s.fundofinancprinc);
    EXPECT_EQ(' ', f.fundoassprinc);  // no main contract
}

TEST_F(Selecao, DefaultsAndComputedFlags) {
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    struct CasoInt {
        int codigo;
        int DadosFuncionario::*campo;
        int esperado;
    } inteiros[] = {
        {2, &DadosFuncionario::dt_nascimento, 0},   // a NULL birth date
        {2, &DadosFuncionario::ano_chegada, 1900},  // no foreigner's record
        {2, &DadosFuncionario::estado_civil, 1},
        {2, &DadosFuncionario::grau_instrucao, 1},
        {2, &DadosFuncionario::tipo_admissao, 0},
        {2, &DadosFuncionario::dtreintegra, 0},
        {2, &DadosFuncionario::dt_opcao_fgts, 0},
        {2, &DadosFuncionario::i_niveis, 0},
        {2, &DadosFuncionario::i_sindicatos, 0},
        {6, &DadosFuncionario::dt_fim_vinculo, 20240210},  // the latest end of the contract
    };
    for (const CasoInt &k : inteiros) EXPECT_EQ(k.esperado, Um(ctx, k.codigo).*k.campo) << k.codigo;
    struct CasoChar {
        int codigo;
        char DadosFuncionario::*campo;
        char esperado;
    } caracteres[] = {
        {2, &DadosFuncionario::sexo, 'M'},          {2, &DadosFuncionario::nacionalidade, 'A'},
        {2, &DadosFuncionario::tem_molestia, 'N'},  {2, &DadosFuncionario::coeficiente, 'N'},
        {2, &DadosFuncionario::decimo_terc, 'S'},   {2, &DadosFuncionario::mei, 'N'},
        {2, &DadosFuncionario::temoutrosfun, 'N'},  {2, &DadosFuncionario::existeadicferias, 'N'},
        {2, &DadosFuncionario::optfgtsmesant, 'S'}, {2, &DadosFuncionario::estagiario, 'N'},
        {3, &DadosFuncionario::estagiario, 'S'},  // the extension covers the month
    };
    for (const CasoChar &k : caracteres)
        EXPECT_EQ(k.esperado, Um(ctx, k.codigo).*k.campo) << k.codigo;
    EXPECT_STREQ("@", Um(ctx, 2).i_clas_niveis);
    EXPECT_EQ(44.0, Um(ctx, 2).horas_sem);  // a fifth of the month's hours
    // an autonomous worker is paid the services of the month
    EXPECT_EQ(500.0, Um(ctx, 11).salc);
    EXPECT_EQ(999.0, Um(ctx, 11).salcptant);
}

// Each flag counts only the rows of its rule: a row of the table that fails the rule leaves
// the flag 'N' as no row does.
TEST_F(Selecao, OtherContractsInternshipsAndIllnessesCountOnlyTheRowsOfTheirRule) {
    auto contrato = [&](int entidade, int codigo, int pessoa, char tipo) {
        FuncionarioTeste t;
        t.entidade = entidade;
        t.codigo = codigo;
        t.pessoa = pessoa;
        t.tipoFunc = tipo;
        InsereFuncionario(banco, t);
    };
    contrato(1, 20, 2, 'A');  // an autonomous worker's contract does not count
    contrato(1, 21, 3, 'F');  // terminated before both days
    contrato(2, 22, 6, 'F');  // in another entity
    contrato(1, 23, 8, 'B');  // a beneficiary's contract counts
    banco.Executa(
        "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
        " DT_RESCISAO) VALUES (1, 21, 1, 3, '2024-01-10');"
        "INSERT INTO ESTAGIOS VALUES (1, 9, '2024-04-01', '2024-12-31', NULL),"
        " (1, 12, '2023-01-01', '2024-01-31', NULL);"
        "INSERT INTO PESSOAS_FIS_MOLESTIAS VALUES (9, 1, '2023-05-01', '2024-02-29'),"
        " (12, 1, '2024-04-01', NULL), (8, 1, '2024-03-15', NULL);");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    struct Caso {
        int codigo;
        char DadosFuncionario::*campo;
        char esperado;
    } casos[] = {
        {2, &DadosFuncionario::temoutrosfun, 'N'},  {3, &DadosFuncionario::temoutrosfun, 'N'},
        {6, &DadosFuncionario::temoutrosfun, 'N'},  {8, &DadosFuncionario::temoutrosfun, 'S'},
        {9, &DadosFuncionario::estagiario, 'N'},     // begun after the month
        {12, &DadosFuncionario::estagiario, 'N'},    // ended before it
        {3, &DadosFuncionario::estagiario, 'S'},     // extended over it
        {9, &DadosFuncionario::tem_molestia, 'N'},   // ended in February
        {12, &DadosFuncionario::tem_molestia, 'N'},  // begins in April
        {8, &DadosFuncionario::tem_molestia, 'S'},   // begun in the month
    };
    for (const Caso &k : casos) EXPECT_EQ(k.esperado, Um(ctx, k.codigo).*k.campo) << k.codigo;
}

TEST_F(Selecao, TheInstitutingEmployeeOfAPensionComesFirst) {
    banco.Executa("UPDATE BENEFICIARIOS SET I_INSTITUIDOR = 8");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    EXPECT_EQ(std::vector<int>({8, 1, 2, 3, 6}), Codigos(ctx, "f.i_funcionarios <= 8"));
    // a pension that ended no longer counts
    Altera("UPDATE BENEFICIARIOS SET DT_CESSACAO = '2024-02-29'");
    EXPECT_EQ(std::vector<int>({1, 2, 3, 6, 8}), Codigos(ctx, "f.i_funcionarios <= 8"));
}

TEST_F(Selecao, APositionWithTheSalaryOfTheEffectiveOne) {
    banco.Executa(
        "INSERT INTO TIPOS_CARGOS VALUES (2, '2');"
        "INSERT INTO CARGOS VALUES (1, 20, 2);"
        "INSERT INTO HIST_CARGOS VALUES (1, 1, '2023-06-01 08:00:00.000', 20, NULL, NULL),"
        " (1, 2, '2023-06-01 08:00:00.000', 20, NULL, NULL),"
        " (1, 3, '2023-06-01 08:00:00.000', 20, NULL, NULL);"
        "UPDATE HIST_CARGOS SET DT_SAIDA = '2023-05-31' WHERE I_FUNCIONARIOS = 3 AND I_CARGOS = 1;"
        "INSERT INTO HIST_CARGOS_OPCSAL VALUES"
        " (1, 1, '2023-06-01 08:00:00.000', '2023-06-01 08:00:00.000', 'S'),"
        " (1, 2, '2023-06-01 08:00:00.000', '2023-06-01 08:00:00.000', 'N'),"
        " (1, 3, '2023-06-01 08:00:00.000', '2023-06-01 08:00:00.000', 'S');");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    struct Caso {
        int codigo, cargo, cargoFerias;
    } casos[] = {
        {1, 20, 1},   // opted for the effective position, still held
        {2, 20, 20},  // did not opt
        {3, 20, 20},  // left the effective position
        {6, 1, 1},
    };
    for (const Caso &k : casos) {
        DadosFuncionario f = Um(ctx, k.codigo);
        EXPECT_EQ(k.cargo, f.i_cargos) << k.codigo;
        EXPECT_EQ(k.cargoFerias, f.carefeaux) << k.codigo;
    }
}

TEST_F(Selecao, AnEmployeeWithoutAHistoryRowInForceIsLeftOut) {
    banco.Executa(
        "DELETE FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS = 2;"
        "UPDATE HIST_CARGOS SET DT_ALTERACOES = '2024-04-01 00:00:00.000' WHERE I_FUNCIONARIOS = "
        "3");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    EXPECT_EQ(std::vector<int>({1, 6}), Codigos(ctx, "f.i_funcionarios <= 6"));
}

TEST_F(Selecao, TheHistoryRowInForceIsTheLatestNotAfterItsInstantToTheMillisecond) {
    // the period ends at 2024-03-31 23:59:59.999; the month before at 2024-02-29 23:59:59.000
    for (auto [instante, salario] : {std::pair<const char *, double>{"2024-02-29 23:59:59.000", 10},
                                     {"2024-02-29 23:59:59.001", 20},
                                     {"2024-03-31 23:59:59.999", 30},
                                     {"2024-04-01 00:00:00.000", 40}})
        InsereHistSalarial(banco, 1, 2, instante, salario);
    banco.Executa(
        "INSERT INTO HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, OPTANTE_FGTS,"
        " CATEGORIA, PREV_FEDERAL, PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC,"
        " FORMA_PAGTO, I_VINCULOS, I_GRUPOS, I_CONFIG_ORGAN, I_ORGANOGRAMAS, OCORRENCIA_SEFIP)"
        " SELECT I_ENTIDADES, I_FUNCIONARIOS, '2024-03-01 00:00:00.000', 'N', CATEGORIA,"
        " PREV_FEDERAL, PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC, FORMA_PAGTO,"
        " I_VINCULOS, I_GRUPOS, I_CONFIG_ORGAN, I_ORGANOGRAMAS, 9 FROM HIST_FUNCIONARIOS"
        " WHERE I_FUNCIONARIOS = 2");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    DadosFuncionario f = Um(ctx, 2);
    EXPECT_EQ(30.0, f.salc);
    EXPECT_EQ(10.0, f.salcptant);
    EXPECT_EQ(9, f.ocorrencia_sefip);  // the employment row of March 1st
    EXPECT_EQ('S', f.optfgtsmesant);   // the row in force before March
    EXPECT_EQ('N', f.optante_fgts);
}

TEST_F(Selecao, TheSalaryBeforeTheCompetenceIsThatOfTheEndsRowWhenItChangedByThen) {
    // the month before ends at 2024-02-29 23:59:59.000: a row in force at the end dated then
    // is also the one in force before the competence; one a millisecond later is not
    struct Caso {
        const char *ultima;
        double salc, salcptant;
    } casos[] = {{"2024-02-29 23:59:59.000", 10, 10}, {"2024-02-29 23:59:59.001", 20, 5}};
    for (const Caso &k : casos) {
        Altera(
            "DELETE FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS = 2 AND DT_ALTERACOES >="
            " '2024-02-01'");
        InsereHistSalarial(banco, 1, 2, "2024-02-10 00:00:00.000", 5);
        InsereHistSalarial(banco, 1, 2, k.ultima, k.salc);
        db_rollback(&sqlca);
        ContextoCalculo *ctx = Folha();
        ASSERT_TRUE(ctx);
        DadosFuncionario f = Um(ctx, 2);
        EXPECT_EQ(k.salc, f.salc) << k.ultima;
        EXPECT_EQ(k.salcptant, f.salcptant) << k.ultima;
        ReiniciaEstadoProcesso();
    }
}

TEST_F(Selecao, TheMainContractsRowInForceIsItsLatestNotAfterTheEnd) {
    // contract 14 reads the funds of its main contract 1 from 1's row in force at the end of
    // the period: the change at its last millisecond counts, the one after it does not
    for (auto [instante, fundoAss, fundoPrev] :
         {std::tuple<const char *, char, char>{"2024-03-31 23:59:59.999", 'S', 'S'},
          {"2024-04-01 00:00:00.000", 'N', 'N'}})
        banco.Executa(
            std::string("INSERT INTO HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS,"
                        " DT_ALTERACOES, OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL, PREV_ESTADUAL,"
                        " FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC, FORMA_PAGTO, I_VINCULOS, I_GRUPOS,"
                        " I_CONFIG_ORGAN, I_ORGANOGRAMAS, OCORRENCIA_SEFIP) SELECT I_ENTIDADES,"
                        " I_FUNCIONARIOS, '") +
            instante + "', OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL, PREV_ESTADUAL, '" + fundoAss +
            "', '" + fundoPrev +
            "', FUNDO_FINANC, FORMA_PAGTO, I_VINCULOS, I_GRUPOS, I_CONFIG_ORGAN,"
            " I_ORGANOGRAMAS, OCORRENCIA_SEFIP FROM HIST_FUNCIONARIOS WHERE I_FUNCIONARIOS = 1"
            " ORDER BY DT_ALTERACOES DESC LIMIT 1");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    DadosFuncionario s = Um(ctx, 14);
    EXPECT_EQ(1, s.func_princ);
    EXPECT_EQ('S', s.fundoassprinc);
    EXPECT_EQ('S', s.fundoprevprinc);  // 'N' in the row it replaced
}

TEST_F(Selecao, TheSelectionReadAheadHoldsTheCursorsRowsInTheirOrder) {
    banco.Executa("UPDATE BENEFICIARIOS SET I_INSTITUIDOR = 8");  // 8 comes first
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    std::vector<DadosFuncionario> lidas = Linhas(ctx);
    ASSERT_EQ(10u, lidas.size());
    ctx->stFun->i_funcionarios = 99;  // the current employee stays until a row is loaded
    SelecaoAntecipada selecao(ctx, MontaSqlFuncionarios(ctx, ""));
    EXPECT_TRUE(selecao.completa());
    EXPECT_EQ(99, ctx->stFun->i_funcionarios);
    EXPECT_EQ(0, ctx->qtdCursores);  // closed before any row is used
    ASSERT_EQ(lidas.size(), selecao.linhas());
    for (size_t i = lidas.size(); i-- > 0;) {  // in any order
        selecao.Carrega(ctx, i);
        EXPECT_EQ(0, std::memcmp(&lidas[i], ctx->stFun.get(), sizeof lidas[i]))
            << "row " << i << ", employee " << lidas[i].i_funcionarios;
    }
    EXPECT_EQ(8, lidas[0].i_funcionarios);
}

// Kept rows are packed without their zero bytes: every byte value comes back, bytes with only
// the high bit set or all bits set among them, in groups of eight full, empty or mixed.
TEST_F(Selecao, TheReadAheadKeepsEveryByteOfARow) {
    banco.Executa(
        "UPDATE PESSOAS SET NOME = 'ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ01234567'"
        " WHERE I_PESSOAS = 1;"
        "UPDATE HIST_FUNCIONARIOS SET I_BANCOS = 128, I_AGENCIAS = -1, I_GRUPOS = 2139062143,"
        " I_HORARIOS = 25166208, I_ORGANOGRAMAS = '0123456789ABCDEF' WHERE I_FUNCIONARIOS = 1;"
        "UPDATE HIST_SALARIAIS SET SALARIO = 1234.5678 WHERE I_FUNCIONARIOS = 1;");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    std::vector<DadosFuncionario> lidas = Linhas(ctx, "f.i_funcionarios IN (1, 2)");
    ASSERT_EQ(2u, lidas.size());
    EXPECT_EQ(-1, lidas[0].i_agencias);
    SelecaoAntecipada selecao(ctx, MontaSqlFuncionarios(ctx, "f.i_funcionarios IN (1, 2)"));
    ASSERT_EQ(lidas.size(), selecao.linhas());
    for (size_t i = 0; i < lidas.size(); ++i) {
        selecao.Carrega(ctx, i);
        EXPECT_EQ(0, std::memcmp(&lidas[i], ctx->stFun.get(), sizeof lidas[i])) << "row " << i;
    }
}

TEST_F(Selecao, AFetchFailureEndsTheReadAheadWithTheRowsBeforeIt) {
    // a value the employee record cannot hold fails the fetch of employee 6
    banco.Executa(
        "UPDATE HIST_FUNCIONARIOS SET OCORRENCIA_SEFIP = 5000000000 WHERE I_FUNCIONARIOS = 6");
    ContextoCalculo *ctx = Folha();
    ASSERT_TRUE(ctx);
    CapturaCaixas caixas;
    SelecaoAntecipada selecao(ctx, MontaSqlFuncionarios(ctx, ""));
    EXPECT_FALSE(selecao.completa());
    EXPECT_EQ(1u, caixas.caixas.size());  // reported once, when it happened
    ASSERT_EQ(3u, selecao.linhas());      // 1, 2 and 3
    selecao.Carrega(ctx, 2);
    EXPECT_EQ(3, ctx->stFun->i_funcionarios);
    EXPECT_EQ(0, ctx->qtdCursores);
}

TEST_F(Selecao, AFetchFailureKeepsTheRowsBeforeItInTheSelectionsOrder) {
    // employee 6's row fails; the instituting employee of the pension comes first
    struct Caso {
        int instituidor;
        std::vector<int> mantidos;
    } casos[] = {{8, {8, 1, 2, 3}}, {6, {}}, {1, {1, 2, 3}}};
    banco.Executa(
        "UPDATE HIST_FUNCIONARIOS SET OCORRENCIA_SEFIP = 5000000000 WHERE I_FUNCIONARIOS = 6");
    for (const Caso &k : casos) {
        Altera("UPDATE BENEFICIARIOS SET I_INSTITUIDOR = " + std::to_string(k.instituidor));
        ContextoCalculo *ctx = Folha();
        ASSERT_TRUE(ctx);
        CapturaCaixas caixas;
        SelecaoAntecipada selecao(ctx, MontaSqlFuncionarios(ctx, ""));
        EXPECT_FALSE(selecao.completa()) << k.instituidor;
        EXPECT_EQ(1u, caixas.caixas.size()) << k.instituidor;  // reported once
        std::vector<int> mantidos;
        for (size_t i = 0; i < selecao.linhas(); ++i) mantidos.push_back(selecao.codigo(i));
        EXPECT_EQ(k.mantidos, mantidos) << k.instituidor;
        EXPECT_EQ(0, ctx->qtdCursores);
        ReiniciaEstadoProcesso();
    }
}

// The provisions after the payroll's passes take the passes' kept rows of the employees their
// condition selects: the same rows, byte for byte and in the same order, as the selection read
// anew gives; where the kept rows cannot give them (an employee the passes did not read, a
// codes' statement that fails, rows marked unusable) the selection is read anew.
TEST_F(Selecao, TheKeptRowsOfThePayrollPassesAreThoseTheSelectionGivesAnew) {
    banco.Executa(
        "UPDATE BENEFICIARIOS SET I_INSTITUIDOR = 8;"  // 8 comes first
        "INSERT INTO DADOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS,"
        " I_FUNCIONARIOS) VALUES (1, 11, '2024-03-01', 1, 5)");
    struct Caso {
        const char *nome, *filtroFunc, *extra;
        bool emProvisao, valida, daFolha;
    } casos[] = {
        {"every employee", "", "", false, true, true},
        {"one calculated but left out", "", "f.i_funcionarios <> 3", false, true, true},
        {"a condition on a table", "",
         "EXISTS (SELECT 1 FROM vizivari.dados_calc x WHERE"
         " x.i_entidades = f.i_entidades AND x.i_funcionarios = f.i_funcionarios)",
         false, true, true},
        {"a host filter", "f.i_funcionarios IN (1, 8, 13, 14)", "f.i_funcionarios <> 13", false,
         true, true},
        // the provisions' rule also takes 5, terminated in the month: the passes did not read him
        {"a temporary contract terminated in the month", "", "", true, true, false},
        // a filter on a column of the full selection: the codes' statement cannot run it
        {"a host filter on a column's name", "temoutrosfun = 'N'", "", false, true, false},
        {"rows marked unusable", "", "", false, false, false},
    };
    ASSERT_TRUE(banco.Conecta());
    for (const Caso &k : casos) {
        ContextoTeste local;
        ContextoCalculo *ctx =
            CriaCalculoFolha(local.get(), Opcoes(TIPO_PROC_MENSAL, k.filtroFunc), nullptr);
        ASSERT_TRUE(ctx) << k.nome;
        ctx->totalFunc = 14;
        CapturaCaixas caixas;
        auto folha = std::make_unique<SelecaoFolha>();
        folha->colunas = ColunasSqlFuncionarios(ctx);
        for (const char *passe : {"hf.func_princ IS NOT NULL", "hf.func_princ IS NULL"})
            folha->passes.emplace_back(ctx, MontaSqlFuncionarios(ctx, passe));
        folha->valida = k.valida;
        ctx->stSelecaoFolha = std::move(folha);
        ctx->emProvisao = k.emProvisao ? 1 : 0;
        SelecaoAntecipada anew(ctx, MontaSqlFuncionarios(ctx, k.extra));
        SelecaoFiltrada filtrada(ctx, k.extra);
        EXPECT_TRUE(anew.completa()) << k.nome;
        EXPECT_TRUE(filtrada.completa()) << k.nome;
        EXPECT_EQ(k.daFolha, filtrada.daFolha()) << k.nome;
        EXPECT_TRUE(caixas.caixas.empty()) << k.nome;
        EXPECT_EQ(0, ctx->qtdCursores) << k.nome;
        ASSERT_EQ(anew.linhas(), filtrada.linhas()) << k.nome;
        EXPECT_LT(0u, anew.linhas()) << k.nome;
        for (size_t i = 0; i < anew.linhas(); ++i) {
            anew.Carrega(ctx, i);
            const DadosFuncionario esperado = *ctx->stFun;
            const int afastEsperado = ctx->stDadosMes->afasauxdoencaisentoinss;
            *ctx->stFun = DadosFuncionario();
            filtrada.Carrega(ctx, i);
            EXPECT_EQ(0, std::memcmp(&esperado, ctx->stFun.get(), sizeof esperado))
                << k.nome << ", row " << i << ", employee " << esperado.i_funcionarios;
            EXPECT_EQ(afastEsperado, ctx->stDadosMes->afasauxdoencaisentoinss) << k.nome;
        }
        bool comCinco = false;
        for (size_t i = 0; i < filtrada.linhas(); ++i) {
            filtrada.Carrega(ctx, i);
            comCinco = comCinco || ctx->stFun->i_funcionarios == 5;
        }
        EXPECT_EQ(k.emProvisao, comCinco) << k.nome;
    }
}

// Without host filters the codes' statement reads FUNCIONARIOS alone: an employee the joins
// leave out (here 2, without a salary row in force) is one the passes did not keep, so the
// selection is read anew and gives the same rows.
TEST_F(Selecao, AnEmployeeLeftOutOnlyByTheJoinsMakesTheProvisionsReadTheSelectionAnew) {
    banco.Executa("UPDATE BENEFICIARIOS SET I_INSTITUIDOR = 8");  // 8 comes first
    struct Caso {
        const char *nome, *apaga;
        bool daFolha;
    } casos[] = {
        {"every employee with his rows", "", true},
        {"one without a salary row in force", "DELETE FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS = 2",
         false},
    };
    for (const Caso &k : casos) {
        if (*k.apaga) Altera(k.apaga);
        ContextoTeste local;
        ASSERT_TRUE(banco.Conecta());
        ContextoCalculo *ctx = CriaCalculoFolha(local.get(), Opcoes(TIPO_PROC_MENSAL), nullptr);
        ASSERT_TRUE(ctx) << k.nome;
        ctx->totalFunc = 14;
        auto folha = std::make_unique<SelecaoFolha>();
        folha->colunas = ColunasSqlFuncionarios(ctx);
        for (const char *passe : {"hf.func_princ IS NOT NULL", "hf.func_princ IS NULL"})
            folha->passes.emplace_back(ctx, MontaSqlFuncionarios(ctx, passe));
        ctx->stSelecaoFolha = std::move(folha);
        SelecaoAntecipada anew(ctx, MontaSqlFuncionarios(ctx, ""));
        SelecaoFiltrada filtrada(ctx, "");
        EXPECT_TRUE(filtrada.completa()) << k.nome;
        EXPECT_EQ(k.daFolha, filtrada.daFolha()) << k.nome;
        ASSERT_EQ(anew.linhas(), filtrada.linhas()) << k.nome;
        for (size_t i = 0; i < anew.linhas(); ++i) {
            anew.Carrega(ctx, i);
            const DadosFuncionario esperado = *ctx->stFun;
            filtrada.Carrega(ctx, i);
            EXPECT_EQ(0, std::memcmp(&esperado, ctx->stFun.get(), sizeof esperado))
                << k.nome << ", row " << i << ", employee " << esperado.i_funcionarios;
        }
        EXPECT_EQ(8, anew.codigo(0)) << k.nome;
        ReiniciaEstadoProcesso();
    }
}

TEST_F(Selecao, TheTextStaysWithinTheSizeItsPartsAllow) {
    banco.Executa(
        "INSERT INTO CONFIG_PROVISAO VALUES (1, '2020-01-01', 'S');"
        "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC, "
        "I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL) VALUES (1, 1, 100, 90, 1, "
        "'2024-03-01', '2024-03-31', 1.0)");
    std::string longo(5000, ' ');
    longo += "1 = 1";
    ContextoTeste ctx;
    ASSERT_TRUE(banco.Conecta());
    ASSERT_TRUE(CriaCalculoFolha(
        ctx.get(), Opcoes(TIPO_PROC_PROVISAO, longo.c_str(), longo.c_str()), nullptr));
    ctx->emProvisao = 1;
    ctx->totalFunc = 14;
    CapturaCaixas caixas;
    std::string sql = MontaSqlFuncionarios(ctx.get(), longo.c_str());
    EXPECT_LE(sql.size(), TamanhoPrevistoSqlFuncionarios(ctx.get(), longo.c_str()));
    EXPECT_TRUE(caixas.caixas.empty());
    EXPECT_EQ(std::vector<int>({1}), Codigos(ctx.get(), longo.c_str()));
}

}  // namespace
