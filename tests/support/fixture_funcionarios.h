// Test support: one minimal valid employee (person, physical person, employee, one row of
// each history, position, link) with sensible defaults and a few fields to override.
#ifndef TRIVENA_TESTS_FIXTURE_FUNCIONARIOS_H
#define TRIVENA_TESTS_FIXTURE_FUNCIONARIOS_H

#include "apoio_testes.h"

#include <initializer_list>
#include <string>

struct FuncionarioTeste {
    int entidade = 1;
    int codigo = 1;  // I_FUNCIONARIOS
    int pessoa = 0;  // I_PESSOAS; 0: the employee code
    std::string nome = "FUNCIONARIO TESTE";
    std::string dtNascimento = "1980-05-10";  // "" = NULL
    char sexo = 'M';
    std::string dtAdmissao = "2020-01-02";
    char tipoFunc = 'F';   // 'F', 'A' or 'B'
    char categoria = 'M';  // 'M', 'D' or 'H'
    char optanteFgts = 'S';
    char conselheiroTutelar = 'N';
    int vinculo = 1;  // created as a link under the labour code
    int cargo = 1;    // created as an effective position
    double salario = 3000.0;
    double horasMes = 220.0;  // 0 = NULL
    int funcPrinc = 0;        // main contract; 0 = NULL
    std::string dtHistorico;  // DT_ALTERACOES of the first history rows;
                              // "": the admission at midnight
};

// Inserts the employee and, when missing, the reference rows it needs (entity, link,
// position type and position); a person that exists already is kept (a second contract).
// With the calculation fixtures' InsereParametros, call it after that one (which inserts
// entity 1 itself).
void InsereFuncionario(BancoTeste &banco, const FuncionarioTeste &f = {});
// An employee like modelo (its person, a physical one, too) for each code, in order.
void InsereFuncionarios(BancoTeste &banco, std::initializer_list<int> codigos,
                        FuncionarioTeste modelo = {});

// Employees 10 and 20 with other contracts: 11 and 12 have 10 as their main contract, 13 has
// 20.
void InsereContratosMultiplos(BancoTeste &banco);

// One more row of a history, at an instant 'YYYY-MM-DD HH:MM:SS.SSS'.
void InsereHistSalarial(BancoTeste &banco, int entidade, int codigo, const std::string &instante,
                        double salario);
void InsereHistCargo(BancoTeste &banco, int entidade, int codigo, const std::string &instante,
                     int cargo);

// The clock marks of employee 10 of entity 1 on the apuration day 'YYYY-MM-DD', in order
// ("HH:MM", sequence 1 on), each marked and approximated at that time on the same day.
void InsereMarcas(BancoTeste &banco, const std::string &dia,
                  std::initializer_list<const char *> horas);

#endif
