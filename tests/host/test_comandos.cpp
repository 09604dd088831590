// Each command of the host on its good and its bad paths: exit statuses, what it prints and
// what it says on standard error, on a demonstration database.
#include "apoio_host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char kProcessamento[] = " --entidade 1 --competencia 2024-03 --tipo 11 --proc 1";

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
    }
    // Runs the host; its exit status, with saida and erros filled.
    int Roda(const std::string &args) { return ExecutaHost(args, &saida, &erros); }
    std::string Calc(const std::string &extra = "") {
        return "calc " + banco.arquivo() + kProcessamento + extra;
    }
    std::string Escreve(const std::string &nome, const std::string &texto) {
        std::string f = banco.Vizinho(nome);
        std::ofstream(f, std::ios::binary) << texto;
        return f;
    }
    BancoDemo banco;
    std::string saida, erros;
};

TEST_F(Host, HelpAndVersionGoToStandardOutputWithStatusZero) {
    ASSERT_EQ(0, Roda("--help"));
    for (const char *c : {"init", "sql", "compile", "setup", "calc", "payslip", "altsal", "demo",
                          "run-formula", "ocorr"})
        EXPECT_NE(std::string::npos, saida.find("\n  " + std::string(c) + " ")) << c << saida;
    EXPECT_EQ(0, Roda("--version"));
    EXPECT_EQ(0u, saida.find("trivena 9.")) << saida;
    for (const char *c : {"init", "sql", "compile", "setup", "calc", "payslip", "altsal", "demo",
                          "run-formula", "ocorr"}) {
        EXPECT_EQ(0, Roda(std::string(c) + " --help")) << c << erros;
        EXPECT_NE(std::string::npos, saida.find("uso: trivena " + std::string(c))) << saida;
        EXPECT_EQ("", erros) << c;
    }
    // The usage shows what is required without brackets, the rest between them.
    EXPECT_EQ(0, Roda("calc --help"));
    EXPECT_NE(std::string::npos,
              saida.find("uso: trivena calc BANCO --entidade E --competencia AAAA-MM --tipo T "
                         "--proc P\n                  [--lote L]"))
        << saida;
}

TEST_F(Host, InitHelpCreatesNothingAndInitRefusesAnExistingFile) {
    std::string novo = banco.Vizinho("novo.db");
    EXPECT_EQ(0, Roda("init " + novo + " --help"));
    struct stat st {};
    EXPECT_NE(0, stat(novo.c_str(), &st));
    EXPECT_EQ(0, Roda("init " + novo));
    EXPECT_EQ("criado " + novo + "\n", saida);
    EXPECT_EQ(1, Roda("init " + novo));
    EXPECT_NE(std::string::npos, erros.find("trivena init: o arquivo já existe")) << erros;
}

