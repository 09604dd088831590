// trivena demo, the provisions of the monthly payroll: CalcProvisao over the month's payroll
// and one employee's 13th-salary and vacation provisions as a clerk checks them.
#include "demo_provisoes.h"

#include "Trivena9.h"
#include "argumentos_host.h"
#include "banco_host.h"
#include "progresso_host.h"
#include "sessao_host.h"
#include "textos_host.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kTipoMensal = 11;
constexpr int kTipoCalculoFerias = 1, kTipoCalculo13 = 2;

// ?1 entity, ?2 competence: the employees with provisions in the month.
const char kSqlComProvisoes[] =
    "SELECT COUNT(DISTINCT I_FUNCIONARIOS) FROM PROVISOES WHERE I_ENTIDADES = ?1 AND "
    "I_COMPETENCIAS = ?2 AND I_TIPOS_PROC = 11 AND I_PROCESSAMENTOS = 1 AND ?3 = ?3";

// ?1 entity, ?2 competence, ?3 the employee asked for (0: none): him when he has provisions,
// else the lowest-coded employee whose vacation provision accrued in the month, else whose
// vacation provision moved in it, else the lowest-coded one with provisions.
const char kSqlFuncionario[] =
    "SELECT I_FUNCIONARIOS FROM PROVISOES_VALORES WHERE I_ENTIDADES = ?1 AND I_COMPETENCIAS = "
    "?2 ORDER BY I_FUNCIONARIOS = ?3 DESC, TIPO_CALCULO = 1 AND TIPO_PROVISAO = 1 DESC, "
    "TIPO_CALCULO = 1 DESC, I_FUNCIONARIOS LIMIT 1";

const char kSqlNome[] =
    "SELECT P.NOME FROM FUNCIONARIOS F JOIN PESSOAS P ON P.I_PESSOAS = F.I_PESSOAS "
    "WHERE F.I_ENTIDADES = ?1 AND F.I_FUNCIONARIOS = ?2";

// ?1 entity, ?2 employee, ?3 competence: the acquisition periods of the month's vacation
// provision.
const char kSqlPeriodos[] =
    "SELECT DISTINCT V.I_PERIODOS, P.DT_AQUIS_INI, P.DT_AQUIS_FIN FROM PROVISOES_VALORES V "
    "JOIN PERIODOS P ON P.I_ENTIDADES = V.I_ENTIDADES AND P.I_FUNCIONARIOS = V.I_FUNCIONARIOS "
    "AND P.I_PERIODOS = V.I_PERIODOS WHERE V.I_ENTIDADES = ?1 AND V.I_FUNCIONARIOS = ?2 AND "
    "V.TIPO_CALCULO = 1 AND V.I_COMPETENCIAS = ?3 ORDER BY V.I_PERIODOS";

// The parts (0) and charges (1) of one kind of provision: ?1 entity, ?2 employee, ?3 kind,
// ?4 first competence, ?5 the competence, ?6 period (0: the 13th salary's none). The base and
// accrual of the month, and the balance: accruals, positive adjustments and settlements add,
// negative adjustments, write-offs and negative settlements subtract.
#define T9_PARTES(qual, tabela, parte, valor, base)                                           \
    "SELECT " qual ", " parte                                                                 \
    ", IFNULL(MAX(CASE WHEN I_COMPETENCIAS = ?5 AND "                                         \
    "TIPO_PROVISAO = 1 THEN " base                                                            \
    " END), 0), SUM(CASE WHEN I_COMPETENCIAS = ?5 AND "                                       \
    "TIPO_PROVISAO = 1 THEN " valor                                                           \
    " ELSE 0 END), SUM(CASE WHEN TIPO_PROVISAO IN (1, 2, 5) "                                 \
    "THEN " valor " WHEN TIPO_PROVISAO IN (3, 4, 6) THEN -" valor " ELSE 0 END) FROM " tabela \
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND TIPO_CALCULO = ?3 AND "              \
    "I_COMPETENCIAS >= ?4 AND I_COMPETENCIAS <= ?5 AND IFNULL(I_PERIODOS, 0) = ?6 GROUP BY " parte
const char kSqlPartes[] = T9_PARTES(
    "0", "PROVISOES_VALORES", "SUBTIPO_CALCULO", "VLR_PROVISAO",
    "VLR_BASEPROV") " UNION ALL " T9_PARTES("1", "PROVISOES_ENCARGOS", "TIPO_BASE", "VLR_ENCARGO",
                                            "VLR_BASE_CALCULO") " ORDER BY 1, 2";
#undef T9_PARTES

const char *NomeParte(int encargo, int codigo) {
    static const char *const partes[] = {"",        "salário", "médias", "1/3 de férias",
                                         "salário", "médias"};
    static const char *const encargos[] = {"",
                                           "encargo INSS",
                                           "encargo previdência estadual",
                                           "encargo previdência municipal",
                                           "encargo assistência",
                                           "encargo FGTS",
                                           "encargo fundo financeiro"};
    if (codigo < 1 || codigo > (encargo ? 6 : 5)) return "?";
    return encargo ? encargos[codigo] : partes[codigo];
}

