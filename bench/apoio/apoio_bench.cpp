// Shared set-up of the benchmarks.
#include "apoio_bench.h"

#include "common/estado_processo.h"
#include "db/sessao.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

PastaBench::PastaBench(const char *prefixo) {
    std::string modelo = std::string("/tmp/") + prefixo + "XXXXXX";
    std::vector<char> nome(modelo.begin(), modelo.end());
    nome.push_back('\0');
    if (!mkdtemp(nome.data())) return;
    pasta_ = nome.data();
    arquivo_ = pasta_ + "/folha.db";
}

PastaBench::~PastaBench() {
    if (!ok()) return;
    for (const char *suf : {"", "-wal", "-shm"}) unlink((arquivo_ + suf).c_str());
    rmdir(pasta_.c_str());
}

bool GeraBancoBench(const std::string &arquivo, int funcionarios, ResumoGerador *resumo) {
    OpcoesGerador op;
    op.funcionarios = funcionarios;
    op.competencia = 20240301;
    op.semente = 42;
    std::string erro;
    if (GeraBancoDemonstracao(arquivo.c_str(), op, resumo, &erro)) return true;
    std::fprintf(stderr, "generator: %s\n", erro.c_str());
    return false;
}

bool ConectaBench(const std::string &arquivo) {
    gSilencioso = 1;
    if (ConectaBanco(("DBF=" + arquivo).c_str(), 1, kSistemaFolha)) return true;
    std::fprintf(stderr, "connect: %s\n", gMsgUltErro);
    return false;
}

const char kSqlDonoDaFolha[] =
    "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, CONTR_CARG_NIV,"
    " DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, DESCFAL_FERRESC, DESCFAL_13RESC,"
    " PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, LANCAR_FOLGA, RESCISAO_VINC_TEMP)"
    " VALUES ('M', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '1', '1', 'N', 'N', 'N');"
    "INSERT OR IGNORE INTO ENTIDADES VALUES (1, 1);"
    "INSERT INTO TABELAS VALUES (1, '2024-01-01', '2024-12-31', 1412, 189.59, 2259.2, 1500, 10,"
    " 7786.02, 62.04, 62.04, 62.04, 44008.52, NULL, NULL);";

OpcoesContexto OpcoesFolhaBench() {
    OpcoesContexto o;
    o.entidade = 1;
    o.competencia = 20240301;
    o.tipoProc = TIPO_PROC_MENSAL;
    o.codProc = 1;
    o.loteProc = 1;
    o.dtPagto = 20240405;
    return o;
}
