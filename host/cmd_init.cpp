// trivena init BANCO: creates a new payroll database from the schema.
#include "comandos.h"
#include "esquema.h"
#include "sessao_host.h"

#include <cstdio>
#include <memory>
#include <string>

Comando DefineInit(CLI::App *raiz) {
    auto banco = std::make_shared<std::string>();
    CLI::App *app =
        AdicionaComando(raiz, "init", "cria um banco de dados novo a partir do esquema");
    OpcaoTexto(app, "BANCO", "BANCO", banco.get(), "o arquivo a criar; não pode existir")
        ->required();
    return {app, [banco]() {
                std::string erro;
                if (!CriaBancoDados(banco->c_str(), &erro)) {
                    ErroHost("init", erro);
                    return 1;
                }
                std::printf("criado %s\n", banco->c_str());
                return 0;
            }};
}
