// The command line of the host's commands: options by name, each with a value of its kind,
// and the plain arguments in order.
#ifndef TRIVENA_HOST_OPCOES_HOST_H
#define TRIVENA_HOST_OPCOES_HOST_H

// What an option reads into destino: an int, a double, a date YYYYMMDD ('YYYY-MM-DD'), a
// competence YYYYMM01 ('YYYY-MM'), a text (const char *), or a flag without value (int := 1).
enum TipoOpcao { OP_INTEIRO, OP_DECIMAL, OP_DATA, OP_COMPETENCIA, OP_TEXTO, OP_SINALIZADOR };

struct OpcaoHost {
    const char *nome;  // "--entidade"
    TipoOpcao tipo;
    void *destino;
    bool obrigatoria;
};

// Reads argv: the table's options in any order and the plain arguments into posicionais
// (nPosicionais of them, all required). False on an unknown option, a bad or missing value,
// a missing required option or argument, or one argument too many.
bool LeOpcoesHost(int argc, char **argv, const OpcaoHost *opcoes, int nOpcoes,
                  const char **posicionais, int nPosicionais);

template <int N>
bool LeOpcoesHost(int argc, char **argv, const OpcaoHost (&opcoes)[N], const char **posicionais,
                  int nPosicionais) {
    return LeOpcoesHost(argc, argv, opcoes, N, posicionais, nPosicionais);
}

#endif
