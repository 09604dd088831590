// trivena demo, its second part: union 2's agreement of 5% from the month's first day, signed
// after the monthly payroll was paid and entered by the library's salary-change run with the
// method of the agreements, and the complementary payroll that pays what the monthly payroll
// paid too little.
#include "demo_complementar.h"

#include "Trivena9.h"
#include "argumentos_host.h"
#include "banco_host.h"
#include "complementar_demonstracao.h"
#include "demo_folha.h"
#include "progresso_host.h"
#include "sessao_host.h"

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kTipoComplementar = 42;
constexpr int kDiaPagamentoComplementar = 19;  // of the month after the competence

// The employee's salary before and after the agreement's row of the day (?1 entity, ?2
// employee, ?3 the reason, ?4 the day).
const char kSqlReajuste[] =
    "SELECT IFNULL((SELECT a.SALARIO FROM HIST_SALARIAIS a WHERE a.I_ENTIDADES = n.I_ENTIDADES"
    " AND a.I_FUNCIONARIOS = n.I_FUNCIONARIOS AND a.DT_ALTERACOES < n.DT_ALTERACOES"
    " ORDER BY a.DT_ALTERACOES DESC LIMIT 1), 0), n.SALARIO FROM HIST_SALARIAIS n"
    " WHERE n.I_ENTIDADES = ?1 AND n.I_FUNCIONARIOS = ?2 AND n.I_MOTIVOS_ALTSAL = ?3"
    " AND date(n.DT_ALTERACOES) = ?4 ORDER BY n.DT_ALTERACOES DESC LIMIT 1";

// The history rows the agreement wrote on its day (?1 entity, ?2 the reason, ?3 the day).
const char kSqlReajustados[] =
    "SELECT COUNT(*) FROM HIST_SALARIAIS WHERE I_ENTIDADES = ?1 AND I_MOTIVOS_ALTSAL = ?2"
    " AND date(DT_ALTERACOES) = ?3";

// Runs the agreement with AltSalarial and says how many employees it raised. The process exit
// status.
int Reajusta(const std::string &banco, int competencia) {
    std::string erro;
    if (!GeraFormaReajusteDemonstracao(banco.c_str(), &erro)) {
        ErroHost("demo", "a forma de alteração do acordo coletivo não pode ser gravada: " + erro);
        return 1;
    }
    char dia[11];
    FormataDataHost(competencia, dia);
    std::printf(
        "acordo coletivo do sindicato %d, assinado depois da folha mensal: %.0f%% desde %s, pela "
        "alteração salarial da forma %d (motivo %d)\n",
        kSindicatoReajuste, kPercentualReajuste, dia, kFormaReajuste, kMotivoReajuste);
    std::fflush(stdout);
    const std::string conexao = TextoConexao(banco);
    const std::string filtro = FiltroReajusteDemonstracao(competencia);
    ExecucaoComProgresso e = RodaComProgresso("demo", banco, [&](HWND controle) {
        return AltSalarial(conexao.c_str(), filtro.c_str(), 1, competencia, kFormaReajuste,
                           kMotivoReajuste, 0, kPercentualReajuste, nullptr, controle);
    });
    if (!e.ok) return e.status();
    ConsultaHost q(banco, kSqlReajustados);
    if (q.ok()) {
        sqlite3_bind_int(q.st(), 1, 1);
        sqlite3_bind_int(q.st(), 2, kMotivoReajuste);
        sqlite3_bind_text(q.st(), 3, dia, -1, SQLITE_STATIC);
    }
    if (!q.ok() || sqlite3_step(q.st()) != SQLITE_ROW) {
        ErroHost("demo", "a alteração salarial terminou, mas não pode ser lida: " + q.erro());
        return 1;
    }
    std::printf("funcionários selecionados: %zu\nnovos salários: %d\ntempo: %s (%.2f s)\n\n",
                e.funcionarios.size(), sqlite3_column_int(q.st(), 0),
                FormataTempo(e.segundos).c_str(), e.segundos);
    return 0;
}

// The salary of the employee before and after the agreement, when it raised him.
void MostraReajuste(const std::string &banco, int competencia, int funcionario) {
    char dia[11];
    FormataDataHost(competencia, dia);
    ConsultaHost q(banco, kSqlReajuste);
    if (!q.ok()) return;
    sqlite3_bind_int(q.st(), 1, 1);
    sqlite3_bind_int(q.st(), 2, funcionario);
    sqlite3_bind_int(q.st(), 3, kMotivoReajuste);
    sqlite3_bind_text(q.st(), 4, dia, -1, SQLITE_STATIC);
    if (sqlite3_step(q.st()) != SQLITE_ROW) return;
    std::printf("salário do funcionário %d pelo acordo coletivo: de %.2f para %.2f desde %s\n",
                funcionario, sqlite3_column_double(q.st(), 0), sqlite3_column_double(q.st(), 1),
                dia);
}

}  // namespace

int DemoComplementar(const std::string &banco, int competencia, int funcionario) {
    if (int s = Reajusta(banco, competencia)) return s;
    const int ano = competencia / 10000, mes = competencia / 100 % 100;
    const int pagamento = (mes == 12 ? (ano + 1) * 10000 + 100 : ano * 10000 + (mes + 1) * 100) +
                          kDiaPagamentoComplementar;
    std::printf(
        "folha complementar de %04d-%02d (tipo de processamento %d, processamento 1, pagamento "
        "em %04d-%02d-%02d)\n",
        ano, mes, kTipoComplementar, pagamento / 10000, pagamento / 100 % 100, pagamento % 100);
    std::fflush(stdout);
    ProcessamentoHost p{1, competencia, kTipoComplementar, 1, 0};
    ResumoCalculo r;
    if (int s = CalculaFolhaDemo(banco, p, pagamento, false, &r)) return s;
    const int mostrado = FuncionarioDoHoleriteDemo(banco, p, {funcionario});
    if (mostrado <= 0) return mostrado < 0 ? 1 : 0;
    MostraReajuste(banco, competencia, mostrado);
    return MostraHoleriteDemo(banco, p, {mostrado});
}
