// trivena setup DB [--entidade E] [--competencia YYYY-MM] [--tipo T] [--proc P]: prints what
// a payroll run of the database loads before calculating. The run's set-up is internal to the
// library, so the diagnostic program trivena-setup, built beside this host, does the work.
#include "comandos.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

int ComandoSetup(int argc, char **argv) {
    char proprio[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", proprio, sizeof proprio - 1);
    std::string pasta = n > 0 ? std::string(proprio, static_cast<size_t>(n)) : std::string();
    size_t barra = pasta.rfind('/');
    std::string programa = (barra == std::string::npos ? "." : pasta.substr(0, barra)) +
                           "/trivena-setup";
    std::vector<char *> args;
    args.push_back(const_cast<char *>(programa.c_str()));
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execv(programa.c_str(), args.data());
    std::fprintf(stderr, "trivena setup: cannot run %s: %s\n", programa.c_str(), std::strerror(errno));
    return 1;
}