std::string Texto(sqlite3_stmt *st, int coluna) {
    const unsigned char *t = sqlite3_column_text(st, coluna);
    return t ? reinterpret_cast<const char *>(t) : "";
}

// The parts and charges of one kind (and period) of the employee, under the title.
bool MostraPartes(const std::string &banco, int funcionario, int tipoCalculo, const char *inicio,
                  const char *cpt, int periodo, const std::string &titulo, std::string *erro) {
    ConsultaHost q(banco, kSqlPartes);
    if (!q.ok()) return *erro = q.erro(), false;
    sqlite3_stmt *st = q.st();
    sqlite3_bind_int(st, 1, 1);
    sqlite3_bind_int(st, 2, funcionario);
    sqlite3_bind_int(st, 3, tipoCalculo);
    sqlite3_bind_text(st, 4, inicio, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 5, cpt, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 6, periodo);
    std::printf("  %s\n    %s %s %s %s %s\n", titulo.c_str(), Coluna("", 36).c_str(),
                ColunaDireita("base", 11).c_str(), ColunaDireita("no mês", 11).c_str(),
                ColunaDireita("ajustes", 11).c_str(), ColunaDireita("saldo", 11).c_str());
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const double mes = sqlite3_column_double(st, 3), saldo = sqlite3_column_double(st, 4);
        std::printf(
            "    %s %11.2f %11.2f %11.2f %11.2f\n",
            Coluna(NomeParte(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)), 36).c_str(),
            sqlite3_column_double(st, 2), mes, saldo - mes, saldo);
    }
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

int UmInteiro(const std::string &banco, const char *sql, const char *cpt, int terceiro) {
    ConsultaHost q(banco, sql);
    if (!q.ok()) return -1;
    sqlite3_bind_int(q.st(), 1, 1);
    sqlite3_bind_text(q.st(), 2, cpt, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(q.st(), 3, terceiro);
    return sqlite3_step(q.st()) == SQLITE_ROW ? sqlite3_column_int(q.st(), 0) : 0;
}

// The employee's provisions: the 13th salary's of the year, the vacation's of each period.
bool MostraProvisoes(const std::string &banco, int funcionario, int competencia,
                     std::string *erro) {
    char cpt[11], janeiro[11];
    FormataDataHost(competencia, cpt);
    FormataDataHost(competencia / 10000 * 10000 + 101, janeiro);
    std::string nome;
    {
        ConsultaHost q(banco, kSqlNome);
        if (!q.ok()) return *erro = q.erro(), false;
        sqlite3_bind_int(q.st(), 1, 1);
        sqlite3_bind_int(q.st(), 2, funcionario);
        if (sqlite3_step(q.st()) == SQLITE_ROW) nome = Texto(q.st(), 0);
    }
    std::printf("provisões do funcionário %d - %s, competência %.7s\n", funcionario, nome.c_str(),
                cpt);
    if (!MostraPartes(banco, funcionario, kTipoCalculo13, janeiro, cpt, 0,
                      "13º salário de " + std::string(cpt, 4), erro))
        return false;
    ConsultaHost q(banco, kSqlPeriodos);
    if (!q.ok()) return *erro = q.erro(), false;
    sqlite3_bind_int(q.st(), 1, 1);
    sqlite3_bind_int(q.st(), 2, funcionario);
    sqlite3_bind_text(q.st(), 3, cpt, -1, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        const int periodo = sqlite3_column_int(q.st(), 0);
        std::string titulo = "férias, período aquisitivo " + std::to_string(periodo) + " (" +
                             Texto(q.st(), 1) + " a " + Texto(q.st(), 2) + ")";
        if (!MostraPartes(banco, funcionario, kTipoCalculoFerias, "1900-01-01", cpt, periodo,
                          titulo, erro))
            return false;
    }
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

}  // namespace

int DemoProvisoes(const std::string &banco, int competencia, int funcionario) {
    char cpt[11];
    FormataDataHost(competencia, cpt);
    std::printf("provisões de %.7s (CalcProvisao, tipo de processamento %d, processamento 1)\n",
                cpt, kTipoMensal);
    std::fflush(stdout);
    std::string conexao = TextoConexao(banco);
    ExecucaoComProgresso e = RodaComProgresso("demo", banco, [&](HWND controle) {
        return CalcProvisao(conexao.c_str(), 0, "", "", 1, competencia, kTipoMensal, 1, 0, 0, 0, 0,
                            nullptr, controle);
    });
    if (!e.ok) return e.status();
    std::printf("funcionários com provisões: %d\n", UmInteiro(banco, kSqlComProvisoes, cpt, 0));
    std::printf("tempo: %s (%.2f s)\n\n", FormataTempo(e.segundos).c_str(), e.segundos);
    const int escolhido = UmInteiro(banco, kSqlFuncionario, cpt, funcionario);
    if (escolhido <= 0) return 0;
    std::string erro;
    if (!MostraProvisoes(banco, escolhido, competencia, &erro)) {
        ErroHost("demo", erro);
        return 1;
    }
    std::printf("\n");
    return 0;
}
