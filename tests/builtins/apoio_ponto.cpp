// The time-clock days of the built-in tests.
#include "apoio_ponto.h"

#include "common/horas.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"

void DiaPontoTeste::SetUp() {
    ReiniciaEstadoProcesso();
    FuncionarioTeste f;
    f.codigo = 10;
    InsereFuncionario(banco, f);
    banco.Executa(
        "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, CONTR_CARG_NIV,"
        " DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, DESCFAL_FERRESC, DESCFAL_13RESC,"
        " PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, LANCAR_FOLGA, RESCISAO_VINC_TEMP,"
        " HORA_INI_PER_NOTURNO, HORA_FIN_PER_NOTURNO) VALUES ('M', 'N', 'N', 'N', 'N', 'N', 'N',"
        " 'N', 'N', '1', '1', 'N', 'N', 'N', '22:00:00.000', '05:00:00.000');"
        "INSERT INTO HORARIOS_PONTO (I_ENTIDADES, I_HORARIOS_PONTO, CLASSIFICACAO,"
        " JORNADA_DIARIA) VALUES (1, 1, 'N', 480), (1, 2, 'D', 0), (1, 3, 'N', 300);"
        "INSERT INTO MARCACOES_HORARIOS VALUES (1, 1, 1, '08:00:00.000'),"
        " (1, 1, 2, '12:00:00.000'), (1, 1, 3, '13:00:00.000'), (1, 1, 4, '17:00:00.000'),"
        " (1, 3, 1, '08:00:00.000'), (1, 3, 2, '10:00:00.000'), (1, 3, 3, '10:15:00.000'),"
        " (1, 3, 4, '12:00:00.000'), (1, 3, 5, '13:00:00.000');"
        "INSERT INTO PERIODOS_TRAB VALUES (1, 1, '07:20:00.000'), (1, 2, '08:00:00.000');"
        "INSERT INTO DATAS_APURACOES (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO, I_TURMAS,"
        " I_PERIODOS_TRAB, I_HORARIOS_PONTO) VALUES (1, 10, '2024-02-29', 1, 1, 1),"
        " (1, 10, '2024-03-01', 1, 1, 1), (1, 10, '2024-03-02', 1, 1, 1),"
        " (1, 10, '2024-03-03', 1, 1, 2), (1, 10, '2024-03-04', 1, 2, 1),"
        " (1, 10, '2024-03-05', 1, 1, 1), (1, 10, '2024-03-06', 1, 1, 3),"
        " (1, 10, '2024-03-11', 1, 1, 1);"
        "INSERT INTO APURACOES_MARC VALUES"
        " (1, 10, '2024-03-04', 1, '2024-03-04', '08:10:00.000', '08:00:00.000', NULL, NULL,"
        " 'R', 7, 1),"
        " (1, 10, '2024-03-04', 2, '2024-03-04', '12:00:00.000', '12:00:00.000', NULL, '2',"
        " NULL, NULL, 2),"
        " (1, 10, '2024-03-04', 3, '2024-03-04', '13:00:00.000', '13:00:00.000', '3', '1',"
        " 'M', 7, 3),"
        " (1, 10, '2024-03-04', 4, '2024-03-04', '17:30:00.000', '17:00:00.000', '1', NULL,"
        " NULL, NULL, 4);"
        "INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (1), (2);"
        "INSERT INTO OCORRENCIAS_APUR VALUES (1, 10, '2024-03-04', 1, 90, 'A'),"
        " (1, 10, '2024-03-05', 1, 30, 'A'), (1, 10, '2024-03-11', 1, 60, 'M'),"
        " (1, 10, '2024-03-01', 2, 600, 'A');"
        "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (10, 6);"
        "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
        " DT_ULTIMO_DIA) VALUES (1, 10, '2024-03-04', 10, '2024-03-05');"
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
        " DT_AQUIS_FIN) VALUES (1, 10, 1, '2023-01-01', '2023-12-31');"
        "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
        " DT_GOZO_FIN) VALUES (1, 10, 1, 1, '2024-03-05', '2024-03-06');"
        "INSERT INTO TRANSFERENCIAS VALUES (1, 10, 1, 'C', '2024-03-05', NULL, 2);"
        "INSERT INTO PARTICIPACOES_EVENTOS_EXTRAORDINARIOS VALUES (1, 10, 3, '2024-03-04'),"
        " (1, 10, 4, '2024-03-05');");
    Marcas("2024-03-01", {"08:00", "17:00"});
    Marcas("2024-03-02", {"08:00", "18:00"});
    Marcas("2024-03-05", {"04:00", "08:00", "23:10", "23:30"});
    banco.Executa(
        "UPDATE APURACOES_MARC SET CLASSIFICACAO = '1' WHERE DT_APURACAO = '2024-03-05';"
        "UPDATE APURACOES_MARC SET I_FUNCOES_RELOG = 5 WHERE DT_APURACAO = '2024-03-05'"
        " AND I_SEQUENCIAL = 3;"
        "UPDATE APURACOES_MARC SET CLASSIFICACAO = '2' WHERE DT_APURACAO = '2024-03-05'"
        " AND I_SEQUENCIAL = 4;");
    ASSERT_TRUE(banco.Conecta());
    ContextoCalculo *c = t.ctx();
    c->entidade = 1;
    c->stFun->i_funcionarios = 10;
    c->stFun->tipo_vinculo = 1;
    c->stParam->hora_ini_per_noturno = EmpacotaHora(22, 0, 0);
    c->stParam->hora_fin_per_noturno = EmpacotaHora(5, 0, 0);
    c->stParam->tolerancia_clt = c->stParam->tolerancia_nao_clt = -1;
    c->dataApur = 20240304;
    DadosDiaPonto &d = *c->stDiaPonto;
    d.i_turmas = 1;
    d.i_periodos_trab = 2;
    d.i_horarios_ponto = 1;
    d.jornada_diaria = 8.0;
    d.hora_final_periodo_noturno = EmpacotaHora(5, 0, 0);
    d.usaToleranciaDiaria = 'N';
    d.tolerancia_hora_extra_registrada_dia = d.tolerancia_hora_falta_registrada_dia = -2.0;
    d.total_hora_extra_dia = d.total_hora_falta_dia = -2.0;
}

void DiaPontoTeste::TearDown() {
    ReiniciaEstadoProcesso();
}

void DiaPontoTeste::Marcas(const std::string &dia, std::initializer_list<const char *> horas) {
    int seq = 0;
    for (const char *h : horas)
        banco.Executa(
            "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO,"
            " I_SEQUENCIAL, DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES (1, 10, '" +
            dia + "', " + std::to_string(++seq) + ", '" + dia + "', '" + h + ":00.000', '" + h +
            ":00.000')");
}

void DiaPontoTeste::NaSessao(const char *sql) {
    ASSERT_EQ(1, SqlExecuta(sql)) << sql;
}

int DiaPontoTeste::Inteiro(const std::string &expr) {
    EXPECT_EQ(1, t.Roda("INTEIRO R = 77; R = " + expr + ";")) << expr;
    return t.Inteiro("R");
}

double DiaPontoTeste::Valor(const std::string &expr) {
    EXPECT_EQ(1, t.Roda("VALOR R = 77; R = " + expr + ";")) << expr;
    return t.Valor("R");
}

std::string DiaPontoTeste::Alfa(const std::string &expr) {
    EXPECT_EQ(1, t.Roda("ALFA R = \"?\"; R = " + expr + ";")) << expr;
    return t.Alfa("R");
}
