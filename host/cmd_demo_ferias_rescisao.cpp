// trivena demo, its vacation and termination: the events of both (written by the generator),
// a vacation of 30 days that starts on the competence's 18th and ends in the next month, and a
// dismissal without cause on the 20th with indemnified notice.
#include "demo_ferias_rescisao.h"

#include "argumentos_host.h"
#include "ferias_rescisao_demonstracao.h"
#include "ferias_rescisao_host.h"
#include "gerador.h"
#include "sessao_host.h"

#include <cstdio>

namespace {

constexpr int kDiaInicioFerias = 18, kDiaFimFerias = 16;  // into the next month: 30 days
constexpr int kDiaPagtoFerias = 16;                       // two days before the leave
constexpr int kDiaRescisao = 20, kDiaPagtoRescisao = 30;  // paid within ten days

int ProximoMes(int competencia) {
    int ano = competencia / 10000, mes = competencia / 100 % 100;
    return mes == 12 ? (ano + 1) * 10000 + 101 : ano * 10000 + (mes + 1) * 100 + 1;
}

}  // namespace

int DemoFeriasRescisao(const std::string &banco, int competencia) {
    OpcoesGerador op;
    op.competencia = competencia;
    FeriasRescisaoDemo d;
    std::string erro;
    if (!GeraFeriasRescisaoDemonstracao(banco.c_str(), op, &d, &erro)) {
        ErroHost("demo", "as férias e a rescisão não podem ser preparadas: " + erro);
        return 1;
    }
    char ini[11], fim[11];
    FormataDataHost(d.aquisIni, ini);
    FormataDataHost(d.aquisFim, fim);
    std::printf(
        "eventos de férias e de rescisão: %d com as suas fórmulas; período aquisitivo %d do "
        "funcionário %d: %s a %s\n",
        d.eventos, d.periodo, d.funcionarioFerias, ini, fim);
    PedidoFerias f;
    f.funcionario = d.funcionarioFerias;
    f.ferias = 1;
    f.periodo = d.periodo;
    f.inicio = competencia + kDiaInicioFerias - 1;
    f.fim = ProximoMes(competencia) + kDiaFimFerias - 1;
    f.pagto = competencia + kDiaPagtoFerias - 1;
    if (int s = RodaFeriasHost("demo", banco, f)) return s;
    std::printf("\n");
    PedidoRescisao r;
    r.funcionario = d.funcionarioRescisao;
    r.rescisao = 1;
    r.motivo = kMotivoDispensaSemJustaCausa;
    r.data = r.aviso = competencia + kDiaRescisao - 1;
    r.avisoIndenizado = true;
    r.diasAviso = d.diasAviso;
    r.saldoFgts = d.saldoFgts;
    r.competencia = competencia;
    r.pagto = competencia + kDiaPagtoRescisao - 1;
    return RodaRescisaoHost("demo", banco, r);
}
