// The command line of the host and of its diagnostic programs, read with CLI11: options by
// name, each with a value of its kind checked as it is read, plain arguments in order, help
// and usage in Portuguese, and one way of saying what was wrong (exit status 2).
#ifndef TRIVENA_HOST_OPCOES_HOST_H
#define TRIVENA_HOST_OPCOES_HOST_H

#include <CLI/CLI.hpp>

#include <string>

// Exit statuses of the host: a usage error, and a run the user cancelled (as a shell reports a
// program ended by Ctrl-C).
constexpr int kSaidaUso = 2;
constexpr int kSaidaCancelado = 130;

// The host's version: trivena and the library it was built with.
extern const char kVersaoHost[];

// Prepares an application (the host, one of its commands or a diagnostic program): the
// Portuguese help and usage, -h/--help, and the checks of the values by the options below.
void PreparaAplicacao(CLI::App *app);

// A command of the host's application, prepared as above.
CLI::App *AdicionaComando(CLI::App *raiz, const char *nome, const char *descricao);

// Options and arguments. nome is "--entidade" for an option or "BANCO" for a plain argument;
// valor is what the usage shows for the value ("E", "AAAA-MM"). Each value is checked as it is
// read: a wrong one is a usage error that names the option and the value. Given twice, an
// option is a usage error too. Add ->required() where the command needs it.
CLI::Option *OpcaoTexto(CLI::App *app, const std::string &nome, const char *valor,
                        std::string *destino, const char *descricao);
// A whole number of at least minimo.
CLI::Option *OpcaoInteiro(CLI::App *app, const std::string &nome, const char *valor, int *destino,
                          int minimo, const char *descricao);
// One of the values of validos, ended by 0 (1, 2 and 4 for --tipo of compile).
CLI::Option *OpcaoEscolha(CLI::App *app, const std::string &nome, const char *valor, int *destino,
                          const int *validos, const char *descricao);
// A number with a decimal point, whatever the locale.
CLI::Option *OpcaoDecimal(CLI::App *app, const std::string &nome, const char *valor,
                          double *destino, const char *descricao);
// 'AAAA-MM-DD' into YYYYMMDD; 'AAAA-MM' into YYYYMM01.
CLI::Option *OpcaoData(CLI::App *app, const std::string &nome, int *destino, const char *descricao);
CLI::Option *OpcaoCompetencia(CLI::App *app, const std::string &nome, int *destino,
                              const char *descricao);
CLI::Option *OpcaoSinalizador(CLI::App *app, const std::string &nome, bool *destino,
                              const char *descricao);

// Reads argv. -1 when the command is to run; otherwise the exit status: 0 after --help (on
// standard output) or --version, kSaidaUso after a usage error (what was wrong, the usage and
// where the help is, on standard error).
int InterpretaLinha(CLI::App *app, int argc, char **argv);

// A usage error found after reading the line (options that go together, say): said as
// InterpretaLinha says its own, for the command app; returns kSaidaUso.
int ErroDeUso(const CLI::App *app, const std::string &texto);

#endif
