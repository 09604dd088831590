// The demonstration's time clock: the schedules, occurrences and week of marks the generator
// writes, the occurrences CalcOcorr finds in the week worked out by hand, their hours entered
// in the monthly payroll and paid by its events, and `trivena demo` showing them.
#include "Trivena9.h"
#include "apoio_testes.h"
#include "gerador.h"
#include "ponto_demonstracao.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// 120 employees of seed 1 in March 2026.
OpcoesGerador OpcoesPonto() {
    OpcoesGerador op;
    op.funcionarios = 120;
    op.competencia = 20260301;
    op.folha = true;
    return op;
}

void GeraEmpregados(const BancoTeste &banco) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(banco.arquivo().c_str(), &db));
    std::string erro;
    ResumoGerador r;
    int ok = GeraFuncionarios(db, OpcoesPonto(), &r, &erro);
    sqlite3_close_v2(db);
    ASSERT_EQ(1, ok) << erro;
}

// The generated employees with the time clock's week.
class PontoDemonstracao : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        ASSERT_NO_FATAL_FAILURE(GeraEmpregados(banco));
        std::string erro;
        ASSERT_TRUE(GeraPontoDemonstracao(banco.arquivo().c_str(), op, &d, &erro)) << erro;
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // CalcOcorr of the week on a session of its own, as a host runs it.
    int Calcula() {
        EXPECT_EQ(1, ConectaDB(banco.conexao().c_str(), 1, 300));
        CapturaCaixas caixas;
        int r = CalcOcorr(0, 1, d.funcionario, d.inicio, d.fim, 0, nullptr);
        msg = GetMsgUltErro();
        DisconectaDB();
        EXPECT_TRUE(caixas.caixas.empty());
        return r;
    }
    std::string Linhas(const std::string &sql) {
        return banco.Texto("SELECT IFNULL(GROUP_CONCAT(X, '|'), '') FROM (" + sql + ")");
    }
    BancoTeste banco;
    OpcoesGerador op = OpcoesPonto();
    PontoDemo d;
    std::string msg;
};

TEST_F(PontoDemonstracao, TheGeneratorWritesTheSchedulesOccurrencesAndAWeekOfMarks) {
    EXPECT_EQ(4, d.ocorrencias);
    EXPECT_EQ(
        // each with the payroll event it feeds: overtime at 50%, lateness, unjustified absences
        "1 HORAS EXTRAS 5|2 ATRASOS 22|3 SAÍDAS ANTECIPADAS E INTERVALOS 22|4 FALTAS (PERÍODOS "
        "NÃO TRABALHADOS) 20",
        Linhas("SELECT o.I_OCORRENCIAS_PONTO || ' ' || o.NOME || ' ' || o.I_EVENTOS AS X"
               " FROM OCORRENCIAS_PONTO o"
               " JOIN OCORRENCIAS_PONTO_CALC c ON c.I_OCORRENCIAS_PONTO ="
               " o.I_OCORRENCIAS_PONTO JOIN FORMULAS_OCORR f ON f.I_OCORRENCIAS_PONTO ="
               " o.I_OCORRENCIAS_PONTO WHERE c.I_ENTIDADES = 1 AND f.FILA_TOKENS <> ''"
               " ORDER BY 1"));
    EXPECT_EQ("1 N 480 08:00:00.000 12:00:00.000 13:00:00.000 17:00:00.000|2 D 0 ",
              Linhas("SELECT h.I_HORARIOS_PONTO || ' ' || h.CLASSIFICACAO || ' ' ||"
                     " h.JORNADA_DIARIA || ' ' || IFNULL((SELECT GROUP_CONCAT(HORA_MARCACAO, ' ')"
                     " FROM MARCACOES_HORARIOS m WHERE m.I_HORARIOS_PONTO = h.I_HORARIOS_PONTO),"
                     " '') AS X FROM HORARIOS_PONTO h ORDER BY h.I_HORARIOS_PONTO"));
    EXPECT_EQ(10, banco.Numero("SELECT TOLERANCIA_CLT FROM PARAMETROS_FOLHA"));
    // the Monday of March's second week (1 March 2026 is a Sunday) to the Sunday
    EXPECT_EQ(20260309, d.inicio);
    EXPECT_EQ(20260315, d.fim);
    // the first monthly-paid employee under the labour code free in the month: nothing else
    // happened in it here (the demo's vacation and termination come before and leave theirs out)
    EXPECT_EQ(3, d.funcionario);
    EXPECT_EQ("M 1", banco.Texto("SELECT CATEGORIA || ' ' || I_VINCULOS FROM HIST_FUNCIONARIOS"
                                 " WHERE I_FUNCIONARIOS = 3 ORDER BY DT_ALTERACOES DESC LIMIT 1"));
    EXPECT_EQ(
        "2026-03-09 1 4|2026-03-10 1 4|2026-03-11 1 4|2026-03-12 1 4|2026-03-13 1 0|"
        "2026-03-14 2 2|2026-03-15 2 0",
        Linhas("SELECT D.DT_APURACAO || ' ' || D.I_HORARIOS_PONTO || ' ' || (SELECT"
               " COUNT(*) FROM APURACOES_MARC M WHERE M.I_FUNCIONARIOS = D.I_FUNCIONARIOS"
               " AND M.DT_APURACAO = D.DT_APURACAO) AS X FROM DATAS_APURACOES D"
               " WHERE D.I_FUNCIONARIOS = 3 ORDER BY D.DT_APURACAO"));
}

