// The families of built-in functions, one file each under builtins/, and the table of
// {code, evaluator} each registers. Adding a function is adding a row to its family's table;
// adding a family is writing its file, which defines the getter of its table, and adding one
// line X(Getter) to T9_FAMILIAS_FUNCOES. The joined table (tabela_funcoes.cpp) reads them in
// this order.
//
// A family file:
//     #include "builtins/familias.h"
//     namespace {
//     double Arredonda(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
//         ...
//     }
//     const EntradaFuncao kFuncoes[] = {
//         {COD_ARREDONDA, Arredonda},
//     };
//     }  // namespace
//     TabelaFuncoes FuncoesAritmetica() { return Tabela(kFuncoes); }
#ifndef TRIVENA_BUILTINS_FAMILIAS_H
#define TRIVENA_BUILTINS_FAMILIAS_H

#include "formula/interpretador/camada_interpretador.h"
#include "formula/interpretador/funcoes_embutidas.h"
#include "formula/simbolos.h"

#include <cstddef>

// A family's table: its rows, in the family file's order.
struct TabelaFuncoes {
    const EntradaFuncao *entradas = nullptr;
    size_t qtd = 0;
};

template <size_t N>
constexpr TabelaFuncoes Tabela(const EntradaFuncao (&entradas)[N]) {
    return {entradas, N};
}

#define T9_FAMILIAS_FUNCOES(X)                                                                   \
    X(FuncoesVariaveisMovimentos) /* formula variables, movements and hooks */                   \
    X(FuncoesAritmetica)          /* arithmetic and proportion */                                \
    X(FuncoesDatas)               /* dates and date arithmetic */                                \
    X(FuncoesDependentes)         /* dependants */                                               \
    X(FuncoesValoresEventos)      /* values of events, bases and variables */                    \
    X(FuncoesRecalculo)           /* nested recalculation of the current employee */             \
    X(FuncoesProgressaoSalarial)  /* salary progression, new salary, salary levels */            \
    X(FuncoesDiasUteis)           /* working days, holidays, transfers, workplaces */            \
    X(FuncoesHistoricoSalarial)   /* salary history, functions, class and reference promotion */ \
    X(FuncoesAfastamentos)        /* absences and leave */                                       \
    X(FuncoesFerias13)            /* vacation and 13th-salary months */                          \
    X(FuncoesMarcacoesPonto)      /* time-clock marks and schedules */                           \
    X(FuncoesHorasPonto)          /* time-clock hours, marks and occurrence values */            \
    X(FuncoesFlagsPonto)          /* time-clock mark and calendar flags */                       \
    X(FuncoesSalarioHoras)        /* salary and monthly hours of a month */                      \
    X(FuncoesAcumulados)          /* accumulations over stored movements, payroll totals */      \
    X(FuncoesValoresFerias)       /* vacation values by month and by acquisition period */       \
    X(FuncoesCaracteristicas)     /* characteristics (additional data) */                        \
    X(FuncoesTestesHistorico)     /* pension, salary-change, 13th-salary, termination tests */   \
    X(FuncoesOutrosModulos)       /* other modules: pensions, other employers, courses, ISS */   \
    X(FuncoesEmprestimosVales)    /* loans, vouchers, additional data and absences */            \
    X(FuncoesPlanoSaude)          /* health-plan expenses, medical procedures */                 \
    X(FuncoesPensoesMedias)       /* pension shares, legal tables and averages */                \
    X(FuncoesProvisoes)           /* the provisions' stored movements */

#define T9_DECLARA_FAMILIA(getter) TabelaFuncoes getter();
T9_FAMILIAS_FUNCOES(T9_DECLARA_FAMILIA)
#undef T9_DECLARA_FAMILIA

// Every family's table, in the order above.
const TabelaFuncoes *FamiliasFuncoes(size_t *qtd);

#endif
