// What the vacation operations of one acquisition period share: the period's reads, the
// conditions of the month (running, the gate, a write-off, a settlement and its mode) and
// the dates the balances are read at, and the settlement rule.
#ifndef TRIVENA_PROVISIONS_PERIODO_FERIAS_PROV_H
#define TRIVENA_PROVISIONS_PERIODO_FERIAS_PROV_H

#include <string>

struct ContextoCalculo;
struct LeituraPeriodoProv;
struct PeriodoAquisitivo;

struct PeriodoFeriasProv {
    const PeriodoAquisitivo *per = nullptr;
    const LeituraPeriodoProv *leitura = nullptr;
    bool correndo = false;      // the period runs in the competence month
    bool portaInicial = false;  // not suspended, not an intern, not lent for the month
    bool porta = false;         // and no just cause while it runs, not cancelled by the month
    bool baixa = false;         // its balance is written off
    bool quita = false;         // it is settled (termination, or its vacation paid here)
    bool modoParcial = false;   // 'P': days are still to be paid (only a positive difference)
    bool ultimoProcessamento = false;  // its vacation is in its last processing
    double diasDevidosSalario = 0.0;   // the days still due the salary part takes
    // The balances' dates: the month before, the period's and the admission's first months,
    // and the settlement's date.
    std::string anterior, inicio, admissao, liquidacao;
};

// Period i of stPeriodos for the month, its reads done once for the employee.
PeriodoFeriasProv PeriodoDaProvisao(ContextoCalculo *ctx, int i, char outroProcFer, char rescMes,
                                    char justaCausa);

// The settlement of a part (or charge) with the balance after the month's rows and what was
// paid by the settlement's date: none when the balance covers the payment, the employee stays
// and the vacation has processings to come; otherwise the difference, only a positive one
// while days are still to be paid.
void LiquidacaoPeriodo(const PeriodoFeriasProv &p, char rescMes, double saldo, double pago,
                       double *positiva, double *negativa);

#endif
