// Running a diagnostic program from the host's own folder.
#include "diagnostico.h"

#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int ExecutaDiagnostico(const char *comando, const char *programa, int argc, char **argv) {
    char proprio[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", proprio, sizeof proprio - 1);
    std::string pasta = n > 0 ? std::string(proprio, static_cast<size_t>(n)) : std::string();
    size_t barra = pasta.rfind('/');
    std::string caminho =
        (barra == std::string::npos ? "." : pasta.substr(0, barra)) + "/" + programa;
    std::vector<char *> args;
    args.push_back(const_cast<char *>(caminho.c_str()));
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execv(caminho.c_str(), args.data());
    std::fprintf(stderr, "trivena %s: cannot run %s: %s\n", comando, caminho.c_str(),
                 std::strerror(errno));
    return 1;
}