// The week worked out by hand against the schedule of 08:00-12:00 and 13:00-17:00 (8 hours)
// and the tolerance of 10 minutes a day:
// - Monday 07:55-12:00, 13:00-17:05: 5 + 5 minutes of overtime, within the tolerance: nothing;
// - Tuesday 08:00-12:00, 13:00-19:00: 17:00 to 19:00, 2 hours of overtime;
// - Wednesday 08:25-12:00, 13:00-17:00: 08:00 to 08:25, 25 minutes late;
// - Thursday 08:00-12:00, 13:00-15:30: 15:30 to 17:00, 1 hour 30 of leaving early;
// - Friday, no marks: both periods missed, 8 hours;
// - Saturday, a rest day, 08:00-12:00: no journey, 4 hours of overtime;
// - Sunday, a rest day without marks: nothing.
TEST_F(PontoDemonstracao, TheWeeksOccurrencesAreThoseWorkedOutByHand) {
    ASSERT_EQ(1, Calcula()) << msg;
    EXPECT_EQ("", msg);
    EXPECT_EQ(
        "2026-03-10 1 120 A|2026-03-11 2 25 A|2026-03-12 3 90 A|2026-03-13 4 480 A|"
        "2026-03-14 1 240 A",
        Linhas("SELECT DT_APURACAO || ' ' || I_OCORRENCIAS_PONTO || ' ' || QTD_HORAS ||"
               " ' ' || ORIGEM_OCOR AS X FROM OCORRENCIAS_APUR WHERE I_FUNCIONARIOS = 3"
               " ORDER BY DT_APURACAO, I_OCORRENCIAS_PONTO"));
    EXPECT_EQ(7, banco.Numero("SELECT COUNT(*) FROM DATAS_APURACOES WHERE I_FUNCIONARIOS = 3"
                              " AND STATUS_APURACAO = 'A'"));
    // a second run replaces its own rows with the same ones
    ASSERT_EQ(1, Calcula()) << msg;
    EXPECT_EQ(5, banco.Numero("SELECT COUNT(*) FROM OCORRENCIAS_APUR"));
}

