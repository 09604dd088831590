// The writers of one employee's results, called in a fixed order by
// GravaResultadosFuncionario, and the salary history of a salary-change run. Each takes the
// context and returns 1 or 0; an empty list writes nothing and returns 1.
#ifndef TRIVENA_RESULTS_GRAVACAO_H
#define TRIVENA_RESULTS_GRAVACAO_H

struct ContextoCalculo;

int GravaFerias(ContextoCalculo *ctx);                 // the vacation record
int GravaRescisao(ContextoCalculo *ctx);               // the termination record
int GravaDadosCalc(ContextoCalculo *ctx);              // calculation and processing headers
int GravaComposicaoIrrfCaixa(ContextoCalculo *ctx);    // income tax, cash regime composition
int GravaBasesCalc(ContextoCalculo *ctx);              // calculation bases
int GravaMovimentos(ContextoCalculo *ctx);             // movements
int GravaMediasVant(ContextoCalculo *ctx);             // averages rows
int BaixaParcelasEmprestimos(ContextoCalculo *ctx);    // discounted loan installments
int BaixaParcelasAutorizacoes(ContextoCalculo *ctx);   // discounted authorisation installments
int GravaDespPlanoSaude(ContextoCalculo *ctx);         // health-plan expenses
int GravaMovPeriodosFerias(ContextoCalculo *ctx);      // vacation-period movements
int AtualizaDependentesEsocial(ContextoCalculo *ctx);  // eSocial dependants

// The salary history of a salary-change run, once after its employee loop.
int GravaHistSalarial(ContextoCalculo *ctx);

#endif
