// What the demonstration payroll charges and averages besides the month's variables: loans
// with their monthly installments, a health plan of the employee and a dependant with the
// month's co-payments, and twelve months of paid overtime and commissions before the
// competence for the averages event. Drawn from a random stream of its own, so that the
// payroll's other rows stay those of the seed.
#ifndef TRIVENA_GERADOR_BENEFICIOS_DEMONSTRACAO_H
#define TRIVENA_GERADOR_BENEFICIOS_DEMONSTRACAO_H

#include "apoio_gerador.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct OpcoesGerador;
struct ResumoGerador;

class BeneficiosDemonstracao {
public:
    BeneficiosDemonstracao(sqlite3 *db, const OpcoesGerador &op, ResumoGerador *resumo);
    ~BeneficiosDemonstracao();

    // The creditor and the health-plan provider, and the averages event's configuration.
    bool Referencias();
    // A loan of the employee with one installment of the value a month from ini to fim
    // (first days of months); those before the competence discounted by their payrolls.
    bool Emprestimo(int funcionario, double parcela, int ini, int fim);
    // The employee's health plan (with a dependant, when he has one) and the history of his
    // variable pay: drawn for some employees.
    bool Mes(int funcionario, int pessoa, int admissao, double salario,
             const std::vector<int> &dependentes);
    const std::string &erro() const { return erro_; }

private:
    bool Falha(const gerador::Insercao &ins);
    bool PlanoSaude(int funcionario, int pessoa, const std::vector<int> &dependentes);
    bool Historico(int funcionario, int admissao, double salario);

    sqlite3 *db_;
    int entidade_ = 0, cpt_ = 0;
    ResumoGerador *res_;
    gerador::Aleatorio r_;
    std::string erro_;
    int proximoEmprestimo_ = 1;
    struct Insercoes;
    std::unique_ptr<Insercoes> ins_;
};

#endif