// The month's occurrences go to the monthly payroll as the variables of their events: 6 hours
// of overtime (2 + 4), 1 hour 55 of lateness and leaving early (25 + 90 minutes: 1.92 hours),
// a day of the journey missed (480 minutes). The payroll pays them at the hourly rate of the
// salary over the month's 220 hours: overtime x 1.5, lateness x 1.0, and an absence as a
// thirtieth of the salary, which also takes its week's paid rest; the overtime's paid rest is
// its value over the month's 26 days that are not Sundays times the 5 Sundays of March 2026.
TEST_F(PontoDemonstracao, TheMonthsOccurrencesArePaidByTheirEventsInTheMonthlyPayroll) {
    ASSERT_EQ(1, Calcula()) << msg;
    std::vector<LancamentoPontoDemo> l;
    std::string erro;
    ASSERT_TRUE(LancaPontoNaFolhaDemonstracao(banco.arquivo().c_str(), op, d, &l, &erro)) << erro;
    ASSERT_EQ(3u, l.size());
    std::string lidos;
    for (const LancamentoPontoDemo &e : l)
        lidos += std::to_string(e.evento) + " " + e.nome + " " + std::to_string(e.minutos) + " " +
                 (e.emDias ? "dias" : "horas") + "|";
    EXPECT_EQ(
        "5 HORAS EXTRAS 50% 360 horas|20 FALTAS INJUSTIFICADAS 480 dias|22 ATRASOS 115 horas|",
        lidos);
    EXPECT_EQ("5 6.0|20 1.0|22 1.92",
              Linhas("SELECT I_EVENTOS || ' ' || VLR_VARIAVEL AS X FROM VARIAVEIS"
                     " WHERE I_FUNCIONARIOS = 3 AND I_TIPOS_PROC = 11 AND I_PROCESSAMENTOS = 1"
                     " AND DT_INICIAL = '2026-03-01' AND DT_FINAL = '2026-03-01'"
                     " AND I_EVENTOS IN (5, 20, 22) ORDER BY I_EVENTOS"));
    // the salary of the whole month: no change of it after the month's first day
    EXPECT_EQ(0, banco.Numero("SELECT COUNT(*) FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS = 3"
                              " AND DT_ALTERACOES > '2026-03-01 23:59:59.999'"));
    const double salario = banco.Numero(
        "SELECT SALARIO FROM HIST_SALARIAIS WHERE I_FUNCIONARIOS = 3"
        " ORDER BY DT_ALTERACOES DESC LIMIT 1");
    ASSERT_GT(salario, 0.0);
    CapturaCaixas caixas;
    ASSERT_EQ(1, Calculo(banco.conexao().c_str(), 0, "f.i_funcionarios = 3", "", 1, 20260301, 11, 1,
                         0, 20260406, 0, nullptr, nullptr, 0, 1, nullptr))
        << GetMsgUltErro();
    EXPECT_TRUE(caixas.caixas.empty());
    auto centavos = [](double v) { return std::round(v * 100.0) / 100.0; };
    const double hora = salario / 220, extras = centavos(hora * 1.5 * 6);
    const struct {
        int evento;
        double referencia, valor;
    } esperados[] = {
        {5, 6.0, extras},
        {8, 5.0, centavos(extras / 26 * 5)},
        {20, 1.0, centavos(salario / 30)},
        {21, 1.0, centavos(salario / 30)},
        {22, 1.92, centavos(hora * 1.92)},
    };
    for (const auto &e : esperados) {
        const std::string mov =
            " FROM MOVIMENTOS WHERE I_FUNCIONARIOS = 3 AND I_TIPOS_PROC = 11"
            " AND I_EVENTOS = " +
            std::to_string(e.evento);
        EXPECT_DOUBLE_EQ(e.referencia, banco.Numero("SELECT VLR_INF" + mov)) << e.evento;
        EXPECT_DOUBLE_EQ(e.valor, banco.Numero("SELECT VLR_CALC" + mov)) << e.evento;
    }
}

// Anything else of the employee in the month leaves him out of the time clock: his monthly
// payroll is then recalculated for the time clock alone.
TEST(PontoDemonstracaoFuncionario, AnEmployeeWithSomethingElseInTheMonthIsLeftOut) {
    const struct {
        const char *oque;
        const char *sql;
    } casos[] = {
        {"a termination later in the month",
         "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
         " DT_RESCISAO) VALUES (1, 3, 1, 2, '2026-03-20')"},
        {"an absence after the week",
         "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
         " DT_ULTIMO_DIA) VALUES (1, 3, '2026-03-25', 1, '2026-03-27')"},
        {"the union of the collective agreement",
         "UPDATE FUNCIONARIOS SET I_SINDICATOS = 2 WHERE I_FUNCIONARIOS = 3"},
        {"a variable of an event the time clock feeds",
         "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC,"
         " I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL)"
         " VALUES (1, 3, 22, 11, 1, '2026-03-01', '2026-03-01', 1.5)"},
    };
    for (const auto &c : casos) {
        ReiniciaEstadoProcesso();
        BancoTeste banco;
        ASSERT_NO_FATAL_FAILURE(GeraEmpregados(banco));
        banco.Executa(c.sql);
        PontoDemo d;
        std::string erro;
        ASSERT_TRUE(GeraPontoDemonstracao(banco.arquivo().c_str(), OpcoesPonto(), &d, &erro))
            << c.oque << ": " << erro;
        EXPECT_GT(d.funcionario, 3) << c.oque;
    }
    ReiniciaEstadoProcesso();
}

