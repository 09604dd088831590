// trivena altsal DB --entidade E --data YYYY-MM-DD --forma F --motivo M [--ato A] [--valor V]
// [--filtro SQL]: runs the salary-change method F for the employees with AltSalarial, showing
// its progress, and prints how many salary history rows the run wrote and their salaries, or
// the library's last-error text when it failed. Ctrl-C cancels through the cancel protocol.
#include "Trivena9.h"
#include "argumentos_host.h"
#include "comandos.h"
#include "opcoes_host.h"
#include "progresso_host.h"
#include "sessao_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

const char kUso[] =
    "usage: trivena altsal DB --entidade E --data YYYY-MM-DD --forma F --motivo M [--ato A]\n"
    "                         [--valor V] [--filtro SQL]\n";

struct Opcoes {
    const char *banco = nullptr;
    int entidade = 0, data = 0, forma = 0, motivo = 0, ato = 0;
    double valor = 0.0;
    const char *filtro = "";
};

bool LeOpcoes(int argc, char **argv, Opcoes *o) {
    const OpcaoHost opcoes[] = {
        {"--entidade", OP_INTEIRO, &o->entidade, true}, {"--data", OP_DATA, &o->data, true},
        {"--forma", OP_INTEIRO, &o->forma, true},       {"--motivo", OP_INTEIRO, &o->motivo, true},
        {"--ato", OP_INTEIRO, &o->ato, false},          {"--valor", OP_DECIMAL, &o->valor, false},
        {"--filtro", OP_TEXTO, &o->filtro, false},
    };
    return LeOpcoesHost(argc, argv, opcoes, &o->banco, 1);
}

// The salary history rows of the change's reason: how many, and their salaries.
struct Historico {
    int linhas = 0;
    double salarios = 0.0;
};

bool LeHistorico(const Opcoes &o, Historico *h, std::string *erro) {
    ConsultaHost q(o.banco,
                   "SELECT COUNT(*), IFNULL(SUM(SALARIO), 0) FROM HIST_SALARIAIS "
                   "WHERE I_ENTIDADES = ?1 AND I_MOTIVOS_ALTSAL = ?2");
    if (!q.ok()) {
        *erro = q.erro();
        return false;
    }
    sqlite3_bind_int(q.st(), 1, o.entidade);
    sqlite3_bind_int(q.st(), 2, o.motivo);
    if (sqlite3_step(q.st()) != SQLITE_ROW) {
        *erro = q.erro();
        return false;
    }
    h->linhas = sqlite3_column_int(q.st(), 0);
    h->salarios = sqlite3_column_double(q.st(), 1);
    return true;
}

}  // namespace

int ComandoAltsal(int argc, char **argv) {
    Opcoes o;
    if (!LeOpcoes(argc, argv, &o)) {
        std::fputs(kUso, stderr);
        return 2;
    }
    Historico antes, depois;
    std::string erro;
    if (!LeHistorico(o, &antes, &erro)) {
        std::fprintf(stderr, "altsal: %s\n", erro.c_str());
        return 1;
    }
    std::string conexao = TextoConexao(o.banco);
    ExecucaoComProgresso e = RodaComProgresso("altsal", [&](HWND controle) {
        return AltSalarial(conexao.c_str(), o.filtro, o.entidade, o.data, o.forma, o.motivo, o.ato,
                           o.valor, nullptr, controle);
    });
    if (!e.ok) return 1;
    if (!LeHistorico(o, &depois, &erro)) {
        std::fprintf(stderr, "altsal: the run succeeded but its results cannot be read: %s\n",
                     erro.c_str());
        return 1;
    }
    std::printf("salary changes: %d\nnew salaries: %.2f\ntime: %s\n", depois.linhas - antes.linhas,
                depois.salarios - antes.salarios, e.tempo);
    return 0;
}
