// Support of the host's tests: a demonstration database in a temporary folder (its payroll not
// yet calculated), read and changed on connections of the test's own, and runs of the host
// that the test can watch as they go.
#ifndef TRIVENA_TESTS_APOIO_HOST_H
#define TRIVENA_TESTS_APOIO_HOST_H

#include "apoio_testes.h"

#include <string>
#include <vector>

class BancoDemo {
public:
    explicit BancoDemo(int funcionarios = 20);
    ~BancoDemo();
    BancoDemo(const BancoDemo &) = delete;
    BancoDemo &operator=(const BancoDemo &) = delete;

    const std::string &arquivo() const { return arquivo_; }
    // A file name beside the database, removed at the end.
    std::string Vizinho(const std::string &nome);
    void Executa(const std::string &sql) const;
    double Numero(const std::string &sql) const;

private:
    BancoTeste pasta_;
    std::string arquivo_;
    std::vector<std::string> vizinhos_;
};

// How many times trecho occurs in texto.
int Ocorrencias(const std::string &texto, const std::string &trecho);

// A run of the host in the background, its standard error read line by line.
class HostEmExecucao {
public:
    explicit HostEmExecucao(const std::vector<std::string> &args);
    ~HostEmExecucao();
    HostEmExecucao(const HostEmExecucao &) = delete;
    HostEmExecucao &operator=(const HostEmExecucao &) = delete;
    // Reads standard error until a line holds trecho; false when it ended first.
    bool AguardaErro(const std::string &trecho);
    void Sinaliza(int sinal);
    // Waits for the end; the exit status (-1 when killed) and the rest of standard error.
    int Termina();
    const std::string &erros() const { return erros_; }

private:
    int pid_ = -1, fd_ = -1;
    std::string erros_;
    size_t lidos_ = 0;
};

#endif