TEST(TrivenaDemo, ShowsTheWeeksMarksItsOccurrencesAndThePayrollThatPaysThem) {
    if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
    BancoTeste pasta;  // a temporary folder; the demo creates its own file in it
    std::string arquivo = pasta.arquivo() + ".demo";
    std::string saida;
    ASSERT_EQ(0, ExecutaHost("demo " + arquivo + " --funcionarios 120", &saida));
    for (const char *trecho :
         {// the first of the month's free employees: 3 has his vacation from the 18th
          "ponto do funcionário 9 de 2026-03-09 a 2026-03-15: 4 ocorrências com as suas "
          "fórmulas; tolerância de 10 minutos por dia\n",
          "  horário 1: dia de trabalho, marcações esperadas 08:00 12:00 13:00 17:00\n",
          "  2026-03-12 quinta         1  08:00 12:00 13:00 15:30\n",
          "  2026-03-13 sexta          1  nenhuma\n",
          "funcionário 9, apuração de 2026-03-09 a 2026-03-15\ndias apurados: 7\n",
          "  2026-03-10       1  HORAS EXTRAS                              02:00  A\n",
          "  2026-03-11       2  ATRASOS                                   00:25  A\n",
          "  2026-03-12       3  SAÍDAS ANTECIPADAS E INTERVALOS           01:30  A\n",
          "  2026-03-13       4  FALTAS (PERÍODOS NÃO TRABALHADOS)         08:00  A\n",
          "  2026-03-14       1  HORAS EXTRAS                              04:00  A\n",
          // the month's occurrences in the monthly payroll, by the event each feeds
          "       5  HORAS EXTRAS 50%                              06:00      6.00 horas\n",
          "      20  FALTAS INJUSTIFICADAS                         08:00      1.00 dias\n",
          "      22  ATRASOS                                       01:55      1.92 horas\n",
          "folha mensal de 2026-03 do funcionário 9 com o ponto (tipo de processamento 11, "
          "processamento 1, pagamento em 2026-04-06)\nfuncionários selecionados: 1\n",
          "holerite do funcionário 9 - ",
          // a salary of 5,871.88 over 220 hours: 26.690364 an hour
          "     1  SALÁRIO BASE                                        30.00       5871.88\n",
          // 6 h x 26.690364 x 1.5 = 240.2133
          "     5  HORAS EXTRAS 50%                                     6.00        240.21\n",
          // 240.21 / 26 days that are not Sundays x 5 Sundays = 46.194
          "     8  DSR S/ HORAS EXTRAS, AD. NOTURNO E COMISSÕES         5.00         46.19\n",
          // a day: 5,871.88 / 30 = 195.7293, and the week's paid rest with it
          "    20  FALTAS INJUSTIFICADAS                                1.00                      "
          "195.73\n",
          "    21  DSR S/ FALTAS                                        1.00                      "
          "195.73\n",
          // 1.92 h x 26.690364 = 51.2455
          "    22  ATRASOS                                              1.92                       "
          "51.25\n"})
        EXPECT_NE(std::string::npos, saida.find(trecho)) << trecho << "\n" << saida;
    // Monday's 10 minutes stay within the tolerance
    EXPECT_EQ(std::string::npos, saida.find("  2026-03-09       1")) << saida;
    for (const char *suf : {"", "-wal", "-shm"}) std::remove((arquivo + suf).c_str());
}

}  // namespace
