// Test support: temporary databases created from the schema, captured message boxes, a
// clean process-wide state for each test and runs of the command-line host.
#ifndef TRIVENA_TESTS_APOIO_TESTES_H
#define TRIVENA_TESTS_APOIO_TESTES_H

#include <string>
#include <thread>
#include <vector>

#include "win/standin_host.h"

struct sqlite3;

// A database file in a temporary folder, created from the schema and removed at the end.
// Rows are added through a connection of its own, outside the library's session.
class BancoTeste {
public:
    BancoTeste();
    ~BancoTeste();
    BancoTeste(const BancoTeste &) = delete;
    BancoTeste &operator=(const BancoTeste &) = delete;

    const std::string &arquivo() const { return arquivo_; }
    std::string conexao() const { return "UID=teste;PWD=segredo;DBF=" + arquivo_; }
    // Runs statements on the fixture's own connection; a failure fails the test.
    void Executa(const std::string &sql);
    // One number (first column of the first row) read on the fixture's own connection.
    double Numero(const std::string &sql);
    std::string Texto(const std::string &sql);
    // Opens the library's session on this database (ConectaBanco with entity 1, system 300).
    bool Conecta();

private:
    std::string pasta_, arquivo_;
};

// Another connection of a database that takes the write lock with its own work, which a
// thread commits a moment later: the other run a test makes its session wait for.
class EscritorConcorrente {
public:
    explicit EscritorConcorrente(const std::string &arquivo);
    ~EscritorConcorrente();  // waits for the thread
    EscritorConcorrente(const EscritorConcorrente &) = delete;
    EscritorConcorrente &operator=(const EscritorConcorrente &) = delete;
    // BEGIN IMMEDIATE and the statements; false when either fails.
    bool Trava(const char *sql);
    // Starts the thread that commits after about 300 ms; Espera joins it.
    void ConfirmaEmSeguida();
    void Espera();
    // Whether this connection can take the write lock at once (it gives it back).
    bool PodeEscrever();

private:
    sqlite3 *db_ = nullptr;
    std::thread fim_;
};

struct CaixaVista {
    std::string titulo, texto;
    unsigned tipo;
};

// Collects every message box shown while it lives and answers them with resposta.
class CapturaCaixas {
public:
    explicit CapturaCaixas(int resposta = 1);
    ~CapturaCaixas();
    std::vector<CaixaVista> caixas;
    int resposta;
};

// The text of one SQL expression on the client layer's open connection: 'nulo' for NULL,
// "sem linha" for no row, "erro" for a failure. For tables of routine answers.
std::string TextoExpressaoSql(const std::string &expr);

// Closes any open session and clears the process-wide state the library keeps.
void ReiniciaEstadoProcesso();

// The source tree: TRIVENA_SOURCE_DIR when set, else the tree the tests were built from.
std::string PastaFontes();

// The name of a case of a table of cases in the test names: its index and its text, with
// the operators spelt out and everything else but letters and digits turned into '_'.
std::string NomeDoCaso(size_t indice, const std::string &texto);

// The command-line host built beside the tests ("" when it is not built), and one run of it
// with the arguments, given to the shell as written: its exit status and standard output, and
// its standard error when erros is given (discarded otherwise).
std::string ProgramaHost();
int ExecutaHost(const std::string &args, std::string *saida, std::string *erros = nullptr);

#endif
