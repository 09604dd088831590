// trivena altsal DB --entidade E --data YYYY-MM-DD --forma F --motivo M [--ato A] [--valor V]
// [--filtro SQL]: runs the salary-change method F for the employees with AltSalarial, showing
// its progress, and prints how many salary history rows the run wrote and their salaries, or
// the library's last-error text when it failed. Ctrl-C cancels through the cancel protocol.
#include "Trivena9.h"
#include "argumentos_host.h"
#include "comandos.h"
#include "progresso_host.h"
#include "sessao_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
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
    bool temEntidade = false, temData = false, temForma = false, temMotivo = false;
    for (int i = 0; i < argc; ++i) {
        const char *a = argv[i];
        const char *v = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = true;
        if (!std::strcmp(a, "--entidade")) ok = temEntidade = LeInteiro(v, &o->entidade);
        else if (!std::strcmp(a, "--data")) ok = temData = LeData(v, &o->data);
        else if (!std::strcmp(a, "--forma")) ok = temForma = LeInteiro(v, &o->forma);
        else if (!std::strcmp(a, "--motivo")) ok = temMotivo = LeInteiro(v, &o->motivo);
        else if (!std::strcmp(a, "--ato")) ok = LeInteiro(v, &o->ato);
        else if (!std::strcmp(a, "--valor")) ok = LeDecimal(v, &o->valor);
        else if (!std::strcmp(a, "--filtro")) ok = (o->filtro = v) != nullptr;
        else if (!o->banco && a[0] != '-') {
            o->banco = a;
            continue;
        } else {
            return false;
        }
        if (!ok) return false;
        ++i;
    }
    return o->banco && temEntidade && temData && temForma && temMotivo;
}

// The salary history rows of the change's reason: how many, and their salaries.
struct Historico {
    int linhas = 0;
    double salarios = 0.0;
};

bool LeHistorico(const Opcoes &o, Historico *h, std::string *erro) {
    ConsultaHost q(o.banco, "SELECT COUNT(*), IFNULL(SUM(SALARIO), 0) FROM HIST_SALARIAIS "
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
    int ok;
    double segundos;
    bool cancelado;
    {
        ProgressoTerminal progresso;
        ok = AltSalarial(conexao.c_str(), o.filtro, o.entidade, o.data, o.forma, o.motivo, o.ato,
                         o.valor, nullptr, progresso.controle());
        segundos = progresso.segundos();
        cancelado = progresso.cancelado();
    }
    char tempo[16];
    FormataTempo(segundos, tempo);
    if (!ok) {
        if (cancelado) std::fprintf(stderr, "altsal: cancelled; nothing was written\n");
        else MostraUltimoErro("altsal");
        std::printf("failed after %s\n", tempo);
        return 1;
    }
    if (!LeHistorico(o, &depois, &erro)) {
        std::fprintf(stderr, "altsal: the run succeeded but its results cannot be read: %s\n",
                     erro.c_str());
        return 1;
    }
    std::printf("salary changes: %d\nnew salaries: %.2f\ntime: %s\n", depois.linhas - antes.linhas,
                depois.salarios - antes.salarios, tempo);
    return 0;
}
