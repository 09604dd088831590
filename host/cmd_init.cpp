// trivena init DB: creates a new payroll database from the schema.
#include "comandos.h"
#include "esquema.h"

#include <cstdio>
#include <string>

int ComandoInit(int argc, char **argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: trivena init DB\n");
        return 2;
    }
    std::string erro;
    if (!CriaBancoDados(argv[0], &erro)) {
        std::fprintf(stderr, "trivena init: %s\n", erro.c_str());
        return 1;
    }
    std::printf("created %s\n", argv[0]);
    return 0;
}
