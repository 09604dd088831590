// The host's vacation and termination commands on a demonstration database with the demo's
// vacation and termination events: what they print and store, the termination's items read
// from a file, and what they refuse.
#include "apoio_host.h"
#include "ferias_rescisao_demonstracao.h"
#include "gerador.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class FeriasRescisaoHost : public ::testing::Test {
protected:
    void SetUp() override {
        if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
        OpcoesGerador op;
        std::string erro;
        ASSERT_TRUE(GeraFeriasRescisaoDemonstracao(banco.arquivo().c_str(), op, &d, &erro)) << erro;
    }
    int Roda(const std::string &args) { return ExecutaHost(args, &saida, &erros); }
    std::string Ferias(const std::string &extra = "") {
        return "ferias " + banco.arquivo() + " --entidade 1 --funcionario " +
               std::to_string(d.funcionarioFerias) + " --ferias 1 --periodo " +
               std::to_string(d.periodo) + " --inicio 2024-03-18 --fim 2024-04-16" + extra;
    }
    std::string Resc(const std::string &extra = "") {
        return "resc " + banco.arquivo() + " --entidade 1 --funcionario " +
               std::to_string(d.funcionarioRescisao) +
               " --rescisao 1 --motivo 2 --data 2024-03-20 --aviso 2024-03-20"
               " --aviso-indenizado --dias-aviso 33 --saldo-fgts 1000.00" +
               extra;
    }
    std::string Escreve(const std::string &nome, const std::string &texto) {
        std::string f = banco.Vizinho(nome);
        std::ofstream(f, std::ios::binary) << texto;
        return f;
    }
    BancoDemo banco{40};
    FeriasRescisaoDemo d;
    std::string saida, erros;
};

TEST_F(FeriasRescisaoHost, FeriasCalculatesEachMonthAndShowsItsPayslip) {
    ASSERT_EQ(0, Roda(Ferias(" --pagto 2024-03-16"))) << erros;
    const std::string f = std::to_string(d.funcionarioFerias);
    for (const char *trecho :
         {"gozo de 2024-03-18 a 2024-04-16 (30 dias) em 2 meses, pagamento em 2024-03-16\n",
          "férias de 2024-03 (tipo de processamento 80, processamento 1)\n",
          "férias de 2024-04 (tipo de processamento 80, processamento 1)\n",
          "competência 2024-03, tipo de processamento 80, processamento 1, pago em 2024-03-16",
          "competência 2024-04, tipo de processamento 80"})
        EXPECT_NE(std::string::npos, saida.find(trecho)) << trecho << "\n" << saida;
    EXPECT_EQ(2, Ocorrencias(saida, "holerite do funcionário " + f + " - ")) << saida;
    // 14 days of March and 16 of April.
    EXPECT_NE(std::string::npos, saida.find("    50  FÉRIAS                  ")) << saida;
    EXPECT_EQ(14.0, banco.Numero("SELECT VLR_INF FROM MOVIMENTOS WHERE I_TIPOS_PROC = 80"
                                 " AND I_COMPETENCIAS = '2024-03-01' AND I_EVENTOS = 50"));
    EXPECT_EQ(16.0, banco.Numero("SELECT VLR_INF FROM MOVIMENTOS WHERE I_TIPOS_PROC = 80"
                                 " AND I_COMPETENCIAS = '2024-04-01' AND I_EVENTOS = 50"));
    EXPECT_EQ(1.0, banco.Numero("SELECT COUNT(*) FROM FERIAS WHERE I_FUNCIONARIOS = " + f +
                                " AND DT_GOZO_INI = '2024-03-18' AND DT_GOZO_FIN = '2024-04-16'"));
    EXPECT_NE(std::string::npos, erros.find("100% (1 de 1)")) << erros;
    // Calculated again, the vacation replaces its results.
    double total = banco.Numero("SELECT SUM(VLR_CALC) FROM MOVIMENTOS");
    ASSERT_EQ(0, Roda(Ferias(" --pagto 2024-03-16"))) << erros;
    EXPECT_EQ(total, banco.Numero("SELECT SUM(VLR_CALC) FROM MOVIMENTOS"));
}

