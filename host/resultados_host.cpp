// The summary of a run and an employee's payslip, read from the database file.
#include "resultados_host.h"

#include "argumentos_host.h"
#include "banco_host.h"
#include "textos_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The headers of the processing: of a monthly run, those of its batch.
#define T9_CABECALHOS_DO_PROCESSAMENTO                                                        \
    "DC.I_ENTIDADES = ?1 AND DC.I_TIPOS_PROC = ?2 AND DC.I_COMPETENCIAS = ?3 AND "            \
    "DC.I_PROCESSAMENTOS = ?4 AND (?2 <> 11 OR DC.I_PROCESSAMENTOS_LOTES = CASE WHEN ?5 > 0 " \
    "THEN ?5 ELSE (SELECT MIN(L.I_PROCESSAMENTOS_LOTES) FROM PROCESSAMENTOS_LOTES L "         \
    "WHERE L.I_ENTIDADES = ?1 AND L.I_COMPETENCIAS = ?3) END)"

const char kSqlCabecalhos[] =
    "SELECT DC.I_FUNCIONARIOS, DC.VLR_PROVENTOS, DC.VLR_DESCONTOS FROM DADOS_CALC DC "
    "WHERE " T9_CABECALHOS_DO_PROCESSAMENTO " ORDER BY DC.I_FUNCIONARIOS";

const char kSqlMaisEventos[] =
    "SELECT DC.I_FUNCIONARIOS FROM DADOS_CALC DC JOIN MOVIMENTOS M ON M.I_ENTIDADES = "
    "DC.I_ENTIDADES AND M.I_TIPOS_PROC = DC.I_TIPOS_PROC AND M.I_COMPETENCIAS = "
    "DC.I_COMPETENCIAS AND M.I_PROCESSAMENTOS = DC.I_PROCESSAMENTOS AND M.I_FUNCIONARIOS = "
    "DC.I_FUNCIONARIOS WHERE " T9_CABECALHOS_DO_PROCESSAMENTO
    " GROUP BY DC.I_FUNCIONARIOS ORDER BY COUNT(*) DESC, DC.I_FUNCIONARIOS LIMIT 1";

const char kSqlCabecalho[] =
    "SELECT P.NOME, DC.VLR_PROVENTOS, DC.VLR_DESCONTOS, IFNULL(DC.DT_PAGTO, '') "
    "FROM DADOS_CALC DC JOIN FUNCIONARIOS F ON F.I_ENTIDADES = DC.I_ENTIDADES AND "
    "F.I_FUNCIONARIOS = DC.I_FUNCIONARIOS JOIN PESSOAS P ON P.I_PESSOAS = F.I_PESSOAS "
    "WHERE " T9_CABECALHOS_DO_PROCESSAMENTO " AND DC.I_FUNCIONARIOS = ?6";

const char kSqlMovimentos[] =
    "SELECT M.I_EVENTOS, E.NOME, M.VLR_INF, M.VLR_CALC, M.TIPO_PD, M.COMPOE_LIQ "
    "FROM MOVIMENTOS M JOIN EVENTOS E ON E.I_EVENTOS = M.I_EVENTOS "
    "WHERE M.I_ENTIDADES = ?1 AND M.I_TIPOS_PROC = ?2 AND M.I_COMPETENCIAS = ?3 AND "
    "M.I_PROCESSAMENTOS = ?4 AND M.I_FUNCIONARIOS = ?5 "
    "ORDER BY M.COMPOE_LIQ DESC, M.TIPO_PD DESC, M.I_EVENTOS";

const char kSqlBases[] =
    "SELECT I_TIPOS_BASES, SUM(VLR_BASE) FROM BASES_CALC WHERE I_ENTIDADES = ?1 AND "
    "I_TIPOS_PROC = ?2 AND I_COMPETENCIAS = ?3 AND I_PROCESSAMENTOS = ?4 AND "
    "I_FUNCIONARIOS = ?5 GROUP BY I_TIPOS_BASES ORDER BY I_TIPOS_BASES";

#undef T9_CABECALHOS_DO_PROCESSAMENTO

