// The host while it runs: Ctrl-C cancels a calculation and rolls it back (exit status 130),
// and a lock held by another connection is waited for, said once. The test waits for what the
// host says, not for time to pass.
#include "apoio_host.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <string>

namespace {

class HostEmCurso : public ::testing::Test {
protected:
    void SetUp() override {
        if (ProgramaHost().empty()) GTEST_SKIP() << "the host program is not built";
    }
};

TEST_F(HostEmCurso, CtrlCCancelsTheRunRollsItBackAndExitsWith130) {
    BancoDemo banco(2000);
    HostEmExecucao host({"calc", banco.arquivo(), "--entidade", "1", "--competencia", "2024-03",
                         "--tipo", "11", "--proc", "1"});
    ASSERT_TRUE(host.AguardaErro("progresso:  10% (")) << host.erros();
    host.Sinaliza(SIGINT);
    EXPECT_EQ(130, host.Termina()) << host.erros();
    EXPECT_NE(std::string::npos,
              host.erros().find(
                  "trivena calc: cancelado pelo usuário; o trabalho do cálculo foi desfeito "
                  "(rollback)\n"))
        << host.erros();
    EXPECT_EQ(std::string::npos, host.erros().find("progresso: 100%")) << host.erros();
    EXPECT_EQ(0.0, banco.Numero("SELECT COUNT(*) FROM DADOS_CALC"));
}

// Another connection holds the write lock: the host says once that it waits, and goes on when
// the lock is released.
TEST_F(HostEmCurso, ALockHeldByAnotherConnectionIsWaitedForAndSaidOnce) {
    BancoDemo banco;
    const std::vector<std::string> comandos[] = {
        {"sql", banco.arquivo(), "UPDATE EVENTOS SET NOME = 'X' WHERE I_EVENTOS = 1"},
        {"calc", banco.arquivo(), "--entidade", "1", "--competencia", "2024-03", "--tipo", "11",
         "--proc", "1"},
    };
    for (const auto &args : comandos) {
        sqlite3 *outra = nullptr;
        sqlite3_open_v2(banco.arquivo().c_str(), &outra, SQLITE_OPEN_READWRITE, nullptr);
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(outra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        HostEmExecucao host(args);
        const std::string aviso = "trivena: o banco de dados está bloqueado por outra conexão";
        bool avisou = host.AguardaErro(aviso);
        sqlite3_exec(outra, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(outra);
        EXPECT_TRUE(avisou) << args[0] << ": " << host.erros();
        EXPECT_EQ(0, host.Termina()) << args[0] << ": " << host.erros();
        EXPECT_EQ(1, Ocorrencias(host.erros(), aviso)) << host.erros();
    }
    EXPECT_EQ(1.0, banco.Numero("SELECT COUNT(*) FROM EVENTOS WHERE NOME = 'X'"));
    EXPECT_GT(banco.Numero("SELECT COUNT(*) FROM DADOS_CALC"), 0.0);
}

}  // namespace
