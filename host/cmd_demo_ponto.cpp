// trivena demo, its time clock: a week of one employee's marks on a working day's schedule and
// on rest days, the occurrences CalcOcorr finds in them (overtime beyond the tolerance,
// lateness, leaving early, a day missed), and his monthly payroll calculated again with them
// as the variables of their events.
#include "demo_ponto.h"

#include "argumentos_host.h"
#include "banco_host.h"
#include "demo_folha.h"
#include "gerador.h"
#include "ocorrencias_host.h"
#include "ponto_demonstracao.h"
#include "sessao_host.h"
#include "textos_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

// The expected marks of a schedule of entity 1 (?1), 'HH:MM' each.
const char kSqlHorario[] =
    "SELECT H.CLASSIFICACAO, IFNULL((SELECT GROUP_CONCAT(substr(M.HORA_MARCACAO, 1, 5), ' ')"
    " FROM (SELECT HORA_MARCACAO FROM MARCACOES_HORARIOS WHERE I_ENTIDADES = 1"
    " AND I_HORARIOS_PONTO = H.I_HORARIOS_PONTO ORDER BY I_SEQUENCIAL) M), '')"
    " FROM HORARIOS_PONTO H WHERE H.I_ENTIDADES = 1 AND H.I_HORARIOS_PONTO = ?1";

// The employee's apuration days (?1 employee, ?2 and ?3 the days) with their weekday (0
// Sunday), schedule and marks.
const char kSqlDias[] =
    "SELECT D.DT_APURACAO, CAST(strftime('%w', D.DT_APURACAO) AS INTEGER), D.I_HORARIOS_PONTO,"
    " IFNULL((SELECT GROUP_CONCAT(substr(M.HORA_APURACAO, 1, 5), ' ') FROM (SELECT HORA_APURACAO"
    " FROM APURACOES_MARC WHERE I_ENTIDADES = 1 AND I_FUNCIONARIOS = D.I_FUNCIONARIOS"
    " AND DT_APURACAO = D.DT_APURACAO ORDER BY I_SEQUENCIAL) M), '')"
    " FROM DATAS_APURACOES D WHERE D.I_ENTIDADES = 1 AND D.I_FUNCIONARIOS = ?1"
    " AND D.DT_APURACAO BETWEEN ?2 AND ?3 ORDER BY D.DT_APURACAO";

constexpr size_t kLarguraEvento = 44;  // characters of the event's name column

const char *const kDiasSemana[] = {"domingo", "segunda", "terça", "quarta",
                                   "quinta",  "sexta",   "sábado"};

bool MostraHorarios(const std::string &banco, std::string *erro) {
    for (int h : {HOR_EXPEDIENTE, HOR_DESCANSO}) {
        ConsultaHost q(banco, kSqlHorario);
        if (!q.ok()) return *erro = q.erro(), false;
        sqlite3_bind_int(q.st(), 1, h);
        if (sqlite3_step(q.st()) != SQLITE_ROW) return *erro = q.erro(), false;
        const std::string marcas = TextoColuna(q.st(), 1);
        std::printf(
            "  horário %d: %s%s\n", h,
            TextoColuna(q.st(), 0) == "N" ? "dia de trabalho, marcações esperadas " : "descanso",
            marcas.c_str());
    }
    return true;
}

bool MostraMarcacoes(const std::string &banco, const PontoDemo &d, std::string *erro) {
    char ini[11], fim[11];
    FormataDataHost(d.inicio, ini);
    FormataDataHost(d.fim, fim);
    ConsultaHost q(banco, kSqlDias);
    if (!q.ok()) return *erro = q.erro(), false;
    sqlite3_bind_int(q.st(), 1, d.funcionario);
    sqlite3_bind_text(q.st(), 2, ini, -1, SQLITE_STATIC);
    sqlite3_bind_text(q.st(), 3, fim, -1, SQLITE_STATIC);
    std::printf("  dia                 horário  marcações\n");
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        const int semana = sqlite3_column_int(q.st(), 1);
        const std::string marcas = TextoColuna(q.st(), 3);
        std::printf("  %s %s  %7d  %s\n", TextoColuna(q.st(), 0).c_str(),
                    Coluna(semana >= 0 && semana < 7 ? kDiasSemana[semana] : "", 7).c_str(),
                    sqlite3_column_int(q.st(), 2), marcas.empty() ? "nenhuma" : marcas.c_str());
    }
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

