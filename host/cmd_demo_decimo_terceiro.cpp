// trivena demo, its 13th salary: the advance paid by the end of November, the payment in
// December deducting it, and an employee whose adoption leave the social security pays.
#include "demo_decimo_terceiro.h"

#include "argumentos_host.h"
#include "decimo_terceiro_demonstracao.h"
#include "demo_folha.h"
#include "gerador.h"
#include "sessao_host.h"

#include <cstdio>

namespace {

// Runs the processing of the 13th salary of type tipo in month mes of the year, paid on day
// dia, and shows the payslips of the employees given (0: none).
int Roda13(const std::string &banco, int ano, int mes, int tipo, int dia, const char *qual,
           int funcionario, int outro) {
    ProcessamentoHost p{1, ano * 10000 + mes * 100 + 1, tipo, 1, 0};
    const int pagamento = p.competencia + dia - 1;
    char pagto[11];
    FormataDataHost(pagamento, pagto);
    std::printf(
        "%s do 13º salário de %d (tipo de processamento %d, competência %04d-%02d, processamento "
        "1, pagamento em %s)\n",
        qual, ano, tipo, ano, mes, pagto);
    std::fflush(stdout);
    ResumoCalculo r;
    if (int s = CalculaFolhaDemo(banco, p, pagamento, false, &r)) return s;
    if (int s = MostraHoleriteDemo(banco, p, {funcionario})) return s;
    if (!outro || outro == funcionario) return 0;
    std::printf("\n");
    return MostraHoleriteDemo(banco, p, {outro}, false);
}

}  // namespace

int Demo13Salario(const std::string &banco, int competencia, int funcionario) {
    OpcoesGerador op;
    op.competencia = competencia;
    DecimoTerceiroDemo d;
    std::string erro;
    if (!GeraDecimoTerceiroDemonstracao(banco.c_str(), op, &d, &erro)) {
        ErroHost("demo", "o 13º salário não pode ser preparado: " + erro);
        return 1;
    }
    char ini[11], fim[11];
    FormataDataHost(d.inicioLicenca, ini);
    FormataDataHost(d.fimLicenca, fim);
    std::printf(
        "eventos do 13º salário: %d com as suas fórmulas; licença-adoção do funcionário %d de %s "
        "a %s (%d dias), paga pela previdência\n",
        d.eventos, d.funcionarioLicenca, ini, fim, kDiasLicenca);
    const int ano = competencia / 10000;
    if (int s = Roda13(banco, ano, kMesAdiant13, kTipoProcAdiant13, kDiaPagtoAdiant13,
                       "adiantamento", funcionario, 0))
        return s;
    std::printf("\n");
    return Roda13(banco, ano, kMes13Salario, kTipoProc13Salario, kDiaPagto13Salario, "pagamento",
                  funcionario, d.funcionarioLicenca);
}
