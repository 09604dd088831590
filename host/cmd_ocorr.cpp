// trivena ocorr BANCO --entidade E --funcionario C --inicio AAAA-MM-DD --fim AAAA-MM-DD: runs
// the time-clock occurrences of one employee over the apuration days with CalcOcorr, on a
// session the host opens (CalcOcorr needs one and never opens its own), and prints the days
// the run apurated and the employee's occurrences of those days, each with its hours and
// origin ('A' written by the run, any other entered by hand). Ctrl-C cancels through the
// cancel protocol: the run is rolled back (exit status 130).
#include "Trivena9.h"
#include "banco_host.h"
#include "comandos.h"
#include "progresso_host.h"
#include "sessao_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Opcoes {
    std::string banco;
    int entidade = 0, funcionario = 0, inicio = 0, fim = 0;
};

std::string TextoData(int data) {
    char txt[16];
    std::snprintf(txt, sizeof txt, "%04d-%02d-%02d", data / 10000, data / 100 % 100, data % 100);
    return txt;
}

// Binds the entity, the employee and the two days as ?1 to ?4.
void VinculaChaves(sqlite3_stmt *st, const Opcoes &o, const std::string &ini,
                   const std::string &fim) {
    sqlite3_bind_int(st, 1, o.entidade);
    sqlite3_bind_int(st, 2, o.funcionario);
    sqlite3_bind_text(st, 3, ini.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, fim.c_str(), -1, SQLITE_TRANSIENT);
}

// The apurated days and the occurrences of the days, printed; false (with *erro) when they
// cannot be read.
bool MostraOcorrencias(const Opcoes &o, std::string *erro) {
    const std::string ini = TextoData(o.inicio), fim = TextoData(o.fim);
    ConsultaHost dias(o.banco,
                      "SELECT COUNT(*) FROM DATAS_APURACOES WHERE I_ENTIDADES = ?1"
                      " AND I_FUNCIONARIOS = ?2 AND DT_APURACAO BETWEEN ?3 AND ?4"
                      " AND STATUS_APURACAO = 'A'");
    if (!dias.ok()) return *erro = dias.erro(), false;
    VinculaChaves(dias.st(), o, ini, fim);
    if (sqlite3_step(dias.st()) != SQLITE_ROW) return *erro = dias.erro(), false;
    std::printf("funcionário %d, apuração de %s a %s\ndias apurados: %d\n", o.funcionario,
                ini.c_str(), fim.c_str(), sqlite3_column_int(dias.st(), 0));
    ConsultaHost q(o.banco,
                   "SELECT A.DT_APURACAO, A.I_OCORRENCIAS_PONTO, IFNULL(P.NOME, ''), A.QTD_HORAS,"
                   " A.ORIGEM_OCOR FROM OCORRENCIAS_APUR A LEFT JOIN OCORRENCIAS_PONTO P"
                   " ON P.I_OCORRENCIAS_PONTO = A.I_OCORRENCIAS_PONTO WHERE A.I_ENTIDADES = ?1"
                   " AND A.I_FUNCIONARIOS = ?2 AND A.DT_APURACAO BETWEEN ?3 AND ?4"
                   " ORDER BY A.DT_APURACAO, A.I_OCORRENCIAS_PONTO");
    if (!q.ok()) return *erro = q.erro(), false;
    VinculaChaves(q.st(), o, ini, fim);
    std::printf("  dia         ocorr.  %-40s  horas  origem\n", "nome");
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        int minutos = sqlite3_column_int(q.st(), 3);
        std::printf("  %-10s  %6d  %-40s  %02d:%02d  %s\n", sqlite3_column_text(q.st(), 0),
                    sqlite3_column_int(q.st(), 1), sqlite3_column_text(q.st(), 2), minutos / 60,
                    minutos % 60, sqlite3_column_text(q.st(), 4));
    }
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

int Executa(const Opcoes &o) {
    if (!ConfereEntidade("ocorr", o.banco, o.entidade)) return 1;
    ExecucaoComProgresso e = RodaComProgresso("ocorr", o.banco, [&](HWND controle) {
        if (!AbreSessao("ocorr", o.banco, o.entidade)) return 0;
        int r = CalcOcorr(0, o.entidade, o.funcionario, o.inicio, o.fim, 0, controle);
        if (!r) MostraUltimoErro("ocorr");  // closing the session clears it
        FechaSessao();
        return r;
    });
    if (!e.ok) return e.status();
    std::string erro;
    if (!MostraOcorrencias(o, &erro)) {
        ErroHost("ocorr", "o cálculo terminou, mas as ocorrências não podem ser lidas: " + erro);
        return 1;
    }
    std::printf("tempo: %s (%.2f s)\n", FormataTempo(e.segundos).c_str(), e.segundos);
    return 0;
}

}  // namespace

Comando DefineOcorr(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app =
        AdicionaComando(raiz, "ocorr", "calcula as ocorrências de ponto de um funcionário");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo do banco de dados")->required();
    OpcaoInteiro(app, "--entidade", "E", &o->entidade, 1, "a entidade")->required();
    OpcaoInteiro(app, "--funcionario", "C", &o->funcionario, 1, "o funcionário")->required();
    OpcaoData(app, "--inicio", &o->inicio, "o primeiro dia da apuração")->required();
    OpcaoData(app, "--fim", &o->fim, "o último dia da apuração")->required();
    app->footer("Ctrl-C cancela o cálculo e desfaz o que ele fez (saída 130).");
    return {app, [o]() { return Executa(*o); }};
}