// Enters the month's occurrences in the monthly payroll and prints the variables written.
bool LancaNaFolha(const std::string &banco, const OpcoesGerador &op, const PontoDemo &d,
                  std::string *erro) {
    std::vector<LancamentoPontoDemo> l;
    if (!LancaPontoNaFolhaDemonstracao(banco.c_str(), op, d, &l, erro)) return false;
    std::printf(
        "\nponto lançado na folha mensal de %04d-%02d: as horas das ocorrências de cada evento, "
        "nas suas variáveis (tipo de processamento %d, processamento %d)\n",
        op.competencia / 10000, op.competencia / 100 % 100, kTipoProcPontoDemo, kProcPontoDemo);
    std::printf("  evento  %s  horas  variável\n", Coluna("nome", kLarguraEvento).c_str());
    for (const LancamentoPontoDemo &e : l)
        std::printf("  %6d  %s  %02d:%02d  %8.2f %s\n", e.evento,
                    Coluna(e.nome, kLarguraEvento).c_str(), e.minutos / 60, e.minutos % 60, e.valor,
                    e.emDias ? "dias" : "horas");
    return true;
}

// Recalculates the employee's monthly payroll with the time clock and shows his payslip.
int FolhaComPonto(const std::string &banco, int competencia, int pagamento, int funcionario) {
    char pagto[11];
    FormataDataHost(pagamento, pagto);
    std::printf(
        "\nfolha mensal de %04d-%02d do funcionário %d com o ponto (tipo de processamento %d, "
        "processamento %d, pagamento em %s)\n",
        competencia / 10000, competencia / 100 % 100, funcionario, kTipoProcPontoDemo,
        kProcPontoDemo, pagto);
    std::fflush(stdout);
    ProcessamentoHost p{1, competencia, kTipoProcPontoDemo, kProcPontoDemo, 0};
    ResumoCalculo r;
    if (int s = CalculaFolhaDemo(banco, p, pagamento, false, &r, FiltroFuncionario(funcionario)))
        return s;
    return MostraHoleriteDemo(banco, p, {funcionario}, false);
}

}  // namespace

int DemoPonto(const std::string &banco, int competencia, int pagamento) {
    OpcoesGerador op;
    op.competencia = competencia;
    PontoDemo d;
    std::string erro;
    if (!GeraPontoDemonstracao(banco.c_str(), op, &d, &erro)) {
        ErroHost("demo", "o ponto não pode ser preparado: " + erro);
        return 1;
    }
    char ini[11], fim[11];
    FormataDataHost(d.inicio, ini);
    FormataDataHost(d.fim, fim);
    std::printf(
        "ponto do funcionário %d de %s a %s: %d ocorrências com as suas fórmulas; tolerância de "
        "%d minutos por dia\n",
        d.funcionario, ini, fim, d.ocorrencias, kToleranciaPontoDemo);
    if (!MostraHorarios(banco, &erro) || !MostraMarcacoes(banco, d, &erro)) {
        ErroHost("demo", "o ponto não pode ser lido: " + erro);
        return 1;
    }
    std::fflush(stdout);
    PedidoOcorrencias p;
    p.funcionario = d.funcionario;
    p.inicio = d.inicio;
    p.fim = d.fim;
    if (int s = RodaOcorrenciasHost("demo", banco, p)) return s;
    if (!LancaNaFolha(banco, op, d, &erro)) {
        ErroHost("demo", "o ponto não pode ser lançado na folha: " + erro);
        return 1;
    }
    return FolhaComPonto(banco, competencia, pagamento, d.funcionario);
}
