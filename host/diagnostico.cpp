// Running a diagnostic program from the host's own folder.
#include "diagnostico.h"

#include "sessao_host.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Replaces the process with the program, handing it the arguments; returns 1 (with a message)
// only when it cannot be run.
int Executa(const char *comando, const char *programa, const std::vector<std::string> &args) {
    char proprio[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", proprio, sizeof proprio - 1);
    std::string pasta = n > 0 ? std::string(proprio, static_cast<size_t>(n)) : std::string();
    size_t barra = pasta.rfind('/');
    std::string caminho =
        (barra == std::string::npos ? "." : pasta.substr(0, barra)) + "/" + programa;
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(caminho.c_str()));
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(caminho.c_str(), argv.data());
    ErroHost(comando, "não é possível executar " + caminho + ": " + std::strerror(errno));
    return 1;
}

}  // namespace

Comando DefineDiagnostico(CLI::App *raiz, const char *nome, const char *programa,
                          const char *descricao) {
    CLI::App *app = AdicionaComando(raiz, nome, descricao);
    app->set_help_flag();  // --help goes to the program with the rest
    app->prefix_command();
    return {app, [app, nome, programa]() { return Executa(nome, programa, app->remaining()); }};
}