TEST_F(FeriasRescisaoHost, FeriasSaysWhatItRefuses) {
    const double ferias = banco.Numero("SELECT COUNT(*) FROM FERIAS");
    EXPECT_EQ(2, Roda(Ferias(" --inicio 2024-05-01"))) << erros;  // given twice
    EXPECT_EQ(2, Roda("ferias " + banco.arquivo() +
                      " --entidade 1 --funcionario 1 --ferias 1 --periodo 1"
                      " --inicio 2024-03-18 --fim 2024-03-01"));
    EXPECT_NE(std::string::npos, erros.find("o último dia de gozo vem antes do primeiro")) << erros;
    EXPECT_EQ(
        1, Roda(Ferias(" --fim 2024-12-31").replace(Ferias().find(" --fim 2024-04-16"), 17, "")));
    EXPECT_NE(std::string::npos, erros.find("passa de seis meses")) << erros;
    EXPECT_EQ(1, Roda("ferias " + banco.arquivo() +
                      " --entidade 1 --funcionario 999 --ferias 1 --periodo 1"
                      " --inicio 2024-03-18 --fim 2024-03-27"));
    EXPECT_NE(std::string::npos, erros.find("Funcionário 999 não encontrado")) << erros;
    EXPECT_EQ(ferias, banco.Numero("SELECT COUNT(*) FROM FERIAS"));
    EXPECT_EQ(0, Roda("ferias --help"));
    EXPECT_NE(std::string::npos, saida.find("uso: trivena ferias BANCO --entidade E")) << saida;
}

TEST_F(FeriasRescisaoHost, RescCalculatesTheTerminationWithItsInformedItems) {
    std::string verbas = Escreve("verbas.txt",
                                 "# verbas informadas\n"
                                 "\n"
                                 "  14 = 250.50 ; 1\n");
    ASSERT_EQ(0, Roda(Resc(" --verbas " + verbas))) << erros;
    const std::string f = std::to_string(d.funcionarioRescisao);
    for (const char *trecho :
         {"em 2024-03-20 (motivo 2), competência 2024-03, tipo de processamento 11, "
          "processamento 1, pagamento em 2024-03-20\n",
          "    60  AVISO PRÉVIO INDENIZADO                             33.00",
          "    61  13º SALÁRIO PROPORCIONAL                             3.00",
          "    65  MULTA DO FGTS 40% (INFORMATIVO)                     40.00"})
        EXPECT_NE(std::string::npos, saida.find(trecho)) << trecho << "\n" << saida;
    EXPECT_NE(std::string::npos, saida.find("holerite do funcionário " + f + " - ")) << saida;
    // The informed item, with its reference and value.
    size_t item = saida.find("    14  COMISSÕES ");
    ASSERT_NE(std::string::npos, item) << saida;
    std::string linha = saida.substr(item, saida.find('\n', item) - item);
    EXPECT_NE(std::string::npos, linha.find(" 1.00 ")) << linha;
    EXPECT_NE(std::string::npos, linha.find(" 250.50")) << linha;
    EXPECT_EQ(1.0, banco.Numero("SELECT COUNT(*) FROM RESCISOES WHERE I_FUNCIONARIOS = " + f +
                                " AND DT_RESCISAO = '2024-03-20' AND AVISO_IND = 'S'"
                                " AND COMPL_MENSAL = 'S' AND VLR_SALDO_FGTS = 1000"));
    EXPECT_EQ(1.0, banco.Numero("SELECT COUNT(*) FROM RESCISOES_PROC"));
}

TEST_F(FeriasRescisaoHost, RescToTheHomolognetTablesSaysWhereTheResultsAre) {
    ASSERT_EQ(0, Roda(Resc(" --homolognet"))) << erros;
    EXPECT_NE(std::string::npos, saida.find("resultados nas tabelas HOMOLOGNET")) << saida;
    EXPECT_NE(std::string::npos, saida.find("os movimentos e as bases estão nas tabelas")) << saida;
    EXPECT_EQ(std::string::npos, saida.find("holerite do funcionário")) << saida;
    EXPECT_GT(banco.Numero("SELECT COUNT(*) FROM MOVIMENTOS_RESC_HOMOLOGNET"), 0.0);
}

TEST_F(FeriasRescisaoHost, RescSaysWhatItRefuses) {
    const double rescisoes = banco.Numero("SELECT COUNT(*) FROM RESCISOES");
    std::string ruim = Escreve("ruim.txt", "14=10\nquatorze=10\n");
    EXPECT_EQ(1, Roda(Resc(" --verbas " + ruim)));
    EXPECT_NE(std::string::npos, erros.find("ruim.txt, linha 2: \"quatorze=10\" não é")) << erros;
    std::string desconhecido = Escreve("desconhecido.txt", "999=10\n");
    EXPECT_EQ(1, Roda(Resc(" --verbas " + desconhecido)));
    EXPECT_NE(std::string::npos, erros.find("O evento 999 informado nas verbas")) << erros;
    EXPECT_EQ(1, Roda(Resc(" --verbas " + banco.Vizinho("nenhum.txt"))));
    EXPECT_NE(std::string::npos, erros.find("o arquivo não existe")) << erros;
    EXPECT_EQ(2, Roda(Resc(" --tipo 80")));
    EXPECT_EQ(1, Roda(Resc(" --motivo 77").replace(Resc().find(" --motivo 2"), 11, "")));
    EXPECT_NE(std::string::npos, erros.find("Motivo de rescisão 77")) << erros;
    EXPECT_EQ(rescisoes, banco.Numero("SELECT COUNT(*) FROM RESCISOES"));
}

}  // namespace
