// Payslips of the demo worked out by hand, and their check against what a run stored.
#ifndef TRIVENA_TESTS_GERADOR_APOIO_HOLERITES_H
#define TRIVENA_TESTS_GERADOR_APOIO_HOLERITES_H

#include "apoio_testes.h"

#include <string>
#include <vector>

// One line of a payslip: the event with its reference and value.
struct Linha {
    int evento;
    double referencia, valor;
};

struct Holerite {
    const char *quem;
    int funcionario;
    std::vector<Linha> linhas;  // every movement, in event order
    double proventos, descontos;
    std::vector<Linha> bases;  // base code (in evento) and total (in valor)
};

// The rows of a query of three columns (an integer and two numbers), read on a connection of
// its own.
std::vector<Linha> Linhas(BancoTeste &banco, const std::string &sql);

// The lines read against those expected, in order, to the tenth of a cent.
void Compara(const std::vector<Linha> &esperadas, const std::vector<Linha> &lidas,
             const std::string &onde);

// The payslip of processing 1 of type tipo and competence ('YYYY-MM-DD') of entity 1 against
// h: its movements, its bases and its calculation header's totals.
void ConfereHolerite(BancoTeste &banco, int tipo, const char *competencia, const Holerite &h);

#endif
