// The occurrence run of the host's commands: CalcOcorr on the host's session, and what it
// apurated.
#include "ocorrencias_host.h"

#include "Trivena9.h"
#include "argumentos_host.h"
#include "banco_host.h"
#include "progresso_host.h"
#include "sessao_host.h"
#include "textos_host.h"

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr size_t kLarguraNome = 40;  // characters of the occurrence's name column

// Binds the entity, the employee and the two days as ?1 to ?4.
void VinculaChaves(sqlite3_stmt *st, const PedidoOcorrencias &o, const char *ini, const char *fim) {
    sqlite3_bind_int(st, 1, o.entidade);
    sqlite3_bind_int(st, 2, o.funcionario);
    sqlite3_bind_text(st, 3, ini, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, fim, -1, SQLITE_TRANSIENT);
}

// The apurated days and the occurrences of the days, printed; false (with *erro) when they
// cannot be read.
bool MostraOcorrencias(const std::string &banco, const PedidoOcorrencias &o, std::string *erro) {
    char ini[11], fim[11];
    FormataDataHost(o.inicio, ini);
    FormataDataHost(o.fim, fim);
    ConsultaHost dias(banco,
                      "SELECT COUNT(*) FROM DATAS_APURACOES WHERE I_ENTIDADES = ?1"
                      " AND I_FUNCIONARIOS = ?2 AND DT_APURACAO BETWEEN ?3 AND ?4"
                      " AND STATUS_APURACAO = 'A'");
    if (!dias.ok()) return *erro = dias.erro(), false;
    VinculaChaves(dias.st(), o, ini, fim);
    if (sqlite3_step(dias.st()) != SQLITE_ROW) return *erro = dias.erro(), false;
    std::printf("funcionário %d, apuração de %s a %s\ndias apurados: %d\n", o.funcionario, ini, fim,
                sqlite3_column_int(dias.st(), 0));
    ConsultaHost q(banco,
                   "SELECT A.DT_APURACAO, A.I_OCORRENCIAS_PONTO, IFNULL(P.NOME, ''), A.QTD_HORAS,"
                   " A.ORIGEM_OCOR FROM OCORRENCIAS_APUR A LEFT JOIN OCORRENCIAS_PONTO P"
                   " ON P.I_OCORRENCIAS_PONTO = A.I_OCORRENCIAS_PONTO WHERE A.I_ENTIDADES = ?1"
                   " AND A.I_FUNCIONARIOS = ?2 AND A.DT_APURACAO BETWEEN ?3 AND ?4"
                   " ORDER BY A.DT_APURACAO, A.I_OCORRENCIAS_PONTO");
    if (!q.ok()) return *erro = q.erro(), false;
    VinculaChaves(q.st(), o, ini, fim);
    std::printf("  dia         ocorr.  %s  horas  origem\n", Coluna("nome", kLarguraNome).c_str());
    int rc;
    while ((rc = sqlite3_step(q.st())) == SQLITE_ROW) {
        int minutos = sqlite3_column_int(q.st(), 3);
        std::printf("  %-10s  %6d  %s  %02d:%02d  %s\n", TextoColuna(q.st(), 0).c_str(),
                    sqlite3_column_int(q.st(), 1),
                    Coluna(TextoColuna(q.st(), 2), kLarguraNome).c_str(), minutos / 60,
                    minutos % 60, TextoColuna(q.st(), 4).c_str());
    }
    if (rc != SQLITE_DONE) return *erro = q.erro(), false;
    return true;
}

}  // namespace

int RodaOcorrenciasHost(const char *comando, const std::string &banco, const PedidoOcorrencias &p) {
    ExecucaoComProgresso e = RodaComProgresso(comando, banco, [&](HWND controle) {
        if (!AbreSessao(comando, banco, p.entidade)) return 0;
        int r = CalcOcorr(0, p.entidade, p.funcionario, p.inicio, p.fim, 0, controle);
        if (!r) MostraUltimoErro(comando);  // closing the session clears it
        FechaSessao();
        return r;
    });
    if (!e.ok) return e.status();
    std::string erro;
    if (!MostraOcorrencias(banco, p, &erro)) {
        ErroHost(comando, "o cálculo terminou, mas as ocorrências não podem ser lidas: " + erro);
        return 1;
    }
    std::printf("tempo: %s (%.2f s)\n", FormataTempo(e.segundos).c_str(), e.segundos);
    return 0;
}
