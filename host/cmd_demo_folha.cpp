// trivena demo: a payroll of the demo with Calculo, its summary and a payslip.
#include "demo_folha.h"

#include "Trivena9.h"
#include "progresso_host.h"
#include "sessao_host.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int CalculaFolhaDemo(const std::string &banco, const ProcessamentoHost &p, int pagamento,
                     bool porSegundo, ResumoCalculo *r, const std::string &filtro) {
    std::string conexao = TextoConexao(banco);
    ExecucaoComProgresso e = RodaComProgresso("demo", banco, [&](HWND controle) {
        return Calculo(conexao.c_str(), 0, filtro.c_str(), "", p.entidade, p.competencia, p.tipo,
                       p.proc, p.lote, pagamento, 0, nullptr, controle, 0, 1, nullptr);
    });
    if (!e.ok) return e.status();
    std::string erro;
    if (!LeResumoCalculo(banco, p, e.funcionarios, r, &erro)) {
        ErroHost("demo", "os resultados não podem ser lidos: " + erro);
        return 1;
    }
    MostraResumoCalculo(*r);
    if (porSegundo)
        std::printf("tempo: %s (%.2f s, %.0f funcionários/s)\n\n", FormataTempo(e.segundos).c_str(),
                    e.segundos, e.segundos > 0 ? r->selecionados / e.segundos : 0.0);
    else
        std::printf("tempo: %s (%.2f s)\n\n", FormataTempo(e.segundos).c_str(), e.segundos);
    return 0;
}

int FuncionarioDoHoleriteDemo(const std::string &banco, const ProcessamentoHost &p,
                              std::initializer_list<int> preferidos, bool oMaisEventos) {
    std::string erro;
    std::vector<int> com;
    if (!FuncionariosDoProcessamento(banco, p, &com, &erro)) {
        ErroHost("demo", "os resultados não podem ser lidos: " + erro);
        return -1;
    }
    if (com.empty()) return 0;
    for (int f : preferidos)
        if (f && std::binary_search(com.begin(), com.end(), f)) return f;
    return oMaisEventos ? FuncionarioComMaisEventos(banco, p) : 0;
}

int MostraHoleriteDemo(const std::string &banco, const ProcessamentoHost &p,
                       std::initializer_list<int> preferidos, bool oMaisEventos) {
    const int funcionario = FuncionarioDoHoleriteDemo(banco, p, preferidos, oMaisEventos);
    if (funcionario <= 0) return funcionario < 0 ? 1 : 0;
    std::string erro;
    if (!MostraHolerite(banco, p, funcionario, &erro)) {
        ErroHost("demo", erro);
        return 1;
    }
    return 0;
}