// Binds entity, type, competence, processing and the fifth value (the batch, or the
// employee), leaving the competence text alive in cpt.
void VinculaProcessamento(sqlite3_stmt *st, const ProcessamentoHost &p, int quinto,
                          char (&cpt)[11]) {
    FormataDataHost(p.competencia, cpt);
    sqlite3_bind_int(st, 1, p.entidade);
    sqlite3_bind_int(st, 2, p.tipo);
    sqlite3_bind_text(st, 3, cpt, -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 4, p.proc);
    sqlite3_bind_int(st, 5, quinto);
}

const char *NomeBase(int base) {
    switch (base) {
        case 1: return "HORAS PAGAS";
        case 6: return "FGTS";
        case 7: return "FGTS DO 13º SALÁRIO";
        case 9: return "IRRF DO 13º SALÁRIO";
        case 11: return "INSS";
        case 12: return "INSS DO 13º SALÁRIO";
        case 13: return "PREVIDÊNCIA PRÓPRIA";
        case 14: return "PREVIDÊNCIA PRÓPRIA DO 13º SALÁRIO";
        case 35: return "IRRF";
        default: return "";
    }
}

struct Movimento {
    int evento;
    std::string nome;
    double ref, valor;
    char tipo, liquido;
};

bool LeMovimentos(const std::string &banco, const ProcessamentoHost &p, int funcionario,
                  std::vector<Movimento> *m, std::string *erro) {
    ConsultaHost q(banco, kSqlMovimentos);
    if (!q.ok()) return *erro = q.erro(), false;
    char cpt[11];
    VinculaProcessamento(q.st(), p, funcionario, cpt);
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW)
        m->push_back({sqlite3_column_int(q.st(), 0), TextoColuna(q.st(), 1),
                      sqlite3_column_double(q.st(), 2), sqlite3_column_double(q.st(), 3),
                      TextoColuna(q.st(), 4)[0], TextoColuna(q.st(), 5)[0]});
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

// One line of the payslip: the value in the earnings or the deductions column; no reference
// when the event has none.
void MostraMovimento(const Movimento &m) {
    char ref[24] = "", valor[24];
    if (m.ref != 0.0) std::snprintf(ref, sizeof ref, "%.2f", m.ref);
    std::snprintf(valor, sizeof valor, "%12.2f", m.valor);
    std::printf("  %4d  %s %10s  %s%s%s\n", m.evento, Coluna(m.nome, 46).c_str(), ref,
                m.tipo == 'P' ? valor : "            ", m.tipo == 'P' ? "" : "  ",
                m.tipo == 'P' ? "" : valor);
}

bool MostraBases(const std::string &banco, const ProcessamentoHost &p, int funcionario,
                 std::string *erro) {
    ConsultaHost q(banco, kSqlBases);
    if (!q.ok()) return *erro = q.erro(), false;
    char cpt[11];
    VinculaProcessamento(q.st(), p, funcionario, cpt);
    int rc;
    for (bool primeira = true; (rc = sqlite3_step(q.st())) == SQLITE_ROW; primeira = false) {
        if (primeira) std::printf("  bases\n");
        int base = sqlite3_column_int(q.st(), 0);
        std::printf("  %4d  %s %12.2f\n", base, Coluna(NomeBase(base), 46).c_str(),
                    sqlite3_column_double(q.st(), 1));
    }
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

}  // namespace

void OpcoesProcessamento(CLI::App *app, ProcessamentoHost *p) {
    OpcaoInteiro(app, "--entidade", "E", &p->entidade, 1, "a entidade")->required();
    OpcaoCompetencia(app, "--competencia", &p->competencia, "o mês do processamento")->required();
    OpcaoInteiro(app, "--tipo", "T", &p->tipo, 1,
                 "o tipo de processamento (11 mensal, 41, 42 complementar, 51 e 52 13º salário, "
                 "80 férias, 90 provisão)")
        ->required();
    OpcaoInteiro(app, "--proc", "P", &p->proc, 1, "o processamento")->required();
    OpcaoInteiro(app, "--lote", "L", &p->lote, 0,
                 "o lote de uma folha mensal (0, o padrão: o primeiro do mês)");
}