// A usage error says what was wrong, naming the option or value, then the usage; status 2.
TEST_F(Host, AUsageErrorNamesTheOptionOrValueWithStatusTwo) {
    const std::string b = banco.arquivo();
    const struct {
        std::string args, texto;
    } casos[] = {
        {"", "trivena: falta o comando"},
        {"folha " + b, "trivena: comando desconhecido: folha"},
        {Calc(" --verbose"), "trivena calc: opção desconhecida: --verbose"},
        {"calc " + b + " --entidade 1 --competencia 2024-13 --tipo 11 --proc 1",
         "trivena calc: --competencia: valor inválido '2024-13' (um mês AAAA-MM, de 01 a 12)"},
        {"calc " + b + " --entidade 1 --competencia 2024-03 --tipo 11",
         "trivena calc: falta a opção --proc"},
        {"calc " + b + " --entidade 1 --competencia 2024-03 --proc 1 --tipo",
         "trivena calc: a opção --tipo precisa de um valor"},
        {Calc(" --entidade 2"), "trivena calc: --entidade: dada mais de uma vez"},
        {Calc(" --pagto 2024-02-30"), "trivena calc: --pagto: valor inválido '2024-02-30'"},
        {"calc --entidade 1", "trivena calc: falta o argumento BANCO"},
        {"altsal " + b + " --entidade 1 --data 2024-03-10 --forma 1 --motivo 4 --valor abc",
         "trivena altsal: --valor: valor inválido 'abc' (um número com ponto decimal"},
        {"compile f.txt --tipo 9", "trivena compile: --tipo: valor inválido '9' (1, 2 ou 4)"},
        {"compile f.txt --store " + b, "trivena compile: --store exige uma (e só uma) de"},
        {"compile f.txt --evento 1", "trivena compile: --evento, --ocorrencia e --forma só"},
        {"payslip " + b + kProcessamento + " --funcionario 0",
         "trivena payslip: --funcionario: valor inválido '0' (um número inteiro, 1 ou mais)"},
        {"demo " + b + ".x --funcionarios 0", "trivena demo: --funcionarios: valor inválido"},
        {"init a.db b.db", "trivena init: argumento a mais: b.db"},
        {"sql " + b, "trivena sql: falta o argumento TEXTO"},
        {"setup " + b + " --competencia 2024-13",
         "trivena setup: --competencia: valor inválido '2024-13'"},
        {"run-formula " + b, "trivena run-formula: falta o argumento ARQUIVO"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(2, Roda(c.args)) << c.args;
        EXPECT_EQ(0u, erros.find(c.texto)) << c.args << "\n" << erros;
        EXPECT_NE(std::string::npos, erros.find("\nuso: trivena")) << c.args << "\n" << erros;
        EXPECT_EQ("", saida) << c.args;
    }
}

// The number after "rotulo: " in the output, -1 when it is not there.
int Valor(const std::string &saida, const std::string &rotulo) {
    size_t p = saida.find(rotulo + ": ");
    return p == std::string::npos ? -1 : std::atoi(saida.c_str() + p + rotulo.size() + 2);
}

// The summary is the run's own: the employees it selected and those that got results, and
// the totals of those, not of every stored row of the processing.
TEST_F(Host, CalcSumsUpTheRunItMade) {
    ASSERT_EQ(0, Roda(Calc())) << erros;
    int todos = static_cast<int>(banco.Numero("SELECT COUNT(*) FROM DADOS_CALC"));
    EXPECT_GT(todos, 0);
    EXPECT_EQ(todos, Valor(saida, "com resultados")) << saida;
    EXPECT_GE(Valor(saida, "funcionários selecionados"), todos) << saida;

    ASSERT_EQ(0, Roda(Calc(" --filtro 'f.i_funcionarios <= 5'"))) << erros;
    const char kDosCinco[] = " FROM DADOS_CALC WHERE I_FUNCIONARIOS <= 5";
    int cinco = static_cast<int>(banco.Numero(std::string("SELECT COUNT(*)") + kDosCinco));
    char liquido[64];
    std::snprintf(
        liquido, sizeof liquido, "\nlíquido: %.2f\n",
        banco.Numero(std::string("SELECT SUM(VLR_PROVENTOS - VLR_DESCONTOS)") + kDosCinco));
    EXPECT_EQ(cinco, Valor(saida, "com resultados")) << saida;
    EXPECT_GE(Valor(saida, "funcionários selecionados"), cinco) << saida;
    EXPECT_LE(Valor(saida, "funcionários selecionados"), 5) << saida;
    EXPECT_NE(std::string::npos, saida.find(liquido)) << saida;
    EXPECT_EQ(todos, banco.Numero("SELECT COUNT(*) FROM DADOS_CALC"));  // the rest stays
}

TEST_F(Host, CalcSaysWhyItCannotRunAndSaysItOnce) {
    EXPECT_EQ(1, Roda("calc " + banco.arquivo() +
                      " --entidade 9 --competencia 2024-03 --tipo 11 --proc 1"));
    EXPECT_EQ("trivena calc: a entidade 9 não existe em " + banco.arquivo() + "\n", erros);
    EXPECT_EQ("", saida);
    // An unknown process type is the library's to refuse: its text once, then the failure.
    EXPECT_EQ(1, Roda("calc " + banco.arquivo() +
                      " --entidade 1 --competencia 2024-03 --tipo 12 --proc 1"));
    EXPECT_EQ(1, Ocorrencias(erros, "Tipo de processamento desconhecido para o cálculo: 12"))
        << erros;
    EXPECT_NE(std::string::npos, erros.find("trivena calc: falhou após ")) << erros;
    EXPECT_EQ(1, Roda("calc " + banco.arquivo() + ".nao" + kProcessamento));
    EXPECT_EQ(1, Ocorrencias(erros, "não encontrado")) << erros;
}

// The file goes to the library as a value: a name with ';' cannot name another database.
TEST_F(Host, AFileNameCannotAddKeysToTheConnection) {
    EXPECT_EQ(1, Roda("calc 'x.db;DBF=" + banco.arquivo() + "'" + kProcessamento));
    EXPECT_NE(std::string::npos, erros.find("x.db;DBF=" + banco.arquivo())) << erros;
    EXPECT_EQ(0.0, banco.Numero("SELECT COUNT(*) FROM DADOS_CALC"));
}

// Off a terminal the progress is a plain line at each tenth, never redrawn in place.
TEST_F(Host, OffATerminalTheProgressIsAPlainLineAtEachTenth) {
    ASSERT_EQ(0, Roda(Calc())) << erros;
    EXPECT_EQ(std::string::npos, erros.find('\r')) << erros;
    // The payroll's lines, then the provisions' that follow it, each at most one a tenth.
    const size_t provisoes = erros.find("provisões...\n");
    ASSERT_NE(std::string::npos, provisoes) << erros;
    const std::string folha = erros.substr(0, provisoes), depois = erros.substr(provisoes);
    EXPECT_LE(Ocorrencias(folha, "progresso: "), 10) << erros;
    EXPECT_EQ(1, Ocorrencias(folha, "progresso: 100% (")) << erros;
    EXPECT_EQ(0u, folha.find("progresso:  10% (")) << erros;
    EXPECT_LE(Ocorrencias(depois, "progresso: "), 10) << erros;
    EXPECT_EQ(0u, depois.find("provisões...\nprogresso:  10% (")) << erros;
}

// Skipped events end the run with its warnings counted and the first of them; each text is
// said once however many employees met it.
TEST_F(Host, ARunWithSkippedEventsEndsWithItsWarnings) {
    banco.Executa("UPDATE FORMULAS_CALC SET FILA_TOKENS = '1 2 3' WHERE I_EVENTOS = 1");
    ASSERT_EQ(0, Roda(Calc())) << erros;
    const std::string texto = "ERRO: A fórmula compilada do evento 1 está inconsistente";
    EXPECT_EQ(1, Ocorrencias(erros, "[Advertência] " + texto)) << erros;
    EXPECT_NE(std::string::npos, erros.find(" no cálculo; o primeiro: " + texto)) << erros;
}

TEST_F(Host, PayslipPrintsTheStoredPayslips) {
    ASSERT_EQ(0, Roda(Calc())) << erros;
    int calculados = static_cast<int>(banco.Numero("SELECT COUNT(*) FROM DADOS_CALC"));
    int um = static_cast<int>(banco.Numero("SELECT MIN(I_FUNCIONARIOS) FROM DADOS_CALC"));
    const std::string base = "payslip " + banco.arquivo() + kProcessamento;
    ASSERT_EQ(0, Roda(base + " --funcionario " + std::to_string(um))) << erros;
    EXPECT_EQ(0u, saida.find("holerite do funcionário " + std::to_string(um) + " - ")) << saida;
    for (const char *parte :
         {"\n  cód.  evento ", "\n        totais ", "\n        líquido ", "\n  bases\n"})
        EXPECT_NE(std::string::npos, saida.find(parte)) << parte << saida;
    ASSERT_EQ(0, Roda(base)) << erros;
    EXPECT_EQ(calculados, Ocorrencias(saida, "holerite do funcionário "));
    EXPECT_EQ(1, Roda(base + " --funcionario 99999"));
    EXPECT_EQ("trivena payslip: o funcionário 99999 não tem cálculo neste processamento\n", erros);
    EXPECT_EQ(1, Roda("payslip " + banco.arquivo() +
                      " --entidade 1 --competencia 2024-03 --tipo 42 --proc 1"));
    EXPECT_EQ("trivena payslip: o processamento não tem cálculos\n", erros);
    EXPECT_EQ(1, Roda("payslip " + banco.arquivo() +
                      " --entidade 7 --competencia 2024-03 --tipo 11 --proc 1"));
}

TEST_F(Host, SqlPrintsTheRowsOfAQueryAndRunsOtherStatements) {
    const std::string b = banco.arquivo();
    ASSERT_EQ(0, Roda("sql " + b +
                      " \"SELECT I_EVENTOS, NOME, NULL AS NADA, 'a' || char(9) || 'b' AS T "
                      "FROM vizivari.EVENTOS WHERE I_EVENTOS <= 2 ORDER BY 1\""))
        << erros;
    EXPECT_EQ("I_EVENTOS\tNOME\tNADA\tT\n1\tSALÁRIO BASE\t\ta\\tb\n2\tBOLSA-ESTÁGIO\t\ta\\tb\n",
              saida);
    ASSERT_EQ(0, Roda("sql " + b + " \"UPDATE EVENTOS SET NOME = 'X' WHERE I_EVENTOS = 2\""));
    EXPECT_EQ("ok\n", saida);
    EXPECT_EQ(1.0, banco.Numero("SELECT COUNT(*) FROM EVENTOS WHERE NOME = 'X'"));  // committed
    ASSERT_EQ(0, Roda("sql " + b + " \"UPDATE EVENTOS SET NOME = 'X' WHERE I_EVENTOS = 999\""));
    EXPECT_EQ("nenhuma linha\n", saida);
    EXPECT_EQ(1, Roda("sql " + b + " \"UPDATE NADA SET X = 1\""));
    EXPECT_EQ(1, Ocorrencias(erros, "no such table: NADA")) << erros;
    // The database's routines are the library's: a query that needs them reads through it.
    EXPECT_EQ(1, Roda("sql " + b + " \"SELECT DBF_ROUND(1.005, 2)\""));
    EXPECT_NE(std::string::npos, erros.find("--numero lê pela biblioteca")) << erros;
    EXPECT_EQ(1, Roda("sql " + b + ".nao \"SELECT 1\""));
    EXPECT_EQ("trivena sql: o arquivo do banco de dados não existe: " + b + ".nao\n", erros);
}

TEST_F(Host, SqlNumeroPrintsTheLastRowsFirstColumnOrFailsWithItsMessage) {
    const std::string b = banco.arquivo();
    ASSERT_EQ(0, Roda("sql " + b + " \"SELECT DBF_ROUND(1.005, 2)\" --numero"));
    EXPECT_EQ("1.01\n", saida);
    ASSERT_EQ(0, Roda("sql " + b + " \"SELECT I_EVENTOS FROM EVENTOS ORDER BY 1\" --numero"));
    EXPECT_EQ(
        std::to_string(static_cast<int>(banco.Numero("SELECT MAX(I_EVENTOS) FROM EVENTOS"))) + "\n",
        saida);
    ASSERT_EQ(0, Roda("sql " + b + " \"SELECT 1 FROM EVENTOS WHERE 0\" --numero"));
    EXPECT_EQ("0\n", saida);
    EXPECT_EQ(1, Roda("sql " + b + " \"SELECT X FROM NADA\" --numero"));
    EXPECT_EQ("", saida);
    EXPECT_EQ(1, Ocorrencias(erros, "no such table: NADA")) << erros;
}

TEST_F(Host, CompileRefusesWhatItCannotReadOrStore) {
    const std::string formula = Escreve("f.txt", "VLRCALC = 1;");
    EXPECT_EQ(1, Roda("compile " + banco.Vizinho("nao.txt")));
    EXPECT_NE(std::string::npos, erros.find(": o arquivo não existe")) << erros;
    EXPECT_EQ(1, Roda("compile /tmp"));
    EXPECT_EQ("trivena compile: não é possível ler /tmp: é uma pasta\n", erros);
    if (geteuid() != 0) {  // root reads whatever the permissions say
        chmod(formula.c_str(), 0);
        EXPECT_EQ(1, Roda("compile " + formula));
        EXPECT_NE(std::string::npos, erros.find("sem permissão de leitura")) << erros;
        chmod(formula.c_str(), 0644);
    }
    const std::string store = "compile " + formula + " --store " + banco.arquivo();
    double antes = banco.Numero("SELECT COUNT(*) FROM FORMULAS_CALC");
    EXPECT_EQ(1, Roda(store + " --evento 999"));
    EXPECT_EQ("trivena compile: o evento 999 não existe no banco; nada foi gravado\n", erros);
    EXPECT_EQ(1, Roda(store + " --ocorrencia 999"));
    EXPECT_EQ("trivena compile: a ocorrência 999 não existe no banco; nada foi gravado\n", erros);
    EXPECT_EQ(antes, banco.Numero("SELECT COUNT(*) FROM FORMULAS_CALC"));
    ASSERT_EQ(0, Roda(store + " --evento 1")) << erros;
    EXPECT_NE(std::string::npos, saida.find("gravada em FORMULAS_CALC, I_EVENTOS = 1\n"));
}

TEST_F(Host, AltsalRunsAMethodAndSumsItUp) {
    const std::string metodo = Escreve("m.txt", "NOVOSAL(2500);");
    ASSERT_EQ(0, Roda("compile " + metodo + " --store " + banco.arquivo() + " --forma 1")) << erros;
    const std::string base =
        "altsal " + banco.arquivo() + " --data 2024-03-10 --forma 1 --motivo 4";
    ASSERT_EQ(0, Roda(base + " --entidade 1 --filtro 'f.i_funcionarios <= 10'")) << erros;
    int alteracoes = static_cast<int>(
        banco.Numero("SELECT COUNT(*) FROM HIST_SALARIAIS WHERE I_MOTIVOS_ALTSAL = 4"));
    EXPECT_GT(alteracoes, 0);
    EXPECT_EQ(0u, saida.find("funcionários selecionados: 10\nalterações salariais: " +
                             std::to_string(alteracoes) +
                             "\nnovos salários: " + std::to_string(alteracoes * 2500) + ".00\n"))
        << saida;
    EXPECT_EQ(1, Roda(base + " --entidade 3"));
    EXPECT_EQ("trivena altsal: a entidade 3 não existe em " + banco.arquivo() + "\n", erros);
}

TEST_F(Host, SetupAndRunFormulaGoThroughTheirDiagnosticPrograms) {
    ASSERT_EQ(0, Roda("setup " + banco.arquivo() + " --competencia 2024-03")) << erros;
    EXPECT_NE(std::string::npos, saida.find("\neventos: 37 carregados")) << saida;
    EXPECT_EQ(1, Roda("setup " + banco.arquivo() + ".nao --competencia 2024-03"));
    EXPECT_EQ(1, Ocorrencias(erros, "não encontrado")) << erros;
    const std::string formula = Escreve("r.txt", "VLRCALC = SALCONTR;");
    const std::string base =
        "run-formula " + banco.arquivo() + " --entidade 1 --competencia 2024-03 --funcionario 1 ";
    ASSERT_EQ(0, Roda(base + formula)) << erros;
    EXPECT_NE(std::string::npos, saida.find("\nVLRCALC = ")) << saida;
    EXPECT_EQ(1, Roda(base + "/tmp"));
    EXPECT_EQ("trivena run-formula: não é possível ler /tmp: é uma pasta\n", erros);
}

TEST_F(Host, OcorrCalculatesAnEmployeesOccurrencesAndListsTheDays) {
    banco.Executa(
        "INSERT INTO HORARIOS_PONTO (I_ENTIDADES, I_HORARIOS_PONTO, CLASSIFICACAO,"
        " JORNADA_DIARIA) VALUES (1, 1, 'N', 480);"
        "INSERT INTO MARCACOES_HORARIOS VALUES (1, 1, 1, '08:00:00.000'),"
        " (1, 1, 2, '12:00:00.000'), (1, 1, 3, '13:00:00.000'), (1, 1, 4, '17:00:00.000');"
        "INSERT INTO PERIODOS_TRAB VALUES (1, 1, '07:20:00.000');"
        "INSERT INTO DATAS_APURACOES VALUES (1, 1, '2024-03-04', 1, 1, 1, NULL),"
        " (1, 1, '2024-03-05', 1, 1, 1, NULL);"
        "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO, I_SEQUENCIAL,"
        " DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES"
        " (1, 1, '2024-03-04', 1, '2024-03-04', '08:00:00.000', '08:00:00.000'),"
        " (1, 1, '2024-03-04', 2, '2024-03-04', '12:00:00.000', '12:00:00.000'),"
        " (1, 1, '2024-03-04', 3, '2024-03-04', '13:00:00.000', '13:00:00.000'),"
        " (1, 1, '2024-03-04', 4, '2024-03-04', '18:30:00.000', '17:00:00.000');"
        "INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO, NOME) VALUES (1, 'HORAS EXTRAS'),"
        " (2, 'FALTAS');"
        "INSERT INTO OCORRENCIAS_PONTO_CALC VALUES (1, 1), (1, 2);");
    ASSERT_EQ(0, Roda("compile " + Escreve("e.txt", "VLROCOR = HORASEXTRA(0);") + " --store " +
                      banco.arquivo() + " --ocorrencia 1"))
        << erros;
    ASSERT_EQ(0, Roda("compile " + Escreve("f.txt", "VLROCOR = HORASFALTA(3);") + " --store " +
                      banco.arquivo() + " --ocorrencia 2"))
        << erros;
    const std::string base = "ocorr " + banco.arquivo() + " --funcionario 1 --inicio 2024-03-04";
    ASSERT_EQ(0, Roda(base + " --entidade 1 --fim 2024-03-05")) << erros;
    EXPECT_EQ(0u, saida.find("funcionário 1, apuração de 2024-03-04 a 2024-03-05\n"
                             "dias apurados: 2\n"))
        << saida;
    EXPECT_NE(std::string::npos, saida.find("  2024-03-04       1  HORAS EXTRAS")) << saida;
    EXPECT_NE(std::string::npos, saida.find("  01:30  A\n")) << saida;
    EXPECT_NE(std::string::npos, saida.find("  2024-03-05       2  FALTAS")) << saida;
    EXPECT_NE(std::string::npos, saida.find("  08:00  A\n")) << saida;
    EXPECT_EQ(2, banco.Numero("SELECT COUNT(*) FROM OCORRENCIAS_APUR"));
    // the library's own refusal, said once
    EXPECT_EQ(1, Roda(base + " --entidade 1 --fim 2024-03-01"));
    EXPECT_EQ(1, Ocorrencias(erros, "Período de apuração inválido")) << erros;
    EXPECT_EQ(1, Roda(base + " --entidade 3 --fim 2024-03-05"));
    EXPECT_EQ("trivena ocorr: a entidade 3 não existe em " + banco.arquivo() + "\n", erros);
}

TEST_F(Host, DemoRefusesAnExistingFile) {
    EXPECT_EQ(1, Roda("demo " + banco.arquivo()));
    EXPECT_EQ("trivena demo: " + banco.arquivo() + " já existe; apague-o ou dê outro arquivo\n",
              erros);
}

}  // namespace