bool LeResumoCalculo(const std::string &banco, const ProcessamentoHost &p,
                     const std::set<int> &funcionarios, ResumoCalculo *r, std::string *erro) {
    *r = ResumoCalculo{};
    r->selecionados = static_cast<int>(funcionarios.size());
    ConsultaHost q(banco, kSqlCabecalhos);
    if (!q.ok()) return *erro = q.erro(), false;
    char cpt[11];
    VinculaProcessamento(q.st(), p, p.lote, cpt);
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        if (!funcionarios.count(sqlite3_column_int(q.st(), 0))) continue;
        ++r->comResultados;
        r->proventos += sqlite3_column_double(q.st(), 1);
        r->descontos += sqlite3_column_double(q.st(), 2);
    }
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

void MostraResumoCalculo(const ResumoCalculo &r) {
    std::printf(
        "funcionários selecionados: %d\ncom resultados: %d\nproventos: %.2f\ndescontos: %.2f\n"
        "líquido: %.2f\n",
        r.selecionados, r.comResultados, r.proventos, r.descontos, r.proventos - r.descontos);
}

bool FuncionariosDoProcessamento(const std::string &banco, const ProcessamentoHost &p,
                                 std::vector<int> *funcionarios, std::string *erro) {
    ConsultaHost q(banco, kSqlCabecalhos);
    if (!q.ok()) return *erro = q.erro(), false;
    char cpt[11];
    VinculaProcessamento(q.st(), p, p.lote, cpt);
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW)
        funcionarios->push_back(sqlite3_column_int(q.st(), 0));
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

int FuncionarioComMaisEventos(const std::string &banco, const ProcessamentoHost &p) {
    ConsultaHost q(banco, kSqlMaisEventos);
    if (!q.ok()) return 0;
    char cpt[11];
    VinculaProcessamento(q.st(), p, p.lote, cpt);
    return sqlite3_step(q.st()) == SQLITE_ROW ? sqlite3_column_int(q.st(), 0) : 0;
}

bool MostraHolerite(const std::string &banco, const ProcessamentoHost &p, int funcionario,
                    std::string *erro) {
    ConsultaHost q(banco, kSqlCabecalho);
    if (!q.ok()) return *erro = q.erro(), false;
    char cpt[11];
    VinculaProcessamento(q.st(), p, p.lote, cpt);
    sqlite3_bind_int(q.st(), 6, funcionario);
    int rc = sqlite3_step(q.st());
    if (rc != SQLITE_ROW) {
        *erro = rc == SQLITE_DONE ? "o funcionário " + std::to_string(funcionario) +
                                        " não tem cálculo neste processamento"
                                  : q.erro();
        return false;
    }
    std::vector<Movimento> movs;
    if (!LeMovimentos(banco, p, funcionario, &movs, erro)) return false;
    double proventos = sqlite3_column_double(q.st(), 1),
           descontos = sqlite3_column_double(q.st(), 2);
    std::printf(
        "holerite do funcionário %d - %s, competência %.7s, tipo de processamento %d, "
        "processamento %d, pago em %s\n",
        funcionario, TextoColuna(q.st(), 0).c_str(), cpt, p.tipo, p.proc,
        TextoColuna(q.st(), 3).c_str());
    std::printf("  %s  %s %s  %s  %s\n", ColunaDireita("cód.", 4).c_str(),
                Coluna("evento", 46).c_str(), ColunaDireita("referência", 10).c_str(),
                ColunaDireita("proventos", 12).c_str(), ColunaDireita("descontos", 12).c_str());
    for (const Movimento &m : movs)
        if (m.liquido == 'S') MostraMovimento(m);
    std::printf("        %s             %12.2f  %12.2f\n", Coluna("totais", 46).c_str(), proventos,
                descontos);
    std::printf("        %s                           %12.2f\n", Coluna("líquido", 46).c_str(),
                proventos - descontos);
    bool informativos = false;
    for (const Movimento &m : movs) {
        if (m.liquido == 'S') continue;
        if (!informativos) std::printf("  informativos (fora do líquido)\n");
        informativos = true;
        MostraMovimento(m);
    }
    return MostraBases(banco, p, funcionario, erro);
}
